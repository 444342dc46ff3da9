// How long a section page of 500 entries takes to build, against making the same Qt widgets
// with the same geometry by hand, after the settings search over 5,000 entries. Run on the
// offscreen platform by tools/bench.sh; prints the median of several rounds of each and,
// last, "pages/direct: R".
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <sys/resource.h>

#include "norvane/controls/INICtrl.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/SettingsSearch.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;

namespace {

constexpr int kEntries = 500;
constexpr int kGroups = 5;
constexpr int kRounds = 9;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Fresh pages the process has touched so far: on a virtual machine each costs far more
// than on bare metal, so BENCH_DETAIL prints them beside the times.
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double TimeMs(const std::function<void()>& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A section of 500 scalar entries of every type, in five groups of two columns.
TINISection* MakeSection(TForm* form, TNorvane* root) {
    auto* section = new TINISection(form);
    section->SetSectionName("Bench");
    TFormValue groups = TFormValue::List({});
    for (int g = 0; g < kGroups; ++g) {
        groups.list.push_back(TFormValue::Integer(g % 2 ? 130 : 2));
        groups.list.push_back(TFormValue::String("Group " + std::to_string(g)));
    }
    section->SetSectionGroupsValue(groups);
    section->SetRows(1);
    section->SetDatabase(root);
    for (int i = 0; i < kEntries; ++i) {
        TINIEntry* e = nullptr;
        switch (i % 6) {
            case 0: e = new TINIEntryString(form); break;
            case 1: e = new TINIEntryInteger(form); break;
            case 2: e = new TINIEntryFloat(form); break;
            case 3: e = new TINIEntryBoolean(form); break;
            case 4: e = new TINIEntryColor(form); break;
            default: e = new TINIEntryDate(form); break;
        }
        e->SetFieldName("Entry" + std::to_string(i));
        e->SetTable(section);
        e->SetGroupName("Group " + std::to_string(i % kGroups));
    }
    return section;
}

// What a page is made of, to be made again with Qt alone.
struct Made {
    enum Kind { kContainer, kScroll, kLabel, kEdit, kCheck, kCombo, kButton } kind;
    int parent;  // index into the list; -1 for the page's parent
    QRect geometry;
    QString text;
    QStringList items;
};

void Record(TControl* control, int parent, std::vector<Made>& out) {
    Made m{Made::kContainer, parent, control->Handle()->geometry(), QString::fromStdString(control->Caption()), {}};
    if (dynamic_cast<TLabel*>(control)) m.kind = Made::kLabel;
    else if (dynamic_cast<TEdit*>(control)) m.kind = Made::kEdit;
    else if (dynamic_cast<TCheckBox*>(control)) m.kind = Made::kCheck;
    else if (dynamic_cast<TBitBtn*>(control)) m.kind = Made::kButton;  // a date's calendar button
    else if (auto* combo = dynamic_cast<TComboBox*>(control)) {
        m.kind = Made::kCombo;
        for (int i = 0; i < combo->Items()->Count(); ++i) m.items << QString::fromStdString(combo->Items()->Get(i));
    } else if (dynamic_cast<TScrollBox*>(control)) m.kind = Made::kScroll;
    out.push_back(m);
    int self = static_cast<int>(out.size()) - 1;
    if (auto* win = dynamic_cast<TWinControl*>(control))
        for (int i = 0; i < win->ControlCount(); ++i) Record(win->Controls(i), self, out);
}

__attribute__((noinline)) void MakeDirectly(const std::vector<Made>& plan, QWidget* top) {
    std::vector<QWidget*> made(plan.size(), nullptr);
    std::vector<QWidget*> hosts(plan.size(), nullptr);  // where children go
    for (size_t i = 0; i < plan.size(); ++i) {
        const Made& m = plan[i];
        QWidget* parent = m.parent < 0 ? top : hosts[m.parent];
        QWidget* w = nullptr;
        switch (m.kind) {
            case Made::kLabel: w = new QLabel(m.text, parent); break;
            case Made::kEdit: w = new QLineEdit(m.text, parent); break;
            case Made::kCheck: w = new QCheckBox(m.text, parent); break;
            case Made::kButton: w = new QPushButton(m.text, parent); break;
            case Made::kCombo: {
                auto* combo = new QComboBox(parent);
                combo->addItems(m.items);
                w = combo;
                break;
            }
            case Made::kScroll: {
                auto* area = new QScrollArea(parent);
                auto* canvas = new QWidget;
                area->setWidget(canvas);
                w = area;
                hosts[i] = canvas;
                break;
            }
            default: w = new QWidget(parent);
        }
        if (!hosts[i]) hosts[i] = w;
        w->setGeometry(m.geometry);
        w->show();
        made[i] = w;
    }
    // The canvases hold their children, as the page's do.
    for (size_t i = 0; i < plan.size(); ++i)
        if (plan[i].kind == Made::kScroll) hosts[i]->adjustSize();
}

// One round of each, with what the event loop does after (polish, layout, paint); gives
// the time of the building alone.
__attribute__((noinline)) double PageRound(TINISection* section, TForm* form, TWinControl* host, int32_t& count) {
    double build = TimeMs([&] { section->CreatePage(form, host, count); });
    Application().ProcessMessages();
    return build;
}

__attribute__((noinline)) double DirectRound(const std::vector<Made>& plan, QWidget* top) {
    double made = TimeMs([&] { MakeDirectly(plan, top); });
    QApplication::processEvents();
    return made;
}

// The settings search over a tree of 5,000 entries (50 sections of 100): what one keystroke
// in the search box costs, the box's own work (the list of matches included), against a
// frame of 16.7 ms.
int SearchBench() {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 1000, 700);
    auto* root = new TNorvane(form);
    root->SetFileName("bench.ini");
    root->SetFeatures(TNorvaneFeatures{nfSettingsSearch});
    root->SetParent(form);
    for (int s = 0; s < 50; ++s) {
        auto* section = new TINISection(form);
        section->SetSectionName("Section " + std::to_string(s));
        section->SetDatabase(root);
        for (int e = 0; e < 100; ++e) {
            auto* entry = new TINIEntryString(form);
            entry->SetFieldName("Key" + std::to_string(s * 100 + e));
            entry->SetDisplayLabel("Setting number " + std::to_string(s * 100 + e));
            entry->SetHint("What setting " + std::to_string(e) + " of section " + std::to_string(s) + " does");
            entry->SetAsString("value " + std::to_string(e * 7));
            entry->SetTable(section);
        }
    }
    form->Show();
    root->CreatePages();
    Application().ProcessMessages();
    TSettingsSearch* box = root->SettingsSearch();
    // Typing "number 4999" one key at a time, ten times over; each keystroke searches the
    // whole tree again.
    const std::string typed = "number 4999";
    std::vector<double> keystrokes, indexBuilds;
    for (int round = 0; round < 10; ++round) {
        box->Search("");
        Application().ProcessMessages();  // the pause before a person types again
        for (size_t n = 1; n <= typed.size(); ++n) keystrokes.push_back(TimeMs([&] { box->Search(typed.substr(0, n)); }));
        TSettingsIndex index;
        indexBuilds.push_back(TimeMs([&] { index.Build(root); }));
        Application().ProcessMessages();
    }
    std::sort(keystrokes.begin(), keystrokes.end());
    std::printf("settings search over 5000 entries, %zu keystrokes\n", keystrokes.size());
    std::printf("keystroke: median %.2f ms, 95th percentile %.2f ms, worst %.2f ms (a frame: 16.7 ms)\n",
                Median(keystrokes), keystrokes[keystrokes.size() * 95 / 100], keystrokes.back());
    std::printf("index build: median %.2f ms\n", Median(indexBuilds));
    TComponent::Free(form);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    uitest::InitApplication(argc, argv);
    RegisterNorvaneClasses();
    if (!std::getenv("BENCH_PAGES_ONLY")) SearchBench();
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 1208, 827);
    auto* root = new TNorvane(form);
    root->SetFileName("bench.ini");
    TINISection* section = MakeSection(form, root);
    auto* host = new TPanel(form);
    host->SetParent(form);
    host->SetAlign(alClient);
    form->Show();
    Application().ProcessMessages();

    std::vector<Made> plan;
    std::vector<double> pages, direct;
    for (int round = 0; round < kRounds; ++round) {
        int32_t count = 0;
        double build = 0;
        long faults = MinorFaults();
        pages.push_back(TimeMs([&] { build = PageRound(section, form, host, count); }));
        if (std::getenv("BENCH_DETAIL"))
            std::fprintf(stderr, "build %.1f ms of %.1f, %ld fresh pages\n", build, pages.back(), MinorFaults() - faults);
        if (count != kEntries) {
            std::fprintf(stderr, "built %d controls instead of %d\n", count, kEntries);
            return 1;
        }
        if (plan.empty()) Record(host->Controls(0), -1, plan);
        while (host->ControlCount() > 0) TComponent::Free(host->Controls(0));
        Application().ProcessMessages();

        auto* top = new QWidget(host->Handle());
        top->setGeometry(host->Handle()->rect());
        top->show();
        double made = 0;
        faults = MinorFaults();
        direct.push_back(TimeMs([&] { made = DirectRound(plan, top); }));
        if (std::getenv("BENCH_DETAIL"))
            std::fprintf(stderr, "direct %.1f ms of %.1f, %ld fresh pages\n", made, direct.back(), MinorFaults() - faults);
        delete top;
        QApplication::processEvents();
    }
    double p = Median(pages), d = Median(direct);
    std::printf("\npage of %d entries in %d groups (%zu widgets), median of %d rounds\n", kEntries, kGroups, plan.size(), kRounds);
    std::printf("pages:  %.2f ms\n", p);
    std::printf("direct: %.2f ms\n", d);
    std::printf("pages/direct: %.2f\n", p / d);
    TComponent::Free(form);
    return 0;
}
