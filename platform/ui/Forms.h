#pragma once
// Forms, the application and the screen.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "norvane/platform/ui/Controls.h"

class QMenuBar;

namespace norvane {

// Creates the application object when there is none yet (a control needs it).
void EnsureApplication();
// The same for a program that shows no window: without a display, the offscreen platform.
void EnsureApplicationWithoutWindows();

// The running program: its message loop, main form, title, help and the handling of
// errors that escape an event.
class TApplication : public TComponent {
public:
    TApplication();
    // Runs the message loop until the main form closes (or Terminate).
    void Run();
    // Handles waiting events, including deferred deletions of widgets.
    void ProcessMessages();
    void Terminate();
    // The window whose closing ends the program: the one named here, else the first window
    // shown (not as a modal dialog). A main window that goes leaves none until another is
    // shown.
    class TForm* MainForm() const { return mainForm_; }
    void SetMainForm(class TForm* form) { mainForm_ = form; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& t) { title_ = t; }

    // The application's help: OnHelpJump answers first; otherwise the help file (an HTML
    // file or folder of pages), opened at the topic as an anchor. Whether help was shown.
    using THelpJumpEvent = std::function<void(const std::string& jumpId, bool& handled)>;
    const THelpJumpEvent& OnHelpJump() const { return onHelpJump_; }
    void SetOnHelpJump(THelpJumpEvent h) { onHelpJump_ = std::move(h); }
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(const std::string& file) { helpFile_ = file; }
    bool HelpJump(const std::string& jumpId);

    // An error that escaped a handler while an event was delivered: OnException answers,
    // or a message box shows the error's text; the program goes on either way (the
    // person's unsaved values stay on the page).
    using TExceptionEvent = std::function<void(const std::exception& error)>;
    const TExceptionEvent& OnException() const { return onException_; }
    void SetOnException(TExceptionEvent h) { onException_ = std::move(h); }
    void HandleException(const std::exception& error);

private:
    class TForm* mainForm_ = nullptr;
    bool running_ = false;  // inside Run
    std::string title_;
    std::string helpFile_;
    THelpJumpEvent onHelpJump_;
    TExceptionEvent onException_;
};
TApplication& Application();

// The screen and what is installed: the fonts, the screen's size, the monitors.
class TScreen : public TObject {
public:
    // The font families, in a stable (sorted) order.
    const TStringList& Fonts();
    // The primary screen's size.
    int32_t Width() const;
    int32_t Height() const;
    // Every screen's area on the desktop, in the coordinates windows are placed in (the
    // primary screen first).
    std::vector<TRect> MonitorRects() const;
    // The area of the screen a window is on (the primary screen's for a control without
    // a window yet).
    TRect MonitorRectOf(const TControl* window) const;
    // Whether the window system lets a program choose where its windows go (Wayland does
    // not; sizes and states it honours everywhere).
    bool PlacesWindows() const;

private:
    std::unique_ptr<TStringList> fonts_;
};
TScreen& Screen();

// A window: its caption, border, state, menu, modal showing and closing, and the keys
// that work in every window (Tab, Enter, Escape, Alt with a letter).
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner = nullptr);
    // A form deleted without Free still lets its components go while it is a whole form:
    // they may ask it for its placement on their way (a placement saver does).
    ~TForm() override;

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle s);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState s);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle s);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r);
    int32_t MinTrackWidth() const { return minTrackWidth_; }
    int32_t MinTrackHeight() const { return minTrackHeight_; }
    void SetMinTrackSize(int32_t width, int32_t height);

    // The main menu shown in a bar above the client area (the bar takes its height from
    // the window, as a menu bar does on the platform).
    class TMainMenu* Menu() const { return menu_; }
    void SetMenu(class TMainMenu* menu);
    // Builds the bar again after the menu's items changed.
    void RefreshMenu();
    void Notification(TComponent* component, TOperation operation) override;
    // The size of the client area in form data: a form that declares it keeps it whatever
    // the frame and the menu bar take, which are known only once the form is loaded.
    void SetDeclaredClientWidth(int32_t width);
    void SetDeclaredClientHeight(int32_t height);
    void Loaded() override;

    const TNotifyEvent& OnCreate() const { return onCreate_; }
    void SetOnCreate(TNotifyEvent h) { onCreate_ = std::move(h); }
    // Runs action once, just before the form is first shown (components made in code hook
    // in here where form data would call their Loaded); Forget drops what who asked for.
    void BeforeFirstShow(TComponent* who, std::function<void()> action);
    // Enter and Escape that the focused control leaves: Enter presses the focused button,
    // else the default button; Escape the cancel button (the first shown and enabled one
    // of each). Whether a button was pressed.
    bool DialogKey(TWinControl* focused, uint16_t key);
    void ForgetFirstShow(TComponent* who);
    // Fired each time the hidden form is shown.
    const TNotifyEvent& OnShow() const { return onShow_; }
    void SetOnShow(TNotifyEvent h) { onShow_ = std::move(h); }
    const TCloseQueryEvent& OnCloseQuery() const { return onCloseQuery_; }
    void SetOnCloseQuery(TCloseQueryEvent h) { onCloseQuery_ = std::move(h); }
    const TNotifyEvent& OnClose() const { return onClose_; }
    void SetOnClose(TNotifyEvent h) { onClose_ = std::move(h); }

    void SetVisible(bool value) override;
    // Shows the form and runs a message loop until ModalResult is set or it closes.
    TModalResult ShowModal();
    // Asks OnCloseQuery, then hides the form (ends the program for the main form).
    void Close();
    virtual bool CloseQuery();
    // Fires OnCreate; a form made from form data calls it after reading.
    virtual void DoCreate();
    // A picture of the form's client area, as a PNG file.
    bool SaveScreenshot(const std::string& fileName);
    // What Alt and a letter or digit reaches in the window, in the order of the controls:
    // the FocusControl of each visible, enabled label whose caption has that accelerator,
    // and each visible, enabled button or check box whose caption has it (press true).
    struct TAcceleratorTarget {
        TWinControl* control;
        bool press;
    };
    std::vector<TAcceleratorTarget> AcceleratorTargets(char accel);
    // Alt and a letter or digit: one target takes it (a label's control the focus, a button
    // is pressed); several share it, and the focus goes to the next of them after the one
    // that has it, pressing nothing. False when nothing took it.
    bool DialogChar(char accel);

    TPoint FrameSize() const override;
    // A window's frame lies outside its client area: 4 pixels at the left, the right and
    // the bottom, 23 for the title bar above (8 x 27 in all); the menu bar lies above the
    // client area and adds its height.
    TPoint ClientOrigin() const override { return {0, MenuHeight()}; }
    int32_t MenuHeight() const;
    bool HandleEvent(void* qtEvent) override;

protected:
    void UpdateWidgetGeometry() override;
    void TextChanged() override;

private:
    TFormBorderStyle borderStyle_ = bsSizeable;
    TWindowState windowState_ = wsNormal;
    TFormStyle formStyle_ = fsNormal;
    bool keyPreview_ = false;
    TModalResult modalResult_ = mrNone;
    int32_t minTrackWidth_ = 0, minTrackHeight_ = 0;
    TNotifyEvent onCreate_, onClose_, onShow_;
    std::vector<std::pair<TComponent*, std::function<void()>>> beforeFirstShow_;
    TCloseQueryEvent onCloseQuery_;
    bool inModal_ = false;
    class TMainMenu* menu_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    int32_t declaredClientWidth_ = -1, declaredClientHeight_ = -1;
};

enum TMsgDlgButton { mbOK = 1, mbCancelBtn = 2 };
// A message box (text and caption); returns mrOk. Headless runs only log nothing and
// return mrOk at once when no display is there to show it.
TModalResult MessageBox(const std::string& text, const std::string& caption);
// A question with Yes and No; whether the answer is Yes (No is the default button, and
// what Escape and the close box give). Headless runs answer at once with the answer set by
// SetHeadlessAnswer (Yes unless set), as a person would click it.
bool AskYesNo(const std::string& text, const std::string& caption);
void SetHeadlessAnswer(bool yes);
// The questions asked so far and the last one's text (tests ask these).
int QuestionCount();
const std::string& LastQuestionText();
// The message boxes shown so far and the last one's text (tests ask these).
int MessageBoxCount();
const std::string& LastMessageBoxText();
const std::string& LastMessageBoxCaption();
void MessageBeep();
// The beeps so far (tests ask for them instead of listening).
int BeepCount();

}  // namespace norvane
