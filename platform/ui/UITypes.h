/*
 * Supplies the plain values that controls, forms and event handlers pass to one another, along
 * with the signatures of those handlers. Nothing here keeps state or calls into a control. Data
 * reaches a handler through its arguments, and a reference parameter such as key or canClose is
 * also the way back, since the caller can read what the handler left there.
 */
#pragma once
// Plain types of the user interface: geometry, alignment, keys and shift states.

#include <cstdint>
#include <functional>

#include "norvane/platform/core/Classes.h"
#include "norvane/platform/core/Sets.h"

namespace norvane {

// A point in pixels.
struct TPoint {
    int32_t X = 0, Y = 0;
};

// A rectangle in pixels: left, top, right and bottom.
struct TRect {
    // Width and Height are plain differences, so Right and Bottom lie one past the last pixel
    // covered: Left 10 and Right 30 make a width of 20. Nothing orders the edges, and a Right
    // below Left gives a negative width.
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};
inline TRect Rect(int32_t l, int32_t t, int32_t r, int32_t b) { return TRect{l, t, r, b}; }
// Takes a corner and a size where Rect takes two corners, and the compiler cannot tell them apart:
// Bounds(10, 20, 30, 40) ends at Right 40, Bottom 60, while Rect(10, 20, 30, 40) is only 20 by 20.
inline TRect Bounds(int32_t l, int32_t t, int32_t w, int32_t h) { return TRect{l, t, l + w, t + h}; }

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

using TModalResult = int32_t;
inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                              mrNo = 7;

// Virtual-key codes.
enum : uint16_t {
    // The enumeration has no name and a uint16_t base, so a code compares directly with the
    // uint16_t key of a TKeyEvent without a cast.
    VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18, VK_ESCAPE = 27,
    VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39,
    VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46, VK_F1 = 112, VK_F2 = 113, VK_F12 = 123,
    VK_CLEAR = 0x0C, VK_PAUSE = 0x13, VK_CAPITAL = 0x14, VK_SNAPSHOT = 0x2C, VK_APPS = 0x5D,
    // The keypad: digits with Num Lock on, and its operators.
    VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F, VK_NUMLOCK = 0x90, VK_SCROLL = 0x91,
    // The punctuation keys, named by what they carry on a US keyboard.
    VK_OEM_1 = 0xBA /* ; : */, VK_OEM_PLUS = 0xBB /* = + */, VK_OEM_COMMA = 0xBC /* , < */,
    VK_OEM_MINUS = 0xBD /* - _ */, VK_OEM_PERIOD = 0xBE /* . > */, VK_OEM_2 = 0xBF /* / ? */,
    VK_OEM_3 = 0xC0 /* ` ~ */, VK_OEM_4 = 0xDB /* [ { */, VK_OEM_5 = 0xDC /* \ | */, VK_OEM_6 = 0xDD /* ] } */,
    VK_OEM_7 = 0xDE /* ' " */,
};

class TControl;
using TKeyEvent = std::function<void(TObject* sender, uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int32_t x, int32_t y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int32_t x, int32_t y)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

}  // namespace norvane
