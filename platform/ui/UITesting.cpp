/*
 * Plays the user and the screen for tests of the UI controls: it sends synthetic Qt key, mouse and
 * menu events to the widgets behind the controls, then reads back geometry, pixels and
 * accessibility data. Some input goes straight to one widget, while PressKeyInWindow and
 * UserClicks enter at the native window, so that Qt itself picks the receiver. InitApplication has
 * to run first, since widgets need the application object. Helpers that measure pixels drain the
 * event queue beforehand, so pending layout and repaints are in the picture. The layout direction
 * and palette set here are application-wide and stay until set again.
 */
#include "norvane/platform/ui/UITesting.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QApplication>
#include <QHeaderView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPalette>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <map>

#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/QtBridge.h"

// Qt's own entries for tests that deliver keys and mouse clicks as the window system does
// (QtGui exports them for its test library).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);
// Here state is the set of buttons held once the event has happened, while button is the one that
// caused it.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                                      Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace norvane::uitest {

namespace {
// A shift state says nothing of the number pad, so callers add KeypadModifier themselves.
Qt::KeyboardModifiers ModifiersOf(TShiftState s) {
    Qt::KeyboardModifiers m;
    if (s.Contains(ssShift)) m |= Qt::ShiftModifier;
    if (s.Contains(ssCtrl)) m |= Qt::ControlModifier;
    if (s.Contains(ssAlt)) m |= Qt::AltModifier;
    return m;
}
}  // namespace

// The platform plugin is chosen while the application object is constructed, so the variable must
// be set before that. The last argument 0 keeps a value already in the environment, which lets a
// developer watch the tests on a real display.
void InitApplication(int& argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The static makes the application on the first call only; Qt allows just one at a time, and
    // later calls reuse it.
    static QApplication* app = NewApplication(argc, argv);
    (void)app;
    EnsureApplication();
}

namespace {
// Keys go to the widget that has the focus when the control has it: a part of it (a combo
// box's editor) where it has one.
QWidget* KeyReceiver(TControl* control) {
    // One step of focus proxy is followed; a widget without a proxy receives the keys itself.
    QWidget* w = control->Handle();
    return w->focusProxy() ? w->focusProxy() : w;
}
}  // namespace

// Sends a press without a release, directly to the receiving widget, so neither the window's
// current focus nor its shortcut handling takes part. The handlers have run when this returns. A
// typed of 0 gives an event without text, as for an arrow key.
void PressKey(TControl* control, uint16_t vk, TShiftState shift, char typed) {
    // A keyboard reports a modifier key's press with the state before it; Qt then adds the
    // key's own modifier.
    Qt::KeyboardModifiers modifiers = ModifiersOf(shift);
    // For example, VK_SHIFT with ssShift and ssCtrl set goes out as the Shift key with only
    // ControlModifier.
    if (vk == VK_SHIFT) modifiers &= ~Qt::ShiftModifier;
    if (vk == VK_CONTROL) modifiers &= ~Qt::ControlModifier;
    if (vk == VK_MENU) modifiers &= ~Qt::AltModifier;
    bool keypad = false;
    // The call also reports through keypad whether the key lies on the number pad, so it must come
    // before the modifier is added.
    const int key = QtKeyOfVK(vk, keypad);
    if (keypad) modifiers |= Qt::KeypadModifier;
    QKeyEvent event(QEvent::KeyPress, key, modifiers, typed ? QString(QChar(typed)) : QString());
    QApplication::sendEvent(KeyReceiver(control), &event);
}

// Sends press and release through the window system's entry, so the focus widget gets the key and
// shortcuts have their turn first. Any control in the window will do as the argument, but the
// native window must exist already, which it does once the window has been shown.
void PressKeyInWindow(TControl* window, uint16_t vk, TShiftState shift) {
    bool keypad = false;
    const int key = QtKeyOfVK(vk, keypad);
    Qt::KeyboardModifiers modifiers = ModifiersOf(shift);
    if (keypad) modifiers |= Qt::KeypadModifier;
    QWindow* handle = window->Handle()->window()->windowHandle();
    qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers);
    qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers);
    // Handlers may post further events, such as repaints or queued signals; these run before the
    // test goes on.
    QApplication::processEvents();
}

// For a top-level window the position and size are those of the client area, without the frame.
// Processing events lets move and resize handlers finish before the caller checks their effects.
void UserPlacesWindow(TControl* window, int32_t x, int32_t y, int32_t width, int32_t height) {
    window->Handle()->setGeometry(x, y, width, height);
    QApplication::processEvents();
}

// The state is replaced as a whole, so a minimized or full-screen flag is dropped at the same
// time.
void UserMaximizesWindow(TControl* window) {
    window->Handle()->setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
}

void ChooseInNextFontDialog(const TFont& font) { AnswerNextFontDialog(font); }
// The namespace must be spelled out: an unqualified call would find this very function and recurse
// without end. The same holds for PrinterListsMade below.
void PretendPrinters(const std::vector<std::string>& names) { norvane::PretendPrinters(names); }
int PrinterListsMade() { return norvane::PrinterListsMade(); }

// Only direct children are searched, so an overlay on a nested control does not count for its
// container. An overlay that exists but is hidden counts as not flashing.
bool Flashing(TControl* control) {
    QWidget* overlay = control->Handle()->findChild<QWidget*>("norvane-flash", Qt::FindDirectChildrenOnly);
    return overlay && overlay->isVisible();
}

// Reads the action's own flag, so the menu need not be open.
bool MenuItemShown(TMenuItem* item) { return item->MenuAction()->isVisible(); }

// Portable text does not change with the language of the system, so tests can compare against
// fixed strings such as "Ctrl+S". An item without a shortcut gives an empty string.
std::string MenuItemShortCutText(TMenuItem* item) {
    return item->MenuAction()->shortcut().toString(QKeySequence::PortableText).toStdString();
}

void TypeText(TControl* control, const std::string& text) {
    // One key per character (UTF-8 in, as a keyboard layout with that letter types it).
    const QString characters = QString::fromStdString(text);
    // Going by code points rather than UTF-16 units makes a character outside the basic plane one
    // key press instead of two halves.
    for (const uint point : characters.toUcs4()) {
        const QString typed = QString::fromUcs4(reinterpret_cast<const char32_t*>(&point), 1);
        // Qt names letter keys by their capitals: 'a' (97) becomes 65, Key_A, and U+00E9 becomes
        // U+00C9. Small and capital letters thus share a key code and differ only in the text, and
        // no Shift is reported for capitals.
        const int key = point >= 'a' && point <= 'z' ? int(point - 32) : int(typed.toUpper().toUcs4().value(0, point));
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(KeyReceiver(control), &event);
    }
}

// Setting the index from code emits currentIndexChanged if the index differs, but not activated,
// which Qt keeps for choices by the user. It is therefore emitted by hand, also when the item was
// already the current one.
void UserChoosesItem(TComboBox* combo, int32_t index) {
    QComboBox* box = combo->Combo();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

namespace {
// Qt's key for a keysym, as the xcb plugin maps it (the part the tests need).
int QtKeyOfKeysym(uint32_t keysym, bool& keypad) {
    // This range takes in the keypad's Enter, Home, operators and digits and ends just before F1
    // at 0xffbe.
    keypad = keysym >= 0xff80 && keysym <= 0xffbd;
    // Printable ASCII keysyms equal their characters, and Qt's codes do too except that letters
    // are capitals: 0x61 gives 0x41.
    if (keysym >= 0x20 && keysym <= 0x7e) return keysym >= 'a' && keysym <= 'z' ? int(keysym) - 32 : int(keysym);
    // Keypad digits share Qt's codes with the top row, so 0xffb5 gives Key_5 and only the keypad
    // flag tells them apart.
    if (keysym >= 0xffb0 && keysym <= 0xffb9) return Qt::Key_0 + int(keysym - 0xffb0);
    // The twelve function keys are consecutive in both systems: 0xffc9 is 11 above the first and
    // gives F12.
    if (keysym >= 0xffbe && keysym <= 0xffc9) return Qt::Key_F1 + int(keysym - 0xffbe);
    switch (keysym) {
        case 0xffaa: return Qt::Key_Asterisk;
        case 0xffab: return Qt::Key_Plus;
        case 0xffad: return Qt::Key_Minus;
        case 0xffae: return Qt::Key_Period;
        case 0xffaf: return Qt::Key_Slash;
        case 0xff8d: return Qt::Key_Enter;
        case 0xff9d: return Qt::Key_Clear;
        // The keypad's Home and the ordinary one map to the same Qt key; again the keypad flag is
        // the difference.
        case 0xff95: return Qt::Key_Home;
        case 0xff50: return Qt::Key_Home;
        case 0xff51: return Qt::Key_Left;
        case 0xff52: return Qt::Key_Up;
        case 0xff53: return Qt::Key_Right;
        case 0xff54: return Qt::Key_Down;
        case 0xff55: return Qt::Key_PageUp;
        case 0xff56: return Qt::Key_PageDown;
        case 0xff57: return Qt::Key_End;
        case 0xff0d: return Qt::Key_Return;
        case 0xff1b: return Qt::Key_Escape;
        case 0xff08: return Qt::Key_Backspace;
        case 0xff09: return Qt::Key_Tab;
        case 0xfe20: return Qt::Key_Backtab;  // ISO_Left_Tab: Shift+Tab
        case 0xffe1: return Qt::Key_Shift;
        case 0xffe3: return Qt::Key_Control;
        case 0xffe9: return Qt::Key_Alt;
        // The caller still sends an event for an unlisted keysym, with key 0 and the native codes
        // filled in.
        default: return 0;
    }
}
}  // namespace

// Builds a press that also carries the native scan code, keysym and state bits, for handlers that
// look at those rather than at Qt's key. It goes to the control's own widget, not to its focus
// proxy as in PressKey.
void PressX11Key(TControl* control, uint32_t keycode, uint32_t keysym, TShiftState shift) {
    bool keypad = false;
    int key = QtKeyOfKeysym(keysym, keypad);
    Qt::KeyboardModifiers modifiers = ModifiersOf(shift);
    if (keypad) modifiers |= Qt::KeypadModifier;
    // X's state bits: Shift 1, Control 4, Mod1 (Alt) 8, Mod2 (Num Lock) 16.
    uint32_t state = 16 | (shift.Contains(ssShift) ? 1 : 0) | (shift.Contains(ssCtrl) ? 4 : 0) | (shift.Contains(ssAlt) ? 8 : 0);
    QString text;
    // Tab types its character too, as the plugin reports it.
    if (keysym == 0xff09 || keysym == 0xfe20) text = QStringLiteral("\t");
    // Keypad keysyms lie 0xff80 above the characters they type: 0xffb5 becomes 0x35, which is '5',
    // and 0xffaa becomes '*'.
    uint32_t printable = keysym >= 0xffaa && keysym <= 0xffb9 ? keysym - 0xff80 : keysym;  // the keypad types too
    if (printable >= 0x20 && printable <= 0x7e) {
        // With Ctrl held the plugin sends the control character of a letter.
        if (shift.Contains(ssCtrl)) {
            // Setting bit 0x20 folds capitals onto small letters, so both 'C' and 'c' give 3, the
            // control character of Ctrl+C. With Ctrl held, digits and punctuation leave the text
            // empty.
            if ((printable | 0x20) >= 'a' && (printable | 0x20) <= 'z') text = QString(QChar(char16_t((printable | 0x20) - 'a' + 1)));
        } else {
            text = QString(QChar(char16_t(printable)));
        }
    }
    // Qt takes the native values in the order scan code, virtual key, modifiers; on X11 the second
    // is the keysym.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, keycode, keysym, state, text);
    QApplication::sendEvent(control->Handle(), &event);
}

// Takes Qt's key code and the modifiers as given. Unlike PressKey it does not remove a modifier
// key's own modifier, so a caller pressing Shift itself leaves ssShift out.
void PressQtKey(TControl* control, int qtKey, TShiftState shift, const std::string& text, bool keypad) {
    Qt::KeyboardModifiers modifiers = ModifiersOf(shift);
    if (keypad) modifiers |= Qt::KeypadModifier;
    QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, QString::fromStdString(text));
    QApplication::sendEvent(KeyReceiver(control), &event);
}

// A press without a release, in the control's own coordinates. It is delivered to the control's
// widget even where a child covers the point; UserClicks lets Qt find the widget instead.
void MouseDown(TControl* control, TMouseButton button, int32_t x, int32_t y) {
    Qt::MouseButton b = button == mbRight ? Qt::RightButton : button == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, y), control->Handle()->mapToGlobal(QPointF(x, y)), b, b, Qt::NoModifier);
    QApplication::sendEvent(control->Handle(), &event);
}

// Clicks the middle of the control by way of its window, so whatever lies on top there gets the
// click, and a modal window elsewhere blocks it as it would for a user. The window must have been
// shown, or there is no native handle.
void UserClicks(TControl* control) {
    QWidget* widget = control->Handle();
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    const QPointF local = widget->mapTo(top, QPointF(widget->width() / 2.0, widget->height() / 2.0));
    const QPointF global = top->mapToGlobal(local);
    // The time keeps rising over all calls, since Qt compares it with the previous press to tell
    // double clicks.
    static int timestamp = 0;
    qt_handleMouseEvent(handle, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                        timestamp += 10);
    // After the release no button is held any more, hence NoButton as the state while the cause is
    // still the left one.
    qt_handleMouseEvent(handle, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                        timestamp += 10);
    QApplication::processEvents();
}

// Uses the button's own click, without mouse events or coordinates. A disabled button ignores it,
// and a control that is not a button is passed over silently.
void ClickButton(TControl* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control->Handle())) button->click();
}

// The position is relative to the parent widget, or to the screen for a window.
TRect WidgetRect(const TControl* control) {
    QRect g = control->Handle()->geometry();
    return Bounds(g.x(), g.y(), g.width(), g.height());
}

bool WidgetDirectlyInside(const TControl* child, const TControl* parent) {
    return child->Handle()->parentWidget() == parent->Handle();
}

// Lists the controls from bottom to top: Qt keeps child widgets in stacking order, and raising one
// moves it to the end of the list.
std::vector<TControl*> WidgetStacking(const TWinControl* parent) {
    std::vector<TControl*> order;
    if (parent->ControlCount() == 0) return order;
    // The children may sit in an inner widget instead of the parent's own, so the container is
    // found from the first control. A control held by another container is left out of the result.
    for (QObject* child : parent->Controls(0)->Handle()->parentWidget()->children())
        for (int32_t i = 0; i < parent->ControlCount(); ++i)
            if (parent->Controls(i)->Handle() == child) order.push_back(parent->Controls(i));
    return order;
}

// The point must lie inside the widget. A QRgb has red in its high byte, so the channels are
// swapped into the 0x00BBGGRR order that ColorToRGB uses; pure red comes back as 0x0000FF.
uint32_t PixelAt(TControl* control, int32_t x, int32_t y) {
    Application().ProcessMessages();
    QImage picture = control->Handle()->grab().toImage();
    QRgb c = picture.pixel(x, y);
    return static_cast<uint32_t>(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16);
}

// The predicate receives colours in the same 0x00BBGGRR order as PixelAt returns.
int32_t CountPixels(TControl* control, const std::function<bool(uint32_t)>& counts) {
    Application().ProcessMessages();
    QImage picture = control->Handle()->grab().toImage();
    int32_t n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            QRgb c = picture.pixel(x, y);
            if (counts(static_cast<uint32_t>(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16))) ++n;
        }
    return n;
}

// Does nothing unless the environment names a folder. The folder has to exist, as saving does not
// create it, and a failed save goes unreported.
void SavePictureIfAsked(TControl* control, const std::string& name) {
    const char* folder = std::getenv("NORVANE_PICTURES");
    if (!folder || !*folder) return;
    Application().ProcessMessages();
    control->Handle()->grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

// The ancestor must really contain the control in Qt's widget tree, since mapTo walks up the
// parents to reach it.
TPoint PositionIn(const TControl* control, const TControl* ancestor) {
    QPoint p = control->Handle()->mapTo(ancestor->Handle(), QPoint(0, 0));
    return {p.x(), p.y()};
}

// Gives the content's place within the viewport, so its left and top turn negative as the user
// scrolls. A control that is not a scroll area gives an empty rectangle at 0, 0.
TRect ScrollCanvas(const TControl* scrollBox) {
    auto* area = qobject_cast<QScrollArea*>(scrollBox->Handle());
    QRect g = area ? area->widget()->geometry() : QRect();
    return Bounds(g.x(), g.y(), g.width(), g.height());
}

// A maximum of 0 means there is nothing to scroll in that direction.
TPoint ScrollMaximum(const TControl* scrollBox) {
    auto* area = qobject_cast<QScrollArea*>(scrollBox->Handle());
    if (!area) return {};
    return {area->horizontalScrollBar()->maximum(), area->verticalScrollBar()->maximum()};
}

std::string WidgetInputMask(const TControl* edit) {
    auto* line = qobject_cast<QLineEdit*>(edit->Handle());
    return line ? line->inputMask().toStdString() : std::string();
}

// The tab bar signals the change itself, and only if the index differs from the current one.
void UserSelectsTab(TTabControl* tabs, int32_t index) { tabs->TabBar()->setCurrentIndex(index); }

void UserClicksColumnHeader(TListView* list, int32_t column) {
    Application().ProcessMessages();
    QHeaderView* header = list->Tree()->header();
    // The section's position already takes horizontal scrolling into account. Its middle is used
    // because a press near an edge would start a resize instead of a click.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    const QPointF global = header->viewport()->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The header is a scroll area, so its mouse events belong to the viewport, and the point is in
    // the viewport's coordinates.
    QApplication::sendEvent(header->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &release);
    QApplication::processEvents();
}

namespace {
std::string AccessibleText(TControl* control, QAccessible::Text kind) {
    QWidget* w = control->Handle();
    QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return a ? a->text(kind).toStdString() : std::string();
}
}  // namespace

std::string AccessibleName(TControl* control) { return AccessibleText(control, QAccessible::Name); }
std::string AccessibleDescription(TControl* control) { return AccessibleText(control, QAccessible::Description); }

// Unlisted roles come back with their number, so a failing comparison still tells which role the
// widget has.
std::string AccessibleRole(TControl* control) {
    QWidget* w = control->Handle();
    QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    if (!a) return {};
    switch (a->role()) {
        case QAccessible::RadioButton: return "radio button";
        case QAccessible::CheckBox: return "check box";
        case QAccessible::PageTabList: return "page tab list";
        case QAccessible::PageTab: return "page tab";
        case QAccessible::Window: return "window";
        case QAccessible::Grouping: return "grouping";
        case QAccessible::EditableText: return "text";
        case QAccessible::ComboBox: return "combo box";
        case QAccessible::Client: return "filler";
        case QAccessible::SpinBox: return "spin button";
        default: return "role " + std::to_string(static_cast<int>(a->role()));
    }
}

bool AccessibleReadOnly(TControl* control) {
    QAccessibleInterface* a = control->Handle() ? QAccessible::queryAccessibleInterface(control->Handle()) : nullptr;
    return a && a->state().readOnly;
}

TAccessibleTableText AccessibleTable(TControl* control) {
    TAccessibleTableText out;
    QAccessibleInterface* a = control->Handle() ? QAccessible::queryAccessibleInterface(control->Handle()) : nullptr;
    QAccessibleInterface* table = nullptr;
    // Takes the first direct child with the table role; the search stops once one is found and
    // does not go deeper.
    for (int i = 0; a && !table && i < a->childCount(); ++i)
        if (QAccessibleInterface* c = a->child(i); c && c->role() == QAccessible::Table) table = c;
    QAccessibleTableInterface* t = table ? table->tableInterface() : nullptr;
    if (!t) return out;
    out.name = table->text(QAccessible::Name).toStdString();
    for (int column = 0; column < t->columnCount(); ++column) out.columns.push_back(t->columnDescription(column).toStdString());
    for (int row = 0; row < t->rowCount(); ++row)
        for (int column = 0; column < t->columnCount(); ++column) {
            // Cells are stored row after row in one list, so the cell at (row, column) is at row *
            // columns + column: with 3 columns, row 2, column 1 is entry 7. A missing cell is
            // stored as "?" to keep that arithmetic right.
            QAccessibleInterface* cell = t->cellAt(row, column);
            out.cells.push_back(cell ? cell->text(QAccessible::Name).toStdString() +
                                           (cell->state().selected ? " (selected)" : "") +
                                           (cell->state().focused ? " (focused)" : "")
                                     : std::string("?"));
        }
    return out;
}

// A ranged control gives text such as "5 in 0..10 by 1", with "none" in place of a bound or step
// it does not report. Others give their plain accessible value.
std::string AccessibleValue(TControl* control) {
    QAccessibleInterface* a = control->Handle() ? QAccessible::queryAccessibleInterface(control->Handle()) : nullptr;
    if (!a) return {};
    QAccessibleValueInterface* v = a->valueInterface();
    if (!v) return a->text(QAccessible::Value).toStdString();
    auto shown = [](const QVariant& x) { return x.isValid() ? x.toString().toStdString() : std::string("none"); };
    return shown(v->currentValue()) + " in " + shown(v->minimumValue()) + ".." + shown(v->maximumValue()) + " by " +
           shown(v->minimumStepSize());
}

std::vector<std::string> AccessibleChildren(TControl* control) {
    std::vector<std::string> out;
    QWidget* w = control->Handle();
    QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    if (!a) return out;
    // A control with one row of tabs holds its tab list (the tab bar) among its children.
    for (int i = 0; a->role() != QAccessible::PageTabList && i < a->childCount(); ++i)
        if (QAccessibleInterface* c = a->child(i); c && c->role() == QAccessible::PageTabList) a = c;
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* c = a->child(i);
        // A tab bar may hold other children, such as scroll buttons. They are skipped, so a
        // position in the result need not equal the child's index.
        if (!c || c->role() != QAccessible::PageTab) continue;
        const QAccessible::State s = c->state();
        out.push_back(c->text(QAccessible::Name).toStdString() + (s.selected ? " (selected)" : "") +
                      (s.focused ? " (focused)" : "") + (s.invisible ? " (invisible)" : ""));
        // The tab's own action chooses it, as a screen reader's "press" does.
    }
    return out;
}

// Here the index counts the direct accessible children of the control itself, without the descent
// to the tab list that AccessibleChildren makes. A missing child or one without actions is
// ignored.
void PressAccessibleTab(TControl* control, int32_t index) {
    QWidget* w = control->Handle();
    QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    QAccessibleInterface* tab = a ? a->child(index) : nullptr;
    if (auto* action = tab ? tab->actionInterface() : nullptr) action->doAction(QAccessibleActionInterface::pressAction());
}

void DoAccessibleAction(TControl* control, const std::string& action) {
    QWidget* w = control->Handle();
    QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    if (auto* actions = a ? a->actionInterface() : nullptr) actions->doAction(QString::fromStdString(action));
}

bool AccessibleShowing(TControl* control) {
    QWidget* w = control->Handle();
    QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return a && !a->state().invisible;
}

// Of several labels only the first is read; a control without one gives an empty string.
std::string AccessibleLabel(TControl* control) {
    QWidget* w = control->Handle();
    QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    if (!a) return {};
    const auto relations = a->relations(QAccessible::Label);
    return relations.isEmpty() || !relations.first().first ? std::string()
                                                             : relations.first().first->text(QAccessible::Name).toStdString();
}

bool WindowStaysOnTop(TControl* window) {
    return window->Handle() && window->Handle()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

bool WindowShown(TControl* window) { return window->Handle() && window->Handle()->isVisible(); }

// Qt reports the most recently opened modal window, so one that lies beneath another modal window
// gives false.
bool WindowBlocksOthers(TControl* window) {
    return window->Handle() && window->Handle()->windowHandle() &&
           QGuiApplication::modalWindow() == window->Handle()->windowHandle();
}

// A row outside the list gives an empty string, the same as an empty cell.
std::string ListViewCell(TListView* list, int32_t row, int32_t column) {
    QTreeWidgetItem* item = list->Tree()->topLevelItem(row);
    return item ? item->text(column).toStdString() : std::string();
}

}  // namespace norvane::uitest

namespace norvane::uitest {
// The action runs when control next returns to an event loop. Queue it before a call that blocks
// in a loop of its own, such as a modal dialog, to act while that call is still running.
void Later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

TControl* FocusedControl() {
    // The focus may be on an inner part of a control, so the search climbs until a widget belongs
    // to one. It ends at the window, because a dialog's parent widget can lie in another window.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (TControl* control = OwnControlOf(w)) return control;
    return nullptr;
}

namespace {
// What the window shows over area of the widget (the widget's coordinates).
QImage AsSeen(QWidget* w, const QRect& area) {
    // The window is grabbed rather than the widget, so the background and neighbours painted
    // around or over it are included.
    QWidget* window = w->window();
    return window->grab(QRect(w->mapTo(window, area.topLeft()), area.size())).toImage();
}
}  // namespace

// Returns the pixels row by row, margin included: a 20 by 10 control with a margin of 2 gives 24 *
// 14 = 336 at a pixel ratio of 1. The values are 0xRRGGBB, unlike those of PixelAt, and serve for
// comparing two pictures.
std::vector<uint32_t> PixelsAround(TControl* control, int32_t margin) {
    Application().ProcessMessages();
    QWidget* w = control->Handle();
    const QImage picture = AsSeen(w, w->rect().adjusted(-margin, -margin, margin, margin));
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(picture.width()) * picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) pixels.push_back(picture.pixel(x, y) & 0xFFFFFF);
    return pixels;
}

void UseRightToLeft(bool rightToLeft) {
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QApplication::processEvents();
}

void UseColourScheme(ColourScheme scheme) {
    // Fusion paints from the palette, which the schemes below depend on. The test avoids replacing
    // a Fusion style that is already in use.
    if (!QApplication::style() || QApplication::style()->name().compare("fusion", Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    // Starting from the style's standard palette drops what an earlier scheme set; a scheme other
    // than the two below leaves it as it is.
    QPalette pal = QApplication::style()->standardPalette();
    // Inactive windows get the active colours, so a picture does not depend on which window is
    // active.
    auto set = [&pal](QPalette::ColorRole role, QColor active, QColor disabled) {
        pal.setColor(QPalette::Active, role, active);
        pal.setColor(QPalette::Inactive, role, active);
        pal.setColor(QPalette::Disabled, role, disabled);
    };
    if (scheme == ColourScheme::Dark) {
        const QColor window(53, 53, 53), text(240, 240, 240), grey(127, 127, 127);
        set(QPalette::Window, window, window);
        set(QPalette::WindowText, text, grey);
        set(QPalette::Base, QColor(35, 35, 35), QColor(53, 53, 53));
        set(QPalette::AlternateBase, QColor(66, 66, 66), QColor(66, 66, 66));
        set(QPalette::Text, text, grey);
        set(QPalette::Button, window, window);
        set(QPalette::ButtonText, text, grey);
        set(QPalette::Light, QColor(90, 90, 90), QColor(90, 90, 90));
        set(QPalette::Midlight, QColor(75, 75, 75), QColor(75, 75, 75));
        set(QPalette::Mid, QColor(40, 40, 40), QColor(40, 40, 40));
        set(QPalette::Dark, QColor(30, 30, 30), QColor(30, 30, 30));
        set(QPalette::Shadow, QColor(20, 20, 20), QColor(20, 20, 20));
        set(QPalette::Highlight, QColor(42, 130, 218), QColor(80, 80, 80));
        set(QPalette::HighlightedText, QColor(255, 255, 255), grey);
        set(QPalette::ToolTipBase, QColor(25, 25, 25), QColor(25, 25, 25));
        set(QPalette::ToolTipText, text, grey);
        set(QPalette::PlaceholderText, QColor(160, 160, 160), grey);
    } else if (scheme == ColourScheme::HighContrast) {
        const QColor black(0, 0, 0), white(255, 255, 255), disabled(63, 242, 63);
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button, QPalette::ToolTipBase,
                          QPalette::Shadow, QPalette::Dark})
            set(role, black, black);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
                          QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::PlaceholderText})
            set(role, white, disabled);
        set(QPalette::Highlight, QColor(26, 235, 255), black);
        set(QPalette::HighlightedText, black, disabled);
    }
    QApplication::setPalette(pal);
    QApplication::processEvents();
}

// Returns the contrast of the text in the area against its background, from 1 (no difference) to
// 21 (black on white: 1.05 / 0.05), or -1 if no part of the area shows.
double TextContrast(TControl* control, const TRect& area) {
    Application().ProcessMessages();
    QWidget* w = control->Handle();
    // Only what shows: a control scrolled partly out of its box is measured where it is seen.
    QRect seen = QRect(area.Left, area.Top, area.Width(), area.Height()) & w->visibleRegion().boundingRect();
    if (seen.isEmpty()) return -1;
    const QImage picture = AsSeen(w, seen);
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y) & 0xFFFFFF];
    if (counts.empty()) return 1;
    // Each channel is turned from its stored value into linear light before weighting, as the
    // eye's response to brightness is not proportional to the stored number.
    auto luminance = [](QRgb c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    // The most frequent colour counts as the background, so the area should hold more background
    // than text of one colour.
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const double lb = luminance(background);
    // Smoothing gives a glyph many shades; the third strongest pixel is the text's own
    // colour or near it, where one stray pixel would not be.
    std::vector<double> ratios;
    for (const auto& [colour, n] : counts) {
        const double l = luminance(colour);
        // Three entries per colour are enough to decide the third place, however many pixels there
        // are. One stray pixel at 12 and fifty at 9 give 12, 9, 9, 9, and the result is 9.
        ratios.insert(ratios.end(), std::min(n, 3), (std::max(l, lb) + 0.05) / (std::min(l, lb) + 0.05));
    }
    std::sort(ratios.begin(), ratios.end(), std::greater<>());
    return ratios.size() >= 3 ? ratios[2] : 1;
}

// Opens the menu as from the keyboard and returns its visible entries in order, marking disabled
// ones, without separators. An enabled entry whose text equals choose is triggered. If no menu is
// found while the event is handled, the list is empty.
std::vector<std::string> UserOpensContextMenu(TControl* control, const std::string& choose) {
    // The menu key goes where the focus is: the control's editing line when it has one.
    QWidget* target = control->Handle();
    if (qobject_cast<QAbstractSpinBox*>(target) || qobject_cast<QComboBox*>(target))
        if (auto* line = target->findChild<QLineEdit*>()) target = line;
    std::vector<std::string> shown;
    // The menu runs its own event loop: it is read and closed from inside it, once shown.
    QTimer poll;
    poll.setInterval(5);
    // The callback uses this function's locals by reference; poll is one of them, so its timer
    // ends with the function and cannot fire afterwards.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!menu && w->isVisible()) menu = qobject_cast<QMenu*>(w);
        // The menu is not up yet, so the timer goes on and looks again.
        if (!menu) return;
        // Stopped before anything else, because triggering an entry may start another event loop
        // in which the timer would fire again and list the entries twice.
        poll.stop();
        if (const char* folder = std::getenv("NORVANE_PICTURES"); folder && *folder)
            menu->grab().save(QString::fromStdString(std::string(folder) + "/context-menu.png"));
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible()) continue;
            // The mnemonic mark and the shortcut after the tab are cut off: "&Copy\tCtrl+C"
            // becomes "Copy", the form that choose must have.
            std::string text = action->text().remove('&').section('\t', 0, 0).toStdString();
            shown.push_back(action->isEnabled() ? text : text + " (disabled)");
            if (text == choose && action->isEnabled()) chosen = action;
        }
        // Closing comes first, so that an action which opens a dialog does not do so beneath an
        // open popup.
        menu->close();
        if (chosen) chosen->trigger();
    });
    poll.start();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    // For a menu with its own loop this returns only after the menu has closed, by which time the
    // callback has filled the list.
    QApplication::sendEvent(target, &event);
    return shown;
}
}  // namespace norvane::uitest
