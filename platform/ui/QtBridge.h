#pragma once
// Inside the user-interface layer only: how our controls sit on Qt's widgets.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QLabel>
#include <QWidget>

class QApplication;

#include "norvane/platform/ui/UIGraphics.h"
#include "norvane/platform/ui/UITypes.h"

class QKeyEvent;

namespace norvane {

class TControl;

// Qt events and signals being handled now; widgets are deleted later while any is.
int DispatchDepth();
void EnterDispatch();
void LeaveDispatch();
// A Qt signal handled for as long as the object lives (a dispatch, as an event is).
struct SignalScope {
    SignalScope() { EnterDispatch(); }
    ~SignalScope() { LeaveDispatch(); }
};

QFont ToQFont(const TFont& font);
// The font in the family given, whatever its name.
QFont ToQFont(const TFont& font, const QString& family);
// Makes the application's font the installed look-alike of the design's: done before the
// first control is made, so that the controls that keep it have it.
void UseInstalledFonts();
// The family to ask Qt for a font of this name: a font of the platform the library was
// designed for that is not installed gives its installed look-alike.
QString InstalledFamily(const std::string& name);
QColor ToQColor(TColor color);
// The virtual-key code of a Qt key (0 when there is none). Keys that carry a character
// are taken as on a US keyboard: Qt's key for "!" is the key 1.
uint16_t QtKeyToVK(int qtKey, bool keypad = false);
// The toolkit's application object for this runtime (errors in handlers are caught).
QApplication* NewApplication(int& argc, char** argv);
// The font the next font dialog is answered with, as a person would choose it (tests).
void AnswerNextFontDialog(const TFont& font);
// The printers PrinterNames gives instead of the print system's (a machine of the tests has
// none); how often PrinterNames was asked.
void PretendPrinters(const std::vector<std::string>& names);
int PrinterListsMade();
// Qt's key for a virtual-key code (0 when there is none); keypad keys set keypad.
int QtKeyOfVK(uint16_t vk, bool& keypad);
// The key combination of a shortcut code, as Qt's shortcuts match it (empty for 0).
QKeyCombination QtKeysOfShortCut(uint16_t shortCut);
// The virtual-key code of the key pressed: from the window system's keysym and keycode
// where it gives them (X11, Wayland), from Qt's key where it does not (offscreen).
uint16_t VirtualKeyOf(const QKeyEvent* event);
TShiftState ShiftFromModifiers(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);

// Passes a widget's input, focus and size events to its control. A bridge of keys only
// serves a part of a control that takes the keys itself (a combo box's editor).
class ControlBridge : public QObject {
public:
    ControlBridge(TControl* control, QWidget* widget, bool keysOnly = false);
    void Detach() { control_ = nullptr; }
    TControl* Control() const { return control_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TControl* control_;
    bool keysOnly_;
};

// The control whose own widget this is (through the widget's bridge), or null.
TControl* OwnControlOf(const QWidget* widget);

// Opens the context menu of the control under target (its PopupMenu, after the editing
// commands of a text line); false when no control there has one, and Qt's own menu goes.
bool ShowContextMenu(QWidget* target, const QPoint& globalPos);

// The widget a key being handled was sent to (the control's widget or a part of it): the
// key goes on to it once the control has seen it.
QWidget* KeyTarget();

// A widget that its control paints.
// Where the widgets of controls without a parent wait: a hidden widget that is never shown.
// A widget made as a window and made a child later costs Qt a change of its window state
// each time; one made here only moves.
QWidget* ParkingLot();
// Where a control's new widget is made: the parking lot, or the widget a TBuildInto names.
QWidget* NewWidgetParent();

// A label painted by its control that is a QLabel to the rest of Qt: its buddy is the
// control it captions, which screen readers follow as a label relation.
class PaintedLabel : public QLabel {
public:
    explicit PaintedLabel(TControl* control, QWidget* parent = NewWidgetParent()) : QLabel(parent), control_(control) {}
    void Detach() { control_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TControl* control_;
};

// The widget of a control that paints itself: its paint events go to the control.
class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(TControl* control, QWidget* parent = NewWidgetParent()) : QWidget(parent), control_(control) {}
    void Detach() { control_ = nullptr; }
    TControl* Control() const { return control_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TControl* control_;
};

}  // namespace norvane
