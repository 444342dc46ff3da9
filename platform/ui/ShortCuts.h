#pragma once
// Shortcut codes: a key code plus 0x2000 for Shift, 0x4000 for Ctrl, 0x8000 for Alt, with
// their usual texts ("Ctrl+S", "Shift+F5", "BkSp", "Enter", "Space").

#include <cstdint>
#include <string>
#include <string_view>

#include "norvane/platform/ui/UITypes.h"

namespace norvane {

using TShortCut = uint16_t;
inline constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;

TShortCut ShortCut(uint16_t key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, uint16_t& key, TShiftState& shift);
// "" for no shortcut and for a key without a name.
std::string ShortCutToText(TShortCut shortCut);
// The shortcut as a person reads it in their language: the key and modifier names of Qt's
// catalogue ("Strg+Entf" in German), else the same as ShortCutToText. For showing only:
// TextToShortCut reads ShortCutToText's form.
std::string ShortCutToDisplayText(TShortCut shortCut);
// 0 when the text names no shortcut.
TShortCut TextToShortCut(std::string_view text);

}  // namespace norvane
