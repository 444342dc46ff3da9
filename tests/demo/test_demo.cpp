#include <gtest/gtest.h>

#include "TestSupport.h"
#include "demo/Unit1.h"
#include <algorithm>

#include "norvane/entries/INIEnt.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/platform/ui/Dialogs.h"
#include "norvane/model/INIMultiSection.h"
#include "norvane/model/SettingsSearch.h"
#include "norvane/panels/PnlGroup.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/platform/ui/Translations.h"
#include "norvane/platform/ui/UITesting.h"
#include "norvane/search/FFindSec.h"

using namespace norvane;
using norvane::test::FreeComponent;
using norvane::test::Owned;
using norvane::test::ReadFile;
using norvane::test::WriteFile;
using namespace norvane::uitest;

namespace {


// The window, its store moved into a temporary folder before anything is written.
class DemoWindow : public ::testing::Test {
protected:
    DemoWindow() {
        RegisterDemoClasses();
        // The registry-bound pages use a registry of the test's own.
        SetRegistryBase(dir.File("registry"));
    }
    ~DemoWindow() override { SetRegistryBase(""); }
    std::unique_ptr<TFDemo, FreeComponent> Open() {
        std::unique_ptr<TFDemo, FreeComponent> form(new TFDemo(nullptr, DEMO_FORM_FILE));
        form->Norvane()->Dirs().SetPublic(dir.Path().string());
        return form;
    }
    std::string Store() { return dir.File("INIDemo.ini"); }
    norvane::test::TempDir dir;
};

}  // namespace

TEST_F(DemoWindow, StartsFromItsFormData) {
    auto form = Open();
    EXPECT_EQ(form->Caption(), "Demonstrating TNorvane capabilities");
    // The window grows by the menu bar: the page area keeps the designed size.
    const int32_t menu = form->MenuHeight();
    EXPECT_GT(menu, 0);
    EXPECT_EQ(form->BoundsRect(), Bounds(87, 102, 648, 557 + menu));
    EXPECT_EQ(static_cast<TControl*>(form->FindComponent("Panel1"))->BoundsRect(), Bounds(0, 0, 640, 468));
    EXPECT_EQ(form->pnlEdit()->BoundsRect(), Bounds(1, 1, 638, 466));
    EXPECT_EQ(form->FindComponent("Panel2") ? static_cast<TControl*>(form->FindComponent("Panel2"))->BoundsRect() : TRect{},
              Bounds(0, 468, 640, 62));
    auto* memo = dynamic_cast<TMemo*>(form->FindComponent("Memo1"));
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->Lines()->Count(), 11);
    EXPECT_EQ(memo->Lines()->Get(8), "edit and run this demo project than if you read a dozen pages of' ");
    EXPECT_EQ(form->ComboBox1()->Items()->ToVector(),
              (std::vector<std::string>{"secDispMsgs", "secDispMsgList", "secDisplay", "secDefinitions", "secPors",
                                        "secPapers", "secModem", "secApp", "secPrinter", "secPrinterStyles", "secStyles",
                                        "secSpecStil", "secFonts", "secRacun", "secUKorist", "secKontrole", "secForms",
                                        "secFormFont", "sec30", "sec30Editor", "sec30Print", "sec30Spelling",
                                        "sec30Toolbars", "sec30RecentFiles", "sec30Options", "secAllEntries", "secThisDemo",
                                        "secMenu", "secMoreEntries"}))
        << "every section, nested ones included, in the form's order; the demo's own additions last";
    EXPECT_EQ(form->Norvane()->Names().User(), LoggedOnUserName());
    EXPECT_EQ(dynamic_cast<TINISection*>(form->FindComponent("secThisDemo"))->PrivilegLevel(), 128);
}

TEST_F(DemoWindow, KeepsTheWindowsChoicesPerUser) {
    {
        auto form = Open();
        form->Norvane()->Names().SetUser("ana");
        form->CheckBox1()->SetChecked(true);
        form->ComboBox1()->SetItemIndex(0);
        form->BitBtn1Click(form.get());  // Save and close
    }
    {
        auto stored = CreateStream("", Store(), "File");
        TStringList keys;
        stored->ReadSection("Group\\DefaultGroup\\User\\ana\\ThisDemo", &keys);
        EXPECT_EQ(keys.ToVector(), std::vector<std::string>{"HideEditPanel"}) << "a selected index equal to the default is not stored";
        EXPECT_EQ(stored->ReadString("Group\\DefaultGroup\\User\\ana\\ThisDemo", "HideEditPanel", ""), "Yes");
    }
    {
        auto form = Open();
        form->Norvane()->Names().SetUser("bob");
        EXPECT_FALSE(form->CheckBox1()->Checked()) << "bob has a record of his own";
        form->Norvane()->Names().SetUser("ana");
        EXPECT_TRUE(form->CheckBox1()->Checked()) << "the entry's OnChange put ana's choice into the box";
    }
}

TEST_F(DemoWindow, CreatingPagesReplacesThePageAreaAndShowsItAgain) {
    auto form = Open();
    EXPECT_EQ(form->pnlEdit()->ControlCount(), 1);
    form->Show();
    form->CheckBox1()->SetChecked(true);
    bool hiddenWhileBuilding = false;
    auto* section = dynamic_cast<TINICustomSection*>(form->FindComponent("secThisDemo"));
    section->SetOnBeforeEdit([&](TObject*) { hiddenWhileBuilding = !form->pnlEdit()->Visible(); });
    form->BitBtn2Click(form.get());
    EXPECT_EQ(form->FindComponent("Memo1"), nullptr) << "the memo is gone";
    EXPECT_TRUE(hiddenWhileBuilding);
    EXPECT_TRUE(form->pnlEdit()->Visible());
    // The page and, above it, the settings search box the demo turns on.
    ASSERT_NE(form->Norvane()->SettingsSearch(), nullptr);
    ASSERT_EQ(form->pnlEdit()->ControlCount(), 2) << "the one section's page and the search box";
    auto* hide = form->HideEditPanel();
    ASSERT_NE(hide->Control(), nullptr) << "a real page with the entries' controls";
    EXPECT_EQ(hide->Control()->Caption(), "Hide edit panel");
    EXPECT_NE(form->SelectedSection()->Control(), nullptr);

    // Again: only the new page stays; and the selected section's page alone.
    form->BitBtn2Click(form.get());
    EXPECT_EQ(form->pnlEdit()->ControlCount(), 2);
    form->ComboBox1()->SetItemIndex(form->ComboBox1()->Items()->IndexOf("secThisDemo"));
    form->BitBtn3Click(form.get());
    EXPECT_EQ(form->pnlEdit()->ControlCount(), 1);
    EXPECT_NE(hide->Control(), nullptr);
    form->ComboBox1()->SetItemIndex(-1);
    form->BitBtn3Click(form.get());
    EXPECT_EQ(form->pnlEdit()->ControlCount(), 0) << "nothing selected: the area is cleared";
    EXPECT_TRUE(form->pnlEdit()->Visible());
}

// The print system is asked for its printers only when a person reaches for the list:
// starting the window, reading every value and building the printer's page never talk to
// the print server. A click on the combo does (the focus enters it before the list opens).
TEST_F(DemoWindow, PrintersAreAskedForWhenAPersonReachesForTheList) {
    PretendPrinters({"Plotter", "Office laser"});
    auto form = Open();
    form->Show();
    form->Norvane()->Read();
    auto* printer = dynamic_cast<TINIEntryPrinterName*>(form->FindComponent("secPrinterWinName"));
    ASSERT_TRUE(printer);

    form->ComboBox1()->SetItemIndex(form->ComboBox1()->Items()->IndexOf("secPrinter"));
    form->BitBtn3Click(form.get());
    auto* combo = dynamic_cast<TComboBox*>(printer->Control());
    ASSERT_TRUE(combo);
    EXPECT_FALSE(printer->PrintersFetched());
    EXPECT_EQ(PrinterListsMade(), 0);

    // The page takes input once a printer is named on its key bar.
    auto* printers = dynamic_cast<TINIMultiSection*>(form->FindComponent("secPrinter"));
    ASSERT_TRUE(printers && printers->KeyBar());
    TypeText(printers->KeyBar()->KeyCombo(), "Office");
    ClickButton(printers->KeyBar()->ButtonSave());
    ASSERT_TRUE(combo->CanFocus());
    UserClicks(combo);
    EXPECT_TRUE(printer->PrintersFetched());
    EXPECT_EQ(PrinterListsMade(), 1);
    EXPECT_EQ(combo->Items()->ToVector(), (std::vector<std::string>{"Office laser", "Plotter"}));
    EXPECT_TRUE(combo->DroppedDown()) << "the click opens the list it brought";
    combo->SetDroppedDown(false);
}

// The two multi-sections on the Definitions page: fixed ports a person can only edit, paper
// formats a person names.
TEST_F(DemoWindow, TheKeyBarsOfTheMultiSections) {
    auto form = Open();
    form->Show();
    auto* ports = dynamic_cast<TINIMultiSection*>(form->FindComponent("secPors"));
    auto* papers = dynamic_cast<TINIMultiSection*>(form->FindComponent("secPapers"));
    ASSERT_TRUE(ports && papers);

    form->ComboBox1()->SetItemIndex(form->ComboBox1()->Items()->IndexOf("secDefinitions"));
    form->BitBtn3Click(form.get());
    TPanelList* bar = ports->KeyBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Items()->ToVector(), (std::vector<std::string>{"COM1", "COM2", "COM3", "COM4"}));
    EXPECT_FALSE(bar->ButtonDelete()->Visible()) << "fixed keys cannot be deleted";
    EXPECT_EQ(bar->KeyCombo()->Style(), csDropDownList) << "nor renamed";
    SavePictureIfAsked(form.get(), "demo-definitions");

    // The formats alone: the Definitions page goes.
    form->ComboBox1()->SetItemIndex(form->ComboBox1()->Items()->IndexOf("secPapers"));
    form->BitBtn3Click(form.get());
    EXPECT_EQ(ports->KeyBar(), nullptr) << "the ports' page is gone";
    bar = papers->KeyBar();
    ASSERT_NE(bar, nullptr);
    TypeText(bar->KeyCombo(), "A4");
    ClickButton(bar->ButtonSave());
    auto* width = dynamic_cast<TINIEntry*>(form->FindComponent("secPapersSirina"));
    static_cast<TEdit*>(width->Control())->SelectAll();
    TypeText(width->Control(), "210");
    form->BitBtn1Click(form.get());  // Save and close
    auto stored = CreateStream("", Store(), "File");
    EXPECT_EQ(stored->ReadString("Definitions\\Formats", "0", ""), "A4");
    EXPECT_EQ(stored->ReadString("Definitions\\Formats", "Last", ""), "1");
    EXPECT_EQ(stored->ReadString("Definitions\\Formats\\A4", "Sirina", ""), "210");
}

// The Pages menu follows the Menu section: its shortcuts work in the window, and an item the
// section hides is gone.
TEST_F(DemoWindow, TheMenuFollowsItsSection) {
    auto form = Open();
    form->Show();
    Application().ProcessMessages();
    auto* all = dynamic_cast<TMenuItem*>(form->FindComponent("mnuCreateAll"));
    ASSERT_TRUE(all);
    EXPECT_EQ(MenuItemShortCutText(all), "F6");
    PressKeyInWindow(form.get(), VK_F1 + 5);
    EXPECT_EQ(form->FindComponent("Memo1"), nullptr) << "F6 created all pages";
    EXPECT_NE(dynamic_cast<TINIEntry*>(form->FindComponent("secMenuCreateAll"))->Control(), nullptr);

    dynamic_cast<TINIEntry*>(form->FindComponent("secMenuCreateAll"))->SetAsBoolean(false);
    EXPECT_FALSE(MenuItemShown(all));
}

namespace {

// A demo window as a person uses it over several runs: its stores and its registry in the
// test's folder (the registry given the demo's starting values), one user's records.
class DemoRuns : public ::testing::Test {
protected:
    DemoRuns() {
        RegisterDemoClasses();
        PrepareDemoRegistry(dir.File("registry"), DEMO_SEED_HIVE);
    }
    ~DemoRuns() override { SetRegistryBase(""); }
    std::unique_ptr<TFDemo, FreeComponent> Start(const std::string& user = "ana") {
        std::unique_ptr<TFDemo, FreeComponent> form(
            new TFDemo(nullptr, DEMO_FORM_FILE, TDemoOptions{dir.Path().string(), user}));
        form->Show();
        Application().ProcessMessages();
        return form;
    }
    TINIEntry* Entry(TFDemo* form, const char* name) {
        auto* e = dynamic_cast<TINIEntry*>(form->FindComponent(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    void ShowPage(TFDemo* form, const char* section) {
        form->ComboBox1()->SetItemIndex(form->ComboBox1()->Items()->IndexOf(section));
        form->BitBtn3Click(form);
        Application().ProcessMessages();
    }
    void TypeInto(TFDemo* form, const char* entry, const std::string& text) {
        auto* edit = dynamic_cast<TEdit*>(Entry(form, entry)->Control());
        ASSERT_NE(edit, nullptr) << entry << " has no edit on the page";
        edit->SelectAll();
        TypeText(edit, text);
    }
    std::string Ini() { return ReadFile(dir.File("INIDemo.ini")); }
    std::string Hive() {
        return ReadFile(dir.File("registry") + "/" + ComputerName() + "/HKEY_CURRENT_USER.reg");
    }

    norvane::test::TempDir dir;
};

}  // namespace

// Values typed on a plain page, a page two links deep, a multi-section's key and a
// registry-bound page survive "Save and close" and come back at the next start.
TEST_F(DemoRuns, TypedValuesSurviveARestart) {
    {
        auto form = Start();
        EXPECT_EQ(Entry(form.get(), "sec30Default")->AsString(), "Quillmark 4.2") << "the starting hive is read";
        ShowPage(form.get(), "secModem");
        TypeInto(form.get(), "secModemConfig", "ATZ&F");
        ShowPage(form.get(), "secRacun");  // Application > Input, two links deep from the root
        TypeInto(form.get(), "secRacunMjesto", "Šibenik");
        ShowPage(form.get(), "secPors");
        TPanelList* bar = dynamic_cast<TINIMultiSection*>(form->FindComponent("secPors"))->KeyBar();
        ASSERT_NE(bar, nullptr);
        UserChoosesItem(bar->KeyCombo(), 1);
        TypeInto(form.get(), "secPorsInBuffer", "2048");
        ShowPage(form.get(), "sec30Editor");
        TypeInto(form.get(), "sec30EditorTheme", "Slate");
        SavePictureIfAsked(form.get(), "demo-registry-editor");
        form->BitBtn1Click(form.get());  // Save and close
    }
    EXPECT_NE(Ini().find("[Modem]\nConfig=\"ATZ&F\"\n"), std::string::npos) << Ini();
    EXPECT_NE(Ini().find("Mjesto=\"Šibenik\""), std::string::npos) << Ini();
    EXPECT_NE(Ini().find("[Definitions\\Ports\\COM2]\nInBuffer=2048\n"), std::string::npos) << Ini();
    EXPECT_NE(Hive().find("\"Theme\"=\"Slate\""), std::string::npos) << Hive();
    EXPECT_NE(Hive().find("\"FontSize\"=\"11\""), std::string::npos) << "values not typed stay as they were";

    auto again = Start();
    EXPECT_EQ(Entry(again.get(), "secModemConfig")->AsString(), "ATZ&F");
    EXPECT_EQ(Entry(again.get(), "secRacunMjesto")->AsString(), "Šibenik");
    EXPECT_EQ(Entry(again.get(), "sec30EditorTheme")->AsString(), "Slate");
    auto* ports = dynamic_cast<TINIMultiSection*>(again->FindComponent("secPors"));
    ports->SelectKey("COM2");
    EXPECT_EQ(Entry(again.get(), "secPorsInBuffer")->AsInteger(), 2048);
}

// A first start and "Save and close" without an edit: what shows only for want of a default
// (a style list without styles, the first installed font) is neither marked nor written.
TEST_F(DemoRuns, ASaveWithoutAnEditWritesNothingNobodyChose) {
    {
        auto form = Start();
        form->BitBtn2Click(form.get());  // Create all pages
        Application().ProcessMessages();
        for (const char* name : {"secKontroleStil", "secStylesFont", "secFontsFont", "secAllEntriesFontName"}) {
            auto* entry = Entry(form.get(), name);
            EXPECT_FALSE(entry->NeedsStoring()) << name;
            EXPECT_FALSE(entry->ShowsModifiedMark()) << name;
        }
        form->BitBtn1Click(form.get());  // Save and close
    }
    for (const char* key : {"\nStil=", "\nFont=", "\nFontName="}) EXPECT_EQ(Ini().find(key), std::string::npos) << key << "\n" << Ini();
}

// Each user's window comes back where he left it, in the font he applied.
TEST_F(DemoRuns, PlacementAndFontPerUser) {
    struct Choice {
        const char* user;
        TRect window;
        const char* font;
        int size;
    } choices[] = {{"ana", Bounds(40, 30, 700, 560), "Arial", 10}, {"bob", Bounds(120, 90, 660, 600), "Courier New", 9}};
    for (const Choice& c : choices) {
        auto form = Start(c.user);
        ShowPage(form.get(), "secFormFont");
        auto* font = dynamic_cast<TINICustomSection*>(form->FindComponent("secFormFont"));
        font->FieldByName("FontName")->SetAsString(c.font);
        font->FieldByName("Size")->SetAsInteger(c.size);
        ClickButton(Entry(form.get(), "secFormFontApply")->Control());
        EXPECT_EQ(form->Font().Name(), c.font) << "Apply gives the window the font at once";
        EXPECT_EQ(form->pnlEdit()->Font().Name(), c.font) << "and its controls";
        UserPlacesWindow(form.get(), c.window.Left + 4, c.window.Top + 23, c.window.Width() - 8, c.window.Height() - 27);
        EXPECT_EQ(form->BoundsRect(), c.window);
        form->BitBtn1Click(form.get());  // Save and close
    }
    EXPECT_NE(Ini().find("[Group\\DefaultGroup\\User\\ana\\FormFont]"), std::string::npos) << Ini();
    EXPECT_NE(Ini().find("[Group\\DefaultGroup\\User\\bob\\Forms\\TFDemo]"), std::string::npos) << Ini();
    for (const Choice& c : choices) {
        auto form = Start(c.user);
        EXPECT_EQ(form->BoundsRect(), c.window) << c.user;
        EXPECT_EQ(form->Font().Name(), c.font) << c.user;
        EXPECT_EQ(form->Font().Size(), c.size) << c.user;
    }
}

// With the Button entry not on the page, the paint box shows its text but no picture.
TEST_F(DemoRuns, PaintBoxDrawsTheButtonsGlyphOnlyWithTheButton) {
    auto form = Start();
    ShowPage(form.get(), "secAllEntries");
    auto* box = dynamic_cast<TINIEntryPaintBox*>(Entry(form.get(), "secAllEntriesPaintBox"))->GetPaintBox();
    ASSERT_NE(box, nullptr);
    auto coloured = [&] {
        return CountPixels(box, [](uint32_t p) {
            const int r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
            return std::max({r, g, b}) - std::min({r, g, b}) > 60;
        });
    };
    EXPECT_GT(coloured(), 10) << "the glyph drawn at the centre";
    Entry(form.get(), "secAllEntriesButton")->SetVisible(false);
    ShowPage(form.get(), "secAllEntries");
    box = dynamic_cast<TINIEntryPaintBox*>(Entry(form.get(), "secAllEntriesPaintBox"))->GetPaintBox();
    EXPECT_EQ(coloured(), 0);
}

// The tree tool reads the demo's own form (its window class and handlers unknown to it):
// it describes what the stores hold, and its write pass brings a store in line.
TEST_F(DemoRuns, TheTreeToolReadsTheDemosForm) {
    {
        auto form = Start();
        Entry(form.get(), "secModemConfig")->SetAsString("ATZ");
        Entry(form.get(), "sec30EditorTheme")->SetAsString("Slate");
        form->BitBtn1Click(form.get());
    }
    const std::string stores = " --dirs " + dir.Path().string() + " --registry-base " + dir.File("registry");
    auto run = [&](const std::string& args) {
        auto result = norvane::test::RunCommand(std::string(NORVANE_TREE_EXE) + " " + args);
        EXPECT_EQ(result.status, 0) << result.out;
        return result.out;
    };
    std::string out = run(std::string("describe ") + DEMO_FORM_FILE + stores + " --user ana");
    EXPECT_NE(out.find("Section \"Modem\"={\r\n\t\tField \"Config\"=\"ATZ\"\t; from " + dir.File("INIDemo.ini") + "\r\n"),
              std::string::npos)
        << "the demo reads the administrator's layers: each value says where it comes from\n"
        << out;
    EXPECT_NE(out.find("Field \"Theme\"=\"Slate\""), std::string::npos) << out;
    EXPECT_NE(out.find("Field \"FontSize\"=\"11\""), std::string::npos) << "numbers from the hive" << out;
    EXPECT_NE(out.find("Section \"Database\""), std::string::npos) << "nested sections described" << out;

    std::string check = run(std::string("check ") + DEMO_FORM_FILE);
    EXPECT_NE(check.find("object FDemo: TFDemo\n"), std::string::npos) << "the window's class kept";
    EXPECT_NE(check.find("OnClick = BitBtn1Click"), std::string::npos) << "its handlers kept by name";

    // A value out of its bounds, put there by hand, is brought in line by a write pass.
    std::string ini = Ini();
    ini.replace(ini.find("[Modem]\n"), 8, "[Modem]\nTimeOut=500\n");
    WriteFile(dir.File("INIDemo.ini"), ini);
    run(std::string("write ") + DEMO_FORM_FILE + stores);
    EXPECT_NE(Ini().find("TimeOut=128"), std::string::npos) << Ini();
}

// F5 on the Ports page opens the search over the four ports with their grid values, with
// the filter the demo turns on.
TEST_F(DemoRuns, SearchOnThePortsPage) {
    auto form = Start();
    ShowPage(form.get(), "secDefinitions");
    TPanelList* bar = dynamic_cast<TINIMultiSection*>(form->FindComponent("secPors"))->KeyBar();
    ASSERT_NE(bar, nullptr);
    bar->KeyCombo()->SetFocus();
    // As the window system delivers it: the window's shortcuts first (F5 is none of the
    // menu's), then the key combo.
    PressKeyInWindow(form.get(), VK_F1 + 4);
    auto* dialog = dynamic_cast<TfrmGetSection*>(form->Norvane()->SearchForm());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(dialog->LV()->ItemCount(), 4);
    EXPECT_EQ(dialog->LV()->ColumnCount(), 7) << "the key and the six grid entries";
    EXPECT_EQ(ListViewCell(dialog->LV(), 1, 1), "9600");
    EXPECT_NE(dialog->FilterEdit(), nullptr);
    SavePictureIfAsked(dialog, "demo-search-ports");
}

// Every caption, tab, value and check box of every page of the demo reads (4.5:1 or more
// against what lies behind it) in a dark and a high-contrast palette, as Qt's own widgets
// do, and in the light one again: the desktop's colours change while the pages show.
TEST_F(DemoRuns, EveryTextReadsInDarkAndHighContrastPalettes) {
    struct Restore {
        ~Restore() { UseColourScheme(ColourScheme::Light); }
    } restore;
    auto form = Start();
    form->BitBtn2Click(form.get());  // Create all pages
    Application().ProcessMessages();
    TTabControl* tabs = form->Norvane()->TabControl();
    ASSERT_NE(tabs, nullptr);
    for (ColourScheme scheme : {ColourScheme::Dark, ColourScheme::HighContrast, ColourScheme::Light}) {
        UseColourScheme(scheme);
        std::vector<std::string> faint;
        auto measure = [&](TControl* c, const TRect& area, const std::string& what) {
            if (area.Width() < 4 || area.Height() < 4) return;
            for (TWinControl* p = c->Parent(); p; p = p->Parent())
                if (auto* box = dynamic_cast<TScrollBox*>(p)) box->ScrollInView(c);
            // A caption covered by the check box that speaks for itself is nothing to read.
            const double ratio = TextContrast(c, area);
            if (ratio >= 0 && ratio < 4.5) faint.push_back(what + " " + std::to_string(ratio).substr(0, 4) + ":1");
        };
        for (int32_t t = 0; t < tabs->Tabs()->Count(); ++t) {
            UserSelectsTab(tabs, t);
            tabs->SetFocus();
            Application().ProcessMessages();
            const std::string page = tabs->Tabs()->Get(t);
            for (const TRect& r : tabs->TabRects())
                measure(tabs, Rect(r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 3), page + ": a tab");
            auto visit = [&](auto&& self, TWinControl* parent) -> void {
                for (int32_t i = 0; i < parent->ControlCount(); ++i) {
                    TControl* c = parent->Controls(i);
                    if (!c->Showing() || !c->Enabled()) continue;
                    const std::string what = page + ": " + c->ClassName() + " '" + c->Caption() + "'";
                    if (auto* label = dynamic_cast<TLabel*>(c); label && !label->Caption().empty())
                        measure(c, c->ClientRect(), what);
                    else if (auto* edit = dynamic_cast<TCustomEdit*>(c); edit && !edit->Text().empty())
                        measure(c, Rect(3, 3, c->Width() - 3, c->Height() - 3), what);
                    else if (auto* combo = dynamic_cast<TComboBox*>(c); combo && !combo->Text().empty())
                        measure(c, Rect(3, 3, c->Width() - 20, c->Height() - 3), what + " showing '" + combo->Text() + "'");
                    else if (auto* box = dynamic_cast<TCheckBox*>(c); box && !box->Caption().empty())
                        measure(c, Rect(20, 0, c->Width(), c->Height()), what);
                    else if (dynamic_cast<TPaintBox*>(c))
                        measure(c, Rect(0, 0, c->Width(), 18), what + ", its first line");
                    if (auto* win = dynamic_cast<TWinControl*>(c)) self(self, win);
                }
            };
            visit(visit, form.get());
            SavePictureIfAsked(form.get(), "scheme" + std::to_string(static_cast<int>(scheme)) + "-" + page);
        }
        std::string all;
        for (const auto& f : faint) all += "\n  " + f;
        EXPECT_TRUE(faint.empty()) << "scheme " << static_cast<int>(scheme) << ", too faint to read:" << all;
    }
}

// Right to left the pages mirror as Qt's layouts do: captions to the right of their fields,
// the first column on the right, the section tabs starting at the right edge.
TEST_F(DemoRuns, PagesMirrorRightToLeft) {
    struct Restore {
        ~Restore() { UseRightToLeft(false); }
    } restore;
    UseRightToLeft(true);
    auto form = Start();
    form->BitBtn2Click(form.get());  // Create all pages
    Application().ProcessMessages();
    TTabControl* tabs = form->Norvane()->TabControl();
    ASSERT_NE(tabs, nullptr);
    for (int32_t t = 0; t < tabs->Tabs()->Count(); ++t) {
        UserSelectsTab(tabs, t);
        Application().ProcessMessages();
        SavePictureIfAsked(form.get(), "right-to-left-" + tabs->Tabs()->Get(t));
    }
    UserSelectsTab(tabs, tabs->Tabs()->IndexOf("AllEntries"));
    Application().ProcessMessages();
    auto* text = dynamic_cast<TINIEntry*>(form->FindComponent("secAllEntriesString"));
    auto* date = dynamic_cast<TINIEntry*>(form->FindComponent("secAllEntriesDate"));
    ASSERT_TRUE(text && date && text->CaptionLabel());
    auto x = [&](TControl* c) { return PositionIn(c, form.get()).X; };
    EXPECT_GT(x(text->CaptionLabel()), x(text->Control())) << "the caption right of its field";
    EXPECT_GT(x(text->Control()), x(date->Control())) << "the first column on the right";
    const std::vector<TRect> rects = tabs->TabRects();
    EXPECT_GT(rects[0].Left, rects[1].Left) << "the first tab at the right";
    // A number's arrows at the left end of its field, as a spin box's.
    auto* number = dynamic_cast<TINIEntry*>(form->FindComponent("secAllEntriesInteger"));
    auto* spin = number ? dynamic_cast<TSpinEdit*>(number->Control()) : nullptr;
    ASSERT_NE(spin, nullptr);
    EXPECT_LT(spin->ButtonsRect().Right, spin->Width() / 2) << "the arrows at the left";
}

// In German (the demo's --lang de): the form's texts from the demo's catalogue, the
// library's from its own, the stored values and keys as they were.
TEST_F(DemoRuns, ShowsItsPagesInGerman) {
    struct Restore {
        ~Restore() { RemoveTranslations(); }
    } restore;
    ASSERT_TRUE(InstallTranslations("de_DE", {"norvane-demo"}));
    auto form = Start();
    form->BitBtn2Click(form.get());  // Create all pages
    Application().ProcessMessages();
    EXPECT_EQ(form->CheckBox1()->Caption(), "Feld vor dem Erstellen ausblenden");
    TTabControl* tabs = form->Norvane()->TabControl();
    ASSERT_NE(tabs, nullptr);
    EXPECT_GE(tabs->Tabs()->IndexOf("Anzeigen"), 0) << "the section Displays by its German caption";
    EXPECT_EQ(Entry(form.get(), "secAllEntriesFloat")->DisplayLabel(), "Gleitkommazahl (CaptionStyle=csUp)");
    EXPECT_EQ(Entry(form.get(), "secAllEntriesDate")->DisplayLabel(), "Datum");
    EXPECT_EQ(Entry(form.get(), "secAllEntriesDate")->FieldName(), "Date");
    auto* items = dynamic_cast<TINIEntryOneOfStrings*>(Entry(form.get(), "secAllEntriesOneOfStrings"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->Descriptions()->Get(0), "Eintrag 1");
    EXPECT_EQ(items->Items()->Get(0), "Item 1") << "a stored value stays";
    ASSERT_NE(form->Norvane()->SettingsSearch(), nullptr);
    EXPECT_EQ(AccessibleName(form->Norvane()->SettingsSearch()->Box()), "Einstellungen durchsuchen");
    TypeInto(form.get(), "secAllEntriesString", "Hallo");
    form->Norvane()->Write();
    EXPECT_NE(Ini().find("[AllEntries]\nString=\"Hallo\"\n"), std::string::npos) << Ini();
}
