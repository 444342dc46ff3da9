#pragma once
// Form data: published properties of classes, and component trees read from and written
// to their text form:
//
//   object Form1: TMyForm
//     Caption = 'Settings'
//     Modes = [pmPublic, pmUserPrivate]
//     object Section1: TMySection
//       Items.Strings = ('COM1' 'COM2')
//       OnChange = Form1Change
//     end
//   end

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Classes.h"

namespace norvane {

// A value as form data writes it.
struct TFormValue {
    enum Kind { vaInteger, vaFloat, vaString, vaIdent, vaSet, vaList, vaBinary };
    Kind kind = vaInteger;
    int64_t integer = 0;
    double number = 0;
    std::string text;               // string, identifier, or the bytes of binary data
    std::vector<std::string> set;   // element names
    std::vector<TFormValue> list;
    bool commas = true;             // how a list is written: (1, 'a') or ('a' 'b')

    static TFormValue Integer(int64_t v) { TFormValue f; f.kind = vaInteger; f.integer = v; return f; }
    static TFormValue Float(double v) { TFormValue f; f.kind = vaFloat; f.number = v; return f; }
    static TFormValue String(std::string v) { TFormValue f; f.kind = vaString; f.text = std::move(v); return f; }
    static TFormValue Ident(std::string v) { TFormValue f; f.kind = vaIdent; f.text = std::move(v); return f; }
    static TFormValue Binary(std::string v) { TFormValue f; f.kind = vaBinary; f.text = std::move(v); return f; }
    static TFormValue Set(std::vector<std::string> v) { TFormValue f; f.kind = vaSet; f.set = std::move(v); return f; }
    static TFormValue List(std::vector<TFormValue> v, bool commas = true) {
        TFormValue f; f.kind = vaList; f.list = std::move(v); f.commas = commas; return f;
    }
    // Typed reading; EConvertError when the value is of another kind.
    int64_t AsInteger() const;
    double AsFloat() const;
    const std::string& AsString() const;
    const std::string& AsIdent() const;
    bool AsBoolean() const;
};

std::string FormValueToText(const TFormValue& value);

enum TPropKind {
    pkInteger, pkFloat, pkBoolean, pkString, pkEnumeration, pkSet, pkStrings,
    pkPersistent, pkComponent, pkEvent, pkBinary, pkCustom
};

// One published property of a class.
struct TPropInfo {
    std::string name;
    TPropKind kind = pkInteger;
    std::vector<std::string> valueNames;  // enumeration and set element names, by ordinal

    // Scalars, sets, binary and custom data: the value as form data, and back.
    std::function<TFormValue(const TObject*)> get;
    std::function<void(TObject*, const TFormValue&)> set;
    // True when the value equals the default (never written then); empty: no default.
    std::function<bool(const TObject*)> isDefault;
    // The "stored" rule; empty means always stored.
    std::function<bool(const TObject*)> stored;
    // Persistent sub-objects and string lists.
    std::function<TPersistent*(TObject*)> object;
    // Component references.
    std::function<TComponent*(const TObject*)> getComponent;
    std::function<void(TObject*, TComponent*)> setComponent;
    // Events: whether a handler is assigned, and assigning one from the method table.
    std::function<bool(const TObject*)> eventAssigned;
    std::function<bool(TObject*, const std::any&)> setEvent;  // false: the handler has the wrong type
};

// The published properties of a class, its base class's first.
class TClassInfo {
public:
    TClassInfo(std::string className, const TClassInfo* parent) : className_(std::move(className)), parent_(parent) {}

    const std::string& ClassName() const { return className_; }
    const TClassInfo* Parent() const { return parent_; }
    // Without regard to case, this class's own first, then its base's.
    const TPropInfo* FindProperty(std::string_view name) const;
    std::vector<const TPropInfo*> Properties() const;
    TPropInfo& Add(TPropInfo info) {
        props_.push_back(std::move(info));
        return props_.back();
    }

    template <class C, class F>
    static TClassInfo Define(std::string className, const TClassInfo* parent, F&& declare);

private:
    std::string className_;
    const TClassInfo* parent_;
    std::vector<TPropInfo> props_;
};

// Declares the published properties of class C. Getters and setters are member
// functions or callables taking the object.
template <class C>
class TPropertyBuilder {
public:
    explicit TPropertyBuilder(TClassInfo& info) : info_(info) {}

    template <class G, class S>
    TPropertyBuilder& Integer(std::string name, G get, S set, std::optional<int64_t> def = {}, std::function<bool(const C&)> stored = {});
    template <class G, class S>
    TPropertyBuilder& Float(std::string name, G get, S set, std::optional<double> def = 0.0, std::function<bool(const C&)> stored = {});
    template <class G, class S>
    TPropertyBuilder& Boolean(std::string name, G get, S set, std::optional<bool> def = {}, std::function<bool(const C&)> stored = {});
    template <class G, class S>
    TPropertyBuilder& String(std::string name, G get, S set, std::optional<std::string> def = std::string(), std::function<bool(const C&)> stored = {});
    template <class G, class S>
    TPropertyBuilder& Enumeration(std::string name, std::vector<std::string> names, G get, S set, std::optional<int> def = {}, std::function<bool(const C&)> stored = {});
    // Sets are TSet<E>; names are the element names by ordinal.
    template <class G, class S>
    TPropertyBuilder& Set(std::string name, std::vector<std::string> names, G get, S set, std::optional<uint64_t> defBits = {}, std::function<bool(const C&)> stored = {});
    template <class G, class S>
    TPropertyBuilder& Binary(std::string name, G get, S set, std::function<bool(const C&)> stored = {});
    // A string list, written as Name.Strings = ('a' 'b').
    template <class G>
    TPropertyBuilder& Strings(std::string name, G get, std::function<bool(const C&)> stored = {});
    // A persistent sub-object whose own published properties are written as Name.Prop.
    template <class G>
    TPropertyBuilder& Persistent(std::string name, G get);
    template <class T, class G, class S>
    TPropertyBuilder& Component(std::string name, G get, S set, std::function<bool(const C&)> stored = {});
    // An event held as a std::function of type Fn.
    template <class Fn, class G, class S>
    TPropertyBuilder& Event(std::string name, G get, S set);
    // A colour (an int32 TColor), written by its identifier ("clRed") where it has one,
    // else as a number; read from either.
    template <class G, class S>
    TPropertyBuilder& Color(std::string name, G get, S set, std::optional<int32_t> def = {}, std::function<bool(const C&)> stored = {});
    // Data the class reads and writes in its own format.
    TPropertyBuilder& Custom(std::string name, std::function<void(C&, const TFormValue&)> read,
                             std::function<TFormValue(const C&)> write, std::function<bool(const C&)> stored);

private:
    TPropInfo& Add(std::string name, TPropKind kind, std::function<bool(const C&)> stored) {
        TPropInfo p;
        p.name = std::move(name);
        p.kind = kind;
        if (stored) p.stored = [stored](const TObject* o) { return stored(*static_cast<const C*>(o)); };
        return info_.Add(std::move(p));
    }
    static const C& Obj(const TObject* o) { return *static_cast<const C*>(o); }
    static C& Obj(TObject* o) { return *static_cast<C*>(o); }

    TClassInfo& info_;
};

// --- classes by name ----------------------------------------------------------------

// Registers a component class for reading by name (case-insensitive); a second
// registration of the same name replaces the first.
void RegisterClass(const TComponentClass& componentClass);
// The class of that name; when none is registered and a resolver is set, the resolver runs
// (once) and the name is looked up again.
const TComponentClass* FindClass(std::string_view className);
// What registers every class a package provides, run the first time a form names a class
// nobody registered: an application then names no registration calls of its own.
void SetClassResolver(void (*resolver)());
// No instance is made to learn the name: a control's would make and destroy a widget, and
// registering every class then cost a start more than building the first window.
template <class T>
void RegisterComponentClass() {
    RegisterClass(TComponentClass{ClassNameOf(typeid(T)), [](TComponent* owner) -> TComponent* { return new T(owner); }});
}

// --- reading and writing --------------------------------------------------------------

class EFormDataError : public Exception {
public:
    using Exception::Exception;
};

class TReader;

// Reads a component tree into an existing root (whose class must match the text's root
// class) and creates every other component, owned by the root. Raises EFormDataError
// naming the file, the line, the component and the property; then every component this
// read created is destroyed again.
void ReadComponentText(std::string_view text, TComponent* root, const std::string& fileName = "");
// Reads a tree whose root is created from its registered class, owned by owner.
TComponent* CreateComponentFromText(std::string_view text, TComponent* owner = nullptr,
                                    const std::string& fileName = "");

// How a tool reads a form without the program it belongs to.
struct TReadOptions {
    // The class made for a root whose class is not registered (a program's own window
    // class); it keeps the text's class name for writing.
    const TComponentClass* rootStandIn = nullptr;
    // Events naming methods the root does not have stay unbound, their names kept for
    // writing, instead of failing the read.
    bool keepUnboundEvents = false;
};
TComponent* CreateComponentFromText(std::string_view text, TComponent* owner, const std::string& fileName,
                                    const TReadOptions& options);
// Writes a root and its tree: what is stored and differs from the default, children as
// GetChildren reports them.
std::string WriteComponentText(const TComponent* root);

// Assigns an event from the method table of root by the method's name; raises
// EFormDataError when the method is unknown or has another type.
void AssignEventByName(TComponent* component, const std::string& property, const std::string& methodName);

// The reader, as a component's ReadState sees it.
class TReader {
public:
    // The component whose object encloses the one being read (null for the root).
    TComponent* Parent() const { return parent_; }
    TComponent* Root() const { return root_; }
    // Reads the properties and children of the component being read.
    void ReadData(TComponent* instance);

    struct Node;  // one object of the parsed text

private:
    friend struct FormReading;
    TReader() = default;
    TComponent* parent_ = nullptr;
    TComponent* root_ = nullptr;
    const Node* node_ = nullptr;
    struct FormReading* reading_ = nullptr;
};

// --- template definitions ---------------------------------------------------------------

template <class C, class F>
TClassInfo TClassInfo::Define(std::string className, const TClassInfo* parent, F&& declare) {
    TClassInfo info(std::move(className), parent);
    TPropertyBuilder<C> builder(info);
    declare(builder);
    return info;
}

template <class C>
template <class G, class S>
TPropertyBuilder<C>& TPropertyBuilder<C>::Integer(std::string name, G get, S set, std::optional<int64_t> def,
                                                  std::function<bool(const C&)> stored) {
    TPropInfo& p = Add(std::move(name), pkInteger, std::move(stored));
    p.get = [get](const TObject* o) { return TFormValue::Integer(static_cast<int64_t>(std::invoke(get, Obj(o)))); };
    p.set = [set](TObject* o, const TFormValue& v) {
        int64_t n = v.AsInteger();
        if (n < INT32_MIN || n > UINT32_MAX) throw EConvertError("Integer out of range: " + std::to_string(n));
        std::invoke(set, Obj(o), static_cast<int32_t>(n));
    };
    if (def) p.isDefault = [get, d = *def](const TObject* o) { return static_cast<int64_t>(std::invoke(get, Obj(o))) == d; };
    return *this;
}

template <class C>
template <class G, class S>
TPropertyBuilder<C>& TPropertyBuilder<C>::Float(std::string name, G get, S set, std::optional<double> def,
                                                std::function<bool(const C&)> stored) {
    TPropInfo& p = Add(std::move(name), pkFloat, std::move(stored));
    p.get = [get](const TObject* o) { return TFormValue::Float(static_cast<double>(std::invoke(get, Obj(o)))); };
    p.set = [set](TObject* o, const TFormValue& v) { std::invoke(set, Obj(o), v.AsFloat()); };
    if (def) p.isDefault = [get, d = *def](const TObject* o) { return static_cast<double>(std::invoke(get, Obj(o))) == d; };
    return *this;
}

template <class C>
template <class G, class S>
TPropertyBuilder<C>& TPropertyBuilder<C>::Boolean(std::string name, G get, S set, std::optional<bool> def,
                                                  std::function<bool(const C&)> stored) {
    TPropInfo& p = Add(std::move(name), pkBoolean, std::move(stored));
    p.get = [get](const TObject* o) { return TFormValue::Ident(std::invoke(get, Obj(o)) ? "True" : "False"); };
    p.set = [set](TObject* o, const TFormValue& v) { std::invoke(set, Obj(o), v.AsBoolean()); };
    if (def) p.isDefault = [get, d = *def](const TObject* o) { return static_cast<bool>(std::invoke(get, Obj(o))) == d; };
    return *this;
}

template <class C>
template <class G, class S>
TPropertyBuilder<C>& TPropertyBuilder<C>::String(std::string name, G get, S set, std::optional<std::string> def,
                                                 std::function<bool(const C&)> stored) {
    TPropInfo& p = Add(std::move(name), pkString, std::move(stored));
    p.get = [get](const TObject* o) { return TFormValue::String(std::string(std::invoke(get, Obj(o)))); };
    p.set = [set](TObject* o, const TFormValue& v) { std::invoke(set, Obj(o), v.AsString()); };
    if (def) p.isDefault = [get, d = *def](const TObject* o) { return std::string(std::invoke(get, Obj(o))) == d; };
    return *this;
}

template <class C>
template <class G, class S>
TPropertyBuilder<C>& TPropertyBuilder<C>::Enumeration(std::string name, std::vector<std::string> names, G get, S set,
                                                      std::optional<int> def, std::function<bool(const C&)> stored) {
    TPropInfo& p = Add(std::move(name), pkEnumeration, std::move(stored));
    p.valueNames = names;
    p.get = [get, names](const TObject* o) {
        int ordinal = static_cast<int>(std::invoke(get, Obj(o)));
        return TFormValue::Ident(ordinal >= 0 && ordinal < static_cast<int>(names.size()) ? names[ordinal]
                                                                                            : std::to_string(ordinal));
    };
    p.set = [set, names](TObject* o, const TFormValue& v) {
        const std::string& ident = v.AsIdent();
        for (size_t i = 0; i < names.size(); ++i)
            if (SameText(names[i], ident)) {
                using E = std::remove_cvref_t<decltype(std::invoke(std::declval<G>(), std::declval<const C&>()))>;
                std::invoke(set, Obj(o), static_cast<E>(i));
                return;
            }
        throw EConvertError("Invalid property value " + ident);
    };
    if (def) p.isDefault = [get, d = *def](const TObject* o) { return static_cast<int>(std::invoke(get, Obj(o))) == d; };
    return *this;
}

template <class C>
template <class G, class S>
TPropertyBuilder<C>& TPropertyBuilder<C>::Set(std::string name, std::vector<std::string> names, G get, S set,
                                              std::optional<uint64_t> defBits, std::function<bool(const C&)> stored) {
    using SetType = std::remove_cvref_t<decltype(std::invoke(std::declval<G>(), std::declval<const C&>()))>;
    TPropInfo& p = Add(std::move(name), pkSet, std::move(stored));
    p.valueNames = names;
    p.get = [get, names](const TObject* o) {
        uint64_t bits = std::invoke(get, Obj(o)).Bits();
        std::vector<std::string> elements;
        for (size_t i = 0; i < names.size(); ++i)
            if (bits & (uint64_t{1} << i)) elements.push_back(names[i]);
        return TFormValue::Set(std::move(elements));
    };
    p.set = [set, names](TObject* o, const TFormValue& v) {
        if (v.kind != TFormValue::vaSet) throw EConvertError("Invalid property value: a set is expected");
        uint64_t bits = 0;
        for (const std::string& element : v.set) {
            size_t i = 0;
            while (i < names.size() && !SameText(names[i], element)) ++i;
            if (i == names.size()) throw EConvertError("Invalid property value " + element);
            bits |= uint64_t{1} << i;
        }
        std::invoke(set, Obj(o), SetType::FromBits(bits));
    };
    if (defBits) p.isDefault = [get, d = *defBits](const TObject* o) { return std::invoke(get, Obj(o)).Bits() == d; };
    return *this;
}

template <class C>
template <class G, class S>
TPropertyBuilder<C>& TPropertyBuilder<C>::Binary(std::string name, G get, S set, std::function<bool(const C&)> stored) {
    TPropInfo& p = Add(std::move(name), pkBinary, std::move(stored));
    p.get = [get](const TObject* o) { return TFormValue::Binary(std::string(std::invoke(get, Obj(o)))); };
    p.set = [set](TObject* o, const TFormValue& v) {
        if (v.kind != TFormValue::vaBinary) throw EConvertError("Invalid property value: binary data is expected");
        std::invoke(set, Obj(o), v.text);
    };
    p.isDefault = [get](const TObject* o) { return std::string(std::invoke(get, Obj(o))).empty(); };
    return *this;
}

template <class C>
template <class G>
TPropertyBuilder<C>& TPropertyBuilder<C>::Strings(std::string name, G get, std::function<bool(const C&)> stored) {
    TPropInfo& p = Add(std::move(name), pkStrings, std::move(stored));
    p.object = [get](TObject* o) -> TPersistent* { return std::invoke(get, Obj(o)); };
    return *this;
}

template <class C>
template <class G>
TPropertyBuilder<C>& TPropertyBuilder<C>::Persistent(std::string name, G get) {
    TPropInfo& p = Add(std::move(name), pkPersistent, {});
    p.object = [get](TObject* o) -> TPersistent* { return std::invoke(get, Obj(o)); };
    return *this;
}

template <class C>
template <class T, class G, class S>
TPropertyBuilder<C>& TPropertyBuilder<C>::Component(std::string name, G get, S set, std::function<bool(const C&)> stored) {
    TPropInfo& p = Add(std::move(name), pkComponent, std::move(stored));
    p.getComponent = [get](const TObject* o) -> TComponent* { return std::invoke(get, Obj(o)); };
    p.setComponent = [set](TObject* o, TComponent* c) {
        T* typed = dynamic_cast<T*>(c);
        if (c && !typed) throw EConvertError("Invalid property value: " + c->Name() + " is a " + c->ClassName());
        std::invoke(set, Obj(o), typed);
    };
    return *this;
}

template <class C>
template <class Fn, class G, class S>
TPropertyBuilder<C>& TPropertyBuilder<C>::Event(std::string name, G get, S set) {
    TPropInfo& p = Add(std::move(name), pkEvent, {});
    p.eventAssigned = [get](const TObject* o) { return static_cast<bool>(std::invoke(get, Obj(o))); };
    p.setEvent = [set](TObject* o, const std::any& handler) {
        const Fn* fn = std::any_cast<Fn>(&handler);
        if (!fn) return false;
        std::invoke(set, Obj(o), *fn);
        return true;
    };
    return *this;
}

// The colour texts of form data (Conversions keeps the table).
TFormValue ColorToFormValue(int32_t color);
int32_t ColorFromFormValue(const TFormValue& value);

template <class C>
template <class G, class S>
TPropertyBuilder<C>& TPropertyBuilder<C>::Color(std::string name, G get, S set, std::optional<int32_t> def,
                                                std::function<bool(const C&)> stored) {
    TPropInfo& p = Add(std::move(name), pkCustom, std::move(stored));
    p.get = [get](const TObject* o) { return ColorToFormValue(static_cast<int32_t>(std::invoke(get, Obj(o)))); };
    p.set = [set](TObject* o, const TFormValue& v) { std::invoke(set, Obj(o), ColorFromFormValue(v)); };
    if (def) p.isDefault = [get, d = *def](const TObject* o) { return static_cast<int32_t>(std::invoke(get, Obj(o))) == d; };
    return *this;
}

template <class C>
TPropertyBuilder<C>& TPropertyBuilder<C>::Custom(std::string name, std::function<void(C&, const TFormValue&)> read,
                                                 std::function<TFormValue(const C&)> write,
                                                 std::function<bool(const C&)> stored) {
    TPropInfo& p = Add(std::move(name), pkCustom, std::move(stored));
    p.get = [write](const TObject* o) { return write(Obj(o)); };
    p.set = [read](TObject* o, const TFormValue& v) { read(Obj(o), v); };
    return *this;
}

}  // namespace norvane
