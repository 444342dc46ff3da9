/*
 * These tests build small forms in code, or from form text, and check that what a control reports
 * agrees with what its widget shows. Helpers such as PressKey, WidgetRect, WidgetStacking and
 * CountPixels drive or read the widget side, while BoundsRect, Controls and Text give the
 * control's side. Parts made with new are owned by the form or another component and go with it or
 * with their parent, so no test deletes them by hand. Tests that touch state shared by the whole
 * process, such as the main form or the exception handler, put it back before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "TestSupport.h"

#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/ShortCuts.h"
#include "norvane/platform/ui/StdCtrls.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::FreeComponent;
using norvane::test::Owned;
using namespace norvane::uitest;

namespace {


TRect BoundsOf(const TControl* c) { return c->BoundsRect(); }

}  // namespace

TEST(Controls, AlignmentFillsTheClientAreaInOrder) {
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 308, 227);  // client 300 x 200
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetAlign(alClient);
    panel->SetBorderWidth(4);
    EXPECT_EQ(BoundsOf(panel), Bounds(0, 0, 300, 200));
    EXPECT_EQ(panel->ClientWidth(), 300) << "the border lies inside the client area";

    // The parent is set before the alignment, and the calls below fix the order in which controls
    // claim space. Only the size across the docking edge survives: the top panel keeps its height
    // of 20 while its width of 10 is replaced by 290.
    auto make = [&](TAlign align, int w, int h) {
        auto* p = new TPanel(form.get());
        p->SetBounds(0, 0, w, h);
        p->SetParent(panel);
        p->SetAlign(align);
        return p;
    };
    TPanel* top = make(alTop, 10, 20);
    TPanel* bottom = make(alBottom, 10, 30);
    TPanel* left = make(alLeft, 40, 10);
    TPanel* right = make(alRight, 50, 10);
    TPanel* client = make(alClient, 1, 1);
    // The border (4) and the raised bevel (1) narrow the area the aligned children share.
    EXPECT_EQ(BoundsOf(top), Bounds(5, 5, 290, 20));
    // The inset of 5 leaves y from 5 to 195, so a bottom panel 30 high starts at 195 - 30 = 165.
    EXPECT_EQ(BoundsOf(bottom), Bounds(5, 165, 290, 30));
    // Top and bottom have taken their strips first: left starts at 5 + 20 = 25 and gets 190 - 20 -
    // 30 = 140 of height.
    EXPECT_EQ(BoundsOf(left), Bounds(5, 25, 40, 140));
    // The right edge of the shared area is 300 - 5 = 295, and 295 - 50 = 245.
    EXPECT_EQ(BoundsOf(right), Bounds(245, 25, 50, 140));
    // The client panel takes what the other four leave, x from 45 to 245, whatever size it was
    // given.
    EXPECT_EQ(BoundsOf(client), Bounds(45, 25, 200, 140));
    // The bounds above are the control's own record; this asks the widget, which has to be moved
    // along with it.
    EXPECT_EQ(WidgetRect(top), Bounds(5, 5, 290, 20));

    // A resize of the parent places them again.
    form->SetBounds(0, 0, 408, 227);
    // The form grew by 100 in width only, and all of it goes to the client panel: 200 becomes 300.
    EXPECT_EQ(BoundsOf(client), Bounds(45, 25, 300, 140));
    top->SetVisible(false);
    // A hidden control gives up its strip, so left moves up by 20 to y = 5 and grows from 140 to
    // 160.
    EXPECT_EQ(BoundsOf(left), Bounds(5, 5, 40, 160));
}

// Controls are listed from the back to the front in two groups: labels, which are painted on the
// parent, then controls with a window of their own. Moving a control to the front or back reorders
// it within its group only.
TEST(Controls, ChildOrderPutsPaintedControlsFirst) {
    Owned<TForm> form(new TForm);
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    auto* label1 = new TLabel(form.get());
    label1->SetParent(form.get());
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    auto* label2 = new TLabel(form.get());
    label2->SetParent(form.get());
    std::vector<TControl*> order;
    for (int i = 0; i < form->ControlCount(); ++i) order.push_back(form->Controls(i));
    // They were made as edit, label1, memo, label2; each group keeps that order of arrival, but
    // the labels come first.
    EXPECT_EQ(order, (std::vector<TControl*>{label1, label2, edit, memo}));
    EXPECT_EQ(WidgetStacking(form.get()), order) << "on the screen as well";
    label1->BringToFront();
    // Index 1 is the last place of the label group, so this is as far forward as a label can go.
    EXPECT_EQ(form->Controls(1), label1) << "a label stays below the windowed controls";
    EXPECT_EQ(WidgetStacking(form.get()), (std::vector<TControl*>{label2, label1, edit, memo}));
    // Brought to the front where it is already: nothing moves.
    label1->BringToFront();
    EXPECT_EQ(WidgetStacking(form.get()), (std::vector<TControl*>{label2, label1, edit, memo}));
    label2->BringToFront();
    EXPECT_EQ(WidgetStacking(form.get()), (std::vector<TControl*>{label1, label2, edit, memo}));
    edit->BringToFront();
    EXPECT_EQ(WidgetStacking(form.get()), (std::vector<TControl*>{label1, label2, memo, edit}));
    memo->SendToBack();
    // The back of the windowed group is index 2, just after the two labels, and not index 0.
    EXPECT_EQ(form->Controls(2), memo);
}

TEST(Controls, AMemosLinesChangedInAnUpdateReachItsTextOnceAtTheEnd) {
    Owned<TForm> form(new TForm);
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    memo->Lines()->SetText("a\nb\n");
    int changes = 0;
    // Attached after the first text is set, so that the count starts from the changes made below.
    memo->SetOnChange([&](TObject*) { ++changes; });
    TStrings* lines = memo->Lines();
    lines->BeginUpdate();
    // The four edits work on each other's results: a,b,c, then first,a,b,c, then first,b,c, and at
    // last one,b,c. Each index therefore refers to the list as the edit before left it.
    lines->Add("c");
    lines->Insert(0, "first");
    lines->Delete(1);
    lines->Put(0, "one");
    EXPECT_EQ(lines->ToVector(), (std::vector<std::string>{"one", "b", "c"})) << "read inside the update";
    EXPECT_EQ(memo->Text(), "a\nb\n") << "the text is set once, at the end";
    EXPECT_EQ(changes, 0);
    lines->EndUpdate();
    EXPECT_EQ(memo->Text(), "one\nb\nc\n");
    // Four edits inside the update add up to a single change notice.
    EXPECT_EQ(changes, 1);
    lines->Add("d");
    EXPECT_EQ(memo->Text(), "one\nb\nc\nd\n") << "outside an update each change goes straight in";
    EXPECT_EQ(changes, 2);
    lines->BeginUpdate();
    lines->EndUpdate();
    EXPECT_EQ(changes, 2) << "an update that changed nothing sets nothing";
}

TEST(Controls, DestroyingAParentDestroysItsChildrenWhoeverOwnsThem) {
    Owned<TForm> form(new TForm);
    // This second owner shows that owning and parenting are separate: it owns the edit, while the
    // panel, owned by the form, is the edit's parent.
    TComponent otherOwner(nullptr);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    auto* edit = new TEdit(&otherOwner);
    edit->SetParent(panel);
    // The reference turns null when its component is destroyed. The plain pointer edit does not,
    // so it must not be used after the panel is freed.
    TComponentRef<TEdit> ref;
    ref.Set(edit);
    EXPECT_EQ(otherOwner.ComponentCount(), 1);
    // Freeing the panel destroys the edit inside it, and the edit takes itself off its owner's
    // list, so otherOwner does not destroy it a second time.
    TComponent::Free(panel);
    EXPECT_EQ(otherOwner.ComponentCount(), 0) << "the owner was told";
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(form->ControlCount(), 0);
}

namespace {
// Records what a subclass sees of the keyboard. Both overrides call the base first, because that
// is where the assigned handler runs, so the log holds the key as the handler left it.
class LoggingEdit : public TEdit {
public:
    using TEdit::TEdit;
    // Must be set before the first key arrives, since the overrides use it without a check. The
    // test owns the vector.
    std::vector<std::string>* log = nullptr;
    void KeyDown(uint16_t& key, TShiftState shift) override {
        TEdit::KeyDown(key, shift);
        log->push_back("override " + std::to_string(key));
    }
    void KeyPress(char& key) override {
        TEdit::KeyPress(key);
        // Logged as a number so that control characters can be read in a failure message; 'a'
        // gives 97.
        log->push_back(std::string("press ") + std::to_string(static_cast<int>(key)));
    }
};
}  // namespace

TEST(Controls, KeysArriveAsVirtualKeysWithTheHandlerFirst) {
    Owned<TForm> form(new TForm);
    auto* edit = new LoggingEdit(form.get());
    edit->SetParent(form.get());
    std::vector<std::string> log;
    edit->log = &log;
    TShiftState seen;
    edit->SetOnKeyDown([&](TObject*, uint16_t& key, TShiftState shift) {
        log.push_back("handler " + std::to_string(key));
        seen = shift;
        if (key == VK_ESCAPE) key = 0;  // eaten: the edit never sees it
    });
    // No character is passed here, so the log has the two key-down entries and no press entry.
    PressKey(edit, VK_F2, TShiftState{ssCtrl});
    EXPECT_EQ(log, (std::vector<std::string>{"handler 113", "override 113"}));
    EXPECT_TRUE(seen.Contains(ssCtrl));
    EXPECT_FALSE(seen.Contains(ssShift));
    log.clear();
    // The key code and the character travel apart: 65 names the key whatever the shift state, and
    // 97 is the letter that ends up in the text.
    PressKey(edit, 'A', {}, 'a');
    EXPECT_EQ(log, (std::vector<std::string>{"handler 65", "override 65", "press 97"}));
    EXPECT_EQ(edit->Text(), "a");
    log.clear();
    PressKey(edit, VK_ESCAPE, {}, '\x1b');
    // The handler set the key to 0, which the override then sees. The escape character passed
    // along is dropped as well, so no press entry follows.
    EXPECT_EQ(log, (std::vector<std::string>{"handler 27", "override 0"}));
}

// Controls made while a TBuildInto names their parent-to-be: those placed there show in
// their place, one placed elsewhere goes there, and one never placed stays unseen when the
// parent is shown (its widget was made inside that parent).
// Made into a page not shown yet, or into one showing already (and shown again later, as a
// tab switched back to): only the controls placed there show.
TEST(Controls, ControlsMadeIntoAParentShowOnlyWhenPlaced) {
    // The order of showing and building differs between the two passes, while everything checked
    // afterwards is the same.
    for (bool shownFirst : {false, true}) {
        SCOPED_TRACE(shownFirst ? "page showing while built" : "page shown after");
        Owned<TForm> form(new TForm);
        form->SetBounds(0, 0, 408, 227);
        auto* page = new TPanel(form.get());
        page->SetParent(form.get());
        page->SetBounds(0, 0, 200, 200);
        auto* other = new TPanel(form.get());
        other->SetParent(form.get());
        other->SetBounds(200, 0, 200, 200);
        if (shownFirst) form->Show();
        TEdit *placed, *elsewhere, *unplaced;
        {
            // In force only for this block: the three edits have to be constructed inside it, and
            // it has ended before the page is shown.
            TBuildInto into(page);
            placed = new TEdit(form.get());
            elsewhere = new TEdit(form.get());
            unplaced = new TEdit(form.get());
            placed->SetParent(page);
            placed->SetBounds(10, 20, 100, 21);
            elsewhere->SetParent(other);
            elsewhere->SetBounds(10, 60, 100, 21);
            // As large as the page and coloured red, so that if it did show, the pixel count below
            // would find it.
            unplaced->SetBounds(0, 0, 200, 200);
            unplaced->SetColor(clRed);
        }
        if (shownFirst) {
            // Hiding and showing again is the risky step for a page already on screen, as showing
            // a parent can bring up the widgets made inside it.
            page->SetVisible(false);
            page->SetVisible(true);
        } else {
            form->Show();
        }
        EXPECT_TRUE(WidgetDirectlyInside(placed, page));
        // Rect takes edges where SetBounds takes sizes: 10 + 100 = 110 and 20 + 21 = 41.
        EXPECT_EQ(WidgetRect(placed), Rect(10, 20, 110, 41));
        EXPECT_TRUE(AccessibleShowing(placed));
        EXPECT_TRUE(WidgetDirectlyInside(elsewhere, other));
        EXPECT_TRUE(AccessibleShowing(elsewhere));
        EXPECT_FALSE(AccessibleShowing(unplaced));
        EXPECT_EQ(CountPixels(page, [](uint32_t p) { return p == static_cast<uint32_t>(clRed); }), 0)
            << "a control never placed does not cover the page";
        // Placed later, it shows as any control does.
        unplaced->SetParent(page);
        EXPECT_TRUE(AccessibleShowing(unplaced));
        form->Hide();
    }
}

TEST(Controls, DrawTextMeasuresWithCalcRect) {
    TCanvas canvas;
    const std::string text = "The quick brown fox jumps over the lazy dog";
    // Starts with no width or height, so any size found afterwards comes from the measuring. The
    // corner is away from 0,0 to show that it is kept.
    TRect one = Rect(10, 20, 10, 20);
    int32_t h = canvas.DrawText(text, one, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(one.Left, 10);
    EXPECT_EQ(one.Top, 20);
    EXPECT_EQ(one.Width(), canvas.TextWidth(text));
    EXPECT_EQ(one.Height(), canvas.TextHeight(text));
    EXPECT_EQ(h, one.Height());
    // With word breaking the given width of 80 is a limit, and the height grows with the number of
    // lines.
    TRect wrapped = Rect(0, 0, 80, 0);
    canvas.DrawText(text, wrapped, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_LE(wrapped.Width(), 80);
    EXPECT_GE(wrapped.Height(), 3 * one.Height());
    TRect empty = Rect(0, 0, 50, 0);
    canvas.DrawText("", empty, DT_CALCRECT);
    EXPECT_EQ(empty.Height(), one.Height()) << "an empty text is one line high";
    TRect amp = Rect(0, 0, 0, 0);
    canvas.DrawText("&Save", amp, DT_CALCRECT | DT_SINGLELINE);
    // The ampersand marks the next letter as the access key and is not drawn, so it must add no
    // width.
    EXPECT_EQ(amp.Width(), canvas.TextWidth("Save"));
}

// Fonts the design names are drawn in their installed look-alikes, whatever the case of
// the name; other names are left to the system's own choice.
TEST(Controls, TheDesignsFontsMeasureAsTheirLookAlikes) {
    // Without this font there is no look-alike to compare with, and the equalities below would say
    // nothing about the mapping.
    if (Screen().Fonts().IndexOf("Liberation Sans") < 0) GTEST_SKIP() << "Liberation Sans is not installed";
    const std::string text = "The quick brown fox jumps over the lazy dog 0123456789";
    // A fresh canvas for each family keeps one measurement from inheriting the font of another.
    auto width = [&](const std::string& family) {
        TCanvas canvas;
        canvas.Font().SetName(family);
        canvas.Font().SetHeight(-13);
        return canvas.TextWidth(text);
    };
    const int32_t look = width("Liberation Sans");
    EXPECT_EQ(width("MS Sans Serif"), look);
    EXPECT_EQ(width("ms sans serif"), look);
    EXPECT_EQ(width("Arial"), look);
    EXPECT_NE(width("DejaVu Sans"), look) << "the fonts compared must tell a wrong look-alike apart";
}

TEST(Controls, ShortCutTextsBothWays) {
    // Each row is checked in both directions, so the text has to be the exact spelling the library
    // writes, such as BkSp or PgDn.
    struct Case {
        TShortCut code;
        const char* text;
    } cases[] = {{0x4053, "Ctrl+S"},      {scShift + VK_F1 + 4, "Shift+F5"}, {VK_BACK, "BkSp"},   {VK_RETURN, "Enter"},
                 {VK_SPACE, "Space"},      {scCtrl + scAlt + VK_DELETE, "Ctrl+Alt+Del"}, {VK_NEXT, "PgDn"}, {'7', "7"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShortCutToText(c.code), c.text);
        EXPECT_EQ(TextToShortCut(c.text), c.code) << c.text;
    }
    // The modifier is added to the key code: 0x4000 for Ctrl plus 0x53 for 'S' gives 0x4053.
    EXPECT_EQ(ShortCut('S', TShiftState{ssCtrl}), 0x4053);
    EXPECT_EQ(TextToShortCut("ctrl+s"), 0x4053);
    // One unknown modifier makes the whole text invalid; it is not read as a plain Q.
    EXPECT_EQ(TextToShortCut("Hyper+Q"), scNone);
    EXPECT_EQ(ShortCutToText(0), "");
    uint16_t key;
    TShiftState shift;
    // 0x6053 is 0x4000 for Ctrl, 0x2000 for Shift and 0x53 for 'S'.
    ShortCutToKey(0x6053, key, shift);
    EXPECT_EQ(key, 'S');
    EXPECT_TRUE(shift.Contains(ssCtrl) && shift.Contains(ssShift));
}

TEST(Controls, FormDataBuildsParentsAndAlignment) {
    // The reader finds classes by the names in the text, so they have to be registered before the
    // form is created from it.
    RegisterControlClasses();
    RegisterComponentClass<TForm>();
    Owned<TComponent> form(CreateComponentFromText(
        "object Form1: TForm\n"
        "  Left = 10\n  Top = 20\n  Width = 308\n  Height = 227\n  Caption = 'Test'\n"
        "  object Panel1: TPanel\n"
        "    Left = 0\n    Top = 0\n    Width = 300\n    Height = 150\n    Align = alClient\n    Caption = ' '\n"
        "    object Memo1: TMemo\n"
        "      Left = 10\n      Top = 10\n      Width = 100\n      Height = 50\n"
        "      Lines.Strings = ('one' '' 'three')\n      ReadOnly = True\n      Color = clBtnFace\n"
        "    end\n"
        "  end\n"
        "  object Panel2: TPanel\n"
        "    Left = 0\n    Top = 150\n    Width = 300\n    Height = 50\n    Align = alBottom\n"
        "    object CheckBox1: TCheckBox\n"
        "      Left = 7\n      Top = 8\n      Width = 201\n      Height = 17\n      Caption = 'Hide'\n"
        "    end\n"
        "  end\n"
        "end\n"));
    auto* f = dynamic_cast<TForm*>(form.get());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), "Test");
    auto* panel1 = dynamic_cast<TPanel*>(f->FindComponent("Panel1"));
    auto* panel2 = dynamic_cast<TPanel*>(f->FindComponent("Panel2"));
    auto* memo = dynamic_cast<TMemo*>(f->FindComponent("Memo1"));
    EXPECT_EQ(memo->Parent(), panel1);
    // The empty string in the middle must survive as a line of its own.
    EXPECT_EQ(memo->Lines()->ToVector(), (std::vector<std::string>{"one", "", "three"}));
    EXPECT_EQ(BoundsOf(panel2), Bounds(0, 150, 300, 50));
    // Panel2 takes the bottom 50 of the client height of 200, which leaves 150 for Panel1,
    // although Panel1 comes first in the text.
    EXPECT_EQ(BoundsOf(panel1), Bounds(0, 0, 300, 150));
    EXPECT_EQ(memo->Color(), clBtnFace);
    std::string text = WriteComponentText(f);
    Owned<TComponent> again(CreateComponentFromText(text));
    // The second writing is compared with the first and not with the text above, so only what
    // reading and writing lose can make a difference.
    EXPECT_EQ(WriteComponentText(again.get()), text);
}

TEST(Controls, KeyPreviewGivesTheFormTheKeysFirst) {
    Owned<TForm> form(new TForm);
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    std::vector<std::string> log;
    form->SetKeyPreview(true);
    form->SetOnKeyDown([&](TObject*, uint16_t& key, TShiftState) {
        log.push_back("form " + std::to_string(key));
        if (key == VK_F2) key = 0;
    });
    edit->SetOnKeyDown([&](TObject*, uint16_t& key, TShiftState) { log.push_back("edit " + std::to_string(key)); });
    PressKey(edit, VK_DOWN);
    PressKey(edit, VK_F2);
    // Down (40) passes through the form to the edit. F2 (113) is set to 0 by the form's handler,
    // so the edit's handler is not called.
    EXPECT_EQ(log, (std::vector<std::string>{"form 40", "edit 40", "form 113"}));
}

// System colours look as a person expects them on this desktop: an inactive caption is a
// muted grey-blue, not the saturated highlight of the active one, and its text is dark.
TEST(Controls, SystemColoursFollowThePaletteRolesAPersonExpects) {
    // Red is in the lowest byte and blue in the third, so the parts come out as red, green, blue.
    auto parts = [](TColor c) {
        uint32_t rgb = ColorToRGB(c);
        return std::array<int, 3>{int(rgb & 0xFF), int(rgb >> 8 & 0xFF), int(rgb >> 16 & 0xFF)};
    };
    // The spread between the strongest and weakest part, relative to the strongest: 150, 160, 200
    // gives 50 / 200 = 0.25. Black is taken as 0, which avoids dividing by zero.
    auto saturation = [](std::array<int, 3> p) {
        int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
        return hi == 0 ? 0.0 : double(hi - lo) / hi;
    };
    auto inactive = parts(clInactiveCaption), active = parts(clSystemColor + 2);
    EXPECT_LT(saturation(inactive), 0.35) << "muted";
    EXPECT_GT(saturation(active), saturation(inactive));
    EXPECT_GT(inactive[2], inactive[0]) << "blue over red: a grey-blue";
    auto text = parts(clSystemColor + 19);
    EXPECT_LT(text[0] + text[1] + text[2], inactive[0] + inactive[1] + inactive[2]) << "its text is darker than it";
    EXPECT_EQ(ColorToRGB(clRed), 0x0000FFu) << "plain colours pass as they are";
}

// An error escaping a handler while a key is delivered is shown (or handed to the
// application) and the program goes on, the typed text still in the edit.
TEST(Controls, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
    Owned<TForm> form(new TForm);
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    form->Show();
    edit->SetOnKeyPress([](TObject*, char& key) {
        if (key == '!') throw Exception("Disk full");
    });
    TypeText(edit, "ab");
    // The count runs on for the whole process, so the test compares with its value just before the
    // error.
    const int shown = MessageBoxCount();
    EXPECT_NO_THROW(TypeText(edit, "!"));
    EXPECT_EQ(MessageBoxCount(), shown + 1);
    EXPECT_EQ(LastMessageBoxText(), "Disk full");
    // The handler threw before the edit took the character, so the '!' is missing and the earlier
    // text is untouched.
    EXPECT_EQ(edit->Text(), "ab");

    std::string handed;
    Application().SetOnException([&](const std::exception& e) { handed = e.what(); });
    TypeText(edit, "!");
    // The handler refers to the local string, and the application outlives this test, so it has to
    // be taken off again.
    Application().SetOnException({});
    EXPECT_EQ(handed, "Disk full");
    EXPECT_EQ(MessageBoxCount(), shown + 1) << "the application's handler took it";
    TypeText(edit, "c");
    EXPECT_EQ(edit->Text(), "abc");
}

// The first window shown is the program's main window unless it named one (closing it
// ends Run: the terminal example ends so by its File > Quit, in a process of its own); a
// modal dialog shown first is none, and a main window that goes leaves none.
TEST(Application, TheFirstWindowShownIsTheMainWindow) {
    // Earlier tests may have left a main form. It is set aside so that the next window shown
    // counts as the first, and put back at the end.
    TForm* earlier = Application().MainForm();
    Application().SetMainForm(nullptr);
    {
        TForm dialog;
        // Queued beforehand because ShowModal does not return until a modal result is set.
        Later([&] { dialog.SetModalResult(mrOk); });
        dialog.ShowModal();
        EXPECT_EQ(Application().MainForm(), nullptr) << "a modal dialog is no main window";
        TForm window, other;
        window.Show();
        other.Show();
        EXPECT_EQ(Application().MainForm(), &window);
        window.Close();  // outside Run: nothing to end, and later dialogs still run
        TForm later;
        bool ran = false;
        Later([&] {
            ran = true;
            later.SetModalResult(mrOk);
        });
        later.ShowModal();
        EXPECT_TRUE(ran);
    }
    // All the forms were destroyed at the end of the block; the main form must be cleared then,
    // not left pointing at a dead window.
    EXPECT_EQ(Application().MainForm(), nullptr);
    Application().SetMainForm(earlier);
}
