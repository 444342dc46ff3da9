/*
 * Exercises the shortcut edit, a check box that passes its keys to such an edit, the owner-drawn
 * colour combo and the check group. Keys are sent as virtual keys and also in the form X11 and
 * Qt's offscreen platform deliver them; results are read back as text, shortcut codes, event logs
 * and pixels. Controls get the test's form as their owner, so freeing the form is enough, and the
 * pixel checks need that form shown first.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "norvane/controls/Chkgroup.h"
#include "norvane/controls/Cmbcolor.h"
#include "norvane/controls/ShortCut.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::FreeComponent;
using norvane::test::Owned;
using namespace norvane::uitest;

TEST(ShortCutEdit, PressingAKeyDefinesTheShortcut) {
    Owned<TForm> form(new TForm);
    auto* edit = new TEditShortCut(form.get());
    edit->SetParent(form.get());
    // A new edit is read-only and disabled. The tests enable it before they send it keys; its text
    // then comes from the recorded shortcut, not from typed characters.
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(edit->Enabled());
    edit->SetEnabled(true);
    std::vector<std::string> texts;
    edit->SetOnChange([&](TObject* s) { texts.push_back(static_cast<TEdit*>(s)->Text()); });
    PressKey(edit, 'S', TShiftState{ssCtrl});
    // The code is the key plus modifier flags: 0x4000 for Ctrl and 0x53 for S.
    EXPECT_EQ(edit->ShortCut(), 0x4053);
    EXPECT_EQ(edit->Text(), "Ctrl+S");
    PressKey(edit, VK_SPACE, TShiftState{ssCtrl}, ' ');
    EXPECT_EQ(edit->Text(), "Ctrl+Space");
    // Drops the changes logged so far, so that the list below holds those of the next key press
    // alone.
    texts.clear();
    PressKey(edit, VK_SPACE, {}, ' ');
    // Space without a modifier clears the shortcut. The text changes twice on the way, first to
    // the key's name and then to empty, and both changes reach OnChange.
    EXPECT_EQ(edit->ShortCut(), 0);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(texts, (std::vector<std::string>{"Space", ""})) << "the name shows for a moment";
    // Backspace on its own is recorded as a shortcut like another key; it does not erase the text.
    PressKey(edit, VK_BACK, {}, '\b');
    EXPECT_EQ(edit->Text(), "BkSp");
    // The Backspace shortcut from above is what must survive. A modifier key is sent with its own
    // flag set, as when a person has just pressed it on the way to a combination.
    for (uint16_t modifier : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
        PressKey(edit, modifier, TShiftState{modifier == VK_SHIFT ? ssShift : modifier == VK_CONTROL ? ssCtrl : ssAlt});
        EXPECT_EQ(edit->Text(), "BkSp") << "a modifier alone (Shift of Shift+Tab) changes nothing";
        EXPECT_EQ(edit->ShortCut(), VK_BACK);
    }
}

// The key pressed is what counts, not the character it typed: Shift+1 is "Shift+1" whatever
// the layout made of it, and the keypad keeps its own keys.
TEST(ShortCutEdit, RecordsTheKeyPressedAsX11AndTheOffscreenPlatformDeliverIt) {
    Owned<TForm> form(new TForm);
    auto* edit = new TEditShortCut(form.get());
    edit->SetParent(form.get());
    edit->SetEnabled(true);
    const TShiftState none, shift{ssShift}, ctrlAlt{ssCtrl, ssAlt};
    // The keycode names the physical key and the keysym what the layout made of it. Keycode 10
    // gives the key 1 both with '!' and with '&'. On the keypad the keysym decides: keycode 84 is
    // "Num 5" with 0xffb5 and "Clear" with 0xff9d.
    struct X11Case {
        uint32_t keycode, keysym;
        TShiftState shift;
        const char* expected;
    } x11[] = {
        {10, '!', shift, "Shift+1"},   {11, '@', shift, "Shift+2"},   {19, ')', shift, "Shift+0"},
        {20, '_', shift, "Shift+-"},   {21, '+', shift, "Shift+="},   {34, '{', shift, "Shift+["},
        {35, '}', shift, "Shift+]"},   {47, ':', shift, "Shift+;"},   {48, '"', shift, "Shift+'"},
        {49, '~', shift, "Shift+`"},   {51, '|', shift, "Shift+\\"}, {59, '<', shift, "Shift+,"},
        {60, '>', shift, "Shift+."},   {61, '?', shift, "Shift+/"},   {34, '[', none, "["},
        {35, ']', none, "]"},          {48, '\'', none, "'"},         {51, '\\', none, "\\"},
        {49, '`', none, "`"},          {39, 's', ctrlAlt, "Ctrl+Alt+S"}, {71, 0xffc2, none, "F5"},
        {96, 0xffc9, shift, "Shift+F12"}, {84, 0xffb5, none, "Num 5"}, {84, 0xff9d, none, "Clear"},
        {86, 0xffab, none, "Num +"},   {63, 0xffaa, none, "Num *"},   {82, 0xffad, none, "Num -"},
        {106, 0xffaf, none, "Num /"},  {91, 0xffae, none, "Num Del"}, {87, 0xffb1, ctrlAlt, "Ctrl+Alt+Num 1"},
        // Other layouts: an AZERTY keyboard's A (where US has Q) and its unshifted 1 ("&"),
        // and a Cyrillic letter on the key of S.
        {24, 'a', none, "A"},          {10, '&', none, "1"},          {39, 0x6fb, ctrlAlt, "Ctrl+Alt+S"},
    };
    // One edit serves all cases, as a new key press replaces the shortcut recorded before it.
    for (const X11Case& c : x11) {
        PressX11Key(edit, c.keycode, c.keysym, c.shift);
        EXPECT_EQ(edit->Text(), c.expected) << "X11 keycode " << c.keycode << " keysym " << std::hex << c.keysym;
    }
    PressX11Key(edit, 10, '!', shift);
    // 0x2000 for Shift plus 0x31 for the key 1; the typed '!' leaves no trace in the code.
    EXPECT_EQ(edit->ShortCut(), 0x2031);
    PressX11Key(edit, 86, 0xffab, none);
    EXPECT_EQ(edit->ShortCut(), VK_ADD);
    // The key's name contains the plus sign that also joins modifiers to keys, and it must still
    // be read as one key.
    EXPECT_EQ(TextToShortCut("Num +"), VK_ADD);

    // There is no keycode here, so a shifted character has to be traced back to its key: '*' with
    // Shift becomes "Shift+8". The keypad flag separates keys that share a value: the same '*'
    // with the flag set is "Num *", and '.' becomes "Num Del".
    struct QtCase {
        int key;
        TShiftState shift;
        const char* text;
        bool keypad;
        const char* expected;
    } offscreen[] = {
        {'!', shift, "!", false, "Shift+1"},   {'@', shift, "@", false, "Shift+2"}, {'{', shift, "{", false, "Shift+["},
        {'}', shift, "}", false, "Shift+]"},   {'|', shift, "|", false, "Shift+\\"}, {'"', shift, "\"", false, "Shift+'"},
        {'~', shift, "~", false, "Shift+`"},   {':', shift, ":", false, "Shift+;"}, {'<', shift, "<", false, "Shift+,"},
        {'>', shift, ">", false, "Shift+."},   {'?', shift, "?", false, "Shift+/"}, {'_', shift, "_", false, "Shift+-"},
        {'+', shift, "+", false, "Shift+="},   {'*', shift, "*", false, "Shift+8"}, {'[', none, "[", false, "["},
        {']', none, "]", false, "]"},          {'\\', none, "\\", false, "\\"},   {'\'', none, "'", false, "'"},
        {'`', none, "`", false, "`"},          {'S', ctrlAlt, "", false, "Ctrl+Alt+S"}, {QtKeyF1 + 4, none, "", false, "F5"},
        {'5', none, "5", true, "Num 5"},       {QtKeyClear, none, "", true, "Clear"}, {'+', none, "+", true, "Num +"},
        {'*', none, "*", true, "Num *"},       {'-', none, "-", true, "Num -"},     {'/', none, "/", true, "Num /"},
        {'.', none, ".", true, "Num Del"},     {QtKeyHome, none, "", true, "Home"}, {QtKeyEnter, shift, "", true, "Shift+Enter"},
    };
    for (const QtCase& c : offscreen) {
        PressQtKey(edit, c.key, c.shift, c.text, c.keypad);
        EXPECT_EQ(edit->Text(), c.expected) << "Qt key " << std::hex << c.key << (c.keypad ? " on the keypad" : "");
    }
}

TEST(ShortCutEdit, CheckBoxLendsItsKeyboard) {
    Owned<TForm> form(new TForm);
    auto* box = new TCheckBoxWithSC(form.get());
    box->SetParent(form.get());
    // Stays 0 to the end of the test: the box's own key handler is not called, whether the box has
    // an edit to pass the key to or not.
    int keyDowns = 0;
    box->SetOnKeyDown([&](TObject*, uint16_t&, TShiftState) { ++keyDowns; });
    PressKey(box, 'S', TShiftState{ssCtrl});
    EXPECT_EQ(keyDowns, 0) << "without an edit the key goes nowhere";
    auto* edit = new TEditShortCut(form.get());
    box->SetBorrowEdit(edit);
    // Function keys have consecutive codes, so VK_F1 + 4 is F5. The edit has no parent and no
    // focus; the key reaches it through the box.
    PressKey(box, VK_F1 + 4, TShiftState{ssShift});
    EXPECT_EQ(edit->Text(), "Shift+F5");
    EXPECT_EQ(keyDowns, 0);
    // The caption is the save caption with the shortcut text appended as it stands, so the caller
    // supplies the ", " between them. An empty text gives the bare caption back.
    box->SetSaveCaption("Save");
    box->SetShortCutText(", " + edit->Text());
    EXPECT_EQ(box->Caption(), "Save, Shift+F5");
    box->SetShortCutText("");
    EXPECT_EQ(box->Caption(), "Save");
    // The edit goes before the box that borrows it. The box must forget its pointer, or its next
    // key would go to a freed object.
    TComponent::Free(edit);
    EXPECT_EQ(box->BorrowEdit(), nullptr);
}

TEST(ColourCombo, DrawsSwatchesAndNames) {
    Owned<TForm> form(new TForm);
    form->SetBounds(0, 0, 208, 127);
    auto* combo = new TComboGetColor(form.get());
    combo->SetParent(form.get());
    combo->SetBounds(0, 0, 150, 22);
    EXPECT_EQ(combo->Style(), csOwnerDrawFixed);
    for (const char* name : {"Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray", "Silver", "Red", "Lime",
                             "Yellow", "Blue", "Fuchsia", "Aqua", "White"})
        combo->Items()->Add(name);
    // Names and colours are matched by index: "Red" is the tenth name added, so index 9 must be
    // red in ComboColors too.
    EXPECT_EQ(ComboColors[9], clRed);
    combo->SetItemIndex(9);
    form->Show();
    // The box draws the chosen item: its swatch lies 2 pixels in from the item's edges.
    TRect edit = WidgetRect(combo);
    (void)edit;
    bool red = false;
    for (int x = 2; x < 30 && !red; ++x)
        for (int y = 4; y < 18 && !red; ++y) red = PixelAt(combo, x, y) == static_cast<uint32_t>(clRed);
    EXPECT_TRUE(red) << "a red swatch shows in the box";
    SavePictureIfAsked(combo, "colour-combo");

    // The name is centred beside the swatch: the ink of "Red" has its middle on the
    // swatch's middle line (within the descender's share of the text height).
    auto rowsWhere = [&](int32_t x0, int32_t x1, const std::function<bool(uint32_t)>& ink, int32_t& top, int32_t& bottom) {
        // Both stay -1 when no row holds the ink, which the ASSERT_GE lines below catch before the
        // middles are computed.
        top = bottom = -1;
        for (int32_t y = 2; y < combo->Height() - 2; ++y)  // inside the box's frame
            for (int32_t x = x0; x < x1; ++x)
                if (ink(PixelAt(combo, x, y))) {
                    if (top < 0) top = y;
                    bottom = y;
                    // One pixel is enough to count a row. The break leaves the inner loop alone,
                    // so the scan goes on and bottom ends at the last row with ink.
                    break;
                }
    };
    int32_t swatchTop, swatchBottom, textTop, textBottom;
    // Columns 4 to 15 lie inside the swatch, and columns 28 to 59 further down take in the name.
    rowsWhere(4, 16, [](uint32_t p) { return p == static_cast<uint32_t>(clRed); }, swatchTop, swatchBottom);
    // The background is sampled near the top, just right of the columns searched for text; a pixel
    // of another colour counts as ink.
    uint32_t paper = PixelAt(combo, 60, 3);
    rowsWhere(28, 60, [&](uint32_t p) { return p != paper; }, textTop, textBottom);
    ASSERT_GE(swatchTop, 0);
    ASSERT_GE(textTop, 0);
    // Dividing by 2.0 keeps half rows: rows 5 to 16 have their middle at 10.5, which whole-number
    // division would cut to 10.
    double swatchMiddle = (swatchTop + swatchBottom) / 2.0, textMiddle = (textTop + textBottom) / 2.0;
    EXPECT_NEAR(textMiddle, swatchMiddle, 1.5) << "text rows " << textTop << ".." << textBottom << ", swatch rows "
                                                << swatchTop << ".." << swatchBottom;
    form->Hide();
}

TEST(CheckGroup, BuildsArrangesAndReportsClicks) {
    Owned<TForm> form(new TForm);
    auto* group = new TCheckGroup(form.get());
    group->SetParent(form.get());
    group->SetBounds(0, 0, 200, 150);
    EXPECT_EQ(group->ButtonCount(), 0);
    TStringList items;
    for (const char* s : {"One", "Two", "Three"}) items.Add(s);
    group->SetItems(&items);
    ASSERT_EQ(group->ButtonCount(), 3);
    // Box i sits at 5 + i * (cy + distance), and the distance starts at 1. With boxes 17 pixels
    // high the tops would be 5, 23 and 41.
    int32_t cy = group->Buttons(0)->Height();
    EXPECT_EQ(group->Buttons(0)->Top(), 5);
    EXPECT_EQ(group->Buttons(1)->Top(), 5 + cy + 1);
    EXPECT_EQ(group->Buttons(2)->Top(), 5 + 2 * (cy + 1));
    EXPECT_EQ(group->Buttons(1)->Left(), 8);
    EXPECT_TRUE(group->Buttons(2)->Visible());
    // Each box shows its whole indicator and text: as large as its style asks, and the
    // boxes do not overlap.
    for (int32_t i = 0; i < 3; ++i) {
        TPoint hint = group->Buttons(i)->StyleSizeHint();
        EXPECT_GE(group->Buttons(i)->Height(), hint.Y);
        EXPECT_GE(group->Buttons(i)->Width(), hint.X);
        if (i > 0) {
            EXPECT_GE(group->Buttons(i)->Top(), group->Buttons(i - 1)->Top() + group->Buttons(i - 1)->Height());
        }
    }
    EXPECT_GT(cy, 12) << "taller than the default font's text";
    form->Show();
    SavePictureIfAsked(group, "check-group");
    // The indicator of the first box is drawn whole: the rows it covers lie inside the box,
    // with untouched background above and below it.
    TPoint at = PositionIn(group->Buttons(0), group);
    // Taken three pixels left of the first box, where the group shows nothing but its own
    // background.
    uint32_t background = PixelAt(group, at.X - 3, at.Y + 2);
    // Sixteen columns from the box's left edge take in the indicator, so a row counts as marked
    // when one of them differs from the background.
    auto marked = [&](int32_t y) {
        for (int32_t x = at.X; x < at.X + 16; ++x)
            if (PixelAt(group, x, y) != background) return true;
        return false;
    };
    // The scan begins two rows above the box and ends two below it, so that an indicator spilling
    // out would be found. If nothing is drawn, both values stay -1 and the first check fails.
    int32_t firstRow = -1, lastRow = -1;
    for (int32_t y = at.Y - 2; y < at.Y + cy + 2; ++y)
        if (marked(y)) {
            if (firstRow < 0) firstRow = y;
            lastRow = y;
        }
    EXPECT_GT(firstRow, at.Y - 1) << "the indicator's top is inside the box, not cut";
    EXPECT_LT(lastRow, at.Y + cy) << "the indicator's bottom is inside the box, not cut";
    EXPECT_GE(lastRow - firstRow + 1, 10) << "an indicator of a usable size";

    // A new distance scrolls both bars back to the start.
    group->SetBounds(0, 0, 40, 30);
    // The group was made smaller than its boxes so that there is something to scroll. Both bars
    // must leave 0 first, or the reset below could not be seen.
    group->SetVertScrollBarPosition(20);
    group->SetHorzScrollBarPosition(20);
    group->SetDistance(3);
    EXPECT_EQ(group->VertScrollBarPosition(), 0);
    EXPECT_EQ(group->HorzScrollBarPosition(), 0);
    EXPECT_EQ(group->Buttons(1)->Top(), 5 + cy + 3);
    group->SetBounds(0, 0, 200, 150);

    std::vector<std::string> log;
    group->SetOnClick([&](TObject*) { log.push_back("click"); });
    group->SetOnCheckBoxClick([&](TObject*, int32_t ndx, bool checked) {
        log.push_back(std::to_string(ndx) + (checked ? " on" : " off"));
    });
    // Checking an item from code raises the same events as a click: the general one first, then
    // the one with the box's index and its new state.
    group->CheckItem(2);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "2 on"}));
    group->CheckItem(2);
    EXPECT_EQ(log.size(), 2u) << "an already checked box raises no click";
    // This click goes to the box itself instead of through CheckItem, and the group must still log
    // it and remember its index.
    ClickButton(group->Buttons(0));
    EXPECT_EQ(log.back(), "0 on");
    EXPECT_EQ(group->LastIndex(), 0);
    // Index 9 is beyond the three boxes; the call must simply return.
    group->CheckItem(9);
    // The boxes follow the list itself: clearing it removes them and resets the last index to -1,
    // and adding a line makes a new box without another SetItems.
    group->Items()->Clear();
    EXPECT_EQ(group->LastIndex(), -1);
    EXPECT_EQ(group->ButtonCount(), 0);
    group->Items()->Add("Again");
    group->SetEnabled(false);
    EXPECT_FALSE(group->Buttons(0)->Enabled());
}
