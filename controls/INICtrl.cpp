/*
 * Keeps a control and the entry behind it showing the same value. SetEntry carries the entry's
 * value into the control, and the control's Change, Click or check-box event carries what the user
 * does back through entry_, which may be null. Edits with free text go through TCfgTextBinding:
 * WriteText stores or refuses, CheckOnExit holds the focus on a refused text, and ShowText ends
 * the edit by showing the stored value. Change and Click handlers call the inherited method first,
 * so the new state is in place when it is read.
 */
#include "norvane/controls/INICtrl.h"

#include "norvane/controls/INICtrEx.h"
#include "norvane/model/INIEntry.h"
#include "norvane/model/INITable.h"
#include "norvane/model/Norvane.h"
#include "norvane/platform/core/Conversions.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/storage/INIUtils.h"

namespace norvane {

TCfgControl* CfgControlOf(TControl* control) { return dynamic_cast<TCfgControl*>(control); }

namespace {
// Each pair of C and B has its own static, built on the first call and shared from then on. The
// empty lambda adds no properties to those of B.
template <class C, class B>
const TClassInfo& DefineCfgClass(const char* name) {
    static const TClassInfo info = TClassInfo::Define<C>(name, &B::ClassInfo(), [](auto&) {});
    return info;
}
}  // namespace

// --- the text binding --------------------------------------------------------------------

void TCfgTextBinding::WriteText(const std::string& text) {
    if (!entry_) return;
    // before_ is taken once per edit, at the first change, and stays until ShowText clears
    // editing_. In an entry that takes numbers only, typing 12x over a stored 5 writes 1, then 12,
    // and at the x goes back to 5, not to 12.
    if (!editing_) {
        before_ = entry_->Value();
        editing_ = true;
    }
    std::string why;
    if (!entry_->AcceptsText(text, why)) {
        rejection_ = why;
        // What the typing on the way stored ("12" of "12x") goes: a refused edit leaves the
        // value as it was.
        entry_->PutBackValue(before_);
        return;
    }
    rejection_.clear();
    entry_->SetAsString(text);
}

// False tells the caller to skip its inherited DoExit. rejection_ is left set, so another attempt
// to leave with the same text shows the message again; only accepted text or ShowText clears it.
bool TCfgTextBinding::CheckOnExit(TWinControl* self) {
    if (rejection_.empty() || !entry_) return true;
    MessageBox(rejection_, WithoutAccelerator(entry_->DisplayLabel()));
    // The focus is moving away right now: it comes back once the move is over.
    self->CallLater([self] {
        self->SetFocus();
        if (auto* edit = dynamic_cast<TEdit*>(self)) edit->SelectAll();
    });
    return false;
}

void TCfgTextBinding::ShowText(TEdit* self) {
    if (!entry_) return;
    std::string text = entry_->AsString();
    if (self->Text() != text) self->SetText(text);
    // Cleared after SetText, so that anything a Change raised by it recorded goes too; the next
    // WriteText then begins a new edit and takes a fresh before_.
    rejection_.clear();
    editing_ = false;
}

// --- separator, button, paint box --------------------------------------------------------

TCfgSeparator::TCfgSeparator(TComponent* owner) : TBevel(owner) {
    SetShape(bsBox);
    SetStyle(bsRaised);
}
const TClassInfo& TCfgSeparator::ClassInfo() { return DefineCfgClass<TCfgSeparator, TBevel>("TCfgSeparator"); }

TCfgButton::TCfgButton(TComponent* owner) : TBitBtn(owner) { SetStyle(bsNew); }
const TClassInfo& TCfgButton::ClassInfo() { return DefineCfgClass<TCfgButton, TBitBtn>("TCfgButton"); }

const TClassInfo& TCfgPaintBox::ClassInfo() { return DefineCfgClass<TCfgPaintBox, TPaintBox>("TCfgPaintBox"); }

// --- edits -------------------------------------------------------------------------------

const TClassInfo& TCfgSpinEdit::ClassInfo() { return DefineCfgClass<TCfgSpinEdit, TSpinEdit>("TCfgSpinEdit"); }

// Decides for each change whether the number is stored now or waits. In a field of 6..72, 1 waits,
// since it is below 6 and 10 does not exceed 72; 14 is stored at once. In a field of 100..150, 12
// waits (120 fits) but 20 does not (200 is too large).
void TCfgSpinEdit::Change() {
    ++typed_;
    int32_t n;
    // The bounds may stand in either order. The product below is taken in 64 bits because ten
    // times n can pass the 32-bit range.
    const int32_t low = std::min(MinValue(), MaxValue()), high = std::max(MinValue(), MaxValue());
    // Below the bounds, and more digits could still bring it within them.
    const bool partWay = low != high && TryStrToInt(Text(), n) && n >= 0 && n < low &&
                         static_cast<int64_t>(n) * 10 <= static_cast<int64_t>(high);
    if (!partWay) {
        pending_ = false;
        TCfgTextEdit<TSpinEdit>::Change();
        return;
    }
    // The inherited change is called past TCfgTextEdit, whose Change would write the unfinished
    // number at once.
    TSpinEdit::Change();
    pending_ = true;
    // Each part-way change starts its own timer and remembers its count. A timer started at change
    // 7 finds 8 after one more key and does nothing, so only the last one stores.
    const uint32_t at = typed_;
    CallLater([this, at] {
        if (pending_ && typed_ == at) TakePending();
    }, kTypingPauseMs);
}

void TCfgSpinEdit::TakePending() {
    if (!pending_) return;
    pending_ = false;
    WriteText(Text());
}

void TCfgSpinEdit::DoExit() {
    // The number goes in before the check, because the inherited DoExit looks at rejection_ and
    // then replaces the text with the stored value; a number still waiting would be lost.
    TakePending();
    TCfgTextEdit<TSpinEdit>::DoExit();
}

void TCfgSpinEdit::KeyDown(uint16_t& key, TShiftState shift) {
    // Enter presses the default button next: the number goes in first.
    if (key == VK_RETURN) TakePending();
    TCfgTextEdit<TSpinEdit>::KeyDown(key, shift);
}
const TClassInfo& TCfgMaskEdit::ClassInfo() { return DefineCfgClass<TCfgMaskEdit, TMaskEdit>("TCfgMaskEdit"); }

const TClassInfo& TCfgDateEdit::ClassInfo() { return DefineCfgClass<TCfgDateEdit, TDateEdit>("TCfgDateEdit"); }

TCfgDateEdit::TCfgDateEdit(TComponent* owner) : TDateEdit(owner) { SetDateForm(FormatSettings()); }

void TCfgDateEdit::SetEntry(TINIEntry* entry) {
    entry_ = entry;
    TINITable* table = entry ? entry->Table() : nullptr;
    TNorvane* root = table ? table->FindDatabase() : nullptr;
    if (root && root->Features().Contains(nfLocaleCalendar)) SetLocaleDayNames(true);
    ShowText(this);
}

void TCfgDateEdit::Change() {
    TDateEdit::Change();
    WriteText(Text());
}

void TCfgDateEdit::DoExit() {
    // A refused date ends here. Otherwise the inherited exit runs before ShowText, the reverse of
    // TCfgTextEdit, so the stored date has the last word on what the field shows.
    if (!CheckOnExit(this)) return;
    TDateEdit::DoExit();
    ShowText(this);
}

// --- shortcut ----------------------------------------------------------------------------

const TClassInfo& TCfgShortCutEdit::ClassInfo() {
    return DefineCfgClass<TCfgShortCutEdit, TEditShortCut>("TCfgShortCutEdit");
}

void TCfgShortCutEdit::SetEntry(TINIEntry* entry) {
    entry_ = entry;
    if (!entry) return;
    // The code goes in before the text: Change compares the text with the one made from
    // ShortCut(), and would judge the new text by the old code if SetText came first.
    SetShortCut(static_cast<TShortCut>(entry->AsInteger()));
    std::string text = TrimBlanks(ShortCutToDisplayText(ShortCut()));
    if (Text() != text) SetText(text);
}

void TCfgShortCutEdit::Change() {
    TEditShortCut::Change();
    if (!entry_) return;
    if (auto* link = dynamic_cast<TShortCutOfMenuItem*>(entry_)) {
        TINIEntry* item = link->EntryMenuItem();
        if (auto* box = item ? dynamic_cast<TCfgCheckBoxSC*>(item->Control()) : nullptr)
            box->SetShortCutText(Text().empty() ? std::string() : ", " + Text());
    }
    // The value the keys made when the text shows it (it is in the user's language);
    // otherwise the text is read, in its English form.
    const bool shown = !Text().empty() && Text() == TrimBlanks(ShortCutToDisplayText(ShortCut()));
    // TEditShortCut::KeyDown sets its code before its text, so a key press arrives here with both
    // agreeing and the code is stored as it is; text that does not match the code is parsed.
    entry_->SetAsInteger(shown ? ShortCut() : TextToShortCut(Text()));
}

// --- colour ------------------------------------------------------------------------------

const TClassInfo& TCfgColorEdit::ClassInfo() { return DefineCfgClass<TCfgColorEdit, TComboGetColor>("TCfgColorEdit"); }

void TCfgColorEdit::SetEntry(TINIEntry* entry) {
    entry_ = entry;
    if (!entry) return;
    // The items are the colours' names without their "cl"; a colour that is none of the
    // sixteen (a system colour, a mixed one) gets an item of its own after them, so that
    // the value shows instead of an empty box.
    std::string name = entry->AsString();
    std::string item = name.rfind("cl", 0) == 0 ? name.substr(2) : name;
    int32_t index = Items()->IndexOf(item);
    // An item at 16 or later is left from an earlier value. All such extras go before the new one
    // is added, so a clBtnFace shows as BtnFace at index 16 and extras never pile up.
    if (index < 0 || index >= 16) {
        while (Items()->Count() > 16) Items()->Delete(Items()->Count() - 1);
        index = item.empty() ? -1 : Items()->Add(item);
    }
    if (index != ItemIndex()) SetItemIndex(index);
}

void TCfgColorEdit::Change() {
    TComboGetColor::Change();
    TColor color;
    if (entry_ && ItemIndex() >= 0 && ItemIndex() < Items()->Count()) {
        const std::string& item = Items()->Get(ItemIndex());
        // The item is tried with its prefix put back, Red as clRed, and then as it stands, which
        // serves the items added without one. Text that is neither leaves the entry alone.
        if (TryStringToColor("cl" + item, color) || TryStringToColor(item, color)) entry_->SetAsInteger(color);
    }
}

// --- check boxes -------------------------------------------------------------------------

const TClassInfo& TCfgCheckBox::ClassInfo() { return DefineCfgClass<TCfgCheckBox, TCheckBox>("TCfgCheckBox"); }

void TCfgCheckBox::SetEntry(TINIEntry* entry) {
    entry_ = entry;
    if (entry) SetState(entry->AsBoolean() ? cbChecked : cbUnchecked);
}

void TCfgCheckBox::Click() {
    TCheckBox::Click();
    // Any state other than cbChecked is stored as false.
    if (entry_) entry_->SetAsBoolean(State() == cbChecked);
}

const TClassInfo& TCfgCheckBoxSC::ClassInfo() { return DefineCfgClass<TCfgCheckBoxSC, TCheckBoxWithSC>("TCfgCheckBoxSC"); }

void TCfgCheckBoxSC::SetEntry(TINIEntry* entry) {
    entry_ = entry;
    if (entry) SetState(entry->AsBoolean() ? cbChecked : cbUnchecked);
}

void TCfgCheckBoxSC::Click() {
    TCheckBoxWithSC::Click();
    if (entry_) entry_->SetAsBoolean(State() == cbChecked);
}

// --- lists -------------------------------------------------------------------------------

TCfgRadioGroup::TCfgRadioGroup(TComponent* owner) : TRadioGroup(owner) { SetCaption(""); }
const TClassInfo& TCfgRadioGroup::ClassInfo() { return DefineCfgClass<TCfgRadioGroup, TRadioGroup>("TCfgRadioGroup"); }

void TCfgRadioGroup::SetEntry(TINIEntry* entry) {
    entry_ = entry;
    // The entry's integer is the item's position, here and in the combo and the list box.
    // Comparing first keeps a repeated showing from setting the index again.
    if (entry && ItemIndex() != entry->AsInteger()) SetItemIndex(entry->AsInteger());
}

void TCfgRadioGroup::Click() {
    TRadioGroup::Click();
    if (entry_) entry_->SetAsInteger(ItemIndex());
}

TCfgComboBox::TCfgComboBox(TComponent* owner) : TComboBox(owner, csDropDownList) {}
const TClassInfo& TCfgComboBox::ClassInfo() { return DefineCfgClass<TCfgComboBox, TComboBox>("TCfgComboBox"); }

void TCfgComboBox::SetEntry(TINIEntry* entry) {
    entry_ = entry;
    if (entry && ItemIndex() != entry->AsInteger()) SetItemIndex(entry->AsInteger());
}

void TCfgComboBox::Change() {
    TComboBox::Change();
    if (entry_) entry_->SetAsInteger(ItemIndex());
}

void TCfgComboBox::MakeDeferredItems() {
    if (auto* deferred = dynamic_cast<TDeferredItems*>(entry_)) deferred->MakeItems();
}

// The focus comes before a mouse press, a wheel turn or a key reaches the combo, so the list
// is there for each of them.
void TCfgComboBox::DoEnter() {
    MakeDeferredItems();
    TComboBox::DoEnter();
}

void TCfgComboBox::DropDown() {
    // Before the inherited call, so that the list is filled by the time it opens, also when it
    // drops without the focus having come first.
    MakeDeferredItems();
    TComboBox::DropDown();
}

void TCfgComboBox::ShowAlone(const std::string& text) {
    if (text.empty()) {
        Items()->Clear();
        return;
    }
    if (Items()->Count() != 1 || Items()->Get(0) != text) {
        Items()->Clear();
        Items()->Add(text);
    }
    if (ItemIndex() != 0) SetItemIndex(0);
}

TCfgListBox::TCfgListBox(TComponent* owner) : TListBox(owner) { SetStyle(lbOwnerDrawFixed); }
const TClassInfo& TCfgListBox::ClassInfo() { return DefineCfgClass<TCfgListBox, TListBox>("TCfgListBox"); }

void TCfgListBox::SetEntry(TINIEntry* entry) {
    entry_ = entry;
    if (entry && ItemIndex() != entry->AsInteger()) SetItemIndex(entry->AsInteger());
}

void TCfgListBox::Click() {
    TListBox::Click();
    if (entry_) entry_->SetAsInteger(ItemIndex());
}

TCfgCheckGroup::TCfgCheckGroup(TComponent* owner) : TCheckGroup(owner) {
    SetBorderStyle(bsSingle);
    SetOnCheckBoxClick([this](TObject*, int32_t index, bool checked) { WriteBack(index, checked); });
}

const TClassInfo& TCfgCheckGroup::ClassInfo() { return DefineCfgClass<TCfgCheckGroup, TCheckGroup>("TCfgCheckGroup"); }

void TCfgCheckGroup::SetEntry(TINIEntry* entry) {
    entry_ = entry;
    auto* items = dynamic_cast<TCheckedItems*>(entry);
    if (!items) return;
    // The boxes report being set as clicks; showing the value is no change of it.
    showing_ = true;
    // The destructor clears showing_ even when a call in the loop throws; left set, it would make
    // WriteBack drop each later click.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{showing_};
    for (int32_t i = 0; i < Items()->Count(); ++i) {
        if (items->GetChecked(i)) CheckItem(i);
        else UncheckItem(i);
    }
}

void TCfgCheckGroup::WriteBack(int32_t index, bool checked) {
    if (showing_) return;
    if (auto* items = dynamic_cast<TCheckedItems*>(entry_)) items->SetChecked(index, checked);
}

void RegisterCfgControlClasses() {
    RegisterComponentClass<TCfgSeparator>();
    RegisterComponentClass<TCfgButton>();
    RegisterComponentClass<TCfgPaintBox>();
    RegisterComponentClass<TCfgSpinEdit>();
    RegisterComponentClass<TCfgMaskEdit>();
    RegisterComponentClass<TCfgDateEdit>();
    RegisterComponentClass<TCfgShortCutEdit>();
    RegisterComponentClass<TCfgColorEdit>();
    RegisterComponentClass<TCfgCheckBox>();
    RegisterComponentClass<TCfgCheckBoxSC>();
    RegisterComponentClass<TCfgRadioGroup>();
    RegisterComponentClass<TCfgComboBox>();
    RegisterComponentClass<TCfgListBox>();
    RegisterComponentClass<TCfgCheckGroup>();
}

}  // namespace norvane
