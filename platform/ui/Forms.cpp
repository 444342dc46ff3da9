#include "norvane/platform/ui/Forms.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/ui/Accessibility.h"
#include "norvane/platform/ui/Menus.h"
#include "norvane/platform/ui/QtBridge.h"
#include "norvane/platform/ui/StdCtrls.h"
#include "norvane/platform/ui/Translations.h"

namespace norvane {

namespace {
int g_argc = 1;
char g_arg0[] = "norvane";
char* g_argv[] = {g_arg0, nullptr};
int g_beeps = 0;
}  // namespace

namespace {
// The fonts the design names are those of another platform; these are their look-alikes
// with the same widths.
struct LookAlike {
    const char* design;
    std::initializer_list<const char*> installed;
};
const LookAlike kLookAlikes[] = {
    {"MS Sans Serif", {"Liberation Sans", "Nimbus Sans", "DejaVu Sans"}},
    {"Arial", {"Liberation Sans", "Nimbus Sans"}},
    {"Times New Roman", {"Liberation Serif", "Nimbus Roman"}},
    {"Courier New", {"Liberation Mono", "Nimbus Mono PS"}},
};

// The first of the design font's look-alikes among the families installed, or none.
QString InstalledLookAlike(const LookAlike& font, const QStringList& families) {
    for (const char* look : font.installed)
        if (families.contains(QString::fromUtf8(look), Qt::CaseInsensitive)) return QString::fromUtf8(look);
    return {};
}

}  // namespace

QString InstalledFamily(const std::string& name) {
    const QString asked = QString::fromStdString(name);
    for (const LookAlike& font : kLookAlikes) {
        if (!SameText(name, font.design)) continue;
        // A family Qt does not have sends it through fontconfig's fallback search at the
        // first text drawn in it (milliseconds at every start): the look-alike the
        // substitution would find is asked for by its own name. The fonts installed are
        // looked at once per design font (the user-interface thread's alone).
        static std::unordered_map<std::string, QString> resolved;
        auto it = resolved.find(font.design);
        if (it == resolved.end()) {
            const QStringList families = QFontDatabase::families();
            QString family = QString::fromUtf8(font.design);
            if (!families.contains(family, Qt::CaseInsensitive)) {
                const QString look = InstalledLookAlike(font, families);
                if (!look.isEmpty()) family = look;
            }
            it = resolved.emplace(font.design, family).first;
        }
        return it->second;
    }
    return asked;
}

namespace {
void SubstituteFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const LookAlike& font : kLookAlikes) {
        QStringList looks;
        for (const char* look : font.installed) looks << QString::fromUtf8(look);
        QFont::insertSubstitutions(QString::fromUtf8(font.design), looks);
    }
    // The controls' default font is the application's, so that widgets that keep it need
    // no font of their own. It names the design's family until the first control is made
    // (UseInstalledFonts): finding the installed look-alike reads the system's whole list
    // of fonts, which a program that never shows or measures a text need not pay for.
    const TFont font;
    QApplication::setFont(ToQFont(font, QString::fromStdString(font.Name())));
}
}  // namespace

void UseInstalledFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    EnsureApplication();
    QApplication::setFont(ToQFont(TFont()));
}

void EnsureApplicationWithoutWindows() {
    // Lists of fonts and printers need the toolkit but no screen: a program without a
    // display (a command-line tool reading a settings tree) gets them from the offscreen
    // platform instead of failing to connect.
    if (!QApplication::instance() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EnsureApplication();
}

namespace {
// The toolkit's application, which hands an error escaping a handler to the runtime's
// application instead of letting it through Qt's event loop (which cannot carry it).
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            // A control's own menu comes before the one Qt would show for the widget.
            if (event->type() == QEvent::ContextMenu && receiver->isWidgetType() &&
                ShowContextMenu(static_cast<QWidget*>(receiver), static_cast<QContextMenuEvent*>(event)->globalPos()))
                return true;
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            Application().HandleException(e);
        } catch (...) {
            Application().HandleException(Exception(Tr("Norvane::Application", "An unknown error occurred")));
        }
        return false;
    }
};
}  // namespace

QApplication* NewApplication(int& argc, char** argv) {
    auto* app = new GuardedApplication(argc, argv);
    InstallAccessibility();
    if (!TranslateFunction()) UseQtTranslations();
    return app;
}

namespace {
// Qt warns on every start when it has no runtime folder; a private one (one per user, kept
// between runs, nobody else's and no link) keeps a tool's output its own.
void EnsureRuntimeFolder() {
    if (std::getenv("XDG_RUNTIME_DIR")) return;
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/norvane-runtime-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return;
    ::chmod(folder.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
}
}  // namespace

void EnsureApplication() {
    // The application may have made its own QApplication: the library's texts go through
    // Qt's translations all the same (unless the program chose another translation).
    if (!TranslateFunction()) UseQtTranslations();
    if (!QApplication::instance()) {
        EnsureRuntimeFolder();
        static QApplication* app = NewApplication(g_argc, g_argv);
        (void)app;
    }
    SubstituteFonts();
}

// --- TApplication ------------------------------------------------------------------------

TApplication::TApplication() : TComponent(nullptr) { EnsureApplication(); }

TApplication& Application() {
    static TApplication app;
    return app;
}

void TApplication::Run() {
    if (mainForm_) mainForm_->Show();
    running_ = true;
    struct Ran {
        bool& running;
        ~Ran() { running = false; }
    } ran{running_};
    QApplication::exec();
    ProcessMessages();
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Outside Run there is no loop to end; Qt would still mark the thread as quitting, and every
// dialog's loop after it would end at once.
void TApplication::Terminate() {
    if (running_) QCoreApplication::quit();
}

void TApplication::HandleException(const std::exception& error) {
    if (onException_) {
        onException_(error);
        return;
    }
    MessageBox(error.what(), title_.empty() ? Tr("Norvane::Application", "Error") : title_);
}

bool TApplication::HelpJump(const std::string& jumpId) {
    bool handled = false;
    if (onHelpJump_) onHelpJump_(jumpId, handled);
    if (handled || helpFile_.empty()) return handled;
    // The file is the application's own; the topic only names an anchor in it.
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(helpFile_));
    url.setFragment(QString::fromStdString(jumpId));
    const QString platform = QGuiApplication::platformName();
    if (platform == "offscreen" || platform == "minimal") return false;
    return QDesktopServices::openUrl(url);
}

// --- TScreen -----------------------------------------------------------------------------

TScreen& Screen() {
    static TScreen screen;
    return screen;
}

const TStringList& TScreen::Fonts() {
    if (!fonts_) {
        EnsureApplicationWithoutWindows();
        fonts_ = std::make_unique<TStringList>();
        const QStringList families = QFontDatabase::families();
        for (const QString& family : families) fonts_->Add(family.toStdString());
        // The design's fonts that the runtime shows through a look-alike count as installed:
        // a setting that names one keeps it.
        for (const LookAlike& font : kLookAlikes) {
            const QString design = QString::fromUtf8(font.design);
            if (!families.contains(design, Qt::CaseInsensitive) && !InstalledLookAlike(font, families).isEmpty())
                fonts_->Add(font.design);
        }
        fonts_->SetSorted(true);
    }
    return *fonts_;
}

int32_t TScreen::Width() const {
    EnsureApplication();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1024;
}

int32_t TScreen::Height() const {
    EnsureApplication();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 768;
}

namespace {
TRect ToRect(const QRect& r) { return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
}  // namespace

std::vector<TRect> TScreen::MonitorRects() const {
    EnsureApplication();
    std::vector<TRect> rects;
    if (QScreen* primary = QGuiApplication::primaryScreen()) rects.push_back(ToRect(primary->geometry()));
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) rects.push_back(ToRect(s->geometry()));
    if (rects.empty()) rects.push_back(Rect(0, 0, 1024, 768));
    return rects;
}

TRect TScreen::MonitorRectOf(const TControl* window) const {
    EnsureApplication();
    QWidget* w = window ? window->Handle() : nullptr;
    QScreen* s = w ? w->window()->screen() : nullptr;
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? ToRect(s->geometry()) : Rect(0, 0, 1024, 768);
}

bool TScreen::PlacesWindows() const {
    EnsureApplication();
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

namespace {
// Qt hides a window whose flags change; a shown window stays shown.
void SetWindowFlagShown(QWidget* widget, Qt::WindowType flag, bool on) {
    if (!widget || widget->windowFlags().testFlag(flag) == on) return;
    const bool shown = widget->isWindow() && widget->isVisible();
    widget->setWindowFlag(flag, on);
    if (shown) widget->show();
}
}  // namespace

// --- TForm -------------------------------------------------------------------------------

TForm::TForm(TComponent* owner) : TWinControl(owner) {
    AttachWidget(new PaintedWidget(this, nullptr));  // a window of its own
    Handle()->setAttribute(Qt::WA_QuitOnClose, true);
    SetVisible(false);
}

TForm::~TForm() {
    if (Application().MainForm() == this) Application().SetMainForm(nullptr);
    Teardown();
}

const TClassInfo& TForm::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TForm>("TForm", &TWinControl::ClassInfo(), [](auto& p) {
        using F = TForm;
        p.String("Caption", &F::Caption, &F::SetCaption);
        p.Enumeration("BorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"},
                      &F::BorderStyle, &F::SetBorderStyle, bsSizeable);
        p.Enumeration("WindowState", {"wsNormal", "wsMinimized", "wsMaximized"}, &F::WindowState, &F::SetWindowState, wsNormal);
        p.Enumeration("FormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"}, &F::FormStyle, &F::SetFormStyle, fsNormal);
        p.Boolean("KeyPreview", &F::KeyPreview, &F::SetKeyPreview, false);
        p.template Component<TMainMenu>("Menu", &F::Menu, &F::SetMenu);
        // Read only: the form's Width and Height are what is written.
        p.Integer("ClientWidth", &F::ClientWidth, &F::SetDeclaredClientWidth, std::nullopt, [](const F&) { return false; });
        p.Integer("ClientHeight", &F::ClientHeight, &F::SetDeclaredClientHeight, std::nullopt,
                  [](const F&) { return false; });
        p.template Event<TNotifyEvent>("OnCreate", &F::OnCreate, &F::SetOnCreate);
        p.template Event<TCloseQueryEvent>("OnCloseQuery", &F::OnCloseQuery, &F::SetOnCloseQuery);
        p.template Event<TNotifyEvent>("OnClose", &F::OnClose, &F::SetOnClose);
        p.template Event<TNotifyEvent>("OnShow", &F::OnShow, &F::SetOnShow);
    });
    return info;
}

TPoint TForm::FrameSize() const {
    if (borderStyle_ == bsNone) return {0, MenuHeight()};
    return {8, 27 + MenuHeight()};
}

int32_t TForm::MenuHeight() const {
    return menuBar_ && menu_ ? menuBar_->sizeHint().height() : 0;
}

void TForm::SetDeclaredClientWidth(int32_t width) {
    if (ComponentState().Contains(csLoading)) declaredClientWidth_ = width;
    else SetClientWidth(width);
}

void TForm::SetDeclaredClientHeight(int32_t height) {
    if (ComponentState().Contains(csLoading)) declaredClientHeight_ = height;
    else SetClientHeight(height);
}

void TForm::Loaded() {
    TWinControl::Loaded();
    // The menu is attached now: the window grows by its bar instead of the client area
    // shrinking by it.
    if (declaredClientWidth_ >= 0) SetClientWidth(declaredClientWidth_);
    if (declaredClientHeight_ >= 0) SetClientHeight(declaredClientHeight_);
    declaredClientWidth_ = declaredClientHeight_ = -1;
}

void TForm::SetMenu(TMainMenu* menu) {
    if (menu_) RemoveFreeNotification(menu_);
    menu_ = menu;
    if (menu_) FreeNotification(menu_);
    RefreshMenu();
}

void TForm::RefreshMenu() {
    if (!Handle()) return;
    if (!menu_) {
        delete menuBar_;
        menuBar_ = nullptr;
    } else {
        if (!menuBar_) menuBar_ = new QMenuBar(Handle());
        menuBar_->clear();
        for (int32_t i = 0; i < menu_->Items()->Count(); ++i) menuBar_->addAction(menu_->Items()->Items(i)->MenuAction());
        menuBar_->setGeometry(0, 0, std::max(0, Width() - FrameSize().X), menuBar_->sizeHint().height());
        menuBar_->show();
    }
    UpdateWidgetGeometry();
    RepositionChildren();
    Realign();
}

void TForm::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == menu_) {
        menu_ = nullptr;
        RefreshMenu();
    }
}

void TForm::UpdateWidgetGeometry() {
    if (!Handle()) return;
    // The widget holds the menu bar and the client area; the frame lies outside it.
    TPoint frame = FrameSize();
    int32_t menu = MenuHeight();
    Handle()->setGeometry(Left() + frame.X / 2, Top() + frame.Y - menu - frame.X / 2, std::max(0, Width() - frame.X),
                          std::max(0, Height() - frame.Y + menu));
    if (menuBar_) menuBar_->setGeometry(0, 0, std::max(0, Width() - frame.X), menu);
}

void TForm::TextChanged() {
    if (Handle()) Handle()->setWindowTitle(QString::fromStdString(Caption()));
}

void TForm::SetBorderStyle(TFormBorderStyle s) {
    borderStyle_ = s;
    SetWindowFlagShown(Handle(), Qt::FramelessWindowHint, s == bsNone);
    UpdateWidgetGeometry();
    Realign();
}

void TForm::SetWindowState(TWindowState s) {
    windowState_ = s;
    if (!Handle()) return;
    Handle()->setWindowState(s == wsMaximized ? Qt::WindowMaximized : s == wsMinimized ? Qt::WindowMinimized : Qt::WindowNoState);
}

void TForm::SetFormStyle(TFormStyle s) {
    formStyle_ = s;
    SetWindowFlagShown(Handle(), Qt::WindowStaysOnTopHint, s == fsStayOnTop);
}

void TForm::SetMinTrackSize(int32_t width, int32_t height) {
    minTrackWidth_ = width;
    minTrackHeight_ = height;
    TPoint frame = FrameSize();
    if (Handle()) Handle()->setMinimumSize(std::max(0, width - frame.X), std::max(0, height - frame.Y));
}

void TForm::SetModalResult(TModalResult r) {
    modalResult_ = r;
    if (r != mrNone && inModal_) Close();
}

namespace {
TBitBtn* FindDialogButton(TWinControl* parent, bool isDefault) {
    for (int32_t i = 0; i < parent->ControlCount(); ++i) {
        auto* win = dynamic_cast<TWinControl*>(parent->Controls(i));
        if (!win || !win->Showing() || !win->Enabled()) continue;
        if (auto* button = dynamic_cast<TBitBtn*>(win); button && (isDefault ? button->Default() : button->Cancel()))
            return button;
        if (TBitBtn* found = FindDialogButton(win, isDefault)) return found;
    }
    return nullptr;
}
}  // namespace

bool TForm::DialogKey(TWinControl* focused, uint16_t key) {
    if (key == VK_RETURN) {
        if (auto* button = dynamic_cast<TBitBtn*>(focused)) {
            button->Click();
            return true;
        }
        if (focused && focused->WantsReturn()) return false;
    } else if (key != VK_ESCAPE) {
        return false;
    }
    TBitBtn* button = FindDialogButton(this, key == VK_RETURN);
    if (!button) return false;
    button->Click();
    return true;
}

void TForm::BeforeFirstShow(TComponent* who, std::function<void()> action) {
    beforeFirstShow_.emplace_back(who, std::move(action));
}

void TForm::ForgetFirstShow(TComponent* who) {
    std::erase_if(beforeFirstShow_, [who](const auto& entry) { return entry.first == who; });
}

void TForm::SetVisible(bool value) {
    const bool wasShown = Handle() && !Parent() && Handle()->isVisible();
    TControl::SetVisible(value);
    if (!Handle() || Parent()) return;
    if (value) {
        // The first window a program shows (not as a modal dialog) is its main window
        // unless it named one: closing it ends the program, as Qt programs end.
        if (!inModal_ && !Application().MainForm()) Application().SetMainForm(this);
        if (!wasShown && !beforeFirstShow_.empty()) {
            auto actions = std::move(beforeFirstShow_);
            beforeFirstShow_.clear();
            for (auto& [who, action] : actions) action();
        }
        UpdateWidgetGeometry();
        Handle()->show();
        if (!wasShown && onShow_) onShow_(this);
    } else {
        Handle()->hide();
    }
}

void TForm::DoCreate() {
    if (onCreate_) onCreate_(this);
}

bool TForm::CloseQuery() {
    bool canClose = true;
    if (onCloseQuery_) onCloseQuery_(this, canClose);
    return canClose;
}

void TForm::Close() {
    if (!CloseQuery()) return;
    if (onClose_) onClose_(this);
    SetVisible(false);
    if (inModal_) return;
    if (Application().MainForm() == this) Application().Terminate();
}

TModalResult TForm::ShowModal() {
    modalResult_ = mrNone;
    inModal_ = true;
    // Where the keys went before: they go there again once the form closes.
    QPointer<QWidget> before = QApplication::focusWidget();
    QPointer<QWidget> beforeWindow = QApplication::activeWindow();
    Handle()->setWindowModality(Qt::ApplicationModal);
    SetVisible(true);
    QEventLoop loop;
    while (modalResult_ == mrNone && Visible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    inModal_ = false;
    SetVisible(false);
    // A window manager gives the keyboard back to the window below; without one (a kiosk,
    // a bare X server) the X focus stays with the closed form and no window takes keys:
    // the window is asked for the focus again, and the control that had it gets it back.
    if (beforeWindow && beforeWindow != Handle() && beforeWindow->isVisible()) {
        beforeWindow->activateWindow();
        if (before && before->window() == beforeWindow) before->setFocus(Qt::PopupFocusReason);
    }
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return modalResult_;
}

bool TForm::HandleEvent(void* qtEvent) {
    auto* event = static_cast<QEvent*>(qtEvent);
    if (event->type() == QEvent::Resize && Handle() && Handle()->isWindow()) {
        // The widget holds the menu bar too.
        QSize size = Handle()->size();
        TPoint frame = FrameSize();
        int32_t width = size.width() + frame.X, height = size.height() + frame.Y - MenuHeight();
        if (width != Width() || height != Height()) WidgetResized(width, height);
        if (menuBar_) menuBar_->setGeometry(0, 0, size.width(), MenuHeight());
        return false;
    }
    if (event->type() == QEvent::Move && Handle() && Handle()->isWindow() && Screen().PlacesWindows()) {
        // Moved by the person or the window manager: the form's position follows (where the
        // window system does not place windows, the position it reports means nothing).
        QPoint at = Handle()->geometry().topLeft();
        TPoint frame = FrameSize();
        WidgetMoved(at.x() - frame.X / 2, at.y() - (frame.Y - MenuHeight() - frame.X / 2));
        return false;
    }
    if (event->type() == QEvent::WindowStateChange && Handle() && Handle()->isWindow()) {
        Qt::WindowStates states = Handle()->windowState();
        windowState_ = states & Qt::WindowMinimized   ? wsMinimized
                       : states & Qt::WindowMaximized ? wsMaximized
                                                       : wsNormal;
        return false;
    }
    if (event->type() == QEvent::Close) {
        // The window manager's close button asks the same question as Close.
        if (!CloseQuery()) {
            event->ignore();
            return true;
        }
        if (onClose_) onClose_(this);
        TControl::SetVisible(false);
        return false;
    }
    return TWinControl::HandleEvent(qtEvent);
}

std::vector<TForm::TAcceleratorTarget> TForm::AcceleratorTargets(char accel) {
    std::vector<TAcceleratorTarget> found;
    const QKeySequence wanted(Qt::ALT | static_cast<Qt::Key>(accel));
    std::function<void(TWinControl*)> search = [&](TWinControl* parent) {
        for (int32_t i = 0; i < parent->ControlCount(); ++i) {
            TControl* c = parent->Controls(i);
            if (!c->Visible()) continue;
            if (auto* label = dynamic_cast<TLabel*>(c)) {
                TWinControl* target = label->FocusControl();
                if (label->Enabled() && label->AccelChar() == accel && target && target->CanFocus())
                    found.push_back({target, false});
                continue;
            }
            auto* win = dynamic_cast<TWinControl*>(c);
            if (!win) continue;
            // What Qt made a mnemonic of: the button's own text.
            auto* button = qobject_cast<QAbstractButton*>(win->Handle());
            if (button && win->Enabled() && QKeySequence::mnemonic(button->text()) == wanted) found.push_back({win, true});
            search(win);
        }
    };
    search(this);
    return found;
}

bool TForm::DialogChar(char accel) {
    const std::vector<TAcceleratorTarget> targets = AcceleratorTargets(accel);
    if (targets.empty()) return false;
    if (targets.size() == 1) {
        if (targets[0].press) targets[0].control->Click();
        else targets[0].control->SetFocus();
        return true;
    }
    size_t next = 0;
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].control->Focused()) next = (i + 1) % targets.size();
    targets[next].control->SetFocus();
    return true;
}

bool TForm::SaveScreenshot(const std::string& fileName) {
    if (!Handle()) return false;
    Application().ProcessMessages();
    QPixmap picture = Handle()->grab();
    return picture.save(QString::fromStdString(fileName), "PNG");
}

// --- dialogs -----------------------------------------------------------------------------

namespace {
int g_messageBoxes = 0;
std::string g_lastMessageBox, g_lastMessageBoxCaption;
}  // namespace

namespace {
int g_questions = 0;
bool g_headlessAnswer = true;
std::string g_lastQuestion;
}  // namespace

bool AskYesNo(const std::string& text, const std::string& caption) {
    ++g_questions;
    g_lastQuestion = text;
    EnsureApplication();
    if (QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal")
        return g_headlessAnswer;
    return QMessageBox::question(nullptr, QString::fromStdString(caption), QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
void SetHeadlessAnswer(bool yes) { g_headlessAnswer = yes; }
int QuestionCount() { return g_questions; }
const std::string& LastQuestionText() { return g_lastQuestion; }

int MessageBoxCount() { return g_messageBoxes; }
const std::string& LastMessageBoxText() { return g_lastMessageBox; }
const std::string& LastMessageBoxCaption() { return g_lastMessageBoxCaption; }

TModalResult MessageBox(const std::string& text, const std::string& caption) {
    ++g_messageBoxes;
    g_lastMessageBox = text;
    g_lastMessageBoxCaption = caption;
    EnsureApplication();
    if (QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal") return mrOk;
    QMessageBox::information(nullptr, QString::fromStdString(caption), QString::fromStdString(text));
    return mrOk;
}

void MessageBeep() {
    ++g_beeps;
    EnsureApplication();
    QApplication::beep();
}

int BeepCount() { return g_beeps; }

}  // namespace norvane
