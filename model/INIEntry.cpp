#include "norvane/model/INIEntry.h"

#include "norvane/controls/INICtrl.h"
#include "norvane/model/INIPage.h"
#include "norvane/model/INISection.h"
#include "norvane/model/Norvane.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/core/Warnings.h"
#include "norvane/platform/ui/Menus.h"
#include "norvane/storage/INILayers.h"

namespace norvane {

// --- TINIEntry ---------------------------------------------------------------------------

TINIEntry::TINIEntry(TComponent* owner) : TINIField(owner) {
    isEntry_ = true;
    SetDisplayWidth(8);
}

TINIEntry* TINIField::AsEntry() { return isEntry_ ? static_cast<TINIEntry*>(this) : nullptr; }

const TClassInfo& TINIEntry::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntry>("TINIEntry", &TINIField::ClassInfo(), [](auto& p) {
        p.Integer("GroupIndex", &TINIEntry::GroupIndex, &TINIEntry::SetGroupIndex, 0);
        p.String("GroupName", &TINIEntry::GetGroupName, &TINIEntry::SetGroupName);
        p.Integer("PrivilegLevel", &TINIEntry::OwnPrivilegLevel, &TINIEntry::SetPrivilegLevel, std::nullopt,
                  [](const TINIEntry& e) { return e.OwnPrivilegLevel() != 0; });
        p.String("Hint", &TINIEntry::Hint, &TINIEntry::SetHint);
        p.template Event<TINIFieldNotifyEvent>("OnInit", &TINIEntry::OnInit, &TINIEntry::SetOnInit);
    });
    return info;
}

TINICustomSection* TINIEntry::Section() const { return dynamic_cast<TINICustomSection*>(Table()); }

int32_t TINIEntry::GetPrivilegLevel() const {
    if (auto* section = dynamic_cast<TINICustomSection*>(Owner())) return section->PrivilegLevel();
    return privilegLevel_;
}

void TINIEntry::SetPrivilegLevel(int32_t level) { privilegLevel_ = std::clamp(level, 0, 128); }

void TINIEntry::SetGroupIndex(int32_t index) {
    if (TINICustomSection* s = Section()) {
        if (s->Groups().Count() > 0) groupName_ = s->Groups().Get(index);  // raises for a bad index
        else groupName_ = s->GetGroupName(index);
    }
    groupIndex_ = index;
}

void TINIEntry::SetGroupName(const std::string& name) {
    if (TINICustomSection* s = Section()) {
        int i = s->IndexOfGroup(name);
        if (i < 0) {
            Warn(Format("Entry \"%s\" of section \"%s\" cannot go to the group \"%s\", which its section does not "
                        "have: it stays in the group \"%s\". Add the group to the section first (AddGroup).",
                        {FieldName(), s->SectionName(), name, GetGroupName()}));
            return;
        }
        groupIndex_ = i;
    }
    groupName_ = name;
}

std::string TINIEntry::GetGroupName() const {
    if (!groupName_.empty()) return groupName_;
    if (TINICustomSection* s = Section())
        return s->GetGroupName(groupIndex_ >= 0 && groupIndex_ < s->GroupCount() ? groupIndex_ : 0);
    return {};
}

void TINIEntry::Describe(TStream& stream, int32_t level) {
    // With the administrator's layers, every value that comes from somewhere says where
    // (a value from a system file is the default, and would otherwise not show).
    TINITable* table = Table();
    TNorvane* root = table ? table->FindDatabase() : nullptr;
    auto* streamed = dynamic_cast<const TINIEntryStreamed*>(this);
    const bool origins = root && streamed && root->Features().Contains(nfSystemLayers);
    const std::string origin = origins ? streamed->ValueOrigin() : std::string();
    if (!ShouldStore() && !locked_ && origin.empty()) return;
    std::string name = FieldName().empty() ? std::string("Default") : FieldName();
    std::string line = Format("%sField \"%s\"=\"%s\"", {std::string(level > 0 ? level : 0, '\t'), name, GetAsString()});
    if (locked_) line += "\t; locked by " + lockOrigin_;
    else if (!origin.empty()) line += "\t; from " + origin;
    stream.WriteString(line + "\r\n");
}

void TINIEntry::RestoreDefault() {
    if (locked_) return;  // the administrator's value is the only one it has
    SetConflicting(false);
    SetToDefault();
    ShowValue();
}

void TINIEntry::DoInit() {
    if (onInit_) onInit_(this);
}

void TINIEntry::ReadEntry() {
    SetModified(false);
    SetConflicting(false);
    ForgetStoredState();
    {
        // What the read puts in is no edit, also when the read fails half-way.
        BeginReading();
        struct EndRead {
            TINIEntry* entry;
            ~EndRead() { entry->EndReading(); }
        } endRead{this};
        SetToDefault();
        ReadValue();
    }
    if (onAfterRead_) onAfterRead_(this);
}

void TINIEntry::WriteEntry() { WriteEntryIn(WriteMode::Changed); }

void TINIEntry::WriteEntryForced() {
    SetModified(true);
    WriteEntryIn(WriteMode::Forced);
}

void TINIEntry::WriteEntryWhole() { WriteEntryIn(WriteMode::Whole); }

void TINIEntry::WriteEntryIn(WriteMode mode) {
    TINITable* table = Table();
    TNorvane* root = table ? table->FindDatabase() : nullptr;
    if (!IsAccessible(root ? root->UserPrivilegLevel() : 0)) return;
    // Neither written nor erased: what the user's store holds for it stays as it is, for
    // the day the administrator lifts the lock.
    if (locked_) return;
    try {
        if (onBeforeWrite_) onBeforeWrite_(this);
        // Left out or written, the store holds the value once the pass commits.
        savePending_ = true;
        if (mode != WriteMode::Whole && !GetModified()) return;
        if (mode == WriteMode::Whole && StoreHoldsTextNotUnderstood()) return;
        const bool store = ShouldStore() || forceWrite_;
        if (mode == WriteMode::Changed && StoreHolds(store)) {
            // Read as it stands and not changed since: the key may hold another program's
            // newer value, which stays.
        } else if (store) {
            WriteValue();
        } else {
            EraseValue();
        }
        SetConflicting(false);
    } catch (const EStoreRefusal&) {
        // The store takes nothing at all: the pass fails and says why, rather than
        // committing nothing and passing for a success.
        savePending_ = false;
        throw;
    } catch (...) {
        // One entry that cannot be written must not stop the others.
        savePending_ = false;
    }
}

void TINIEntry::PassEnded(bool committed) {
    if (savePending_ && committed) NoteSaved();
    savePending_ = false;
    PassCommitted(committed);
}

bool TINIEntry::ShouldStore() {
    bool store = true;
    if (onStoreIt_) onStoreIt_(this, store);
    return store && NeedsStoring();
}

void TINIEntry::Assign(const TPersistent* source) {
    auto* src = dynamic_cast<const TINIEntry*>(source);
    if (!src) {
        TINIField::Assign(source);
        return;
    }
    SetCalculated(src->Calculated());
    SetReadOnly(src->ReadOnly());
    SetVisible(src->Visible());
    SetGroupName(src->GetGroupName());
    SetPrivilegLevel(src->GetPrivilegLevel());
    hint_ = src->hint_;
    SetIndex(src->Index());
    captionStyle_ = src->captionStyle_;
    SetDisplayLabel(src->OwnDisplayLabel());
    SetDisplayWidth(src->DisplayWidth());
    MutableDefault() = src->DefaultValue();
    onInit_ = src->onInit_;
    SetOnChange(src->OnChange());
    SetOnFieldNameChange(src->OnFieldNameChange());
    onAfterRead_ = src->onAfterRead_;
    onBeforeWrite_ = src->onBeforeWrite_;
    onStoreIt_ = src->onStoreIt_;
    SetAsString(src->GetAsString());
}

void TINIEntry::Loaded() {
    TINIField::Loaded();
    DoInit();
    SetToDefault();
}

void TINIEntry::SetControl(TControl* control) {
    if (control_ == control) return;
    if (control_) RemoveFreeNotification(control_);
    control_ = control;
    if (control_) FreeNotification(control_);
}

TControl* TINIEntry::GetWinControl(TComponent*, TWinControl*, TCreateInfo&) {
    throw EINIError(FmtLoadStr(SINIPureVirtualCall, "GetWinControl"));
}

TControl* TINIEntry::CreateControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    GetCaption(info.Caption);
    info.CaptionStyle = captionStyle_;
    info.Calculated = Calculated();
    info.ReadOnly = ReadOnly() || locked_;
    info.LabelAbove = true;
    info.Width = std::min(DisplayWidth() * info.CharWidth, info.ColumnWidth);
    info.Height = 0;
    info.CaptionLabel = nullptr;
    TControl* c = GetWinControl(owner, parent, info);
    if (c) {
        if (parent && !c->Parent()) c->SetParent(parent);
        c->SetWidth(std::min(c->Width(), info.ColumnWidth));
        c->SetLeft(std::max(c->Left(), info.HorzBorder + info.HorzDistance));
        if (c->Height() > 0) {
            info.Height = c->Top() + c->Height() - info.Top;
            info.RowHeight = std::max(info.RowHeight, info.Height);
            if (info.RowWise) {
                if (!info.NextColumn()) {
                    info.NextRow();
                    info.StartColumns();
                }
            } else {
                info.NextRow();
            }
        }
        c->SetHint(hint_.empty() ? WithoutAccelerator(DisplayLabel()) : hint_);
        if (captionLabel_) RemoveFreeNotification(captionLabel_);
        captionLabel_ = info.CaptionLabel;
        if (captionLabel_) FreeNotification(captionLabel_);
        // A control without a caption (and that shows none of its own) is named for a
        // screen reader all the same: by its hint, else by its key.
        if (!captionLabel_ && !dynamic_cast<TCheckBox*>(c) && dynamic_cast<TWinControl*>(c))
            c->SetAccessibleName(!hint_.empty() ? hint_ : !FieldName().empty() ? FieldName() : DisplayLabel());
    }
    SetControl(c);
    marked_ = false;
    markSuffix_.clear();
    UpdateModifiedMark();
    if (c) AttachResetMenu();
    return c;
}

void TINIEntry::AttachResetMenu() {
    TINITable* table = Table();
    TNorvane* root = table ? table->FindDatabase() : nullptr;
    if (!root || !root->Features().Contains(nfModifiedMarks) || !dynamic_cast<TINIEntryStreamed*>(this)) return;
    if (!resetMenu_) {
        resetMenu_ = new TPopupMenu(this);
        FreeNotification(resetMenu_);
        AddMenuCommand(resetMenu_, Tr("Norvane::Entries", "Reset to default"), [this](TObject*) { RestoreDefault(); });
        AddMenuCommand(resetMenu_, Tr("Norvane::Entries", "Reset page to defaults"), [this](TObject*) {
            if (TINICustomSection* section = Section()) section->RestoreDefaults();
        });
        TMenuItem* one = resetMenu_->Items()->Items(0);
        resetMenu_->SetOnPopup([this, one](TObject*) { one->SetEnabled(!locked_ && (NeedsStoring() || conflicting_)); });
    }
    control_->SetPopupMenu(resetMenu_);
    if (captionLabel_) captionLabel_->SetPopupMenu(resetMenu_);
}

void TINIEntry::SetConflicting(bool value) {
    if (value == conflicting_) return;
    conflicting_ = value;
    UpdateModifiedMark();
}

void TINIEntry::Change() {
    TINIField::Change();
    UpdateModifiedMark();
}

namespace {
const char* const kModifiedMark = " \u2022";  // a small dot after the caption
const char* const kConflictMark = " \u2260";  // not equal: the store holds another value
}  // namespace

// In words: the lock glyphs are missing from the fonts many desktops have.
static std::string LockedMark() { return Tr("Norvane::Entries", " (locked)"); }

void TINIEntry::SetLocked(bool locked, const std::string& origin) {
    lockOrigin_ = locked ? origin : std::string();
    if (locked == locked_) return;
    locked_ = locked;
    if (!control_) return;
    EnableControl(enableAsked_);
    UpdateModifiedMark();
}

void TINIEntry::UpdateModifiedMark() {
    if (!control_) return;
    TINITable* table = Table();
    TNorvane* root = table ? table->FindDatabase() : nullptr;
    // Only values that are stored carry marks (links and layout entries hold none).
    const bool stored = root && dynamic_cast<TINIEntryStreamed*>(this);
    const bool modified = stored && root->Features().Contains(nfModifiedMarks) && NeedsStoring();
    const bool conflict = stored && conflicting_;
    const std::string suffix = std::string(modified ? kModifiedMark : "") + (conflict ? kConflictMark : "") +
                               (locked_ ? LockedMark() : std::string());
    marked_ = modified;
    if (suffix == markSuffix_) return;
    // The caption a person sees: a check box's own, or the label's.
    TControl* captioned = dynamic_cast<TCheckBox*>(control_) ? control_ : static_cast<TControl*>(captionLabel_);
    if (!captioned) return;
    if (markSuffix_.empty()) unmarkedCaption_ = captioned->Caption();
    captioned->SetCaption(unmarkedCaption_ + suffix);
    // A screen reader hears the caption without the painted marks (the description says
    // what they mean) and without the accelerator's "&"; " (locked)" is words, and stays.
    const std::string name = WithoutAccelerator(unmarkedCaption_) + (locked_ ? LockedMark() : std::string());
    captioned->SetAccessibleName(name);
    if (captioned != control_) control_->SetAccessibleName(name);
    std::string description = hint_.empty() ? WithoutAccelerator(DisplayLabel()) : hint_;
    control_->SetHint(
        locked_ ? description + "\n" +
                      FillArgs(Tr("Norvane::Entries", "Set by the administrator (%1); it cannot be changed here."),
                               {lockOrigin_})
                : description);
    if (locked_) description += Tr("Norvane::Entries", " (set by the administrator; it cannot be changed here)");
    if (modified) description += Tr("Norvane::Entries", " (changed from the default)");
    if (conflict)
        description += Tr("Norvane::Entries",
                          " (another program stored a different value; this one is kept until it is written or reset)");
    control_->SetAccessibleDescription(description);
    markSuffix_ = suffix;
}

void TINIEntry::SetCaption(const std::string& text) {
    if (control_ && captionLabel_) captionLabel_->SetCaption(text);
}

void TINIEntry::ShowControl(bool visible) {
    if (!control_ || !Visible()) return;
    control_->SetVisible(visible);
    if (captionLabel_) captionLabel_->SetVisible(visible);
}

void TINIEntry::EnableControl(bool enabled) {
    enableAsked_ = enabled;
    if (!control_) return;
    if (Calculated() || !CanModify() || locked_) enabled = false;
    control_->SetEnabled(enabled);
    if (captionLabel_) captionLabel_->SetEnabled(enabled);
}

void TINIEntry::BeforeDestruction() {
    // A control that outlives its entry must never write into it.
    if (TCfgControl* bound = CfgControlOf(control_)) bound->ForgetEntry();
    SetControl(nullptr);
    if (captionLabel_) RemoveFreeNotification(captionLabel_);
    captionLabel_ = nullptr;
    if (TPopupMenu* menu = resetMenu_) {
        resetMenu_ = nullptr;
        TComponent::Free(menu);
    }
    TINIField::BeforeDestruction();
}

void TINIEntry::Notification(TComponent* component, TOperation operation) {
    TINIField::Notification(component, operation);
    if (operation == opRemove && component == control_) {
        control_ = nullptr;
        // The label goes with the page; it is not used without the control anyway.
        if (captionLabel_) RemoveFreeNotification(captionLabel_);
        captionLabel_ = nullptr;
    }
    if (operation == opRemove && component == captionLabel_) captionLabel_ = nullptr;
    if (operation == opRemove && component == connectedControl_) connectedControl_ = nullptr;
    if (operation == opRemove && component == resetMenu_) resetMenu_ = nullptr;
}

// --- TINIEntryStreamed -------------------------------------------------------------------

const TClassInfo& TINIEntryStreamed::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryStreamed>("TINIEntryStreamed", &TINIEntry::ClassInfo(), [](auto& p) {
        using E = TINIEntryStreamed;
        p.Boolean("Calculated", &E::Calculated, &E::SetCalculated, false);
        p.Boolean("ReadOnly", &E::ReadOnly, &E::SetReadOnly, false);
        p.Boolean("ForceWrite", &E::ForceWrite, &E::SetForceWrite, false);
        p.Enumeration("CaptionStyle", {"csLeft", "csUp", "csWithout"}, &E::CaptionStyle, &E::SetCaptionStyle, csLeft);
        p.template Event<TINIFieldNotifyEvent>("OnChange", &E::OnChange, &E::SetOnChange);
        p.template Event<TINIFieldNotifyEvent>("OnFieldNameChange", &E::OnFieldNameChange, &E::SetOnFieldNameChange);
        p.template Event<TINIFieldNotifyEvent>("OnAfterRead", &E::OnAfterRead, &E::SetOnAfterRead);
        p.template Event<TINIFieldNotifyEvent>("OnBeforeWrite", &E::OnBeforeWrite, &E::SetOnBeforeWrite);
        p.template Event<TStoreItNotifyEvent>("OnStoreIt", &E::OnStoreIt, &E::SetOnStoreIt);
        p.Boolean("ShowInGrid", &E::ShowInGrid, &E::SetShowInGrid, false);
        p.template Component<TComponent>("ConnectedControl", &E::ConnectedControl, &E::SetConnectedControl);
    });
    return info;
}

void TINIEntryStreamed::ShowValue() {
    if (TCfgControl* bound = CfgControlOf(Control())) bound->SetEntry(this);
}

void TINIEntryStreamed::SetConnectedControl(TComponent* control) {
    if (CanConnect(control)) SetConnectedControlField(control);
}

std::string TINIEntryStreamed::StoreSectionName() const {
    TINICustomSection* section = Section();
    if (!section) throw Exception(LoadResString(SINIStreamNotAssigned));
    return section->GetFullSectionName();
}

TINIStream& TINIEntryStreamed::PassStream() const {
    if (!Table()) throw Exception(LoadResString(SINIStreamNotAssigned));
    return *Table()->GetStream();
}

void TINIEntryStreamed::EraseValue() {
    PassStream().DeleteKey(StoreSectionName(), FieldName());
    NoteWritten(false);
}

void TINIEntryStreamed::WriteValue() { WriteValueAs(false); }

void TINIEntryStreamed::ReadValue() { ReadValueAs(false); }

namespace {
// The default a read passes to learn whether the key exists, in the same call: no store
// gives back a value made of line breaks around NUL bytes.
const std::string& AbsentMark() {
    static const std::string mark = [] {
        const char text[] = "\n\0norvane: no such key\0\n";
        return std::string(text, sizeof text - 1);
    }();
    return mark;
}
}  // namespace

std::string TINIEntryStreamed::StoreWhere() const {
    TINIStream& stream = PassStream();
    return stream.GetDestination() + '\n' + stream.FileName() + '\n' + StoreSectionName();
}

void TINIEntryStreamed::ApplyLayerDefault(const TLayerValue& layer) {
    if (layer.found) {
        // An application that set another default meanwhile declared that one.
        if (!layerDefault_ || !(DefaultValue() == layerDefaultValue_)) {
            declaredDefault_ = DefaultValue();
        } else {
            // From the declared default again, as a read starts: whatever the type makes
            // of the text, nothing of the last read's value stays behind.
            MutableDefault() = declaredDefault_;
            SetToDefault();
        }
        layerDefault_ = true;
        // The administrator's text goes in as a stored text does, with the type's rules.
        SetStoredText(layer.text);
        MutableDefault() = Value();
        layerDefaultValue_ = Value();
        // The read starts from this default: reaching it is no change.
        SetModified(false);
    } else if (layerDefault_) {
        if (DefaultValue() == layerDefaultValue_) MutableDefault() = declaredDefault_;
        layerDefault_ = false;
        SetToDefault();
    }
}

void TINIEntryStreamed::LeaveLayers() {
    ApplyLayerDefault(TLayerValue{});
    SetLocked(false, {});
}

void TINIEntryStreamed::ReadValueAs(bool text) {
    TINIStream& stream = PassStream();
    const std::string section = StoreSectionName();
    TLayerValue layer;
    TINICustomSection* own = Section();
    if (TStoreLayers* layers = own ? own->PassLayers() : nullptr) layer = layers->Find(own->PassLayerSection(), FieldName());
    // An administrator's text the type makes nothing of gives no default (a lock holds).
    if (layer.found && !UnderstandsStoredText(layer.text)) layer.found = false;
    ApplyLayerDefault(layer);
    SetLocked(layer.locked, layer.origin);
    held_.known = false;
    held_.where = StoreWhere();
    if (layer.locked) {
        // The user's store is not asked: nothing it holds counts, and nothing is written.
        held_.present = false;
        held_.understood = true;
        held_.text.clear();
        origin_ = layer.origin;
        if (!layer.found) SetAsString(GetAsString());
        pending_.known = false;
        return;
    }
    std::string stored = text ? stream.ReadText(section, FieldName(), AbsentMark())
                              : stream.ReadString(section, FieldName(), AbsentMark());
    held_.present = stored != AbsentMark();
    held_.understood = !held_.present || UnderstandsStoredText(stored);
    if (held_.present && held_.understood) {
        held_.text = std::move(stored);
        SetStoredText(held_.text);
        origin_ = stream.FileName();
    } else {
        // A text the type makes nothing of reads as a missing key does, and stays in the
        // store: StoreHolds says so until a value is set.
        if (held_.present) held_.text = std::move(stored);
        else held_.text.clear();
        origin_ = layer.found ? layer.origin : std::string();
        // A missing key leaves the value as it is, through the setter as any read does.
        SetAsString(GetAsString());
    }
    // The stored text reads as the default when it is the default's own stored form.
    held_.isDefault = held_.present && !NeedsStoring() && held_.text == StoredText();
    held_.known = true;
    pending_.known = false;
}

void TINIEntryStreamed::WriteValueAs(bool text) {
    TINIStream& stream = PassStream();
    if (text) stream.WriteText(StoreSectionName(), FieldName(), StoredText());
    else stream.WriteString(StoreSectionName(), FieldName(), StoredText());
    NoteWritten(true);
}

void TINIEntryStreamed::NoteWritten(bool present) {
    pending_.where = StoreWhere();
    pending_.present = present;
    pending_.text = present ? StoredText() : std::string();
    pending_.isDefault = present && !NeedsStoring();
    pending_.understood = true;
    pending_.known = true;
}

bool TINIEntryStreamed::StoreHoldsTextNotUnderstood() const {
    return held_.known && held_.present && !held_.understood && !GetModified() && Table() && Table()->Stream() &&
           held_.where == StoreWhere();
}

bool TINIEntryStreamed::StoreHolds(bool store) const {
    if (!held_.known || !Table() || !Table()->Stream() || held_.where != StoreWhere()) return false;
    if (store) return held_.present && held_.text == StoredText();
    // A text the type makes nothing of reads as the default, as a missing key does.
    return !held_.present || held_.isDefault || !held_.understood;
}

void TINIEntryStreamed::PassCommitted(bool committed) {
    if (!pending_.known) return;
    if (committed) held_ = pending_;
    pending_.known = false;
}

void TINIEntryStreamed::Assign(const TPersistent* source) {
    TINIEntry::Assign(source);
    if (auto* src = dynamic_cast<const TINIEntryStreamed*>(source)) {
        SetConnectedControl(src->ConnectedControl());
        showInGrid_ = src->showInGrid_;
    }
}

}  // namespace norvane
