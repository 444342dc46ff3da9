#pragma once
// The font dialog and the printer list.

#include <string>

#include "norvane/platform/ui/UIGraphics.h"

namespace norvane {

// The dialog in which a person chooses a font: family, size, styles and colour.
class TFontDialog : public TComponent {
public:
    explicit TFontDialog(TComponent* owner = nullptr) : TComponent(owner) {}
    TFont& Font() { return font_; }
    // Shows the dialog with Font; true (and Font changed) when the user chose a font. On
    // the offscreen platform nobody can answer: false at once.
    bool Execute();

private:
    TFont font_;
};

// The names of the printers the system knows, sorted; empty when there are none.
const TStringList& PrinterNames();
std::string DefaultPrinterName();

}  // namespace norvane
