/*
 * Maps section, key and value calls onto an INI file or a registry tree behind one stream
 * interface. The base class raises for plain reads and writes but supplies the list reading that
 * the file stream uses whole and the registry stream uses in part, through ClampedListCount. The
 * file store keeps sections flat, so nesting there is worked out from the names, with a backslash
 * between levels. The registry store has one current key that its value calls act on, so a method
 * must open its section's key before it reads, writes or deletes a value. Both stores share one
 * list layout: items under "0", "1" and so on, their number under "Last", and the chosen index
 * under "Selected".
 */
#include "INIStream.h"

#include "INIUtils.h"
#include <algorithm>

#include "norvane/platform/core/Conversions.h"
#include "norvane/platform/core/IniFiles.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/StoreFile.h"

namespace norvane {

namespace {
// Being noreturn lets the value-returning stubs below end without a return statement.
[[noreturn]] void Abstract() { throw EAbstractError("Abstract Error"); }

// Does name lie below section ("section\..."), without regard to case?
bool IsBelow(const std::string& name, const std::string& section) {
    // The count takes in the backslash, so the match ends on a path boundary: for section "Net"
    // four characters are compared, which accepts "Net\Dial" and refuses both "Network" and "Net"
    // itself. An empty section matches only names that begin with a backslash.
    return SameLeftText(name, section + "\\", static_cast<int32_t>(Utf8Length(section)) + 1);
}
}  // namespace

// --- TINIStream ------------------------------------------------------------------

const TINIStreamClass& TINIStream::ClassType() {
    // The empty create function marks a class that cannot be made; calling it would throw
    // std::bad_function_call.
    static const TINIStreamClass type{"TINIStream", nullptr};
    return type;
}

std::string TINIStream::GetDestination() const { Abstract(); }
void TINIStream::WriteText(const std::string&, const std::string&, const std::string&) { Abstract(); }
std::string TINIStream::ReadText(const std::string&, const std::string&, const std::string&) { Abstract(); }
void TINIStream::WriteString(const std::string&, const std::string&, const std::string&) { Abstract(); }
std::string TINIStream::ReadString(const std::string&, const std::string&, const std::string&) { Abstract(); }
void TINIStream::WriteInteger(const std::string&, const std::string&, int32_t) { Abstract(); }
int32_t TINIStream::ReadInteger(const std::string&, const std::string&, int32_t) { Abstract(); }
int32_t TINIStream::ReadList(const std::string&, TStrings*, int32_t&) { Abstract(); }
int32_t TINIStream::WriteList(const std::string&, const TStrings*, int32_t) { Abstract(); }
void TINIStream::DeleteKey(const std::string&, const std::string&) { Abstract(); }
void TINIStream::EraseSection(const std::string&) { Abstract(); }
void TINIStream::ReadSubSections(const std::string&, TStrings*) { Abstract(); }
void TINIStream::ReadSection(const std::string&, TStrings*) { Abstract(); }
void TINIStream::CopySection(const std::string&, const std::string&) { Abstract(); }
// Does nothing instead of raising, so a stream without buffered writes need not override it and
// the base Exclusive can call it.
void TINIStream::Commit() {}

// This version takes no lock; keeping other writers out is left to the overrides. Commit is
// reached only when change returns, so an exception from change passes through with nothing
// committed here.
void TINIStream::Exclusive(const std::function<void()>& change) {
    change();
    Commit();
}

// "Last" holds the number of items, not the last index, while the return value is the last index:
// with "Last" = 3 the items "0" to "2" are added and 2 is returned.
int32_t TINIStream::ReadStoredList(const std::string& section, TStrings* strings, int32_t& selected) {
    TUpdateScope update(strings);
    int32_t count = ClampedListCount(section, ReadInteger(section, "Last", 0));
    for (int32_t i = 0; i < count; ++i) strings->Add(ReadString(section, std::to_string(i), ""));
    selected = ReadInteger(section, "Selected", 0);
    // An empty list has no selection, whatever "Selected" holds; without this the default 0 would
    // point at an item that is not there.
    if (count == 0) selected = -1;
    update.End();
    return count - 1;
}

int32_t TINIStream::ClampedListCount(const std::string& section, int32_t last) {
    if (last <= 0) return 0;
    // A count is trusted only as far as the section holds items: a damaged or hostile
    // "Last" must not make a read allocate billions of empty items. Items missing inside
    // the list still read as empty, as they always did; missing ones at its end are not
    // made up.
    TStringList names;
    // A virtual call, so the names come from the store of the actual stream. In the registry
    // stream it also opens the section's key.
    ReadSection(section, &names);
    int32_t end = 0;
    for (int32_t i = 0; i < names.Count(); ++i) {
        int32_t index;
        const std::string& name = names.Get(i);
        // Only names that the readers will ask for count: they build them with std::to_string, so
        // "01" is refused although it parses as 1. Testing index < last also keeps index + 1 below
        // from overflowing.
        if (TryStrToInt(name, index) && index >= 0 && index < last && std::to_string(index) == name)
            end = std::max(end, index + 1);
    }
    // With last = 5 and the names "0", "1", "3" and "Last", end is 4 and four names exist, so 4
    // items are read and item 2 is a gap. With last = 1000000 and the names "0", "999999" and
    // "Last", end is 1000000 but the result is 3, so one high number cannot stretch the list.
    return std::min(end, names.Count());
}

// --- TINIStreamFile --------------------------------------------------------------

TINIStreamFile::TINIStreamFile(const std::string& computer, const std::string& fileName)
    : TINIStream(computer, fileName), ini_(std::make_unique<TIniFile>(fileName)) {}

// Defined here because the header only forward-declares TIniFile, and unique_ptr needs the
// complete type to delete it.
TINIStreamFile::~TINIStreamFile() = default;

const TINIStreamClass& TINIStreamFile::ClassType() {
    static const TINIStreamClass type{"TINIStreamFile", [](const std::string& computer, const std::string& fileName) {
                                          return std::unique_ptr<TINIStream>(new TINIStreamFile(computer, fileName));
                                      }};
    return type;
}

// Puts the value between double quotes, which WriteString does not do. List items and copied keys
// are written through here and so are quoted too, while "Last" and "Selected" are written as bare
// integers.
void TINIStreamFile::WriteText(const std::string& section, const std::string& ident, const std::string& value) {
    ini_->WriteString(section, ident, "\"" + value + "\"");
}

std::string TINIStreamFile::ReadText(const std::string& section, const std::string& ident, const std::string& def) {
    return ini_->ReadString(section, ident, def);
}

void TINIStreamFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    ini_->WriteString(section, ident, value);
}

std::string TINIStreamFile::ReadString(const std::string& section, const std::string& ident, const std::string& def) {
    return ini_->ReadString(section, ident, def);
}

void TINIStreamFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
    ini_->WriteInteger(section, ident, value);
}

int32_t TINIStreamFile::ReadInteger(const std::string& section, const std::string& ident, int32_t def) {
    return ini_->ReadInteger(section, ident, def);
}

int32_t TINIStreamFile::ReadList(const std::string& section, TStrings* strings, int32_t& selected) {
    return ReadStoredList(section, strings, selected);
}

int32_t TINIStreamFile::WriteList(const std::string& section, const TStrings* strings, int32_t selected) {
    int32_t count = strings->Count();
    // Every item is checked before the old list goes: a refused item leaves the stored
    // list as it was, not half of the new one.
    ini_->CheckWrite(section, "Last", "");
    for (int32_t i = 0; i < count; ++i) ini_->CheckWrite(section, std::to_string(i), strings->Get(i));
    ini_->EraseSection(section);  // the section alone: its sub-sections stay
    // The section is already erased, so an empty list is stored as no "Last" at all;
    // ReadStoredList then takes the default 0 and returns -1.
    if (count <= 0) return 0;
    for (int32_t i = 0; i < count; ++i) WriteText(section, std::to_string(i), strings->Get(i));
    ini_->WriteInteger(section, "Last", count);
    // Selection 0 is stored as a missing key, since 0 is the default that ReadStoredList uses for
    // "Selected".
    if (selected != 0) ini_->WriteInteger(section, "Selected", selected);
    else ini_->DeleteKey(section, "Selected");
    return count;
}

void TINIStreamFile::DeleteKey(const std::string& section, const std::string& ident) {
    ini_->DeleteKey(section, ident);
}

void TINIStreamFile::EraseSection(const std::string& section) {
    TStringList names;
    // The names are collected before anything is erased, so the loop walks a fixed list while
    // sections disappear from the file.
    ini_->ReadSections(&names);
    for (int i = 0; i < names.Count(); ++i)
        if (IsBelow(names.Get(i), section)) ini_->EraseSection(names.Get(i));
    ini_->EraseSection(section);
}

void TINIStreamFile::ReadSubSections(const std::string& section, TStrings* strings) {
    TStringList names;
    ini_->ReadSections(&names);
    // The number of characters to cut from the front of each name: the section and its backslash,
    // or nothing at the top level.
    int32_t prefix = section.empty() ? 0 : static_cast<int32_t>(Utf8Length(section)) + 1;
    TUpdateScope update(strings);
    for (int i = 0; i < names.Count(); ++i) {
        std::string name = names.Get(i);
        // An empty section lets every name through; IsBelow would otherwise look for names with a
        // leading backslash.
        if (!section.empty() && !SameTextLower(name, section) && !IsBelow(name, section)) continue;
        // For section "Net" the prefix is 4: "Net\Dial\Fast" has 13 characters, its last 9 are
        // "Dial\Fast", and the child is "Dial". For "Net" itself the count is -1, RightText gives
        // an empty text, and that becomes the empty name.
        std::string child = TextBefore(RightText(name, static_cast<int32_t>(Utf8Length(name)) - prefix), '\\');
        // Several deeper sections can share one child, as "Net\Dial" and "Net\Dial\Fast" do, so it
        // is added once. Names already in strings before the call count as present too.
        if (strings->IndexOf(child) < 0) strings->Add(child);
    }
    update.End();
}

void TINIStreamFile::ReadSection(const std::string& section, TStrings* strings) {
    ini_->ReadSection(section, strings);
}

void TINIStreamFile::CopySection(const std::string& source, const std::string& dest) {
    // Copies key by key without erasing the target first: equal keys are overwritten and other
    // keys of the target stay.
    auto copyKeys = [&](const std::string& from, const std::string& to) {
        TStringList keys;
        ini_->ReadSection(from, &keys);
        for (int i = 0; i < keys.Count(); ++i) WriteText(to, keys.Get(i), ReadString(from, keys.Get(i), ""));
    };
    // The section list is taken before anything is copied, so that a destination
    // below the source is not copied into itself again.
    TStringList names;
    ini_->ReadSections(&names);
    copyKeys(source, dest);
    int32_t prefix = static_cast<int32_t>(Utf8Length(source)) + 1;
    for (int i = 0; i < names.Count(); ++i) {
        const std::string name = names.Get(i);
        if (!IsBelow(name, source)) continue;
        // Copying "A" to "B" gives a prefix of 2, so "A\X\Y" leaves "X\Y" and is written to
        // "B\X\Y".
        std::string rest = RightText(name, static_cast<int32_t>(Utf8Length(name)) - prefix);
        copyKeys(name, JoinPath(dest, rest));
    }
}

void TINIStreamFile::Commit() { ini_->UpdateFile(); }

void TINIStreamFile::Exclusive(const std::function<void()>& change) { ini_->Exclusive(change); }

}  // namespace norvane

// --- TINIStreamRegistry ------------------------------------------------------------------

namespace norvane {

TINIStreamRegistry::TINIStreamRegistry(const std::string& computer, const std::string& fileName)
    : TINIStream(computer, fileName), registry_(std::make_unique<TRegistry>()) {
    TRootKey root = HKEY_CURRENT_USER;
    // A recognised root name is taken off the path: "HKEY_CURRENT_USER\Software\App" leaves
    // "Software\App" as the file name. Otherwise the whole path stays, below HKEY_CURRENT_USER.
    // This must precede any use of KeyOf, which builds on FileName().
    if (RootKeyFromName(ExtractWord(fileName, 1, "\\"), root)) {
        registry_->SetRootKey(root);
        SetFileName(TextAfter(fileName, '\\'));
    }
    // Never the local registry in place of another computer's: the values would go to
    // the wrong computer.
    if (!registry_->RegistryConnect(computer))
        throw ERegistryException(Format("Cannot reach the registry of computer %s: there is no folder for it in %s",
                                        {computer, RegistryBase()}));
    // Keys are created by the writes that need them, not by opening the stream: a read
    // pass leaves the store as it found it.
}

TINIStreamRegistry::~TINIStreamRegistry() = default;

const TINIStreamClass& TINIStreamRegistry::ClassType() {
    static const TINIStreamClass type{"TINIStreamRegistry", [](const std::string& computer, const std::string& fileName) {
                                          return std::unique_ptr<TINIStream>(new TINIStreamRegistry(computer, fileName));
                                      }};
    return type;
}

uint32_t TINIStreamRegistry::RootKey() const { return registry_->RootKey(); }

std::string TINIStreamRegistry::KeyOf(const std::string& section) const {
    // The leading backslash makes the path start at the root; without it the key would be looked
    // up relative to the one opened last.
    return "\\" + FileName() + "\\" + section;
}

void TINIStreamRegistry::WriteText(const std::string& section, const std::string& ident, const std::string& value) {
    WriteString(section, ident, value);
}

std::string TINIStreamRegistry::ReadText(const std::string& section, const std::string& ident, const std::string& def) {
    return ReadString(section, ident, def);
}

void TINIStreamRegistry::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
    // Checked before the key is opened with creation on, so a refused value does not leave a new,
    // empty key behind.
    registry_->CheckWrite(ident, value);
    registry_->OpenKey(KeyOf(section), true);
    registry_->WriteString(ident, value);
}

std::string TINIStreamRegistry::ReadString(const std::string& section, const std::string& ident, const std::string& def) {
    // The order matters: ValueExists asks about the current key, so it may run only after the
    // section's key has opened. Opening without creation keeps a read from adding keys.
    if (!registry_->OpenKey(KeyOf(section), false) || !registry_->ValueExists(ident)) return def;
    try {
        return registry_->ReadString(ident);
    } catch (const Exception&) {
        return def;  // a value of another type
    }
}

// Numbers are stored as decimal text, the form that ReadInteger and ReadList parse.
void TINIStreamRegistry::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
    WriteString(section, ident, std::to_string(value));
}

int32_t TINIStreamRegistry::ReadInteger(const std::string& section, const std::string& ident, int32_t def) {
    int32_t value;
    if (!registry_->OpenKey(KeyOf(section), false) || !registry_->ValueExists(ident)) return def;
    try {
        // Text that does not parse as a number gives the default, just as a missing value does.
        return ParseProfileInteger(registry_->ReadString(ident), value) ? value : def;
    } catch (const Exception&) {
        return def;
    }
}

int32_t TINIStreamRegistry::ReadList(const std::string& section, TStrings* strings, int32_t& selected) {
    // Unlike single values, a list value of the wrong type raises.
    TUpdateScope update(strings);
    int32_t count = 0;
    selected = 0;
    if (registry_->OpenKey(KeyOf(section), false)) {
        int32_t value;
        // A missing "Last", or one that is not a number, leaves the count at 0, and the list reads
        // as empty.
        if (registry_->ValueExists("Last") && ParseProfileInteger(registry_->ReadString("Last"), value)) count = value;
        count = ClampedListCount(section, count);
        // ClampedListCount has used the same registry object in between, so the section is opened
        // again before its items are read.
        registry_->OpenKey(KeyOf(section), false);
        for (int32_t i = 0; i < count; ++i) strings->Add(registry_->ReadString(std::to_string(i)));
        if (registry_->ValueExists("Selected") && ParseProfileInteger(registry_->ReadString("Selected"), value))
            selected = value;
    }
    if (count <= 0) selected = -1;
    update.End();
    return std::max(count, 0) - 1;
}

// Removes only what belongs to a list, so when the new list is not empty, other values under the
// key stay; the file store erases the whole section first.
int32_t TINIStreamRegistry::WriteList(const std::string& section, const TStrings* strings, int32_t selected) {
    const std::string key = KeyOf(section);
    int32_t count = strings->Count();
    // Every item is checked before anything of the old list goes (as in the file store).
    for (int32_t i = 0; i < count; ++i) registry_->CheckWrite(std::to_string(i), strings->Get(i));
    // Opened without creation: where there is no key yet, there is nothing old to remove.
    if (registry_->OpenKey(key, false)) {
        // Every item number from the new count on goes, whatever the old "Last" says (it
        // may be missing, a number value or wrong): no stale item survives a rewrite.
        TStringList names;
        registry_->GetValueNames(&names);
        for (int32_t i = 0; i < names.Count(); ++i) {
            int32_t index;
            const std::string& name = names.Get(i);
            // If five items were stored and two are written, "2", "3" and "4" are deleted here,
            // and "0" and "1" are overwritten below. Names such as "02" or "Speed" are not item
            // names and are kept.
            if (TryStrToInt(name, index) && index >= count && std::to_string(index) == name)
                registry_->DeleteValue(name);
        }
        registry_->DeleteValue("Selected");
        registry_->DeleteValue("Last");
    }
    if (count <= 0) {
        registry_->DeleteKey(key);
        return 0;
    }
    // Creates the key when this is the first list written to the section.
    registry_->OpenKey(key, true);
    for (int32_t i = 0; i < count; ++i) registry_->WriteString(std::to_string(i), strings->Get(i));
    registry_->WriteString("Last", std::to_string(count));
    // The old "Selected" was deleted above, so leaving out a 0 cannot bring back an earlier
    // selection; ReadList starts from 0.
    if (selected != 0) registry_->WriteString("Selected", std::to_string(selected));
    return count;
}

void TINIStreamRegistry::DeleteKey(const std::string& section, const std::string& ident) {
    // A key of the stream is a value in the registry, hence DeleteValue. A missing section is not
    // created just to delete from it.
    if (registry_->OpenKey(KeyOf(section), false)) registry_->DeleteValue(ident);
}

void TINIStreamRegistry::EraseSection(const std::string& section) { registry_->DeleteKey(KeyOf(section)); }

void TINIStreamRegistry::ReadSubSections(const std::string& section, TStrings* strings) {
    if (registry_->OpenKey(KeyOf(section), false)) {
        registry_->GetKeyNames(strings);
    } else {
        // Without this, names from an earlier call would pass for children of a section that does
        // not exist.
        strings->Clear();
    }
}

void TINIStreamRegistry::ReadSection(const std::string& section, TStrings* strings) {
    if (registry_->OpenKey(KeyOf(section), false)) registry_->GetValueNames(strings);
}

void TINIStreamRegistry::CopySection(const std::string& source, const std::string& dest) {
    // Copies only to a key that does not exist yet, so an existing destination is left as it is;
    // the file store merges into it instead.
    if (registry_->KeyExists(KeyOf(source)) && !registry_->KeyExists(KeyOf(dest)))
        registry_->CopyKey(KeyOf(source), KeyOf(dest));
}

void TINIStreamRegistry::Commit() { registry_->Commit(); }

void TINIStreamRegistry::Exclusive(const std::function<void()>& change) { registry_->Exclusive(change); }

std::string TINIStreamFile::StorePath() const { return StoreFileKey(ini_->FileName()); }

// The hive's path goes through the same StoreFileKey as the INI file's name, so both streams
// report their store in one form.
std::string TINIStreamRegistry::StorePath() const { return StoreFileKey(registry_->HivePath()); }

}  // namespace norvane
