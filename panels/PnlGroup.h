#pragma once
// The titled group panels of a section page and the page control of cascaded groups.

#include "norvane/panels/Paintext.h"
#include "norvane/platform/ui/ComCtrls.h"

namespace norvane {

// A panel with a title, a thin line under it and a scrolling area for the group's
// controls, always its third child.
class TPanelGroup : public TPanel {
public:
    explicit TPanelGroup(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TPaintTextBox* TitleBox() const { return titleBox_; }
    TBevel* TitleLine() const { return titleLine_; }
    TScrollBox* ScrollArea() const { return scrollArea_; }
    std::string TitleContext() const { return titleBox_->MessageText(); }
    void SetTitleContext(const std::string& text) { titleBox_->SetMessageText(text); }

private:
    TPaintTextBox* titleBox_;
    TBevel* titleLine_;
    TScrollBox* scrollArea_;
};

// The page control of a section page's cascaded groups: one tab for each group.
class TPanelGroupCascade : public TPageControl {
public:
    explicit TPanelGroupCascade(TComponent* owner = nullptr) : TPageControl(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
};

enum TPanelMode { pmComboList, pmMemo };

// The hints of the key bar's controls.
enum : int {
    SNextPrevKey = 20001,
    SChangeKeyOrder = 20002,
    SSaveKeyValues = 20003,
    SDeleteKey = 20004,
    SResetKeyValues = 20005,
};
std::string PanelHint(int id);

// The bar over a multi-section's page: a combo of the keys with spin buttons to step
// through and reorder them and buttons to save, delete and reset a key (combo-list mode),
// or a memo of one key per line (memo mode). It lays its controls out; the multi-section
// wires them. The key combo takes keyStyle from the start: a typing combo's editor made
// and thrown away again costs as much as the combo.
class TPanelList : public TPanel {
public:
    TPanelList(TComponent* owner, TPanelMode mode, TComboBoxStyle keyStyle = csDropDown);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TPanelMode PanelMode() const { return mode_; }
    // Combo-list mode only (null in memo mode) ...
    TComboBox* KeyCombo() const { return keyCombo_; }
    TSpinButton* SpinKey() const { return spinKey_; }
    TSpinButton* SpinOrder() const { return spinOrder_; }
    TBitBtn* ButtonSave() const { return buttonSave_; }
    TBitBtn* ButtonDelete() const { return buttonDelete_; }
    TBitBtn* ButtonClear() const { return buttonClear_; }
    // ... and memo mode only.
    TMemo* Memo() const { return memo_; }

    // The combo's text, or the memo's.
    std::string NameText() const;
    void SetNameText(const std::string& text);
    // The combo's items, or the memo's lines.
    TStrings* Items() const;
    // The combo's; 0 (and nothing written) in memo mode.
    int32_t ItemIndex() const;
    void SetItemIndex(int32_t index);

    // The sub-controls' events (empty and not kept in memo mode); the sender of each is
    // the sub-control.
    TNotifyEvent OnListChange() const;
    void SetOnListChange(TNotifyEvent h);
    TNotifyEvent OnNameChange() const;
    void SetOnNameChange(TNotifyEvent h);
    TNotifyEvent OnButtonSaveClick() const;
    void SetOnButtonSaveClick(TNotifyEvent h);
    TNotifyEvent OnButtonDeleteClick() const;
    void SetOnButtonDeleteClick(TNotifyEvent h);
    TNotifyEvent OnButtonClearClick() const;
    void SetOnButtonClearClick(TNotifyEvent h);

    // Lays the combo-list bar out from the right edge: the visible buttons, the order
    // spin button, the combo, the key spin button at the left.
    void Resize() override;
    // The spin buttons' and buttons' heights from the combo, the buttons' font a point
    // smaller than the bar's.
    void AdjustButtons();

private:
    TPanelMode mode_;
    TComboBox* keyCombo_ = nullptr;
    TSpinButton *spinKey_ = nullptr, *spinOrder_ = nullptr;
    TBitBtn *buttonSave_ = nullptr, *buttonDelete_ = nullptr, *buttonClear_ = nullptr;
    TMemo* memo_ = nullptr;
    bool layingOut_ = false;
};

// The title (and its line) at the top or the bottom of the group.
void PlaceGroupTitle(TPanelGroup* group, bool atTop);
// The tabs of a tab or page control at the top or the bottom.
void PlaceCascadeTabs(TWinControl* control, bool atTop);
// Brings every visible child that sticks out of control's width back inside, Margin
// pixels from the right edge, by shrinking it or by moving it; depth first.
void FitChildrenToWidth(TWinControl* control, int32_t margin, bool shrink);

void RegisterGroupPanelClasses();

}  // namespace norvane
