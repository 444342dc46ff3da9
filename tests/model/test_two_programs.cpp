// Two running programs on one store: what one of them only read, the other may change, and
// a save of the first keeps that change. Program B is always a process of its own
// (norvane-store, or a forked copy of this test).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "TestSupport.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/platform/core/DataModule.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/SysInfo.h"

using namespace norvane;
using norvane::test::ReadFile;
using norvane::test::RunCommand;
using norvane::test::WriteFile;

namespace {

// A root with a section "Modem" (Speed 9600, Port "COM1", Flow with ForceWrite) and a
// multi-section "Ports" (Speed 9600), on an INI file or a registry key.
class TwoPrograms : public ::testing::TestWithParam<const char*> {
protected:
    TwoPrograms() {
        FormatSettings() = TFormatSettings{};
        SetRegistryBase(dir.File("registry"));
        std::filesystem::create_directories(dir.File("registry/" + ComputerName()));
    }
    ~TwoPrograms() override {
        SetRegistryBase("");
        FormatSettings() = TFormatSettings::FromSystemLocale();
    }
    bool Registry() const { return std::string(GetParam()) == "Registry"; }
    std::string Store() const { return Registry() ? "Software\\Acme" : dir.File("modem.ini"); }

    struct Tree {
        TDataModule module{nullptr};
        TNorvane* root;
        TINISection* modem;
        TINIMultiSection* ports;
        TINIEntryInteger* speed;
        TINIEntryString* port;
        TINIEntryInteger* flow;
        TINIEntryInteger* portSpeed;
    };
    std::unique_ptr<Tree> MakeTree() {
        auto t = std::make_unique<Tree>();
        t->root = new TNorvane(&t->module);
        t->root->SetName("Norvane");
        t->root->Dirs().SetUseRunDirInstead(false);
        t->root->Dirs().SetPublic(dir.Path().string());
        if (Registry()) {
            t->root->SetDestination("Registry");
            t->root->SetFileName("Software\\Acme");
        } else {
            t->root->SetFileName("modem.ini");
        }
        t->modem = new TINISection(&t->module);
        t->modem->SetSectionName("Modem");
        t->modem->SetDatabase(t->root);
        t->speed = Integer(&t->module, t->modem, "Speed", 9600);
        t->port = new TINIEntryString(&t->module);
        t->port->SetFieldName("Port");
        t->port->SetDefaultAsString("COM1");
        t->port->SetTable(t->modem);
        t->flow = Integer(&t->module, t->modem, "Flow", 1);
        t->flow->SetForceWrite(true);
        t->ports = new TINIMultiSection(&t->module);
        t->ports->SetSectionName("Ports");
        t->ports->SetDatabase(t->root);
        t->portSpeed = Integer(&t->module, t->ports, "Speed", 9600);
        t->modem->SetToDefaults();
        t->ports->SetToDefaults();
        return t;
    }
    static TINIEntryInteger* Integer(TComponent* owner, TINITable* table, const char* name, int32_t def) {
        auto* e = new TINIEntryInteger(owner);
        e->SetFieldName(name);
        e->SetDefaultAsInteger(def);
        e->SetTable(table);
        return e;
    }

    // Program B: another process changes one value through the library's own tool.
    void OtherProgramWrites(const std::string& section, const std::string& key, const std::string& value) {
        std::string command = std::string(NORVANE_STORE_EXE) + " --registry-base '" + dir.File("registry") + "'";
        if (Registry()) command += " --destination Registry";
        command += " '" + Store() + "' write '" + section + "' '" + key + "' '" + value + "'";
        auto result = RunCommand(command);
        ASSERT_EQ(result.status, 0) << result.out;
    }
    std::string Stored(const std::string& section, const std::string& key) {
        auto stream = CreateStream("", Store(), Registry() ? "Registry" : "File");
        return stream->ReadString(section, key, "(none)");
    }
    void Seed(const std::string& section, const std::string& key, const std::string& value) {
        auto stream = CreateStream("", Store(), Registry() ? "Registry" : "File");
        stream->WriteString(section, key, value);
        stream->Commit();
    }

    norvane::test::TempDir dir;
};

}  // namespace

// A: reads Speed 19200; B: sets 57600; A: changes Port only and saves, then saves again
// without a change (on exit) after B set 1111: B's values stay each time. What A wrote
// itself is not written again either once B has changed it.
TEST_P(TwoPrograms, ASaveKeepsWhatAnotherProgramChangedSinceTheRead) {
    Seed("Modem", "Speed", "19200");
    Seed("Modem", "Flow", "1");
    auto a = MakeTree();
    a->root->Read();
    EXPECT_EQ(a->speed->AsInteger(), 19200);
    EXPECT_TRUE(a->speed->Modified()) << "the modified flag says what it always said";

    OtherProgramWrites("Modem", "Speed", "57600");
    OtherProgramWrites("Modem", "Flow", "3");
    a->port->SetAsString("COM2");
    a->root->Write();
    EXPECT_EQ(Stored("Modem", "Speed"), "57600");
    EXPECT_EQ(Stored("Modem", "Flow"), "3") << "a forced value read as it stands is not written either";
    EXPECT_EQ(Stored("Modem", "Port"), "COM2");

    OtherProgramWrites("Modem", "Speed", "1111");
    OtherProgramWrites("Modem", "Port", "COM9");
    a->root->Write();
    EXPECT_EQ(Stored("Modem", "Speed"), "1111");
    EXPECT_EQ(Stored("Modem", "Port"), "COM9") << "A's own write is what the store held after it";

    // A change of A's own after all that is written, and so is a value B removed.
    a->speed->SetAsInteger(300);
    a->root->Write();
    EXPECT_EQ(Stored("Modem", "Speed"), "300");
}

// What the read itself changed is written: a value out of bounds, a normalised text. A
// value a program reset to its default is erased.
TEST_P(TwoPrograms, WhatTheReadChangedIsWritten) {
    Seed("Modem", "Speed", "0019200");
    auto a = MakeTree();
    a->flow->SetIMinValue(1);
    a->flow->SetIMaxValue(8);
    a->root->Read();
    a->root->Write();
    EXPECT_EQ(Stored("Modem", "Speed"), "19200");
    Seed("Modem", "Flow", "50");
    a->root->Read();
    a->root->Write();
    EXPECT_EQ(Stored("Modem", "Flow"), "8") << "limited by the bounds";

    a->speed->SetAsInteger(9600);
    a->root->Write();
    EXPECT_EQ(Stored("Modem", "Speed"), "(none)");
}

// Two programs adding keys to one multi-section at once: every key of both is in the
// stored list afterwards, and no key section is left without its list entry.
TEST_P(TwoPrograms, TwoProgramsAddingKeysAtOnceLoseNone) {
    constexpr int kRounds = 6, kKeys = 15;
    for (int round = 0; round < kRounds; ++round) {
        std::filesystem::remove(dir.File("modem.ini"));
        std::filesystem::remove_all(dir.File("registry/" + ComputerName()));
        std::filesystem::create_directories(dir.File("registry/" + ComputerName()));
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> children;
        for (const char* who : {"a", "b"}) {
            pid_t pid = ::fork();
            if (pid == 0) {
                ::close(go[1]);
                char c;
                (void)!::read(go[0], &c, 1);  // returns when the parent lets go of the pipe
                int failures = 0;
                try {
                    auto t = MakeTree();
                    t->root->Read();
                    for (int i = 0; i < kKeys; ++i) {
                        t->ports->AddKey(std::string(who) + std::to_string(i));
                        t->portSpeed->SetAsInteger(100 + i);
                        t->ports->Write();
                    }
                } catch (...) {
                    failures = 1;
                }
                ::_exit(failures);
            }
            children.push_back(pid);
        }
        ::close(go[0]);
        ::close(go[1]);  // both start at once
        for (pid_t pid : children) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        auto check = MakeTree();
        check->root->Read();
        std::set<std::string> keys;
        for (const std::string& key : check->ports->Keys().ToVector()) keys.insert(key);
        ASSERT_EQ(keys.size(), 2u * kKeys) << "round " << round;
        for (const char* who : {"a", "b"})
            for (int i = 0; i < kKeys; ++i) EXPECT_TRUE(keys.count(std::string(who) + std::to_string(i)));
    }
}

INSTANTIATE_TEST_SUITE_P(BothStores, TwoPrograms, ::testing::Values("File", "Registry"));
