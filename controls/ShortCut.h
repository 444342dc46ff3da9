#pragma once
// An edit in which a shortcut is defined by pressing it, and a check box that can lend
// its keyboard to one and show the shortcut after its caption.

#include "norvane/platform/ui/ShortCuts.h"
#include "norvane/platform/ui/StdCtrls.h"

namespace norvane {

// An edit in which a shortcut is defined by pressing it: it shows the shortcut's text
// ("Ctrl+S") and keeps its code.
class TEditShortCut : public TEdit {
public:
    // Read-only (typing inserts nothing) and disabled until whoever places it enables it.
    explicit TEditShortCut(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut s) { shortCut_ = s; }
    // Every key press but a modifier alone becomes the shortcut and its text; Space or Enter
    // without modifiers clear it. The key is not consumed.
    void KeyDown(uint16_t& key, TShiftState shift) override;
    // Enter clears the shortcut here; it presses no default button.
    bool WantsReturn() const override { return true; }
    // Alt with a letter is a shortcut to record, not an accelerator.
    bool WantsEveryKey() const override { return true; }

private:
    TShortCut shortCut_ = 0;
};

// A check box that can lend its keyboard to a shortcut edit and show the shortcut after
// its caption (a menu item with its shortcut on one line).
class TCheckBoxWithSC : public TCheckBox {
public:
    explicit TCheckBoxWithSC(TComponent* owner = nullptr);
    ~TCheckBoxWithSC() override;
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TEditShortCut* BorrowEdit() const { return borrowEdit_; }
    void SetBorrowEdit(TEditShortCut* edit);
    const std::string& SaveCaption() const { return saveCaption_; }
    void SetSaveCaption(const std::string& caption) { saveCaption_ = caption; }
    // Caption := SaveCaption + suffix (", Ctrl+S", or "" to show the base caption alone).
    void SetShortCutText(const std::string& suffix);
    // Keys go to the borrowed edit; the box's own OnKeyDown never runs.
    void KeyDown(uint16_t& key, TShiftState shift) override;
    bool WantsEveryKey() const override { return borrowEdit_ != nullptr; }
    void Notification(TComponent* component, TOperation operation) override;

private:
    TEditShortCut* borrowEdit_ = nullptr;
    std::string saveCaption_;
};

void RegisterShortCutClasses();

}  // namespace norvane
