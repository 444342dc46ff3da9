#pragma once
// A paint box that draws one block of text with margins, alignment and a shadow.

#include "norvane/platform/ui/ExtCtrls.h"

namespace norvane {

enum TDrawTextFlags {
    dtBottom, dtCenter, dtExpandTabs, dtExternalLeading, dtLeft, dtNoClip, dtNoPrefix,
    dtRight, dtSingleLine, dtTabStop, dtTop, dtVCenter, dtWordBreak
};
using TTextFormatFlag = TSet<TDrawTextFlags>;
// The text-drawing flags of a format.
uint32_t TextFormatToFlags(TTextFormatFlag format);

// A paint box that draws one block of text with margins, alignment and a shadow.
class TPaintTextBox : public TPaintBox {
public:
    explicit TPaintTextBox(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    // MessageText and Caption are one text.
    std::string MessageText() const { return Caption(); }
    void SetMessageText(const std::string& text) { SetCaption(text); }
    TTextFormatFlag TextFormat() const { return format_; }
    void SetTextFormat(TTextFormatFlag f) { format_ = f; Invalidate(); }
    int32_t XBorder() const { return xBorder_; }
    void SetXBorder(int32_t v) { xBorder_ = v; Invalidate(); }
    int32_t YBorder() const { return yBorder_; }
    void SetYBorder(int32_t v) { yBorder_ = v; Invalidate(); }
    int32_t Shadow() const { return shadow_; }
    void SetShadow(int32_t v) { shadow_ = v; Invalidate(); }
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor c) { shadowColor_ = c; Invalidate(); }

    // Where the text goes: measured from the margins, then placed by the format.
    TRect TextRect();
    void Paint() override;

private:
    TTextFormatFlag format_{dtCenter, dtVCenter, dtWordBreak};
    int32_t xBorder_ = 0, yBorder_ = 0, shadow_ = 0;
    TColor shadowColor_ = clBlack;
};

}  // namespace norvane
