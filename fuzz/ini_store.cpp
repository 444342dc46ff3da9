// The INI store, fed any bytes as a file plus one change to make through TIniFile.
// Input: see fuzzing::SplitStoreInput (the file is the last part).
// Promises checked:
//  - the document written back unchanged gives the same bytes;
//  - a change is either refused with EIniFileException, leaving the file's bytes as they
//    were, or written so that a fresh read sees it and every other section and value
//    exactly as before (names included);
//  - what the program sees after its commit is what a fresh read of the file gives;
//  - the same change made and committed again changes no byte, in the same open file and
//    in a new one.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "norvane/platform/core/IniFiles.h"
#include "norvane/platform/core/SectionedText.h"
#include "norvane/platform/core/SysUtils.h"

using namespace norvane;

namespace {

struct Snapshot {
    std::vector<std::string> sections;  // every section, as listed (repeats included)
    // The keys of each distinct section name (its first occurrence), in file order.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> keys;
    bool operator==(const Snapshot&) const = default;

    std::vector<std::pair<std::string, std::string>>* Find(std::string_view name) {
        for (auto& [section, values] : keys)
            if (SameText(section, name)) return &values;
        return nullptr;
    }
};

Snapshot Take(const TIniFile& ini) {
    Snapshot s;
    TStringList names, lines;
    ini.ReadSections(&names);
    for (int i = 0; i < names.Count(); ++i) {
        std::string name = names.Strings(i);
        s.sections.push_back(name);
        if (s.Find(name)) continue;
        ini.ReadSectionValues(name, &lines);
        std::vector<std::pair<std::string, std::string>> values;
        for (int j = 0; j < lines.Count(); ++j) {
            std::string line = lines.Strings(j);
            size_t eq = line.find('=');
            values.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        }
        s.keys.emplace_back(name, std::move(values));
    }
    return s;
}

std::string ReadBack(std::string_view value) {
    value = TrimBlanksView(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// What the snapshot must become when the store accepts the write.
void ExpectSet(Snapshot& s, std::string_view sectionIn, std::string_view keyIn, std::string_view value) {
    std::string section(TrimBlanksView(sectionIn)), key(TrimBlanksView(keyIn));
    auto* values = s.Find(section);
    if (!values) {
        s.sections.push_back(section);
        s.keys.push_back({section, {{key, ReadBack(value)}}});
        return;
    }
    for (auto& [name, v] : *values)
        if (SameText(name, key)) {
            v = ReadBack(value);
            return;
        }
    values->emplace_back(key, ReadBack(value));
}

void ExpectDelete(Snapshot& s, std::string_view section, std::string_view key) {
    if (auto* values = s.Find(section))
        std::erase_if(*values, [&](const auto& kv) { return SameText(kv.first, TrimBlanksView(key)); });
}

void ExpectErase(Snapshot& s, std::string_view section) {
    std::erase_if(s.sections, [&](const std::string& n) { return SameText(n, TrimBlanksView(section)); });
    std::erase_if(s.keys, [&](const auto& e) { return SameText(e.first, TrimBlanksView(section)); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::StoreInput in;
    if (!fuzzing::SplitStoreInput(data, size, in)) return 0;
    const uint8_t op = in.op, index = in.index;
    const std::string_view text = in.text, file = in.file;

    // Unchanged, the document writes back exactly what it read.
    auto doc = MakeIniText();
    doc->LoadText(std::string(file));
    const bool writable = doc->Refusal().empty();
    if (writable) FUZZ_CHECK(doc->Text() == file, "round trip");

    const std::string path = fuzzing::ScratchFolder() + "/store.ini";
    fuzzing::WriteWhole(path, file);
    Snapshot expected, seen;
    bool refused = false;
    {
        TIniFile ini(path);
        expected = Take(ini);
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& [section, values] : expected.keys)
            for (const auto& kv : values) pairs.emplace_back(section, kv.first);
        const std::string firstSection = expected.keys.empty() ? std::string("s") : expected.keys[index % expected.keys.size()].first;
        // The change, made on an open file; expected is told what it must do once.
        auto change = [&](TIniFile& on, bool tell) {
            switch (op % 5) {
                case 0:  // a new value for a key that is there
                    if (pairs.empty()) {
                        on.WriteString("s", "k", text);
                        if (tell) ExpectSet(expected, "s", "k", text);
                    } else {
                        const auto& [section, key] = pairs[index % pairs.size()];
                        on.WriteString(section, key, text);
                        if (tell) ExpectSet(expected, section, key, text);
                    }
                    break;
                case 1:  // a key of any name
                    on.WriteString(firstSection, text, "v");
                    if (tell) ExpectSet(expected, firstSection, text, "v");
                    break;
                case 2:  // a section of any name
                    on.WriteString(text, "k", "v");
                    if (tell) ExpectSet(expected, text, "k", "v");
                    break;
                case 3:
                    if (!pairs.empty()) {
                        const auto& [section, key] = pairs[index % pairs.size()];
                        on.DeleteKey(section, key);
                        // A refused deletion goes unnoticed by design.
                        if (writable && tell) ExpectDelete(expected, section, key);
                    }
                    break;
                case 4:
                    on.EraseSection(firstSection);
                    if (tell) ExpectErase(expected, firstSection);
                    break;
            }
            on.UpdateFile();
        };
        try {
            change(ini, true);
            seen = Take(ini);
        } catch (const EIniFileException&) {
            refused = true;
        }
        if (!refused) {
            const std::string once = fuzzing::ReadWhole(path);
            change(ini, false);
            FUZZ_CHECK(fuzzing::ReadWhole(path) == once, "the same change committed again changed bytes");
            TIniFile other(path);
            change(other, false);
            FUZZ_CHECK(fuzzing::ReadWhole(path) == once, "the same change committed again by a new file changed bytes");
        }
    }
    if (refused) {
        FUZZ_CHECK(fuzzing::ReadWhole(path) == file, "a refused write changed the file");
        return 0;
    }
    TIniFile again(path);
    const Snapshot fresh = Take(again);
    FUZZ_CHECK(fresh == expected, "the re-read differs from what was written");
    FUZZ_CHECK(fresh == seen, "what the program saw after its commit differs from a fresh read");
    return 0;
}
