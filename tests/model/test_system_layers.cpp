// With nfSystemLayers, files an administrator puts in the system configuration folders
// (and registry policies) give defaults below the user's store and lock values.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "TestTree.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/INIMultiSection.h"
#include "norvane/model/SettingsSearch.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/core/IniFiles.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/StoreFile.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/StdCtrls.h"
#include "norvane/platform/ui/StoreWatcher.h"
#include "norvane/platform/ui/UITesting.h"
#include "norvane/storage/INILayers.h"

using namespace norvane;
using norvane::test::Owned;
using norvane::test::ReadFile;
using norvane::test::WriteFile;
using namespace norvane::uitest;

namespace {

// Sets an environment variable for the test's time.
class ScopedEnv {
public:
    // Copies the present value before setenv runs, because getenv returns a pointer into the
    // environment that a later setenv may invalidate. The new value replaces whatever was there,
    // as the last argument of setenv is 1.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        ::setenv(name, value.c_str(), 1);
    }
    // Puts back the old value, or removes the variable if there was none. Setting it to an empty
    // text instead would leave the following tests with a variable that is set but empty.
    ~ScopedEnv() {
        if (had_) ::setenv(name_, old_.c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // The pointer is kept, not the text, so the name has to outlive the object; a string literal
    // does.
    const char* name_;
    std::string old_;
    // Tells a variable that was unset from one that was set to an empty text, since old_ is empty
    // in both cases.
    bool had_ = false;
};

// Two system folders (near first in $XDG_CONFIG_DIRS) and the user's app.ini in a folder
// of its own: the system files are <folder>/acme/app.ini.
class SystemLayers : public ::testing::Test {
protected:
    // The list given to XDG_CONFIG_DIRS puts near before far, so near has precedence. The entry
    // between them is a relative path, which the XDG base directory rules say to ignore, and no
    // test puts a file there.
    SystemLayers()
        : dirs("XDG_CONFIG_DIRS", near.Path().string() + ":relative/ignored:" + far.Path().string()) {
        // The application name is the folder looked for below each system folder. It is a global
        // setting, so the destructor has to clear it.
        SetApplicationName("acme");
        tree.root->SetFeatures(TNorvaneFeatures{nfSystemLayers, nfModifiedMarks});
        modem = tree.AddSection("Modem");
        port = tree.Add<TINIEntryString>(modem, "Port");
        // The declared defaults are the lowest layer: COM1, 2400, modem and 8080 are what the
        // tests expect when neither a system file nor the user's file has a value. Host is given
        // none.
        port->SetDefaultAsString("COM1");
        speed = tree.Add<TINIEntryInteger>(modem, "Speed");
        speed->SetDefaultAsInteger(2400);
        name = tree.Add<TINIEntryString>(modem, "Name");
        name->SetDefaultAsString("modem");
        proxy = tree.AddSection("Proxy");
        host = tree.Add<TINIEntryString>(proxy, "Host");
        proxyPort = tree.Add<TINIEntryInteger>(proxy, "Port");
        proxyPort->SetDefaultAsInteger(8080);
    }
    ~SystemLayers() override { SetApplicationName(""); }

    // Makes the acme folder as well as naming the file, so a test can write to the result at once.
    // Repeated calls are harmless, and the same text serves as the expected origin of a value.
    static std::string SystemFile(const norvane::test::TempDir& folder) {
        std::filesystem::create_directories(folder.Path() / "acme");
        return (folder.Path() / "acme" / "app.ini").string();
    }

    // The order of these members matters. The two folders must exist before dirs puts their paths
    // in the environment, and dirs comes before tree. Destruction runs the other way: the tree
    // goes first, then the variable is restored, then the folders go.
    norvane::test::TempDir near, far;
    ScopedEnv dirs;
    norvane::test::TestTree tree;
    TINISection *modem, *proxy;
    TINIEntryString *port, *name, *host;
    TINIEntryInteger *speed, *proxyPort;
};

// Three layers are stacked here: the declared default, the system files and the user's file. Speed
// is in both system files, Port in the farther one and Name in the user's, so each value shows a
// different layer winning.
TEST_F(SystemLayers, SystemFilesGiveTheDefaultsTheNearerFolderWinning) {
    WriteFile(SystemFile(far), "[Modem]\nSpeed=9600\nPort = 'COM3'\n");
    // Section and key are in lower case here, yet they must match the entry declared as Modem and
    // Speed.
    WriteFile(SystemFile(near), "; the site's own\n[modem]\nspeed=19200\n");
    WriteFile(tree.File(), "[Modem]\nName=mine\n");
    // Keeps the exact text, so the later comparisons also catch a changed order, spacing or
    // quoting.
    const std::string before = ReadFile(tree.File());
    tree.root->Read();

    EXPECT_EQ(speed->AsInteger(), 19200) << "the nearer folder wins";
    EXPECT_EQ(port->AsString(), "COM3");
    EXPECT_EQ(name->AsString(), "mine") << "the user's own value is above the system's";
    // Modified is measured against the effective default: 19200 from the near file is the default
    // here, not the declared 2400.
    EXPECT_FALSE(speed->GetModified()) << "the administrator's value is the default, no change";
    EXPECT_FALSE(speed->Locked());
    EXPECT_EQ(speed->ValueOrigin(), SystemFile(near));
    EXPECT_EQ(port->ValueOrigin(), SystemFile(far));
    EXPECT_EQ(name->ValueOrigin(), tree.File());
    EXPECT_EQ(proxyPort->ValueOrigin(), "") << "the declared default";

    tree.root->Write();
    EXPECT_EQ(ReadFile(tree.File()), before) << "a save without edits copies no system value into the user's file";

    // The user's choice is stored; going back to the (administrator's) default erases it.
    speed->SetAsInteger(2400);
    // 2400 equals the declared default but differs from the effective one, 19200. It therefore
    // counts as the user's choice and must be written; comparing with the declared default would
    // lose it.
    tree.root->Write();
    EXPECT_EQ(ReadFile(tree.File()), "[Modem]\nName=mine\nSpeed=2400\n");
    speed->RestoreDefault();
    EXPECT_EQ(speed->AsInteger(), 19200);
    tree.root->Write();
    EXPECT_EQ(ReadFile(tree.File()), before);

    // The administrator takes the value away: the declared default is back.
    WriteFile(SystemFile(near), "[Modem]\n");
    // Both files have to lose their values. With the near one alone emptied, Speed would fall to
    // 9600 and Port would stay COM3, both from the farther file.
    WriteFile(SystemFile(far), "");
    tree.root->Read();
    EXPECT_EQ(speed->AsInteger(), 2400);
    EXPECT_EQ(speed->DefaultValue().AsInteger(), 2400);
    EXPECT_EQ(port->AsString(), "COM1");
    EXPECT_EQ(speed->ValueOrigin(), "");
}

TEST_F(SystemLayers, LockedValuesAreTheAdministratorsAndNeverWritten) {
    // A lock in the farther folder holds against the nearer folder and the user.
    WriteFile(SystemFile(far), "[Modem]\nPort[$i]=COM2\n\n[Proxy] [$i]\nHost=proxy.example.com\n");
    // The near file is the stronger one for ordinary values, but here it meets two kinds of lock
    // from the far file: one on the key Port and one on the whole section Proxy.
    WriteFile(SystemFile(near), "[Modem]\nPort=COM9\n[Proxy]\nHost=near\nPort=3128\n");
    const std::string user = "[Modem]\nPort=COM5\nSpeed=300\n\n[Proxy]\nHost=mine\nPort=1\n";
    WriteFile(tree.File(), user);
    tree.root->Read();

    struct Case {
        TINIEntry* entry;
        std::string value;
        bool locked;
    };
    // The last case shows what a section lock does to a key it doesn't list. The far file locks
    // Proxy without naming Port, so both the near file's 3128 and the user's 1 are passed over and
    // the declared 8080 stands, locked.
    for (const Case& c : {Case{port, "COM2", true}, Case{speed, "300", false}, Case{host, "proxy.example.com", true},
                          Case{proxyPort, "8080", true}}) {
        SCOPED_TRACE(c.entry->FieldName());
        EXPECT_EQ(c.entry->AsString(), c.value);
        EXPECT_EQ(c.entry->Locked(), c.locked);
        EXPECT_EQ(c.entry->LockOrigin(), c.locked ? SystemFile(far) : "");
    }

    // Whatever the program or a reset does, nothing of a locked value reaches the user's file.
    port->SetAsString("COM6");
    host->SetAsString("other");
    // Resets the whole section while it is locked. Host=mine and Port=1 must stay in the user's
    // file, as a reset would otherwise erase them.
    proxy->RestoreDefaults();
    EXPECT_FALSE(tree.root->HasUnsavedChanges()) << "nothing a save would write";
    speed->SetAsInteger(600);
    EXPECT_TRUE(tree.root->HasUnsavedChanges());
    tree.root->Write();
    // Speed is the one line that changes, from 300 to 600. Port=COM5 and the Proxy lines have no
    // effect while the lock holds, but they are kept for the time it is lifted.
    EXPECT_EQ(ReadFile(tree.File()), "[Modem]\nPort=COM5\nSpeed=600\n\n[Proxy]\nHost=mine\nPort=1\n")
        << "the stale values stay as they were";

    // The lock lifted: the user's own values are back.
    WriteFile(SystemFile(far), "");
    tree.root->Read();
    EXPECT_FALSE(port->Locked());
    // The near file still says COM9, but without a lock it is a mere default, so the user's COM5
    // is above it.
    EXPECT_EQ(port->AsString(), "COM5");
    EXPECT_EQ(host->AsString(), "mine");
}

TEST_F(SystemLayers, LockedControlsCannotBeChangedAndSaySo) {
    WriteFile(SystemFile(far), "[Modem]\nPort[$i]=COM2\n");
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 500, 300);
    // The values and locks are read before the page is made, so the controls come up locked.
    tree.root->Read();
    form->Show();
    int32_t count = 0;
    modem->CreatePage(form.get(), form.get(), count);
    modem->ShowValues();
    Application().ProcessMessages();

    auto* edit = static_cast<TEdit*>(port->Control());
    EXPECT_EQ(edit->Text(), "COM2");
    EXPECT_FALSE(edit->Enabled());
    EXPECT_EQ(port->CaptionLabel()->Caption(), "Port (locked)");
    EXPECT_NE(edit->Hint().find("Set by the administrator (" + SystemFile(far) + ")"), std::string::npos) << edit->Hint();
    EXPECT_NE(AccessibleDescription(edit).find("set by the administrator"), std::string::npos);
    // Sends keys to the disabled box, both a letter and a Backspace, to check that neither the
    // text shown nor the entry's value moves.
    TypeText(edit, "X");
    PressKey(edit, VK_BACK);
    EXPECT_EQ(edit->Text(), "COM2");
    EXPECT_EQ(port->AsString(), "COM2");
    EXPECT_TRUE(speed->Control()->Enabled()) << "only the locked value";
    EXPECT_EQ(speed->CaptionLabel()->Caption(), "Speed");

    // The reset menus pass it by, even after the program changed it.
    port->SetAsString("COM6");
    // The program can still change a locked value in memory, so COM6 now differs from the default.
    // The reset command must be disabled all the same, because of the lock.
    EXPECT_EQ(UserOpensContextMenu(port->CaptionLabel()).front(), "Reset to default (disabled)");
    static_cast<TEdit*>(name->Control())->SetText("typed");
    UserOpensContextMenu(port->CaptionLabel(), "Reset page to defaults");
    Application().ProcessMessages();
    EXPECT_EQ(name->AsString(), "modem") << "the others are reset";
    // A page reset that took in the locked entry would have turned COM6 back into COM2.
    EXPECT_EQ(port->AsString(), "COM6");
    port->SetAsString("COM2");
    SavePictureIfAsked(form.get(), "locked-value");

    // The lock lifted while the page stands: the control is the user's again.
    WriteFile(SystemFile(far), "[Modem]\nPort=COM2\n");
    tree.root->Read();
    // Read brings the new values and lock state to the entries; ShowValues then carries them to
    // the controls that already exist, and the same edit is checked again.
    modem->ShowValues();
    EXPECT_TRUE(edit->Enabled());
    EXPECT_EQ(port->CaptionLabel()->Caption(), "Port");
    EXPECT_EQ(AccessibleDescription(edit).find("administrator"), std::string::npos);
    // Selects the old text so that typing replaces it; the entry then holds COM4, not a mix with
    // COM2.
    edit->SelectAll();
    TypeText(edit, "COM4");
    EXPECT_EQ(port->AsString(), "COM4");
}

TEST_F(SystemLayers, TheSettingsSearchShowsALockedValueAsLocked) {
    WriteFile(SystemFile(far), "[Modem]\nPort[$i]=COM2\nSpeed=9600\n");
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 640, 480);
    // SetFeatures replaces the whole set, so nfSystemLayers has to be named again beside the
    // search, or the lock would be ignored.
    tree.root->SetFeatures(TNorvaneFeatures{nfSystemLayers, nfSettingsSearch});
    tree.root->SetParent(form.get());
    tree.root->Read();
    form->Show();
    tree.root->CreatePages();
    Application().ProcessMessages();
    TSettingsSearch* search = tree.root->SettingsSearch();
    search->Search("port");
    // Two entries have the key Port, one in Modem and one in Proxy. The rows below come in the
    // order of the sections.
    ASSERT_EQ(search->Hits().size(), 2u);
    EXPECT_EQ(ListViewCell(search->Results(), 0, 1), "COM2 (locked)");
    EXPECT_EQ(ListViewCell(search->Results(), 1, 1), "8080");

    // Tab passes the locked value by; a Tab stop above its page says what is locked and by whom.
    std::vector<TEdit*> notices;
    // Walks the tree of controls. A lambda has no name to call itself by, so it is handed itself
    // as the first argument, and the return type is spelled out because the recursive call needs
    // it.
    auto visit = [&](auto&& self, TWinControl* parent) -> void {
        for (int32_t i = 0; i < parent->ControlCount(); ++i) {
            if (auto* edit = dynamic_cast<TEdit*>(parent->Controls(i)); edit && AccessibleName(edit) == "Locked values")
                notices.push_back(edit);
            if (auto* win = dynamic_cast<TWinControl*>(parent->Controls(i))) self(self, win);
        }
    };
    visit(visit, form.get());
    // Proxy has a page too but no locked value, so a second notice would mean that pages without
    // locks get one.
    ASSERT_EQ(notices.size(), 1u) << "the modem page's only";
    EXPECT_EQ(notices[0]->Text(), "1 value on this page is locked: set by the administrator (" + SystemFile(far) +
                                      "), it cannot be changed here.");
    EXPECT_TRUE(notices[0]->TabStop() && notices[0]->ReadOnly());
    SavePictureIfAsked(form.get(), "locked-notice");
}

TEST_F(SystemLayers, PrivateSectionsUseTheirPlainNamesAndTheFeatureIsOffByDefault) {
    // A private mode applies to the user's store; the system file still names the section plainly
    // as Modem, and its lock and default must be found there.
    modem->SetPrivateMode(pmUserPrivate);
    WriteFile(SystemFile(near), "[Modem]\nPort[$i]=COM2\nSpeed=19200\n");
    tree.root->Read();
    EXPECT_TRUE(port->Locked());
    EXPECT_EQ(speed->AsInteger(), 19200);

    // The empty set turns the layers off, and the next Read drops the lock and the system default
    // although the file is still there.
    tree.root->SetFeatures(TNorvaneFeatures{});
    tree.root->Read();
    EXPECT_FALSE(port->Locked());
    EXPECT_EQ(port->AsString(), "COM1");
    EXPECT_EQ(speed->AsInteger(), 2400);
}

TEST_F(SystemLayers, EachKeyOfAMultiSectionHasItsOwnLayers) {
    auto* ports = new TINIMultiSection(&tree.module);
    ports->SetSectionName("Ports");
    ports->SetDatabase(tree.root);
    auto* baud = tree.Add<TINIEntryInteger>(ports, "Speed");
    baud->SetDefaultAsInteger(1200);
    // The system file addresses a key of the multi-section by its own section, such as Ports\COM2.
    // COM2 gets a lock, COM3 a plain default and COM1 nothing.
    WriteFile(SystemFile(near), "[Ports\\COM2]\nSpeed[$i]=9600\n[Ports\\COM3]\nSpeed=4800\n");
    WriteFile(tree.File(), "[Ports]\n0=COM1\n1=COM2\n2=COM3\nLast=3\n[Ports\\COM1]\nSpeed=300\n[Ports\\COM2]\nSpeed=600\n");
    tree.root->Read();
    struct Case {
        int32_t key;
        int32_t speed;
        bool locked;
        int32_t defaultSpeed;
    };
    // The keys are visited out of order, so a lock or default left over from the key before would
    // show. COM2 drops the user's 600 for the locked 9600, COM1 keeps 300 over the declared 1200,
    // and COM3 takes 4800 from the system. Index 7 has no key and falls back to 1200, unlocked.
    for (const Case& c : {Case{1, 9600, true, 9600}, Case{0, 300, false, 1200}, Case{2, 4800, false, 4800},
                          Case{7, 1200, false, 1200}}) {
        SCOPED_TRACE(c.key);
        ports->SetItemIndex(c.key);
        EXPECT_EQ(baud->AsInteger(), c.speed);
        EXPECT_EQ(baud->Locked(), c.locked);
        EXPECT_EQ(baud->DefaultValue().AsInteger(), c.defaultSpeed);
    }
}

TEST_F(SystemLayers, AChangedSystemFileIsReloadedLive) {
    const std::string system = SystemFile(near);
    WriteFile(system, "[Modem]\nSpeed=9600\n");
    tree.root->SetFeatures(TNorvaneFeatures{nfSystemLayers, nfLiveReload});
    std::vector<std::string> told;
    // Keeps the list of changed files for the check at the end and leaves the bool argument as it
    // came.
    tree.root->SetOnStoreChange([&](TObject*, const std::vector<std::string>& files, bool&) { told = files; });
    tree.root->Read();
    ASSERT_EQ(speed->AsInteger(), 9600);
    auto watched = tree.root->StoreWatcher()->Files();
    // The far file was never written, yet it must be on the watch list, so that creating it later
    // would be noticed.
    EXPECT_NE(std::find(watched.begin(), watched.end(), SystemFile(far)), watched.end()) << "a file not there yet too";

    speed->SetAsInteger(1234);  // typed, not saved: a re-read keeps it, unless it is locked meanwhile
    name->SetAsString("typed");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Writes the new text beside the file and renames it over the old one, so a reader finds
    // either the old or the new content, not half of it. The watcher must notice a file that is
    // replaced as well as one edited in place.
    WriteFile(system + ".new", "[Modem]\nSpeed[$i]=57600\n");
    std::filesystem::rename(system + ".new", system);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The reload arrives through the message loop, so messages are pumped until the value appears.
    // The two-second limit turns a missed change into a failed check instead of a hang.
    while (speed->AsInteger() != 57600 && std::chrono::steady_clock::now() < end) {
        Application().ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(speed->AsInteger(), 57600);
    EXPECT_TRUE(speed->Locked());
    // The unsaved 1234 gives way to the lock without being reported as a conflict, while the
    // unsaved name, which no lock covers, is kept.
    EXPECT_FALSE(speed->Conflicting());
    EXPECT_EQ(name->AsString(), "typed");
    EXPECT_NE(std::find(told.begin(), told.end(), StoreFileKey(system)), told.end());
}

TEST(RegistryPolicies, APolicyValueLocksTheKey) {
    norvane::test::TempDir base;
    SetRegistryBase(base.Path().string());
    // Restores the registry base even when an ASSERT leaves the test early. It is declared after
    // base, so it runs before the temporary folder is removed.
    struct Restore {
        ~Restore() { SetRegistryBase(""); }
    } restore;
    std::filesystem::create_directories(base.Path() / ComputerName());
    // The dword is hexadecimal: 00002580 is 9600. The policy key repeats the program's own path
    // with Policies put in after Software.
    WriteFile((base.Path() / ComputerName() / "HKEY_LOCAL_MACHINE.reg").string(),
              "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Policies\\Acme\\Demo\\Modem]\n\"Port\"=\"COM7\"\n"
              "\"Speed\"=dword:00002580\n");
    TDataModule module{nullptr};
    auto* root = new TNorvane(&module);
    root->SetDestination("Registry");
    root->SetFileName("Software\\Acme\\Demo");
    root->SetFeatures(TNorvaneFeatures{nfSystemLayers});
    auto* modem = new TINISection(&module);
    modem->SetSectionName("Modem");
    modem->SetDatabase(root);
    auto add = [&](auto* e, const char* key) {
        e->SetFieldName(key);
        e->SetTable(modem);
        return e;
    };
    auto* port = add(new TINIEntryString(&module), "Port");
    auto* speed = add(new TINIEntryInteger(&module), "Speed");
    auto* name = add(new TINIEntryString(&module), "Name");
    {
        TRegistry user;
        ASSERT_TRUE(user.OpenKey("\\Software\\Acme\\Demo\\Modem", true));
        user.WriteString("Port", "COM1");
        user.WriteString("Name", "mine");
        // Commit must come before the hive file is read below, so that the snapshot holds the
        // user's two values.
        user.Commit();
    }
    const std::string hive = ReadFile((base.Path() / ComputerName() / "HKEY_CURRENT_USER.reg").string());
    root->Read();
    EXPECT_EQ(port->AsString(), "COM7");
    EXPECT_TRUE(port->Locked());
    EXPECT_EQ(port->LockOrigin(), "HKEY_LOCAL_MACHINE\\Software\\Policies\\Acme\\Demo\\Modem");
    EXPECT_EQ(speed->AsInteger(), 9600);
    EXPECT_TRUE(speed->Locked());
    EXPECT_FALSE(name->Locked());
    EXPECT_EQ(name->AsString(), "mine");
    port->SetAsString("COM8");
    speed->SetAsInteger(1);
    root->Write();
    // Both changed entries are locked, so the save must leave the user's hive byte for byte as it
    // was, with Port still COM1.
    EXPECT_EQ(ReadFile((base.Path() / ComputerName() / "HKEY_CURRENT_USER.reg").string()), hive);
}

TEST(SystemLayerFiles, LockMarksAndReadingRules) {
    TSystemFile file("/nowhere");
    // One text packs the reading rules together: a byte order mark is skipped, a key ahead of any
    // section is dropped, both line ends work, and quotes keep the blanks inside them. Where a key
    // comes twice the first one stands, and a section named again adds its new keys to the earlier
    // one.
    file.Parse("\xEF\xBB\xBF; comment\nKey=outside any section\n[A]\r\n  Plain = ' quoted '  \r\nkey[$i] = \"v\"\nKEY=second\n"
               "[B] [$i]\nx=1\n[a]\nmore=2\nplain=again\n");
    bool keyLocked, sectionLocked;
    struct Case {
        const char* section;
        const char* key;
        const char* text;  // null: no value
        bool keyLocked, sectionLocked;
    };
    // A key in a locked section reports the section's flag, not its own. The flag is set even for
    // a key that isn't there, which is how a lock can cover values the file doesn't list.
    for (const Case& c : {Case{"A", "plain", " quoted ", false, false}, Case{"a", "Key", "v", true, false},
                          Case{"A", "more", "2", false, false}, Case{"b", "X", "1", false, true},
                          Case{"B", "missing", nullptr, false, true}, Case{"", "Key", nullptr, false, false}}) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        const std::string* text = file.Find(c.section, c.key, keyLocked, sectionLocked);
        if (c.text) {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(*text, c.text);
        } else {
            EXPECT_EQ(text, nullptr);
        }
        EXPECT_EQ(keyLocked, c.keyLocked);
        EXPECT_EQ(sectionLocked, c.sectionLocked);
    }
}

// The administrator's files and the user's store read a line alike, whatever returns end
// it: CR CR LF, a lone CR at the file's end, a file of lone CRs.
TEST(SystemLayerFiles, ReadALineAsTheUserStoreDoes) {
    norvane::test::TempDir dir;
    // The quoted case checks that the blank inside the quotes survives while the returns after
    // them go; the last one mixes blanks and returns at the end.
    for (const char* text : {"[A]\nk=v\r\r\n", "[A]\nk=v\r", "[A]\rk=v\r", "[A]\r\nk= \"q \" \r\r\n", "[A]\nk=v \r \r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        TSystemFile file("/nowhere");
        file.Parse(text);
        bool keyLocked, sectionLocked;
        const std::string* layer = file.Find("A", "k", keyLocked, sectionLocked);
        norvane::test::WriteFile(dir.File("u.ini"), text);
        // The fallback text differs from every value here, so a key the user's store fails to find
        // shows up as a mismatch.
        const std::string user = TIniFile(dir.File("u.ini")).ReadString("A", "k", "<def>");
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(*layer, user);
        // Needed beside the comparison: both readers could agree and still leave a return in the
        // value.
        EXPECT_EQ(user.find('\r'), std::string::npos);
    }
}

}  // namespace
