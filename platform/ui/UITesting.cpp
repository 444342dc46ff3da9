#include "platform/ui/UITesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>

#include "platform/ui/Forms.h"
#include "platform/ui/QtBridge.h"

namespace norvane::uitest {

namespace {
int QtKeyOf(uint16_t vk) {
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
    if (vk >= VK_F1 && vk < VK_F1 + 24) return Qt::Key_F1 + (vk - VK_F1);
    switch (vk) {
        case VK_BACK: return Qt::Key_Backspace;
        case VK_TAB: return Qt::Key_Tab;
        case VK_SHIFT: return Qt::Key_Shift;
        case VK_CONTROL: return Qt::Key_Control;
        case VK_MENU: return Qt::Key_Alt;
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
        case VK_INSERT: return Qt::Key_Insert;
        case VK_DELETE: return Qt::Key_Delete;
        default: return 0;
    }
}
Qt::KeyboardModifiers ModifiersOf(TShiftState s) {
    Qt::KeyboardModifiers m;
    if (s.Contains(ssShift)) m |= Qt::ShiftModifier;
    if (s.Contains(ssCtrl)) m |= Qt::ControlModifier;
    if (s.Contains(ssAlt)) m |= Qt::AltModifier;
    return m;
}
}  // namespace

void InitApplication(int& argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    EnsureApplication();
}

void PressKey(TControl* control, uint16_t vk, TShiftState shift, char typed) {
    // A keyboard reports a modifier key's press with the state before it; Qt then adds the
    // key's own modifier.
    Qt::KeyboardModifiers modifiers = ModifiersOf(shift);
    if (vk == VK_SHIFT) modifiers &= ~Qt::ShiftModifier;
    if (vk == VK_CONTROL) modifiers &= ~Qt::ControlModifier;
    if (vk == VK_MENU) modifiers &= ~Qt::AltModifier;
    QKeyEvent event(QEvent::KeyPress, QtKeyOf(vk), modifiers, typed ? QString(QChar(typed)) : QString());
    QApplication::sendEvent(control->Handle(), &event);
}

void MouseDown(TControl* control, TMouseButton button, int32_t x, int32_t y) {
    Qt::MouseButton b = button == mbRight ? Qt::RightButton : button == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, y), control->Handle()->mapToGlobal(QPointF(x, y)), b, b, Qt::NoModifier);
    QApplication::sendEvent(control->Handle(), &event);
}

void ClickButton(TControl* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control->Handle())) button->click();
}

TRect WidgetRect(const TControl* control) {
    QRect g = control->Handle()->geometry();
    return Bounds(g.x(), g.y(), g.width(), g.height());
}

bool WidgetDirectlyInside(const TControl* child, const TControl* parent) {
    return child->Handle()->parentWidget() == parent->Handle();
}

uint32_t PixelAt(TControl* control, int32_t x, int32_t y) {
    Application().ProcessMessages();
    QImage picture = control->Handle()->grab().toImage();
    QRgb c = picture.pixel(x, y);
    return static_cast<uint32_t>(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16);
}

void SavePictureIfAsked(TControl* control, const std::string& name) {
    const char* folder = std::getenv("NORVANE_PICTURES");
    if (!folder || !*folder) return;
    Application().ProcessMessages();
    control->Handle()->grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

TPoint PositionIn(const TControl* control, const TControl* ancestor) {
    QPoint p = control->Handle()->mapTo(ancestor->Handle(), QPoint(0, 0));
    return {p.x(), p.y()};
}

TRect ScrollCanvas(const TControl* scrollBox) {
    auto* area = qobject_cast<QScrollArea*>(scrollBox->Handle());
    QRect g = area ? area->widget()->geometry() : QRect();
    return Bounds(g.x(), g.y(), g.width(), g.height());
}

TPoint ScrollMaximum(const TControl* scrollBox) {
    auto* area = qobject_cast<QScrollArea*>(scrollBox->Handle());
    if (!area) return {};
    return {area->horizontalScrollBar()->maximum(), area->verticalScrollBar()->maximum()};
}

std::string WidgetInputMask(const TControl* edit) {
    auto* line = qobject_cast<QLineEdit*>(edit->Handle());
    return line ? line->inputMask().toStdString() : std::string();
}

void UserSelectsTab(TTabControl* tabs, int32_t index) { tabs->TabBar()->setCurrentIndex(index); }

std::string ListViewCell(TListView* list, int32_t row, int32_t column) {
    QTreeWidgetItem* item = list->Tree()->topLevelItem(row);
    return item ? item->text(column).toStdString() : std::string();
}

}  // namespace norvane::uitest

namespace norvane::uitest {
void Later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }
}  // namespace norvane::uitest
