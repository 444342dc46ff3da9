/*
 * Checks the component tree and the two list classes that the rest of the platform layer builds
 * on. Small probe components record the notifications they receive, which shows in what order
 * owners, siblings and listeners hear of insertions and removals. The component tests build a tree
 * of owners, rename or free parts of it, and look at what can still be found or referred to. The
 * list tests apply short chains of edits and compare the contents, the indexes returned and the
 * errors raised at the limits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "norvane/platform/core/Classes.h"

using namespace norvane;

namespace {

// Shared by all Probe objects and filled by their destructors too. A test that compares it has to
// clear it first, as other tests leave their entries behind.
std::vector<std::string> g_log;

// Logs each removal it hears of and its own destruction, and drops its peer when that is the
// component going. The name is still readable in both places, because the TComponent part outlives
// the derived destructor's body.
class Probe : public TComponent {
public:
    explicit Probe(TComponent* owner, const std::string& name = "") : TComponent(owner) {
        if (!name.empty()) SetName(name);
    }
    ~Probe() override { g_log.push_back("~" + Name()); }
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        if (op == opRemove && c == peer) peer = nullptr;
        if (op == opRemove) g_log.push_back(Name() + " heard " + c->Name());
    }
    TComponent* peer = nullptr;
};

}  // namespace

TEST(Component, OwnerDestroysOwnedLastFirstAndSiblingsHearOfIt) {
    g_log.clear();
    auto* form = new Probe(nullptr, "Form");
    auto* a = new Probe(form, "A");
    auto* b = new Probe(form, "B");
    // No FreeNotification is needed here: a and b have the same owner, and siblings are told of a
    // removal through it.
    a->peer = b;
    EXPECT_EQ(form->ComponentCount(), 2);
    EXPECT_EQ(form->FindComponent("b"), b);
    EXPECT_EQ(b->ComponentIndex(), 1);
    TComponent::Free(form);
    // B goes first; every owned component (B itself too) hears of it through the owner,
    // and the owner's own override runs while the owner is whole.
    std::vector<std::string> expected = {"B heard B", "A heard B", "Form heard B", "~B",
                                         "A heard A", "Form heard A", "~A", "~Form"};
    EXPECT_EQ(g_log, expected);
}

TEST(Component, FreeNotificationClearsReferencesAcrossOwners) {
    auto* formA = new Probe(nullptr, "FormA");
    auto* formB = new Probe(nullptr, "FormB");
    auto* a = new Probe(formA, "A");
    auto* b = new Probe(formB, "B");
    a->peer = b;
    // The two components have different owners, so a would not hear of b's end without asking for
    // it. The peer is cleared by Probe's own Notification.
    a->FreeNotification(b);
    TComponent::Free(b);
    EXPECT_EQ(a->peer, nullptr);
    delete formB;  // plain delete works as well
    TComponent::Free(formA);
}

// The reference watches its target by itself, so the holder needs no Notification override to be
// rid of a dangling pointer.
TEST(Component, ComponentRefClearsItself) {
    TComponentRef<TComponent> ref;
    auto* target = new TComponent(nullptr);
    ref.Set(target);
    EXPECT_EQ(ref.Get(), target);
    TComponent::Free(target);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Component, NamesMustBeIdentifiersAndUniquePerOwner) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Edit1");
    // Names that differ just in case count as the same within one owner. A refused name changes
    // nothing, so b can still take a proper one below.
    EXPECT_THROW(b->SetName("EDIT1"), EComponentError);
    EXPECT_THROW(b->SetName("1abc"), EComponentError);
    EXPECT_THROW(b->SetName("a b"), EComponentError);
    b->SetName("Edit2");
    EXPECT_EQ(b->Name(), "Edit2");
    EXPECT_EQ(a->ClassName(), "TComponent");
}

// A few owned components are searched one by one, many through the owner's index of
// names: both must follow renames, removals and case alike.
TEST(Component, FindComponentFollowsRenamesAndRemovalsInSmallAndLargeOwners) {
    // Three is the smallest count that works here, as the test uses items 0 to 2.
    for (int count : {3, 40}) {
        SCOPED_TRACE(count);
        TComponent owner(nullptr);
        std::vector<TComponent*> made;
        for (int i = 0; i < count; ++i) {
            made.push_back(new TComponent(&owner));
            made.back()->SetName("Item" + std::to_string(i));
        }
        EXPECT_EQ(owner.FindComponent("ITEM2"), made[2]);
        made[2]->SetName("Renamed");
        EXPECT_EQ(owner.FindComponent("item2"), nullptr);
        EXPECT_EQ(owner.FindComponent("renamed"), made[2]);
        // The refused rename must leave the old name and the lookup as they were, which the next
        // line checks.
        EXPECT_THROW(made[1]->SetName("RENAMED"), EComponentError);
        EXPECT_EQ(owner.FindComponent("Item1"), made[1]);
        // An empty name takes the component out of the lookup, while it stays owned.
        made[1]->SetName("");
        EXPECT_EQ(owner.FindComponent("Item1"), nullptr);
        made[1]->SetName("Item2");  // the name given up above is free again
        EXPECT_EQ(owner.FindComponent("item2"), made[1]);
        TComponent::Free(made[0]);
        EXPECT_EQ(owner.FindComponent("Item0"), nullptr);
        auto* again = new TComponent(&owner);
        again->SetName("Item0");
        EXPECT_EQ(owner.FindComponent("item0"), again);
        EXPECT_EQ(owner.FindComponent(""), nullptr);
        // Names are identifiers: no other spelling finds them.
        EXPECT_EQ(owner.FindComponent("Item0 "), nullptr);
    }
}

// Designing reaches both the component already owned and the one added later, which takes it over
// from its owner.
TEST(Component, DesigningSpreadsToOwnedAndStateFlags) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    owner.SetDesigning(true);
    EXPECT_TRUE(a->ComponentState().Contains(csDesigning));
    auto* b = new TComponent(&owner);
    EXPECT_TRUE(b->ComponentState().Contains(csDesigning));
    // Set by hand, as a reader would do during a load; Loaded is what clears it.
    b->SetStateFlag(csLoading, true);
    b->Loaded();
    EXPECT_FALSE(b->ComponentState().Contains(csLoading));
}

TEST(List, IndexErrorsAndMoves) {
    TList list;
    int x = 1, y = 2, z = 3;
    list.Add(&x);
    list.Add(&y);
    list.Insert(0, &z);
    EXPECT_EQ(list.Item<int>(0), &z);
    // The order goes from z, x, y to x, y, z, and the exchange below makes it y, x, z. Remove then
    // returns 1, the index x had, and leaves two items, so index 2 is already out of range.
    list.Move(0, 2);
    EXPECT_EQ(list.IndexOf(&z), 2);
    list.Exchange(0, 1);
    EXPECT_EQ(list.Item<int>(0), &y);
    EXPECT_EQ(list.Remove(&x), 1);
    EXPECT_THROW(list.Items(2), EListError);
    EXPECT_THROW(list.Delete(-1), EListError);
    EXPECT_THROW(list.Insert(5, &x), EListError);
}

TEST(StringList, SortedInsertionFindAndDuplicates) {
    struct Case {
        TDuplicates mode;
        std::vector<std::string> expected;
        bool raises;
    } cases[] = {
        {dupIgnore, {"apple", "Banana", "cherry"}, false},
        {dupAccept, {"apple", "BANANA", "Banana", "cherry"}, false},  // a duplicate goes first
        {dupError, {"apple", "Banana", "cherry"}, true},
    };
    // Find compares without case and returns the first match, which is why the accepted BANANA
    // goes in at index 1, before Banana. For a missing text it returns false and gives the place
    // where it would go: blueberry belongs before cherry, at 2, or at 3 with the duplicate.
    // Inserting at a chosen index could break the order, so a sorted list refuses it.
    for (const Case& c : cases) {
        TStringList list;
        list.SetDuplicates(c.mode);
        list.SetSorted(true);
        list.Add("cherry");
        list.Add("Banana");
        list.Add("apple");
        if (c.raises) EXPECT_THROW(list.Add("BANANA"), EStringListError);
        else list.Add("BANANA");
        EXPECT_EQ(list.ToVector(), c.expected) << c.mode;
        int index = -1;
        EXPECT_TRUE(list.Find("banana", index));
        EXPECT_EQ(index, 1);
        EXPECT_FALSE(list.Find("blueberry", index));
        EXPECT_EQ(index, c.mode == dupAccept ? 3 : 2);
        EXPECT_THROW(list.Insert(0, "x"), EStringListError);
    }
}

TEST(StringList, IndexOfFoldsNonAsciiAndCaseSensitiveDoesNot) {
    TStringList list;
    list.Add("\xC5\xA0" "ibenik");  // Šibenik
    list.Add("Zagreb");
    // The bytes are the small letter š in UTF-8, so a match needs case folding beyond ASCII.
    EXPECT_EQ(list.IndexOf("\xC5\xA1" "IBENIK"), 0);
    EXPECT_EQ(list.IndexOf("zagreb"), 1);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("zagreb"), -1);
    EXPECT_EQ(list.IndexOf("Zagreb"), 1);
}

TEST(StringList, EditingOperationsAndErrors) {
    TStringList list;
    // All three kinds of line end are accepted, even mixed in one text. The edits below then go
    // from a, b, c, d through d, b, c, a and d, c, a to d, x, c, a.
    list.SetText("a\r\nb\nc\rd");
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"a", "b", "c", "d"}));
    list.Exchange(0, 3);
    list.Delete(1);
    list.Insert(1, "x");
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"d", "x", "c", "a"}));
    EXPECT_THROW(list.Get(4), EStringListError);
    EXPECT_THROW(list.Delete(-1), EStringListError);
    EXPECT_THROW(list.Insert(6, "y"), EStringListError);

    TStringList copy;
    copy.Add("old");
    // Replaces the old contents instead of adding to them.
    copy.Assign(&list);
    EXPECT_TRUE(copy.Equals(&list));
    EXPECT_THROW(copy.Assign(nullptr), EConvertError);

    // Quotes keep a space inside an item, and a doubled quote stands for one. Reading the text
    // back gives the same string.
    list.SetCommaText("one,\"two words\",\"say \"\"hi\"\"\"");
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"one", "two words", "say \"hi\""}));
    EXPECT_EQ(list.CommaText(), "one,\"two words\",\"say \"\"hi\"\"\"");
    list.SetValues("Key", "v");
    EXPECT_EQ(list.Values("KEY"), "v");
}

TEST(StringList, OnChangeFiresOncePerOutermostUpdate) {
    TStringList list;
    int changes = 0;
    list.SetOnChange([&](TObject*) { ++changes; });
    list.Add("a");
    EXPECT_EQ(changes, 1);
    list.BeginUpdate();
    list.BeginUpdate();
    list.Add("b");
    list.Add("c");
    // Closes the inner level alone, so the two additions stay unreported until the outer
    // EndUpdate, which reports them as one change.
    list.EndUpdate();
    EXPECT_EQ(changes, 1);
    list.EndUpdate();
    EXPECT_EQ(changes, 2);
    list.BeginUpdate();
    list.EndUpdate();
    EXPECT_EQ(changes, 2) << "an update that changed nothing stays quiet";
}

TEST(StringList, OwnedObjectsAreReleased) {
    // Static, because a class local to a function cannot use that function's ordinary variables.
    static int alive = 0;
    struct Counted : TObject {
        Counted() { ++alive; }
        ~Counted() override { --alive; }
    };
    {
        // The argument makes the list own its objects: Delete frees one, and the list's destructor
        // frees the other.
        TStringList list(true);
        list.AddObject("a", new Counted);
        list.AddObject("b", new Counted);
        list.Delete(0);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

namespace {
// Counts the insertions it hears of; listens only when asked to.
class InsertProbe : public TComponent {
public:
    InsertProbe(TComponent* owner, bool listen) : TComponent(owner) {
        if (listen) ListenToInsertions();
    }
    void Listen() { ListenToInsertions(); }
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        if (op == opInsert) ++inserts;
        else ++removals;
    }
    int inserts = 0, removals = 0;
};
}  // namespace

// Insertions reach only the components that act on them, however deep they are owned;
// removals reach everyone (references must be cleared).
TEST(Component, InsertionsReachListenersAtAnyDepthRemovalsReachAll) {
    auto* form = new InsertProbe(nullptr, false);
    auto* deaf = new InsertProbe(form, false);
    auto* middle = new InsertProbe(form, false);
    auto* deep = new InsertProbe(middle, true);
    EXPECT_EQ(middle->inserts, 1) << "an owner always hears of its own insertions";
    auto* added = new InsertProbe(form, false);
    EXPECT_EQ(deaf->inserts, 0);
    EXPECT_EQ(deep->inserts, 1) << "told of the insertion into the form, through its owner";
    EXPECT_EQ(middle->inserts, 2) << "an owner passes it on, so it is told too";
    TComponent::Free(added);
    EXPECT_EQ(deaf->removals, 1);
    EXPECT_EQ(deep->removals, 1);
    // Once the listener goes, nobody below the form listens any more.
    TComponent::Free(deep);
    // Back to zero, so that the next check counts just the insertion made after the listener had
    // gone.
    middle->inserts = 0;
    new InsertProbe(form, false);
    EXPECT_EQ(middle->inserts, 0);
    // A listener that starts listening later is counted from then on.
    auto* late = new InsertProbe(middle, false);
    // Cleared so that nothing heard while it was being inserted counts; the 1 expected below is
    // the insertion made after Listen.
    late->inserts = 0;
    late->Listen();
    new InsertProbe(form, false);
    EXPECT_EQ(late->inserts, 1);
    TComponent::Free(form);
}
