// The INI store against its peers and the raw floor, in one run:
//
//   bench_stores [--rounds R] [--quick]
//
// Every measurement is a process of its own (this program started again as a worker), so
// that peak memory is the work's alone and no cache of one library helps another; the
// implementations take turns in rotating order, R rounds each, and the median counts.
// Each worker does its work twice: the first time is the cold figure (a program's first
// read or write of the file), the second the warm one (the same again in the same
// process). Peers: Qt's QSettings, SimpleIni, and the floors: reading the bytes into memory
// already touched; writing bytes already made to a temporary copy, fsync, rename and fsync
// of the folder (the durability our commit gives). Keys are asked in the file's order and,
// in the shuffled cases, in an order fixed before the clock starts. Prints one table row
// per case with each time and the ratios of ours to the others, then peak memory (against
// the file's size) and allocations per key.

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSettings>
// Its narrow (UTF-8) form only, its implementation compiled here (the header holds it).
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "norvane/platform/core/IniFiles.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Every allocation of the worker is counted.
static std::atomic<long long> g_allocations{0};
void* operator new(size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

constexpr int kKeysPerSection = 100;

std::string Key(int k) { return "Key" + std::to_string(k); }
std::string Section(int s) { return "Section" + std::to_string(s); }
std::string Value(int s, int k, int generation) {
    std::string v = "value " + std::to_string(generation) + " of " + std::to_string(s * kKeysPerSection + k);
    v.resize(20, 'x');
    return v;
}

std::string Content(int keys, int generation) {
    std::string out;
    for (int s = 0; s < keys / kKeysPerSection; ++s) {
        out += "[" + Section(s) + "]\n";
        for (int k = 0; k < kKeysPerSection; ++k) out += Key(k) + "=" + Value(s, k, generation) + "\n";
        out += "\n";
    }
    return out;
}

long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

struct Result {
    double ms = 0;
    long long allocations = 0;
    long peakKb = 0;
};

void WriteRaw(const std::string& path, const std::string& data) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, data.data(), data.size()) != static_cast<ssize_t>(data.size())) std::abort();
    ::fsync(fd);
    ::close(fd);
    ::rename(tmp.c_str(), path.c_str());
    int dir = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(dir);
    ::close(dir);
}

struct Prepared {
    int sections = 0;
    std::vector<std::string> sectionNames, keyNames, values;
    std::vector<std::pair<int, int>> order;  // the keys as they are asked
    std::vector<QString> qkeys, qvalues;
    std::string newContent;                 // what the write floor writes
    std::string saveContent;                // what the one-key-save floor changes and writes
    std::vector<size_t> valueAt;            // where each key's value lies in saveContent
    std::string readBuffer;                 // where the read floor reads into, touched already
};

Prepared Prepare(const std::string& impl, const std::string& what, int keys, bool shuffled, int generation) {
    Prepared p;
    p.sections = keys / kKeysPerSection;
    for (int s = 0; s < p.sections; ++s) p.sectionNames.push_back(Section(s));
    for (int k = 0; k < kKeysPerSection; ++k) p.keyNames.push_back(Key(k));
    for (int s = 0; s < p.sections; ++s)
        for (int k = 0; k < kKeysPerSection; ++k) {
            p.values.push_back(Value(s, k, generation));
            p.order.emplace_back(s, k);
        }
    if (shuffled) {
        std::mt19937 random(12345);
        std::shuffle(p.order.begin(), p.order.end(), random);
    }
    if (impl == "qsettings")
        for (auto [s, k] : p.order) {
            p.qkeys.push_back(QString::fromStdString(p.sectionNames[s] + "/" + p.keyNames[k]));
            p.qvalues.push_back(QString::fromStdString(p.values[s * kKeysPerSection + k]));
        }
    if (impl == "raw") {
        if (what == "write") p.newContent = Content(keys, generation);
        if (what == "read") p.readBuffer.assign(Content(keys, 0).size() + 1, 'x');
        if (what == "save1") {
            p.saveContent = Content(keys, 0);
            for (int s = 0; s < p.sections; ++s)
                for (int k = 0; k < kKeysPerSection; ++k) {
                    const std::string line = "\n" + Key(k) + "=" + Value(s, k, 0) + "\n";
                    const std::string header = "[" + Section(s) + "]\n";
                    const size_t section = p.saveContent.find(header);
                    p.valueAt.push_back(p.saveContent.find(line, section + header.size() - 1) + 1 + Key(k).size() + 1);
                }
        }
    }
    return p;
}

// One measurement: what one implementation does for one case, in this process; the second
// call in a process is the warm one.
Result Work(const std::string& impl, const std::string& what, Prepared& p, const std::string& path) {
    size_t sink = 0;
    // The peak counts from here: what the preparation touched does not count.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long rssBefore = StatusKb("VmRSS:");
    const long long allocBefore = g_allocations.load();
    auto t0 = Clock::now();
    if (what == "read") {
        if (impl == "ours") {
            norvane::TIniFile ini(path);
            for (auto [s, k] : p.order) sink += ini.ReadString(p.sectionNames[s], p.keyNames[k], "").size();
        } else if (impl == "qsettings") {
            QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
            for (const QString& key : p.qkeys) sink += settings.value(key).toString().size();
        } else if (impl == "simpleini") {
            CSimpleIniA ini;
            ini.LoadFile(path.c_str());
            for (auto [s, k] : p.order)
                sink += std::strlen(ini.GetValue(p.sectionNames[s].c_str(), p.keyNames[k].c_str(), ""));
        } else {
            // The floor: the bytes into memory that is there already.
            int fd = ::open(path.c_str(), O_RDONLY);
            char* at = p.readBuffer.data();
            sink += static_cast<size_t>(::read(fd, at, p.readBuffer.size()));
            ::close(fd);
        }
    } else if (what == "write") {
        if (impl == "ours") {
            norvane::TIniFile ini(path);
            for (auto [s, k] : p.order) ini.WriteString(p.sectionNames[s], p.keyNames[k], p.values[s * kKeysPerSection + k]);
            ini.UpdateFile();
        } else if (impl == "qsettings") {
            QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
            for (size_t i = 0; i < p.qkeys.size(); ++i) settings.setValue(p.qkeys[i], p.qvalues[i]);
            settings.sync();
        } else if (impl == "simpleini") {
            CSimpleIniA ini;
            ini.LoadFile(path.c_str());
            for (auto [s, k] : p.order)
                ini.SetValue(p.sectionNames[s].c_str(), p.keyNames[k].c_str(), p.values[s * kKeysPerSection + k].c_str());
            ini.SaveFile(path.c_str());
        } else {
            WriteRaw(path, p.newContent);
        }
    } else {  // save1: 1,000 one-key changes, each saved, on one open stream
        std::unique_ptr<norvane::TIniFile> ini;
        std::unique_ptr<QSettings> settings;
        std::unique_ptr<CSimpleIniA> simple;
        if (impl == "ours") ini = std::make_unique<norvane::TIniFile>(path);
        if (impl == "qsettings") settings = std::make_unique<QSettings>(QString::fromStdString(path), QSettings::IniFormat);
        if (impl == "simpleini") {
            simple = std::make_unique<CSimpleIniA>();
            simple->LoadFile(path.c_str());
        }
        char value[21];
        for (int i = 0; i < 1000; ++i) {
            const int s = i % p.sections, k = (i * 7) % kKeysPerSection;
            std::snprintf(value, sizeof value, "saved %-14d", i);
            if (impl == "ours") {
                ini->WriteString(p.sectionNames[s], p.keyNames[k], value);
                ini->UpdateFile();
            } else if (impl == "qsettings") {
                settings->setValue(QString::fromStdString(p.sectionNames[s] + "/" + p.keyNames[k]), QString(value));
                settings->sync();
            } else if (impl == "simpleini") {
                simple->SetValue(p.sectionNames[s].c_str(), p.keyNames[k].c_str(), value);
                simple->SaveFile(path.c_str());
            } else {
                // The floor of a one-value save: the value put into the file's bytes, made
                // before the clock, and the whole file written anew, durably.
                std::string& bytes = p.saveContent;
                std::memcpy(bytes.data() + p.valueAt[s * kKeysPerSection + k], value, 20);
                WriteRaw(path, bytes);
            }
        }
    }
    Result r;
    r.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    r.allocations = g_allocations.load() - allocBefore;
    r.peakKb = std::max(0L, StatusKb("VmHWM:") - rssBefore);
    if (sink == 0 && what == "read") std::fprintf(stderr, "nothing read\n");
    return r;
}

struct Measured {
    Result cold, warm;
};

Measured RunWorker(const char* self, const std::string& impl, const std::string& what, int keys, bool shuffled,
                   const std::string& dir) {
    const std::string path = dir + "/" + impl + ".ini";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << Content(keys, 0);
    std::string out = dir + "/result";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(self, self, "--worker", impl.c_str(), what.c_str(), std::to_string(keys).c_str(), shuffled ? "1" : "0",
                path.c_str(), out.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    Measured m;
    std::ifstream in(out);
    in >> m.cold.ms >> m.cold.allocations >> m.cold.peakKb >> m.warm.ms >> m.warm.allocations >> m.warm.peakKb;
    fs::remove(path);
    fs::remove(out);
    return m;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 8 && std::strcmp(argv[1], "--worker") == 0) {
        // What the preparation freed stays with the process: the peak then counts what the
        // work itself touched, not the heap's own giving back and taking again.
        ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
        const std::string impl = argv[2], what = argv[3];
        const int keys = std::atoi(argv[4]);
        const bool shuffled = std::strcmp(argv[5], "1") == 0;
        Prepared first = Prepare(impl, what, keys, shuffled, 1);
        Result cold = Work(impl, what, first, argv[6]);
        Result warm;
        if (what != "save1") {  // a save on an open stream is warm from the second on
            Prepared again = Prepare(impl, what, keys, shuffled, 2);
            warm = Work(impl, what, again, argv[6]);
        }
        std::ofstream(argv[7]) << cold.ms << " " << cold.allocations << " " << cold.peakKb << " " << warm.ms << " "
                               << warm.allocations << " " << warm.peakKb << "\n";
        return 0;
    }
    int rounds = 5;
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--quick") == 0) quick = true;
    }
    std::string tmpl = (fs::temp_directory_path() / "norvane-stores-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 1;
    const std::vector<std::string> impls = {"ours", "qsettings", "simpleini", "raw"};
    struct Case {
        std::string what;
        int keys;
        bool shuffled;
        std::string title;
    };
    std::vector<Case> cases = {{"read", 1000, false, "read all 1k"},
                               {"read", 10000, false, "read all 10k"},
                               {"read", 10000, true, "read all 10k, shuffled"},
                               {"read", 100000, false, "read all 100k"},
                               {"read", 100000, true, "read all 100k, shuffled"},
                               {"write", 1000, false, "write all 1k"},
                               {"write", 10000, false, "write all 10k"},
                               {"write", 100000, false, "write all 100k"},
                               {"save1", 10000, false, "1,000 one-key saves, 10k"}};
    if (quick) cases = {{"read", 10000, true, "read all 10k, shuffled"}, {"write", 10000, false, "write all 10k"}};
    std::printf("%d rounds, implementations in rotating order, median; times in ms\n", rounds);
    std::printf("cold: the first time in a process; warm: the same again in that process\n");
    std::printf("raw: the floor (reading the bytes; writing them durably: temporary copy, fsync, rename, fsync of the folder)\n\n");
    std::printf("%-25s %5s %10s %10s %10s %10s   %8s %8s %8s\n", "case", "", "ours", "qsettings", "simpleini", "raw",
                "/raw", "/simple", "/qset");
    std::map<std::string, std::map<std::string, Measured>> medians;
    for (const Case& c : cases) {
        std::map<std::string, std::vector<Measured>> all;
        for (int round = 0; round < rounds; ++round)
            for (size_t i = 0; i < impls.size(); ++i) {
                const std::string& impl = impls[(i + round) % impls.size()];
                all[impl].push_back(RunWorker(argv[0], impl, c.what, c.keys, c.shuffled, tmpl));
            }
        std::map<std::string, Measured> med;
        for (auto& [impl, results] : all) {
            auto median = [&](auto field) {
                std::vector<double> v;
                for (const Measured& m : results) v.push_back(field(m));
                return Median(v);
            };
            Measured m;
            m.cold = Result{median([](const Measured& x) { return x.cold.ms; }),
                            static_cast<long long>(median([](const Measured& x) { return double(x.cold.allocations); })),
                            static_cast<long>(median([](const Measured& x) { return double(x.cold.peakKb); }))};
            m.warm.ms = median([](const Measured& x) { return x.warm.ms; });
            med[impl] = m;
        }
        medians[c.title] = med;
        auto row = [&](const char* kind, auto get) {
            const double ours = get(med["ours"]), raw = get(med["raw"]), simple = get(med["simpleini"]),
                         qset = get(med["qsettings"]);
            std::printf("%-25s %5s %10.3f %10.3f %10.3f %10.3f   %7.2fx %7.2fx %7.2fx\n", kind[0] == 'c' ? c.title.c_str() : "",
                        kind, ours, qset, simple, raw, ours / raw, ours / simple, ours / qset);
        };
        row("cold", [](const Measured& m) { return m.cold.ms; });
        if (c.what != "save1") row("warm", [](const Measured& m) { return m.warm.ms; });
        std::fflush(stdout);
    }
    // The memory floor is holding the data: the file's bytes. (The raw floors hold what
    // they read or write before their clock starts, so their own peak says nothing.)
    std::printf("\n%-25s %10s %10s %10s %10s   %8s\n", "peak memory, cold (KiB)", "ours", "qsettings", "simpleini", "file",
                "/file");
    for (const Case& c : cases) {
        auto& m = medians[c.title];
        const long fileKb = static_cast<long>((Content(c.keys, 0).size() + 1023) / 1024);
        std::printf("%-25s %10ld %10ld %10ld %10ld   %7.2fx\n", c.title.c_str(), m["ours"].cold.peakKb,
                    m["qsettings"].cold.peakKb, m["simpleini"].cold.peakKb, fileKb, double(m["ours"].cold.peakKb) / fileKb);
    }
    std::printf("\n%-25s %10s %10s %10s\n", "allocations per key", "ours", "qsettings", "simpleini");
    for (const Case& c : cases) {
        if (c.what == "save1") continue;
        auto& m = medians[c.title];
        std::printf("%-25s %10.2f %10.2f %10.2f\n", c.title.c_str(), double(m["ours"].cold.allocations) / c.keys,
                    double(m["qsettings"].cold.allocations) / c.keys, double(m["simpleini"].cold.allocations) / c.keys);
    }
    auto growth = [&](const char* what) {
        const std::string small = std::string(what) + " all 10k", big = std::string(what) + " all 100k";
        if (!medians.count(small) || !medians.count(big)) return 0.0;
        return medians[big]["ours"].cold.ms / medians[small]["ours"].cold.ms;
    };
    if (!quick) std::printf("\ngrowth 10k -> 100k (ours, cold): read %.1fx, write %.1fx\n", growth("read"), growth("write"));
    fs::remove_all(tmpl);
    return 0;
}
