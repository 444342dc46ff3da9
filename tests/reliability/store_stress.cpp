// Store stress: what becomes of an INI file or a hive when writers are killed mid-pass
// and when many processes write at once. Used by the reliability tests (small numbers)
// and by tools/reliability.sh (large ones).
//
//   store_stress kills   ini|hive FOLDER KILLS        writers killed at random moments
//   store_stress writers ini|hive FOLDER PROCS WRITES  distinct keys written all at once
//   store_stress counter ini|hive FOLDER PROCS ADDS    one counter, read and written back
//
// Each prints one line of figures and exits 0 when nothing was lost, 1 otherwise.

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "norvane/platform/core/IniFiles.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/SysInfo.h"

using namespace norvane;

namespace {

// A pass spans this many keys so that a write cut short shows up as keys holding different
// numbers.
constexpr int kPassKeys = 200;
// Written before the first INI writer starts; ReadPass looks for keep=this to prove that rewriting
// the file preserves lines no writer touched.
const std::string kPreamble = "; kept by every writer\n[Before]\nkeep=this\n\n";

// Each operation builds its own TRegistry or TIniFile, so nothing is carried over in an object
// from one call to the next.
struct Store {
    bool hive = false;
    std::string folder;

    std::string File() const {
        return hive ? folder + "/" + ComputerName() + "/HKEY_CURRENT_USER.reg" : folder + "/stress.ini";
    }
    std::string Folder() const { return hive ? folder + "/" + ComputerName() : folder; }

    // One pass: every key of a section set to the same number, committed once.
    void WritePass(int n) const {
        std::string value = std::to_string(n);
        if (hive) {
            TRegistry reg;
            reg.OpenKey("Software\\Stress\\Pass", true);
            for (int k = 0; k < kPassKeys; ++k) reg.WriteString("k" + std::to_string(k), value);
            reg.Commit();
        } else {
            TIniFile ini(File());
            for (int k = 0; k < kPassKeys; ++k) ini.WriteString("Pass", "k" + std::to_string(k), value);
            ini.UpdateFile();
        }
    }
    // The pass number the store holds (-1: none yet), or -2 when the pass is not whole.
    int ReadPass(std::string& why) const {
        std::vector<std::string> values;
        if (hive) {
            TRegistry reg;
            // A key that does not exist yet means no pass was committed, which is a valid state
            // and not a torn one.
            if (!reg.OpenKey("Software\\Stress\\Pass", false)) return -1;
            for (int k = 0; k < kPassKeys; ++k) values.push_back(reg.ReadString("k" + std::to_string(k)));
        } else {
            TIniFile ini(File());
            if (ini.ReadString("Before", "keep", "") != "this") {
                why = "the lines before the pass are gone";
                return -2;
            }
            for (int k = 0; k < kPassKeys; ++k) values.push_back(ini.ReadString("Pass", "k" + std::to_string(k), ""));
        }
        // An empty k0 is fine only if all the others are empty too: k0 empty with k5 at "1" is a
        // torn first pass. The comma expression sets why and returns -2.
        if (values[0].empty()) {
            for (const std::string& v : values)
                if (!v.empty()) return why = "part of the first pass", -2;
            return -1;
        }
        // Every key must match k0. With k0 to k99 at "7" and k100 at "6", why becomes "k100 holds
        // pass 6, k0 pass 7"; a missing key reads as empty and fails the same way.
        for (int k = 0; k < kPassKeys; ++k)
            if (values[k] != values[0]) {
                why = "k" + std::to_string(k) + " holds pass " + values[k] + ", k0 pass " + values[0];
                return -2;
            }
        return std::atoi(values[0].c_str());
    }
    // Opens, writes one key and commits on every call, so that processes running together collide
    // on as many commits as possible.
    void WriteOne(const std::string& key, const std::string& value) const {
        if (hive) {
            TRegistry reg;
            reg.OpenKey("Software\\Stress\\Keys", true);
            reg.WriteString(key, value);
            reg.Commit();
        } else {
            TIniFile ini(File());
            ini.WriteString("Keys", key, value);
            ini.UpdateFile();
        }
    }
    std::string ReadOne(const std::string& key) const {
        if (hive) {
            TRegistry reg;
            return reg.OpenKey("Software\\Stress\\Keys", false) ? reg.ReadString(key) : "";
        }
        return TIniFile(File()).ReadString("Keys", key, "");
    }
    // The read has to happen inside Exclusive along with the write. If two processes both read 41
    // outside it, both would write 42 and one addition would be lost.
    void AddOne() const {
        if (hive) {
            TRegistry reg;
            reg.OpenKey("Software\\Stress", true);
            reg.Exclusive([&] {
                std::string now = reg.ValueExists("Counter") ? reg.ReadString("Counter") : "0";
                reg.WriteString("Counter", std::to_string(std::atoi(now.c_str()) + 1));
            });
        } else {
            TIniFile ini(File());
            // No UpdateFile follows, because Exclusive commits the pending write before it
            // returns.
            ini.Exclusive([&] { ini.WriteInteger("Counter", "n", ini.ReadInteger("Counter", "n", 0) + 1); });
        }
    }
    int Counter() const {
        if (hive) {
            TRegistry reg;
            return reg.OpenKey("Software\\Stress", false) ? std::atoi(reg.ReadString("Counter").c_str()) : 0;
        }
        return TIniFile(File()).ReadInteger("Counter", "n", 0);
    }
    int TemporaryCopies() const {
        int n = 0;
        // A folder that cannot be opened, such as a hive folder not created yet, counts as holding
        // no copies.
        if (DIR* d = ::opendir(Folder().c_str())) {
            while (dirent* e = ::readdir(d))
                if (std::strstr(e->d_name, ".nvtmp-")) ++n;
            ::closedir(d);
        }
        return n;
    }
};

// Children started together: each waits for the byte that starts them all.
template <class F>
bool AllAtOnce(int procs, F work) {
    // Nothing is ever written to this pipe. Children block reading it until the last write end
    // closes, which is when the parent has forked them all.
    int gate[2];
    if (::pipe(gate) != 0) return false;
    std::vector<pid_t> pids;
    for (int p = 0; p < procs; ++p) {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(gate[1]);
            // The child has to close its inherited write end first, or its own copy would keep end
            // of file from arriving. The read then returns 0, and only a negative result is an
            // error.
            char c;
            if (::read(gate[0], &c, 1) < 0) ::_exit(3);
            // Children leave through _exit, so they neither run the parent's cleanup nor flush
            // output buffers copied by fork. An exception becomes status 1, which the parent sees
            // as failure.
            try {
                work(p);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "writer %d: %s\n", p, e.what());
                ::_exit(1);
            }
            ::_exit(0);
        }
        pids.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);  // end of file: every child starts
    // Every child is reaped even after one has failed; a nonzero exit or death by signal makes the
    // result false.
    bool ok = true;
    for (pid_t pid : pids) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok;
}

// Each round forks a writer, kills it and checks the store from the parent, which holds no pass of
// its own in memory. A last, undisturbed commit then shows that nothing left behind blocks
// writing.
int Kills(const Store& store, int kills) {
    if (!store.hive) {
        FILE* f = std::fopen(store.File().c_str(), "w");
        std::fputs(kPreamble.c_str(), f);
        std::fclose(f);
    }
    std::mt19937 random(std::random_device{}());
    int last = -1, seen = 0, mostCopies = 0;
    for (int round = 0; round < kills; ++round) {
        pid_t pid = ::fork();
        if (pid == 0) {
            std::string why;
            int n = store.ReadPass(why);
            // Resumes after the stored pass, so 7 continues with 8 and an empty store starts at 1.
            // The loop has no exit: only the kill ends it.
            for (int pass = (n < 0 ? 0 : n) + 1;; ++pass) store.WritePass(pass);
        }
        // Up to 30 ms, so the kill can land before the first commit, in the middle of one or
        // between two.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::string why;
        int n = store.ReadPass(why);
        // Equal to last is allowed, since the writer may have died before committing. After pass
        // 12, reading 11 or -1 means committed data was lost.
        if (n == -2 || n < last) {
            std::printf("kill %d: the store does not hold a whole pass: %s\n", round + 1, n < last && n != -2 ? "an older pass came back" : why.c_str());
            return 1;
        }
        if (n > last) ++seen;
        last = n;
        mostCopies = std::max(mostCopies, store.TemporaryCopies());
    }
    // The next commit clears what the killed writers left behind.
    store.WritePass(last + 1);
    std::string why;
    int copies = store.TemporaryCopies();
    // More than one copy after a kill would mean that leftovers pile up from round to round.
    bool ok = store.ReadPass(why) == last + 1 && copies == 0 && mostCopies <= 1;
    std::printf("kills: %d, passes of %d values committed: %d, every pass whole: %s, temporary copies left: "
                "at most %d after a kill, %d after the next commit\n",
                kills, kPassKeys, last + 1, ok ? "yes" : "NO", mostCopies, copies);
    return ok ? 0 : 1;
}

// Keys carry process and write number, such as p2_7 holding "7", so no two writers share one and a
// missing value can only have been lost.
int Writers(const Store& store, int procs, int writes) {
    bool ran = AllAtOnce(procs, [&](int p) {
        for (int w = 0; w < writes; ++w) store.WriteOne("p" + std::to_string(p) + "_" + std::to_string(w), std::to_string(w));
    });
    int kept = 0;
    for (int p = 0; p < procs; ++p)
        for (int w = 0; w < writes; ++w)
            if (store.ReadOne("p" + std::to_string(p) + "_" + std::to_string(w)) == std::to_string(w)) ++kept;
    std::printf("processes: %d x %d writes, values kept: %d of %d\n", procs, writes, kept, procs * writes);
    return ran && kept == procs * writes ? 0 : 1;
}

// The total is compared with procs * adds, so the folder must not already hold a counter from an
// earlier run.
int Counter(const Store& store, int procs, int adds) {
    bool ran = AllAtOnce(procs, [&](int) {
        for (int a = 0; a < adds; ++a) store.AddOne();
    });
    int total = store.Counter();
    std::printf("processes: %d x %d additions, counter: %d of %d\n", procs, adds, total, procs * adds);
    return ran && total == procs * adds ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: store_stress kills|writers|counter ini|hive FOLDER N [M]\n");
        return 2;
    }
    std::string what = argv[1];
    Store store{std::strcmp(argv[2], "hive") == 0, argv[3]};
    // Must come before any fork, so that the children inherit the same registry base.
    if (store.hive) SetRegistryBase(store.folder);
    // A missing or non-numeric M becomes 0, which sends writers and counter to the usage message;
    // kills ignores it.
    int n = std::atoi(argv[4]), m = argc > 5 ? std::atoi(argv[5]) : 0;
    if (what == "kills") return Kills(store, n);
    if (what == "writers" && m > 0) return Writers(store, n, m);
    if (what == "counter" && m > 0) return Counter(store, n, m);
    std::fprintf(stderr, "usage: store_stress kills|writers|counter ini|hive FOLDER N [M]\n");
    return 2;
}
