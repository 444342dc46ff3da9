/*
 * Shows the pages of a settings root in a window of its own and turns its buttons into calls that
 * write, revert or reset that root. SetSettings attaches the root and listens to its changes, so
 * that Apply follows what is unsaved. Prepare, run by both Open and Execute, creates the pages the
 * first time and afterwards only shows the values again. Ok and Cancel settle the values before
 * they close, and closing_ tells CloseQuery so; a close without that flag is treated as a cancel.
 * The root is not owned: Notification forgets it when it is removed.
 */
#include "norvane/dialogs/SettingsDialog.h"

#include <algorithm>

#include "norvane/model/Norvane.h"
#include "norvane/persistence/FSaver.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/core/Warnings.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/StdCtrls.h"
#include "norvane/storage/INIDirs.h"

namespace norvane {

namespace {
constexpr int32_t kButtonWidth = 92, kButtonHeight = 26, kGap = 8;
const char* const kPlacementRecord = "SettingsDialog";

// A button after the ones the panel holds: as wide as its caption needs (a translation runs
// longer than the English), at least the standard width; the panel grows to hold it.
TBitBtn* AddButton(TSettingsDialog* form, TPanel* parent, const std::string& caption, const std::string& hint,
                   std::function<void()> action) {
    auto* b = new TBitBtn(form);
    b->SetParent(parent);
    b->SetCaption(caption);
    b->SetHint(hint);
    // The new button already has the panel as parent, so the loop leaves it out. The first button
    // starts at 8 and, 92 wide, makes the panel 108 wide; the second then starts at 8 + 92 + 8 =
    // 108.
    int32_t left = kGap;
    for (int32_t i = 0; i < parent->ControlCount(); ++i)
        if (parent->Controls(i) != b)
            left = std::max(left, parent->Controls(i)->Left() + parent->Controls(i)->Width() + kGap);
    const int32_t width = std::max(kButtonWidth, b->StyleSizeHint().X);
    b->SetBounds(left, kGap, width, kButtonHeight);
    parent->SetWidth(left + width + kGap);
    b->SetOnClick([action = std::move(action)](TObject*) { action(); });
    return b;
}

TPanel* AddPanel(TComponent* owner, TWinControl* parent, TAlign align, int32_t size) {
    auto* p = new TPanel(owner);
    p->SetParent(parent);
    p->SetCaption("");
    p->SetBevelOuter(bvNone);
    p->SetAlign(align);
    // The size is a height for a bottom panel and a width for the others; a client panel passes 0,
    // as its alignment gives it the space that is left.
    if (align == alBottom) p->SetHeight(size);
    else p->SetWidth(size);
    return p;
}
}  // namespace

const TClassInfo& TSettingsDialog::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TSettingsDialog>("TSettingsDialog", &TForm::ClassInfo(), [](auto&) {});
    return info;
}

TSettingsDialog::TSettingsDialog(TComponent* owner) : TForm(owner) {
    SetCaption(Tr("Norvane::SettingsDialog", "Settings"));
    SetBounds(120, 100, 600, 460);
    SetMinTrackSize(420, 260);
    bar_ = AddPanel(this, this, alBottom, kButtonHeight + 2 * kGap);
    // Both button panels start one gap wide, and AddButton widens them with each button.
    TPanel* left = AddPanel(this, bar_, alLeft, kGap);
    TPanel* right = AddPanel(this, bar_, alRight, kGap);
    defaults_ = AddButton(this, left, Tr("Norvane::SettingsDialog", "&Defaults"),
                          Tr("Norvane::SettingsDialog", "Put the defaults on the page shown"),
                          [this] { RestorePageDefaults(); });
    allDefaults_ =
        AddButton(this, left, Tr("Norvane::SettingsDialog", "A&ll defaults"),
                  Tr("Norvane::SettingsDialog", "Put the defaults on every page"), [this] { RestoreAllDefaults(); });
    ok_ = AddButton(this, right, Tr("Norvane::SettingsDialog", "OK"),
                    Tr("Norvane::SettingsDialog", "Save the settings and close"), [this] { Ok(); });
    apply_ = AddButton(this, right, Tr("Norvane::SettingsDialog", "&Apply"),
                       Tr("Norvane::SettingsDialog", "Save the settings"), [this] { Apply(); });
    cancel_ =
        AddButton(this, right, Tr("Norvane::SettingsDialog", "Cancel"),
                  Tr("Norvane::SettingsDialog", "Put back the settings as saved and close"), [this] { Cancel(); });
    ok_->SetDefault(true);
    cancel_->SetCancel(true);
    pages_ = AddPanel(this, this, alClient, 0);
    placement_ = new TFormSaver(this);
    placement_->SetOnGetSectionName([](TObject*, std::string& name) { name = kPlacementRecord; });
    // No root is set yet, so this disables Apply and both defaults buttons.
    UpdateButtons();
}

// The listener captures this dialog; left in a root that lives longer, it would call a destroyed
// object.
TSettingsDialog::~TSettingsDialog() { Unsubscribe(); }

// Must run while root_ still points to the root that gave out the id. Clearing the id makes a
// second call harmless.
void TSettingsDialog::Unsubscribe() {
    if (root_ && listener_) root_->RemoveChangeListener(listener_);
    listener_ = 0;
}

void TSettingsDialog::SetSettings(TNorvane* root) {
    // Setting the same root again keeps its built pages and the listener.
    if (root == root_) return;
    Unsubscribe();
    if (root_) RemoveFreeNotification(root_);
    root_ = root;
    // Pages built for an earlier root do not count: the next Prepare creates those of the new one.
    built_ = false;
    if (root_) {
        FreeNotification(root_);
        listener_ = root_->AddChangeListener([this](TINIField* entry) {
            // A keystroke that leaves its value unsaved needs no walk through every entry.
            auto* changed = dynamic_cast<TINIEntry*>(entry);
            // One accessible unsaved entry is enough to enable Apply. Any other change may have
            // removed the last difference, for instance a value typed back to its saved state, and
            // only the full check in UpdateButtons can tell.
            if (changed && changed->Unsaved() && changed->IsAccessible(root_->UserPrivilegLevel()))
                apply_->SetEnabled(true);
            else UpdateButtons();
        });
    }
    UpdateButtons();
}

void TSettingsDialog::Notification(TComponent* component, TOperation operation) {
    TForm::Notification(component, operation);
    if (operation == opRemove && component == root_) {
        // The root is going away, so its listener is only forgotten; with both fields cleared, the
        // destructor does not call into it.
        root_ = nullptr;
        listener_ = 0;
        built_ = false;
    }
}

void TSettingsDialog::UpdateButtons() {
    const bool any = root_ != nullptr;
    apply_->SetEnabled(any && root_->HasUnsavedChanges());
    defaults_->SetEnabled(any);
    allDefaults_->SetEnabled(any);
}

TINICustomSection* TSettingsDialog::ShownSection() const {
    if (!root_ || root_->SectionCount() == 0) return nullptr;
    TTabControl* tabs = root_->TabControl();
    // The tab index counts only when there are several sections; a single section, or a root
    // without tab control, gives index 0. An index of -1, no tab chosen, fails the range check
    // below and gives null.
    const int32_t index = tabs && root_->SectionCount() > 1 ? tabs->TabIndex() : 0;
    return index >= 0 && index < root_->SectionCount() ? root_->Sections(index) : nullptr;
}

void TSettingsDialog::Open() {
    Prepare();
    Show();
}

void TSettingsDialog::Prepare() {
    // Read at the first show (the saver restores then), written at each close.
    placement_->SetINIFileName(PlacementFile());
    if (root_ && !built_) {
        // The parent comes first, so that CreatePages finds the dialog's page area to build in.
        root_->SetParent(pages_);
        root_->CreatePages();
        built_ = true;
        WarnOfSharedAccelerators();
    } else if (root_) {
        // The controls exist from an earlier showing but may hold old text, so each section shows
        // its values anew.
        root_->ForEachSection(root_->PrivateModes(), true, [](TINICustomSection* s) { s->ShowValues(); });
    }
    UpdateButtons();
}

void TSettingsDialog::WarnOfSharedAccelerators() {
    // A caption that shares a button's Alt key makes that key only move the focus between
    // them: the button can no longer be pressed with it. Every page counts, shown or not.
    root_->ForEachSection(root_->PrivateModes(), true, [&](TINICustomSection* section) {
        for (int32_t i = 0; i < section->FieldCount(); ++i) {
            auto* entry = section->Fields(i)->AsEntry();
            if (!entry || !entry->Visible()) continue;
            const char accel = AcceleratorChar(entry->DisplayLabel());
            if (!accel) continue;
            // OK and Cancel are not compared, as their English captions carry no Alt key.
            for (TBitBtn* button : {defaults_, allDefaults_, apply_})
                if (AcceleratorChar(button->Caption()) == accel)
                    Warn("Settings dialog: the caption \"" + entry->DisplayLabel() + "\" of [" + section->SectionName() + "] " +
                         entry->FieldName() + " has the Alt key of the button \"" + WithoutAccelerator(button->Caption()) +
                         "\" (Alt+" + std::string(1, accel) + "), which then only moves the focus between them. Give the caption another letter.");
        }
    });
}

void TSettingsDialog::SetVisible(bool value) {
    const bool wasVisible = Visible();
    TForm::SetVisible(value);
    // Only the step from hidden to shown moves the focus; a repeated call leaves it where the
    // person put it.
    if (!value || wasVisible) return;
    TINICustomSection* shown = ShownSection();
    // Falls back to the whole page area when no section is shown or its panel has no control to
    // select.
    if (!(shown && shown->EditPanel() && shown->EditPanel()->SelectFirst())) pages_->SelectFirst();
}

bool TSettingsDialog::SelectNextPage(bool forward) {
    TTabControl* tabs = root_ ? root_->TabControl() : nullptr;
    return tabs && tabs->SelectNextPage(forward);
}

bool TSettingsDialog::Execute() {
    Prepare();
    // A window shown already would not become modal: the windows behind it would still
    // take keys and clicks.
    if (Visible()) Hide();
    const TModalResult result = ShowModal();
    // Closed another way than by OK (the close box, the window manager): as Cancel.
    if (result != mrOk && root_) root_->RevertToSaved();
    return result == mrOk;
}

bool TSettingsDialog::Apply() {
    // Having no root counts as success, so Ok can still close the dialog.
    if (!root_) return true;
    try {
        root_->Write();
    } catch (const Exception& e) {
        // What was typed stays on the pages: the person may free the store and try again.
        MessageBox(e.Message(), WithoutAccelerator(Caption()));
        // A failed write may have stored part of the values, so the state of Apply is worked out
        // again.
        UpdateButtons();
        return false;
    }
    UpdateButtons();
    return true;
}

void TSettingsDialog::Ok() {
    // A refused write ends here, with the dialog open and the typed values kept.
    if (!Apply()) return;
    // Close asks CloseQuery, which would revert and save the place a second time without this
    // flag. It is dropped again at the end, so that the close box works as a cancel at the next
    // showing.
    closing_ = true;
    SavePlacement();
    SetModalResult(mrOk);
    if (Visible()) Close();
    closing_ = false;
}

void TSettingsDialog::Cancel() {
    // Reverting comes before closing, because CloseQuery leaves the values alone while closing_ is
    // set.
    if (root_) root_->RevertToSaved();
    closing_ = true;
    SavePlacement();
    SetModalResult(mrCancel);
    if (Visible()) Close();
    closing_ = false;
}

bool TSettingsDialog::CloseQuery() {
    // The inherited check goes first: if it refuses the close, nothing has been reverted.
    if (!TForm::CloseQuery()) return false;
    if (!closing_) {
        // The close box: the values go back as Cancel puts them.
        if (root_) root_->RevertToSaved();
        SavePlacement();
    }
    return true;
}

void TSettingsDialog::RestorePageDefaults() {
    if (TINICustomSection* section = ShownSection()) section->RestoreDefaults();
}

void TSettingsDialog::RestoreAllDefaults() {
    if (!root_) return;
    // Pages the person cannot see lose their values too: asked first (No is the default).
    if (root_->SectionCount() > 1 &&
        !AskYesNo(Tr("Norvane::SettingsDialog",
                     "Put the defaults on every page? The values on the other pages are reset too."),
                  WithoutAccelerator(Caption())))
        return;
    // Lives to the end of the function, so it spans the resets of all the sections.
    TNorvane::TChangeBatch batch(root_);
    root_->ForEachSection(root_->PrivateModes(), true, [](TINICustomSection* s) { s->RestoreDefaults(); });
}

// A file set by the caller wins, then the user's copy of the root's own file, then the default
// store.
std::string TSettingsDialog::PlacementFile() const {
    if (!placementFile_.empty()) return placementFile_;
    if (root_ && root_->Destination() == "File" && !root_->FileName().empty()) {
        const TDirs& dirs = root_->Dirs();
        return ExpandPrivateFileName(pmUserPrivate, dirs.Public(), dirs.Group(), dirs.User(), root_->FileName());
    }
    // The name is appended directly, so the directory has to end with its separator.
    return DefaultStoreDirectory() + ApplicationName() + ".ini";
}

void TSettingsDialog::SavePlacement() {
    // Called in the middle of closing, where an exception from the store would leave closing_ set
    // and the window open.
    try {
        placement_->Save();
    } catch (const Exception&) {
        // The place is a comfort; the settings themselves were saved or put back.
    }
}

}  // namespace norvane
