/*
 * Keeps a column of check boxes in step with a list of text lines and passes a box's click on with
 * its index. A change of the list goes through ItemsChanged to RebuildButtons, which adds or frees
 * boxes, renews captions and ends in ArrangeButtons, which measures and stacks them. While a form
 * is read, reading_ holds this back and ReadState does it once at the end.
 */
#include "norvane/controls/Chkgroup.h"

#include <algorithm>

#include "norvane/controls/Cmbcolor.h"
#include "norvane/controls/ShortCut.h"
#include "norvane/platform/core/FormData.h"

namespace norvane {

TChkGroupButton::TChkGroupButton(TCheckGroup* group) : TCheckBox(group), group_(group) {
    group_->buttons_.push_back(this);
}

TChkGroupButton::~TChkGroupButton() {
    // group_ is null when the group itself frees the box, having already taken it off the list.
    if (group_) std::erase(group_->buttons_, this);
}

TCheckGroup::TCheckGroup(TComponent* owner) : TScrollBox(owner), items_(std::make_unique<TStringList>()) {
    items_->SetOnChange([this](TObject*) { ItemsChanged(); });
    // Its boxes ("Item 1", "Item 2") say nothing of the setting they belong to: the group,
    // named by its caption, does.
    SetReadAsGroup(true);
}

TCheckGroup::~TCheckGroup() {
    // Taking each box off and clearing its group_ first keeps its destructor away from buttons_.
    // This has to happen here, as buttons_ is gone by the time the base classes are destroyed.
    while (!buttons_.empty()) {
        TChkGroupButton* b = buttons_.back();
        buttons_.pop_back();
        b->group_ = nullptr;
        TComponent::Free(b);
    }
    items_->SetOnChange(nullptr);
}

const TClassInfo& TCheckGroup::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TCheckGroup>("TCheckGroup", &TScrollBox::ClassInfo(), [](auto& p) {
        p.Strings("Items", &TCheckGroup::Items);
        p.Integer("Distance", &TCheckGroup::Distance, &TCheckGroup::SetDistance, 1);
        p.template Event<TCheckBoxClick>("OnCheckBoxClick", &TCheckGroup::OnCheckBoxClick, &TCheckGroup::SetOnCheckBoxClick);
    });
    return info;
}

TChkGroupButton* TCheckGroup::Buttons(int32_t index) const {
    if (index < 0 || index >= ButtonCount()) throw EListError(Format("List index out of bounds (%d)", {index}));
    return buttons_[index];
}

void TCheckGroup::ItemsChanged() {
    if (reading_) return;
    // Shrinking five lines to three turns a last index of 4 into 2; an empty list gives -1, the
    // value for none.
    if (lastIndex_ >= items_->Count()) lastIndex_ = items_->Count() - 1;
    RebuildButtons();
}

void TCheckGroup::ReadState(TReader& reader) {
    reading_ = true;
    // Clears reading_ even when the inherited read throws; otherwise later changes of Items would
    // go on being ignored.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{reading_};
    TScrollBox::ReadState(reader);
    // ArrangeButtons does nothing while reading_ is set, so the flag falls before the rebuild.
    reading_ = false;
    RebuildButtons();
}

// Boxes match lines by position, so a check mark stays with its place, not its text. The freeing
// loop ends because a box's destructor removes it from buttons_.
void TCheckGroup::RebuildButtons() {
    while (ButtonCount() < items_->Count()) {
        auto* b = new TChkGroupButton(this);
        b->SetVisible(false);
        b->SetEnabled(Enabled());
        b->SetOnClick([this, b](TObject*) { ButtonClicked(b); });
        b->SetParent(this);
    }
    while (ButtonCount() > items_->Count()) TComponent::Free(buttons_.back());
    for (int32_t i = 0; i < ButtonCount(); ++i) buttons_[i]->SetCaption(items_->Get(i));
    if (lastIndex_ >= 0 && lastIndex_ < ButtonCount()) {
        // Makes ButtonClicked drop any click that setting the box raises.
        updating_ = true;
        buttons_[lastIndex_]->SetChecked(true);
        updating_ = false;
    }
    ArrangeButtons();
}

void TCheckGroup::ArrangeButtons() {
    if (buttons_.empty() || reading_) return;
    TCanvas measure;
    measure.Font().Assign(&Font());
    // A box is as high as its caption, and never lower than its style needs to show the
    // check indicator whole (the indicator is taller than the default font's text).
    int32_t top = 5;
    // With distance_ 1 and boxes 17 high, the tops are 5, 23 and 41.
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        TRect r = Rect(0, 0, 0, 0);
        measure.DrawText(buttons_[i]->Caption(), r, DT_CALCRECT | DT_SINGLELINE);
        TPoint hint = buttons_[i]->StyleSizeHint();
        int32_t cy = std::max(r.Height(), hint.Y);
        buttons_[i]->SetBounds(8, top, std::max(r.Width() + 20, hint.X), cy);
        buttons_[i]->SetVisible(true);
        top += cy + distance_;
    }
    UpdateRange();
}

void TCheckGroup::SetDistance(int32_t distance) {
    if (distance == distance_) return;
    distance_ = distance;
    SetVertScrollBarPosition(0);
    SetHorzScrollBarPosition(0);
    ArrangeButtons();
}

void TCheckGroup::ButtonClicked(TChkGroupButton* button) {
    if (updating_) return;
    auto it = std::find(buttons_.begin(), buttons_.end(), button);
    if (it == buttons_.end()) return;
    // Set before the handlers run, so that they see the new LastIndex.
    lastIndex_ = static_cast<int32_t>(it - buttons_.begin());
    Click();
    if (onCheckBoxClick_) onCheckBoxClick_(this, lastIndex_, button->Checked());
}

void TCheckGroup::CheckItem(int32_t index) {
    if (index < 0 || index >= ButtonCount()) return;
    buttons_[index]->SetChecked(true);
    Invalidate();
}

void TCheckGroup::UncheckItem(int32_t index) {
    if (index < 0 || index >= ButtonCount()) return;
    buttons_[index]->SetChecked(false);
    Invalidate();
}

void TCheckGroup::SetEnabled(bool value) {
    TScrollBox::SetEnabled(value);
    // Boxes made later take the group's state in RebuildButtons.
    for (TChkGroupButton* b : buttons_) b->SetEnabled(value);
}

void TCheckGroup::FontChanged() {
    TScrollBox::FontChanged();
    ArrangeButtons();
}

void RegisterCheckGroupClasses() {
    RegisterComponentClass<TCheckGroup>();
    RegisterComponentClass<TComboGetColor>();
    RegisterShortCutClasses();
}

}  // namespace norvane
