#pragma once
// A drop-down list of the 16 basic colours, each item a swatch and the colour's name.

#include "norvane/platform/ui/StdCtrls.h"

namespace norvane {

// The swatch colours of the items, in item order (Black ... White).
extern const TColor ComboColors[16];

// A combo of the sixteen standard colours, each item drawn with its swatch.
class TComboGetColor : public TComboBox {
public:
    // White, owner-drawn drop-down list.
    explicit TComboGetColor(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    // An item as a person reads it: a standard colour's name in the user's language.
    std::string ItemText(int32_t index) const;
    // A swatch of ComboColors[index] inset 2 pixels, framed black, the name 26 pixels in.
    void PaintItem(int32_t index, const TRect& rect, bool selected) override;
    // The colour an item stands for (items past the sixteen name other colours).
    TColor ItemColor(int32_t index) const;
};

}  // namespace norvane
