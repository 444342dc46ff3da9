/*
 * Keeps the process-wide table that turns a destination word into a stream class, and delivers
 * change notices to subscribers. A registration stores a record under its class name; the lookups
 * by word search those records and, except for the plain registered-or-not question, settle for
 * the first one when no word matches. Creating a stream goes through that same lookup, then calls
 * the create function of the class found. Listener lists are separate from the table and share
 * only the id counter.
 */
#include "INIDecl.h"

#include <algorithm>
#include <atomic>

#include "norvane/platform/core/SysUtils.h"

namespace norvane {

namespace {

// The unit's lists, created on first use so that every caller finds the back-ends
// registered whatever the order of static initialisation.
struct INISecUnit {
    TStringList streams{true};
    // Kept for section and entry classes; nothing registers into them.
    TStringList sections{true};
    TStringList entries{true};

    // Goes through RegisterInto with *this, since RegisterStream would call Unit() again while its
    // static is still being built. "File" comes first because index 0 is what FindOrFirst falls
    // back to.
    INISecUnit() {
        RegisterInto(*this, "File", TINIStreamFile::ClassType(), true);
        RegisterInto(*this, "Registry", TINIStreamRegistry::ClassType(), false);
    }

    static void RegisterInto(INISecUnit& unit, const std::string& name, const TINIStreamClass& streamClass,
                             bool usesDirectories) {
        if (streamClass.className == TINIStream::ClassType().className || !streamClass.create)
            throw Exception(FmtLoadStr(SINICannotRegisterStream, streamClass.className));
        // A second word for a class already listed is dropped silently, so looking up that word
        // finds no record of its own.
        if (unit.streams.IndexOf(streamClass.className) >= 0) return;
        unit.streams.AddObject(streamClass.className, new TStreamObjectClass(name, streamClass, usesDirectories));
    }
};

INISecUnit& Unit() {
    static INISecUnit unit;
    return unit;
}

const TStreamObjectClass* Find(const std::string& name) {
    const TStringList& list = Unit().streams;
    for (int i = 0; i < list.Count(); ++i) {
        // The list's strings are class names, so the word has to be compared with the name in each
        // record.
        auto* record = static_cast<const TStreamObjectClass*>(list.GetObject(i));
        if (SameText(record->Name(), name)) return record;
    }
    return nullptr;
}

// An unknown word gives the record at index 0, so the class and its directories flag come from the
// same registration.
const TStreamObjectClass& FindOrFirst(const std::string& name) {
    if (const TStreamObjectClass* record = Find(name)) return *record;
    const TStringList& list = Unit().streams;
    if (list.Count() == 0) throw Exception(FmtLoadStr(SINIStreamNotRegistered, name));
    return *static_cast<const TStreamObjectClass*>(list.GetObject(0));
}

}  // namespace

void RegisterStream(const std::string& name, const TINIStreamClass& streamClass, bool usesDirectories) {
    INISecUnit::RegisterInto(Unit(), name, streamClass, usesDirectories);
}

bool IsStreamRegistered(const std::string& name) { return Find(name) != nullptr; }

const TINIStreamClass& StreamClassByName(const std::string& name) { return FindOrFirst(name).StreamClass(); }

bool StreamUsesDirectories(const std::string& name) { return FindOrFirst(name).UsesDirectories(); }

std::unique_ptr<TINIStream> CreateStream(const std::string& computer, const std::string& fileName,
                                         const std::string& destination) {
    return StreamClassByName(destination).create(computer, fileName);
}

const TStringList& StreamRegistry() { return Unit().streams; }

}  // namespace norvane

namespace norvane {

TListenerId TChangeListeners::Add(TChangeListener listener) {
    // One counter serves every list, so an id from another object is not found by Remove.
    static std::atomic<TListenerId> next{1};
    const TListenerId id = next++;
    list_.emplace_back(id, std::move(listener));
    return id;
}

bool TChangeListeners::Remove(TListenerId id) {
    auto it = std::find_if(list_.begin(), list_.end(), [id](const auto& l) { return l.first == id; });
    if (it == list_.end()) return false;
    list_.erase(it);
    return true;
}

void TChangeListeners::Notify(TINIField* entry) const {
    if (list_.empty()) return;
    // Listeners may change list_ while they run, which would invalidate an iterator held across
    // the call; ids are copied and each is looked up afresh. With 1, 2, 3 subscribed, if 1 removes
    // 2 and adds 4, then 3 is still called and 4 is not.
    std::vector<TListenerId> ids;
    ids.reserve(list_.size());
    for (const auto& l : list_) ids.push_back(l.first);
    for (TListenerId id : ids) {
        auto it = std::find_if(list_.begin(), list_.end(), [id](const auto& l) { return l.first == id; });
        // A copy: the listener may remove itself while it runs.
        if (it != list_.end()) TChangeListener(it->second)(entry);
    }
}

}  // namespace norvane
