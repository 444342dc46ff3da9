// Section pages: the layout arithmetic to the pixel, the page structure, the root's pages,
// and what a person does on them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "RealLocales.h"
#include "TestSupport.h"
#include "norvane/controls/INICtrEx.h"
#include "norvane/controls/Chkgroup.h"
#include "norvane/controls/INICtrl.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/INIPage.h"
#include "norvane/panels/MisPanel.h"
#include "norvane/panels/PnlGroup.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"
#include "norvane/model/SettingsSearch.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Warnings.h"

using namespace norvane;
using norvane::test::FreeComponent;
using norvane::test::Owned;
using norvane::test::WriteFile;
using namespace norvane::uitest;

namespace {

// Shared setup for the page tests. The form owns the sections and entries that the helpers create,
// and the root, so they go with it. CreateGroupControls lays one group out on a bare area, while
// CreatePage builds a whole page with its group panels.
class PageTest : public ::testing::Test {
protected:
    // The plain format settings are set before any component exists, so the texts compared in the
    // tests don't depend on the machine's locale. A test that wants other separators changes them
    // afterwards, and the destructor brings the system's back.
    PageTest() : form(new TForm) {
        FormatSettings() = TFormatSettings{};
        // The frame takes 8 pixels of the width and 27 of the height. Tests that resize the form
        // count the same way: a height of 97 leaves 70 for the page.
        form->SetBounds(0, 0, 608, 427);  // client 600 x 400
        root = new TNorvane(form.get());
        root->SetName("Norvane");
        root->SetFileName("a.ini");
        root->Dirs().SetUseRunDirInstead(false);
        root->Dirs().SetPublic(dir.Path().string());
        // The metrics are filled in here, before any layout. Tests that need exact control widths
        // overwrite CharWidth afterwards, and that must come before they create the controls.
        root->CreateInfo().EnsureMetrics();
    }
    ~PageTest() override { FormatSettings() = TFormatSettings::FromSystemLocale(); }

    // Builds a section with a generated component name (sec1, sec2 and so on) and hands the groups
    // over in their form-data shape, one flat list of number and name by turns: {{1, "Left"}, {1,
    // "Right"}} becomes 1, 'Left', 1, 'Right'. Without groups the property is not touched at all.
    TINISection* AddSection(const std::string& name, std::initializer_list<std::pair<int32_t, const char*>> groups = {}) {
        auto* s = new TINISection(form.get());
        s->SetName("sec" + std::to_string(++sections));
        s->SetSectionName(name);
        if (groups.size() > 0) {
            TFormValue value = TFormValue::List({});
            for (auto& [number, group] : groups) {
                value.list.push_back(TFormValue::Integer(number));
                value.list.push_back(TFormValue::String(group));
            }
            s->SetSectionGroupsValue(value);
        }
        // The section joins the root last, with its name and groups already in place.
        s->SetDatabase(root);
        return s;
    }
    // Field order in the section is the order of these calls, and the layout follows it. Without a
    // group the name stays unset, and the entry is still laid out in the section's single group,
    // as the six entries of "G" in the first layout test show.
    template <class E>
    E* AddEntry(TINICustomSection* section, const std::string& field, const std::string& group = "") {
        auto* e = new E(form.get());
        e->SetFieldName(field);
        e->SetTable(section);
        if (!group.empty()) e->SetGroupName(group);
        return e;
    }
    // A group's area, as a group panel's scroll area is: no frame.
    TScrollBox* Area(int32_t width, int32_t height) {
        auto* box = new TScrollBox(form.get());
        // A frame would take pixels from the client area, and the column widths worked out from
        // the full 400 would no longer come out.
        box->SetBorderStyle(bsNone);
        box->SetParent(form.get());
        box->SetBounds(0, 0, width, height);
        return box;
    }
    // The rectangle is relative to the control's parent, here the group's area. The entry must
    // have its control already, so this is for use after the controls were created.
    static TRect At(TINIEntry* e) { return e->Control()->BoundsRect(); }
    // Shown and active, as a window a person works in.
    void Show() {
        // Tests that check the focus call this before CreatePage, because the first control takes
        // the focus on a page that is shown.
        form->Show();
        Application().ProcessMessages();
    }

    // Declared before the form, so it is destroyed after it: the directory outlives the components
    // that point into it.
    norvane::test::TempDir dir;
    Owned<TForm> form;
    TNorvane* root;
    // Counts up for the component names, so that two sections on the same form don't get the same
    // one.
    int sections = 0;
};

// False also for an entry without a control and for a control that is no window, since the cast
// gives null for both. A test can therefore ask before or after a page exists.
bool Focused(TINIEntry* e) {
    auto* win = dynamic_cast<TWinControl*>(e->Control());
    return win && win->Focused();
}

// Finds the nth child of type T, counting from 0 and passing over children of other types. Returns
// null when there are fewer, which the tests also use to show that a kind of panel is absent.
template <class T>
T* ChildOf(TWinControl* parent, int32_t nth = 0) {
    // nth goes down only at a child of the right type, because the cast is tested first. With nth
    // = 1 the first match sees 1 and lowers it to 0, and the second match sees 0 and is returned.
    for (int32_t i = 0; i < parent->ControlCount(); ++i)
        if (auto* c = dynamic_cast<T*>(parent->Controls(i)); c && nth-- == 0) return c;
    return nullptr;
}

// An entry that gives a check group its items, as the many-of entries will.
class CheckedEntry : public TINIEntryString, public TCheckedItems {
public:
    using TINIEntryString::TINIEntryString;
    // The entry's text holds one character per item, '1' for checked. An index past the end of the
    // text counts as unchecked, so an empty text means that no item is checked.
    bool GetChecked(int32_t index) const override { return index < int32_t(AsString().size()) && AsString()[index] == '1'; }
    // Pads a short text with '0' up to the index before setting it. Checking item 3 on "1" first
    // gives "1000" and then "1001", and the items between stay unchecked.
    void SetChecked(int32_t index, bool value) override {
        std::string s = AsString();
        if (int32_t(s.size()) <= index) s.resize(index + 1, '0');
        s[index] = value ? '1' : '0';
        // The changed copy goes back through the entry's own setter, so a click in the group is an
        // ordinary change of the entry's value.
        SetAsString(s);
    }
};

// A shortcut entry with the menu-item entry whose check box shows the shortcut.
class ShortCutEntry : public TINIEntryInteger, public TShortCutOfMenuItem {
public:
    using TINIEntryInteger::TINIEntryInteger;
    // Not owned. The test sets it before the shortcut edit is bound, so that the edit can reach
    // the check box whose caption it changes.
    TINIEntry* menuItem = nullptr;
    TINIEntry* EntryMenuItem() const override { return menuItem; }
};

}  // namespace

// --- the layout arithmetic ---------------------------------------------------------------------

TEST_F(PageTest, ColumnsOfAGroupAndTheirOverflow) {
    // Number 2: two columns, filled column by column. (400 - 3 x 3 - 2 x 2) div 2 = 193.
    TINISection* s = AddSection("S", {{2, "G"}});
    std::vector<TINIEntryString*> e;
    for (int i = 0; i < 6; ++i) {
        e.push_back(AddEntry<TINIEntryString>(s, "E" + std::to_string(i)));
        e.back()->SetCaptionStyle(csUp);
        e.back()->SetDisplayWidth(100);  // wider than the column: the column's width
    }
    TScrollBox* area = Area(400, 100);
    // The result is the number of entries that got a control, not the number of columns or groups.
    EXPECT_EQ(s->CreateGroupControls(form.get(), area, "G", 0), 6);
    const int32_t labelHeight = e[0]->CaptionLabel()->Height();
    const int32_t editHeight = e[0]->Control()->Height();
    // The first column starts at 5 = 3 + 2 and the first row at 4 = 3 + 1. The caption stands at
    // 4, and the edit one pixel below the caption's bottom edge.
    EXPECT_EQ(At(e[0]), norvane::Bounds(5, 4 + labelHeight + 1, 193, editHeight));
    EXPECT_EQ(e[0]->CaptionLabel()->Left(), 5);
    EXPECT_EQ(e[0]->CaptionLabel()->Top(), 4);
    // The distance from one entry to the next in a column: caption, 1 pixel, edit, then 2 pixels
    // of distance.
    const int32_t step = labelHeight + 1 + editHeight + 2;
    EXPECT_EQ(e[1]->CaptionLabel()->Top(), 4 + step);
    // The column holds what fits in 100 - 2 x (3 + 1) = 92 pixels; the next entry starts at
    // the top of the second column, at x = 201.
    int32_t inFirst = 1;
    while (4 + inFirst * step + step <= 96) ++inFirst;
    // The loop above counts how many entries fit, whatever the font's height. With a step of 30 it
    // would stop at 3, as 4 + 3 x 30 = 94 still fits in 96 and 124 does not. Below 5, the sixth
    // entry is not the first one of the second column, which the overflow check further down
    // relies on.
    ASSERT_LT(inFirst, 5);
    EXPECT_EQ(e[inFirst - 1]->Control()->Left(), 5);
    // The second column starts at 5 + 193 + 3 = 201, and its first entry is back at the top.
    EXPECT_EQ(At(e[inFirst]), norvane::Bounds(201, 4 + labelHeight + 1, 193, editHeight));
    // In the last column there is nowhere else to go: on below the bottom.
    EXPECT_EQ(e[5]->Control()->Left(), 201);
    // 96 is the area's height of 100 less the 4 pixels kept free at the bottom.
    EXPECT_GT(e[5]->Control()->Top() + editHeight, 96);
    SavePictureIfAsked(area, "page-columns");
}

// Covers the row-by-row order: entries 0 to 3 fill the first row, 4 and 5 start the second, and
// the height of a row is decided by the tallest entry in it.
TEST_F(PageTest, RowWiseGroupsFillAcrossThenDownByTheTallestControl) {
    // Number 132: four columns, row by row. (400 - 5 x 3 - 4) div 4 = 95.
    TINISection* s = AddSection("S", {{132, "Options"}});
    std::vector<TINIEntry*> e;
    for (int i = 0; i < 6; ++i) {
        auto* entry = AddEntry<TINIEntryInteger>(s, "N" + std::to_string(i));
        entry->SetDisplayWidth(4);
        if (i == 2) entry->SetCaptionStyle(csUp);  // the tallest of the first row
        e.push_back(entry);
    }
    // Fixes the pixel width of the edits: a DisplayWidth of 4 gives 40 pixels, which leaves room
    // for a short caption beside it in a 95-pixel column.
    root->CreateInfo().CharWidth = 10;
    TScrollBox* area = Area(400, 300);
    s->CreateGroupControls(form.get(), area, "Options", 0);
    // Each column starts 95 + 3 = 98 pixels after the one before it.
    const int32_t columns[] = {5, 103, 201, 299};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e[i]->CaptionLabel()->Left(), columns[i]);
        // A caption above its control leaves the control at the column's left edge. With the
        // caption beside it, the control ends at the column's right edge, so the right edges are
        // compared.
        if (i == 2) EXPECT_EQ(e[i]->Control()->Left(), columns[i]) << "under its caption";
        else EXPECT_EQ(e[i]->Control()->Left() + e[i]->Control()->Width(), columns[i] + 95) << "right-aligned in column " << i;
    }
    // Entry 2 is the one with its caption above, so it is taller than its neighbours by the
    // caption and one pixel, and it alone sets where the next row begins.
    int32_t tallest = e[2]->CaptionLabel()->Height() + 1 + e[2]->Control()->Height();
    EXPECT_EQ(e[2]->Control()->Top(), 4 + e[2]->CaptionLabel()->Height() + 1);
    EXPECT_EQ(e[4]->Control()->Top(), 4 + tallest + 2) << "the next row is lower by the tallest plus Distance";
    EXPECT_EQ(e[4]->Control()->Left() + e[4]->Control()->Width(), 5 + 95);
    EXPECT_EQ(e[5]->Control()->Left() + e[5]->Control()->Width(), 103 + 95);

    // A group number without columns is one column.
    TINISection* none = AddSection("N", {{128, "Z"}});
    auto* z = AddEntry<TINIEntryString>(none, "Z");
    z->SetDisplayWidth(100);
    TScrollBox* other = Area(400, 300);
    none->CreateGroupControls(form.get(), other, "Z", 0);
    // A single column has a gap of 3 on both sides, which leaves 390 pixels. The 100 characters
    // would take 1000 at a CharWidth of 10, so the column's width applies.
    EXPECT_EQ(z->Control()->Width(), 400 - 2 * 3 - 2 * 2);
}

// Four captions for the four outcomes: beside a control of full width, above it because the
// caption fills the column, beside a control that shrinks, and above it because the control itself
// fills the column.
TEST_F(PageTest, CaptionsLeftOfTheControlOrAboveIt) {
    TINISection* s = AddSection("S", {{2, "G"}});
    root->CreateInfo().CharWidth = 10;
    auto* speed = AddEntry<TINIEntryInteger>(s, "Speed");
    auto* wordy = AddEntry<TINIEntryInteger>(s, "Wordy");
    wordy->SetDisplayLabel("A caption much too long to leave room for eighty pixels");
    auto* middling = AddEntry<TINIEntryInteger>(s, "Middling");
    middling->SetDisplayLabel("A caption of some length");
    auto* wide = AddEntry<TINIEntryString>(s, "Wide");
    wide->SetDisplayWidth(30);
    TScrollBox* area = Area(400, 400);
    s->CreateGroupControls(form.get(), area, "G", 0);

    // DisplayWidth 8 x CharWidth 10 = 80, right-aligned in the 193-pixel column, the label
    // centred beside it.
    TLabel* label = speed->CaptionLabel();
    // The control gets its 80 pixels or what the caption and a gap of 3 leave, whichever is less.
    // A caption 40 wide leaves 150, so the control keeps 80 and starts at 5 + 193 - 80 = 118.
    int32_t width = std::min(193 - label->Width() - 3, 80);
    EXPECT_EQ(At(speed), norvane::Bounds(5 + 193 - width, 4, width, speed->Control()->Height()));
    EXPECT_EQ(label->Left(), 5);
    EXPECT_EQ(label->Top(), 4 + (speed->Control()->Height() - label->Height()) / 2);
    // A caption wider than the column leaves no room beside it: it goes above the
    // control, which keeps its width (beside it, the control would get none, or less).
    TLabel* long_ = wordy->CaptionLabel();
    // Makes sure that with the font in use the caption really is too wide. Otherwise the checks
    // below would look at a different case.
    ASSERT_LT(193 - long_->Width() - 3, 0);
    EXPECT_EQ(wordy->Control()->Width(), 80);
    EXPECT_EQ(wordy->Control()->Left(), 5);
    EXPECT_EQ(wordy->Control()->Top(), long_->Top() + long_->Height() + 1);
    // One that leaves some room: the control gives way beside it.
    TLabel* medium = middling->CaptionLabel();
    const int32_t room = 193 - medium->Width() - 3;
    // These two guards pin the middle case whatever the font: the caption leaves less than the 80
    // pixels wanted, but at least 30, so the control shrinks and stays beside it.
    ASSERT_LT(room, 80);
    ASSERT_GE(room, 30);
    EXPECT_EQ(middling->Control()->Width(), room);
    EXPECT_EQ(middling->Control()->Left() + middling->Control()->Width(), 5 + 193);
    // DisplayWidth 30 is wider than the column: the caption moves above the control.
    TLabel* above = wide->CaptionLabel();
    EXPECT_EQ(wide->Control()->Left(), 5);
    EXPECT_EQ(wide->Control()->Top(), above->Top() + above->Height() + 1);
    EXPECT_EQ(wide->Control()->Width(), 193);
    EXPECT_EQ(above->FocusControl(), wide->Control()) << "the caption's accelerator goes to its control";
}

// A lower number is a higher privilege: at user level 5 the entry of level 4 is out of reach,
// while those of 5 and 10 are shown. A hidden entry and an unreachable one both end without a
// control.
TEST_F(PageTest, CalculatedReadOnlyHiddenAndPrivilegedEntries) {
    TINISection* s = AddSection("S");
    auto* calc = AddEntry<TINIEntryString>(s, "Calc");
    calc->SetCalculated(true);
    auto* fixed = AddEntry<TINIEntryInteger>(s, "Fixed");
    fixed->SetReadOnly(true);
    auto* hidden = AddEntry<TINIEntryString>(s, "Hidden");
    hidden->SetVisible(false);
    auto* secret = AddEntry<TINIEntryString>(s, "Secret");
    secret->SetPrivilegLevel(4);
    auto* open = AddEntry<TINIEntryString>(s, "Open");
    open->SetPrivilegLevel(5);
    auto* bare = AddEntry<TINIEntryString>(s, "Bare");
    bare->SetCaptionStyle(csWithout);
    // A user of level 5 reaches the entries of level 5 and above.
    for (TINIEntry* e : std::vector<TINIEntry*>{calc, fixed, hidden, bare}) e->SetPrivilegLevel(10);
    // The level is set before the controls are created, because it decides there whether an entry
    // gets one.
    root->SetUserPrivilegLevel(5);
    TScrollBox* area = Area(400, 400);
    // Six entries less the hidden one and the one out of reach leave four.
    ASSERT_EQ(s->CreateGroupControls(form.get(), area, UntitledName, 0), 4);

    EXPECT_EQ(calc->CaptionLabel()->Font().Color(), clGrayText);
    EXPECT_FALSE(calc->Control()->Enabled());
    EXPECT_FALSE(fixed->Control()->Enabled());
    // Both entries are disabled, but the caption turns grey for the calculated one and not for the
    // read-only one.
    EXPECT_NE(fixed->CaptionLabel()->Font().Color(), clGrayText);
    EXPECT_EQ(hidden->Control(), nullptr);
    EXPECT_EQ(secret->Control(), nullptr) << "above the user's level: no control at all";
    EXPECT_NE(open->Control(), nullptr);
    // The hidden and the unreachable entry stand between these two in field order. If either took
    // a place, the gap would be more than the distance of 2.
    EXPECT_EQ(open->Control()->Top(), fixed->Control()->Top() + fixed->Control()->Height() + 2)
        << "entries without a control take no room";
    EXPECT_EQ(bare->CaptionLabel(), nullptr);
    EXPECT_EQ(bare->Control()->Left(), 5);
    EXPECT_EQ(open->Control()->Hint(), "Open") << "no hint: the display label";
    s->DisableControls();
    EXPECT_FALSE(open->Control()->Enabled());
    EXPECT_FALSE(open->CaptionLabel()->Enabled());
    s->EnableControls();
    EXPECT_TRUE(open->Control()->Enabled());
    // Enabling the section's controls goes by each entry's own state, so it doesn't open a field
    // whose value is calculated.
    EXPECT_FALSE(calc->Control()->Enabled()) << "a calculated entry stays disabled";
    s->HideControls();
    EXPECT_FALSE(open->Control()->Visible());
    s->ShowControls();
    EXPECT_TRUE(open->Control()->Visible());

    // The base class has no control of its own kind. An entry type that doesn't supply one ends in
    // this exception instead of handing back null.
    TINIEntry base(form.get());
    TCreateInfo info(&root->CreateInfo());
    try {
        base.GetWinControl(form.get(), area, info);
        FAIL();
    } catch (const EINIError& e) {
        EXPECT_EQ(e.Message(), "PVF [GetWinControl] called");
    }
}

// --- the page structure ------------------------------------------------------------------------

TEST_F(PageTest, TiledPagesTitlesAndEmptyGroups) {
    TINISection* one = AddSection("One", {{1, "Only"}});
    auto* a = AddEntry<TINIEntryString>(one, "A", "Only");
    std::vector<std::string> edits;
    one->SetOnBeforeEdit([&](TObject*) { edits.push_back("before"); });
    one->SetOnAfterEdit([&](TObject*) { edits.push_back("after"); });
    Show();
    int32_t count = 0;
    TWinControl* page = one->CreatePage(form.get(), form.get(), count);
    // The count is the number of entries with a control on the page. CreatePage sets it anew on
    // each call.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(one->EditPanel(), page);
    EXPECT_EQ(page->Align(), alClient);
    EXPECT_EQ(page->BoundsRect(), norvane::Bounds(0, 0, 600, 400)) << "the page fills its parent";
    auto* group = ChildOf<TPanelGroup>(page);
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->TitleBox()->Visible()) << "one group: no title";
    EXPECT_EQ(group->TitleContext(), "Only");
    EXPECT_TRUE(Focused(a)) << "the first control of a shown page takes the focus";
    EXPECT_EQ(a->Control()->Parent(), group->ScrollArea());
    EXPECT_EQ(edits, std::vector<std::string>{"before"});
    // Freeing the page is what ends the edit: the section drops its panel, the entries drop their
    // controls, and the after-edit event runs. The page has to go before the next CreatePage, so
    // that the section's entries are bound to one page at a time.
    FreeComponent()(page);
    EXPECT_EQ(one->EditPanel(), nullptr);
    EXPECT_EQ(a->Control(), nullptr) << "the entry forgets the control that went with the page";
    EXPECT_EQ(edits, (std::vector<std::string>{"before", "after"}));

    one->SetAlwaysShowGroup(true);
    page = one->CreatePage(form.get(), form.get(), count);
    EXPECT_TRUE(ChildOf<TPanelGroup>(page)->TitleBox()->Visible());
    EXPECT_TRUE(ChildOf<TPanelGroup>(page)->TitleBox()->TextFormat().Contains(dtLeft));
    FreeComponent()(page);

    // A single group without visible entries: an empty page with its group panel hidden.
    a->SetVisible(false);
    page = one->CreatePage(form.get(), form.get(), count);
    EXPECT_EQ(count, 0);
    // Even without an entry to show, the panel is created, just not visible. That differs from the
    // cascaded page, which ends up with no child at all.
    EXPECT_FALSE(ChildOf<TPanelGroup>(page)->Visible());
    FreeComponent()(page);

    // Two groups of three rows: side by side in one row of group panels.
    TINISection* two = AddSection("Two", {{1, "Left"}, {1, "Right"}, {1, "Empty"}});
    AddEntry<TINIEntryString>(two, "L", "Left");
    AddEntry<TINIEntryString>(two, "R", "Right");
    page = two->CreatePage(form.get(), form.get(), count);
    EXPECT_EQ(count, 2);
    auto* left = ChildOf<TPanelGroup>(page, 0);
    auto* right = ChildOf<TPanelGroup>(page, 1);
    EXPECT_TRUE(left->TitleBox()->Visible());
    EXPECT_FALSE(ChildOf<TPanelGroup>(page, 2)->Visible());
    // The empty third group takes no room, so two panels and a gap of 3 share the 600 pixels. 597
    // is odd: the first panel gets 298 and the last one the remaining 299, ending at 301 + 299 =
    // 600.
    EXPECT_EQ(left->BoundsRect(), norvane::Bounds(0, 0, 298, 400));
    EXPECT_EQ(right->BoundsRect(), norvane::Bounds(301, 0, 299, 400));
    SavePictureIfAsked(form.get(), "page-two-groups");
}

// Tab numbers are not group numbers: "Empty" gets no tab, so "Third", the third group, is page 1.
TEST_F(PageTest, CascadedPagesOneTabPerGroupWithEntries) {
    TINISection* s = AddSection("S", {{1, "First"}, {1, "Empty"}, {1, "Third"}});
    s->SetGroupType(gtCascade);
    AddEntry<TINIEntryString>(s, "A", "First");
    auto* c = AddEntry<TINIEntryString>(s, "C", "Third");
    Show();
    int32_t count = 0;
    TWinControl* page = s->CreatePage(form.get(), form.get(), count);
    EXPECT_EQ(count, 2);
    auto* cascade = ChildOf<TPanelGroupCascade>(page);
    ASSERT_TRUE(cascade);
    ASSERT_EQ(cascade->PageCount(), 2);
    EXPECT_EQ(cascade->Pages(0)->Caption(), "First");
    EXPECT_EQ(cascade->Pages(1)->Caption(), "Third");
    EXPECT_EQ(cascade->ActivePageIndex(), 0);
    // The group is found by its name, in any case, and not by its position, which would be off by
    // one here.
    s->ShowGroup("third");
    EXPECT_EQ(cascade->ActivePageIndex(), 1);
    // The page was not in front when it was built, and its controls must have a size once it is.
    EXPECT_GT(c->Control()->Width(), 0);
    FreeComponent()(page);

    // One group: a lowered frame, no tabs; without entries not even that.
    TINISection* single = AddSection("Single");
    single->SetGroupType(gtCascade);
    auto* only = AddEntry<TINIEntryString>(single, "X");
    page = single->CreatePage(form.get(), form.get(), count);
    auto* frame = ChildOf<TPanel>(page);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->BevelOuter(), bvLowered);
    EXPECT_EQ(ChildOf<TPanelGroupCascade>(page), nullptr);
    FreeComponent()(page);
    only->SetVisible(false);
    page = single->CreatePage(form.get(), form.get(), count);
    EXPECT_EQ(page->ControlCount(), 0);
}

// --- what a person does --------------------------------------------------------------------------

TEST_F(PageTest, TypingChangesTheEntryAndShowingValuesChangesNothing) {
    TINISection* s = AddSection("S");
    auto* name = AddEntry<TINIEntryString>(s, "Name");
    auto* port = AddEntry<TINIEntryInteger>(s, "Port");
    auto* flag = AddEntry<TINIEntryBoolean>(s, "Flag");
    auto* colour = AddEntry<TINIEntryColor>(s, "Colour");
    auto* since = AddEntry<TINIEntryDate>(s, "Since");
    Show();
    int32_t count = 0;
    // The page isn't kept in a variable, as the test leaves it standing until the form goes.
    s->CreatePage(form.get(), form.get(), count);
    EXPECT_EQ(count, 5);

    PressKey(name->Control(), 'A', {}, 'a');
    PressKey(name->Control(), 'B', {}, 'b');
    EXPECT_EQ(name->AsString(), "ab");
    EXPECT_TRUE(name->Modified());
    PressKey(port->Control(), '7', {}, '7');
    EXPECT_EQ(port->AsInteger(), 7) << "every change goes in at once";
    PressKey(port->Control(), VK_UP);
    EXPECT_EQ(port->AsInteger(), 8);
    ClickButton(flag->Control());
    EXPECT_TRUE(flag->AsBoolean());
    auto* combo = static_cast<TCfgColorEdit*>(colour->Control());
    EXPECT_EQ(combo->Items()->Count(), 16);
    EXPECT_EQ(combo->Items()->Get(0), "Black");
    // The list holds the sixteen basic colours at 0 to 15, so white is the last of them.
    EXPECT_EQ(combo->ItemIndex(), 15) << "white, the colour entry's default";
    combo->SetItemIndex(9);
    combo->Change();  // as a choice in the list reports it
    EXPECT_EQ(colour->GetColor(), clRed);

    // Read values in, show them: the controls follow, and showing is no change.
    WriteFile(dir.File("a.ini"), "[S]\nName=\"stored\"\nPort=42\nFlag=No\nColour=clBtnFace\nSince=\"1/2/2020\"\n");
    // Reading changes the entries' values, not yet what the controls show. That takes ShowValues
    // below.
    root->Read();
    // The flags are cleared and the handlers attached after the read, so whatever is counted or
    // flagged from here on comes from showing the values.
    for (TINIEntry* e : std::vector<TINIEntry*>{name, port, flag, colour, since}) e->SetModified(false);
    int changes = 0;
    for (TINIEntry* e : std::vector<TINIEntry*>{name, port, flag, colour, since})
        e->SetOnChange([&](TINIField*) { ++changes; });
    s->ShowValues();
    EXPECT_EQ(name->Control()->Text(), "stored");
    EXPECT_EQ(port->Control()->Text(), "42");
    EXPECT_FALSE(static_cast<TCheckBox*>(flag->Control())->Checked());
    EXPECT_EQ(combo->ItemIndex(), 16) << "a system colour shows as an item of its own after the sixteen";
    EXPECT_EQ(combo->Text(), "BtnFace");
    EXPECT_EQ(since->Control()->Text(), "1/2/2020");
    EXPECT_EQ(changes, 0);
    for (TINIEntry* e : std::vector<TINIEntry*>{name, port, flag, colour, since}) EXPECT_FALSE(e->Modified()) << e->FieldName();
}

// Runs the same course for a whole number, a float and a date: refused text stays in the field and
// out of the entry, leaving the field brings one message and the focus back, and accepted text is
// rewritten in the value's own form.
TEST_F(PageTest, TextThatIsNoNumberIsNotStoredAndThePersonIsTold) {
    FormatSettings().DecimalSeparator = ',';
    FormatSettings().DateSeparator = '.';
    FormatSettings().ShortDateFormat = "dd/mm/yyyy";
    TINISection* s = AddSection("S");
    auto* port = AddEntry<TINIEntryInteger>(s, "Port");
    port->SetDisplayLabel("&Port");
    port->SetIMinValue(1);
    port->SetIMaxValue(100);
    auto* ratio = AddEntry<TINIEntryFloat>(s, "Ratio");
    ratio->SetDisplayFormat("0.00");
    auto* since = AddEntry<TINIEntryDate>(s, "Since");
    since->SetAsDate(EncodeDate(2024, 3, 7));
    auto* after = AddEntry<TINIEntryString>(s, "After");
    Show();
    int32_t count = 0;
    s->CreatePage(form.get(), form.get(), count);
    // The value is set when the page already stands, so ShowValue has to bring it into the edit
    // before the typing starts.
    port->SetAsInteger(42);
    port->ShowValue();
    port->SetModified(false);

    // Typed key by key: "1" and "12" are numbers on the way, "12x" is none. The value stays
    // what it was before the edit, not what the typing passed through.
    auto* edit = static_cast<TCfgSpinEdit*>(port->Control());
    // The click gives the field the focus, and selecting everything makes the first key replace
    // the 42 instead of adding to it.
    UserClicks(edit);
    edit->SelectAll();
    TypeText(edit, "12x");
    EXPECT_EQ(port->AsInteger(), 42) << "not stored";
    EXPECT_TRUE(edit->TextRejected());
    // The message count keeps running, so the tests compare it with the count taken just before
    // the step.
    int messages = MessageBoxCount();
    UserClicks(after->Control());  // the person leaves the field
    // Leaving the field is dealt with in the message loop, so the box and the returning focus can
    // be checked only after the messages have been processed.
    Application().ProcessMessages();
    EXPECT_EQ(MessageBoxCount(), messages + 1);
    EXPECT_EQ(LastMessageBoxText(), "\"12x\" is not a whole number. Port takes whole numbers from 1 to 100.");
    EXPECT_EQ(LastMessageBoxCaption(), "Port") << "no accelerator mark in a message";
    EXPECT_TRUE(edit->Focused()) << "the person stays in the field to put it right";
    EXPECT_EQ(edit->Text(), "12x");
    EXPECT_EQ(port->AsInteger(), 42);
    // 500 in a field of 1..100: the bounds store 100, and leaving shows it.
    edit->SelectAll();
    TypeText(edit, "500");
    EXPECT_FALSE(edit->TextRejected());
    UserClicks(after->Control());
    Application().ProcessMessages();
    EXPECT_EQ(port->AsInteger(), 100);
    EXPECT_EQ(edit->Text(), "100");

    // The float edit takes the value's own form on leaving ("1,5" under "0.00": "1,50").
    auto* floatEdit = static_cast<TCfgMaskEdit*>(ratio->Control());
    UserClicks(floatEdit);
    floatEdit->SelectAll();
    TypeText(floatEdit, "1,5");
    EXPECT_EQ(ratio->AsFloat(), 1.5);
    UserClicks(after->Control());
    Application().ProcessMessages();
    EXPECT_EQ(floatEdit->Text(), "1,50");
    floatEdit->SetText("1.5");
    EXPECT_EQ(ratio->AsFloat(), 1.5) << "a dot is no decimal separator here: not stored";
    // The refusal gives an example in the current locale's form, here with the comma.
    EXPECT_NE(floatEdit->Rejection().find("2,5"), std::string::npos) << floatEdit->Rejection();
    // Puts a text the field accepts back, so that the date part starts without a refused text in
    // this one.
    floatEdit->SetText("1,5");

    // A date field refuses what is no date the same way, and stores nothing of it.
    auto* dateEdit = static_cast<TCfgDateEdit*>(since->Control());
    EXPECT_EQ(dateEdit->Text(), "07.03.2024") << "the locale's form";
    UserClicks(dateEdit);
    dateEdit->SelectAll();
    TypeText(dateEdit, "45.13.2021");
    EXPECT_EQ(since->GetAsDate(), EncodeDate(2024, 3, 7));
    messages = MessageBoxCount();
    UserClicks(after->Control());
    Application().ProcessMessages();
    EXPECT_EQ(MessageBoxCount(), messages + 1);
    EXPECT_EQ(LastMessageBoxText(), "\"45.13.2021\" is not a date. Since takes dates such as 31.12.2024.");
    EXPECT_TRUE(dateEdit->Focused());
    EXPECT_EQ(dateEdit->Text(), "45.13.2021");
    // Saved while the refused text still stands in the field, which is the moment at which a part
    // of it could have reached the file.
    s->Write();
    EXPECT_EQ(norvane::test::ReadFile(dir.File("a.ini")).find("2021"), std::string::npos);
    dateEdit->SelectAll();
    // Day and month may be typed with one digit. On leaving, the field shows them with two, as
    // ShortDateFormat asks.
    TypeText(dateEdit, "5.1.2025");
    UserClicks(after->Control());
    Application().ProcessMessages();
    EXPECT_EQ(since->GetAsDate(), EncodeDate(2025, 1, 5));
    EXPECT_EQ(dateEdit->Text(), "05.01.2025");
}

// Under a real comma locale, with the C library's locale set as the application object
// sets it: a stored number shows in the locale's form, one typed in that form is taken,
// and both are stored in the stored form.
TEST_F(PageTest, NumbersUnderARealCommaLocaleAreShownTypedAndStored) {
    // Without the locale on the machine the test is skipped and doesn't fail. The reason shows
    // which one is absent.
    if (!norvane::test::RealLocales::Missing().empty()) GTEST_SKIP() << norvane::test::RealLocales::Missing();
    norvane::test::RealLocales::Scope under("de_DE.UTF-8");
    WriteFile(dir.File("a.ini"), "[S]\nRatio=2.5\n");
    TINISection* s = AddSection("S");
    auto* ratio = AddEntry<TINIEntryFloat>(s, "Ratio");
    auto* share = AddEntry<TINIEntryFloat>(s, "Share");
    share->SetDefaultAsFloat(1.5);
    auto* after = AddEntry<TINIEntryString>(s, "After");
    root->Read();
    Show();
    int32_t count = 0;
    s->CreatePage(form.get(), form.get(), count);
    EXPECT_EQ(ratio->Control()->Text(), "2,5");
    EXPECT_EQ(share->Control()->Text(), "1,5");
    root->Write();
    // Nothing was modified, so the file stays as it was. Share shows its default of 1.5 on the
    // page, and still no line is written for it.
    EXPECT_EQ(norvane::test::ReadFile(dir.File("a.ini")), "[S]\nRatio=2.5\n") << "a save without an edit";
    auto* edit = static_cast<TCfgMaskEdit*>(ratio->Control());
    UserClicks(edit);
    edit->SelectAll();
    TypeText(edit, "3,75");
    const int messages = MessageBoxCount();
    UserClicks(after->Control());
    Application().ProcessMessages();
    EXPECT_EQ(MessageBoxCount(), messages) << LastMessageBoxText();
    EXPECT_FALSE(edit->Focused()) << "the focus left the field";
    EXPECT_EQ(ratio->AsFloat(), 3.75);
    root->Write();
    // Shown and typed with a comma, stored with a dot: the file's form doesn't follow the locale.
    EXPECT_EQ(norvane::test::ReadFile(dir.File("a.ini")), "[S]\nRatio=3.75\n");
}

// A number typed key by key is not clamped on the way: "14" in a field of 6..72 never
// passes through 6. One left below the bounds is clamped when the field is left, when
// Enter is pressed, or when typing pauses.
TEST_F(PageTest, ANumberTypedPartWayIsNotClampedOnTheWay) {
    TINISection* s = AddSection("S");
    auto* size = AddEntry<TINIEntryInteger>(s, "Size");
    size->SetIMinValue(6);
    size->SetIMaxValue(72);
    size->SetDefaultAsInteger(10);
    // Starts the field at 10, inside its bounds, so the first change recorded below comes from the
    // typing.
    s->SetToDefaults();
    auto* after = AddEntry<TINIEntryString>(s, "After");
    Show();
    int32_t count = 0;
    s->CreatePage(form.get(), form.get(), count);
    std::vector<int32_t> seen;
    size->SetOnChange([&](TINIField* f) { seen.push_back(f->AsInteger()); });
    auto* edit = static_cast<TCfgSpinEdit*>(size->Control());
    UserClicks(edit);
    edit->SelectAll();
    TypeText(edit, "14");
    // One change and not two: the "1" on the way is below 6 and is held back, and "14" is taken at
    // once.
    EXPECT_EQ(seen, std::vector<int32_t>{14});
    seen.clear();
    edit->SelectAll();
    TypeText(edit, "1");
    EXPECT_TRUE(seen.empty()) << "1 may still become 14";
    UserClicks(after->Control());
    Application().ProcessMessages();
    EXPECT_EQ(seen, std::vector<int32_t>{6});
    EXPECT_EQ(edit->Text(), "6");
    // Enter takes it before the default button is pressed.
    UserClicks(edit);
    edit->SelectAll();
    TypeText(edit, "2");
    PressKey(edit, VK_RETURN);
    EXPECT_EQ(size->AsInteger(), 6);
    EXPECT_EQ(seen.back(), 6);
    // A pause takes it too.
    edit->SelectAll();
    // First brings the value to 14, so that the clamp of "3" to 6 can be seen as a change.
    TypeText(edit, "14");
    edit->SelectAll();
    TypeText(edit, "3");
    EXPECT_EQ(size->AsInteger(), 14);
    // Waits in steps of 50 milliseconds, at most 40 of them, which is 2 seconds, and stops as soon
    // as the value arrives. The messages must be processed in between, or the pause would not be
    // noticed.
    for (int i = 0; i < 40 && size->AsInteger() != 6; ++i) {
        Application().ProcessMessages();
        ::usleep(50 * 1000);
    }
    EXPECT_EQ(size->AsInteger(), 6) << "taken after the pause";
}

// A many-of entry without a width of its own shows its items whole: no box cut, no
// scroll bar under them; one with a width keeps it.
TEST_F(PageTest, AManyOfWithoutAWidthShowsItsItemsWhole) {
    TINISection* s = AddSection("S");
    auto* styles = AddEntry<TINIEntryManyOfStrings>(s, "Styles");
    for (const char* item : {"Underline the whole line", "Strike out", "Bold"}) styles->AddItem(item, item);
    auto* narrow = AddEntry<TINIEntryManyOfStrings>(s, "Narrow");
    narrow->AddItem("Underline the whole line", "Underline the whole line");
    narrow->SetDisplayWidth(6);
    Show();
    int32_t count = 0;
    s->CreatePage(form.get(), form.get(), count);
    Application().ProcessMessages();
    auto* group = static_cast<TCheckGroup*>(styles->Control());
    // Brings the scroll range up to date before positions and the scroll maximum are read.
    group->UpdateRange();
    for (int32_t i = 0; i < group->ButtonCount(); ++i)
        EXPECT_LE(group->Buttons(i)->Left() + group->Buttons(i)->Width(), group->ClientWidth()) << i;
    EXPECT_EQ(ScrollMaximum(group).X, 0) << "no scroll bar under the items";
    EXPECT_LT(narrow->Control()->Width(), group->Width()) << "a width declared is kept";
}

TEST_F(PageTest, KeyboardTabOrderAcceleratorsAndFirstFocus) {
    TINISection* s = AddSection("S", {{2, "G"}});
    std::vector<TINIEntryString*> e;
    for (const char* label : {"&Alpha", "&Beta", "&Gamma", "&Delta"}) {
        // The field name is the label without its accelerator mark, "Alpha" for "&Alpha".
        e.push_back(AddEntry<TINIEntryString>(s, std::string(label).substr(1), "G"));
        e.back()->SetDisplayLabel(label);
    }
    // 97 less the 27 of the frame leaves 70 pixels, room for two entries in a column. That puts
    // Gamma and Delta in the second one, so Tab has to go down the first column and then across.
    form->SetBounds(0, 0, 608, 97);  // a short page: the column overflows
    Show();
    int32_t count = 0;
    s->CreatePage(form.get(), form.get(), count);
    ASSERT_EQ(e[2]->Control()->Left() > e[0]->Control()->Left(), true) << "Gamma goes to the second column";
    EXPECT_TRUE(Focused(e[0]));
    for (int i = 1; i < 4; ++i) {
        PressKey(static_cast<TWinControl*>(e[i - 1]->Control()), VK_TAB);
        EXPECT_TRUE(Focused(e[i])) << "Tab from " << i - 1 << " goes to " << i;
    }
    PressKey(e[3]->Control(), 'B', TShiftState{ssAlt});
    EXPECT_TRUE(Focused(e[1])) << "Alt+B goes to the field captioned &Beta";
    EXPECT_EQ(e[1]->AsString(), "") << "the accelerator types nothing";
}

TEST_F(PageTest, AFieldThatIsNoEntryTakesNoPlaceOnThePage) {
    // An application may derive a field of its own from the entries' base.
    TINISection* s = AddSection("S", {{1, "G"}});
    auto* plain = new TINIField(form.get());
    plain->SetFieldName("Plain");
    plain->SetTable(s);
    auto* entry = AddEntry<TINIEntryString>(s, "K", "G");
    // AsEntry tells the two kinds apart: null for a plain field, the object itself for an entry. A
    // plain field in the section's list has no control and isn't counted.
    EXPECT_EQ(plain->AsEntry(), nullptr);
    EXPECT_EQ(entry->AsEntry(), entry);
    form->SetBounds(0, 0, 608, 297);
    Show();
    int32_t count = 0;
    s->CreatePage(form.get(), form.get(), count);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(Focused(entry));
    FreeComponent()(entry);
    // The freed entry has left its section, and the plain field that remains doesn't count as an
    // entry of the group.
    EXPECT_EQ(s->GroupHasEntries("G"), 0);
}

// Painted group titles reach a screen reader as the names of their groups; a single group
// without a title shown is no group to announce.
TEST_F(PageTest, GroupTitlesAreReadAsNamedGroups) {
    TINISection* s = AddSection("S", {{1, "&Receiving"}, {1, "Writing"}});
    // One row puts both groups on the page side by side.
    s->SetRows(1);
    auto* in = AddEntry<TINIEntryString>(s, "In", "&Receiving");
    AddEntry<TINIEntryString>(s, "Out", "Writing");
    TINISection* plain = AddSection("P", {{1, "Only"}});
    auto* alone = AddEntry<TINIEntryString>(plain, "Alone", "Only");
    form->SetBounds(0, 0, 608, 297);
    Show();
    int32_t count = 0;
    s->CreatePage(form.get(), form.get(), count);
    TWinControl* group = in->Control()->Parent()->Parent();  // the group's scroll area, then the group
    EXPECT_EQ(AccessibleRole(group), "grouping") << group->ClassName();
    // The accelerator mark belongs to the painted title and is left out of the name that is read
    // aloud.
    EXPECT_EQ(AccessibleName(group), "Receiving");
    plain->CreatePage(form.get(), form.get(), count);
    EXPECT_NE(AccessibleRole(alone->Control()->Parent()->Parent()), "grouping");
}

// The fields are added in the order H, G, h, G, so following the field order would jump between
// the groups. Tab must finish one group first, and "h" must land in the same group as "H".
TEST_F(PageTest, TabGoesGroupByGroupWhateverTheFieldOrder) {
    TINISection* s = AddSection("S", {{1, "G"}, {1, "H"}});
    s->SetRows(1);  // the groups side by side on one page
    std::vector<TINIEntryString*> e;
    // The names come from the number of entries so far: K0, K1, K2 and K3.
    for (const char* group : {"H", "G", "h", "G"}) e.push_back(AddEntry<TINIEntryString>(s, "K" + std::to_string(e.size()), group));
    form->SetBounds(0, 0, 608, 297);
    Show();
    int32_t count = 0;
    s->CreatePage(form.get(), form.get(), count);
    ASSERT_EQ(count, 4);
    const std::vector<int> order = {1, 3, 0, 2};  // G's fields, then H's (the name in any case)
    EXPECT_TRUE(Focused(e[order[0]]));
    for (size_t i = 1; i < order.size(); ++i) {
        PressKey(static_cast<TWinControl*>(e[order[i - 1]]->Control()), VK_TAB);
        EXPECT_TRUE(Focused(e[order[i]])) << "Tab from field " << order[i - 1] << " goes to field " << order[i];
    }
}

// --- bound controls ------------------------------------------------------------------------------

TEST_F(PageTest, BoundControlsShowWithoutEchoAndForgetAnEntryThatWent) {
    TINISection* s = AddSection("S");
    auto* name = AddEntry<TINIEntryString>(s, "Name");
    name->SetAsString("x");
    auto* edit = new TCfgMaskEdit(form.get());
    edit->SetParent(form.get());
    int changes = 0;
    edit->SetOnChange([&](TObject*) { ++changes; });
    // The link has two ends: the entry learns its control here, and the control its entry in the
    // next line. SetEntry also brings the value into the control.
    name->SetControl(edit);
    edit->SetEntry(name);
    EXPECT_EQ(edit->Text(), "x");
    // The first showing raised a change of its own by putting in "x". Both the count and the flag
    // are cleared before the control is bound a second time.
    changes = 0;
    name->SetModified(false);
    edit->SetEntry(name);
    EXPECT_EQ(changes, 0) << "the value already shown: nothing assigned, nothing raised";
    edit->SetText("y");
    EXPECT_EQ(changes, 1) << "the application's handler runs";
    EXPECT_EQ(name->AsString(), "y") << "... and then the entry takes the text";

    // The entry goes first: the control writes nowhere from then on.
    FreeComponent()(name);
    // The control outlives its entry here. It drops the pointer when the entry goes, so the next
    // text runs the application's handler and nothing more.
    EXPECT_EQ(edit->Entry(), nullptr);
    edit->SetText("z");
    EXPECT_EQ(changes, 2);

    // Without an entry a member is its base control.
    auto* box = new TCfgCheckBox(form.get());
    box->SetParent(form.get());
    int clicks = 0;
    box->SetOnClick([&](TObject*) { ++clicks; });
    ClickButton(box);
    EXPECT_EQ(clicks, 1);
}

// The shortcut edit and the menu item's check box are joined through the entries: the edit asks
// its entry for the menu item, and that item's control shows the new shortcut in its caption.
TEST_F(PageTest, ShortCutAndCheckGroupMembers) {
    TINISection* s = AddSection("S");
    auto* item = AddEntry<TINIEntryBoolean>(s, "Save");
    auto* box = new TCfgCheckBoxSC(form.get());
    box->SetParent(form.get());
    box->SetCaption("Save");
    // The bare caption is kept apart from the one shown. A new shortcut is appended to it, and
    // clearing the shortcut brings it back.
    box->SetSaveCaption("Save");
    item->SetControl(box);
    box->SetEntry(item);
    auto* key = AddEntry<ShortCutEntry>(s, "SaveKey");
    key->menuItem = item;
    auto* edit = new TCfgShortCutEdit(form.get());
    edit->SetParent(form.get());
    edit->SetEnabled(true);
    key->SetControl(edit);
    // 0x4053 is 0x4000 for Ctrl plus 0x53, the letter S. Shift is 0x2000 in the same scheme, as
    // the next check shows.
    key->SetAsInteger(0x4053);
    edit->SetEntry(key);
    EXPECT_EQ(edit->Text(), "Ctrl+S");
    PressKey(edit, VK_F1 + 4, TShiftState{ssShift});
    EXPECT_EQ(key->AsInteger(), 0x2000 + VK_F1 + 4);
    EXPECT_EQ(box->Caption(), "Save, Shift+F5");
    PressKey(edit, VK_SPACE, {}, ' ');
    EXPECT_EQ(key->AsInteger(), 0) << "clearing writes 0";
    EXPECT_EQ(box->Caption(), "Save") << "and the menu's check box shows its bare caption";
    ClickButton(box);
    EXPECT_TRUE(item->AsBoolean());

    auto* many = AddEntry<CheckedEntry>(s, "Many");
    many->SetAsString("101");
    auto* group = new TCfgCheckGroup(form.get());
    group->SetParent(form.get());
    group->SetBounds(0, 40, 200, 100);
    // The items have to exist before the entry is bound, because binding sets the check mark of
    // each button.
    for (const char* i : {"One", "Two", "Three"}) group->Items()->Add(i);
    group->SetEntry(many);
    EXPECT_TRUE(group->Buttons(0)->Checked());
    EXPECT_FALSE(group->Buttons(1)->Checked());
    EXPECT_TRUE(group->Buttons(2)->Checked());
    EXPECT_EQ(many->AsString(), "101") << "showing the value writes it back unchanged";
    ClickButton(group->Buttons(1));
    // The click sets the middle character of "101" and leaves the others as they were.
    EXPECT_EQ(many->AsString(), "111");
}

// --- the root's pages ----------------------------------------------------------------------------

TEST_F(PageTest, RootPagesWithAndWithoutBuildingOnTabChange) {
    auto* area = new TPanel(form.get());
    area->SetParent(form.get());
    area->SetAlign(alClient);
    // Both missing conditions give 0 and no exception, so an application may call this before
    // everything is set up.
    EXPECT_EQ(root->CreatePages(), 0) << "no parent, no pages";
    root->SetParent(area);
    EXPECT_EQ(root->CreatePages(), 0) << "no section, no pages";

    TINISection* first = AddSection("First");
    auto* a = AddEntry<TINIEntryString>(first, "A");
    Show();
    EXPECT_EQ(root->CreatePages(), 1) << "one section: its page alone";
    EXPECT_EQ(root->TabControl(), nullptr);
    EXPECT_NE(a->Control(), nullptr);
    while (area->ControlCount() > 0) FreeComponent()(area->Controls(0));

    TINISection* second = AddSection("Second");
    auto* b = AddEntry<TINIEntryString>(second, "B");
    // The image list below gets three pictures, 0 to 2, so index 5 has none and index 1 has one.
    second->SetImageIndex(5);
    first->SetImageIndex(1);
    auto* images = new TImageList(form.get());
    TBitmap picture;
    picture.SetSize(16, 16);
    for (int i = 0; i < 3; ++i) images->Add(picture);
    root->SetImageList(images);

    EXPECT_EQ(root->CreatePages(), 1);
    TTabControl* tabs = root->TabControl();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->Tabs()->ToVector(), (std::vector<std::string>{"First", "Second"}));
    // The tab control is freed before CreatePages runs again, so the new tabs don't stand beside
    // the old ones.
    FreeComponent()(tabs);
    second->SetCaption("Second things");
    EXPECT_EQ(second->SectionName(), "Second") << "the caption is what people read; the store name stays";
    EXPECT_EQ(root->CreatePages(), 1);
    tabs = root->TabControl();
    EXPECT_EQ(tabs->Tabs()->ToVector(), (std::vector<std::string>{"First", "Second things"}));
    EXPECT_TRUE(tabs->TabHasImage(0));
    EXPECT_FALSE(tabs->TabHasImage(1)) << "an image index beyond the list: no image";
    ASSERT_EQ(tabs->ControlCount(), 1) << "one host panel";
    TWinControl* host = static_cast<TWinControl*>(tabs->Controls(0));
    EXPECT_NE(a->Control(), nullptr);
    EXPECT_EQ(b->Control(), nullptr) << "built only when its tab is chosen";
    UserSelectsTab(tabs, 1);
    EXPECT_EQ(tabs->ControlCount(), 1);
    // The host panel is reused when the tab changes. What is taken down and built anew is the page
    // inside it.
    EXPECT_EQ(tabs->Controls(0), host);
    EXPECT_EQ(a->Control(), nullptr) << "the first page was taken down";
    EXPECT_NE(b->Control(), nullptr);
    EXPECT_TRUE(Focused(b));
    FreeComponent()(tabs);
    // The root forgets the tab control when someone else frees it, and doesn't keep a pointer to
    // it.
    EXPECT_EQ(root->TabControl(), nullptr);

    // From here on the pages are all built at the start, each on a panel of its own. Changing the
    // tab then just brings another panel to the front.
    root->SetCreatePageOnChange(false);
    root->CreatePages();
    tabs = root->TabControl();
    ASSERT_EQ(tabs->ControlCount(), 2) << "one panel per section";
    EXPECT_NE(a->Control(), nullptr);
    EXPECT_NE(b->Control(), nullptr);
    UserSelectsTab(tabs, 1);
    // The last child in the list is the front one, and its Tag holds the section's position.
    EXPECT_EQ(tabs->Controls(tabs->ControlCount() - 1)->Tag(), 1) << "the chosen page in front";
    EXPECT_NE(a->Control(), nullptr) << "nothing rebuilt";
    SavePictureIfAsked(form.get(), "root-pages");
}

TEST_F(PageTest, GroupTitlesAreReadWhereTheNameWas) {
    std::vector<std::string> warnings;
    SetWarningHandler([&](const std::string& m) { warnings.push_back(m); });
    // The handler refers to the local list of warnings, so it must be taken off before that list
    // goes. As a destructor this also runs when an ASSERT leaves the test early, and it runs first
    // because the object is declared after the list.
    struct Restore {
        ~Restore() { SetWarningHandler(nullptr); }
    } restore;
    TINISection* s = AddSection("Modem", {{1, "Port"}, {1, "Line"}});
    AddEntry<TINIEntryString>(s, "Speed", "Port");
    AddEntry<TINIEntryString>(s, "Dial", "Line");
    EXPECT_TRUE(s->SetGroupTitle("port", "Serial port"));
    // A title for an unknown group is refused with a warning that names it. The title of "port" is
    // accepted although the group is spelt "Port".
    EXPECT_FALSE(s->SetGroupTitle("Nowhere", "Lost"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"Nowhere\""), std::string::npos) << warnings[0];
    EXPECT_EQ(s->GroupTitle(0), "Serial port");
    EXPECT_EQ(s->GroupTitle(1), "Line") << "no title: the name";
    EXPECT_EQ(s->GetGroupName(0), "Port") << "entries still bind to the name";

    Show();
    int32_t count = 0;
    TWinControl* page = s->CreatePage(form.get(), form.get(), count);
    EXPECT_EQ(ChildOf<TPanelGroup>(page, 0)->TitleContext(), "Serial port");
    EXPECT_EQ(count, 2) << "the entries of the titled group are on it";
    FreeComponent()(page);
    s->SetGroupType(gtCascade);
    page = s->CreatePage(form.get(), form.get(), count);
    auto* cascade = ChildOf<TPanelGroupCascade>(page);
    ASSERT_TRUE(cascade);
    EXPECT_EQ(cascade->Pages(0)->Caption(), "Serial port");
    FreeComponent()(page);

    TSettingsIndex index;
    index.Build(root);
    std::vector<TSettingsHit> hits = index.Find("Speed");
    ASSERT_EQ(hits.size(), 1u);
    // The search finds the entry by its own name and gives its path with the title, as a person
    // sees it on the page.
    EXPECT_NE(hits[0].path.find("Serial port"), std::string::npos) << hits[0].path;

    // In form data after the groups it names, and read back.
    const std::string text = WriteComponentText(form.get());
    // Stored as pairs of name and title, and just for the group that has one: "Line" does not
    // appear.
    EXPECT_NE(text.find("GroupTitles = ('Port', 'Serial port')"), std::string::npos) << text;
    TINISection copy;
    // The groups go in before the titles, since a title belongs to a group by name.
    copy.SetSectionGroupsValue(s->SectionGroupsValue());
    copy.SetGroupTitlesValue(s->GroupTitlesValue());
    EXPECT_EQ(copy.GroupTitle(0), "Serial port");
}
