#pragma once
// What the user-interface tests need to act as a person would, without touching Qt
// themselves: an offscreen application, keys and mouse clicks sent to controls, and a
// look at the widgets.

#include <functional>
#include <string>
#include <vector>

#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/Controls.h"
#include "norvane/platform/ui/Menus.h"

namespace norvane::uitest {

// The application object on Qt's offscreen platform (unless another one is asked for).
void InitApplication(int& argc, char** argv);
// A key press as the keyboard sends it: the virtual-key code, the shift state and the
// character typed (0 when none).
void PressKey(TControl* control, uint16_t vk, TShiftState shift = {}, char typed = 0);
// Types the characters (UTF-8), one key press each.
void TypeText(TControl* control, const std::string& text);
// A person picks an item from a combo box's list.
void UserChoosesItem(TComboBox* combo, int32_t index);
// A key press as X11 delivers it through Qt's xcb plugin: the X keycode of the key, the
// keysym the layout gives it under the modifiers held, the modifier state; Qt's key and the
// text typed follow from the keysym as the plugin makes them. Num Lock is taken as on.
void PressX11Key(TControl* control, uint32_t keycode, uint32_t keysym, TShiftState shift = {});
// A key press as the offscreen platform delivers it: Qt's key (for a character, its
// upper-case code: '!' for Shift+1), the modifiers, the text, no native codes.
void PressQtKey(TControl* control, int qtKey, TShiftState shift, const std::string& text, bool keypad = false);
// Qt's keys that are no character, for PressQtKey.
inline constexpr int QtKeyClear = 0x0100000b, QtKeyEnter = 0x01000005, QtKeyF1 = 0x01000030, QtKeyHome = 0x01000010;
void MouseDown(TControl* control, TMouseButton button, int32_t x, int32_t y);
// A left click on a button, check box or radio button.
void ClickButton(TControl* control);
// A left click in the middle of the control as the window system delivers it to its
// window: the focus moves as a person's click moves it (the control it leaves is told
// first), then the control takes the click.
void UserClicks(TControl* control);
// Where the control's widget lies inside its parent's widget.
TRect WidgetRect(const TControl* control);
// Whether child's widget lies directly in parent's widget.
bool WidgetDirectlyInside(const TControl* child, const TControl* parent);
// The parent's child controls as their widgets are stacked on the screen, bottom first.
std::vector<TControl*> WidgetStacking(const TWinControl* parent);
// A pixel of a picture of the control, as 0x00BBGGRR.
uint32_t PixelAt(TControl* control, int32_t x, int32_t y);
// How many pixels of a picture of the control (as 0x00BBGGRR) count.
int32_t CountPixels(TControl* control, const std::function<bool(uint32_t)>& counts);
// Saves a picture of the control as <name>.png in the folder named by the environment
// variable NORVANE_PICTURES, when it is set (for a person to look at); nothing otherwise.
void SavePictureIfAsked(TControl* control, const std::string& name);
// Where control's top left shows inside ancestor's widget now (after any scrolling).
TPoint PositionIn(const TControl* control, const TControl* ancestor);
// A scroll box's canvas (inside its viewport) and the largest positions of its bars.
TRect ScrollCanvas(const TControl* scrollBox);
TPoint ScrollMaximum(const TControl* scrollBox);
// The input mask the edit's widget works with.
std::string WidgetInputMask(const TControl* edit);
// A click on a tab.
void UserSelectsTab(TTabControl* tabs, int32_t index);
std::string ListViewCell(TListView* list, int32_t row, int32_t column);
// A click on a list view's column header, as the mouse makes it.
void UserClicksColumnHeader(TListView* list, int32_t column);
// What a screen reader hears of the control, through Qt's accessibility interface.
std::string AccessibleName(TControl* control);
std::string AccessibleDescription(TControl* control);
// The name of what labels the control (its caption), as a screen reader follows the label
// relation; empty when nothing labels it.
std::string AccessibleLabel(TControl* control);
// The role a screen reader is told ("radio button", "page tab list", "window", ...).
std::string AccessibleRole(TControl* control);
// Whether a screen reader is told the control cannot be edited.
bool AccessibleReadOnly(TControl* control);
// A control's value as a screen reader reads it: a number as "5 in 1..12 by 1" ("none" for
// no limit), else its value text.
std::string AccessibleValue(TControl* control);
// The page tabs among the control's accessible children: "name", with " (selected)",
// " (focused)" or " (invisible)" after it where that holds.
std::vector<std::string> AccessibleChildren(TControl* control);
// The table a screen reader finds among a control's accessible children (a painted grid):
// its name, its columns' names, and its cells' names row by row ("" for a blank place),
// followed by " (selected)" and " (focused)" where those hold.
struct TAccessibleTableText {
    std::string name;
    std::vector<std::string> columns, cells;
};
TAccessibleTableText AccessibleTable(TControl* control);
// A screen reader's "press" on the control's accessible child (a tab).
void PressAccessibleTab(TControl* control, int32_t index);
// Whether a screen reader finds the control showing.
bool AccessibleShowing(TControl* control);
// A screen reader's action on a control ("Press", "Increase", "Decrease", ...).
void DoAccessibleAction(TControl* control, const std::string& action);
// Whether the window system is asked to keep the window above the others.
bool WindowStaysOnTop(TControl* window);
// Whether the window is on the screen (not hidden by the window system).
bool WindowShown(TControl* window);
// Whether the window is the application's modal window now: the others take no input.
bool WindowBlocksOthers(TControl* window);
// A key press as the window system delivers it to the active window: it goes through
// Qt's shortcuts first (a menu item's shortcut fires there), then to the focused control.
void PressKeyInWindow(TControl* window, uint16_t vk, TShiftState shift = {});
// How a menu item shows in its menus: whether it is shown, and its shortcut's text.
bool MenuItemShown(TMenuItem* item);
// Whether the control shows the highlight of Flash now.
bool Flashing(TControl* control);
// Opens the control's context menu as the menu key does (on its editing line when it has
// one) and gives the texts of the commands it shows ("... (disabled)" for a greyed one);
// runs the one named choose, if any, after the menu closed.
std::vector<std::string> UserOpensContextMenu(TControl* control, const std::string& choose = "");
std::string MenuItemShortCutText(TMenuItem* item);
// What a person does to a window through the window manager: moves and resizes it (the
// client area's top left and size), maximizes it.
void UserPlacesWindow(TControl* window, int32_t x, int32_t y, int32_t width, int32_t height);
void UserMaximizesWindow(TControl* window);
// The next font dialog is answered with this font (name, size, style, colour) and OK.
void ChooseInNextFontDialog(const TFont& font);
// The print system knows these printers from now on (a test machine has none), and how
// often it was asked for its printers.
void PretendPrinters(const std::vector<std::string>& names);
int PrinterListsMade();
// Runs what a person does once the message loop runs again (inside a modal form, say).
void Later(std::function<void()> action);

// The control that has the keyboard focus (the one whose widget holds it), or null.
TControl* FocusedControl();
// The pixels of the window around the control, margin pixels out on every side (where a
// focus frame may be drawn), as a person sees them.
std::vector<uint32_t> PixelsAround(TControl* control, int32_t margin);

// The colours a desktop gives the application (Fusion style): the style's own light
// palette, a dark one, or high contrast (white on black).
enum class ColourScheme { Light, Dark, HighContrast };
void UseColourScheme(ColourScheme scheme);
// The layout direction of an Arabic, Hebrew or Persian desktop (true), or left to right.
void UseRightToLeft(bool rightToLeft);
// How well what is drawn in area (the control's coordinates) stands out as a person sees
// it in the window: the contrast ratio (1 to 21) against the background (the commonest
// colour there) that three pixels reach;
// -1 when none of the area shows.
double TextContrast(TControl* control, const TRect& area);

}  // namespace norvane::uitest
