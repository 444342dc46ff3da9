// The store seen from outside: norvane-store processes, alone and many at once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "TestSupport.h"

using norvane::test::ReadFile;
using norvane::test::WriteFile;

namespace {

// What one finished run left behind: its exit code, or -1 when it did not exit normally, and the
// two outputs.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs norvane-store with these arguments, no shell involved.
pid_t Spawn(const std::vector<std::string>& args, int outFd, int errFd) {
    pid_t pid = ::fork();
    // The child does not return to the test: execv replaces it, or _exit ends it with 127 without
    // running the exit handlers it inherited.
    if (pid == 0) {
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        std::vector<char*> argv;
        // execv wants pointers to non-const char and a null pointer at the end. The texts belong
        // to args, which outlives the call.
        argv.push_back(const_cast<char*>(NORVANE_STORE_EXE));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(NORVANE_STORE_EXE, argv.data());
        ::_exit(127);
    }
    return pid;
}

// Runs the tool once and waits for it. The output files have fixed names in dir, so two calls for
// the same folder must not overlap.
Result Store(const norvane::test::TempDir& dir, const std::vector<std::string>& args) {
    std::string out = dir.File(".out"), err = dir.File(".err");
    FILE* o = std::fopen(out.c_str(), "w");
    FILE* e = std::fopen(err.c_str(), "w");
    pid_t pid = Spawn(args, fileno(o), fileno(e));
    // The child has its own copies of these descriptors, so the parent can close its own at once.
    // The files are read after waitpid, when the output is complete.
    std::fclose(o);
    std::fclose(e);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Result r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    std::remove(out.c_str());
    std::remove(err.c_str());
    return r;
}

// Starts `writers` processes at once; each runs norvane-store once per argument list
// that argsFor gives for it, one after another. True when every run succeeded.
bool RunWritersAtOnce(int writers, int runsEach, const std::function<std::vector<std::string>(int, int)>& argsFor) {
    std::vector<pid_t> pids;
    for (int w = 0; w < writers; ++w) {
        pid_t pid = ::fork();
        if (pid == 0) {
            // The count is passed on as the exit status, which keeps just eight bits. The tests
            // use at most 12 runs each, so it cannot wrap round to 0.
            int failures = 0;
            for (int k = 0; k < runsEach; ++k) {
                // The runs write to the test's own output and error streams, so messages from a
                // failed run show up in the test log.
                pid_t child = Spawn(argsFor(w, k), 1, 2);
                int status = 0;
                ::waitpid(child, &status, 0);
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
            }
            ::_exit(failures);
        }
        // Waiting starts after the last writer is started; a wait inside this loop would run them
        // one after another.
        pids.push_back(pid);
    }
    bool ok = true;
    for (pid_t pid : pids) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The wait stands before this test, so the remaining children are still collected once one
        // has failed.
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok;
}

}  // namespace

TEST(StoreTool, CommandsAgainstAFile) {
    norvane::test::TempDir dir;
    std::string ini = dir.File("s.ini");
    EXPECT_EQ(Store(dir, {ini, "write", "Ports\\COM1", "Speed", "9600"}).status, 0);
    // The padding needs write-text: its quotes let the plain read at the end of this test print
    // the blanks too.
    EXPECT_EQ(Store(dir, {ini, "write-text", "Ports\\COM2", "Name", " padded "}).status, 0);
    EXPECT_EQ(Store(dir, {ini, "read", "ports\\com1", "speed"}).out, "9600\n");
    EXPECT_EQ(Store(dir, {ini, "read-text", "Ports\\COM2", "Name"}).out, " padded \n");
    // The key is missing, so the default is printed, parsed like a stored number: 0x10 gives 16.
    EXPECT_EQ(Store(dir, {ini, "read-int", "Ports\\COM1", "Missing", "0x10"}).out, "16\n");
    EXPECT_EQ(Store(dir, {ini, "sections", "Ports"}).out, "COM1\nCOM2\n");
    // The list goes into a section that already has COM1 and COM2 below it; the copy afterwards
    // shows that they survive.
    EXPECT_EQ(Store(dir, {ini, "write-list", "Ports", "1", "COM1", "COM2"}).status, 0);
    EXPECT_EQ(Store(dir, {ini, "read-list", "Ports"}).out, "Selected=1\nCOM1\nCOM2\n");
    EXPECT_EQ(Store(dir, {ini, "copy", "Ports", "Backup"}).status, 0);
    EXPECT_EQ(Store(dir, {ini, "keys", "Backup\\COM1"}).out, "Speed\n");
    EXPECT_EQ(Store(dir, {ini, "erase", "Ports"}).status, 0);
    EXPECT_EQ(Store(dir, {ini, "delete", "Backup\\COM1", "Speed"}).status, 0);
    EXPECT_EQ(Store(dir, {ini, "sections", ""}).out, "Backup\n");
    // The destination word is matched without regard to case.
    EXPECT_EQ(Store(dir, {"--destination", "file", ini, "read", "Backup\\COM2", "Name"}).out, " padded \n");
}

TEST(StoreTool, ErrorsAndUsage) {
    norvane::test::TempDir dir;
    std::string ini = dir.File("s.ini");
    WriteFile(ini, "[S]\nk=v\n");
    // A value the store refuses ends with 1, while a wrong command line, tested below, ends with 2
    // and leaves the store alone.
    Result broken = Store(dir, {ini, "write", "S", "k", "two\nlines"});
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("line break"), std::string::npos) << broken.err;
    EXPECT_EQ(ReadFile(ini), "[S]\nk=v\n") << "the refused value left the file as it was";

    // The folder "none" does not exist and the tool does not create it, so the write fails with
    // the system's message.
    Result refused = Store(dir, {dir.File("none/s.ini"), "write", "S", "k", "v"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "Unable to write to " + dir.File("none/s.ini") + ": No such file or directory\n")
        << "the system's reason with it";

    EXPECT_EQ(Store(dir, {ini, "frobnicate"}).status, 2);
    EXPECT_EQ(Store(dir, {ini, "read", "S"}).status, 2);
    EXPECT_EQ(Store(dir, {ini, "write-int", "S", "k", "ten"}).status, 2);
    EXPECT_EQ(Store(dir, {"--destination", "Carrier pigeon", ini, "read", "S", "k"}).status, 2);
}

TEST(StoreTool, ConcurrentWritersLoseNothing) {
    norvane::test::TempDir dir;
    std::string ini = dir.File("shared.ini");
    WriteFile(ini, "; kept\n[Existing]\nk=v\n");
    constexpr int kWriters = 8, kKeysEach = 12;
    // Each writer process writes its keys one process run at a time, all writers at once.
    EXPECT_TRUE(RunWritersAtOnce(kWriters, kKeysEach, [&](int w, int k) {
        // Eight writers share three sections, so several change the same section at once. The key
        // and the value are unique to a run: writer 3, run 7 writes 307 to key3_7 in Writer0.
        return std::vector<std::string>{ini, "write", "Writer" + std::to_string(w % 3),
                                        "key" + std::to_string(w) + "_" + std::to_string(k), std::to_string(w * 100 + k)};
    }));
    for (int w = 0; w < kWriters; ++w)
        for (int k = 0; k < kKeysEach; ++k) {
            std::string key = "key" + std::to_string(w) + "_" + std::to_string(k);
            EXPECT_EQ(Store(dir, {ini, "read", "Writer" + std::to_string(w % 3), key}).out,
                      std::to_string(w * 100 + k) + "\n")
                << key;
        }
    // rfind with position 0 can match at the start alone, so this asks whether the file still
    // begins with its old text.
    EXPECT_EQ(ReadFile(ini).rfind("; kept\n[Existing]\nk=v\n", 0), 0u);
}

TEST(StoreTool, RegistryDestinationWithConcurrentWriters) {
    norvane::test::TempDir dir;
    const std::string base = dir.File("registry");
    auto reg = [&](std::vector<std::string> args) {
        // The options have to come before the store name, so they are put in front of the
        // arguments.
        std::vector<std::string> all = {"--destination", "Registry", "--registry-base", base};
        all.insert(all.end(), args.begin(), args.end());
        return all;
    };
    constexpr int kWriters = 6;
    EXPECT_TRUE(RunWritersAtOnce(kWriters, 8, [&](int w, int k) {
        return reg({"HKEY_LOCAL_MACHINE\\Software\\Acme", "write", "Shared",
                    "v" + std::to_string(w) + "_" + std::to_string(k), std::to_string(k)});
    }));
    Result keys = Store(dir, reg({"HKEY_LOCAL_MACHINE\\Software\\Acme", "keys", "Shared"}));
    // Each key is printed on a line of its own, so 6 writers with 8 keys must give 48 line ends.
    EXPECT_EQ(std::count(keys.out.begin(), keys.out.end(), '\n'), kWriters * 8) << keys.out;
    EXPECT_EQ(Store(dir, reg({"HKEY_LOCAL_MACHINE\\Software\\Acme", "read", "shared", "V3_7"})).out, "7\n");

    // --computer joins the options that reg puts in front, still ahead of the store name
    // "Software".
    Result remote = Store(dir, reg({"--computer", "faraway", "Software", "write", "S", "k", "v"}));
    EXPECT_EQ(remote.status, 1);
    EXPECT_NE(remote.err.find("faraway"), std::string::npos);
}
