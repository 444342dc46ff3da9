// With nfLiveReload, a page follows what another process writes to its store, keeping
// what the person typed and did not write yet.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "TestSupport.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/INIMultiSection.h"
#include "norvane/panels/PnlGroup.h"
#include "norvane/platform/core/IniFiles.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/StoreFile.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/StdCtrls.h"
#include "norvane/platform/ui/StoreWatcher.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::Owned;
using namespace norvane::uitest;

namespace {

// The form owns the root, the section and both entries, so the plain pointers kept here are good
// only while the form lives. The directory is declared before the form and so outlasts it, as does
// the file being watched.
class LiveReload : public ::testing::Test {
protected:
    LiveReload() : form(new TForm) {
        form->SetBounds(0, 0, 500, 300);
        root = new TNorvane(form.get());
        root->SetFileName(dir.File("a.ini"));
        root->Dirs().SetUseRunDirInstead(false);
        root->SetFeatures(TNorvaneFeatures{nfLiveReload, nfModifiedMarks});
        // The handler only records what it is told and leaves its last argument alone, which lets
        // the reload go ahead; a handler that sets it to false refuses the reload.
        root->SetOnStoreChange([this](TObject*, const std::vector<std::string>& files, bool&) {
            ++events;
            changedFiles = files;
        });
        section = new TINISection(form.get());
        section->SetSectionName("S");
        section->SetDatabase(root);
        name = Entry("Name", "ana");
        city = Entry("City", "Split");
        // The stored values differ from the defaults ana and Split, so an edit showing bob proves
        // that the value came from the file. The file has to exist before Read.
        norvane::test::WriteFile(dir.File("a.ini"), "[S]\nName=bob\nCity=Zadar\n");
        root->Read();
        form->Show();
        int32_t count = 0;
        // The entries get their controls when the page is created, so showing values and any call
        // of Shown must come later.
        section->CreatePage(form.get(), form.get(), count);
        section->ShowValues();
        Application().ProcessMessages();
    }
    // The section must already exist, since the entry is attached to it here. The field name
    // serves as the label too, which is why the caption checked later begins with City.
    TINIEntryString* Entry(const char* field, const char* def) {
        auto* e = new TINIEntryString(form.get());
        e->SetFieldName(field);
        e->SetDisplayLabel(field);
        e->SetDefaultAsString(def);
        e->SetTable(section);
        return e;
    }
    std::string Shown(TINIEntryString* e) { return static_cast<TEdit*>(e->Control())->Text(); }
    // What another program does: norvane-store in its own process.
    void OtherProcessWrites(const std::string& key, const std::string& value) {
        // The parts are joined with spaces and without quotes, so key and value must each be a
        // single word. A failing ASSERT_EQ leaves only this helper; the test that called it goes
        // on.
        auto r = norvane::test::RunCommand(std::string(NORVANE_STORE_EXE) + " " + dir.File("a.ini") + " write S " + key + " " + value);
        ASSERT_EQ(r.status, 0) << r.out;
    }
    // Runs the event loop until the condition holds; false after the time is up.
    bool Within(std::chrono::milliseconds limit, const std::function<bool()>& done) {
        // The steady clock keeps the limit right even if the system time is changed. Given a
        // condition that is always false, this serves as a plain wait that keeps the event loop
        // running for the whole time, which the tests use to show that nothing more arrives.
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            Application().ProcessMessages();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One last pass and check after the deadline count a change that came in during the final
        // sleep.
        Application().ProcessMessages();
        return done();
    }

    norvane::test::TempDir dir;
    Owned<TForm> form;
    TNorvane* root;
    TINISection* section;
    TINIEntryString* name;
    TINIEntryString* city;
    int events = 0;
    std::vector<std::string> changedFiles;
};

}  // namespace

TEST_F(LiveReload, AnotherProcessesWriteShowsWhileTypedValuesStayMarked) {
    ASSERT_EQ(Shown(name), "bob");
    auto* cityEdit = static_cast<TEdit*>(city->Control());
    // Selecting everything first makes the typing replace Zadar instead of adding to it.
    cityEdit->SelectAll();
    TypeText(cityEdit, "Pula");

    OtherProcessWrites("Name", "carol");
    EXPECT_TRUE(Within(std::chrono::milliseconds(1000), [&] { return Shown(name) == "carol"; })) << Shown(name);
    EXPECT_EQ(events, 1);
    // The event names files in the form StoreFileKey gives them, so the expected path goes through
    // the same function.
    EXPECT_EQ(changedFiles, std::vector<std::string>{StoreFileKey(dir.File("a.ini"))});
    EXPECT_EQ(Shown(city), "Pula") << "the typed value is kept";
    EXPECT_FALSE(city->Conflicting()) << "the store's City did not change under it";

    // City was Zadar in the store when Pula was typed. Only now does the stored value itself move,
    // to Rijeka, and that is what makes a conflict; the earlier write of Name left City as it was.
    OtherProcessWrites("City", "Rijeka");
    EXPECT_TRUE(Within(std::chrono::milliseconds(1000), [&] { return city->Conflicting(); }));
    EXPECT_EQ(Shown(city), "Pula");
    EXPECT_EQ(city->CaptionLabel()->Caption(), "City \u2022 \u2260");
    EXPECT_NE(AccessibleDescription(city->Control()).find("another program stored a different value"), std::string::npos);
    SavePictureIfAsked(form.get(), "live-reload-conflict");

    // Writing ends the conflict; the program's own commit is no change to report.
    const int before = events;
    root->Write();
    EXPECT_FALSE(city->Conflicting());
    // The write takes away only the not-equal sign. The bullet is still there on a value already
    // stored, so it does not mean that something is waiting to be written.
    EXPECT_EQ(city->CaptionLabel()->Caption(), "City \u2022");
    // The full wait gives a late notice of the program's own commit time to arrive, which would
    // raise the count.
    Within(std::chrono::milliseconds(400), [] { return false; });
    EXPECT_EQ(events, before);
    EXPECT_NE(norvane::test::ReadFile(dir.File("a.ini")).find("City=\"Pula\""), std::string::npos) << norvane::test::ReadFile(dir.File("a.ini"));
}

TEST_F(LiveReload, ABurstIsOneChangeAndReplacedFilesStayWatched) {
    // Five commits in a row from another process (a child that only writes and ends).
    const std::string path = dir.File("a.ini");
    // The child has a copy of the whole test process, so it touches only its own TIniFile and
    // leaves through _exit, which skips the exit handlers and static destructors it inherited.
    pid_t pid = ::fork();
    if (pid == 0) {
        // A new TIniFile with its own UpdateFile in each round makes five separate commits, n0 to
        // n4. The parent waits for the child before running its event loop, so n4 is already the
        // stored value when the first notice is handled.
        for (int i = 0; i < 5; ++i) {
            TIniFile ini(path);
            ini.WriteString("S", "Name", "n" + std::to_string(i));
            ini.UpdateFile();
        }
        ::_exit(0);
    }
    ::waitpid(pid, nullptr, 0);
    EXPECT_TRUE(Within(std::chrono::milliseconds(1000), [&] { return Shown(name) == "n4"; }));
    // The value may be up to date before all notices are in, so the loop runs a little longer and
    // a second report is still counted.
    Within(std::chrono::milliseconds(300), [] { return false; });
    EXPECT_LE(events, 2) << "five commits in a row are reported together";
    // Each commit replaced the file by a rename: the watch follows the new one.
    const int before = events;
    OtherProcessWrites("Name", "last");
    EXPECT_TRUE(Within(std::chrono::milliseconds(1000), [&] { return Shown(name) == "last"; }));
    EXPECT_EQ(events, before + 1);
}

TEST_F(LiveReload, OffByDefaultAndTheEventMayKeepTheValues) {
    // This replaces the fixture's handler, so events stays at 0 during the first half of the test.
    root->SetOnStoreChange([](TObject*, const std::vector<std::string>&, bool& reload) { reload = false; });
    OtherProcessWrites("Name", "carol");
    Within(std::chrono::milliseconds(400), [] { return false; });
    EXPECT_EQ(Shown(name), "bob") << "the application said no";

    root->SetFeatures(TNorvaneFeatures{});
    // The watcher object is still there with the feature off, but it has no files to watch.
    EXPECT_TRUE(root->StoreWatcher()->Files().empty());
    OtherProcessWrites("Name", "dora");
    // The counting handler is set after the write but before the event loop runs again, so a
    // notice still on its way would reach it.
    root->SetOnStoreChange([this](TObject*, const std::vector<std::string>&, bool&) { ++events; });
    Within(std::chrono::milliseconds(400), [] { return false; });
    EXPECT_EQ(events, 0);
}

// A reload re-reads values: the key being edited stays the one shown, whatever the other
// program selected, and what was typed on it stays with it.
TEST(LiveReloadKeys, TheKeyBeingEditedStays) {
    norvane::test::TempDir dir;
    const std::string path = dir.File("ports.ini");
    norvane::test::WriteFile(path, "[Ports]\n0=COM1\n1=COM2\nLast=2\n[Ports\\COM1]\nSpeed=1200\n[Ports\\COM2]\nSpeed=2400\n");
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 500, 300);
    auto* root = new TNorvane(form.get());
    root->SetFileName(path);
    root->Dirs().SetUseRunDirInstead(false);
    root->SetFeatures(TNorvaneFeatures{nfLiveReload});
    int reloads = 0;
    root->SetOnStoreChange([&](TObject*, const std::vector<std::string>&, bool&) { ++reloads; });
    auto* ports = new TINIMultiSection(form.get());
    ports->SetSectionName("Ports");
    ports->SetDatabase(root);
    auto* speed = new TINIEntryInteger(form.get());
    speed->SetFieldName("Speed");
    speed->SetDefaultAsInteger(9600);
    speed->SetTable(ports);
    root->Read();
    form->Show();
    int32_t count = 0;
    ports->CreatePage(form.get(), form.get(), count);
    ASSERT_EQ(ports->CurrentKey(), "COM1");
    auto* edit = static_cast<TEdit*>(speed->Control());
    edit->SelectAll();
    TypeText(edit, "1300");

    // The other program adds COM3 and selects index 1, which is COM2, while this page is on COM1
    // with 1300 typed but not written.
    auto r = norvane::test::RunCommand(std::string(NORVANE_STORE_EXE) + " " + path + " write-list Ports 1 COM1 COM2 COM3");
    ASSERT_EQ(r.status, 0) << r.out;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    while (reloads == 0 && std::chrono::steady_clock::now() < end) {
        Application().ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The event can refuse a reload, so it is raised before the values are read again. This extra
    // pass lets the remaining messages through before the page is checked.
    Application().ProcessMessages();
    ASSERT_EQ(reloads, 1);
    EXPECT_EQ(ports->CurrentKey(), "COM1");
    EXPECT_EQ(ports->KeyBar()->NameText(), "COM1");
    EXPECT_EQ(ports->KeyBar()->Items()->ToVector(), (std::vector<std::string>{"COM1", "COM2", "COM3"})) << "the other's key";
    EXPECT_EQ(edit->Text(), "1300");
    // The typed 1300 has to land on COM1. Had the reload moved the page to COM2, the value could
    // have replaced the 2400 there, so both keys are read back.
    root->Write();
    auto stream = CreateStream("", path, "File");
    EXPECT_EQ(stream->ReadString("Ports\\COM1", "Speed", ""), "1300");
    EXPECT_EQ(stream->ReadString("Ports\\COM2", "Speed", ""), "2400");
    EXPECT_EQ(stream->ReadString("Ports", "Selected", ""), "1") << "the other program's selection, not written over";
}

TEST(LiveReloadHive, ARegistryBoundPageFollowsTheHive) {
    norvane::test::TempDir dir;
    SetRegistryBase(dir.File("registry"));
    // A failing ASSERT_EQ returns from the test early, and this object resets the registry base on
    // that way out too. It is declared after dir and before form, so the form goes first, then the
    // base is reset, and the directory goes last.
    struct Restore {
        ~Restore() { SetRegistryBase(""); }
    } restore;
    Owned<TForm> form(new TForm);
    auto* root = new TNorvane(form.get());
    root->SetDestination("Registry");
    root->SetFileName("Software\\Fernwood Labs\\Quillmark");
    root->SetFeatures(TNorvaneFeatures{nfLiveReload});
    auto* section = new TINISection(form.get());
    section->SetSectionName("Editor");
    section->SetDatabase(root);
    auto* width = new TINIEntryString(form.get());
    width->SetFieldName("Tab Width");
    width->SetTable(section);
    root->Read();
    form->Show();
    int32_t count = 0;
    section->CreatePage(form.get(), form.get(), count);
    // The base set above holds only in this process, so the other one is given it on its command
    // line. The single quotes keep the key path and the field name, which contain spaces, as one
    // argument each.
    auto r = norvane::test::RunCommand(std::string(NORVANE_STORE_EXE) + " --destination Registry --registry-base " +
                                       dir.File("registry") + " 'Software\\Fernwood Labs\\Quillmark' write Editor 'Tab Width' 8");
    ASSERT_EQ(r.status, 0) << r.out;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    // Running out of time is not reported here; the loop just ends and the check of the edit's
    // text then fails.
    while (width->AsString() != "8" && std::chrono::steady_clock::now() < end) {
        Application().ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(static_cast<TEdit*>(width->Control())->Text(), "8");
}
