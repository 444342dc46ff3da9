/*
 * Turns a format set into text-drawing flags and paints a filled box with one text and an optional
 * shadow. Paint asks TextRect for the place, which measures the text on a canvas of its own, then
 * draws the shadow first and the text over it. Measuring and drawing take their flags from the
 * same format.
 */
#include "norvane/panels/Paintext.h"

#include <algorithm>

#include "norvane/platform/core/FormData.h"

namespace norvane {

uint32_t TextFormatToFlags(TTextFormatFlag format) {
    // Indexed by TDrawTextFlags, so the entries must keep the enum's order, and a flag added after
    // dtWordBreak also needs the loop's bound moved.
    static const uint32_t flags[] = {DT_BOTTOM, DT_CENTER, DT_EXPANDTABS, 0x200 /*DT_EXTERNALLEADING*/, DT_LEFT, DT_NOCLIP,
                                     DT_NOPREFIX, DT_RIGHT, DT_SINGLELINE, 0x80 /*DT_TABSTOP*/, DT_TOP, DT_VCENTER, DT_WORDBREAK};
    uint32_t out = 0;
    for (int i = 0; i <= dtWordBreak; ++i)
        if (format.Contains(static_cast<TDrawTextFlags>(i))) out |= flags[i];
    return out;
}

TPaintTextBox::TPaintTextBox(TComponent* owner) : TPaintBox(owner) {}

const TClassInfo& TPaintTextBox::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TPaintTextBox>("TPaintTextBox", &TPaintBox::ClassInfo(), [](auto& p) {
        using P = TPaintTextBox;
        p.String("MessageText", &P::MessageText, &P::SetMessageText, std::nullopt);
        p.String("Caption", &P::Caption, &P::SetCaption, std::nullopt, [](const P&) { return false; });
        // These names stand in the order of TDrawTextFlags too.
        p.Set("TextFormat", {"dtBottom", "dtCenter", "dtExpandTabs", "dtExternalLeading", "dtLeft", "dtNoClip", "dtNoPrefix",
                             "dtRight", "dtSingleLine", "dtTabStop", "dtTop", "dtVCenter", "dtWordBreak"},
              &P::TextFormat, &P::SetTextFormat);
        p.Integer("XBorder", &P::XBorder, &P::SetXBorder);
        p.Integer("YBorder", &P::YBorder, &P::SetYBorder);
        p.Integer("Shadow", &P::Shadow, &P::SetShadow);
        p.Color("ShadowColor", &P::ShadowColor, &P::SetShadowColor);
    });
    return info;
}

TRect TPaintTextBox::TextRect() {
    TCanvas measure;
    measure.Font().Assign(&Font());
    uint32_t flags = TextFormatToFlags(format_);
    TRect r = Rect(xBorder_, yBorder_, Width() - xBorder_, Height() - yBorder_);
    // With DT_CALCRECT nothing is drawn; r is changed to the size the text needs.
    measure.DrawText(MessageText(), r, flags | DT_CALCRECT);
    if (format_.Contains(dtBottom) || format_.Contains(dtVCenter)) {
        // In a box 100 high, a text 20 high gets Top 80 at the bottom and 40 when centred;
        // dtVCenter wins if both are set. A centred text 120 high starts at -10 and sticks out
        // equally above and below.
        int32_t h = r.Height(), off = Height() - h;
        if (format_.Contains(dtVCenter)) off /= 2;
        r.Top = off;
        r.Bottom = off + h;
    }
    if (format_.Contains(dtCenter) || format_.Contains(dtRight)) {
        // The same across the full width: 50 in 200 gives Left 150 at the right and 75 when
        // centred.
        int32_t w = r.Width(), off = Width() - w;
        if (format_.Contains(dtCenter)) off /= 2;
        r.Left = off;
        r.Right = off + w;
    }
    return r;
}

void TPaintTextBox::Paint() {
    // Whatever an OnPaint handler draws is covered by the text box.
    TPaintBox::Paint();
    TCanvas& c = Canvas();
    c.SetBrushColor(Color());
    c.FillRect(Rect(0, 0, Width(), Height()));
    TRect r = TextRect();
    uint32_t flags = TextFormatToFlags(format_);
    // Text set at the left is drawn across the box's width, where the same pixels fall
    // left to right; right to left the canvas sets it at the right edge instead.
    if (!format_.Contains(dtCenter) && !format_.Contains(dtRight)) {
        r.Left = xBorder_;
        // Taking the larger value keeps a text measured wider than the margins allow, such as one
        // long word, from being narrowed.
        r.Right = std::max(r.Right, Width() - xBorder_);
    }
    if (shadow_ != 0) {
        // A shadow of 2 moves a corner at (10, 10) to (12, 12); a negative value puts the shadow
        // up and to the left.
        TRect s = Rect(r.Left + shadow_, r.Top + shadow_, r.Right + shadow_, r.Bottom + shadow_);
        TColor saved = c.Font().Color();
        c.Font().SetColor(shadowColor_);
        c.DrawText(MessageText(), s, flags);
        // The clear brush keeps the background of the text drawn next from covering the shadow.
        c.SetBrushStyle(bsClear);
        c.Font().SetColor(saved);
    }
    c.DrawText(MessageText(), r, flags);
}

}  // namespace norvane
