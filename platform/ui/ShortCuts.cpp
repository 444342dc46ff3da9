/*
 * Packs a key and its modifiers into one number, the key code in the low byte and the modifier
 * flags above it, and turns that number into text and back. KeyName is the one table of names:
 * writing reads it directly and parsing searches it, so a name added there works both ways.
 * Display text is translated on top of it and is meant for showing, since TextToShortCut knows the
 * untranslated names only.
 */
#include "norvane/platform/ui/ShortCuts.h"

#include "norvane/platform/core/SysUtils.h"
#include "norvane/platform/core/Translate.h"

namespace norvane {

namespace {

// Gives an empty string for a code without a name, which the callers take as no key. The names
// must stay distinct, or parsing would return the lowest code that shares one.
std::string KeyName(uint16_t key) {
    // These codes equal the characters' own ASCII values.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
    // Covers F1 to F24: VK_F1 + 4 gives "F5".
    if (key >= VK_F1 && key <= VK_F1 + 23) return "F" + std::to_string(key - VK_F1 + 1);
    if (key >= 0x60 && key <= 0x69) return "Num " + std::to_string(key - 0x60);
    switch (key) {
        case VK_BACK: return "BkSp";
        case VK_TAB: return "Tab";
        case VK_SHIFT: return "Shift";
        case VK_CONTROL: return "Ctrl";
        case VK_MENU: return "Alt";
        case VK_RETURN: return "Enter";
        case VK_ESCAPE: return "Esc";
        case VK_SPACE: return "Space";
        case VK_PRIOR: return "PgUp";
        case VK_NEXT: return "PgDn";
        case VK_END: return "End";
        case VK_HOME: return "Home";
        case VK_LEFT: return "Left";
        case VK_UP: return "Up";
        case VK_RIGHT: return "Right";
        case VK_DOWN: return "Down";
        case VK_INSERT: return "Ins";
        case VK_DELETE: return "Del";
        case VK_CLEAR: return "Clear";
        case VK_PAUSE: return "Pause";
        case VK_CAPITAL: return "Caps Lock";
        case VK_SNAPSHOT: return "Print Screen";
        case VK_APPS: return "Application";
        case VK_MULTIPLY: return "Num *";
        case VK_ADD: return "Num +";
        case VK_SUBTRACT: return "Num -";
        case VK_DECIMAL: return "Num Del";
        case VK_DIVIDE: return "Num /";
        case VK_NUMLOCK: return "Num Lock";
        case VK_SCROLL: return "Scroll Lock";
        case 0xBA: return ";";
        case 0xBB: return "=";
        case 0xBC: return ",";
        case 0xBD: return "-";
        case 0xBE: return ".";
        case 0xBF: return "/";
        case 0xC0: return "`";
        case 0xDB: return "[";
        case 0xDC: return "\\";
        case 0xDD: return "]";
        case 0xDE: return "'";
        default: return {};
    }
}

}  // namespace

TShortCut ShortCut(uint16_t key, TShiftState shift) {
    // A code wider than a byte would run into the modifier flags, so it is refused.
    if (key & 0xFF00) return scNone;
    TShortCut result = key;
    if (shift.Contains(ssShift)) result += scShift;
    if (shift.Contains(ssCtrl)) result += scCtrl;
    if (shift.Contains(ssAlt)) result += scAlt;
    return result;
}

// Overwrites both outputs, whatever they held before.
void ShortCutToKey(TShortCut shortCut, uint16_t& key, TShiftState& shift) {
    key = shortCut & 0xFF;
    shift = TShiftState{};
    if (shortCut & scShift) shift.Include(ssShift);
    if (shortCut & scCtrl) shift.Include(ssCtrl);
    if (shortCut & scAlt) shift.Include(ssAlt);
}

std::string ShortCutToText(TShortCut shortCut) {
    std::string name = KeyName(shortCut & 0xFF);
    // Modifiers without a named key give no text at all, not a dangling "Ctrl+".
    if (name.empty()) return {};
    std::string out;
    // The order is fixed: S with all three modifiers reads "Shift+Ctrl+Alt+S".
    if (shortCut & scShift) out += "Shift+";
    if (shortCut & scCtrl) out += "Ctrl+";
    if (shortCut & scAlt) out += "Alt+";
    return out + name;
}

namespace {
// A key or modifier name in the user's language, from Qt's own catalogue (the context its
// key sequences use); where Qt names a key otherwise, its name is looked up, and the name
// stays ours unless there is a translation.
std::string DisplayName(const std::string& name) {
    // Our name on the left, the text Qt's catalogue is asked for on the right.
    static const std::pair<const char*, const char*> qtNames[] = {
        {"BkSp", "Backspace"},   {"PgDn", "PgDown"},      {"Caps Lock", "CapsLock"},     {"Print Screen", "Print"},
        {"Application", "Menu"}, {"Num Lock", "NumLock"}, {"Scroll Lock", "ScrollLock"},
    };
    const char* source = name.c_str();
    for (const auto& [ours, qt] : qtNames)
        if (name == ours) source = qt;
    const std::string translated = Tr("QShortcut", source);
    // Getting the source text back counts as untranslated: "PgDn" is looked up as "PgDown", and if
    // "PgDown" returns, "PgDn" is shown.
    return translated == source ? name : translated;
}
}  // namespace

std::string ShortCutToDisplayText(TShortCut shortCut) {
    const std::string name = KeyName(shortCut & 0xFF);
    if (name.empty()) return {};
    std::string out;
    if (shortCut & scShift) out += DisplayName("Shift") + "+";
    if (shortCut & scCtrl) out += DisplayName("Ctrl") + "+";
    if (shortCut & scAlt) out += DisplayName("Alt") + "+";
    // Each part is translated by itself, as the catalogue is asked for single names and not whole
    // combinations.
    return out + DisplayName(name);
}

TShortCut TextToShortCut(std::string_view text) {
    TShortCut modifiers = 0;
    for (;;) {
        auto take = [&](std::string_view prefix, TShortCut bit) {
            // The text must be longer than the prefix, so something is left to name the key;
            // "Ctrl+" alone stays whole, matches no key and gives scNone.
            if (text.size() > prefix.size() && SameText(text.substr(0, prefix.size()), prefix)) {
                modifiers |= bit;
                text.remove_prefix(prefix.size());
                return true;
            }
            return false;
        };
        // One prefix goes per round, in whatever order they come, and a repeated one sets the same
        // bit again. "Ctrl+Shift+F5" loses "Ctrl+", then "Shift+", and leaves "F5" for the search
        // below.
        if (!take("Shift+", scShift) && !take("Ctrl+", scCtrl) && !take("Alt+", scAlt)) break;
    }
    // Starts at 1 because 0 stands for no key, and stops at the end of the low byte, so the key
    // cannot overlap the modifiers joined to it.
    for (uint16_t key = 1; key < 0x100; ++key) {
        std::string name = KeyName(key);
        if (!name.empty() && SameText(name, text)) return static_cast<TShortCut>(key | modifiers);
    }
    // An unknown key name drops the modifiers already read as well.
    return scNone;
}

}  // namespace norvane
