// The form-data reader, fed any text.
// Promise checked: the text gives EFormDataError naming a line, or a component tree that
// writes back to a text which reads again into a tree that writes the very same text.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Graphics.h"  // TBitmap: binary data through a persistent object

using namespace norvane;

namespace {

// The name lists in TFuzzItem::ClassInfo follow the order of these enumerators and those of TMode,
// so a change here needs the same change there.
enum TStyle { stPlain, stBold, stItalic };
enum TMode { mdRead, mdWrite, mdErase };
using TModes = TSet<TMode>;

// A persistent object that is no component: each TFuzzItem holds one by value and publishes it as
// Dirs, which takes the reader and the writer through nested properties.
class TFuzzDirs : public TPersistent {
public:
    std::string path;
    bool useRun = true;
    const TClassInfo* GetClassInfo() const override {
        static const TClassInfo info = TClassInfo::Define<TFuzzDirs>("TFuzzDirs", nullptr, [](auto& p) {
            p.String("Public", [](const TFuzzDirs& d) { return d.path; }, [](TFuzzDirs& d, const std::string& v) { d.path = v; });
            p.Boolean("UseRun", [](const TFuzzDirs& d) { return d.useRun; }, [](TFuzzDirs& d, bool v) { d.useRun = v; }, true);
        });
        return &info;
    }
};

// TFuzzItem needs only a pointer to its group, but the bodies that touch group->members need the
// whole class, so they stand below TFuzzGroup.
class TFuzzGroup;

// One component with a property of every kind form data knows.
class TFuzzItem : public TComponent {
public:
    explicit TFuzzItem(TComponent* owner) : TComponent(owner) {}
    ~TFuzzItem() override;
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    bool HasParent() const override { return group != nullptr; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

    // These starting values agree with the defaults given in ClassInfo (Enabled true, Modes
    // holding mdRead). A property the text does not mention keeps its starting value, so the two
    // must change together.
    int32_t count = 0;
    double ratio = 0;
    bool enabled = true;
    std::string title, data;
    TStyle style = stPlain;
    TModes modes{mdRead};
    TStringList items;
    TFuzzDirs dirs;
    TBitmap glyph;
    int32_t color = 0;
    TFuzzItem* link = nullptr;
    TNotifyEvent onChange;
    std::vector<std::pair<int32_t, std::string>> pairs;
    // Not owned. While this is set the item stands once in group->members; SetParentComponent and
    // the destructor keep both sides in step.
    TFuzzGroup* group = nullptr;
};

class TFuzzGroup : public TComponent {
public:
    explicit TFuzzGroup(TComponent* owner) : TComponent(owner) {}
    static const TClassInfo& ClassInfo() {
        static const TClassInfo info = TClassInfo::Define<TFuzzGroup>("TFuzzGroup", &TComponent::ClassInfo(), [](auto& p) {
            p.String("Caption", [](const TFuzzGroup& g) { return g.caption; }, [](TFuzzGroup& g, const std::string& v) { g.caption = v; });
        });
        return info;
    }
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    // Hands out the items in the order they joined, so the order of members decides the order of
    // the children.
    void GetChildren(const TGetChildProc& proc, TComponent*) const override {
        for (TFuzzItem* i : members) proc(i);
    }
    std::string caption;
    std::vector<TFuzzItem*> members;
};

TFuzzItem::~TFuzzItem() {
    if (group) std::erase(group->members, this);
}
TComponent* TFuzzItem::GetParentComponent() const { return group; }
// Leaves the old group before joining the new one, so naming the same parent twice moves the item
// to the end and never lists it twice. A null parent, or one that is not a TFuzzGroup, leaves the
// item with no group.
void TFuzzItem::SetParentComponent(TComponent* parent) {
    if (group) std::erase(group->members, this);
    group = dynamic_cast<TFuzzGroup*>(parent);
    if (group) group->members.push_back(this);
}

const TClassInfo& TFuzzItem::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TFuzzItem>("TFuzzItem", &TComponent::ClassInfo(), [](auto& p) {
        using I = TFuzzItem;
        p.Integer("Count", [](const I& i) { return i.count; }, [](I& i, int32_t v) { i.count = v; }, 0);
        p.Float("Ratio", [](const I& i) { return i.ratio; }, [](I& i, double v) { i.ratio = v; });
        p.Boolean("Enabled", [](const I& i) { return i.enabled; }, [](I& i, bool v) { i.enabled = v; }, true);
        p.String("Title", [](const I& i) { return i.title; }, [](I& i, const std::string& v) { i.title = v; });
        p.Enumeration("Style", {"stPlain", "stBold", "stItalic"}, [](const I& i) { return i.style; },
                      [](I& i, TStyle v) { i.style = v; }, stPlain);
        p.Set("Modes", {"mdRead", "mdWrite", "mdErase"}, [](const I& i) { return i.modes; },
              [](I& i, TModes v) { i.modes = v; }, TModes{mdRead}.Bits());
        // No setter here or for Dirs and Glyph: the getter gives a pointer to the item's own
        // object, which is filled in place.
        p.Strings("Items", [](I& i) { return &i.items; });
        p.Persistent("Dirs", [](I& i) { return &i.dirs; });
        p.Persistent("Glyph", [](I& i) { return &i.glyph; });
        p.Color("Color", [](const I& i) { return i.color; }, [](I& i, int32_t v) { i.color = v; }, 0);
        p.template Component<TFuzzItem>("Link", [](const I& i) { return i.link; }, [](I& i, TFuzzItem* v) { i.link = v; });
        p.template Event<TNotifyEvent>("OnChange", [](const I& i) { return i.onChange; },
                                       [](I& i, const TNotifyEvent& v) { i.onChange = v; });
        p.Binary("Data", [](const I& i) { return i.data; }, [](I& i, const std::string& v) { i.data = v; });
        p.Custom(
            "Pairs",
            [](I& i, const TFormValue& v) {
                // A flat list is taken two by two: 1, 'a', 2, 'b' gives (1, a) and (2, b), while
                // three elements are refused. The old pairs are gone by then, even when the list
                // is refused.
                i.pairs.clear();
                if (v.kind != TFormValue::vaList || v.list.size() % 2) throw EConvertError("Pairs expected");
                for (size_t k = 0; k < v.list.size(); k += 2)
                    i.pairs.emplace_back(static_cast<int32_t>(v.list[k].AsInteger()), v.list[k + 1].AsString());
            },
            [](const I& i) {
                // Flattens the pairs in the same order, so the list has an even length and the
                // reading function above accepts it.
                std::vector<TFormValue> out;
                for (auto& [n, s] : i.pairs) {
                    out.push_back(TFormValue::Integer(n));
                    out.push_back(TFormValue::String(s));
                }
                return TFormValue::List(out);
            },
            [](const I& i) { return !i.pairs.empty(); });
    });
    return info;
}

class TFuzzForm : public TComponent {
public:
    // FormChange has the type OnChange expects; WrongKind has another signature, so a text can
    // also name a handler that exists but does not fit.
    explicit TFuzzForm(TComponent* owner = nullptr) : TComponent(owner) {
        DefineMethod("FormChange", TNotifyEvent([](TObject*) {}));
        DefineMethod("WrongKind", std::function<void(int)>([](int) {}));
    }
};

const TComponentClass kStandIn{"TFuzzForm", [](TComponent* owner) -> TComponent* { return new TFuzzForm(owner); }};

// Runs during static initialization, so the class names are known before the first input arrives.
// TFuzzDirs is left out because it is only ever a member.
struct Registrar {
    Registrar() {
        RegisterComponentClass<TFuzzItem>();
        RegisterComponentClass<TFuzzGroup>();
        RegisterComponentClass<TFuzzForm>();
    }
} registrar;

// Frees the tree on every way out of the scope; root stays null when the reading threw.
struct Tree {
    TComponent* root = nullptr;
    ~Tree() {
        if (root) TComponent::Free(root);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // Every other input reads as a program's form, its window class standing in for an
    // unknown one and its handlers kept by name.
    TReadOptions options;
    // The byte stays part of the text: one starting with 'o' (0x6F, odd) gets these options, the
    // same text after a space (0x20, even) does not.
    if (size > 0 && (data[0] & 1)) {
        options.rootStandIn = &kStandIn;
        options.keepUnboundEvents = true;
    }
    // Declared outside the block so that the text outlives the first tree, which is freed before
    // the second reading starts.
    std::string first;
    {
        Tree tree;
        try {
            tree.root = CreateComponentFromText(text, nullptr, "fuzz.dfm", options);
        } catch (const EFormDataError& e) {
            // A refusal is a good outcome only if its message names a line. Other exception types
            // are not caught here and end the run.
            FUZZ_CHECK(e.Message().find(" line ") != std::string::npos, e.Message());
            return 0;
        }
        first = WriteComponentText(tree.root);
    }
    Tree again;
    try {
        // Takes the same options as the first reading, since the written text may still hold a
        // class or handler name that was accepted only because of them.
        again.root = CreateComponentFromText(first, nullptr, "written.dfm", options);
    } catch (const EFormDataError& e) {
        fuzzing::Broken("what was written does not read again", e.Message() + "\n" + first);
    }
    std::string second = WriteComponentText(again.root);
    // Compared with the first written text, not with the input, which may spell the same tree
    // differently, for instance in its blanks.
    FUZZ_CHECK(second == first, "first:\n" + first + "\nsecond:\n" + second);
    return 0;
}
