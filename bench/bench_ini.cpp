// Storage pass cost: reading and writing every key of an INI file through one stream,
// against Qt's QSettings doing the same work and against the raw file floor.
//
//   bench_ini [--sections S] [--keys K] [--runs R]
//
// Prints one line per case with the median time, and last
// "ours/qsettings: read R write W" (ratios of the medians).

#include <fcntl.h>
#include <unistd.h>

#include <QSettings>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "storage/INIStream.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The grid of sections and keys that the cases share. main fills the two name lists after reading
// the options, because Content indexes them up to sections and keys.
struct Fixture {
    int sections = 100, keys = 100;
    std::vector<std::string> sectionNames, keyNames;

    // The number s * keys + k differs for each key of the grid: with 100 keys, section 2 and key 5
    // give 205. Generation 0 makes the file's content, generation 1 the values the write cases
    // store.
    std::string Value(int s, int k, int generation) const {
        // About 20 characters; every fifth value quoted with blanks inside.
        std::string v = "value " + std::to_string(generation) + " of " + std::to_string(s * keys + k);
        // Pads or cuts to exactly 20 characters: "value 1 of 205" has 14 and gets six x's. Key 5
        // is then quoted with two blanks on either side, 26 characters in all.
        v.resize(20, 'x');
        return (k % 5 == 0) ? "\"  " + v + "  \"" : v;
    }

    std::string Content(int generation) const {
        std::string out;
        for (int s = 0; s < sections; ++s) {
            out += "[" + sectionNames[s] + "]\n";
            for (int k = 0; k < keys; ++k) out += keyNames[k] + "=" + Value(s, k, generation) + "\n";
            out += "\n";
        }
        return out;
    }
};

// The temporary stream is closed at the end of the statement, so the content has been handed to
// the system before Measure starts its clock.
void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; with an even count
// the upper of the two middle values is taken, index 2 of 4.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Times `work` on a fresh copy of the fixture each run, so that no cache of either
// library can answer from a previous run.
double Measure(int runs, const std::string& dir, const std::string& content,
               const std::function<void(const std::string&)>& work) {
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        std::string path = dir + "/run" + std::to_string(r) + ".ini";
        WriteFile(path, content);
        // Only the work is between the two clock readings; writing and removing the file are
        // outside. Objects local to the work are destroyed before it returns, so their destructors
        // are timed too.
        auto t0 = Clock::now();
        work(path);
        auto t1 = Clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        fs::remove(path);
    }
    return Median(ms);
}

}  // namespace

int main(int argc, char** argv) {
    Fixture fx;
    int runs = 15;
    // Options are read as pairs of name and number. An unknown name is skipped together with its
    // number, and a last name without a number is not read.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string opt = argv[i];
        int value = std::atoi(argv[i + 1]);
        if (opt == "--sections") fx.sections = value;
        else if (opt == "--keys") fx.keys = value;
        else if (opt == "--runs") runs = value;
    }
    for (int s = 0; s < fx.sections; ++s) fx.sectionNames.push_back("Section" + std::to_string(s));
    for (int k = 0; k < fx.keys; ++k) fx.keyNames.push_back("Key" + std::to_string(k));
    const int total = fx.sections * fx.keys;

    std::string tmpl = (fs::temp_directory_path() / "norvane-bench-XXXXXX").string();
    // mkdtemp replaces the X's inside tmpl itself, so the folder's real name can be copied only
    // after this call.
    if (!::mkdtemp(tmpl.data())) return 1;
    const std::string dir = tmpl;
    const std::string content = fx.Content(0);
    std::printf("%d sections x %d keys = %d keys, file %zu bytes, median of %d runs\n", fx.sections, fx.keys,
                total, content.size(), runs);

    // Adds up the sizes that the read cases get, and is tested at the end, so the compiler cannot
    // drop the reads as unused.
    size_t sink = 0;
    double oursRead = Measure(runs, dir, content, [&](const std::string& path) {
        norvane::TINIStreamFile stream("", path);
        for (int s = 0; s < fx.sections; ++s)
            for (int k = 0; k < fx.keys; ++k) sink += stream.ReadString(fx.sectionNames[s], fx.keyNames[k], "").size();
    });
    // The file holds generation 0 and generation 1 is written, so each key gets a changed value.
    // Commit belongs to the timed work.
    double oursWrite = Measure(runs, dir, content, [&](const std::string& path) {
        norvane::TINIStreamFile stream("", path);
        for (int s = 0; s < fx.sections; ++s)
            for (int k = 0; k < fx.keys; ++k) stream.WriteString(fx.sectionNames[s], fx.keyNames[k], fx.Value(s, k, 1));
        stream.Commit();
    });

    // Keys and values are converted to QString before the clock starts, so the conversion is not
    // charged to QSettings. The slash is what QSettings uses to separate a group from its key.
    std::vector<QString> qkeys;
    for (int s = 0; s < fx.sections; ++s)
        for (int k = 0; k < fx.keys; ++k)
            qkeys.push_back(QString::fromStdString(fx.sectionNames[s] + "/" + fx.keyNames[k]));
    std::vector<QString> qvalues;
    for (int s = 0; s < fx.sections; ++s)
        for (int k = 0; k < fx.keys; ++k) qvalues.push_back(QString::fromStdString(fx.Value(s, k, 1)));
    double qtRead = Measure(runs, dir, content, [&](const std::string& path) {
        QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
        for (const QString& key : qkeys) sink += settings.value(key).toString().size();
    });
    double qtWrite = Measure(runs, dir, content, [&](const std::string& path) {
        QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
        for (size_t i = 0; i < qkeys.size(); ++i) settings.setValue(qkeys[i], qvalues[i]);
        // setValue may leave changes in memory; sync writes them to the file while the clock still
        // runs.
        settings.sync();
    });

    double rawRead = Measure(runs, dir, content, [&](const std::string& path) {
        int fd = ::open(path.c_str(), O_RDONLY);
        // Measure has just written exactly content.size() bytes, so a buffer of that size takes
        // the whole file in one read.
        std::string bytes(content.size(), '\0');
        sink += ::read(fd, bytes.data(), bytes.size());
        ::close(fd);
    });
    double rawWrite = Measure(runs, dir, content, [&](const std::string& path) {
        // The new content goes to a second file, is forced to disk and then renamed over the
        // first, so path never names a half-written file and Measure can remove it as usual.
        std::string tmp = path + ".tmp";
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        sink += ::write(fd, content.data(), content.size());
        ::fsync(fd);
        ::close(fd);
        ::rename(tmp.c_str(), path.c_str());
    });

    std::printf("ours      read all  %9.3f ms\n", oursRead);
    std::printf("ours      write all %9.3f ms (committed: lock, fsync, rename)\n", oursWrite);
    std::printf("qsettings read all  %9.3f ms\n", qtRead);
    std::printf("qsettings write all %9.3f ms (sync)\n", qtWrite);
    std::printf("raw floor read      %9.3f ms\n", rawRead);
    std::printf("raw floor write     %9.3f ms (fsync, rename)\n", rawWrite);
    fs::remove_all(dir);
    if (sink == 0) std::printf("(nothing read)\n");
    // Below 1 means less time than QSettings: 2 ms against 4 ms prints 0.500.
    std::printf("ours/qsettings: read %.3f write %.3f\n", oursRead / qtRead, oursWrite / qtWrite);
    return 0;
}
