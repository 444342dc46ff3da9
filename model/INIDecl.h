#pragma once
// What the configuration model declares for everything above it: enumerations, sets,
// event types, the library's exception, the stream class registry and the unit-wide
// settings.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "norvane/model/INIMessages.h"
#include "norvane/platform/core/Classes.h"
#include "norvane/platform/core/Sets.h"
#include "norvane/storage/INIStream.h"

namespace norvane {

class TINIField;

enum TCaptionStyle { csLeft, csUp, csWithout };
enum TGroupType { gtTile, gtCascade };
enum TGroupTitlePosition { gtpTop, gtpBottom };
enum TMultiSectionButton { isSave, isClear, isDelete, isChange, isExchange };
using TMultiSectionButtons = TSet<TMultiSectionButton>;
enum TCompressKeyMode { ciYes, ciNo, ciExcludeBlanks };

inline constexpr TPrivateModes AllPrivateModes{pmPublic, pmGroupPrivate, pmUserPrivate};
inline constexpr TMultiSectionButtons AllMultiSectionButtons{isSave, isClear, isDelete, isChange, isExchange};

using TINIFieldNotifyEvent = std::function<void(TINIField* sender)>;
using TStoreItNotifyEvent = std::function<void(TINIField* sender, bool& store)>;
using TButtonClickEvent = std::function<void(TObject* sender, TMultiSectionButton button)>;

// Listeners of value changes, besides the one OnChange handler an entry has. Entries and
// sections tell theirs of the entry that changed; a root tells its own of changes made
// outside a read, and once with no entry after a read, a write or a reload.
using TChangeListener = std::function<void(TINIField* entry)>;
// Names one subscription; ids are never reused, so removing an id twice or at the wrong
// object does nothing.
using TListenerId = uint64_t;

// The listeners of one object's changes: added and removed by id, told in the order they
// were added.
class TChangeListeners {
public:
    TListenerId Add(TChangeListener listener);
    // Whether the id was subscribed here.
    bool Remove(TListenerId id);
    bool Empty() const { return list_.empty(); }
    // Each listener in subscription order; one removed by an earlier listener is not
    // called, one added meanwhile waits for the next change.
    void Notify(TINIField* entry) const;

private:
    std::vector<std::pair<TListenerId, TChangeListener>> list_;
};

class EINIError : public Exception {
public:
    using Exception::Exception;
};

// A registration of the stream registry: the destination word ...
class TObjectClassDescription : public TObject {
public:
    explicit TObjectClassDescription(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// ... and the stream class with whether its file name is placed into the private
// directories (a file path) or not (a key path).
class TStreamObjectClass : public TObjectClassDescription {
public:
    TStreamObjectClass(std::string name, const TINIStreamClass& streamClass, bool usesDirectories)
        : TObjectClassDescription(std::move(name)), streamClass_(&streamClass), usesDirectories_(usesDirectories) {}
    const TINIStreamClass& StreamClass() const { return *streamClass_; }
    bool UsesDirectories() const { return usesDirectories_; }

private:
    const TINIStreamClass* streamClass_;
    bool usesDirectories_;
};

// Registers a stream class under a destination word. A class is registered once, under
// its first word; the abstract stream class is refused (20111).
void RegisterStream(const std::string& name, const TINIStreamClass& streamClass, bool usesDirectories);
bool IsStreamRegistered(const std::string& name);
// The class registered under the word, else the first registered (the file back-end);
// raises 20101 when nothing is registered.
const TINIStreamClass& StreamClassByName(const std::string& name);
bool StreamUsesDirectories(const std::string& name);
// A new stream of the class registered under destination; the caller owns it.
std::unique_ptr<TINIStream> CreateStream(const std::string& computer, const std::string& fileName,
                                         const std::string& destination);
// The registrations, class names with their TStreamObjectClass records, in order.
const TStringList& StreamRegistry();

// Unit-wide settings.
inline std::string UntitledName = "Untitled";
inline bool RenameComponents = true;
inline bool WarnDuplicateNames = true;
inline const TComponentClass* SearchFormClass = nullptr;

}  // namespace norvane
