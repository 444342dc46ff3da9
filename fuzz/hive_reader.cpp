// The registry hive reader, fed any bytes as the current user's hive plus one change.
// Input: see fuzzing::SplitStoreInput (the hive is the last part).
// Promises checked:
//  - the document written back unchanged gives the same bytes;
//  - every reading call on every key either answers or raises ERegistryException;
//  - a change (a value written, or a key copied) is either refused with
//    ERegistryException, leaving the file's values as they were, or written so that a fresh
//    pass reads the value back and every other key and value of the hive is exactly as
//    before (a copy only adds);
//  - what the program sees after its commit is what a fresh read of the file gives;
//  - the same value written and committed again changes no byte.

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzSupport.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/SectionedText.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/platform/core/SysUtils.h"

using namespace norvane;

namespace {

const std::string kRoot = "HKEY_CURRENT_USER\\";

using Entry = std::tuple<std::string, std::string, std::string>;  // key, value name, raw data

// The sections and values a hive's text holds (each section name once, first first).
std::vector<Entry> Entries(const std::string& bytes, std::vector<std::string>* sections = nullptr) {
    auto doc = MakeHiveText();
    doc->LoadText(bytes);
    std::vector<std::string> names;
    doc->ForEachSection([&](std::string_view name) {
        for (const std::string& n : names)
            if (SameText(n, name)) return;
        names.emplace_back(name);
    });
    std::vector<Entry> out;
    for (const std::string& section : names)
        doc->ForEachKey(section, [&](std::string_view name, std::string_view raw) {
            out.emplace_back(section, std::string(name), std::string(TrimBlanksView(raw)));
        });
    if (sections) *sections = names;
    return out;
}

// Every key and value the registry shows, walked from the root as a program would.
using Seen = std::vector<std::tuple<std::string, std::string, int, std::string>>;
void Walk(TRegistry& reg, const std::string& path, Seen& out, int depth) {
    if (depth > 32) return;
    try {
        if (!reg.OpenKey("\\" + path, false)) return;
    } catch (const ERegistryException&) {
        return;
    }
    TStringList values, keys;
    reg.GetValueNames(&values);
    for (int i = 0; i < values.Count(); ++i) {
        const std::string name = values.Strings(i);
        const TRegDataType type = reg.GetDataType(name);
        std::string data;
        try {
            data = type == rdInteger ? std::to_string(reg.ReadInteger(name)) : reg.ReadString(name);
        } catch (const ERegistryException&) {
            data = "(unreadable)";
        }
        out.emplace_back(path, name, static_cast<int>(type), data);
    }
    reg.GetKeyNames(&keys);
    for (int i = 0; i < keys.Count(); ++i) Walk(reg, path.empty() ? keys.Strings(i) : path + "\\" + keys.Strings(i), out, depth + 1);
}
Seen SeenFrom(TRegistry& reg) {
    Seen out;
    Walk(reg, "", out, 0);
    return out;
}

void ReadEverything(const std::vector<std::string>& sections) {
    TRegistry reg;
    TStringList names;
    for (const std::string& section : sections) {
        if (section.size() <= kRoot.size() || !SameText(section.substr(0, kRoot.size()), kRoot)) continue;
        std::string path = section.substr(kRoot.size());
        try {
            if (!reg.OpenKey("\\" + path, false)) continue;
        } catch (const ERegistryException&) {
            continue;
        }
        reg.GetKeyNames(&names);
        reg.GetValueNames(&names);
        for (int i = 0; i < names.Count(); ++i) {
            std::string name = names.Strings(i);
            try {
                switch (reg.GetDataType(name)) {
                    case rdInteger: reg.ReadInteger(name); break;
                    default: reg.ReadString(name); break;
                }
            } catch (const ERegistryException&) {
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::StoreInput in;
    if (!fuzzing::SplitStoreInput(data, size, in)) return 0;
    const uint8_t op = in.op, index = in.index;
    const std::string text(in.text), hive(in.file);

    auto doc = MakeHiveText();
    doc->LoadText(hive);
    // A hive with no text (none at all, or a UTF-16 byte-order mark alone) is a new file,
    // which a write starts with the format's signature.
    const bool noText = hive.empty() || hive == "\xFF\xFE" || hive == "\xFE\xFF";
    if (doc->Refusal().empty() && !noText) FUZZ_CHECK(doc->Text() == hive, "round trip");

    static const bool ready = [] {
        SetRegistryBase(fuzzing::ScratchFolder());
        ::mkdir((fuzzing::ScratchFolder() + "/" + ComputerName()).c_str(), 0755);
        return true;
    }();
    (void)ready;
    const std::string path = fuzzing::ScratchFolder() + "/" + ComputerName() + "/HKEY_CURRENT_USER.reg";
    fuzzing::WriteWhole(path, hive);

    std::vector<std::string> sections;
    std::vector<Entry> before = Entries(hive, &sections);
    ReadEverything(sections);

    // One change, at a key of the hive (or a new one) and a value named by the input or
    // one that is there.
    std::string key = "Fuzz", name = text, value = "v";
    std::vector<Entry> ours;
    for (const Entry& e : before)
        if (std::get<0>(e).size() > kRoot.size() && SameText(std::get<0>(e).substr(0, kRoot.size()), kRoot)) ours.push_back(e);
    if (!ours.empty()) {
        const Entry& e = ours[index % ours.size()];
        key = std::get<0>(e).substr(kRoot.size());
        if (op & 1) {
            name = std::get<1>(e);
            value = text;
        }
    }
    const bool copy = (op & 2) && !ours.empty();
    bool refused = false;
    std::string resolved;
    Seen seen;
    {
        TRegistry reg;
        resolved = reg.ResolveKey("\\" + key);
        try {
            if (copy) {
                reg.CopyKey("\\" + key, "\\FuzzCopy");
            } else {
                reg.OpenKey("\\" + key, true);
                reg.WriteString(name, value);
            }
            reg.Commit();
            seen = SeenFrom(reg);
        } catch (const ERegistryException&) {
            refused = true;
        }
    }
    std::string after = fuzzing::ReadWhole(path);
    if (!refused) {
        TRegistry fresh;
        FUZZ_CHECK(SeenFrom(fresh) == seen, "what the program saw after its commit differs from a fresh read");
    }
    if (refused) {
        // Opening a new key creates it (and the keys above it), a change of its own that
        // holds no values; a key that was there leaves the file as it was.
        FUZZ_CHECK(Entries(after) == Entries(hive), "a refused write changed a value");
        bool existed = false;
        for (const std::string& section : sections) existed = existed || SameText(section, kRoot + resolved);
        if (existed || copy) FUZZ_CHECK(after == hive, "a refused write changed the file");
        return 0;
    }
    if (copy) {
        // The source and everything else stay; the copy only adds.
        std::vector<Entry> now = Entries(after);
        const std::string target = kRoot + "FuzzCopy";
        for (const Entry& e : before) {
            const std::string& section = std::get<0>(e);
            if (section.size() >= target.size() && SameText(section.substr(0, target.size()), target)) continue;
            FUZZ_CHECK(std::find(now.begin(), now.end(), e) != now.end(), "a copy changed a value that was there");
        }
        return 0;
    }
    {
        TRegistry reg;
        FUZZ_CHECK(reg.OpenKey("\\" + key, false), "the written key is gone");
        FUZZ_CHECK(reg.ReadString(name) == value, "the written value reads back differently");
    }
    // Everything else stays: the old entries other than the one written, and nothing new
    // but that value and the keys on its way.
    auto written = [&](const Entry& e) {
        return SameText(std::get<0>(e), kRoot + resolved) && SameText(std::get<1>(e), name);
    };
    std::vector<Entry> now = Entries(after);
    std::erase_if(before, written);
    std::erase_if(now, written);
    FUZZ_CHECK(before == now, "other values changed");
    {
        TRegistry reg;
        reg.OpenKey("\\" + key, true);
        reg.WriteString(name, value);
        reg.Commit();
        FUZZ_CHECK(fuzzing::ReadWhole(path) == after, "the same write committed again changed bytes");
    }
    return 0;
}
