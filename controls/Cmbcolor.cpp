#include "norvane/controls/Cmbcolor.h"

#include "norvane/platform/core/Conversions.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Translate.h"

namespace norvane {

const TColor ComboColors[16] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
                                clSilver, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite};

TComboGetColor::TComboGetColor(TComponent* owner) : TComboBox(owner, csOwnerDrawFixed) { SetColor(clWindow); }

const TClassInfo& TComboGetColor::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TComboGetColor>("TComboGetColor", &TComboBox::ClassInfo(), [](auto&) {});
    return info;
}

TColor TComboGetColor::ItemColor(int32_t index) const {
    if (index >= 0 && index < 16) return ComboColors[index];
    TColor color = clWhite;
    if (index >= 0 && index < Items()->Count()) {
        // An item added for another colour: its name, or its text when it has no name.
        const std::string& text = Items()->Get(index);
        if (!TryStringToColor("cl" + text, color) && !TryStringToColor(text, color)) color = clWhite;
    }
    return color;
}

std::string TComboGetColor::ItemText(int32_t index) const {
    if (index < 0 || index >= Items()->Count()) return {};
    // The sixteen colours' names, for the translation tools: the items keep the English
    // name (it is what a value is read from), the person reads it in their language.
    static const char* const names[] = {
        NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Black"),  NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Maroon"),
        NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Green"),  NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Olive"),
        NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Navy"),   NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Purple"),
        NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Teal"),   NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Gray"),
        NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Silver"), NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Red"),
        NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Lime"),   NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Yellow"),
        NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Blue"),   NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Fuchsia"),
        NORVANE_TRANSLATE_NOOP("Norvane::Colours", "Aqua"),   NORVANE_TRANSLATE_NOOP("Norvane::Colours", "White"),
    };
    const std::string& item = Items()->Get(index);
    for (const char* name : names)
        if (item == name) return Tr("Norvane::Colours", name);
    return item;
}

void TComboGetColor::PaintItem(int32_t index, const TRect& rect, bool selected) {
    TCanvas& c = Canvas();
    // The list's own colours, the chosen item's the selection's: readable in a dark or a
    // high-contrast palette as in a light one.
    TColor background = selected ? clHighlight : clWindow;
    c.Font().SetColor(selected ? clHighlightText : clWindowText);
    c.SetBrushColor(background);
    c.FillRect(rect);
    TRect swatch = Rect(rect.Left + 2, rect.Top + 2, rect.Left + 18, rect.Bottom - 2);
    c.SetBrushColor(ItemColor(index));
    c.FillRect(swatch);
    c.SetBrushColor(selected ? clHighlightText : clWindowText);
    c.FrameRect(swatch);
    c.SetBrushColor(background);
    c.SetBrushStyle(bsClear);
    // The name sits beside the swatch, centred on the same middle line (the item is
    // usually higher than the text).
    if (index >= 0 && index < Items()->Count()) {
        const std::string name = ItemText(index);
        c.TextOut(rect.Left + 26, rect.Top + (rect.Height() - c.TextHeight(name)) / 2, name);
    }
}

}  // namespace norvane
