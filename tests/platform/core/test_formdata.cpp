/*
 * Reads trees of components from text, writes them back and compares the two. The test classes
 * describe their properties in a TClassInfo and are registered before the tests run, so the reader
 * can create them by class name below a root form. References and event names are resolved once
 * the objects exist, and then Loaded is called. Two globals watch this: g_loaded records the order
 * of the Loaded calls and g_alive counts living items and groups. A test that looks at them has to
 * clear the one or note the other first.
 */
#include <gtest/gtest.h>

#include "norvane/platform/core/FormData.h"

using namespace norvane;

namespace {

// Items and groups count themselves in and out; the form does not, so a form still alive does not
// disturb the comparison after a failed read.
int g_alive = 0;
// Grows with each read in this program and is cleared just by the test that compares it.
std::vector<std::string> g_loaded;

// ClassInfo of TTestItem lists the names of these values, and of those of TMode, in the same
// order. A value added here needs its name at the same place there.
enum TStyle { stPlain, stBold, stItalic };
enum TMode { mdRead, mdWrite, mdErase };
using TModes = TSet<TMode>;

// An object inside a component and no component itself: its properties appear in the text as
// Dirs.Public and Dirs.UseRun of the item that holds it.
class TTestDirs : public TPersistent {
public:
    const std::string& Public() const { return public_; }
    void SetPublic(const std::string& v) { public_ = v; }
    bool UseRun() const { return useRun_; }
    void SetUseRun(bool v) { useRun_ = v; }
    const TClassInfo* GetClassInfo() const override {
        static const TClassInfo info = TClassInfo::Define<TTestDirs>("TTestDirs", nullptr, [](auto& p) {
            // Because nullopt means no default, an empty text is written too. That is why the
            // texts below carry Dirs.Public = '' for items that have no value there.
            p.String("Public", &TTestDirs::Public, &TTestDirs::SetPublic, std::nullopt);  // always stored
            // The default must agree with the initial value of useRun_: a value equal to the
            // default is left out of the text, and the reader then leaves the member as the
            // constructor set it.
            p.Boolean("UseRun", &TTestDirs::UseRun, &TTestDirs::SetUseRun, true);
        });
        return &info;
    }

private:
    std::string public_;
    bool useRun_ = true;
};

// Items and groups point to each other, so the item's functions that use the group's members are
// defined after both classes.
class TTestGroup;

// Has properties of many kinds, from integers to a custom list, so one read passes through many
// branches of reader and writer. Its group is its parent, which decides where it stands in the
// text; its owner is the root form.
class TTestItem : public TComponent {
public:
    explicit TTestItem(TComponent* owner) : TComponent(owner) { ++g_alive; }
    ~TTestItem() override;

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    bool HasParent() const override { return group != nullptr; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;
    // Keeps what can be seen during the read alone: csReading is gone when Loaded runs, and
    // csLoading when the read is over.
    void ReadState(TReader& reader) override {
        TComponent::ReadState(reader);
        readerParent = reader.Parent();
        stateWhileReading = ComponentState();
    }
    // The entry shows the state at the moment of the call. "First->Second" proves that the link
    // was already resolved, and " reading" would be added if csReading were still set.
    void Loaded() override {
        TComponent::Loaded();
        g_loaded.push_back(Name() + (link ? "->" + link->Name() : "") + (ComponentState().Contains(csReading) ? " reading" : ""));
    }

    int32_t count = 0;
    double ratio = 0;
    bool enabled = true;
    std::string title;
    TStyle style = stPlain;
    // The same set as the default in ClassInfo, so an untouched item writes no Modes line, while
    // an empty set has to be written as Modes = [].
    TModes modes{mdRead, mdWrite};
    TStringList items;
    TTestDirs dirs;
    TTestItem* link = nullptr;
    TNotifyEvent onChange;
    std::string data;
    std::vector<std::pair<int32_t, std::string>> groups;
    TTestGroup* group = nullptr;
    TComponent* readerParent = nullptr;
    TComponentState stateWhileReading;
};

// Holds its items as plain pointers and does not own them. The caption uses lambdas for reading
// and writing, as the properties of TTestItem do.
class TTestGroup : public TComponent {
public:
    explicit TTestGroup(TComponent* owner) : TComponent(owner) { ++g_alive; }
    ~TTestGroup() override { --g_alive; }
    static const TClassInfo& ClassInfo() {
        static const TClassInfo info = TClassInfo::Define<TTestGroup>("TTestGroup", &TComponent::ClassInfo(), [](auto& p) {
            p.String("Caption", [](const TTestGroup& g) { return g.caption; },
                     [](TTestGroup& g, const std::string& v) { g.caption = v; });
        });
        return info;
    }
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    // This is where the writer learns the nesting: the items are owned by the form but handed over
    // here as children of the group, in the order in which they joined it.
    void GetChildren(const TGetChildProc& proc, TComponent*) const override {
        for (TTestItem* i : members) proc(i);
    }
    void Loaded() override {
        TComponent::Loaded();
        g_loaded.push_back(Name());
    }
    std::string caption;
    std::vector<TTestItem*> members;
};

TTestItem::~TTestItem() {
    --g_alive;
    // Takes the item off the list, so that a living group does not hand out a destroyed item as
    // its child.
    if (group) std::erase(group->members, this);
}
TComponent* TTestItem::GetParentComponent() const { return group; }
void TTestItem::SetParentComponent(TComponent* parent) {
    // A parent that is no group, such as the form, gives null here; the item then reports that it
    // has no parent.
    group = dynamic_cast<TTestGroup*>(parent);
    if (group) group->members.push_back(this);
}

// Built at the first call and kept. The order of these calls is the order of the lines in the
// written text, so moving one breaks the comparison with kForm.
const TClassInfo& TTestItem::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TTestItem>("TTestItem", &TComponent::ClassInfo(), [](auto& p) {
        using I = TTestItem;
        // The last argument is the default, and a value equal to it is not written: Second has a
        // count of 0 and no Count line.
        p.Integer("Count", [](const I& i) { return i.count; }, [](I& i, int32_t v) { i.count = v; }, 0);
        // Left without a default argument, a zero or empty value is still omitted, as Loose shows,
        // which has neither a Ratio nor a Title line. This differs from passing nullopt.
        p.Float("Ratio", [](const I& i) { return i.ratio; }, [](I& i, double v) { i.ratio = v; });
        p.Boolean("Enabled", [](const I& i) { return i.enabled; }, [](I& i, bool v) { i.enabled = v; }, true);
        p.String("Title", [](const I& i) { return i.title; }, [](I& i, const std::string& v) { i.title = v; });
        p.Enumeration("Style", {"stPlain", "stBold", "stItalic"}, [](const I& i) { return i.style; },
                      [](I& i, TStyle v) { i.style = v; }, stPlain);
        p.Set("Modes", {"mdRead", "mdWrite", "mdErase"}, [](const I& i) { return i.modes; },
              [](I& i, TModes v) { i.modes = v; }, TModes{mdRead, mdWrite}.Bits());
        // Gives the address of the item's own list, which the reader fills in place; so there is
        // no setter, and the same holds for Dirs.
        p.Strings("Items", [](I& i) { return &i.items; });
        p.Persistent("Dirs", [](I& i) { return &i.dirs; });
        // First names Second before that item exists, so the setter can run only after the later
        // objects have been read. The word template is needed because p has a deduced type.
        p.template Component<TTestItem>("Link", [](const I& i) { return i.link; }, [](I& i, TTestItem* v) { i.link = v; });
        p.template Event<TNotifyEvent>("OnChange", [](const I& i) { return i.onChange; },
                                       [](I& i, const TNotifyEvent& v) { i.onChange = v; });
        p.Binary("Data", [](const I& i) { return i.data; }, [](I& i, const std::string& v) { i.data = v; });
        // Takes three functions: one reads the value, one makes it, and one says whether there is
        // anything to write.
        p.Custom(
            "Groups",
            [](I& i, const TFormValue& v) {
                i.groups.clear();
                // The list alternates number and text, so (1, 'Messages', 132, 'Models') makes two
                // pairs and an odd count cannot be paired. The reader adds the line, component and
                // property to this message.
                if (v.kind != TFormValue::vaList || v.list.size() % 2) throw EConvertError("Pairs expected");
                for (size_t k = 0; k < v.list.size(); k += 2)
                    i.groups.emplace_back(static_cast<int32_t>(v.list[k].AsInteger()), v.list[k + 1].AsString());
            },
            [](const I& i) {
                std::vector<TFormValue> out;
                for (auto& [n, s] : i.groups) {
                    out.push_back(TFormValue::Integer(n));
                    out.push_back(TFormValue::String(s));
                }
                return TFormValue::List(out);
            },
            [](const I& i) { return !i.groups.empty(); });
    });
    return info;
}

class TTestForm : public TComponent {
public:
    explicit TTestForm(TComponent* owner = nullptr) : TComponent(owner) {
        // Text refers to handlers by these names. The lambda holds this form, so a fired event
        // shows in changedBy which form it was bound to.
        DefineMethod("FormChange", TNotifyEvent([this](TObject* sender) { changedBy = sender; }));
        // Takes an int instead of a sender, so binding it to OnChange must fail although the name
        // is found.
        DefineMethod("WrongKind", std::function<void(int)>([](int) {}));
    }
    void Loaded() override {
        TComponent::Loaded();
        g_loaded.push_back(Name());
    }
    TObject* changedBy = nullptr;
};

// The one global object of this type registers the classes by name during static initialisation,
// before a test asks the reader for them.
struct Registrar {
    Registrar() {
        RegisterComponentClass<TTestItem>();
        RegisterComponentClass<TTestGroup>();
        RegisterComponentClass<TTestForm>();
    }
} registrar;

// Written just as the writer lays it out, since it serves as the input and as the expected output.
// Values equal to a default must therefore be absent. A doubled apostrophe stands for one, and
// #13#10 outside the quotes for the two line end characters.
const char* kForm =
    "object Form1: TTestForm\n"
    "  Tag = 7\n"
    "  object Group1: TTestGroup\n"
    "    Caption = 'Ports and ''modems'''\n"
    "    object First: TTestItem\n"
    "      Count = -12\n"
    "      Ratio = 2.5\n"
    "      Enabled = False\n"
    "      Title = 'Line one'#13#10'\xC5\xA0kola'\n"
    "      Style = stItalic\n"
    "      Modes = [mdRead, mdErase]\n"
    "      Items.Strings = ('COM1' 'COM 2' '')\n"
    "      Dirs.Public = '.'\n"
    "      Dirs.UseRun = False\n"
    "      Link = Second\n"
    "      OnChange = FormChange\n"
    "      Data = {\n"
    "        000102FF}\n"
    "      Groups = (1, 'Messages', 132, 'Models')\n"
    "    end\n"
    "    object Second: TTestItem\n"
    "      Modes = []\n"
    "      Dirs.Public = ''\n"
    "      Link = First\n"
    "    end\n"
    "  end\n"
    "  object Loose: TTestItem\n"
    "    Dirs.Public = ''\n"
    "  end\n"
    "end\n";

}  // namespace

TEST(FormData, ReadsEveryKindAndWritesTheSameText) {
    g_loaded.clear();
    TTestForm form;
    ReadComponentText(kForm, &form, "Form1.txt");
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Tag(), 7);
    auto* group = dynamic_cast<TTestGroup*>(form.FindComponent("Group1"));
    // Spelled in lower case on purpose: component names are found without regard to case.
    auto* first = dynamic_cast<TTestItem*>(form.FindComponent("first"));
    auto* second = dynamic_cast<TTestItem*>(form.FindComponent("Second"));
    ASSERT_TRUE(group && first && second);
    EXPECT_EQ(first->Owner(), &form) << "every component is owned by the root";
    EXPECT_EQ(group->caption, "Ports and 'modems'");
    EXPECT_EQ(first->count, -12);
    EXPECT_EQ(first->ratio, 2.5);
    EXPECT_FALSE(first->enabled);
    EXPECT_EQ(first->title, "Line one\r\n\xC5\xA0kola");
    EXPECT_EQ(first->style, stItalic);
    EXPECT_EQ(first->modes, (TModes{mdRead, mdErase}));
    EXPECT_EQ(first->items.ToVector(), (std::vector<std::string>{"COM1", "COM 2", ""}));
    EXPECT_EQ(first->dirs.Public(), ".");
    EXPECT_FALSE(first->dirs.UseRun());
    EXPECT_EQ(first->link, second);
    EXPECT_EQ(second->link, first);
    // The length is given because the data starts with a zero byte, at which a plain literal would
    // end.
    EXPECT_EQ(first->data, std::string("\x00\x01\x02\xFF", 4));
    EXPECT_EQ(first->groups, (std::vector<std::pair<int32_t, std::string>>{{1, "Messages"}, {132, "Models"}}));
    EXPECT_TRUE(second->modes.Empty());
    // During the read the parent is the enclosing group, although the owner is the form.
    EXPECT_EQ(first->readerParent, group);
    EXPECT_TRUE(first->stateWhileReading.Contains(csLoading) && first->stateWhileReading.Contains(csReading));
    EXPECT_EQ(first->group, group);
    ASSERT_TRUE(first->onChange);
    first->onChange(first);
    EXPECT_EQ(form.changedBy, first);

    // Loaded once each, in reading order, after every reference was resolved.
    std::vector<std::string> expected = {"Form1", "Group1", "First->Second", "Second->First", "Loose"};
    EXPECT_EQ(g_loaded, expected);
    EXPECT_FALSE(first->ComponentState().Contains(csLoading));

    EXPECT_EQ(WriteComponentText(&form), kForm);
}

TEST(FormData, WriteReadWriteIsStableForObjectsMadeInCode) {
    TTestForm form;
    form.SetName("Made");
    auto* item = new TTestItem(&form);
    item->SetName("Item");
    item->title = "it's";
    // 0.1 has no exact binary form, so the equal comparison below shows that the written digits
    // lead back to the same double.
    item->ratio = 0.1;
    item->modes = TModes{mdWrite};
    item->data = std::string(40, '\x7f');
    std::string text = WriteComponentText(&form);
    TTestForm again;
    ReadComponentText(text, &again);
    EXPECT_EQ(WriteComponentText(&again), text);
    auto* copy = dynamic_cast<TTestItem*>(again.FindComponent("Item"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->ratio, 0.1);
    EXPECT_EQ(copy->data, item->data);
}

// Without a name the object line holds the class alone, with no colon. Two nameless items do not
// clash, while two items named A are an error.
TEST(FormData, UnnamedComponentsWriteAsTheyRead) {
    const char* text =
        "object TTestForm\n"
        "  object TTestItem\n"
        "    Count = 4\n"
        "    Dirs.Public = ''\n"
        "  end\n"
        "  object TTestItem\n"
        "    Count = 5\n"
        "    Dirs.Public = ''\n"
        "  end\n"
        "end\n";
    TTestForm form;
    ReadComponentText(text, &form);
    ASSERT_EQ(form.ComponentCount(), 2);
    EXPECT_EQ(WriteComponentText(&form), text);
    TTestForm again;
    ReadComponentText(WriteComponentText(&form), &again);
    EXPECT_EQ(again.ComponentCount(), 2);
}

TEST(FormData, CreatesTheRootFromItsClass) {
    TComponent* root = CreateComponentFromText("object F: TTestForm\n  object I: TTestItem\n    Count = 3\n  end\nend\n");
    ASSERT_NE(dynamic_cast<TTestForm*>(root), nullptr);
    EXPECT_EQ(dynamic_cast<TTestItem*>(root->FindComponent("I"))->count, 3);
    // The root was created by the call and not by the test, so it is freed here.
    TComponent::Free(root);
}

TEST(FormData, ErrorsNameLineComponentAndPropertyAndLeaveNothingBuilt) {
    struct Case {
        std::string body;  // inside "object Form1: TTestForm" ... "end"
        std::string expected;
    } cases[] = {
        {"  object A: TTestItem\n  end\n  object B: TNoSuchClass\n  end\n", "line 4: Class TNoSuchClass not found (component B)"},
        {"  object A: TTestItem\n    Colour = 5\n  end\n", "line 3: Unknown property Colour (component A, property Colour)"},
        {"  object A: TTestItem\n    Count = 'ten'\n  end\n", "line 3: Invalid property value: an integer is expected, not a string (component A, property Count)"},
        {"  object A: TTestItem\n    Style = stUnderline\n  end\n", "line 3: Invalid property value stUnderline (component A, property Style)"},
        {"  object A: TTestItem\n    Modes = [mdRead, mdFly]\n  end\n", "line 3: Invalid property value mdFly (component A, property Modes)"},
        {"  object A: TTestItem\n    Dirs.Private = 'x'\n  end\n", "line 3: Unknown property Private (component A, property Dirs.Private)"},
        {"  object A: TTestItem\n    Link = Nobody\n  end\n", "line 3: Unresolved reference to Nobody (component A, property Link)"},
        {"  object A: TTestItem\n  end\n  object B: TTestItem\n    OnChange = NoHandler\n  end\n", "line 5: Method NoHandler not found (component B, property OnChange)"},
        {"  object A: TTestItem\n    OnChange = WrongKind\n  end\n", "line 3: Method WrongKind does not fit the event (component A, property OnChange)"},
        {"  object A: TTestItem\n    Groups = (1)\n  end\n", "line 3: Pairs expected (component A, property Groups)"},
        {"  object A: TTestItem\n    Count = 1\n", "line 4: Unterminated object: \"end\" expected (component A)"},
        {"  object A: TTestItem\n  end\n  object A: TTestItem\n  end\n", "line 4: A component named A already exists (component A)"},
    };
    for (const Case& c : cases) {
        TTestForm form;
        std::string text = "object Form1: TTestForm\n" + c.body;
        // The unterminated case goes without this line: it would close A, and the error would no
        // longer name A as the open object.
        if (c.expected.find("Unterminated") == std::string::npos) text += "end\n";
        int before = g_alive;
        try {
            ReadComponentText(text, &form, "Form1.txt");
            ADD_FAILURE() << "no error for " << c.expected;
        } catch (const EFormDataError& e) {
            EXPECT_EQ(e.Message(), "Error reading Form1.txt " + c.expected);
        }
        // What was built before the error must be destroyed again, such as the complete A of the
        // first case, while the form given by the caller lives on.
        EXPECT_EQ(g_alive, before) << c.expected;
        EXPECT_EQ(form.ComponentCount(), 0) << c.expected;
        EXPECT_FALSE(form.ComponentState().Contains(csLoading));
    }
}

TEST(FormData, EventsCanBeAssignedByNameInCode) {
    TTestForm form;
    form.SetName("F");
    auto* item = new TTestItem(&form);
    item->SetName("I");
    AssignEventByName(item, "onchange", "FormChange");
    item->onChange(item);
    EXPECT_EQ(form.changedBy, item);
    // The writer has to find the method's name again from an event that was assigned in code and
    // not read from text.
    EXPECT_NE(WriteComponentText(&form).find("OnChange = FormChange"), std::string::npos);
    EXPECT_THROW(AssignEventByName(item, "OnChange", "WrongKind"), EFormDataError);
    // Count exists but is no event, so a known property name is not enough.
    EXPECT_THROW(AssignEventByName(item, "Count", "FormChange"), EFormDataError);
}

// Nesting is limited, so that a hostile text cannot run the reader out of stack: a clear
// error with the line instead.
TEST(FormData, DeepNestingIsRefusedWithItsLine) {
    struct Case {
        std::string text;
        const char* what;
    } cases[] = {
        {"object Form1: TTestForm\n  Tag =\n" + std::string(100000, '(') + "\nend\n", "a list in lists"},
        {[] {
             std::string t;
             // No object is ever closed; the reader is expected to stop at the limit, long before
             // it could miss an end.
             for (int i = 0; i < 5000; ++i) t += "object O" + std::to_string(i) + ": TTestGroup\n";
             return t;
         }(),
         "objects in objects"},
    };
    for (const Case& c : cases) {
        try {
            TTestForm form;
            ReadComponentText(c.text, &form);
            ADD_FAILURE() << c.what << " read";
        } catch (const EFormDataError& e) {
            EXPECT_NE(e.Message().find("nested more than 256 deep"), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find(" line "), std::string::npos) << e.Message();
        }
    }
}
