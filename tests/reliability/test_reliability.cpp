// Promises about people's settings, tried the hard way: writers killed mid-pass, many
// processes at once, and hostile names, values and files.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "norvane/platform/core/IniFiles.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/SysInfo.h"

using namespace norvane;
using norvane::test::ReadFile;
using norvane::test::RunCommand;
using norvane::test::WriteFile;

namespace {

std::string Stress(const std::string& args) {
    norvane::test::CommandOutput r = RunCommand(std::string(STORE_STRESS_EXE) + " " + args);
    return (r.status == 0 ? "ok: " : "FAILED: ") + r.out;
}

}  // namespace

TEST(Reliability, KilledWritersLeaveWholePassesAndNothingThatBlocks) {
    for (const char* kind : {"ini", "hive"}) {
        norvane::test::TempDir dir;
        std::string out = Stress(std::string("kills ") + kind + " " + dir.Path().string() + " 25");
        EXPECT_EQ(out.rfind("ok: ", 0), 0u) << kind << ": " << out;
    }
}

TEST(Reliability, ProcessesWritingAtOnceLoseNothing) {
    for (const char* kind : {"ini", "hive"}) {
        norvane::test::TempDir dir;
        std::string writers = Stress(std::string("writers ") + kind + " " + dir.Path().string() + " 4 40");
        EXPECT_EQ(writers, "ok: processes: 4 x 40 writes, values kept: 160 of 160\n") << kind;
        std::string counter = Stress(std::string("counter ") + kind + " " + dir.Path().string() + " 4 40");
        EXPECT_EQ(counter, "ok: processes: 4 x 40 additions, counter: 160 of 160\n") << kind;
    }
}

// A pass that fails inside Exclusive keeps its writes pending, raises the caller's own
// error, and lets go of the lock: the next writer is not blocked.
TEST(Reliability, AnExclusivePassThatFailsLetsGoOfTheLock) {
    norvane::test::TempDir dir;
    std::string path = dir.File("s.ini");
    TIniFile ini(path);
    EXPECT_THROW(ini.Exclusive([&] {
        ini.WriteString("S", "k", "1");
        throw EConvertError("given up");
    }), EConvertError);
    ini.Exclusive([&] { ini.WriteString("S", "n", "2"); });
    EXPECT_EQ(ReadFile(path), "[S]\nk=1\nn=2\n");
    EXPECT_THROW(ini.Exclusive([&] { ini.WriteString("S", "bad\nname", "v"); }), EIniFileException);
}

namespace {

class Hostile : public ::testing::Test {
protected:
    Hostile() { SetRegistryBase(dir.Path().string() + "/registry"); }
    ~Hostile() override { SetRegistryBase(""); }
    std::string Path(const std::string& name = "s.ini") const { return dir.File(name); }
    norvane::test::TempDir dir;
};

}  // namespace

// Each name and value either reads back exactly as written, or is refused with a clear
// error and leaves the file as it was: never a file that reads back differently.
TEST_F(Hostile, NamesAndValuesWithStructureCharactersReadBackOrAreRefused) {
    const std::string nul("nul\0inside", 10);
    struct Case {
        std::string section, key, value;
        bool refused;
    } cases[] = {
        {"S", "k", "line\nbreak", true},     {"S", "k", "carriage\rreturn", true}, {"S", "k", nul, false},
        {"S", "k", "[not a header]", false}, {"S", "k", "a=b=c", false},           {"S", "k", "]", false},
        {"S", "a=b", "v", true},             {"S", "[k", "v", true},               {"S", "k]", "v", false},
        {"S", nul, "v", false},              {"S]", "k", "v", true},               {"S[x", "k", "v", false},
        {"S=x", "k", "v", false},            {nul, "k", "v", false},               {"S\nT", "k", "v", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.section + " / " + c.key + " / " + c.value));
        WriteFile(Path(), "[Other]\nx=1\n");
        bool refused = false;
        try {
            TIniFile ini(Path());
            ini.WriteString(c.section, c.key, c.value);
            ini.UpdateFile();
        } catch (const EIniFileException& e) {
            refused = true;
            EXPECT_NE(e.Message().find(Path()), std::string::npos) << e.Message();
        }
        EXPECT_EQ(refused, c.refused);
        TIniFile again(Path());
        if (refused) {
            EXPECT_EQ(ReadFile(Path()), "[Other]\nx=1\n");
        } else {
            EXPECT_EQ(again.ReadString(c.section, c.key, "missing"), c.value);
        }
        EXPECT_EQ(again.ReadString("Other", "x", ""), "1");
    }
    // The registry quotes what it writes: only line breaks are refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.key + " / " + c.value));
        bool breaks = HasLineBreak(c.key) || HasLineBreak(c.value);
        {
            TRegistry reg;
            reg.OpenKey("Software\\Hostile", true);
            if (breaks) {
                EXPECT_THROW(reg.WriteString(c.key, c.value), ERegistryException);
            } else {
                reg.WriteString(c.key, c.value);
            }
            reg.Commit();
        }
        TRegistry again;
        ASSERT_TRUE(again.OpenKey("Software\\Hostile", false));
        if (!breaks) {
            EXPECT_EQ(again.ReadString(c.key), c.value);
        }
    }
}

TEST_F(Hostile, ATenMegabyteLineAndInvalidUtf8) {
    const std::string huge(10 << 20, 'x');
    WriteFile(Path(), "[S]\nhuge=" + huge + "\nafter=1\n");
    {
        TIniFile ini(Path());
        EXPECT_EQ(ini.ReadString("S", "huge", "").size(), huge.size());
        EXPECT_EQ(ini.ReadString("S", "after", ""), "1");
        ini.WriteString("S", "also", huge);
        ini.WriteString("S", "bytes", "\xFF\xFE\xC5");  // no UTF-8: kept as bytes
        ini.UpdateFile();
    }
    TIniFile again(Path());
    EXPECT_EQ(again.ReadString("S", "also", ""), huge);
    EXPECT_EQ(again.ReadString("S", "bytes", ""), "\xFF\xFE\xC5");

    // A UTF-16 file has no form for such bytes: the commit is refused, the file kept.
    static const char kWide[] = "\xFF\xFE[\0S\0]\0\n\0k\0=\0v\0\n\0";
    const std::string utf16(kWide, sizeof kWide - 1);
    WriteFile(Path("wide.ini"), utf16);
    TIniFile wide(Path("wide.ini"));
    wide.WriteString("S", "k", "\xFF");
    EXPECT_THROW(wide.UpdateFile(), EIniFileException);
    EXPECT_EQ(ReadFile(Path("wide.ini")), utf16);
}

TEST_F(Hostile, FilesThatAreNoFilesAreRefusedWithoutWaiting) {
    // A symbolic link loop, a device and a read-only folder where the file should be.
    std::filesystem::create_symlink("loop-b.ini", Path("loop-a.ini"));
    std::filesystem::create_symlink("loop-a.ini", Path("loop-b.ini"));
    std::filesystem::create_symlink("/dev/zero", Path("device.ini"));
    std::filesystem::create_directory(Path("locked"));
    WriteFile(Path("locked/s.ini"), "[S]\nk=old\n");
    ::chmod(Path("locked").c_str(), 0555);
    for (std::string name : {"loop-a.ini", "device.ini", "locked/s.ini"}) {
        SCOPED_TRACE(name);
        TIniFile ini(Path(name));
        EXPECT_EQ(ini.ReadString("S", "other", "def"), "def");
        try {
            ini.WriteString("S", "k", "new");
            ini.UpdateFile();
            ADD_FAILURE() << "the write went through";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(e.Message().rfind("Unable to write to " + Path(name), 0), 0u) << e.Message();
        }
    }
    EXPECT_TRUE(std::filesystem::is_symlink(Path("loop-a.ini")));
    EXPECT_EQ(ReadFile(Path("locked/s.ini")), "[S]\nk=old\n");
    ::chmod(Path("locked").c_str(), 0755);
}

// A full disk: the write reports failure and the old file stays whole. Needs a small
// file system of its own (a tmpfs, which only a privileged user may mount).
TEST_F(Hostile, AFullDiskKeepsTheOldFile) {
    std::string mountPoint = dir.File("small");
    std::filesystem::create_directory(mountPoint);
    if (::mount("norvane-test", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system to fill here (mounting a tmpfs needs privileges): " << std::strerror(errno);
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{mountPoint};
    const std::string path = mountPoint + "/s.ini";
    const std::string old = "[S]\nk=old\n" + std::string(20000, ';') + "\n";
    WriteFile(path, old);
    TIniFile ini(path);
    ini.WriteString("S", "k", std::string(50000, 'n'));
    EXPECT_THROW(ini.UpdateFile(), EIniFileException);
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mountPoint), {}), 1) << "no temporary copy left";
}
