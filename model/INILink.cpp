/*
 * Entries that stand for a whole section instead of a single value. Reading, writing, erasing,
 * showing and resetting are forwarded to the linked section, and with no section linked those
 * calls do nothing. Entry and section point at each other, so linking, unlinking and destruction
 * have to keep both pointers in step. One kind hosts its section in a panel as wide as the column;
 * another creates its own multi-section, configures it from its field name and table, and can
 * exchange keys with a list box or combo box.
 */
#include "norvane/model/INILink.h"

#include "norvane/model/INIPage.h"
#include "norvane/model/Norvane.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/ExtCtrls.h"
#include "norvane/platform/ui/StdCtrls.h"

namespace norvane {

// --- TINIEntryLink -------------------------------------------------------------------------

TINIEntryLink::TINIEntryLink(TComponent* owner) : TINIEntry(owner) {}

const TClassInfo& TINIEntryLink::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryLink>("TINIEntryLink", &TINIEntry::ClassInfo(), [](auto&) {});
    return info;
}

// Links the section in place of the present one, which is unlinked but not freed. Passing null
// only unlinks, and passing the section already held changes nothing.
void TINIEntryLink::SetSection(TINICustomSection* section) {
    if (section == section_) return;
    ReleaseSection();
    if (!section) return;
    // A section has one link: the one it had lets go of it.
    if (auto* other = dynamic_cast<TINIEntryLink*>(section->LinkEntry()); other && other != this) other->ReleaseSection();
    section_ = section;
    // Asks to be told when the section is destroyed, so that Notification can clear the pointer
    // before it dangles.
    FreeNotification(section);
    section->SetLinkEntry(this);
    section->SetDatabase(nullptr);
    // The level is copied at the moment of linking; this method does not carry over a later change
    // of the section's level.
    SetPrivilegLevel(section->PrivilegLevel());
}

// Unlinks both sides without freeing the section. The field is cleared before the section is
// touched, so a call coming back into this entry finds no section. The section's back pointer is
// reset only while it still names this entry, which leaves a newer link intact.
void TINIEntryLink::ReleaseSection() {
    TINICustomSection* section = section_;
    if (!section) return;
    section_ = nullptr;
    RemoveFreeNotification(section);
    if (section->LinkEntry() == this) section->SetLinkEntry(nullptr);
}

void TINIEntryLink::Describe(TStream& stream, int32_t level) {
    if (!section_) return;
    // The section's values are those of its holder's current record: its store names
    // follow the holder now.
    section_->UpdateParentPath();
    section_->Describe(stream, level);
}

void TINIEntryLink::ReadValue() {
    if (section_) section_->Read();
}

void TINIEntryLink::WriteValue() {
    if (section_) section_->Write();
}

void TINIEntryLink::EraseValue() {
    if (section_) section_->Erase();
}

void TINIEntryLink::ShowValue() {
    if (section_) section_->ShowValues();
}

void TINIEntryLink::ShowControl(bool visible) {
    // Without a section the host control is left as it is too, since the base call below is not
    // reached.
    if (!section_) return;
    if (visible) section_->ShowControls();
    else section_->HideControls();
    // The host panel and its caption go with the section's controls.
    TINIEntry::ShowControl(visible);
}

void TINIEntryLink::EnableControl(bool enabled) {
    if (!section_) return;
    if (enabled) section_->EnableControls();
    else section_->DisableControls();
    TINIEntry::EnableControl(enabled);
}

void TINIEntryLink::RestoreDefault() {
    if (section_) section_->RestoreDefaults();
}

void TINIEntryLink::DoInit() {
    // A section still being loaded initialises itself in its own Loaded; asking it here
    // too would fire its OnInit twice for one load.
    if (section_ && !section_->ComponentState().Contains(csLoading)) section_->DoInit();
}

void TINIEntryLink::SetToDefault() {
    if (section_) section_->SetToDefaults();
}

void TINIEntryLink::ExchangeConnected(bool toEntry) {
    if (section_) section_->ExchangeConnected(toEntry);
}

// Reports the section only when something else owns it; one created by the entry itself, as in
// TINIEntrySaveList, is passed over.
void TINIEntryLink::GetChildren(const TGetChildProc& proc, TComponent* /*root*/) const {
    if (section_ && section_->Owner() != this) proc(section_);
}

void TINIEntryLink::Notification(TComponent* component, TOperation operation) {
    TINIEntry::Notification(component, operation);
    if (operation == opRemove && component == section_) section_ = nullptr;
}

// The entry takes its section down with it, whoever owns that section. Unlinking comes first, so
// the dying section no longer refers to this entry; the local pointer is needed because
// ReleaseSection clears the field.
void TINIEntryLink::BeforeDestruction() {
    if (TINICustomSection* section = section_) {
        ReleaseSection();
        TComponent::Free(section);
    }
    TINIEntry::BeforeDestruction();
}

// --- TINIEntrySubSection -------------------------------------------------------------------

const TClassInfo& TINIEntrySubSection::ClassInfo() {
    static const TClassInfo info =
        TClassInfo::Define<TINIEntrySubSection>("TINIEntrySubSection", &TINIEntryLink::ClassInfo(), [](auto&) {});
    return info;
}

void TINIEntrySubSection::GetLinkedChildren(const TGetChildProc& proc) const {
    if (section_ && section_->Owner() != this) proc(section_);
}

namespace {
// What is left of the column below the cursor; the whole column when nothing is.
int32_t RestOfColumn(const TCreateInfo& info) {
    // With a column height of 400, a border of 8 and a distance of 4, the column ends at 412: a
    // cursor at 300 leaves 112, while one at 412 leaves 0 and yields the full 400.
    int32_t rest = info.ColumnHeight + info.VertBorder + info.VertDistance - info.Top;
    return rest < 1 ? info.ColumnHeight : rest;
}
}  // namespace

// The panel takes the whole column width and the section's own height, or the rest of the column
// when that height is zero or less. No section gives no control.
TControl* TINIEntrySubSection::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    if (!section_) return nullptr;
    info.Width = info.ColumnWidth;
    info.Height = section_->Height() > 0 ? section_->Height() : RestOfColumn(info);
    auto* panel = CreatePlainControl<TCfgSubPanel>(owner, parent, info);
    panel->SendToBack();
    return panel;
}

// --- TINIEntrySaveList ---------------------------------------------------------------------

TINIEntrySaveList::TINIEntrySaveList(TComponent* owner) : TINIEntryLink(owner) {
    // Owned by this entry, so GetChildren does not report it.
    section_ = new TINICustomMultiSection(this);
    section_->SetLinkEntry(this);
}

const TClassInfo& TINIEntrySaveList::ClassInfo() {
    static const TClassInfo info =
        TClassInfo::Define<TINIEntrySaveList>("TINIEntrySaveList", &TINIEntryLink::ClassInfo(), [](auto& p) {
            using E = TINIEntrySaveList;
            p.Enumeration("CaptionStyle", {"csLeft", "csUp", "csWithout"}, &E::CaptionStyle, &E::SetCaptionStyle, csLeft);
            p.Strings("StaticList", [](E& e) -> TStrings* { return e.StaticList(); },
                      [](const E& e) { return e.StaticList()->Count() > 0; });
            p.Enumeration("PanelMode", {"pmComboList", "pmMemo"}, &E::PanelMode, &E::SetPanelMode, pmComboList);
            // Matters only in pmMemo mode, where zero or less means the rest of the column.
            p.Integer("LineCount", &E::LineCount, &E::SetLineCount, 8);
        });
    return info;
}

TStrings* TINIEntrySaveList::StaticList() const { return &List()->StaticSections(); }

void TINIEntrySaveList::SetStaticList(const TStrings* list) { List()->SetStaticSections(list); }

// The mode is also kept here because ConfigureSection applies it to the list again.
void TINIEntrySaveList::SetPanelMode(TPanelMode mode) {
    panelMode_ = mode;
    if (List()) List()->SetPanelMode(mode);
}

// Runs when the entry joins a table and overwrites the list's name, key compression, buttons,
// group type and panel mode, so settings made directly on the list before that are lost.
void TINIEntrySaveList::ConfigureSection() {
    TINICustomMultiSection* list = List();
    if (!list) return;
    list->SetSectionName(FieldName());
    if (TINITable* table = Table()) list->TakeStoreSettings(*table);
    list->SetLinkEntry(this);
    list->SetCompressKey(ciNo);
    list->SetButtons(TMultiSectionButtons{isSave, isDelete, isChange, isExchange});
    list->SetGroupType(gtCascade);
    list->SetPanelMode(panelMode_);
}

// The field name doubles as the list's section name, so a rename has to reach the list as well.
void TINIEntrySaveList::FieldNameChanged() {
    TINIEntryLink::FieldNameChanged();
    if (List()) List()->SetSectionName(FieldName());
}

void TINIEntrySaveList::AddedToTable() {
    TINIEntryLink::AddedToTable();
    ConfigureSection();
}

// Replaces the inherited forwarding to SetToDefaults: the default of a list is its static keys.
void TINIEntrySaveList::SetToDefault() {
    if (List()) List()->CopyStaticKeys();
}

TControl* TINIEntrySaveList::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    if (!section_) return nullptr;
    const bool toColumnEnd = panelMode_ == pmMemo && lineCount_ <= 0;
    if (panelMode_ == pmMemo) {
        info.Height = lineCount_ > 0 ? lineCount_ * info.LineHeight : RestOfColumn(info);
        if (info.Height < 1) info.Height = info.ColumnHeight;
    } else {
        // Widened by 160 but never past the column: a width of 100 in a column of 220 becomes 220,
        // not 260.
        info.Width = std::min(info.Width + 160, info.ColumnWidth);
        info.Height = info.LineHeight + 12;
    }
    auto* panel = CreateCaptionedControl<TCfgSubPanel>(owner, parent, info);
    // The rest of the column is measured from the caption; a caption above the memo would
    // push its end past the column, under a scroll bar.
    const int32_t columnEnd = info.ColumnHeight + info.VertBorder + info.VertDistance;
    // Example: the column ends at 412 and the cursor is at 10, so the height asked for is 402. If
    // a caption moves the panel down to 26 it would end at 428, and its height is cut to 386.
    if (toColumnEnd && panel->Top() < columnEnd && panel->Top() + panel->Height() > columnEnd)
        panel->SetHeight(columnEnd - panel->Top());
    panel->SendToBack();
    return panel;
}

// Null is accepted so that a connection can be cleared.
bool TINIEntrySaveList::CanConnect(TPersistent* control) const {
    return !control || dynamic_cast<TListBox*>(control) || dynamic_cast<TComboBox*>(control);
}

void TINIEntrySaveList::SetConnectedControl(TComponent* control) {
    // A control of another kind is ignored, and the earlier connection stays.
    if (CanConnect(control)) SetConnectedControlField(control);
}

void TINIEntrySaveList::ExchangeConnected(bool toEntry) {
    TINICustomMultiSection* list = List();
    TComponent* connected = ConnectedControl();
    if (!list || !connected) return;
    // A list box exchanges the keys alone; a combo box also carries the current key in its text.
    if (auto* box = dynamic_cast<TListBox*>(connected)) {
        if (toEntry) list->AssignKeys(box->Items());
        else box->Items()->Assign(&list->Keys());
    } else if (auto* combo = dynamic_cast<TComboBox*>(connected)) {
        if (toEntry) {
            list->AssignKeys(combo->Items());
            // Selected after the keys are replaced, so that the choice is made in the new list.
            list->SelectKey(combo->Text());
        } else {
            combo->Items()->Assign(&list->Keys());
            // Set after the items, so that replacing them cannot disturb the text.
            combo->SetText(list->CurrentKey());
        }
    }
}

}  // namespace norvane
