// The INI store against its peers and the raw floor, in one run:
//
//   bench_stores [--rounds R] [--quick]
//
// Every measurement is a process of its own (this program started again as a worker), so
// that peak memory is the work's alone and no cache of one library helps another; the
// implementations take turns in rotating order, R rounds each, and the median counts.
// Peers: Qt's QSettings, SimpleIni, and the floor: reading the bytes; writing a temporary
// copy, fsync and rename. Prints one table row per case with each time and the ratios of
// ours to the others, then peak memory (against the file's size) and allocations per key.

#include <fcntl.h>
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
#include <new>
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

// One measurement: what one implementation does for one case, in this process.
Result Work(const std::string& impl, const std::string& what, int keys, const std::string& path) {
    const int sections = keys / kKeysPerSection;
    // What the work needs prepared is made before the clock and the counters start.
    std::vector<std::string> sectionNames, keyNames;
    for (int s = 0; s < sections; ++s) sectionNames.push_back(Section(s));
    for (int k = 0; k < kKeysPerSection; ++k) keyNames.push_back(Key(k));
    std::vector<std::string> values;
    for (int s = 0; s < sections; ++s)
        for (int k = 0; k < kKeysPerSection; ++k) values.push_back(Value(s, k, 1));
    std::vector<QString> qkeys, qvalues;
    if (impl == "qsettings")
        for (int s = 0; s < sections; ++s)
            for (int k = 0; k < kKeysPerSection; ++k) {
                qkeys.push_back(QString::fromStdString(sectionNames[s] + "/" + keyNames[k]));
                qvalues.push_back(QString::fromStdString(values[s * kKeysPerSection + k]));
            }
    const std::string newContent = impl == "raw" ? Content(keys, 1) : std::string();
    size_t sink = 0;
    // The peak counts from here: what the preparation touched does not count.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long rssBefore = StatusKb("VmRSS:");
    const long long allocBefore = g_allocations.load();
    auto t0 = Clock::now();
    if (what == "read") {
        if (impl == "ours") {
            norvane::TIniFile ini(path);
            for (int s = 0; s < sections; ++s)
                for (int k = 0; k < kKeysPerSection; ++k) sink += ini.ReadString(sectionNames[s], keyNames[k], "").size();
        } else if (impl == "qsettings") {
            QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
            for (const QString& key : qkeys) sink += settings.value(key).toString().size();
        } else if (impl == "simpleini") {
            CSimpleIniA ini;
            ini.LoadFile(path.c_str());
            for (int s = 0; s < sections; ++s)
                for (int k = 0; k < kKeysPerSection; ++k)
                    sink += std::strlen(ini.GetValue(sectionNames[s].c_str(), keyNames[k].c_str(), ""));
        } else {
            int fd = ::open(path.c_str(), O_RDONLY);
            std::string bytes(static_cast<size_t>(fs::file_size(path)), '\0');
            sink += ::read(fd, bytes.data(), bytes.size());
            ::close(fd);
            for (char c : bytes) sink += static_cast<unsigned char>(c);  // every byte touched
        }
    } else if (what == "write") {
        if (impl == "ours") {
            norvane::TIniFile ini(path);
            for (int s = 0; s < sections; ++s)
                for (int k = 0; k < kKeysPerSection; ++k)
                    ini.WriteString(sectionNames[s], keyNames[k], values[s * kKeysPerSection + k]);
            ini.UpdateFile();
        } else if (impl == "qsettings") {
            QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
            for (size_t i = 0; i < qkeys.size(); ++i) settings.setValue(qkeys[i], qvalues[i]);
            settings.sync();
        } else if (impl == "simpleini") {
            CSimpleIniA ini;
            ini.LoadFile(path.c_str());
            for (int s = 0; s < sections; ++s)
                for (int k = 0; k < kKeysPerSection; ++k)
                    ini.SetValue(sectionNames[s].c_str(), keyNames[k].c_str(), values[s * kKeysPerSection + k].c_str());
            ini.SaveFile(path.c_str());
        } else {
            WriteRaw(path, newContent);
        }
    } else {  // save1: 1,000 passes that each change one value and save
        for (int i = 0; i < 1000; ++i) {
            const int s = i % sections, k = (i * 7) % kKeysPerSection;
            const std::string value = "saved " + std::to_string(i);
            if (impl == "ours") {
                norvane::TIniFile ini(path);
                ini.WriteString(sectionNames[s], keyNames[k], value);
                ini.UpdateFile();
            } else if (impl == "qsettings") {
                QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
                settings.setValue(QString::fromStdString(sectionNames[s] + "/" + keyNames[k]), QString::fromStdString(value));
                settings.sync();
            } else if (impl == "simpleini") {
                CSimpleIniA ini;
                ini.LoadFile(path.c_str());
                ini.SetValue(sectionNames[s].c_str(), keyNames[k].c_str(), value.c_str());
                ini.SaveFile(path.c_str());
            } else {
                // The floor of a one-value save: the whole file written anew, durably.
                WriteRaw(path, Content(keys, 0));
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

Result RunWorker(const char* self, const std::string& impl, const std::string& what, int keys, const std::string& dir) {
    const std::string path = dir + "/" + impl + ".ini";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << Content(keys, 0);
    std::string out = dir + "/result";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(self, self, "--worker", impl.c_str(), what.c_str(), std::to_string(keys).c_str(), path.c_str(),
                out.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    Result r;
    std::ifstream in(out);
    in >> r.ms >> r.allocations >> r.peakKb;
    fs::remove(path);
    fs::remove(out);
    return r;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 7 && std::strcmp(argv[1], "--worker") == 0) {
        Result r = Work(argv[2], argv[3], std::atoi(argv[4]), argv[5]);
        std::ofstream(argv[6]) << r.ms << " " << r.allocations << " " << r.peakKb << "\n";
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
        std::string title;
    };
    std::vector<Case> cases = {{"read", 1000, "read all 1k"},    {"read", 10000, "read all 10k"},
                               {"read", 100000, "read all 100k"}, {"write", 1000, "write all 1k"},
                               {"write", 10000, "write all 10k"}, {"write", 100000, "write all 100k"},
                               {"save1", 10000, "1,000 one-key saves, 10k file"}};
    if (quick) cases = {{"read", 10000, "read all 10k"}, {"write", 10000, "write all 10k"}};
    std::printf("%d rounds, implementations in rotating order, median; times in ms\n", rounds);
    std::printf("%-30s %10s %10s %10s %10s   %8s %8s %8s\n", "case", "ours", "qsettings", "simpleini", "raw",
                "/raw", "/simple", "/qset");
    std::map<std::string, std::map<std::string, Result>> medians;
    for (const Case& c : cases) {
        std::map<std::string, std::vector<Result>> all;
        for (int round = 0; round < rounds; ++round)
            for (size_t i = 0; i < impls.size(); ++i) {
                const std::string& impl = impls[(i + round) % impls.size()];
                all[impl].push_back(RunWorker(argv[0], impl, c.what, c.keys, tmpl));
            }
        std::map<std::string, Result> med;
        for (auto& [impl, results] : all) {
            std::vector<double> ms, kb, al;
            for (const Result& r : results) {
                ms.push_back(r.ms);
                kb.push_back(static_cast<double>(r.peakKb));
                al.push_back(static_cast<double>(r.allocations));
            }
            med[impl] = Result{Median(ms), static_cast<long long>(Median(al)), static_cast<long>(Median(kb))};
        }
        medians[c.title] = med;
        std::printf("%-30s %10.3f %10.3f %10.3f %10.3f   %7.2fx %7.2fx %7.2fx\n", c.title.c_str(), med["ours"].ms,
                    med["qsettings"].ms, med["simpleini"].ms, med["raw"].ms, med["ours"].ms / med["raw"].ms,
                    med["ours"].ms / med["simpleini"].ms, med["ours"].ms / med["qsettings"].ms);
    }
    // The memory floor is holding the data: the file's bytes. (The raw writer holds what
    // it writes before its clock starts, so its own peak says nothing.)
    std::printf("\n%-30s %10s %10s %10s %10s %10s   %8s\n", "peak memory (KiB)", "ours", "qsettings", "simpleini", "raw",
                "file", "/file");
    for (const Case& c : cases) {
        auto& m = medians[c.title];
        const long fileKb = static_cast<long>((Content(c.keys, 0).size() + 1023) / 1024);
        std::printf("%-30s %10ld %10ld %10ld %10ld %10ld   %7.2fx\n", c.title.c_str(), m["ours"].peakKb,
                    m["qsettings"].peakKb, m["simpleini"].peakKb, m["raw"].peakKb, fileKb,
                    double(m["ours"].peakKb) / fileKb);
    }
    std::printf("\n%-30s %10s %10s %10s\n", "allocations per key", "ours", "qsettings", "simpleini");
    for (const Case& c : cases) {
        if (c.what == "save1") continue;
        auto& m = medians[c.title];
        std::printf("%-30s %10.2f %10.2f %10.2f\n", c.title.c_str(), double(m["ours"].allocations) / c.keys,
                    double(m["qsettings"].allocations) / c.keys, double(m["simpleini"].allocations) / c.keys);
    }
    auto growth = [&](const char* what) {
        const std::string small = std::string(what) + " all 10k", big = std::string(what) + " all 100k";
        if (!medians.count(small) || !medians.count(big)) return 0.0;
        return medians[big]["ours"].ms / medians[small]["ours"].ms;
    };
    if (!quick) std::printf("\ngrowth 10k -> 100k (ours): read %.1fx, write %.1fx\n", growth("read"), growth("write"));
    fs::remove_all(tmpl);
    return 0;
}
