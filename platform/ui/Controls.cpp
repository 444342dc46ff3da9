#include "norvane/platform/ui/Controls.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/Menus.h"
#include "norvane/platform/ui/QtBridge.h"

namespace norvane {

// --- the bridge --------------------------------------------------------------------------

namespace {
// Qt events and signals being handled right now; a widget is not deleted under them.
int g_dispatchDepth = 0;
struct DispatchScope {
    DispatchScope() { ++g_dispatchDepth; }
    ~DispatchScope() { --g_dispatchDepth; }
};
}  // namespace

int DispatchDepth() { return g_dispatchDepth; }

QWidget* ParkingLot() {
    static QPointer<QWidget> lot;
    if (!lot) {
        lot = new QWidget;
        lot->setObjectName(QStringLiteral("norvane-parking-lot"));
    }
    return lot;
}
namespace {
QPointer<QWidget> g_home;  // where TBuildInto sends new widgets
}  // namespace

QWidget* NewWidgetParent() { return g_home ? g_home.data() : ParkingLot(); }

TBuildInto::TBuildInto(TWinControl* parent) : previous_(g_home.data()) {
    if (parent && parent->ChildHost()) g_home = parent->ChildHost();
}
TBuildInto::~TBuildInto() { g_home = previous_; }

void EnterDispatch() { ++g_dispatchDepth; }
void LeaveDispatch() { --g_dispatchDepth; }

uint16_t QtKeyToVK(int k, bool keypad) {
    if (keypad) {
        // With Num Lock off the keypad sends its second meanings (Home, Clear, ...), which
        // fall through to the plain keys below.
        if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<uint16_t>(VK_NUMPAD0 + (k - Qt::Key_0));
        switch (k) {
            case Qt::Key_Asterisk: return VK_MULTIPLY;
            case Qt::Key_Plus: return VK_ADD;
            case Qt::Key_Minus: return VK_SUBTRACT;
            case Qt::Key_Slash: return VK_DIVIDE;
            case Qt::Key_Period: case Qt::Key_Comma: return VK_DECIMAL;
            case Qt::Key_Enter: return VK_RETURN;
            default: break;
        }
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<uint16_t>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<uint16_t>('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<uint16_t>(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        case Qt::Key_Clear: return VK_CLEAR;
        case Qt::Key_Pause: return VK_PAUSE;
        case Qt::Key_CapsLock: return VK_CAPITAL;
        case Qt::Key_Print: return VK_SNAPSHOT;
        case Qt::Key_Menu: return VK_APPS;
        case Qt::Key_NumLock: return VK_NUMLOCK;
        case Qt::Key_ScrollLock: return VK_SCROLL;
        // The characters of a US keyboard, shifted or not, give the key that carries them.
        case Qt::Key_Exclam: return '1';
        case Qt::Key_At: return '2';
        case Qt::Key_NumberSign: return '3';
        case Qt::Key_Dollar: return '4';
        case Qt::Key_Percent: return '5';
        case Qt::Key_AsciiCircum: return '6';
        case Qt::Key_Ampersand: return '7';
        case Qt::Key_Asterisk: return '8';
        case Qt::Key_ParenLeft: return '9';
        case Qt::Key_ParenRight: return '0';
        case Qt::Key_Semicolon: case Qt::Key_Colon: return VK_OEM_1;
        case Qt::Key_Equal: case Qt::Key_Plus: return VK_OEM_PLUS;
        case Qt::Key_Comma: case Qt::Key_Less: return VK_OEM_COMMA;
        case Qt::Key_Minus: case Qt::Key_Underscore: return VK_OEM_MINUS;
        case Qt::Key_Period: case Qt::Key_Greater: return VK_OEM_PERIOD;
        case Qt::Key_Slash: case Qt::Key_Question: return VK_OEM_2;
        case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return VK_OEM_3;
        case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return VK_OEM_4;
        case Qt::Key_Backslash: case Qt::Key_Bar: return VK_OEM_5;
        case Qt::Key_BracketRight: case Qt::Key_BraceRight: return VK_OEM_6;
        case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return VK_OEM_7;
        default: return 0;
    }
}

namespace {

// The keys of the main block by their X keycode (evdev code + 8), as on a US keyboard: the
// key pressed, whatever the layout and the modifiers made of it.
uint16_t VKOfX11Keycode(uint32_t keycode) {
    static const char* const kRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    if (keycode >= 10 && keycode <= 19) return static_cast<uint16_t>(kRows[0][keycode - 10]);
    if (keycode >= 24 && keycode <= 33) return static_cast<uint16_t>(kRows[1][keycode - 24]);
    if (keycode >= 38 && keycode <= 46) return static_cast<uint16_t>(kRows[2][keycode - 38]);
    if (keycode >= 52 && keycode <= 58) return static_cast<uint16_t>(kRows[3][keycode - 52]);
    switch (keycode) {
        case 20: return VK_OEM_MINUS;
        case 21: return VK_OEM_PLUS;
        case 34: return VK_OEM_4;
        case 35: return VK_OEM_6;
        case 47: return VK_OEM_1;
        case 48: return VK_OEM_7;
        case 49: return VK_OEM_3;
        case 51: return VK_OEM_5;
        case 59: return VK_OEM_COMMA;
        case 60: return VK_OEM_PERIOD;
        case 61: return VK_OEM_2;
        default: return 0;
    }
}

// The keypad's keysyms: its digits and operators, or with Num Lock off its second meanings.
uint16_t VKOfKeypadKeysym(uint32_t keysym) {
    if (keysym >= 0xffb0 && keysym <= 0xffb9) return static_cast<uint16_t>(VK_NUMPAD0 + (keysym - 0xffb0));
    switch (keysym) {
        case 0xffaa: return VK_MULTIPLY;
        case 0xffab: return VK_ADD;
        case 0xffac: return VK_DECIMAL;  // the decimal key where it carries a comma
        case 0xffad: return VK_SUBTRACT;
        case 0xffae: return VK_DECIMAL;
        case 0xffaf: return VK_DIVIDE;
        case 0xff8d: return VK_RETURN;
        case 0xff95: return VK_HOME;
        case 0xff96: return VK_LEFT;
        case 0xff97: return VK_UP;
        case 0xff98: return VK_RIGHT;
        case 0xff99: return VK_DOWN;
        case 0xff9a: return VK_PRIOR;
        case 0xff9b: return VK_NEXT;
        case 0xff9c: return VK_END;
        case 0xff9d: return VK_CLEAR;
        case 0xff9e: return VK_INSERT;
        case 0xff9f: return VK_DELETE;
        default: return 0;
    }
}

}  // namespace

int QtKeyOfVK(uint16_t vk, bool& keypad) {
    keypad = false;
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
    if (vk >= VK_F1 && vk < VK_F1 + 24) return Qt::Key_F1 + (vk - VK_F1);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) {
        keypad = true;
        return Qt::Key_0 + (vk - VK_NUMPAD0);
    }
    switch (vk) {
        case VK_MULTIPLY: keypad = true; return Qt::Key_Asterisk;
        case VK_ADD: keypad = true; return Qt::Key_Plus;
        case VK_SUBTRACT: keypad = true; return Qt::Key_Minus;
        case VK_DIVIDE: keypad = true; return Qt::Key_Slash;
        case VK_DECIMAL: keypad = true; return Qt::Key_Period;
        case VK_BACK: return Qt::Key_Backspace;
        case VK_TAB: return Qt::Key_Tab;
        case VK_CLEAR: return Qt::Key_Clear;
        case VK_SHIFT: return Qt::Key_Shift;
        case VK_CONTROL: return Qt::Key_Control;
        case VK_MENU: return Qt::Key_Alt;
        case VK_PAUSE: return Qt::Key_Pause;
        case VK_CAPITAL: return Qt::Key_CapsLock;
        case VK_RETURN: return Qt::Key_Return;
        case VK_ESCAPE: return Qt::Key_Escape;
        case VK_SPACE: return Qt::Key_Space;
        case VK_PRIOR: return Qt::Key_PageUp;
        case VK_NEXT: return Qt::Key_PageDown;
        case VK_END: return Qt::Key_End;
        case VK_HOME: return Qt::Key_Home;
        case VK_LEFT: return Qt::Key_Left;
        case VK_UP: return Qt::Key_Up;
        case VK_RIGHT: return Qt::Key_Right;
        case VK_DOWN: return Qt::Key_Down;
        case VK_SNAPSHOT: return Qt::Key_Print;
        case VK_INSERT: return Qt::Key_Insert;
        case VK_DELETE: return Qt::Key_Delete;
        case VK_APPS: return Qt::Key_Menu;
        case VK_NUMLOCK: return Qt::Key_NumLock;
        case VK_SCROLL: return Qt::Key_ScrollLock;
        case VK_OEM_1: return Qt::Key_Semicolon;
        case VK_OEM_PLUS: return Qt::Key_Equal;
        case VK_OEM_COMMA: return Qt::Key_Comma;
        case VK_OEM_MINUS: return Qt::Key_Minus;
        case VK_OEM_PERIOD: return Qt::Key_Period;
        case VK_OEM_2: return Qt::Key_Slash;
        case VK_OEM_3: return Qt::Key_QuoteLeft;
        case VK_OEM_4: return Qt::Key_BracketLeft;
        case VK_OEM_5: return Qt::Key_Backslash;
        case VK_OEM_6: return Qt::Key_BracketRight;
        case VK_OEM_7: return Qt::Key_Apostrophe;
        default: return 0;
    }
}

QKeyCombination QtKeysOfShortCut(uint16_t shortCut) {
    bool keypad = false;
    int key = QtKeyOfVK(static_cast<uint16_t>(shortCut & 0xFF), keypad);
    if (!shortCut || !key) return QKeyCombination();
    Qt::KeyboardModifiers modifiers;
    if (shortCut & 0x2000) modifiers |= Qt::ShiftModifier;
    if (shortCut & 0x4000) modifiers |= Qt::ControlModifier;
    if (shortCut & 0x8000) modifiers |= Qt::AltModifier;
    if (keypad) modifiers |= Qt::KeypadModifier;
    return QKeyCombination(modifiers, static_cast<Qt::Key>(key));
}

uint16_t VirtualKeyOf(const QKeyEvent* event) {
    const uint32_t keysym = event->nativeVirtualKey();
    const uint32_t keycode = event->nativeScanCode();
    if (keycode != 0) {
        // X11 and Wayland: the keysym tells the keypad's keys and the letters of the
        // layout in use; the keycode tells which key of the main block was pressed, so
        // that Shift+1 is the key 1 and not "!".
        if (keysym >= 0xff80 && keysym <= 0xffbd) {
            if (uint16_t vk = VKOfKeypadKeysym(keysym)) return vk;
        }
        if ((keysym >= 'a' && keysym <= 'z') || (keysym >= 'A' && keysym <= 'Z'))
            return static_cast<uint16_t>(keysym & ~0x20u);
        if (uint16_t vk = VKOfX11Keycode(keycode)) return vk;
    }
    return QtKeyToVK(event->key(), event->modifiers().testFlag(Qt::KeypadModifier));
}

TShiftState ShiftFromModifiers(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
    TShiftState s;
    if (m & Qt::ShiftModifier) s.Include(ssShift);
    if (m & Qt::ControlModifier) s.Include(ssCtrl);
    if (m & Qt::AltModifier) s.Include(ssAlt);
    if (b & Qt::LeftButton) s.Include(ssLeft);
    if (b & Qt::RightButton) s.Include(ssRight);
    if (b & Qt::MiddleButton) s.Include(ssMiddle);
    return s;
}

namespace {
QWidget* g_keyTarget = nullptr;
}  // namespace

QWidget* KeyTarget() { return g_keyTarget; }

ControlBridge::ControlBridge(TControl* control, QWidget* widget, bool keysOnly)
    : QObject(widget), control_(control), keysOnly_(keysOnly) {
    widget->installEventFilter(this);
}

bool ControlBridge::eventFilter(QObject* watched, QEvent* event) {
    if (!control_) return false;
    if (keysOnly_ && event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
        event->type() != QEvent::ShortcutOverride)
        return false;
    DispatchScope scope;
    QWidget* before = g_keyTarget;
    g_keyTarget = qobject_cast<QWidget*>(watched);
    struct Restore {
        QWidget* w;
        ~Restore() { g_keyTarget = w; }
    } restore{before};
    // An error stops here, before Qt's own frames: the event counts as handled.
    try {
        return control_->HandleEvent(event);
    } catch (const std::exception& e) {
        Application().HandleException(e);
    } catch (...) {
        Application().HandleException(Exception("An unknown error occurred"));
    }
    return true;
}

TControl* OwnControlOf(const QWidget* widget) {
    for (QObject* child : widget->children())
        if (auto* bridge = dynamic_cast<ControlBridge*>(child))  // a bridge has no meta-object of its own
            if (TControl* control = bridge->Control()) return control;
    return nullptr;
}

namespace {
// The control a widget belongs to: its own bridge's, or the nearest one above it.
TControl* ControlOfWidget(QWidget* widget, QWidget** at) {
    for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (TControl* control = OwnControlOf(w)) {
            *at = w;
            return control;
        }
    return nullptr;
}

// The editing line under a widget that shows one (an edit, a spin box's, an editable
// combo box's): its own commands come first in a context menu.
QLineEdit* EditingLineOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit;
    if (qobject_cast<QAbstractSpinBox*>(widget)) return widget->findChild<QLineEdit*>();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->isEditable() ? combo->lineEdit() : nullptr;
    return nullptr;
}
}  // namespace

bool ShowContextMenu(QWidget* target, const QPoint& globalPos) {
    QWidget* at = nullptr;
    QLineEdit* edit = EditingLineOf(target);
    const bool editsText = edit || qobject_cast<QTextEdit*>(target) || qobject_cast<QPlainTextEdit*>(target);
    for (TControl* control = ControlOfWidget(target, &at); control; control = ControlOfWidget(at->parentWidget(), &at)) {
        TPopupMenu* popup = control->PopupMenu();
        if (!popup) {
            // A text control keeps its own editing menu; a panel's menu reaches the parts
            // of it that have none.
            if (editsText) return false;
            if (at->isWindow()) return false;
            continue;
        }
        DispatchScope scope;
        popup->SetPopupComponent(control);
        if (popup->OnPopup()) popup->OnPopup()(popup);
        std::unique_ptr<QMenu> menu(edit ? edit->createStandardContextMenu() : new QMenu());
        if (edit && !menu->isEmpty()) menu->addSeparator();
        for (int32_t i = 0; i < popup->Items()->Count(); ++i) menu->addAction(popup->Items()->Items(i)->MenuAction());
        menu->exec(globalPos);
        // The items' actions belong to the items, not to this menu.
        for (int32_t i = 0; i < popup->Items()->Count(); ++i) menu->removeAction(popup->Items()->Items(i)->MenuAction());
        return true;
    }
    return false;
}

namespace {
void PaintControl(TControl* control, QWidget* widget) {
    if (!control) return;
    DispatchScope scope;
    QPainter painter(widget);
    try {
        control->PaintNow(&painter);
    } catch (...) {
        // A painting that fails leaves the area unpainted; reporting it would paint again
        // and report again, without end.
    }
}
}  // namespace

void PaintedLabel::paintEvent(QPaintEvent* /*event*/) { PaintControl(control_, this); }

void PaintedWidget::paintEvent(QPaintEvent* /*event*/) { PaintControl(control_, this); }

// --- TControl ----------------------------------------------------------------------------

TControl::TControl(TComponent* owner)
    : TComponent(owner), font_(std::make_unique<TFont>()), canvas_(std::make_unique<TCanvas>()) {
    EnsureApplication();
    font_->SetOnChange([this](TObject*) {
        parentFont_ = false;
        FontChanged();
    });
}

TControl::~TControl() {
    if (parent_) parent_->RemoveControl(this);
    ReleaseWidget();
}

const TClassInfo& TControl::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TControl>("TControl", &TComponent::ClassInfo(), [](auto& p) {
        using C = TControl;
        p.Integer("Left", &C::Left, &C::SetLeft);
        p.Integer("Top", &C::Top, &C::SetTop);
        p.Integer("Width", &C::Width, &C::SetWidth);
        p.Integer("Height", &C::Height, &C::SetHeight);
        p.Enumeration("Align", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}, &C::Align, &C::SetAlign, alNone);
        p.Boolean("Enabled", &C::Enabled, &C::SetEnabled, true);
        p.Boolean("Visible", &C::Visible, &C::SetVisible, true);
        p.String("Hint", &C::Hint, &C::SetHint);
        p.Boolean("ShowHint", &C::ShowHint, &C::SetShowHint, false);
        p.Boolean("ParentFont", &C::ParentFont, &C::SetParentFont, true);
        p.Persistent("Font", [](C& c) { return &c.Font(); });
        p.template Event<TNotifyEvent>("OnClick", &C::OnClick, &C::SetOnClick);
        p.template Event<TNotifyEvent>("OnDblClick", &C::OnDblClick, &C::SetOnDblClick);
        p.template Component<TPopupMenu>("PopupMenu", &C::PopupMenu, &C::SetPopupMenu);
    });
    return info;
}

void TControl::Flash(int32_t milliseconds) {
    if (!widget_) return;
    if (QWidget* old = widget_->findChild<QWidget*>("norvane-flash", Qt::FindDirectChildrenOnly)) delete old;
    auto* overlay = new QWidget(widget_);
    overlay->setObjectName("norvane-flash");
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = overlay->palette();
    palette.setColor(QPalette::Window, QColor(255, 190, 0, 110));
    overlay->setPalette(palette);
    overlay->setAutoFillBackground(true);
    overlay->setGeometry(widget_->rect());
    overlay->show();
    overlay->raise();
    // The overlay is the timer's context: it goes with the widget if that goes first.
    QTimer::singleShot(milliseconds, overlay, [overlay] { overlay->deleteLater(); });
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    if (menu == popupMenu_) return;
    if (popupMenu_) RemoveFreeNotification(popupMenu_);
    popupMenu_ = menu;
    if (popupMenu_) FreeNotification(popupMenu_);
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::AttachWidget(QWidget* widget) {
    UseInstalledFonts();
    widget_ = widget;
    bridge_ = new ControlBridge(this, widget);
    // Most controls keep the default font, which the application's is: setting it again
    // would make every widget repolish itself.
    QFont font = ToQFont(*font_);
    if (font != widget->font()) widget->setFont(font);
    // A parked widget is shown by nobody until it gets a parent; a window waits for Show;
    // one made in its parent-to-be (TBuildInto) waits until it is placed there, and is not
    // shown with that parent before.
    if (widget->isWindow() || widget->parentWidget() != ParkingLot()) widget->hide();
    UpdateWidgetGeometry();
}

void TControl::ReleaseWidget() {
    if (!widget_) return;
    bridge_->Detach();
    if (auto* painted = dynamic_cast<PaintedWidget*>(widget_)) painted->Detach();
    if (auto* label = dynamic_cast<PaintedLabel*>(widget_)) label->Detach();
    QWidget* w = widget_;
    widget_ = nullptr;
    bridge_ = nullptr;
    if (DispatchDepth() > 0) {
        // Qt may be inside one of this widget's own handlers: it goes when they are done.
        w->hide();
        w->setParent(ParkingLot());
        w->deleteLater();
    } else {
        delete w;
    }
}

void TControl::BeforeDestruction() {
    if (parent_) parent_->RemoveControl(this);
    TComponent::BeforeDestruction();
}

TPoint TControl::StyleSizeHint() const {
    if (!widget_) return {};
    QSize hint = widget_->sizeHint().expandedTo(widget_->minimumSizeHint());
    return {std::max(0, hint.width()), std::max(0, hint.height())};
}

TPoint TControl::ClientToScreen(TPoint point) const {
    if (!widget_) return point;
    QPoint p = widget_->mapToGlobal(QPoint(point.X, point.Y));
    return {p.x(), p.y()};
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent == this) throw EComponentError("A control cannot have itself as its parent");
    if (parent_) parent_->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return parent_; }

void TControl::SetParentComponent(TComponent* parent) {
    if (auto* win = dynamic_cast<TWinControl*>(parent)) SetParent(win);
}

void TControl::UpdateWidgetGeometry() {
    // A parked widget takes its place when it gets a parent: moving it now is work for
    // nothing.
    if (!widget_ || (!parent_ && !widget_->isWindow())) return;
    TPoint origin = parent_ ? parent_->ClientOrigin() : TPoint{};
    QRect target(left_ + origin.X, top_ + origin.Y, std::max(0, width_), std::max(0, height_));
    // Right to left (Arabic, Hebrew, Persian desktops) the layout mirrors as Qt's layouts
    // do: a control's place is measured from its parent's right edge.
    QWidget* host = widget_->isWindow() ? nullptr : widget_->parentWidget();
    if (host && host->layoutDirection() == Qt::RightToLeft)
        target.moveLeft(host->width() - target.left() - target.width());
    if (widget_->geometry() != target) widget_->setGeometry(target);
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    UpdateWidgetGeometry();
    if (parent_ && align_ != alNone) parent_->Realign(this);
    if (parent_) parent_->ChildGeometryChanged(this);
}

void TControl::WidgetResized(int32_t width, int32_t height) {
    width_ = width;
    height_ = height;
    if (auto* win = dynamic_cast<TWinControl*>(this)) {
        win->Realign();
        win->Resize();
    }
}

void TControl::SetVisible(bool value) {
    if (value == visible_) return;
    visible_ = value;
    if (widget_ && parent_) widget_->setVisible(value);
    if (parent_ && align_ != alNone) parent_->Realign(this);
    if (parent_) parent_->ChildGeometryChanged(this);
}

bool TControl::Showing() const {
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return widget_ && widget_->isVisible();
}

void TControl::SetEnabled(bool value) {
    enabled_ = value;
    if (widget_) widget_->setEnabled(value);
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    align_ = align;
    if (parent_) parent_->Realign(this);
}

// Qt announces every tooltip and description set, the same or not, to the widget and to
// the accessibility layer; a page sets each control's twice while it is built.
void TControl::SetHint(const std::string& hint) {
    hint_ = hint;
    if (!widget_) return;
    const QString text = QString::fromStdString(hint);
    const QString tip = showHint_ ? text : QString();
    if (widget_->toolTip() != tip) widget_->setToolTip(tip);
    if (widget_->accessibleDescription() != text) widget_->setAccessibleDescription(text);
}

void TControl::SetAccessibleName(const std::string& name) {
    if (widget_) widget_->setAccessibleName(QString::fromStdString(name));
}

void TControl::SetReadAsGroup(bool v) {
    if (!widget_ || widget_->property("norvaneReadAsGroup").toBool() == v) return;
    widget_->setProperty("norvaneReadAsGroup", v);
    // An interface Qt made for the widget already keeps its role: the next one is asked for.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget_))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void TControl::SetAccessibleDescription(const std::string& description) {
    if (widget_) widget_->setAccessibleDescription(QString::fromStdString(description));
}

void TControl::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    ColorChanged();
}

void TControl::ColorChanged() {
    if (!widget_) return;
    QPalette pal = widget_->palette();
    const QColor color = ToQColor(color_);
    // An edit's background is the palette's base; other widgets use the window and button
    // roles. A palette that already has the colour is left alone (setting one makes the
    // widget resolve and repolish).
    bool changed = false;
    auto set = [&](QPalette::ColorRole role) {
        if (pal.color(role) == color) return;
        pal.setColor(role, color);
        changed = true;
    };
    set(QPalette::Base);
    if (!BackgroundIsBase()) {
        set(QPalette::Window);
        set(QPalette::Button);
    }
    if (changed) widget_->setPalette(pal);
    Invalidate();
}

void TControl::SetParentFont(bool v) {
    parentFont_ = v;
    // The widget has the font already when it is the same (the usual case on a page).
    if (v && parent_ && !font_->SameAs(parent_->Font())) {
        font_->SetOnChange(nullptr);
        font_->Assign(&parent_->Font());
        font_->SetOnChange([this](TObject*) {
            parentFont_ = false;
            FontChanged();
        });
        FontChanged();
    }
}

void TControl::FontChanged() {
    if (!widget_) return;
    widget_->setFont(ToQFont(*font_));
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::WindowText, ToQColor(font_->Color()));
    pal.setColor(QPalette::Text, ToQColor(font_->Color()));
    pal.setColor(QPalette::ButtonText, ToQColor(font_->Color()));
    widget_->setPalette(pal);
    Invalidate();
}

void TControl::SetText(const std::string& text) {
    if (text == GetText()) return;
    text_ = text;
    TextChanged();
}

void TControl::BringToFront() {
    if (parent_) {
        auto& list = parent_->controls_;
        list.erase(std::find(list.begin(), list.end(), this));
        // Still behind every windowed control when this one is not windowed.
        auto pos = IsWindowed() ? list.end()
                                : std::find_if(list.begin(), list.end(), [](TControl* c) { return c->IsWindowed(); });
        list.insert(pos, this);
    }
    StackInOrder();
}

void TControl::StackInOrder() {
    if (!widget_) return;
    // Windowed controls stay above the painted ones: a windowed control goes on top, a
    // painted one right under the first windowed sibling.
    TControl* firstWindowed = nullptr;
    if (parent_ && !IsWindowed())
        for (TControl* c : parent_->controls_)
            if (c->IsWindowed() && c->widget_ && c->widget_->parentWidget() == widget_->parentWidget()) {
                firstWindowed = c;
                break;
            }
    if (firstWindowed) widget_->stackUnder(firstWindowed->widget_);
    else widget_->raise();
}

void TControl::SendToBack() {
    if (parent_) {
        auto& list = parent_->controls_;
        list.erase(std::find(list.begin(), list.end(), this));
        auto pos = IsWindowed() ? std::find_if(list.begin(), list.end(), [](TControl* c) { return c->IsWindowed(); })
                                : list.begin();
        list.insert(pos, this);
    }
    if (widget_) widget_->lower();
    if (parent_ && IsWindowed())
        for (TControl* c : parent_->controls_)
            if (!c->IsWindowed() && c->widget_) c->widget_->lower();
}

void TControl::CallLater(std::function<void()> fn, int32_t delayMs) {
    if (!widget_) return;
    // The widget is the call's context: Qt drops the call when the widget goes first.
    QTimer::singleShot(std::max(0, delayMs), widget_, [fn = std::move(fn)] {
        SignalScope scope;
        fn();
    });
}

void TControl::Invalidate() {
    if (widget_) widget_->update();
}

void TControl::Refresh() {
    if (widget_) widget_->repaint();
}

void TControl::Click() {
    if (onClick_) onClick_(this);
}

void TControl::DblClick() {
    if (onDblClick_) onDblClick_(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    if (onMouseDown_) onMouseDown_(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int32_t x, int32_t y) {
    if (onMouseMove_) onMouseMove_(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    if (onMouseUp_) onMouseUp_(this, button, shift, x, y);
}

namespace {
TMouseButton ButtonOf(Qt::MouseButton b) {
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}
}  // namespace

bool TControl::HandleEvent(void* qtEvent) {
    auto* event = static_cast<QEvent*>(qtEvent);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            QPoint p = m->position().toPoint();
            MouseDown(ButtonOf(m->button()), ShiftFromModifiers(m->modifiers(), m->buttons()), p.x(), p.y());
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(event);
            QPoint p = m->position().toPoint();
            QPointer<QWidget> alive(widget_);
            MouseUp(ButtonOf(m->button()), ShiftFromModifiers(m->modifiers(), m->buttons()), p.x(), p.y());
            if (alive && ClicksOnRelease() && m->button() == Qt::LeftButton && alive->rect().contains(p)) Click();
            return false;
        }
        case QEvent::MouseButtonDblClick:
            DblClick();
            return false;
        case QEvent::ApplicationPaletteChange: {
            // The desktop's colours changed (to dark, to high contrast): the system colours
            // put into the widgets' palettes are the new ones. Qt tells the windows only.
            auto refresh = [](auto&& self, TControl* c) -> void {
                c->ColorChanged();
                c->FontChanged();
                if (auto* win = dynamic_cast<TWinControl*>(c))
                    for (int32_t i = 0; i < win->ControlCount(); ++i) self(self, win->Controls(i));
            };
            refresh(refresh, this);
            return false;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(event);
            QPoint p = m->position().toPoint();
            MouseMove(ShiftFromModifiers(m->modifiers(), m->buttons()), p.x(), p.y());
            return false;
        }
        default:
            return false;
    }
}

void TControl::PaintNow(void* painter) {
    canvas_->Font().Assign(font_.get());
    canvas_->SetBrushColor(color_);
    canvas_->BeginPaint(static_cast<QPainter*>(painter));
    struct End {
        TCanvas* c;
        ~End() { c->EndPaint(); }
    } end{canvas_.get()};
    Paint();
}

void TControl::Loaded() { TComponent::Loaded(); }

// --- TWinControl -------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

const TClassInfo& TWinControl::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TWinControl>("TWinControl", &TControl::ClassInfo(), [](auto& p) {
        using W = TWinControl;
        p.Integer("BorderWidth", &W::BorderWidth, &W::SetBorderWidth, 0);
        p.Boolean("TabStop", &W::TabStop, &W::SetTabStop, false);
        p.template Event<TNotifyEvent>("OnEnter", &W::OnEnter, &W::SetOnEnter);
        p.template Event<TNotifyEvent>("OnExit", &W::OnExit, &W::SetOnExit);
        p.template Event<TKeyEvent>("OnKeyDown", &W::OnKeyDown, &W::SetOnKeyDown);
        p.template Event<TKeyPressEvent>("OnKeyPress", &W::OnKeyPress, &W::SetOnKeyPress);
        p.template Event<TKeyEvent>("OnKeyUp", &W::OnKeyUp, &W::SetOnKeyUp);
        p.template Event<TNotifyEvent>("OnResize", &W::OnResize, &W::SetOnResize);
    });
    return info;
}

TControl* TWinControl::Controls(int32_t index) const {
    if (index < 0 || index >= ControlCount()) throw EListError(Format("List index out of bounds (%d)", {index}));
    return controls_[index];
}

void TWinControl::InsertControl(TControl* control) {
    auto pos = control->IsWindowed()
                   ? controls_.end()
                   : std::find_if(controls_.begin(), controls_.end(), [](TControl* c) { return c->IsWindowed(); });
    controls_.insert(pos, control);
    control->parent_ = this;
    if (control->widget_ && ChildHost()) {
        // A widget made here already (TBuildInto) is not moved: a move costs as much as
        // making it.
        if (control->widget_->parentWidget() != ChildHost()) control->widget_->setParent(ChildHost());
        control->UpdateWidgetGeometry();
        control->widget_->setVisible(control->visible_);
        control->StackInOrder();
    }
    if (control->parentFont_) control->SetParentFont(true);
    if (control->align_ != alNone) Realign(control);
    ChildGeometryChanged(control);
}

void TWinControl::RemoveControl(TControl* control) {
    auto it = std::find(controls_.begin(), controls_.end(), control);
    if (it == controls_.end()) return;
    RemovingControl(control);
    it = std::find(controls_.begin(), controls_.end(), control);
    controls_.erase(it);
    control->parent_ = nullptr;
    if (control->widget_) {
        control->widget_->hide();
        control->widget_->setParent(ParkingLot());
    }
    if (control->align_ != alNone) Realign();
    if (!ComponentState().Contains(csDestroying)) ChildGeometryChanged(control);
}

void TWinControl::SetBorderWidth(int32_t width) {
    borderWidth_ = std::max(0, width);
    Realign();
    Invalidate();
}

void TWinControl::AdjustClientRect(TRect& rect) const {
    rect = Rect(rect.Left + borderWidth_, rect.Top + borderWidth_, rect.Right - borderWidth_, rect.Bottom - borderWidth_);
}

void TWinControl::EnableAlign() {
    if (alignDisabled_ > 0 && --alignDisabled_ == 0) Realign();
}

void TWinControl::Realign(TControl* changed) {
    if (alignDisabled_ > 0 || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
    TRect rect = ClientRect();
    AdjustClientRect(rect);
    alignChanged_ = changed;
    struct Forget {
        TControl*& c;
        ~Forget() { c = nullptr; }
    } forget{alignChanged_};
    AlignControls(rect);
}

void TWinControl::AlignControls(TRect& rect) {
    ++alignDisabled_;
    struct Enable {
        int32_t& n;
        ~Enable() { --n; }
    } enable{alignDisabled_};
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        // The changed control first, then each other one in child order, before the first
        // it lies strictly nearer the edge than.
        auto before = [align](TControl* a, TControl* b) {
            switch (align) {
                case alTop: return a->top_ < b->top_;
                case alBottom: return a->top_ + a->height_ > b->top_ + b->height_;
                case alLeft: return a->left_ < b->left_;
                case alRight: return a->left_ + a->width_ > b->left_ + b->width_;
                default: return false;
            }
        };
        std::vector<TControl*> list;
        TControl* changed = alignChanged_;
        if (changed && changed->align_ == align && changed->visible_ && changed->parent_ == this) list.push_back(changed);
        for (TControl* c : controls_) {
            if (c->align_ != align || !c->visible_ || c == changed) continue;
            auto pos = list.begin();
            while (pos != list.end() && !before(c, *pos)) ++pos;
            list.insert(pos, c);
        }
        for (TControl* c : list) {
            switch (align) {
                case alTop:
                    c->SetBounds(rect.Left, rect.Top, rect.Width(), c->height_);
                    rect.Top += c->height_;
                    break;
                case alBottom:
                    c->SetBounds(rect.Left, rect.Bottom - c->height_, rect.Width(), c->height_);
                    rect.Bottom -= c->height_;
                    break;
                case alLeft:
                    c->SetBounds(rect.Left, rect.Top, c->width_, rect.Height());
                    rect.Left += c->width_;
                    break;
                case alRight:
                    c->SetBounds(rect.Right - c->width_, rect.Top, c->width_, rect.Height());
                    rect.Right -= c->width_;
                    break;
                default:
                    c->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
            }
        }
    }
}

void TWinControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    bool resized = width != Width() || height != Height();
    TControl::SetBounds(left, top, width, height);
    // While loading, the size read is no resize yet.
    if (resized && !ComponentState().Contains(csLoading)) {
        Realign();
        Resize();
    }
}

void TWinControl::Resize() {
    if (onResize_) onResize_(this);
}

void TWinControl::SetTabStop(bool v) {
    tabStop_ = v;
    if (!Handle()) return;
    // Qt walks the focus chain by the focus policy: the flag alone would change nothing.
    Qt::FocusPolicy policy = Handle()->focusPolicy();
    if (policy == Qt::NoFocus) return;
    Handle()->setFocusPolicy(v ? Qt::FocusPolicy(policy | Qt::TabFocus) : Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

void TWinControl::SetTakesFocus(bool v) {
    if (!Handle()) return;
    Handle()->setFocusPolicy(v ? (tabStop_ ? Qt::StrongFocus : Qt::ClickFocus) : Qt::NoFocus);
}

void TWinControl::SetFocus() {
    if (Handle()) Handle()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return Handle() && Handle()->hasFocus(); }

bool TWinControl::CanFocus() const {
    if (!Handle()) return false;
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return Handle()->isEnabled();
}

bool TWinControl::SelectFirst() {
    QWidget* self = Handle();
    if (!self) return false;
    // Qt's focus chain is the order Tab follows; the first widget in it below this one
    // that Tab may stop at takes the focus.
    for (QWidget* w = self->nextInFocusChain(); w && w != self; w = w->nextInFocusChain()) {
        if (!self->isAncestorOf(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(self->window())) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

QWidget* TWinControl::TabStopWidget() const { return tabStop_ ? Handle() : nullptr; }

void SetTabOrderChain(const std::vector<TWinControl*>& controls) {
    QWidget* previous = nullptr;
    for (TWinControl* c : controls) {
        QWidget* w = c ? c->TabStopWidget() : nullptr;
        if (!w) w = c ? c->Handle() : nullptr;
        if (!w) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void SetTabOrderByTree(TWinControl* top, const std::function<int32_t(const TControl*)>& layoutPlace) {
    // Aligned children are read where alignment puts them: the bar along the top before
    // the area filling the rest, that before the bar along the bottom. The others go by
    // the place the layout gave them, else in the order they were made (their order among
    // their siblings is also their stacking, which a control sent to the back changes).
    auto alignPlace = [](TAlign align) {
        switch (align) {
            case alTop: return 0;
            case alLeft: return 1;
            case alRight: return 3;
            case alBottom: return 4;
            default: return 2;
        }
    };
    std::vector<TWinControl*> order;
    auto visit = [&](auto&& self, TWinControl* parent) -> void {
        struct Child {
            TWinControl* control;
            int32_t align, place;
        };
        std::vector<Child> children;
        for (int32_t i = 0; i < parent->ControlCount(); ++i)
            if (auto* child = dynamic_cast<TWinControl*>(parent->Controls(i))) {
                const int32_t place = layoutPlace ? layoutPlace(child) : -1;
                children.push_back({child, alignPlace(child->Align()), place >= 0 ? place : i});
            }
        std::stable_sort(children.begin(), children.end(), [](const Child& a, const Child& b) {
            return a.align != b.align ? a.align < b.align : a.place < b.place;
        });
        for (const Child& child : children) {
            if (child.control->TabStopWidget()) order.push_back(child.control);
            self(self, child.control);
        }
    };
    if (top) visit(visit, top);
    SetTabOrderChain(order);
}

void TWinControl::KeyDown(uint16_t& key, TShiftState shift) {
    if (onKeyDown_) onKeyDown_(this, key, shift);
}

void TWinControl::KeyUp(uint16_t& key, TShiftState shift) {
    if (onKeyUp_) onKeyUp_(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
    if (onKeyPress_) onKeyPress_(this, key);
}

void TWinControl::DoEnter() {
    if (onEnter_) onEnter_(this);
}

void TWinControl::DoExit() {
    if (onExit_) onExit_(this);
}

namespace {
// A key handled here: Qt offers it to nobody else.
bool Eat(QEvent* event) {
    event->accept();
    return true;
}
}  // namespace

namespace {
// Alt with a letter or digit: a caption's or button's accelerator.
bool IsAcceleratorKey(const QKeyEvent* k, uint16_t vk) {
    return (k->modifiers() & Qt::AltModifier) && !(k->modifiers() & Qt::ControlModifier) &&
           ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'));
}
}  // namespace

bool TWinControl::HandleEvent(void* qtEvent) {
    auto* event = static_cast<QEvent*>(qtEvent);
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Alt with a letter or digit would go to Qt's mnemonics (a button's "&Apply")
            // before any control sees it, and Qt knows nothing of our captions' letters. It
            // comes to the control as a key instead when the control records shortcuts, or
            // when a caption or button of the window has that letter: the form's DialogChar
            // then presses the one button, or, when several share the letter, only moves
            // the focus among them, as the platform's dialogs do.
            auto* k = static_cast<QKeyEvent*>(event);
            const uint16_t vk = VirtualKeyOf(k);
            if (IsAcceleratorKey(k, vk)) {
                TWinControl* top = this;
                while (top->Parent()) top = top->Parent();
                auto* form = dynamic_cast<TForm*>(top);
                if (WantsEveryKey() || (form && !form->AcceleratorTargets(static_cast<char>(vk)).empty())) {
                    event->accept();
                    return true;
                }
            }
            return false;
        }
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            // Tab and Shift+Tab move the focus, as the window does on the platform: no
            // control's key handler sees them unless the control takes tabs itself.
            if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !WantsTabs())
                return false;
            QPointer<QWidget> alive(KeyTarget() ? KeyTarget() : Handle());
            uint16_t vk = VirtualKeyOf(k);
            // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp turn the pages of the
            // outermost tab control around the focus, from anywhere on its pages; like Tab,
            // no control's key handler sees them then (a shortcut field would take them).
            if ((k->modifiers() & Qt::ControlModifier) && !(k->modifiers() & Qt::AltModifier) &&
                (vk == VK_TAB || vk == VK_NEXT || vk == VK_PRIOR)) {
                const bool back = vk == VK_PRIOR || (vk == VK_TAB && (k->key() == Qt::Key_Backtab ||
                                                                       (k->modifiers() & Qt::ShiftModifier)));
                std::vector<TWinControl*> around;
                for (TWinControl* c = this; c; c = c->Parent()) around.push_back(c);
                for (auto it = around.rbegin(); it != around.rend(); ++it)
                    if ((*it)->SelectNextPage(!back)) return Eat(event);
            }
            // A form with KeyPreview sees the keys of its controls first.
            TWinControl* top = this;
            while (top->Parent()) top = top->Parent();
            auto* form = dynamic_cast<TForm*>(top);
            bool preview = form && form != this && form->KeyPreview();
            // A key eaten (set to 0) is not passed on, and not offered to the parents.
            if (vk && preview) {
                form->KeyDown(vk, ShiftFromModifiers(k->modifiers()));
                if (!alive || vk == 0) return Eat(event);
            }
            if (vk) {
                KeyDown(vk, ShiftFromModifiers(k->modifiers()));
                if (!alive || vk == 0) return Eat(event);
            }
            // Enter and Escape that the control left alone press the form's default and
            // cancel buttons, as the platform's dialog keys do.
            if (form && (vk == VK_RETURN || vk == VK_ESCAPE) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                form->DialogKey(this, vk))
                return Eat(event);
            // Alt with a letter or digit is a caption's accelerator: the form gives the focus
            // to the control the caption names.
            if (form && IsAcceleratorKey(k, vk) && !WantsEveryKey() && form->DialogChar(static_cast<char>(vk)))
                return Eat(event);
            QString text = k->text();
            if (text.size() == 1 && text[0].unicode() < 0x80) {
                char c = static_cast<char>(text[0].unicode());
                if (preview) {
                    form->KeyPress(c);
                    if (!alive || c == 0) return Eat(event);
                }
                KeyPress(c);
                if (!alive || c == 0) return Eat(event);
            }
            // The widget gets the key here and now; a key it does not want goes no
            // further, as on the platform (Qt would offer it to every parent in turn).
            static_cast<QObject*>(alive.data())->event(event);
            event->accept();
            return true;
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(event);
            QPointer<QWidget> alive(KeyTarget() ? KeyTarget() : Handle());
            const uint16_t pressed = VirtualKeyOf(k);
            uint16_t vk = pressed;
            if (vk) KeyUp(vk, ShiftFromModifiers(k->modifiers()));
            if (alive && (vk != 0 || pressed == 0)) static_cast<QObject*>(alive.data())->event(event);
            event->accept();
            return true;
        }
        case QEvent::FocusIn:
            DoEnter();
            return false;
        case QEvent::FocusOut:
            DoExit();
            return false;
        case QEvent::LayoutDirectionChange:
            RepositionChildren();
            Invalidate();
            return TControl::HandleEvent(qtEvent);
        case QEvent::Resize: {
            // Right to left, the children's places are measured from the right edge, which
            // moved.
            if (ChildHost() == Handle() && Handle()->layoutDirection() == Qt::RightToLeft) RepositionChildren();
            // Only windows are resized from outside (by the user or the window manager).
            if (Handle() && Handle()->isWindow()) {
                QSize s = Handle()->size();
                TPoint frame = FrameSize();
                if (s.width() + frame.X != Width() || s.height() + frame.Y != Height())
                    WidgetResized(s.width() + frame.X, s.height() + frame.Y);
            }
            return false;
        }
        default:
            return TControl::HandleEvent(qtEvent);
    }
}

void TWinControl::GetChildren(const TGetChildProc& proc, TComponent* root) const {
    if (root == this) TComponent::GetChildren(proc, root);
    for (TControl* c : controls_)
        if (c->Owner() == root) proc(c);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    Realign();
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    for (TControl* c : controls_)
        if (c->parentFont_) c->SetParentFont(true);
}

void TWinControl::RepositionChildren() {
    for (TControl* c : controls_) c->UpdateWidgetGeometry();
}

void TWinControl::DestroyChildControls() {
    while (!controls_.empty()) {
        TControl* c = controls_.back();
        RemoveControl(c);
        TComponent::Free(c);
    }
}

TWinControl::~TWinControl() { DestroyChildControls(); }

void TWinControl::BeforeDestruction() {
    DestroyChildControls();
    TControl::BeforeDestruction();
}

// --- self-painting controls ----------------------------------------------------------------

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) { AttachWidget(new PaintedWidget(this)); }

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {
    auto* w = new PaintedWidget(this);
    w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    AttachWidget(w);
}

TGraphicControl::TGraphicControl(TComponent* owner, QWidget* widget) : TControl(owner) { AttachWidget(widget); }

}  // namespace norvane
