// What the administrator's layers cost when the demonstration program reads its tree:
//
//   bench_layers [--rounds R]
//
// One process reads the demo's tree (root Read) in three ways, taking turns, R rounds (41 by default), the median of each:
//   off      nfSystemLayers off
//   none     on, with three system folders that hold no file of the demo's
//   three    on, with a file of the demo's in each of the three folders (the demo's own
//            values for about a third of its keys each, some of them locked)
// Each way is timed at its first read (the layers found and read, as at a program's start)
// and at a second (a reload: the layers known, each file looked at once). Prints the
// medians and, last, "none/off" and "three/none" for both.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "demo/Unit1.h"
#include "norvane/model/INISec.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/platform/ui/Forms.h"

using namespace norvane;
namespace fs = std::filesystem;

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The demo's values for its keys as system files: every third key in each of the three
// folders, every seventh of them locked.
void WriteSystemFiles(TNorvane* root, const std::vector<fs::path>& folders, const std::string& inside) {
    std::vector<std::ofstream> files;
    for (const fs::path& folder : folders) {
        fs::create_directories((folder / inside).parent_path());
        files.emplace_back(folder / inside);
    }
    int n = 0;
    for (TINICustomSection* section : root->AttachedSections()) {
        std::string name;
        try {
            name = section->GetLayerSectionName();
        } catch (const Exception&) {
            continue;  // a multi-section without a key has no section to name
        }
        for (auto& file : files) file << "[" << name << "]\n";
        for (int i = 0; i < section->FieldCount(); ++i) {
            auto* entry = dynamic_cast<TINIEntryStreamed*>(section->Fields(i));
            if (!entry || entry->FieldName().empty()) continue;
            const std::string text = entry->StoredText();
            if (text.find('\n') != std::string::npos) continue;
            files[n % files.size()] << entry->FieldName() << (n % 7 == 0 ? "[$i]" : "") << "=" << text << "\n";
            ++n;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 41;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: bench_layers [--rounds R]\n");
            return 2;
        }
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char tmpl[] = "/tmp/bench-layers-XXXXXX";
    if (!::mkdtemp(tmpl)) return 1;
    const fs::path base = tmpl;
    const std::string store = (base / "store").string();
    fs::create_directories(store);
    std::vector<fs::path> none{base / "none1", base / "none2", base / "none3"};
    std::vector<fs::path> three{base / "sys1", base / "sys2", base / "sys3"};
    for (const fs::path& f : none) fs::create_directories(f);
    auto dirsOf = [](const std::vector<fs::path>& folders) {
        std::string list;
        for (const fs::path& f : folders) list += (list.empty() ? "" : ":") + f.string();
        return list;
    };

    Application();
    RegisterDemoClasses();
    PrepareDemoRegistry(store + "/registry", DEMO_DIR "/Registry.reg");
    TDemoOptions options;
    options.storeFolder = store;
    auto* form = new TFDemo(nullptr, DEMO_DIR "/Unit1.dfm", options);
    TNorvane* root = form->Norvane();
    const TNorvaneFeatures on = root->Features();
    TNorvaneFeatures off = on;
    off.Exclude(nfSystemLayers);
    root->Write();  // the demo's files as an application leaves them
    WriteSystemFiles(root, three, ApplicationName() + "/" + fs::path(root->FileName()).filename().string());

    struct Way {
        const char* name;
        TNorvaneFeatures features;
        std::string dirs;
        std::vector<double> first, again;
    };
    std::vector<Way> ways{{"off", off, dirsOf(none), {}, {}},
                          {"none", on, dirsOf(none), {}, {}},
                          {"three", on, dirsOf(three), {}, {}}};
    auto timed = [&] {
        const auto start = std::chrono::steady_clock::now();
        root->Read();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int r = 0; r < rounds + 1; ++r) {
        for (size_t k = 0; k < ways.size(); ++k) {
            Way& way = ways[(k + r) % ways.size()];
            ::setenv("XDG_CONFIG_DIRS", way.dirs.c_str(), 1);
            // Layers are found and read anew, as at a program's start (the feature off and on).
            root->SetFeatures(off);
            root->SetFeatures(way.features);
            const double first = timed();
            const double again = timed();  // a reload: the layers known, looked at again
            if (r == 0) continue;  // the first round warms the caches
            way.first.push_back(first);
            way.again.push_back(again);
        }
    }
    std::printf("read the demo's tree (ms)   first    again\n");
    for (const Way& way : ways)
        std::printf("  %-6s                 %7.3f  %7.3f\n", way.name, Median(way.first), Median(way.again));
    std::printf("none/off: %.2f first, %.2f again\n", Median(ways[1].first) / Median(ways[0].first),
                Median(ways[1].again) / Median(ways[0].again));
    std::printf("three/none: %.2f first, %.2f again\n", Median(ways[2].first) / Median(ways[1].first),
                Median(ways[2].again) / Median(ways[1].again));
    TComponent::Free(form);
    std::error_code ec;
    fs::remove_all(base, ec);
    return 0;
}
