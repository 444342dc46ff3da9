/*
 * Provides the base layer of a component framework: class names taken from run-time type
 * information, assignment between persistent objects, trees of named components with owners, and
 * lists of pointers and strings. A component enters its owner through InsertComponent, which
 * checks the name, links it and then announces it; RemoveComponent announces first and unlinks
 * after. Teardown runs the whole end of a component in a fixed order. Insert, Remove,
 * ListeningChanged and SetName keep the child list, name index, listener list and removal count in
 * step. TStrings builds its text, comma and name=value forms on a few primitives, which
 * TStringList supplies along with sorting, owned objects and change events.
 */
#include "Classes.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace norvane {

// --- TObject ---------------------------------------------------------------------

std::string TObject::ClassName() const { return ClassNameOf(typeid(*this)); }

std::string ClassNameOf(const std::type_info& info) {
    // Demangled once per class; the namespace is not part of the platform's name.
    static std::mutex mutex;
    // The cache is shared by all threads, so both the lookup and the insertion happen under the
    // mutex. The name is returned as a copy, made while the lock is still held.
    static std::unordered_map<std::type_index, std::string> names;
    std::type_index type(info);
    std::lock_guard lock(mutex);
    auto it = names.find(type);
    if (it != names.end()) return it->second;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw type name stands in. The demangler allocates its buffer with
    // malloc, so it is released with free, which also accepts null.
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    size_t template_start = name.find('<');
    // Searching backwards from the first '<' keeps a "::" inside template arguments out of it:
    // "norvane::Foo<norvane::Bar>" becomes "Foo<norvane::Bar>". Without a '<' the search covers
    // the whole name.
    size_t colon = name.rfind("::", template_start);
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return names.emplace(type, name).first->second;
}

// --- TPersistent -----------------------------------------------------------------

void TPersistent::Assign(const TPersistent* source) {
    // The source is asked to copy itself into this object, so a pair of classes can be supported
    // from either side. A derived Assign handles the sources it knows and passes the rest on to
    // here.
    if (source) {
        source->AssignTo(this);
        return;
    }
    AssignTo(this);  // raises with "nil" as the source
}

void TPersistent::AssignTo(TPersistent* dest) const {
    // The destination being the object itself is how Assign signals a null source, so assigning an
    // object to itself through the base ends with the same "nil" text.
    std::string source = dest == this ? std::string("nil") : ClassName();
    throw EConvertError(Format("Cannot assign a %s to a %s", {source, dest->ClassName()}));
}

// --- TComponent ------------------------------------------------------------------

bool IsValidIdent(std::string_view ident) {
    // Plain ASCII ranges keep the answer independent of the locale. "Edit1" and "_x" pass;
    // "1Edit", "a.b" and the empty string do not.
    if (ident.empty()) return false;
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!alpha(ident[0])) return false;
    return std::all_of(ident.begin() + 1, ident.end(),
                       [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

TComponent::TComponent(TComponent* owner) {
    // The owner announces the new component from here, before any derived constructor has run. A
    // handler of that opInsert can use it only as a plain TComponent.
    if (owner) owner->InsertComponent(this);
}

// By now the derived parts are gone and virtual calls reach only the TComponent versions. After
// Free this does nothing, because Teardown has already run.
TComponent::~TComponent() { Teardown(); }

// Runs Teardown while the object is still whole, so that derived overrides of BeforeDestruction
// and Notification take part. A plain delete would reach Teardown only from the base destructor.
void TComponent::Free(TComponent* component) {
    if (!component) return;
    component->Teardown();
    delete component;
}

void TComponent::BeforeDestruction() {}

void TComponent::Teardown() {
    if (tornDown_) return;
    // Set before anything else, so a handler that leads back here, and the later call from the
    // destructor, return at once.
    tornDown_ = true;
    BeforeDestruction();
    Destroying();
    // Everyone holding a reference to this component hears of its end first.
    while (!freeNotifies_.empty()) {
        TComponent* other = freeNotifies_.back();
        other->Notification(this, opRemove);
        // An override that did not call the inherited Notification still lets go.
        RemoveFreeNotification(other);
    }
    // Owned components go while this one is still linked to its own owner; only then does the
    // owner hear of the removal and unlink it.
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError(Format("List index out of bounds (%d)", {index}));
    return components_[index];
}

int TComponent::ComponentIndex() const {
    if (!owner_) return -1;
    auto& list = owner_->components_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TComponent::InsertComponent(TComponent* component) {
    if (!component) return;
    // The name check comes first because it may throw; at that point neither the owner nor the
    // component has changed.
    ValidateRename(component, "", component->name_);
    Insert(component);
    if (state_.Contains(csDesigning)) component->SetDesigning(true);
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (!component || component->owner_ != this) return;
    // Handlers are told while the component is still in the list with its owner set, so they can
    // still look at both. Removing does not free it: the caller holds it from here on.
    Notification(component, opRemove);
    Remove(component);
}

void TComponent::Insert(TComponent* component) {
    components_.push_back(component);
    component->owner_ = this;
    Index(component);
    // A component may arrive with listeners already below it. If it is the first such child, this
    // owner becomes a listener too, and its own owner has to be told.
    if (component->Listens()) {
        bool before = Listens();
        listening_.push_back(component);
        if (!before) ListeningChanged(true);
    }
}

// Called after this component's own Listens() has flipped, to carry the change upwards. If A owns
// B and B owns C, and C starts listening, B's list gets C; B has then flipped as well, so A's list
// gets B. The climb stops at the first owner whose answer stays the same.
void TComponent::ListeningChanged(bool listens) {
    if (!owner_) return;
    auto& list = owner_->listening_;
    bool before = owner_->Listens();
    if (listens) list.push_back(this);
    else list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (owner_->Listens() != before) owner_->ListeningChanged(owner_->Listens());
}

void TComponent::ListenToInsertions() {
    if (listensToInsertions_) return;
    bool before = Listens();
    listensToInsertions_ = true;
    if (!before) ListeningChanged(true);
}

void TComponent::Remove(TComponent* component) {
    // Components usually go last first: the search starts at the end.
    auto it = std::find(components_.rbegin(), components_.rend(), component);
    // A reverse iterator's base() points one past its element, so it is advanced once before the
    // conversion to reach the element itself.
    if (it != components_.rend()) components_.erase(std::next(it).base());
    // Counts removals so that a walk in Notification can tell whether its copy of the list may
    // hold components that have left.
    ++removals_;
    Unindex(component);
    if (component->Listens()) {
        bool before = Listens();
        listening_.erase(std::remove(listening_.begin(), listening_.end(), component), listening_.end());
        if (before && !Listens()) ListeningChanged(false);
    }
    component->owner_ = nullptr;
}

void TComponent::Index(TComponent* component) const {
    // Does nothing until FindComponent has built the index. If a name is already present, emplace
    // keeps the first holder.
    if (names_ && !component->name_.empty()) names_->emplace(component->name_, component);
}

void TComponent::Unindex(TComponent* component) {
    if (!names_ || component->name_.empty()) return;
    auto it = names_->find(component->name_);
    // The entry is erased only if it belongs to this component; otherwise another holder of the
    // same name would vanish from lookups.
    if (it != names_->end() && it->second == component) names_->erase(it);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    // Every component a form reads is named, and each name is checked against all the
    // others: past a few, the owner keeps them by name.
    constexpr size_t kIndexFrom = 16;
    // Built on the first lookup with 16 or more children, then kept up to date by Insert, Remove
    // and SetName even if the count falls again. Typically that lookup is the 16th child's own
    // SetName: the child is already in the list but still unnamed, so Index skips it here and
    // SetName adds it afterwards.
    if (!names_ && components_.size() >= kIndexFrom) {
        names_ = std::make_unique<NameMap<TComponent*>>();
        for (TComponent* c : components_) Index(c);
    }
    if (names_) {
        auto it = names_->find(name);
        return it == names_->end() ? nullptr : it->second;
    }
    for (TComponent* c : components_)
        if (SameText(c->name_, name)) return c;
    return nullptr;
}

void TComponent::DestroyComponents() {
    // The list is read again on each pass because freeing one component may take others with it.
    // The last one goes first.
    while (!components_.empty()) {
        TComponent* instance = components_.back();
        // Unlinking first clears owner_, so the Teardown inside Free does not try to remove the
        // component a second time.
        RemoveComponent(instance);
        Free(instance);
    }
}

void TComponent::ValidateRename(TComponent* component, const std::string& /*curName*/,
                                const std::string& newName) {
    // An empty name is not checked, so an owner can hold many unnamed components.
    if (newName.empty()) return;
    TComponent* existing = FindComponent(newName);
    // Finding the component itself is no clash. That lets a name change only in case, as from
    // "edit1" to "Edit1", although names are compared without regard to case.
    if (existing && existing != component)
        throw EComponentError(Format("A component named %s already exists", {newName}));
}

void TComponent::SetName(const std::string& name) {
    if (name == name_) return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError(Format("'%s' is not a valid component name", {name}));
    if (owner_) {
        owner_->ValidateRename(this, name_, name);
        // The old entry is looked up by name_, so it must go before name_ changes and the new one
        // be added after. The checks that can throw come before both, so a refused name leaves
        // everything as it was.
        owner_->Unindex(this);
    }
    name_ = name;
    if (owner_) owner_->Index(this);
}

void TComponent::SetDesigning(bool value) {
    SetStateFlag(csDesigning, value);
    for (TComponent* c : components_) c->SetDesigning(value);
}

void TComponent::SetStateFlag(TComponentStateItem item, bool value) {
    if (value) state_.Include(item);
    else state_.Exclude(item);
}

void TComponent::Destroying() { state_.Include(csDestroying); }

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    // The link is recorded on both sides, once each, so whichever of the two ends first tells the
    // other.
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
        freeNotifies_.push_back(component);
    if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
        component->freeNotifies_.end())
        component->freeNotifies_.push_back(this);
    state_.Include(csFreeNotification);
}

void TComponent::RemoveNotification(TComponent* component) {
    auto it = std::find(freeNotifies_.begin(), freeNotifies_.end(), component);
    if (it != freeNotifies_.end()) freeNotifies_.erase(it);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component) return;
    RemoveNotification(component);
    component->RemoveNotification(this);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    // The departing component is dropped from the links on both sides here, which is why an
    // override should call the inherited version.
    if (operation == opRemove && component && !freeNotifies_.empty()) RemoveFreeNotification(component);
    if (components_.empty()) return;
    if (operation == opInsert) {
        // Only the few that act on insertions hear of them.
        if (listening_.empty()) return;
        std::vector<TComponent*> listening = listening_;
        const uint64_t removals = removals_;
        for (auto it = listening.rbegin(); it != listening.rend(); ++it) {
            // While removals_ is unchanged, each pointer in the copy is still an owned component
            // and the search is skipped. After a removal, a pointer no longer in components_ may
            // be dangling and is passed over.
            if (removals_ != removals && std::find(components_.begin(), components_.end(), *it) == components_.end()) continue;
            (*it)->Notification(component, operation);
        }
        return;
    }
    // A copy: a handler may free one of the owned components while we walk them. Only
    // then is each one looked for again (a search per component on every insertion would
    // make building a page of a thousand controls take seconds).
    std::vector<TComponent*> owned = components_;
    const uint64_t removals = removals_;
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        TComponent* c = *it;
        if (removals_ != removals && std::find(components_.begin(), components_.end(), c) == components_.end()) continue;
        c->Notification(component, operation);
    }
}

void TComponent::Loaded() { state_.Exclude(csLoading); }

void TComponent::GetChildren(const TGetChildProc& proc, TComponent* root) const {
    // A root stores the components it owns that have no parent of their own.
    if (root != this) return;
    for (TComponent* c : components_)
        if (!c->HasParent()) proc(c);
}

// Names are matched without regard to case, and defining one again replaces its handler in place.
// A pointer got earlier from MethodAddress then sees the new handler.
void TComponent::DefineMethod(const std::string& name, std::any handler) {
    for (auto& [n, h] : methods_)
        if (SameText(n, name)) {
            h = std::move(handler);
            return;
        }
    methods_.emplace_back(name, std::move(handler));
}

const std::any* TComponent::MethodAddress(std::string_view name) const {
    for (const auto& [n, h] : methods_)
        if (SameText(n, name)) return &h;
    return nullptr;
}

std::string TComponent::EventHandlerName(std::string_view property) const {
    for (const auto& [p, m] : eventNames_)
        if (SameText(p, property)) return m;
    return {};
}

// Setting an empty method keeps the entry, but EventHandlerName then returns the same empty string
// as for a property that has none.
void TComponent::SetEventHandlerName(const std::string& property, const std::string& method) {
    for (auto& [p, m] : eventNames_)
        if (SameText(p, property)) {
            m = method;
            return;
        }
    eventNames_.emplace_back(property, method);
}

// --- TList -----------------------------------------------------------------------

void TList::IndexError(int index) {
    throw EListError(Format("List index out of bounds (%d)", {index}));
}

void* TList::Items(int index) const {
    if (index < 0 || index >= Count()) IndexError(index);
    return items_[index];
}

void TList::SetItems(int index, void* item) {
    if (index < 0 || index >= Count()) IndexError(index);
    items_[index] = item;
}

int TList::Add(void* item) {
    items_.push_back(item);
    return Count() - 1;
}

void TList::Insert(int index, void* item) {
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count()) IndexError(index);
    items_.insert(items_.begin() + index, item);
}

void TList::Delete(int index) {
    if (index < 0 || index >= Count()) IndexError(index);
    items_.erase(items_.begin() + index);
}

// Returns the position the item had, or -1 if it was not there. Only the first match goes, and the
// list drops the pointer without freeing what it points to.
int TList::Remove(void* item) {
    int index = IndexOf(item);
    if (index >= 0) Delete(index);
    return index;
}

int TList::IndexOf(const void* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TList::Exchange(int index1, int index2) {
    if (index1 < 0 || index1 >= Count()) IndexError(index1);
    if (index2 < 0 || index2 >= Count()) IndexError(index2);
    std::swap(items_[index1], items_[index2]);
}

void TList::Move(int curIndex, int newIndex) {
    if (curIndex == newIndex) return;
    // newIndex is the position in the finished list: moving 0 to 2 in A, B, C gives B, C, A. Both
    // indices are checked before the erase, curIndex by Items.
    if (newIndex < 0 || newIndex >= Count()) IndexError(newIndex);
    void* item = Items(curIndex);
    items_.erase(items_.begin() + curIndex);
    items_.insert(items_.begin() + newIndex, item);
}

// --- TStrings --------------------------------------------------------------------

void TStrings::Put(int index, const std::string& s) {
    // The base replaces a line by deleting and inserting it, so its object has to be read
    // beforehand.
    TObject* object = GetObject(index);
    BeginUpdate();
    Delete(index);
    InsertObject(index, s, object);
    EndUpdate();
}

TObject* TStrings::GetObject(int /*index*/) const { return nullptr; }
void TStrings::PutObject(int /*index*/, TObject* /*object*/) {}

void TStrings::InsertObject(int index, const std::string& s, TObject* object) {
    Insert(index, s);
    PutObject(index, object);
}

int TStrings::Add(const std::string& s) {
    int index = Count();
    Insert(index, s);
    return index;
}

int TStrings::AddObject(const std::string& s, TObject* object) {
    int index = Add(s);
    PutObject(index, object);
    return index;
}

void TStrings::Exchange(int index1, int index2) {
    BeginUpdate();
    // Both lines and both objects are read first, because the first Put overwrites what the second
    // one needs.
    std::string s1 = Get(index1), s2 = Get(index2);
    TObject* o1 = GetObject(index1);
    TObject* o2 = GetObject(index2);
    Put(index1, s2);
    PutObject(index1, o2);
    Put(index2, s1);
    PutObject(index2, o1);
    EndUpdate();
}

void TStrings::Move(int curIndex, int newIndex) {
    if (curIndex == newIndex) return;
    BeginUpdate();
    std::string s = Get(curIndex);
    TObject* o = GetObject(curIndex);
    Delete(curIndex);
    InsertObject(newIndex, s, o);
    EndUpdate();
}

bool TStrings::CompareStrings(std::string_view a, std::string_view b) const { return SameText(a, b); }

int TStrings::IndexOf(const std::string& s) const {
    for (int i = 0, n = Count(); i < n; ++i)
        if (CompareStrings(Get(i), s)) return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
    for (int i = 0, n = Count(); i < n; ++i)
        if (GetObject(i) == object) return i;
    return -1;
}

void TStrings::AddStrings(const TStrings* strings) {
    if (!strings) return;
    BeginUpdate();
    for (int i = 0; i < strings->Count(); ++i) AddObject(strings->Get(i), strings->GetObject(i));
    EndUpdate();
}

// Each line gets a '\n', the last one included. SetText adds no extra empty line for that final
// break, so the two agree.
std::string TStrings::Text() const {
    std::string out;
    for (int i = 0, n = Count(); i < n; ++i) {
        out += Get(i);
        out += '\n';
    }
    return out;
}

void TStrings::SetText(std::string_view text) {
    BeginUpdate();
    Clear();
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            Add(std::string(text.substr(pos)));
            break;
        }
        Add(std::string(text.substr(pos, end - pos)));
        // "\r\n" counts as one break, and a lone '\r' or '\n' as one each: "a\r\n\r\nb" gives "a",
        // "" and "b".
        pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    EndUpdate();
}

std::string TStrings::CommaText() const {
    std::string out;
    for (int i = 0, n = Count(); i < n; ++i) {
        std::string s = Get(i);
        if (i) out += ',';
        // An empty line is written as "" in quotes, so a list with one empty line differs from an
        // empty list. Quotes inside a quoted item are doubled: a"b becomes "a""b".
        bool quote = s.empty() || s.find_first_of(" ,\"\t\r\n") != std::string::npos;
        if (!quote) {
            out += s;
            continue;
        }
        out += '"';
        for (char c : s) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

// Reads what CommaText writes and also looser input. Outside quotes a blank separates items just
// as a comma does, so a b gives two items, and a,,b gives three with an empty one in the middle. A
// quoted item that is never closed runs to the end of the text.
void TStrings::SetCommaText(std::string_view text) {
    BeginUpdate();
    Clear();
    size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    };
    skipBlanks();
    while (pos < text.size()) {
        std::string item;
        if (text[pos] == '"') {
            for (++pos; pos < text.size(); ++pos) {
                if (text[pos] == '"') {
                    if (pos + 1 < text.size() && text[pos + 1] == '"') {
                        item += '"';
                        ++pos;
                        continue;
                    }
                    ++pos;
                    break;
                }
                item += text[pos];
            }
        } else {
            while (pos < text.size() && text[pos] != ',' && text[pos] != ' ' && text[pos] != '\t')
                item += text[pos++];
        }
        Add(item);
        skipBlanks();
        if (pos < text.size() && text[pos] == ',') {
            ++pos;
            skipBlanks();
            // A comma at the very end announces one more, empty item that the loop would not
            // reach: "a," gives "a" and "".
            if (pos == text.size()) Add("");
        }
    }
    EndUpdate();
}

std::string TStrings::Names(int index) const {
    std::string s = Get(index);
    size_t eq = s.find('=');
    return eq == std::string::npos ? std::string() : s.substr(0, eq);
}

std::string TStrings::ValueFromIndex(int index) const {
    std::string s = Get(index);
    size_t eq = s.find('=');
    return eq == std::string::npos ? std::string() : s.substr(eq + 1);
}

int TStrings::IndexOfName(const std::string& name) const {
    for (int i = 0, n = Count(); i < n; ++i) {
        std::string s = Get(i);
        // Only the first '=' splits a line, so "a=b=c" has the name "a" and the value "b=c". Lines
        // without '=' have no name and are passed over.
        size_t eq = s.find('=');
        if (eq != std::string::npos && CompareStrings(std::string_view(s).substr(0, eq), name)) return i;
    }
    return -1;
}

std::string TStrings::Values(const std::string& name) const {
    int i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStrings::SetValues(const std::string& name, const std::string& value) {
    int i = IndexOfName(name);
    // An empty value removes the line. Values returns an empty string for a missing name too, so
    // callers see no difference.
    if (value.empty()) {
        if (i >= 0) Delete(i);
        return;
    }
    if (i < 0) Add(name + "=" + value);
    else Put(i, name + "=" + value);
}

void TStrings::BeginUpdate() {
    // Updates nest, and only the outermost pair calls SetUpdateState. Assign uses this: AddStrings
    // opens its own update inside, yet the list reports one change.
    if (updateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
    if (updateCount_ == 0) return;
    if (--updateCount_ == 0) SetUpdateState(false);
}

void TStrings::Assign(const TPersistent* source) {
    if (auto strings = dynamic_cast<const TStrings*>(source)) {
        // Assigning a list to itself has to stop here, since Clear would empty the source before
        // it was read.
        if (strings == this) return;
        BeginUpdate();
        Clear();
        AddStrings(strings);
        EndUpdate();
        return;
    }
    TPersistent::Assign(source);
}

// Lines must match exactly, case included, even where IndexOf ignores case. Objects are not
// compared.
bool TStrings::Equals(const TStrings* strings) const {
    if (!strings || strings->Count() != Count()) return false;
    for (int i = 0, n = Count(); i < n; ++i)
        if (Get(i) != strings->Get(i)) return false;
    return true;
}

std::vector<std::string> TStrings::ToVector() const {
    std::vector<std::string> out;
    out.reserve(Count());
    for (int i = 0, n = Count(); i < n; ++i) out.push_back(Get(i));
    return out;
}

// --- TStringList -----------------------------------------------------------------

TStringList::~TStringList() {
    onChange_ = nullptr;
    onChanging_ = nullptr;
    // Owned objects are deleted directly and not through Clear, and the handlers are already
    // dropped, so destruction raises no change events.
    if (ownsObjects_)
        for (Item& item : items_) delete item.object;
}

void TStringList::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        throw EStringListError(Format("List index out of bounds (%d)", {index}));
}

void TStringList::Changing() {
    if (UpdateCount() == 0 && onChanging_) onChanging_(this);
}

void TStringList::Changed() {
    // During an update the change is only noted; SetUpdateState raises a single event for it at
    // the end.
    if (UpdateCount() > 0) {
        changedInUpdate_ = true;
        return;
    }
    if (onChange_) onChange_(this);
}

void TStringList::SetUpdateState(bool updating) {
    if (updating) {
        changedInUpdate_ = false;
        // Called directly because the update count is already 1 here, and Changing would stay
        // silent. It is raised even if nothing changes later, while onChange_ follows only after a
        // real change.
        if (onChanging_) onChanging_(this);
        return;
    }
    if (changedInUpdate_) {
        changedInUpdate_ = false;
        if (onChange_) onChange_(this);
    }
}

std::string TStringList::Get(int index) const {
    CheckIndex(index);
    return items_[index].text;
}

void TStringList::Put(int index, const std::string& s) {
    // New text in place could break the order that Find relies on. For the same reason SetValues
    // raises this error on a sorted list when the name already exists.
    if (sorted_) throw EStringListError("Operation not allowed on sorted list");
    CheckIndex(index);
    Changing();
    items_[index].text = s;
    Changed();
}

TObject* TStringList::GetObject(int index) const {
    CheckIndex(index);
    return items_[index].object;
}

void TStringList::PutObject(int index, TObject* object) {
    CheckIndex(index);
    Changing();
    // An owned object that is replaced is freed, unless the same pointer is being stored again.
    if (ownsObjects_ && items_[index].object != object) delete items_[index].object;
    items_[index].object = object;
    Changed();
}

void TStringList::Clear() {
    if (items_.empty()) return;
    Changing();
    if (ownsObjects_)
        for (Item& item : items_) delete item.object;
    items_.clear();
    Changed();
}

void TStringList::Delete(int index) {
    CheckIndex(index);
    Changing();
    TObject* object = items_[index].object;
    items_.erase(items_.begin() + index);
    // Freed only after the item has left the list, so the object's destructor no longer finds it
    // there.
    if (ownsObjects_) delete object;
    Changed();
}

void TStringList::InsertItem(int index, const std::string& s, TObject* object) {
    Changing();
    items_.insert(items_.begin() + index, Item{s, object});
    Changed();
}

void TStringList::Insert(int index, const std::string& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int index, const std::string& s, TObject* object) {
    if (sorted_) throw EStringListError("Operation not allowed on sorted list");
    if (index < 0 || index > Count())
        throw EStringListError(Format("List index out of bounds (%d)", {index}));
    InsertItem(index, s, object);
}

int TStringList::Add(const std::string& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const std::string& s, TObject* object) {
    int index = Count();
    // A sorted list chooses the position itself: Find leaves in index the place that keeps the
    // order. InsertItem is used because InsertObject refuses sorted lists.
    if (sorted_) {
        if (Find(s, index)) {
            if (duplicates_ == dupIgnore) {
                // The line is already there, so the new object is not stored; an owning list frees
                // it, unless it is the very one the line holds. The existing line's index is
                // returned.
                if (ownsObjects_ && object != items_[index].object) delete object;
                return index;
            }
            if (duplicates_ == dupError) {
                if (ownsObjects_) delete object;
                throw EStringListError("String list does not allow duplicates");
            }
        }
    }
    InsertItem(index, s, object);
    return index;
}

void TStringList::Exchange(int index1, int index2) {
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    std::swap(items_[index1], items_[index2]);
    Changed();
}

bool TStringList::CompareStrings(std::string_view a, std::string_view b) const {
    return caseSensitive_ ? a == b : SameText(a, b);
}

int TStringList::IndexOf(const std::string& s) const {
    if (!sorted_) {
        for (int i = 0, n = Count(); i < n; ++i)
            if (CompareStrings(items_[i].text, s)) return i;
        return -1;
    }
    int index;
    return Find(s, index) ? index : -1;
}

// A binary search that needs the list sorted under the current case rule. On a miss, index is
// where the line belongs: looking for "b" in a, c gives 1.
bool TStringList::Find(const std::string& s, int& index) const {
    // With duplicates accepted, the first of equal lines is found.
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = caseSensitive_ ? CompareStr(items_[mid].text, s) : CompareText(items_[mid].text, s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // With hi already at mid - 1 this ends the loop at once with mid as the answer.
                // When duplicates are accepted the search goes on to the left: in a, b, b, c it
                // meets "b" at 1, finds "a" at 0 and settles on 1.
                if (duplicates_ != dupAccept) lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

void TStringList::QuickSort(const std::function<int(int, int)>& compare) {
    // A stable sort over indices: equal lines keep their order.
    std::vector<int> order(items_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // compare reads items_ by index, so the items stay put until the order is settled. For c, a, b
    // the order becomes 1, 2, 0, and the items are then moved out as a, b, c.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(items_.size());
    for (int i : order) sorted.push_back(std::move(items_[i]));
    items_ = std::move(sorted);
}

void TStringList::Sort() {
    CustomSort([](TStringList* list, int a, int b) {
        return list->caseSensitive_ ? CompareStr(list->items_[a].text, list->items_[b].text)
                                    : CompareText(list->items_[a].text, list->items_[b].text);
    });
}

void TStringList::CustomSort(const std::function<int(TStringList*, int, int)>& compare) {
    // With fewer than two lines nothing can move, so no change events are raised.
    if (items_.size() < 2) return;
    Changing();
    QuickSort([&](int a, int b) { return compare(this, a, b); });
    Changed();
}

void TStringList::SetSorted(bool value) {
    if (sorted_ == value) return;
    // Sorted before the flag is set, since IndexOf and AddObject trust the order as soon as
    // sorted_ is true.
    if (value) Sort();
    sorted_ = value;
}

void TStringList::SetCaseSensitive(bool value) {
    if (caseSensitive_ == value) return;
    caseSensitive_ = value;
    // The two case rules order lines differently, so a sorted list is sorted again under the new
    // one; otherwise Find could miss lines that are present.
    if (sorted_) Sort();
}

}  // namespace norvane
