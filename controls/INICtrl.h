#pragma once
// The bound edit controls: thin subclasses of the platform's controls and of the library's
// general controls that show an entry's value and write every change the user makes into
// the entry at once.

#include <string>

#include "norvane/controls/Chkgroup.h"
#include "norvane/controls/Cmbcolor.h"
#include "norvane/controls/ShortCut.h"
#include "norvane/platform/core/Variants.h"
#include "norvane/platform/ui/ExtCtrls.h"

namespace norvane {

class TINIEntry;

// What every bound control has: the entry it edits. The entry, for its part, watches the
// control, and tells the control when it goes itself (ForgetEntry), so that a control that
// outlives its entry writes nowhere.
class TCfgControl {
public:
    virtual ~TCfgControl() = default;
    TINIEntry* Entry() const { return entry_; }
    // Binds the entry and shows its value (again); assigns only what differs, so showing
    // a value raises no change of its own.
    virtual void SetEntry(TINIEntry* entry) { entry_ = entry; }
    void ForgetEntry() { entry_ = nullptr; }

protected:
    TINIEntry* entry_ = nullptr;
};

// The bound control of an entry's control, or null.
TCfgControl* CfgControlOf(TControl* control);

// What the check-group member needs of the entry it edits (the many-of entries).
class TCheckedItems {
public:
    virtual ~TCheckedItems() = default;
    virtual bool GetChecked(int32_t index) const = 0;
    virtual void SetChecked(int32_t index, bool value) = 0;
};

// What the combo member needs of an entry whose list is costly to make (the printers): the
// list is made when a person first reaches for it — the focus entering the combo, or its
// list dropping down — not when the combo is made.
class TDeferredItems {
public:
    virtual ~TDeferredItems() = default;
    // Makes the list if it is not made yet; the entry then shows it in the combo.
    virtual void MakeItems() = 0;
};

// What the shortcut member needs of the entry it edits: the menu-item entry whose check
// box shows the shortcut after its caption (null when none).
class TShortCutOfMenuItem {
public:
    virtual ~TShortCutOfMenuItem() = default;
    virtual TINIEntry* EntryMenuItem() const = 0;
};

// The line a separator entry draws across its column.
class TCfgSeparator : public TBevel, public TCfgControl {
public:
    explicit TCfgSeparator(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
};

// The button of a button entry: a click runs the entry's handler.
class TCfgButton : public TBitBtn, public TCfgControl {
public:
    explicit TCfgButton(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
};

// The paint box of a paint-box entry: the entry's handler paints it.
class TCfgPaintBox : public TPaintBox, public TCfgControl {
public:
    explicit TCfgPaintBox(TComponent* owner = nullptr) : TPaintBox(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
};

// The typing rules shared by the edit-like members: every change of the text goes into the
// entry; text the entry cannot take is not stored, and on leaving the control the person
// is told why and stays in it to put it right.
class TCfgTextBinding : public TCfgControl {
public:
    // Whether the text now in the control could not be stored, and why.
    bool TextRejected() const { return !rejection_.empty(); }
    const std::string& Rejection() const { return rejection_; }

protected:
    // Writes text into the entry when it takes it; remembers the refusal otherwise, and
    // the entry keeps the value it had before the edit began.
    void WriteText(const std::string& text);
    // On leaving: true when the control may be left; otherwise the message was shown and
    // the focus comes back.
    bool CheckOnExit(TWinControl* self);
    // Shows the entry's value; on leaving, the field shows what is stored (a number the
    // bounds limited, the value's own form), not what was typed.
    void ShowText(TEdit* self);
    std::string rejection_;

private:
    bool editing_ = false;
    TVariant before_;  // the value when the edit began
};

// An edit of one of the platform's edit classes with the typing rules above.
template <class Edit>
class TCfgTextEdit : public Edit, public TCfgTextBinding {
public:
    explicit TCfgTextEdit(TComponent* owner) : Edit(owner) {}
    void SetEntry(TINIEntry* entry) override {
        entry_ = entry;
        ShowText(this);
    }
    void Change() override {
        Edit::Change();
        WriteText(this->Text());
    }
    void DoExit() override {
        if (!CheckOnExit(this)) return;
        // The field shows what is kept: an emptied number field its value, 500 typed into
        // a field of 1..100 the 100 that is stored.
        ShowText(this);
        Edit::DoExit();
    }
};

// The spin edit of an integer entry on a page.
class TCfgSpinEdit : public TCfgTextEdit<TSpinEdit> {
public:
    explicit TCfgSpinEdit(TComponent* owner = nullptr) : TCfgTextEdit<TSpinEdit>(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    // A number typed part-way ("1" on the way to 14 in a field of 6..72) is below the
    // bounds only until more digits come: it is stored when the field is left, Enter is
    // pressed or typing pauses, never clamped on the way.
    void Change() override;
    void DoExit() override;
    void KeyDown(uint16_t& key, TShiftState shift) override;
    // How long typing may pause before a number typed part-way is taken.
    static constexpr int32_t kTypingPauseMs = 1500;

private:
    void TakePending();
    bool pending_ = false;
    uint32_t typed_ = 0;  // counts the changes, so that a pause is known as one
};

// The edit of a string or float entry on a page, with the entry's edit mask: what is
// typed is stored as it is typed, text the entry cannot take is refused on leaving.
class TCfgMaskEdit : public TCfgTextEdit<TMaskEdit> {
public:
    explicit TCfgMaskEdit(TComponent* owner = nullptr) : TCfgTextEdit<TMaskEdit>(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
};

// The shortcut edit of a shortcut entry on a page: the shortcut pressed is stored.
class TCfgShortCutEdit : public TEditShortCut, public TCfgControl {
public:
    explicit TCfgShortCutEdit(TComponent* owner = nullptr) : TEditShortCut(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    void SetEntry(TINIEntry* entry) override;
    void Change() override;
};

// The colour combo of a colour entry on a page: the colour chosen is stored.
class TCfgColorEdit : public TComboGetColor, public TCfgControl {
public:
    explicit TCfgColorEdit(TComponent* owner = nullptr) : TComboGetColor(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    void SetEntry(TINIEntry* entry) override;
    void Change() override;
};

// The check box of a Boolean entry on a page: checked is true.
class TCfgCheckBox : public TCheckBox, public TCfgControl {
public:
    explicit TCfgCheckBox(TComponent* owner = nullptr) : TCheckBox(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    void SetEntry(TINIEntry* entry) override;
    void Click() override;
};

// The check box of a menu-item entry on a page, which lends its keyboard to the item's
// shortcut entry and shows the shortcut after its caption.
class TCfgCheckBoxSC : public TCheckBoxWithSC, public TCfgControl {
public:
    explicit TCfgCheckBoxSC(TComponent* owner = nullptr) : TCheckBoxWithSC(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    void SetEntry(TINIEntry* entry) override;
    void Click() override;
};

// The radio group of a one-of entry shown as buttons: the item chosen is stored.
class TCfgRadioGroup : public TRadioGroup, public TCfgControl {
public:
    explicit TCfgRadioGroup(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    void SetEntry(TINIEntry* entry) override;
    void Click() override;
};

// The combo of a one-of entry (font and printer names included): the item chosen, or the
// text typed where the entry takes any text, is stored.
class TCfgComboBox : public TComboBox, public TCfgControl {
public:
    explicit TCfgComboBox(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    void SetEntry(TINIEntry* entry) override;
    void Change() override;
    void DropDown() override;
    // Shows a text that is none of the items (a value whose list is not made yet) as the
    // combo's only item, chosen.
    void ShowAlone(const std::string& text);
    void DoEnter() override;

private:
    void MakeDeferredItems();
};

// The list box of a one-of entry shown as a list: the item chosen is stored.
class TCfgListBox : public TListBox, public TCfgControl {
public:
    explicit TCfgListBox(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    void SetEntry(TINIEntry* entry) override;
    void Click() override;
};

// The check group of a many-of entry: each box is one item, checked or not.
class TCfgCheckGroup : public TCheckGroup, public TCfgControl {
public:
    explicit TCfgCheckGroup(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    void SetEntry(TINIEntry* entry) override;

private:
    void WriteBack(int32_t index, bool checked);
    bool showing_ = false;
};

void RegisterCfgControlClasses();

}  // namespace norvane
