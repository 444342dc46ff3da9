// Window placements kept between runs (in a file of their own and as keys of a section) and
// the font section: what is read back, what reaches the file, and what the page shows.
#include <gtest/gtest.h>

#include <cstdio>

#include "TestSupport.h"
#include "norvane/model/INIPage.h"
#include "norvane/persistence/FSaver.h"
#include "norvane/persistence/INISaver.h"
#include "norvane/persistence/INISecEx.h"
#include "norvane/platform/core/DataModule.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/ExtCtrls.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::Owned;
using norvane::test::ReadFile;
using norvane::test::WriteFile;
using namespace norvane::uitest;

namespace {

// Two window classes, so that their class names differ.
class TFMain : public TForm {
public:
    using TForm::TForm;
};
class TFOther : public TForm {
public:
    using TForm::TForm;
};

// Gives null when the section has no field of that name or when the field is not a TINIEntry,
// since the cast is checked. Callers here compare Control() afterwards, so the keys passed must be
// real entries.
TINIEntry* EntryOf(TINICustomSection* section, const std::string& key) {
    return dynamic_cast<TINIEntry*>(section->FieldByName(key));
}

// Takes the text by value, so the constant form texts keep their placeholder for the next test.
// The search starts from the front again after each replacement and stops when no placeholder of
// five characters is left.
std::string WithDir(std::string text, const norvane::test::TempDir& dir) {
    for (size_t at; (at = text.find("%DIR%")) != std::string::npos;) text.replace(at, 5, dir.Path().string());
    return text;
}

// --- a placement in a file of its own ------------------------------------------------------

const char* kSavedForm = R"(object FMain: TFMain
  Left = 100
  Top = 50
  Width = 500
  Height = 300
  BorderStyle = %BORDER%
  object FormSaver: TFormSaver
    INIFileName = '%DIR%/place.ini'
  end
end
)";

// Works on one place.ini in a temporary directory per test. Loading a form restores its placement
// and destroying the form saves it, so the tests put forms in inner scopes and look at the file
// once the scope has closed.
class FormSaverTest : public ::testing::Test {
protected:
    FormSaverTest() {
        // Registration comes before any Load, because the form text names TFormSaver by its class
        // name and the reader has to create it from that.
        RegisterPersistenceClasses();
        SaveFormPosition() = true;
        SaveFormSize() = true;
    }
    // The two switches are shared by the whole process. Putting them back to true here keeps a
    // test that turned one off from changing what the next test writes.
    ~FormSaverTest() override {
        SaveFormPosition() = true;
        SaveFormSize() = true;
    }
    // A form as loaded from its form data (its saver restores on the way).
    Owned<TFMain> Load(const std::string& border = "bsSizeable", TOnGetSectionName rename = {}) {
        // The border style goes into the text rather than being set afterwards, because the saver
        // restores during the read and already needs to know whether the size may change.
        Owned<TFMain> form(new TFMain(nullptr));
        std::string text = WithDir(kSavedForm, dir);
        text.replace(text.find("%BORDER%"), 8, border);
        if (rename) {
            // The handler is in place before the saver's restore, as a bound method would be.
            form->DefineMethod("Rename", rename);
            // Replacing zero characters inserts the event line in front of the INIFileName line.
            // The indentation in the search string makes it match the start of that line, inside
            // the saver's own block.
            text.replace(text.find("    INIFileName"), 0, "    OnGetSectionName = Rename\n");
        }
        ReadComponentText(text, form.get(), "Unit.dfm");
        return form;
    }
    // Reads the file afresh at every call, so a test sees what has reached the disk at that moment
    // and not what a live form still holds.
    std::string File() { return ReadFile(dir.File("place.ini")); }

    norvane::test::TempDir dir;
};

// The first form starts without a file and keeps its design. Its destruction at the end of the
// scope writes the record, and the second form reads it back.
TEST_F(FormSaverTest, WritesInOrderAndRestoresNextTime) {
    {
        auto form = Load();
        EXPECT_EQ(form->Left(), 100) << "nothing stored yet: the designed placement stays";
        form->SetBounds(120, 80, 640, 410);
    }
    // The whole file is compared, so the order of the keys, the section name with its single
    // backslash and the absence of further lines are all pinned down.
    EXPECT_EQ(File(), "[Form\\FormData]\nLeft=120\nTop=80\nWidth=640\nHeight=410\nState=0\n");
    auto again = Load();
    // Rect takes edges while the file holds sizes: 120 + 640 gives the right edge 760, and 80 +
    // 410 gives the bottom edge 490.
    EXPECT_EQ(again->BoundsRect(), Rect(120, 80, 760, 490));
    EXPECT_EQ(again->WindowState(), wsNormal);
}

// Made in code, with no form data to call Loaded: restored just before the window is
// first shown, saved when it goes.
TEST_F(FormSaverTest, MadeInCodeRestoresWhenFirstShown) {
    // SetBounds wants width and height, so the edges are subtracted: Rect(10, 20, 410, 320) makes
    // a window of 400 by 300. The saver is owned by the form and goes with it; Loaded is
    // deliberately not called, which leaves Show as the trigger.
    auto window = [&](TRect bounds) {
        Owned<TForm> form(new TForm(nullptr));
        form->SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
        auto* saver = new TFormSaver(form.get());
        saver->SetINIFileName(dir.File("place.ini"));
        return form;
    };
    {
        auto form = window(Rect(10, 20, 410, 320));
        form->Show();
        EXPECT_EQ(form->Left(), 10) << "nothing stored yet";
        form->SetBounds(130, 90, 500, 350);
    }
    EXPECT_NE(File().find("Left=130\nTop=90\nWidth=500\nHeight=350"), std::string::npos) << File();
    auto again = window(Rect(10, 20, 410, 320));
    EXPECT_EQ(again->Left(), 10) << "not before it is shown: the application may still set it up";
    again->Show();
    EXPECT_EQ(again->BoundsRect(), Rect(130, 90, 630, 440));
}

// For both border styles the stored position is used and the stored size is ignored: 10 + 500 and
// 20 + 300 give the edges 510 and 320, not the 900 by 700 in the file.
TEST_F(FormSaverTest, DialogsKeepTheirDesignedSize) {
    for (const char* border : {"bsDialog", "bsSingle"}) {
        WriteFile(dir.File("place.ini"), "[Form\\FormData]\nLeft=10\nTop=20\nWidth=900\nHeight=700\nState=0\n");
        {
            auto form = Load(border);
            EXPECT_EQ(form->BoundsRect(), Rect(10, 20, 510, 320)) << border;
            form->SetLeft(30);
        }
        // Width and Height from before are still there, because saving replaces single keys and
        // leaves the others in the section alone.
        EXPECT_EQ(File(), "[Form\\FormData]\nLeft=30\nTop=20\nWidth=900\nHeight=700\nState=0\n")
            << border << ": the size is never written";
        std::filesystem::remove(dir.File("place.ini"));
        // Loading and destroying at once is enough to save. With the old file removed, a Width
        // found now could come only from this save.
        Load(border).reset();
        EXPECT_EQ(File().find("Width"), std::string::npos) << border;
    }
}

// The first half checks what closing a maximized window writes. The second half gives the record
// bounds that differ from the design, so that using them by mistake would show.
TEST_F(FormSaverTest, MaximizedIsStoredAsTwoAndOpensWithoutTheStoredBounds) {
    {
        auto form = Load();
        form->Show();
        UserMaximizesWindow(form.get());
        EXPECT_EQ(form->WindowState(), wsMaximized) << "the window manager's maximize reaches the form";
    }
    EXPECT_NE(File().find("State=2\n"), std::string::npos) << File();
    WriteFile(dir.File("place.ini"), "[Form\\FormData]\nLeft=10\nTop=20\nWidth=900\nHeight=700\nState=2\n");
    auto again = Load();
    EXPECT_EQ(again->WindowState(), wsMaximized);
    // These are the designed edges, 100 + 500 and 50 + 300. The stored 10, 20, 900 and 700 take no
    // part while State is 2.
    EXPECT_EQ(again->BoundsRect(), Rect(100, 50, 600, 350));
}

// The handler receives the default section name and may change it in place. The changed name must
// hold for both reading and writing, which is why the final file has no Form\FormData section.
TEST_F(FormSaverTest, RecordNamedByTheApplication) {
    WriteFile(dir.File("place.ini"), "[Other]\nLeft=7\nTop=8\n");
    TOnGetSectionName rename = [](TObject*, std::string& name) {
        EXPECT_EQ(name, "Form\\FormData");
        name = "Other";
    };
    {
        auto form = Load("bsSizeable", rename);
        EXPECT_EQ(form->Left(), 7);
        EXPECT_EQ(form->Top(), 8);
    }
    // Left and Top come from the stored record. Width and Height were absent from it, so the
    // designed 500 and 300 stayed in force and are now written along with the state.
    EXPECT_EQ(File(), "[Other]\nLeft=7\nTop=8\nWidth=500\nHeight=300\nState=0\n");
}

// A window stored off the screen (its screen has gone, to the right or to the left) comes
// back whole on the screen; sizes below 96 x 36 grow; numbers that are none keep the form's
// own values.
TEST_F(FormSaverTest, StoredValuesLimited) {
    // This form exists just to ask which screen it is on, so the expected edges follow the real
    // screen size instead of assuming one.
    Owned<TFMain> probe(new TFMain(nullptr));
    const TRect screen = Screen().MonitorRectOf(probe.get());
    // Each row leaves some keys out, and those keep the designed 100, 50, 500 and 300. In the row
    // with Width=20 and Height=10 the size grows to 96 by 36, which gives the edges 196 and 86. In
    // the last row 0x20 is read as 32, abc leaves Top at 50, and the unknown state 7 counts as
    // normal.
    struct Case {
        const char* stored;
        TRect expected;
    } cases[] = {
        {"Left=5000\nTop=-40\n", Rect(screen.Right - 500, screen.Top, screen.Right, screen.Top + 300)},
        {"Left=-896\nTop=9000\n", Rect(screen.Left, screen.Bottom - 300, screen.Left + 500, screen.Bottom)},
        {"Left=-300\nTop=10\n", Rect(screen.Left, 10, screen.Left + 500, 310)},  // partly on it
        {"Width=20000\nHeight=10\n", Rect(screen.Left, 50, screen.Left + 20000, 86)},  // wider than it
        {"Width=20\nHeight=10\n", Rect(100, 50, 196, 86)},
        {"Left=0x20\nTop=abc\nState=7\n", Rect(32, 50, 532, 350)},
    };
    for (const Case& c : cases) {
        // Written anew in each pass, because the form of the pass before saved its corrected
        // placement over the file when it was destroyed.
        WriteFile(dir.File("place.ini"), std::string("[Form\\FormData]\n") + c.stored);
        auto form = Load();
        EXPECT_EQ(form->BoundsRect(), c.expected) << c.stored;
        EXPECT_EQ(form->WindowState(), wsNormal) << c.stored;
    }
}

// The position switch governs writing alone: Left=10 is still applied on loading, but the move to
// 44, 55 is not stored. The new size is stored, since its own switch is still on.
TEST_F(FormSaverTest, SwitchedOffPositionIsReadButNotWritten) {
    WriteFile(dir.File("place.ini"), "[Form\\FormData]\nLeft=10\nTop=20\n");
    SaveFormPosition() = false;
    {
        auto form = Load();
        EXPECT_EQ(form->Left(), 10);
        form->SetBounds(44, 55, 600, 400);
    }
    EXPECT_EQ(File(), "[Form\\FormData]\nLeft=10\nTop=20\nWidth=600\nHeight=400\nState=0\n");
    SaveFormSize() = false;
    // With both switches off, a further load and close must leave the file exactly as it was.
    Load().reset();
    EXPECT_EQ(File(), "[Form\\FormData]\nLeft=10\nTop=20\nWidth=600\nHeight=400\nState=0\n");
}

// A saver owned by something else than a form, and one without a file it can write, do nothing
// and fail nothing.
TEST_F(FormSaverTest, NothingToDoIsNoFailure) {
    {
        // A data module is no window, so the saver finds no form to work for. Loaded is called by
        // hand, as nothing reads this module from form data.
        TDataModule module(nullptr);
        auto* saver = new TFormSaver(&module);
        saver->SetINIFileName(dir.File("place.ini"));
        saver->Loaded();
        EXPECT_EQ(saver->Form(), nullptr);
    }
    // Checked after the module has gone, so it covers the saver's destruction as well as its
    // Loaded.
    EXPECT_FALSE(std::filesystem::exists(dir.File("place.ini")));
    // A directory in the place of the file makes both opening it for reading and writing it fail,
    // whatever rights the test runs with. Loading meets the first failure, destroying the form the
    // second.
    std::filesystem::create_directory(dir.File("place.ini"));
    EXPECT_NO_THROW(Load().reset());
}

// --- placements as keys of a section -------------------------------------------------------

const char* kMultiForm = R"(object FMain: TFMain
  Left = 100
  Top = 50
  Width = 360
  Height = 360
  object Norvane: TNorvane
    FileName = 'forms.ini'
    Dirs.Public = '%DIR%'
    Dirs.UseRunDirInstead = False
    object secForms: TINIMultiSectionFormSaver
      SectionName = 'Forms'
    end
  end
  object Saver: TINIFormSaver
    Section = secForms
  end
end
)";

// Here the placements live in one shared section, with one record per window. TINIFormSaver works
// between its window and that section, and the record is stored when the window is asked whether
// it may close, so the tests call CloseQuery where the other fixture destroys the form.
class INIFormSaverTest : public ::testing::Test {
protected:
    INIFormSaverTest() {
        RegisterNorvaneClasses();
        RegisterPersistenceClasses();
    }
    Owned<TFMain> Load() {
        Owned<TFMain> form(new TFMain(nullptr));
        ReadComponentText(WithDir(kMultiForm, dir), form.get(), "Unit.dfm");
        return form;
    }
    static TINIMultiSectionFormSaver* Section(TForm* form) {
        // The section stands inside the Norvane object in the form text, yet it is looked up on
        // the form, which owns what is read from its form data.
        return dynamic_cast<TINIMultiSectionFormSaver*>(form->FindComponent("secForms"));
    }
    static TINIFormSaver* Saver(TForm* form) { return dynamic_cast<TINIFormSaver*>(form->FindComponent("Saver")); }
    std::string File() { return ReadFile(dir.File("forms.ini")); }
    // A second window of another class keeping its placement in the first one's section.
    Owned<TForm> OtherWindow(TForm* main, TFormBorderStyle border, TRect bounds) {
        Owned<TForm> other(new TFOther(nullptr));
        other->SetBorderStyle(border);
        other->SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
        auto* saver = new TINIFormSaver(other.get());
        saver->SetSection(Section(main));
        // Stands in for the end of a load from form data: the saver restores the placement and
        // hooks the close question here. The section and the bounds therefore have to be set
        // before.
        saver->Loaded();
        return other;
    }

    norvane::test::TempDir dir;
};

// The designed 360 by 360 equals the default size, so a first save leaves just the position in the
// file. Each window's record is keyed by its class name.
TEST_F(INIFormSaverTest, DefaultsAreNotWrittenAndClassNamesAreKeys) {
    auto form = Load();
    EXPECT_TRUE(form->CloseQuery());
    EXPECT_NE(File().find("X=100\nY=50\n"), std::string::npos) << File();
    for (const char* key : {"Width=", "Height=", "State="})
        EXPECT_EQ(File().find(key), std::string::npos) << key << " is at its default\n" << File();

    auto other = OtherWindow(form.get(), bsDialog, Rect(30, 40, 530, 440));
    other->SetBounds(33, 44, 500, 400);
    EXPECT_TRUE(other->CloseQuery());
    auto* section = Section(form.get());
    // Reads the section from the file again, so the checks below concern stored records and not
    // values left in memory.
    section->Read();
    EXPECT_TRUE(section->SelectExistingKey("TFMain"));
    // Selecting a key also makes it the current record. The X and Width read next are therefore
    // those of TFOther, and this call has to come after the one for TFMain.
    EXPECT_TRUE(section->SelectExistingKey("TFOther"));
    EXPECT_EQ(section->FieldByName("X")->AsInteger(), 33);
    EXPECT_EQ(section->FieldByName("Width")->AsInteger(), 360) << "a dialog's size is not stored";

    // Restored next time: the dialog's designed size stays.
    WriteFile(dir.File("forms.ini"), File() + "");
    auto again = OtherWindow(form.get(), bsDialog, Rect(0, 0, 250, 150));
    // Position from the record, size from the design: 33 + 250 gives 283 and 44 + 150 gives 194.
    EXPECT_EQ(again->BoundsRect(), Rect(33, 44, 283, 194));
}

// Made in code, a saver hooks its window when it is first shown; plain windows (of the
// generic class) keep a record each, under their names.
TEST_F(INIFormSaverTest, MadeInCodeAndPlainWindowsKeepARecordEach) {
    auto main = Load();
    // Both windows are plain TForm, so a class name would give them the same key; the component
    // name tells them apart. Loaded is not called, which leaves the hooking to the first Show.
    auto plain = [&](const char* name, TRect bounds) {
        Owned<TForm> form(new TForm(nullptr));
        form->SetName(name);
        form->SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
        (new TINIFormSaver(form.get()))->SetSection(Section(main.get()));
        return form;
    };
    {
        auto editor = plain("Editor", Rect(10, 10, 310, 210));
        auto options = plain("Options", Rect(20, 20, 320, 220));
        editor->Show();
        options->Show();
        editor->SetBounds(111, 122, 300, 200);
        options->SetBounds(211, 222, 300, 200);
        EXPECT_TRUE(editor->CloseQuery());
        EXPECT_TRUE(options->CloseQuery());
    }
    EXPECT_NE(File().find("[Forms\\Editor]\nX=111\nY=122"), std::string::npos) << File();
    EXPECT_NE(File().find("[Forms\\Options]\nX=211\nY=222"), std::string::npos) << File();
    // A new window with the name used before finds the old record. It starts at 0, 0, so the 111
    // and 122 after Show can have come only from the file.
    auto editor = plain("Editor", Rect(0, 0, 300, 200));
    editor->Show();
    EXPECT_EQ(editor->Left(), 111);
    EXPECT_EQ(editor->Top(), 122);
}

// Covers three runs over the same file: closing maximized, opening maximized with the designed
// bounds, and opening from a record whose position lies outside the screen.
TEST_F(INIFormSaverTest, MaximizedAndOffScreenRestores) {
    {
        auto form = Load();
        form->Show();
        UserMaximizesWindow(form.get());
        form->CloseQuery();
    }
    EXPECT_NE(File().find("State=2"), std::string::npos) << File();
    {
        auto form = Load();
        EXPECT_EQ(form->WindowState(), wsMaximized);
        EXPECT_EQ(form->BoundsRect(), Rect(100, 50, 460, 410)) << "the stored bounds are not applied";
    }
    auto form = Load();
    auto* section = Section(form.get());
    section->SelectKey("TFMain");
    // State goes back to normal first, since bounds are ignored for a maximized record. Then Y is
    // put far below the screen and X below zero.
    section->FieldByName("State")->SetAsInteger(0);
    section->FieldByName("Y")->SetAsInteger(2000);
    section->FieldByName("X")->SetAsInteger(-5);
    // The edited values must reach the file, because the next Load builds a section of its own and
    // reads from there.
    section->Write();
    auto again = Load();
    const TRect screen = Screen().MonitorRectOf(again.get());
    // The window is moved up until its bottom edge meets the screen's. Were it taller than the
    // screen, its top edge would win, hence the larger of the two values.
    EXPECT_EQ(again->Top(), std::max(screen.Top, screen.Bottom - again->Height())) << "whole on the screen where it fits";
    EXPECT_EQ(again->Left(), 0) << "stored no lower than 0";
}

// Every close request stores the placement, then the application's own question decides;
// a saver that goes first gives the form its own question back.
TEST_F(INIFormSaverTest, CloseQuestionChained) {
    auto form = Load();
    int asked = 0;
    // The application's own handler, installed before the saver hooks in.
    Owned<TFMain> second(new TFMain(nullptr));
    // Installed before Loaded, so that the saver finds a handler to keep and call after its own
    // work. It refuses the close, which lets the test see that a refusal does not undo the
    // storing.
    second->SetOnCloseQuery([&](TObject*, bool& canClose) {
        ++asked;
        EXPECT_NE(ReadFile(dir.File("forms.ini")).find("[Forms\\TFMain-2]"), std::string::npos)
            << "stored before the application is asked";
        canClose = false;
    });
    auto* saver = new TINIFormSaver(second.get());
    saver->SetSection(Section(form.get()));
    // Both windows are of class TFMain and share the section. The suffix gives the second one a
    // record of its own, TFMain-2, which the handler above looks for.
    saver->SetOnGetSectionName([](TObject*, std::string& name) { name += "-2"; });
    saver->Loaded();
    second->SetLeft(77);
    EXPECT_FALSE(second->CloseQuery());
    EXPECT_EQ(asked, 1);
    EXPECT_NE(File().find("X=77"), std::string::npos) << "stored although the window stays\n" << File();

    // Freed while its window lives on. The window must then ask the application's handler
    // directly; a hook left behind would point into a destroyed saver.
    TINIFormSaver::Free(saver);
    second->SetLeft(88);
    EXPECT_FALSE(second->CloseQuery()) << "the application's question is back in place";
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(File().find("X=88"), std::string::npos) << "nothing stores once the saver is gone";
}

// The section can also show its records as a page of controls. The placement is stored first, so
// that there is a record with X=100 to show.
TEST_F(INIFormSaverTest, ShownOnAPageOfTheSection) {
    auto form = Load();
    form->CloseQuery();
    auto* section = Section(form.get());
    EXPECT_EQ(section->GetGroupName(0), "Form");
    form->Show();
    auto* area = new TScrollBox(form.get());
    area->SetParent(form.get());
    area->SetAlign(alClient);
    int32_t count = 0;
    section->CreatePage(form.get(), area, count);
    // Lets pending layout and paint events run, so the controls are looked at in their finished
    // state.
    Application().ProcessMessages();
    // Stops the test at a missing control, because the line after the loop uses the one for X
    // without a further check.
    for (const char* key : {"X", "Y", "Width", "Height", "State"})
        ASSERT_NE(EntryOf(section, key)->Control(), nullptr) << key;
    EXPECT_EQ(EntryOf(section, "X")->Control()->Text(), "100");
}

// --- across processes ------------------------------------------------------------------------

// Where a run of the placement program said its window was.
struct Placement {
    int state = -1;
    TRect form, window;
};

// Looks for a line such as "placed state=0 form=... window=..." and reads the numbers after the
// word. The program prints sizes, which are turned into edges here: window=1100,100,500,300
// becomes Rect(1100, 100, 1600, 400).
Placement Said(const std::string& out, const std::string& when) {
    Placement p;
    const size_t at = out.find(when + " state=");
    if (at == std::string::npos) return p;
    int fw, fh, ww, wh;
    std::sscanf(out.c_str() + at + when.size(), " state=%d form=%d,%d,%d,%d window=%d,%d,%d,%d", &p.state, &p.form.Left,
                &p.form.Top, &fw, &fh, &p.window.Left, &p.window.Top, &ww, &wh);
    p.form.Right = p.form.Left + fw;
    p.form.Bottom = p.form.Top + fh;
    p.window.Right = p.window.Left + ww;
    p.window.Bottom = p.window.Top + wh;
    return p;
}

// A program moved and resized on a second, high-density screen comes back there; started
// with that screen gone, it comes back on the one left; closed maximized, it opens
// maximized. The offscreen platform places windows, as X11 does.
TEST(PlacementAcrossProcesses, RestoredByTheNextStart) {
    norvane::test::TempDir dir;
    WriteFile(dir.File("two.json"),
              R"({"screens":[{"name":"a","x":0,"y":0,"width":1024,"height":768,"logicalDpi":96,"logicalBaseDpi":96},)"
              R"({"name":"b","x":1024,"y":0,"width":1280,"height":1024,"logicalDpi":192,"logicalBaseDpi":96}]})");
    WriteFile(dir.File("left.json"),
              R"({"screens":[{"name":"a","x":0,"y":0,"width":1024,"height":768,"logicalDpi":96,"logicalBaseDpi":96},)"
              R"({"name":"b","x":-1024,"y":0,"width":1024,"height":768,"logicalDpi":96,"logicalBaseDpi":96}]})");
    WriteFile(dir.File("one.json"),
              R"({"screens":[{"name":"a","x":0,"y":0,"width":1024,"height":768,"logicalDpi":96,"logicalBaseDpi":96}]})");
    for (const char* mode : {"file", "section"}) {
        // The variable set in front of the command chooses the screens for that one run. An empty
        // action lets the program start, report what it restored and close. A failing exit status
        // is reported, but the output is returned all the same for the later checks.
        auto run = [&](const char* screens, const std::string& action) {
            auto result = norvane::test::RunCommand("QT_QPA_PLATFORM=offscreen:configfile=" + dir.File(screens) + " " +
                                                    PLACEMENT_CHILD_EXE + " " + mode + " " + dir.Path().string() + " " +
                                                    action);
            EXPECT_EQ(result.status, 0) << result.out;
            return result.out;
        };
        SCOPED_TRACE(mode);
        std::string out = run("two.json", "place 1100 100 500 300");
        // The second screen has 192 dpi on a base of 96, a factor of two, so its 1280 by 1024
        // pixels count as 640 by 512. Starting at 1024, it ends at 1664. Without this setup the
        // rest would prove nothing, hence the assertion.
        ASSERT_NE(out.find("screen=1024,0,1664,512"), std::string::npos) << "the second screen, scaled twice\n" << out;
        EXPECT_EQ(Said(out, "placed").window, Rect(1100, 100, 1600, 400)) << out;

        out = run("two.json", "");
        EXPECT_EQ(Said(out, "restored").window, Rect(1100, 100, 1600, 400)) << out;
        EXPECT_EQ(Said(out, "restored").state, 0) << out;

        // The record still says 1100, which lies beyond the 1024 pixels that are left. The window
        // is pushed back until its right edge is at 1024, with its size kept, and the same run
        // then maximizes it.
        out = run("one.json", "maximize");
        const Placement back = Said(out, "restored");
        EXPECT_EQ(back.form.Right, 1024) << "whole on the screen that is left\n" << out;
        EXPECT_EQ(back.window.Right - back.window.Left, 500) << out;
        EXPECT_EQ(back.window.Bottom - back.window.Top, 300) << out;
        EXPECT_EQ(Said(out, "placed").state, 2) << out;

        out = run("one.json", "");
        EXPECT_EQ(Said(out, "restored").state, 2) << out;
        EXPECT_GT(Said(out, "restored").window.Right - Said(out, "restored").window.Left, 1000) << "it fills the screen\n" << out;

        // Left on a screen to the left of the primary one, which has gone since.
        std::filesystem::remove(dir.File("place.ini"));
        // Each mode writes a file of its own, and removing one that does not exist is no error, so
        // both are removed without asking. Otherwise the maximized state would carry over into the
        // next run.
        std::filesystem::remove(dir.File("forms.ini"));
        out = run("left.json", "place -900 100 500 300");
        // Placed at -900 with a width of 500, the window ends around -400, wholly on the left-hand
        // screen.
        EXPECT_LT(Said(out, "placed").window.Right, 0) << "on the left-hand screen\n" << out;
        out = run("one.json", "");
        EXPECT_EQ(Said(out, "restored").form.Left, 0) << "whole on the screen that is left\n" << out;
        EXPECT_EQ(Said(out, "restored").window.Right - Said(out, "restored").window.Left, 500) << out;
        // The next mode starts without any stored placement.
        std::filesystem::remove(dir.File("place.ini"));
        std::filesystem::remove(dir.File("forms.ini"));
    }
}

// --- the font section -----------------------------------------------------------------------

const char* kFontForm = R"(object FMain: TFMain
  Left = 0
  Top = 0
  Width = 600
  Height = 500
  Font.Color = clBlack
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold]
  object Norvane: TNorvane
    FileName = 'font.ini'
    Dirs.Public = '%DIR%'
    Dirs.UseRunDirInstead = False
    object secFont: TINISectionFont
      SectionName = 'FormFont'
    end
  end
end
)";

// Loads a form with a designed font and a font section, and keeps pointers to the section and its
// root. Tests change fields, then look at the font produced, the file, or the painted page.
class FontSectionTest : public ::testing::Test {
protected:
    FontSectionTest() : form(new TFMain(nullptr)) {
        RegisterNorvaneClasses();
        RegisterPersistenceClasses();
        ReadComponentText(WithDir(kFontForm, dir), form.get(), "Unit.dfm");
        font = dynamic_cast<TINISectionFont*>(form->FindComponent("secFont"));
        root = dynamic_cast<TNorvane*>(form->FindComponent("Norvane"));
    }
    // Builds the section's page in a scroll box that fills the form. What the page should contain,
    // such as the preview or the font button, has to be set before this call.
    void ShowPage() {
        form->Show();
        area = new TScrollBox(form.get());
        area->SetParent(form.get());
        area->SetAlign(alClient);
        int32_t count = 0;
        font->CreatePage(form.get(), area, count);
        Application().ProcessMessages();
    }
    // Null before the page has been created, and also afterwards when the preview is switched off.
    TPaintBox* Preview() { return static_cast<TINIEntryPaintBox*>(font->FieldByName("Preview"))->GetPaintBox(); }
    std::string Value(const char* key) { return font->FieldByName(key)->AsString(); }
    std::string File() { return ReadFile(dir.File("font.ini")); }
    // How many pixels of the preview are mostly red.
    int RedPixels() {
        // Colours hold red in the lowest byte, then green, then blue. Asking for strong red with
        // weak green and blue leaves out the white ground, the black frame and the palest edges of
        // smoothed letters.
        return CountPixels(Preview(), [](uint32_t p) {
            return (p & 0xFF) > 0xA0 && ((p >> 8) & 0xFF) < 0x60 && ((p >> 16) & 0xFF) < 0x60;
        });
    }

    // Declared before the form, so it is created first and destroyed last: the directory is still
    // there while the form and its sections go.
    norvane::test::TempDir dir;
    Owned<TFMain> form;
    // Owned by the form, like root and area below. These pointers hold just as long as the form
    // does, so replacing the form means looking them up again.
    TINISectionFont* font;
    TNorvane* root;
    TScrollBox* area = nullptr;
};

// Font.Height -11 becomes size 8, as 11 * 72 / 96 is 8.25. The style is kept as four digits for
// bold, italic, underline and strike-out, so [fsBold] reads as 1000.
TEST_F(FontSectionTest, DefaultsFromTheFormAndNothingWrittenUntilChanged) {
    EXPECT_EQ(Value("FontName"), "MS Sans Serif");
    EXPECT_EQ(font->FieldByName("Size")->AsInteger(), 8);
    EXPECT_EQ(Value("Color"), "clBlack");
    EXPECT_EQ(Value("Style"), "1000");
    EXPECT_EQ(Value("SampleText"), "Quendra d.o.o.");
    root->Write();
    EXPECT_EQ(File().find("FontName"), std::string::npos) << File();

    // Size is now the one value that differs from its default, so it alone appears in the file;
    // the other keys must still be missing.
    font->FieldByName("Size")->SetAsInteger(10);
    root->Write();
    EXPECT_NE(File().find("[FormFont]\nSize=10\n"), std::string::npos) << File();
    for (const char* key : {"FontName", "Color", "Style", "SampleText"})
        EXPECT_EQ(File().find(key), std::string::npos) << key;

    TFont applied;
    font->AssignToFont(applied);
    EXPECT_EQ(applied.Name(), "MS Sans Serif");
    EXPECT_EQ(applied.Size(), 10);
    EXPECT_EQ(applied.Style(), TFontStyles{fsBold});
}

// Every digit of the style is tried on and off, each time with a fresh TFont so that no style is
// left from the case before.
TEST_F(FontSectionTest, StylesAndLimitsReachTheFont) {
    struct Case {
        const char* style;
        TFontStyles expected;
    } cases[] = {
        {"0011", TFontStyles{fsUnderline, fsStrikeOut}},
        {"0100", TFontStyles{fsItalic}},
        {"0000", TFontStyles{}},
        {"1111", TFontStyles{fsBold, fsItalic, fsUnderline, fsStrikeOut}},
    };
    for (const Case& c : cases) {
        font->FieldByName("Style")->SetAsString(c.style);
        TFont applied;
        font->AssignToFont(applied);
        EXPECT_EQ(applied.Style(), c.expected) << c.style;
    }
    font->FieldByName("Size")->SetAsInteger(200);
    // A size above the limit is cut down to 78 when it is set, not refused.
    EXPECT_EQ(font->FieldByName("Size")->AsInteger(), 78);
    font->FieldByName("FontName")->SetAsString("No Such Font Anywhere");
    EXPECT_EQ(Value("FontName"), Screen().Fonts().Strings(0)) << "a font that is not installed gives the first";
}

TEST_F(FontSectionTest, FontDialogChoiceStoredAndPreviewed) {
    // Set before the page is built, since the button is created along with the page.
    font->SetFontButtonVisible(true);
    ShowPage();
    auto* button = EntryOf(font, "FontButton")->Control();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Width(), 72);
    EXPECT_EQ(button->Height(), 24);
    EXPECT_EQ(button->Caption(), "Font dialog");
    EXPECT_EQ(RedPixels(), 0);

    TFont chosen;
    chosen.SetName("Arial");
    chosen.SetSize(12);
    chosen.SetStyle(TFontStyles{fsItalic});
    chosen.SetColor(clRed);
    // The answer is prepared before the click, because the click itself opens the dialog and takes
    // it.
    ChooseInNextFontDialog(chosen);
    ClickButton(button);
    Application().ProcessMessages();
    EXPECT_EQ(Value("FontName"), "Arial");
    EXPECT_EQ(font->FieldByName("Size")->AsInteger(), 12);
    EXPECT_EQ(Value("Color"), "clRed");
    EXPECT_EQ(Value("Style"), "0100");
    EXPECT_EQ(EntryOf(font, "FontName")->Control()->Text(), "Arial") << "the page shows the choice";
    // No pixel was red before the choice, so the count shows that the preview was repainted. The
    // exact number depends on the fonts present, hence a low bound.
    EXPECT_GT(RedPixels(), 20) << "the sample text is painted in the chosen colour";
    SavePictureIfAsked(form.get(), "font-section");

    root->Write();
    EXPECT_NE(File().find("FontName=Arial\n"), std::string::npos) << File();
    EXPECT_NE(File().find("Color=clRed"), std::string::npos) << File();
    EXPECT_NE(File().find("Style=0100\n"), std::string::npos) << File();

    // Typing a new sample text repaints at once.
    font->FieldByName("SampleText")->SetAsString("");
    Application().ProcessMessages();
    EXPECT_EQ(RedPixels(), 0);
}

TEST_F(FontSectionTest, PreviewSizeAndVisibility) {
    font->SetPreviewHeight(100);
    // A negative height is ignored and the 100 set before stays.
    font->SetPreviewHeight(-1);
    EXPECT_EQ(font->PreviewHeight(), 100);
    ShowPage();
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(Preview()->Height(), 100);
    EXPECT_EQ(EntryOf(font, "FontButton")->Control(), nullptr) << "no font dialog button unless asked for";
    // White inside a black frame.
    EXPECT_EQ(PixelAt(Preview(), 0, 50), 0x000000u);
    // Three pixels in from the right and from the bottom of the 100 high preview, which is already
    // inside the frame.
    EXPECT_EQ(PixelAt(Preview(), Preview()->Width() - 3, 97), 0xFFFFFFu);

    font->SetPreviewVisible(false);
    // The smart pointer lets go first, so that the form is destroyed once, by Free. The section
    // pointer dies with it and is fetched again from the new form below.
    TForm::Free(form.release());
    form.reset(new TFMain(nullptr));
    ReadComponentText(WithDir(kFontForm, dir), form.get(), "Unit.dfm");
    font = dynamic_cast<TINISectionFont*>(form->FindComponent("secFont"));
    font->SetPreviewVisible(false);
    ShowPage();
    EXPECT_EQ(Preview(), nullptr);
    // The sample text serves the preview alone and disappears with it, while the font's own
    // entries, such as Style, keep their controls.
    EXPECT_EQ(EntryOf(font, "SampleText")->Control(), nullptr);
    EXPECT_NE(EntryOf(font, "Style")->Control(), nullptr);
}

}  // namespace
