#include "norvane/controls/ShortCut.h"

#include "norvane/platform/core/FormData.h"
#include "norvane/storage/INIUtils.h"

namespace norvane {

TEditShortCut::TEditShortCut(TComponent* owner) : TEdit(owner) {
    SetReadOnly(true);
    SetEnabled(false);
}

const TClassInfo& TEditShortCut::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TEditShortCut>("TEditShortCut", &TEdit::ClassInfo(), [](auto&) {});
    return info;
}

void TEditShortCut::KeyDown(uint16_t& key, TShiftState shift) {
    TEdit::KeyDown(key, shift);
    // A modifier alone is the start of a combination, not a shortcut: Shift on its way to
    // Shift+Tab, or Ctrl before Ctrl+Tab, would otherwise replace the value as the focus
    // passes through.
    if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) return;
    shortCut_ = norvane::ShortCut(key, shift);
    SetText(TrimBlanks(ShortCutToDisplayText(shortCut_)));
    // Space and Enter alone show their names for a moment, then clear the shortcut.
    TShiftState modifiers = shift * TShiftState{ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle};
    if (modifiers.Empty() && (key == VK_SPACE || key == VK_RETURN)) {
        shortCut_ = 0;
        SetText("");
    }
}

TCheckBoxWithSC::TCheckBoxWithSC(TComponent* owner) : TCheckBox(owner), saveCaption_(Caption()) {}

TCheckBoxWithSC::~TCheckBoxWithSC() { SetBorrowEdit(nullptr); }

const TClassInfo& TCheckBoxWithSC::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TCheckBoxWithSC>("TCheckBoxWithSC", &TCheckBox::ClassInfo(), [](auto& p) {
        p.template Component<TEditShortCut>("BorrowEdit", &TCheckBoxWithSC::BorrowEdit, &TCheckBoxWithSC::SetBorrowEdit);
        // Write only: it is never stored.
        p.String("SaveCaption", &TCheckBoxWithSC::SaveCaption, &TCheckBoxWithSC::SetSaveCaption, std::nullopt,
                 [](const TCheckBoxWithSC&) { return false; });
    });
    return info;
}

void TCheckBoxWithSC::SetBorrowEdit(TEditShortCut* edit) {
    if (borrowEdit_) RemoveFreeNotification(borrowEdit_);
    borrowEdit_ = edit;
    if (borrowEdit_) FreeNotification(borrowEdit_);
}

void TCheckBoxWithSC::SetShortCutText(const std::string& suffix) { SetCaption(saveCaption_ + suffix); }

void TCheckBoxWithSC::KeyDown(uint16_t& key, TShiftState shift) {
    if (borrowEdit_) borrowEdit_->KeyDown(key, shift);
}

void TCheckBoxWithSC::Notification(TComponent* component, TOperation operation) {
    TCheckBox::Notification(component, operation);
    if (operation == opRemove && component == borrowEdit_) borrowEdit_ = nullptr;
}

void RegisterShortCutClasses() {
    RegisterComponentClass<TEditShortCut>();
    RegisterComponentClass<TCheckBoxWithSC>();
}

}  // namespace norvane
