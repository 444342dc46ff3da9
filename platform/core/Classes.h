#pragma once
// Objects, persistent objects, components with owners, lists and string lists.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Sets.h"
#include "SysUtils.h"

namespace norvane {

class TClassInfo;
class TReader;

// The base of every object of the runtime: its class name and class information.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    // The class's own name without namespace, e.g. "TStringList".
    std::string ClassName() const;
};

// The name ClassName gives an object of that class, without making one.
std::string ClassNameOf(const std::type_info& info);

using TNotifyEvent = std::function<void(TObject* sender)>;

// An object whose state can be copied from another of a compatible class.
class TPersistent : public TObject {
public:
    // Copies Source into this object; the base asks Source to AssignTo this and
    // raises EConvertError when neither side knows how.
    virtual void Assign(const TPersistent* source);
    virtual std::string GetNamePath() const { return ClassName(); }
    // The published properties of the object's class, for form data; null: none.
    virtual const TClassInfo* GetClassInfo() const { return nullptr; }

protected:
    virtual void AssignTo(TPersistent* dest) const;
};

enum TOperation { opInsert, opRemove };

enum TComponentStateItem {
    csLoading,
    csReading,
    csWriting,
    csDestroying,
    csDesigning,
    csAncestor,
    csUpdating,
    csFixups,
    csFreeNotification,
    csInline,
    csDesignInstance
};
using TComponentState = TSet<TComponentStateItem>;

class TComponent;
using TGetChildProc = std::function<void(TComponent* child)>;

// A component: owned by its owner, which destroys it (last owned first); told of
// insertions and removals through Notification; told of the end of loading through
// Loaded. References to components that are not owned are kept valid with
// FreeNotification.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;

    // Destroys a component while its whole object is still alive, so that the
    // notifications its owned components send on their way out reach the overrides of
    // its own class. Owners free their components this way; `delete` works too but
    // the component's own overrides no longer run then.
    static void Free(TComponent* component);
    bool FreeInProgress() const { return tornDown_; }

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // The owned component with this name (without regard to case), or null.
    TComponent* FindComponent(std::string_view name) const;
    // The same, as the class the caller expects: null when there is none of that name or
    // it is of another class (FindComponentAs<TNorvane>("Settings")).
    template <class T>
    T* FindComponentAs(std::string_view name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }
    void DestroyComponents();

    const std::string& Name() const { return name_; }
    // Raises EComponentError for a name that is no identifier or is taken by another
    // component of the same owner.
    virtual void SetName(const std::string& name);

    intptr_t Tag() const { return tag_; }
    void SetTag(intptr_t tag) { tag_ = tag; }

    TComponentState ComponentState() const { return state_; }
    // Designing spreads to the owned components, as on the platform.
    void SetDesigning(bool value);
    // For the form reader and tests: sets or clears one state (loading, reading, ...).
    void SetStateFlag(TComponentStateItem item, bool value);
    void Destroying();

    // Both components are told when the other one is destroyed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // Told of components inserted into or removed from this owner, and of the
    // destruction of components this one asked to be notified about. The base passes
    // the notification on to every owned component.
    virtual void Notification(TComponent* component, TOperation operation);
    // Called once after the component and its whole form were read.
    virtual void Loaded();

    // The form-data tree, which need not follow ownership.
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* /*parent*/) {}
    virtual void GetChildren(const TGetChildProc& proc, TComponent* root) const;

    std::string GetNamePath() const override { return name_; }

    // Form data: the published properties (Tag), and reading this component's part of a
    // form text; the base reads its properties and children.
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    virtual void ReadState(TReader& reader);

    // The method table of a root: event handlers that form data names.
    void DefineMethod(const std::string& name, std::any handler);
    const std::any* MethodAddress(std::string_view name) const;
    // The method name an event property was assigned from (empty when unknown).
    std::string EventHandlerName(std::string_view property) const;
    void SetEventHandlerName(const std::string& property, const std::string& method);
    // The class form data names this component by: its own, or the one it was read as when
    // a tool stood another class in for an unknown one.
    std::string FormClassName() const { return formClassName_.empty() ? ClassName() : formClassName_; }
    void SetFormClassName(const std::string& name) { formClassName_ = name; }

protected:
    // Runs while the whole object is still alive (from Free) and again, harmlessly,
    // from the destructor.
    virtual void BeforeDestruction();
    virtual void ValidateRename(TComponent* component, const std::string& curName,
                                const std::string& newName);
    // A class whose Notification acts on insertions says so in its constructor: the
    // insertion of a component is passed on only to the owned components that act on it
    // (or own one that does), not to every one of the hundreds a form may own.
    void ListenToInsertions();
    // What Free does before deleting: BeforeDestruction, the free notifications, the owned
    // components. A class whose components need it whole calls it in its own destructor.
    void Teardown();

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);
    void RemoveNotification(TComponent* component);
    // Puts an owned component's name into names_ (when there is one), and takes it out
    // (before the component goes or is renamed).
    void Index(TComponent* component) const;
    void Unindex(TComponent* component);

    TComponent* owner_ = nullptr;
    std::string formClassName_;
    std::vector<TComponent*> components_;
    // The owned components by name (views of their names), made once there are many.
    mutable std::unique_ptr<NameMap<TComponent*>> names_;
    // Counts removals from components_, so that a walk over it knows whether it changed.
    uint64_t removals_ = 0;
    std::vector<TComponent*> freeNotifies_;
    bool listensToInsertions_ = false;
    // The owned components that listen to insertions, themselves or through what they own.
    std::vector<TComponent*> listening_;
    bool Listens() const { return listensToInsertions_ || !listening_.empty(); }
    // Tells the owner (and on up) that this component started or stopped listening.
    void ListeningChanged(bool listens);
    std::string name_;
    intptr_t tag_ = 0;
    TComponentState state_;
    bool tornDown_ = false;
    std::vector<std::pair<std::string, std::any>> methods_;
    std::vector<std::pair<std::string, std::string>> eventNames_;
};

bool IsValidIdent(std::string_view ident);

// A pointer to a component that is not owned, cleared when that component is destroyed.
template <class T>
class TComponentRef {
public:
    TComponentRef() = default;
    TComponentRef(const TComponentRef&) = delete;
    TComponentRef& operator=(const TComponentRef&) = delete;
    ~TComponentRef() { Set(nullptr); }

    T* Get() const { return target_; }
    T* operator->() const { return target_; }
    explicit operator bool() const { return target_ != nullptr; }

    void Set(T* target) {
        if (target == target_) return;
        if (watcher_ && target_) watcher_->RemoveFreeNotification(target_);
        target_ = target;
        if (target_) Watcher()->FreeNotification(target_);
    }

private:
    class Watcher_ : public TComponent {
    public:
        explicit Watcher_(TComponentRef* ref) : ref_(ref) {}
        void Notification(TComponent* c, TOperation op) override {
            TComponent::Notification(c, op);
            if (op == opRemove && c == ref_->target_) ref_->target_ = nullptr;
        }
        TComponentRef* ref_;
    };
    TComponent* Watcher() {
        if (!watcher_) watcher_ = std::make_unique<Watcher_>(this);
        return watcher_.get();
    }

    T* target_ = nullptr;
    std::unique_ptr<Watcher_> watcher_;
};

// A list of untyped pointers.
class TList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    void* Items(int index) const;
    void SetItems(int index, void* item);
    template <class T>
    T* Item(int index) const { return static_cast<T*>(Items(index)); }

    int Add(void* item);
    void Insert(int index, void* item);
    void Delete(int index);
    int Remove(void* item);
    int IndexOf(const void* item) const;
    void Exchange(int index1, int index2);
    void Move(int curIndex, int newIndex);
    void Clear() { items_.clear(); }
    void* First() const { return Items(0); }
    void* Last() const { return Items(Count() - 1); }

    std::vector<void*>::const_iterator begin() const { return items_.begin(); }
    std::vector<void*>::const_iterator end() const { return items_.end(); }

private:
    [[noreturn]] static void IndexError(int index);
    std::vector<void*> items_;
};

// Lines of text, each with an object pointer (not owned unless the list says so).
class TStrings : public TPersistent {
public:
    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, const std::string& s);
    virtual TObject* GetObject(int index) const;
    virtual void PutObject(int index, TObject* object);
    virtual void Clear() = 0;
    virtual void Delete(int index) = 0;
    virtual void Insert(int index, const std::string& s) = 0;
    virtual void InsertObject(int index, const std::string& s, TObject* object);
    virtual int Add(const std::string& s);
    virtual int AddObject(const std::string& s, TObject* object);
    virtual void Exchange(int index1, int index2);
    virtual void Move(int curIndex, int newIndex);
    // Position of the first line equal to s (without regard to case), or -1.
    virtual int IndexOf(const std::string& s) const;
    int IndexOfObject(const TObject* object) const;
    virtual void AddStrings(const TStrings* strings);

    std::string Strings(int index) const { return Get(index); }
    void SetStrings(int index, const std::string& s) { Put(index, s); }
    TObject* Objects(int index) const { return GetObject(index); }
    void SetObjects(int index, TObject* object) { PutObject(index, object); }

    // Lines separated by line feeds (each line ends with one); SetText accepts
    // CR LF, LF and CR.
    std::string Text() const;
    virtual void SetText(std::string_view text);
    // Lines separated by commas, quoted with double quotes where needed.
    std::string CommaText() const;
    void SetCommaText(std::string_view text);

    // "name=value" lines.
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    std::string Values(const std::string& name) const;
    void SetValues(const std::string& name, const std::string& value);
    int IndexOfName(const std::string& name) const;

    // Change events fire once, at the end of the outermost update, when anything
    // changed inside it.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    void Assign(const TPersistent* source) override;
    bool Equals(const TStrings* strings) const;
    std::vector<std::string> ToVector() const;

protected:
    virtual void SetUpdateState(bool /*updating*/) {}
    virtual bool CompareStrings(std::string_view a, std::string_view b) const;

private:
    int updateCount_ = 0;
};

// Holds a list's update open for a scope. End() closes it where a change event may
// raise; on the way out of a failing operation the destructor closes it silently.
class TUpdateScope {
public:
    explicit TUpdateScope(TStrings* strings) : strings_(strings) {
        if (strings_) strings_->BeginUpdate();
    }
    ~TUpdateScope() {
        if (!strings_) return;
        try {
            strings_->EndUpdate();
        } catch (...) {
        }
    }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;
    void End() {
        TStrings* s = strings_;
        strings_ = nullptr;
        if (s) s->EndUpdate();
    }

private:
    TStrings* strings_;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

// A list of strings, each with an optional object, sorted or in order, with or without
// duplicates; it tells of changes through OnChange.
class TStringList : public TStrings {
public:
    TStringList() = default;
    explicit TStringList(bool ownsObjects) : ownsObjects_(ownsObjects) {}
    ~TStringList() override;

    int Count() const override { return static_cast<int>(items_.size()); }
    std::string Get(int index) const override;
    void Put(int index, const std::string& s) override;
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* object) override;
    void Clear() override;
    void Delete(int index) override;
    void Insert(int index, const std::string& s) override;
    void InsertObject(int index, const std::string& s, TObject* object) override;
    int Add(const std::string& s) override;
    int AddObject(const std::string& s, TObject* object) override;
    void Exchange(int index1, int index2) override;
    int IndexOf(const std::string& s) const override;

    // Binary search of a sorted list: true when found; index is where s is or would go.
    bool Find(const std::string& s, int& index) const;
    virtual void Sort();
    void CustomSort(const std::function<int(TStringList*, int, int)>& compare);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool value);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates value) { duplicates_ = value; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool value);
    bool OwnsObjects() const { return ownsObjects_; }
    void SetOwnsObjects(bool value) { ownsObjects_ = value; }

    const TNotifyEvent& OnChange() const { return onChange_; }
    void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }
    const TNotifyEvent& OnChanging() const { return onChanging_; }
    void SetOnChanging(TNotifyEvent handler) { onChanging_ = std::move(handler); }

protected:
    void SetUpdateState(bool updating) override;
    bool CompareStrings(std::string_view a, std::string_view b) const override;
    virtual void Changed();
    virtual void Changing();

private:
    struct Item {
        std::string text;
        TObject* object = nullptr;
    };
    void InsertItem(int index, const std::string& s, TObject* object);
    void CheckIndex(int index) const;
    void QuickSort(const std::function<int(int, int)>& compare);

    std::vector<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    bool ownsObjects_ = false;
    bool changedInUpdate_ = false;
    TDuplicates duplicates_ = dupIgnore;
    TNotifyEvent onChange_;
    TNotifyEvent onChanging_;
};

}  // namespace norvane

namespace norvane {

// A class reference to a component class: its name and a constructor taking the owner.
struct TComponentClass {
    std::string className;
    std::function<TComponent*(TComponent* owner)> create;
};

}  // namespace norvane
