// How long the demonstration program takes from its start to its first painted window,
// against a program that makes the same Qt widgets with the same geometry and texts
// directly (its "bare window"):
//
//   bench_startup [--rounds R] [--create-all-pages]
//
// Every measurement is a process of its own, started by this program; the two take turns,
// R rounds each (9 by default), and the median counts. A process's time runs from just
// before it is started to the end of the first paint of its window, on the offscreen
// platform. The bare window is made from a plan the demo writes of its own window first.
// Prints the two medians and, last, "demo/bare: R".

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "demo/Unit1.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/ExtCtrls.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/StdCtrls.h"

using namespace norvane;
namespace fs = std::filesystem;

namespace {

// The parent takes the start time and the child subtracts it from its own reading. That works
// because on Linux the steady clock has one origin for all processes, and setting the wall clock
// does not move it.
double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Catches the first paint of a window: the whole window is painted in that one pass.
class FirstPaint : public QObject {
public:
    // The filter sits on the application and so sees the events of other objects too, which is why
    // eventFilter compares the object with the window.
    explicit FirstPaint(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    // Runs before the window gets the event, and returns false so that the painting still happens.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object == window_) painted = true;
        return false;
    }
    // Sleeps until events arrive instead of spinning. The flag is set inside processEvents, which
    // returns after the paint has been delivered, so a time taken after Wait includes the
    // painting.
    void Wait() {
        while (!painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Public because Demo clears it to wait for a later paint.
    bool painted = false;

private:
    // Only compared, not owned: Bare deletes its window while the filter object still exists.
    QWidget* window_;
};

// One widget of the window: what it is, where, and what it shows. Texts are kept on one
// line each ('\n' as "\\n").
struct Made {
    // label, edit, check, combo, typing (an editable combo), list, table, button, memo,
    // tabs, scroll, menu, box
    std::string kind;
    // Index of the parent in the plan, -1 for the window. A parent stands before its children, so
    // Bare can make the widgets in one pass.
    int parent = -1;
    bool visible = true;  // a page behind another tab is made, hidden
    bool enabled = true;  // disabled itself (a locked or read-only entry), not by its parent
    QRect geometry;
    std::vector<std::string> texts;
};

// A line break inside a text would shift the lines that ReadPlan counts, so it is written as a
// backslash and an n. Q turns it back.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// Adds the control and then, depth first, its children. A control without a widget is left out
// together with everything under it.
void Record(TControl* control, int parent, std::vector<Made>& out) {
    if (!control->Handle()) return;
    Made m;
    m.parent = parent;
    m.visible = control->Visible();
    // Qt sets this attribute on a widget that was disabled itself, while isEnabled would also
    // report false for the children of a disabled parent.
    m.enabled = !control->Handle()->testAttribute(Qt::WA_ForceDisabled);
    m.geometry = control->Handle()->geometry();
    m.kind = "box";
    // The first cast that succeeds decides the kind, so the order of the tests matters where one
    // class derives from another: TMemo is asked for before TCustomEdit. A control that matches
    // none stays a "box".
    if (auto* label = dynamic_cast<TLabel*>(control)) {
        m.kind = "label";
        m.texts.push_back(label->Caption());
    } else if (auto* memo = dynamic_cast<TMemo*>(control)) {
        m.kind = "memo";
        for (int i = 0; i < memo->Lines()->Count(); ++i) m.texts.push_back(memo->Lines()->Get(i));
    } else if (auto* edit = dynamic_cast<TCustomEdit*>(control)) {
        m.kind = "edit";
        m.texts.push_back(edit->Text());
    } else if (auto* check = dynamic_cast<TCheckBox*>(control)) {
        m.kind = "check";
        m.texts.push_back(check->Caption());
    } else if (auto* combo = dynamic_cast<TComboBox*>(control)) {
        m.kind = combo->Combo()->isEditable() ? "typing" : "combo";
        for (int i = 0; i < combo->Items()->Count(); ++i) m.texts.push_back(combo->Items()->Get(i));
    } else if (auto* button = dynamic_cast<TBitBtn*>(control)) {
        m.kind = "button";
        m.texts.push_back(button->Caption());
    } else if (auto* tabs = dynamic_cast<TTabControl*>(control)) {
        m.kind = "tabs";
        for (int i = 0; i < tabs->Tabs()->Count(); ++i) m.texts.push_back(tabs->Tabs()->Get(i));
    } else if (auto* list = dynamic_cast<TListBox*>(control)) {
        m.kind = "list";
        for (int i = 0; i < list->Items()->Count(); ++i) m.texts.push_back(list->Items()->Get(i));
    } else if (auto* table = dynamic_cast<TListView*>(control)) {
        m.kind = "table";
        // Only the column headers of a table are kept, not its rows.
        for (int i = 0; i < table->ColumnCount(); ++i) m.texts.push_back(table->Tree()->headerItem()->text(i).toStdString());
    } else if (dynamic_cast<TScrollBox*>(control)) {
        m.kind = "scroll";
    }
    out.push_back(m);
    // Children refer to this entry by index, which stays valid while the list grows; a reference
    // into the vector would not.
    const int self = static_cast<int>(out.size()) - 1;
    if (auto* win = dynamic_cast<TWinControl*>(control))
        for (int i = 0; i < win->ControlCount(); ++i) Record(win->Controls(i), self, out);
}

void WritePlan(TForm* form, const std::string& path) {
    std::vector<Made> plan;
    // The window must be entry 0, since the menu and the form's direct controls are recorded with
    // parent 0.
    Made window{"window", -1, true, true, form->Handle()->geometry(), {form->Caption()}};
    plan.push_back(window);
    if (auto* bar = form->Handle()->findChild<QMenuBar*>()) {
        Made menu{"menu", 0, true, true, bar->geometry(), {}};
        for (QAction* action : bar->actions()) menu.texts.push_back(action->text().toStdString());
        plan.push_back(menu);
    }
    for (int i = 0; i < form->ControlCount(); ++i) Record(form->Controls(i), 0, plan);
    std::ofstream out(path);
    for (const Made& m : plan) {
        // One line of nine fields, then one line per text. "label 0 1 1 8 12 90 17 1" is a
        // visible, enabled label in the window at 8,12, 90 wide and 17 high, with one text line
        // following. ReadPlan extracts the fields in this same order.
        out << m.kind << ' ' << m.parent << ' ' << m.visible << ' ' << m.enabled << ' ' << m.geometry.x() << ' ' << m.geometry.y() << ' ' << m.geometry.width()
            << ' ' << m.geometry.height() << ' ' << m.texts.size() << '\n';
        for (const std::string& text : m.texts) out << OneLine(text) << '\n';
    }
}

std::vector<Made> ReadPlan(const std::string& path) {
    std::vector<Made> plan;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Made m;
        int x, y, w, h;
        size_t texts = 0;
        fields >> m.kind >> m.parent >> m.visible >> m.enabled >> x >> y >> w >> h >> texts;
        m.geometry = QRect(x, y, w, h);
        // Whole lines are read, so blanks and empty texts survive; the count tells where the next
        // widget's line begins.
        for (size_t i = 0; i < texts && std::getline(in, line); ++i) m.texts.push_back(line);
        plan.push_back(m);
    }
    return plan;
}

// Reverses OneLine: a backslash followed by n becomes a line break and both characters are
// consumed. Any other backslash is copied as it is.
QString Q(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    return QString::fromStdString(out);
}

// The bare window: the plan's widgets made with Qt alone.
int Bare(int argc, char** argv, double start, const std::string& result, const std::string& planFile) {
    // The start time was taken before this process existed, so loading the program, making
    // QApplication and reading the plan all count.
    QApplication app(argc, argv);
    const std::vector<Made> plan = ReadPlan(planFile);
    std::vector<QWidget*> hosts(plan.size(), nullptr);
    QWidget* window = nullptr;
    for (size_t i = 0; i < plan.size(); ++i) {
        const Made& m = plan[i];
        // The parent's host has been set by an earlier turn of the loop. The window, with parent
        // -1, gets none and becomes a top-level widget.
        QWidget* parent = m.parent < 0 ? nullptr : hosts[static_cast<size_t>(m.parent)];
        QWidget* w = nullptr;
        // Gives an empty string past the end of the list, so an entry without texts needs no test
        // of its own.
        auto text = [&](size_t n) { return n < m.texts.size() ? Q(m.texts[n]) : QString(); };
        if (m.kind == "window") {
            window = new QWidget;
            window->setWindowTitle(text(0));
            w = window;
        } else if (m.kind == "menu") {
            auto* bar = new QMenuBar(parent);
            for (size_t t = 0; t < m.texts.size(); ++t) bar->addMenu(text(t));
            w = bar;
        } else if (m.kind == "label") {
            w = new QLabel(text(0), parent);
        } else if (m.kind == "edit") {
            w = new QLineEdit(text(0), parent);
        } else if (m.kind == "memo") {
            QString all;
            // Puts a line break before every line but the first, so the memo gets no empty line at
            // its end.
            for (size_t t = 0; t < m.texts.size(); ++t) all += (t ? "\n" : "") + text(t);
            w = new QPlainTextEdit(all, parent);
        } else if (m.kind == "check") {
            w = new QCheckBox(text(0), parent);
        } else if (m.kind == "combo" || m.kind == "typing") {
            auto* combo = new QComboBox(parent);
            combo->setEditable(m.kind == "typing");
            for (size_t t = 0; t < m.texts.size(); ++t) combo->addItem(text(t));
            w = combo;
        } else if (m.kind == "list") {
            auto* list = new QListWidget(parent);
            for (size_t t = 0; t < m.texts.size(); ++t) list->addItem(text(t));
            w = list;
        } else if (m.kind == "table") {
            auto* table = new QTreeWidget(parent);
            QStringList headers;
            for (size_t t = 0; t < m.texts.size(); ++t) headers << text(t);
            table->setHeaderLabels(headers);
            w = table;
        } else if (m.kind == "button") {
            w = new QPushButton(text(0), parent);
        } else if (m.kind == "tabs") {
            // The recorded geometry covers the whole tab control, pages included. A plain box
            // takes that geometry and hosts the children, and the tab bar fills only the top
            // strip.
            auto* box = new QWidget(parent);
            auto* bar = new QTabBar(box);
            for (size_t t = 0; t < m.texts.size(); ++t) bar->addTab(text(t));
            bar->setGeometry(0, 0, m.geometry.width(), bar->sizeHint().height());
            w = box;
        } else if (m.kind == "scroll") {
            auto* area = new QScrollArea(parent);
            auto* canvas = new QWidget;
            area->setWidget(canvas);
            // Children of a scroll box belong on the canvas, not on the area. Setting the host
            // here keeps the general assignment after the branches from replacing it.
            hosts[i] = canvas;
            w = area;
        } else {
            w = new QWidget(parent);
        }
        if (!hosts[i]) hosts[i] = w;
        // The window takes only the recorded size; its position is left to the platform.
        if (w != window) w->setGeometry(m.geometry);
        else window->resize(m.geometry.size());
        // An explicit hide keeps the widget hidden when the window is shown. The others appear
        // with the window, since they are made before its show.
        if (!m.visible) w->hide();
        if (!m.enabled) w->setEnabled(false);
    }
    // Only now do the canvases have their children, from whose extent adjustSize works out the
    // size.
    for (size_t i = 0; i < plan.size(); ++i)
        if (plan[i].kind == "scroll") hosts[i]->adjustSize();
    // Installed before show, so the first paint cannot pass unseen.
    FirstPaint first(window);
    window->show();
    first.Wait();
    std::ofstream(result) << NowMs() - start << "\n";
    delete window;
    return 0;
}

// The demonstration program as its main starts it, with its values in a folder of its own.
int Demo(double start, const std::string& result, const std::string& store, bool allPages, const std::string& planFile) {
    Application();
    RegisterDemoClasses();
    PrepareDemoRegistry(store + "/registry", DEMO_DIR "/Registry.reg");
    TDemoOptions options;
    options.storeFolder = store;
    auto* form = new TFDemo(nullptr, DEMO_DIR "/Unit1.dfm", options);
    Application().SetMainForm(form);
    // Needs the form's widget, and has to exist before Show for the same reason as in Bare.
    FirstPaint first(form->Handle());
    form->Show();
    if (allPages) {
        // The window as it is once every page is made: its first paint after that.
        form->BitBtn2Click(form);
        // A paint during Show or while the pages were made may have set the flag already. Clearing
        // it and asking for an update makes Wait stop at a paint of the finished window.
        first.painted = false;
        form->Handle()->update();
    }
    first.Wait();
    // Taken before the result and the plan are written, so neither adds to the time.
    const double ms = NowMs() - start;
    std::ofstream(result) << ms << "\n";
    if (!planFile.empty()) WritePlan(form, planFile);
    TComponent::Free(form);
    return 0;
}

// Starts this program again and returns the milliseconds the child wrote. The start time and
// result path are inserted after the mode: {"--demo", store, "first"} arrives as --demo, start,
// result, store, first, so main finds the store at argv[4] and the page choice at argv[5].
double Run(const char* self, const std::vector<std::string>& args, const std::string& result) {
    // Read before the fork, so creating the process is part of the measured time.
    const std::string start = std::to_string(NowMs());
    std::vector<std::string> all = {self, args[0], start, result};
    all.insert(all.end(), args.begin() + 1, args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, which must not change from here until execv;
    // the null pointer ends the list for it.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    // The child goes straight to execv. If that fails, _exit ends it without flushing the output
    // buffers copied from the parent.
    if (pid == 0) {
        ::execv(self, argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    double ms = 0;
    std::ifstream(result) >> ms;
    // The result file is shared by all runs and may still hold the previous number, so the exit
    // status is tested as well as the value. An unreadable file leaves ms at 0 and counts as
    // failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || ms <= 0) {
        std::fprintf(stderr, "%s failed\n", args[0].c_str());
        std::exit(1);
    }
    return ms;
}

// With the default 9 rounds this is the fifth smallest time. The list must have a value, which the
// minimum of one round in main ensures.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

// One executable plays three parts: without a mode it is the parent that measures, with --bare or
// --demo a child started by Run. The platform setting is inherited by the children and does not
// replace one already in the environment.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc >= 5 && std::strcmp(argv[1], "--bare") == 0) return Bare(argc, argv, std::atof(argv[2]), argv[3], argv[4]);
    if (argc >= 6 && std::strcmp(argv[1], "--demo") == 0) {
        const bool all = argc >= 6 && std::strcmp(argv[5], "all") == 0;
        // The plan path is optional; without it Demo writes no plan.
        return Demo(std::atof(argv[2]), argv[3], argv[4], all, argc >= 7 ? argv[6] : "");
    }
    int rounds = 9;
    bool allPages = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--create-all-pages") == 0) allPages = true;
    }
    std::string dir = (fs::temp_directory_path() / "norvane-startup-XXXXXX").string();
    if (!::mkdtemp(dir.data())) return 1;
    const std::string result = dir + "/result", plan = dir + "/plan", store = dir + "/store";
    fs::create_directories(store);
    const std::string pages = allPages ? "all" : "first";
    // Has to come first, because it writes the plan that each --bare run reads. The times of these
    // two runs are thrown away.
    Run(argv[0], {"--demo", store, pages, plan}, result);  // also warms the file cache
    Run(argv[0], {"--bare", plan}, result);
    std::vector<double> demo, bare;
    for (int round = 0; round < rounds; ++round) {
        // The order changes every round, demo first in round 0 and bare first in round 1, so that
        // neither gains from always following the other.
        if (round % 2 == 0) {
            demo.push_back(Run(argv[0], {"--demo", store, pages}, result));
            bare.push_back(Run(argv[0], {"--bare", plan}, result));
        } else {
            bare.push_back(Run(argv[0], {"--bare", plan}, result));
            demo.push_back(Run(argv[0], {"--demo", store, pages}, result));
        }
    }
    const double d = Median(demo), b = Median(bare);
    std::printf("start to first painted window%s, median of %d rounds, each a process of its own\n",
                allPages ? " (after Create all pages)" : "", rounds);
    std::printf("demo: %.2f ms\n", d);
    std::printf("bare: %.2f ms\n", b);
    // The ratio of the two medians, not a median of ratios per round: 300 ms against 200 ms prints
    // 1.50.
    std::printf("demo/bare: %.2f\n", d / b);
    fs::remove_all(dir);
    return 0;
}
