#pragma once
// A scrolling column of check boxes, one per line of Items, that reports each click with
// the item's index and the box's new state.

#include "norvane/platform/ui/ExtCtrls.h"

namespace norvane {

using TCheckBoxClick = std::function<void(TObject* sender, int32_t ndx, bool checked)>;

class TCheckGroup;

// One box of a check group: it joins the group's Buttons when made and leaves them when
// it goes.
class TChkGroupButton : public TCheckBox {
public:
    explicit TChkGroupButton(TCheckGroup* group);
    ~TChkGroupButton() override;
    TCheckGroup* Group() const { return group_; }

private:
    friend class TCheckGroup;
    TCheckGroup* group_;
};

// A column of check boxes, one for each line of Items, in a scrolling frame: several may
// be checked at once.
class TCheckGroup : public TScrollBox {
public:
    explicit TCheckGroup(TComponent* owner = nullptr);
    ~TCheckGroup() override;
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TStrings* Items() const { return items_.get(); }
    // Copies the lines.
    void SetItems(const TStrings* items) { items_->Assign(items); }
    int32_t Distance() const { return distance_; }
    void SetDistance(int32_t distance);
    const TCheckBoxClick& OnCheckBoxClick() const { return onCheckBoxClick_; }
    void SetOnCheckBoxClick(TCheckBoxClick h) { onCheckBoxClick_ = std::move(h); }

    int32_t ButtonCount() const { return static_cast<int32_t>(buttons_.size()); }
    TChkGroupButton* Buttons(int32_t index) const;
    int32_t LastIndex() const { return lastIndex_; }
    // Sets a box as a user click would; an index out of range is ignored.
    void CheckItem(int32_t index);
    void UncheckItem(int32_t index);
    virtual bool CanModify() const { return true; }

    void SetEnabled(bool value) override;
    void ReadState(TReader& reader) override;

private:
    friend class TChkGroupButton;
    void ItemsChanged();
    void RebuildButtons();
    void ArrangeButtons();
    void ButtonClicked(TChkGroupButton* button);
    void FontChanged() override;

    std::unique_ptr<TStringList> items_;
    std::vector<TChkGroupButton*> buttons_;
    int32_t distance_ = 1;
    int32_t lastIndex_ = -1;
    bool reading_ = false, updating_ = false;
    TCheckBoxClick onCheckBoxClick_;
};

void RegisterCheckGroupClasses();

}  // namespace norvane
