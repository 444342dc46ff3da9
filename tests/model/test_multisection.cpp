// Multi-sections with real stores: the key list, the per-key sections, iteration,
// erasing, writing all keys, and two processes at once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "TestSupport.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/platform/core/DataModule.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/SysInfo.h"

using namespace norvane;
using norvane::test::ReadFile;
using norvane::test::WriteFile;

namespace {

// A root with one multi-section "Ports" of two entries, on an INI file or a registry key.
class MultiTest : public ::testing::TestWithParam<const char*> {
protected:
    MultiTest() {
        FormatSettings() = TFormatSettings{};
        SetRegistryBase(dir.File("registry"));
        std::filesystem::create_directories(dir.File("registry/" + ComputerName()));
        module = new TDataModule(nullptr);
        root = Root(module);
        ports = Ports(module, root);
        speed = static_cast<TINIEntryInteger*>(ports->FindField("Speed"));
        parity = static_cast<TINIEntryString*>(ports->FindField("Parity"));
    }
    ~MultiTest() override {
        TComponent::Free(module);
        SetRegistryBase("");
        FormatSettings() = TFormatSettings::FromSystemLocale();
    }
    bool Registry() const { return std::string(GetParam()) == "Registry"; }
    TNorvane* Root(TComponent* owner) {
        auto* r = new TNorvane(owner);
        r->SetName("Norvane");
        r->Dirs().SetUseRunDirInstead(false);
        r->Dirs().SetPublic(dir.Path().string());
        if (Registry()) {
            r->SetDestination("Registry");
            r->SetFileName("Software\\Acme");
        } else {
            r->SetFileName("ports.ini");
        }
        return r;
    }
    TINIMultiSection* Ports(TComponent* owner, TNorvane* r) {
        auto* m = new TINIMultiSection(owner);
        m->SetName("secPorts");
        m->SetSectionName("Ports");
        m->SetDatabase(r);
        auto* s = new TINIEntryInteger(owner);
        s->SetName("entSpeed");
        s->SetFieldName("Speed");
        s->SetDefaultAsInteger(9600);
        s->SetTable(m);
        auto* p = new TINIEntryString(owner);
        p->SetName("entParity");
        p->SetFieldName("Parity");
        p->SetDefaultAsString("None");
        p->SetTable(m);
        m->SetToDefaults();
        return m;
    }
    // What the store holds for a section: "name=value" lines, "" when the section is missing.
    std::vector<std::string> Stored(const std::string& section) {
        auto stream = CreateStream("", Registry() ? "Software\\Acme" : dir.File("ports.ini"), Registry() ? "Registry" : "File");
        TStringList names;
        stream->ReadSection(section, &names);
        std::vector<std::string> out;
        for (int i = 0; i < names.Count(); ++i)
            out.push_back(names.Get(i) + "=" + stream->ReadString(section, names.Get(i), ""));
        return out;
    }
    std::vector<std::string> SubSections() {
        auto stream = CreateStream("", Registry() ? "Software\\Acme" : dir.File("ports.ini"), Registry() ? "Registry" : "File");
        TStringList names;
        stream->ReadSubSections(Registry() ? "" : "Ports", &names);
        return names.ToVector();
    }
    void AddKey(const std::string& key, int32_t speedValue) {
        ports->AddKey(key);
        speed->SetAsInteger(speedValue);
        ports->Write();
    }

    norvane::test::TempDir dir;
    TDataModule* module;
    TNorvane* root;
    TINIMultiSection* ports;
    TINIEntryInteger* speed;
    TINIEntryString* parity;
};

}  // namespace

TEST_P(MultiTest, StoreLayoutKeysAndCurrentKey) {
    AddKey("COM1", 19200);
    AddKey("COM2", 57600);
    parity->SetAsString("Even");
    ports->Write();
    EXPECT_EQ(ports->ItemIndex(), 1);
    EXPECT_EQ(Stored("Ports"), (std::vector<std::string>{"0=COM1", "1=COM2", "Last=2", "Selected=1"}));
    EXPECT_EQ(Stored("Ports\\COM1"), std::vector<std::string>{"Speed=19200"});
    EXPECT_EQ(Stored("Ports\\COM2"), (std::vector<std::string>{"Speed=57600", "Parity=Even"}));

    // A second tree reads the same: the list, the current key and its values.
    TDataModule other(nullptr);
    TINIMultiSection* again = Ports(&other, Root(&other));
    again->Read();
    EXPECT_EQ(again->Keys().ToVector(), (std::vector<std::string>{"COM1", "COM2"}));
    EXPECT_EQ(again->CurrentKey(), "COM2");
    EXPECT_EQ(static_cast<TINIEntryInteger*>(again->FindField("Speed"))->GetAsInteger(), 57600);
    again->SetItemIndex(0);
    EXPECT_EQ(static_cast<TINIEntryInteger*>(again->FindField("Speed"))->GetAsInteger(), 19200);
    EXPECT_EQ(static_cast<TINIEntryString*>(again->FindField("Parity"))->GetAsString(), "None");

    // Out of range: the current key stays, the entries take their defaults, Eof is set.
    again->SetItemIndex(5);
    EXPECT_EQ(again->ItemIndex(), 0);
    EXPECT_EQ(static_cast<TINIEntryInteger*>(again->FindField("Speed"))->GetAsInteger(), 9600);
    EXPECT_TRUE(again->Eof());
}

// A key whose name no store can hold is refused with the list it is in: the stored list
// stays as it was, and the keys in it keep their values, save after save.
TEST_P(MultiTest, AKeyNameNoStoreCanHoldLeavesTheStoredListAsItWas) {
    AddKey("COM1", 19200);
    AddKey("COM2", 57600);
    const std::vector<std::string> list = Stored("Ports");
    try {
        ports->AddKey("CO\nM3");  // the registry refuses even to look such a key up
        speed->SetAsInteger(1);
    } catch (const Exception&) {
    }
    for (int save = 0; save < 2; ++save) {
        try {
            ports->Write();
        } catch (const Exception&) {
        }
        EXPECT_EQ(Stored("Ports"), list) << save;
        EXPECT_EQ(Stored("Ports\\COM2"), std::vector<std::string>{"Speed=57600"}) << save;
    }
}

TEST_P(MultiTest, CompressedKeyNamesShareTheirSections) {
    ports->SetCompressKey(ciExcludeBlanks);
    AddKey("COM1", 1);
    AddKey("COM 1", 2);
    EXPECT_EQ(ports->KeyStreamName(0), "COM1");
    EXPECT_EQ(ports->KeyStreamName(1), "COM1");
    EXPECT_EQ(Stored("Ports\\COM1"), std::vector<std::string>{"Speed=2"}) << "one section for both";

    ports->SetCompressKey(ciYes);
    AddKey("Printer on the first floor", 3);
    AddKey("Printer at the back, floor", 4);  // the same first and last four, and length
    EXPECT_EQ(ports->KeyStreamName(2), ports->KeyStreamName(3));
    EXPECT_EQ(ports->KeyStreamName(2), "Prinloor26");
    EXPECT_EQ(Stored("Ports\\Prinloor26"), std::vector<std::string>{"Speed=4"});
}

TEST_P(MultiTest, StaticKeysMergeWithStoredOnes) {
    AddKey("A", 1);
    AddKey("B", 2);
    ports->SetItemIndex(0);
    ports->WriteKeys();
    TDataModule other(nullptr);
    TINIMultiSection* again = Ports(&other, Root(&other));
    TStringList statics;
    statics.Add("B");
    statics.Add("C");
    again->SetStaticSections(&statics);
    again->Read();
    EXPECT_EQ(again->Keys().ToVector(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(again->ItemIndex(), 0) << "from the stored Selected";
    EXPECT_TRUE(again->IsDeletable(0));
    EXPECT_FALSE(again->IsDeletable(2));
}

TEST_P(MultiTest, AnEmptyStoreReadsAndWritesNothing) {
    speed->SetAsInteger(1234);
    ports->Read();
    EXPECT_EQ(ports->ItemIndex(), -1);
    EXPECT_EQ(ports->KeyCount(), 0);
    EXPECT_EQ(speed->GetAsInteger(), 1234) << "no key: the entries are left alone";
    ports->Write();
    EXPECT_TRUE(Stored("Ports").empty());
    ports->First();
    EXPECT_TRUE(ports->Eof());
    TMemoryStream text;
    ports->Describe(text, 1);
    EXPECT_EQ(text.View(), "\tMultiSection \"Ports\"={\r\n\t}\r\n");
}

TEST_P(MultiTest, IterationDescribeAndWritingAllKeys) {
    AddKey("COM1", 1200);
    AddKey("COM2", 2400);
    AddKey("COM3", 4800);
    ports->SetItemIndex(1);
    std::vector<int32_t> seen;
    ports->BeginIterate();
    for (ports->First(); !ports->Eof(); ports->Next()) seen.push_back(speed->GetAsInteger());
    ports->EndIterate();
    EXPECT_EQ(seen, (std::vector<int32_t>{1200, 2400, 4800}));
    EXPECT_EQ(ports->ItemIndex(), 1);
    EXPECT_EQ(speed->GetAsInteger(), 2400) << "the saved key is read again";

    TMemoryStream text;
    ports->Describe(text, 1);
    EXPECT_EQ(text.View(),
              "\tMultiSection \"Ports\"={\r\n"
              "\t\tItem \"COM1\"={\r\n\t\t\tField \"Speed\"=\"1200\"\r\n\t\t}\r\n"
              "\t\tItem \"COM2\"={\r\n\t\t\tField \"Speed\"=\"2400\"\r\n\t\t}\r\n"
              "\t\tItem \"COM3\"={\r\n\t\t\tField \"Speed\"=\"4800\"\r\n\t\t}\r\n"
              "\t}\r\n");

    // WriteAs writes every key, modified or not, the current one last.
    std::vector<std::string> order;
    speed->SetOnBeforeWrite([&](TINIField*) { order.push_back(ports->CurrentKey()); });
    ports->WriteAs("");
    EXPECT_EQ(order, (std::vector<std::string>{"COM2", "COM1", "COM3", "COM2"}));
    EXPECT_EQ(speed->GetAsInteger(), 2400) << "the entries end with the current key's values";
    EXPECT_EQ(Stored("Ports\\COM1"), std::vector<std::string>{"Speed=1200"}) << "a default is still not stored";
}

TEST_P(MultiTest, AKeyAddedOrMovedIsStoredOnlyWithTheNextWriteKeys) {
    AddKey("A", 1);
    ports->AddKey("B");
    EXPECT_EQ(Stored("Ports"), (std::vector<std::string>{"0=A", "Last=1"})) << "not stored yet";
    EXPECT_TRUE(ports->KeysChanged());
    ports->WriteKeys();
    EXPECT_EQ(Stored("Ports"), (std::vector<std::string>{"0=A", "1=B", "Last=2", "Selected=1"}));
    ports->Keys().Exchange(0, 1);
    EXPECT_EQ(Stored("Ports")[0], "0=A");
    ports->WriteKeys();
    EXPECT_EQ(Stored("Ports")[0], "0=B");
}

TEST_P(MultiTest, ErasingLeavesNoBaseAndNoKeySections) {
    AddKey("COM1", 1);
    AddKey("COM2", 2);
    ports->Erase();
    EXPECT_EQ(ports->KeyCount(), 0);
    EXPECT_EQ(ports->ItemIndex(), -1);
    EXPECT_TRUE(Stored("Ports").empty());
    EXPECT_TRUE(Stored("Ports\\COM1").empty());
    EXPECT_TRUE(Stored("Ports\\COM2").empty());
    if (!Registry()) {
        EXPECT_TRUE(SubSections().empty());
    }
}

// Two programs at once: each edits its own key, and both add keys, in between each other's
// read and write. Nothing is lost.
TEST_P(MultiTest, TwoProcessesEditingDifferentKeysLoseNothing) {
    AddKey("COM1", 1);
    AddKey("COM2", 2);
    ports->WriteKeys();
    int toChild[2], toParent[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    auto signal = [](int fd) {
        char c = 1;
        return ::write(fd, &c, 1) == 1;
    };
    auto wait = [](int fd) {
        char c;
        return ::read(fd, &c, 1) == 1;
    };
    pid_t pid = ::fork();
    if (pid == 0) {
        // The other program: reads, lets the parent read too, then edits COM2 and adds B.
        int failures = 0;
        try {
            TDataModule other(nullptr);
            TINIMultiSection* mine = Ports(&other, Root(&other));
            mine->Read();
            signal(toParent[1]);
            wait(toChild[0]);
            mine->SelectKey("COM2");
            static_cast<TINIEntryInteger*>(mine->FindField("Speed"))->SetAsInteger(22);
            mine->Write();
            mine->AddKey("B");
            static_cast<TINIEntryInteger*>(mine->FindField("Speed"))->SetAsInteger(200);
            mine->Write();
        } catch (...) {
            failures = 1;
        }
        signal(toParent[1]);
        ::_exit(failures);
    }
    TDataModule mineModule(nullptr);
    TINIMultiSection* mine = Ports(&mineModule, Root(&mineModule));
    mine->Read();
    ASSERT_TRUE(wait(toParent[0]));
    ASSERT_TRUE(signal(toChild[1]));
    ASSERT_TRUE(wait(toParent[0]));  // the other program wrote COM2 and B
    mine->SelectKey("COM1");
    static_cast<TINIEntryInteger*>(mine->FindField("Speed"))->SetAsInteger(11);
    mine->Write();
    mine->AddKey("A");
    static_cast<TINIEntryInteger*>(mine->FindField("Speed"))->SetAsInteger(100);
    mine->Write();
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    TDataModule check(nullptr);
    TINIMultiSection* all = Ports(&check, Root(&check));
    all->Read();
    // The other program's B came in before this one stored its list; A after it.
    EXPECT_EQ(all->Keys().ToVector(), (std::vector<std::string>{"COM1", "COM2", "B", "A"}));
    std::vector<int32_t> speeds;
    for (const char* key : {"COM1", "COM2", "A", "B"}) {
        all->SelectKey(key);
        speeds.push_back(static_cast<TINIEntryInteger*>(all->FindField("Speed"))->GetAsInteger());
    }
    EXPECT_EQ(speeds, (std::vector<int32_t>{11, 22, 100, 200}));
}

// Another program renames or removes keys while this one has the list: this program's
// write changes only what it added, removed or typed values on, and values typed always
// end under a listed key. The other program is another process.
TEST_P(MultiTest, KeysAnotherProgramRenamedOrRemovedStayAsItLeftThem) {
    auto otherProgram = [&](const std::function<void(TINIMultiSection*)>& work) {
        pid_t pid = ::fork();
        if (pid == 0) {
            int failures = 0;
            try {
                TDataModule other(nullptr);
                TINIMultiSection* theirs = Ports(&other, Root(&other));
                theirs->Read();
                work(theirs);
            } catch (...) {
                failures = 1;
            }
            ::_exit(failures);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    AddKey("COM1", 1);
    AddKey("COM2", 2);
    // Renamed: this program types on COM2, the other renames COM2 to COM9.
    TDataModule mineModule(nullptr);
    TINIMultiSection* mine = Ports(&mineModule, Root(&mineModule));
    mine->Read();
    mine->SelectKey("COM2");
    mine->Write();
    static_cast<TINIEntryInteger*>(mine->FindField("Speed"))->SetAsInteger(4800);
    ASSERT_TRUE(otherProgram([](TINIMultiSection* theirs) {
        theirs->SelectKey("COM2");
        theirs->SaveKey("COM9");
        theirs->RemoveKey(theirs->Keys().IndexOf("COM2"));
        theirs->Write();
    }));
    mine->Write();
    EXPECT_EQ(Stored("Ports"), (std::vector<std::string>{"0=COM1", "1=COM2", "2=COM9", "Last=3", "Selected=1"}));
    EXPECT_EQ(Stored("Ports\\COM2"), std::vector<std::string>{"Speed=4800"});
    EXPECT_EQ(Stored("Ports\\COM9"), std::vector<std::string>{"Speed=2"});

    // Removed: the other removes COM1 (and its values); this one, which never touched it,
    // adds COM5. COM1 does not come back as an empty key.
    mine->Read();
    ASSERT_TRUE(otherProgram([](TINIMultiSection* theirs) {
        theirs->RemoveKey(theirs->Keys().IndexOf("COM1"));
        theirs->Write();
    }));
    mine->AddKey("COM5");
    static_cast<TINIEntryInteger*>(mine->FindField("Speed"))->SetAsInteger(5);
    mine->Write();
    EXPECT_EQ(Stored("Ports"), (std::vector<std::string>{"0=COM2", "1=COM9", "2=COM5", "Last=3", "Selected=2"}));
    EXPECT_EQ(Stored("Ports\\COM1"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothStores, MultiTest, ::testing::Values("File", "Registry"));
