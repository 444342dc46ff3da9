/*
 * Implements the ordered field list behind a section and the field that sits in it, both
 * components read from form data. A table answers for its file name, destination and root with its
 * own value or by climbing from its link entry to the table holding that entry, up to the root.
 * Membership is kept at two ends, the table's list and the field's back pointer, and SetTable
 * changes both through RemoveField and AddField. The table frees the fields in its list, so a
 * field freed by someone else must leave the list first, which its own destruction does.
 */
#include "norvane/model/INITable.h"

#include "norvane/model/INIEntry.h"
#include "norvane/model/Norvane.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Translate.h"

namespace norvane {

// --- TINITable ---------------------------------------------------------------------------

TINITable::TINITable(TComponent* owner) : TComponent(owner) {}

// The fields go first, last first, whoever owns them; a plain delete does it here too.
TINITable::~TINITable() { DestroyFields(); }

// Each pass shortens the list before it frees the field, so the loop ends and the field, its
// table_ now null, does not reach back here. BeforeDestruction and the destructor both call this;
// the second call finds an empty list.
void TINITable::DestroyFields() {
    while (!fields_.empty()) {
        TINIField* f = fields_.back();
        RemoveField(f);
        TComponent::Free(f);
    }
}

const TClassInfo& TINITable::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINITable>("TINITable", &TComponent::ClassInfo(), [](auto& p) {
        p.Boolean("ReadOnly", [](const TINITable& t) { return t.readOnly_; }, &TINITable::SetReadOnly, false);
        p.String("FileName", &TINITable::OwnFileName, &TINITable::SetFileName, std::nullopt,
                 [](const TINITable& t) { return !t.parentDestination_; });
        p.String("Destination", &TINITable::OwnDestination, &TINITable::SetDestination, std::nullopt,
                 [](const TINITable& t) { return !t.parentDestination_ && !SameText(t.destination_, "File"); });
    });
    return info;
}

void TINITable::SetDatabase(TNorvane* /*root*/) {}

// A link entry outranks database_: a linked table takes the root of the table that holds the
// entry, level by level, and has none while its entry is in no table, even if database_ is set.
TNorvane* TINITable::FindDatabase() const {
    if (linkEntry_) {
        TINITable* table = linkEntry_->Table();
        return table ? table->FindDatabase() : nullptr;
    }
    return database_;
}

TNorvane* TINITable::GetDatabase() const {
    TNorvane* root = FindDatabase();
    if (!root) throw Exception(LoadResString(SINIDatabaseMissing));
    return root;
}

bool TINITable::HasTableParent() const {
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csReading)) return false;
    return linkEntry_ != nullptr || database_ != nullptr;
}

// An empty own name counts as inherited even when parentDestination_ is false. The climb ends at
// the root, and GetDatabase raises when there is none.
std::string TINITable::EffectiveFileName() const {
    if (!parentDestination_ && !fileName_.empty()) return fileName_;
    if (linkEntry_ && linkEntry_->Table()) return linkEntry_->Table()->EffectiveFileName();
    return GetDatabase()->FileName();
}

std::string TINITable::EffectiveDestination() const {
    if (!parentDestination_ && !destination_.empty()) return destination_;
    if (linkEntry_ && linkEntry_->Table()) return linkEntry_->Table()->EffectiveDestination();
    return GetDatabase()->Destination();
}

std::string TINITable::FileName() const {
    return ComponentState().Contains(csLoading) ? fileName_ : EffectiveFileName();
}

std::string TINITable::Destination() const {
    return ComponentState().Contains(csLoading) ? destination_ : EffectiveDestination();
}

void TINITable::SetFileName(const std::string& value) {
    fileName_ = value;
    UpdateParentDestination();
}

void TINITable::SetDestination(const std::string& value) {
    if (!IsStreamRegistered(value)) throw Exception(FmtLoadStr(SINIStreamNotRegistered, value));
    destination_ = value;
    UpdateParentDestination();
}

void TINITable::UpdateParentDestination() {
    if (!HasTableParent()) return;
    // With the flag raised first, both Effective calls pass over this table's own strings and give
    // the parent's. If the parent has "File" and "app.ini", own values "File" and "APP.INI" leave
    // the table inheriting, while "file" makes it keep its own, as the destination is compared by
    // case.
    parentDestination_ = true;
    std::string parentFile = EffectiveFileName();
    std::string parentDestination = EffectiveDestination();
    parentDestination_ = destination_ == parentDestination && SameText(fileName_, parentFile);
}

void TINITable::SetParentDestination(bool value) {
    parentDestination_ = value;
    // Copies the parent's values into the own strings, so switching the flag off later starts from
    // the same place.
    if (value && HasTableParent()) {
        fileName_ = EffectiveFileName();
        destination_ = EffectiveDestination();
    }
}

bool TINITable::ReadOnly() const {
    // A linked table is read-only when it says so itself or the section showing it is:
    // a page inside a read-only page must not be editable.
    if (readOnly_) return true;
    if (linkEntry_ && linkEntry_->Table()) return linkEntry_->Table()->ReadOnly();
    return false;
}

TINIField* TINITable::Fields(int index) const {
    if (index < 0 || index >= FieldCount()) throw EListError(Format("List index out of bounds (%d)", {index}));
    return fields_[index];
}

TINIField* TINITable::FindField(std::string_view name) const {
    for (TINIField* f : fields_)
        if (SameText(f->FieldName(), name)) return f;
    return nullptr;
}

TINIField* TINITable::FieldByName(std::string_view name) const {
    TINIField* f = FindField(name);
    if (!f) throw EINIError(FmtLoadStr(SINIFieldNotFound, std::string(name)));
    return f;
}

int TINITable::IndexOfField(const TINIField* field) const {
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i] == field) return static_cast<int>(i);
    return -1;
}

// Appends without looking for the field in this or another table; SetTable makes it leave its old
// one first.
void TINITable::AddField(TINIField* field) {
    fields_.push_back(field);
    field->table_ = this;
}

void TINITable::RemoveField(TINIField* field) {
    field->table_ = nullptr;
    int i = IndexOfField(field);
    if (i >= 0) fields_.erase(fields_.begin() + i);
}

void TINITable::MoveField(TINIField* field, int newIndex) {
    int i = IndexOfField(field);
    if (i < 0 || i == newIndex) return;
    // newIndex counts positions after the removal: in A, B, C moving A to 2 leaves B, C and
    // inserts at the end, giving B, C, A. It must lie in 0 to FieldCount() - 1, which SetIndex
    // ensures by clamping.
    fields_.erase(fields_.begin() + i);
    fields_.insert(fields_.begin() + newIndex, field);
}

// Design-time editing only; a message box is the designer's business, so the warning
// goes to the handler installed for it.
std::function<void(const std::string&)> DuplicateNameWarning;

void TINITable::CheckFieldName(const std::string& name, TINIField* field) {
    if (!ComponentState().Contains(csDesigning) || !WarnDuplicateNames || name.empty()) return;
    TINIField* other = FindField(name);
    // FindField gives the first field of that name, which may be the one being named; that is no
    // duplicate.
    if (other && other != field && dynamic_cast<TINIEntryStreamed*>(other) && DuplicateNameWarning)
        DuplicateNameWarning(FmtLoadStr(SINIDuplicateEntryName, name));
}

TINIStream* TINITable::GetStream() const {
    if (!stream_) throw Exception(LoadResString(SINIStreamNotAssigned));
    return stream_;
}

void TINITable::SetName(const std::string& name) {
    std::string old = Name();
    TComponent::SetName(name);
    if (!ComponentState().Contains(csDesigning) || old == name || name.empty() || !RenameComponents) return;
    for (TINIField* f : fields_) {
        // Component names are unique within one owner, so a field owned elsewhere keeps its name.
        // Renaming the table from Sec1 to Main turns a field Sec1Width into MainWidth; a field
        // called just Sec1 stays, having nothing after the prefix.
        if (f->Owner() != Owner()) continue;
        const std::string& n = f->Name();
        if (n.size() > old.size() && SameText(std::string_view(n).substr(0, old.size()), old))
            f->SetName(name + n.substr(old.size()));
    }
}

void TINITable::ReadState(TReader& reader) {
    TComponent::ReadState(reader);
    if (auto* root = dynamic_cast<TNorvane*>(reader.Parent())) SetDatabase(root);
}

void TINITable::SetParentComponent(TComponent* parent) {
    // During loading the parent comes from ReadState, so the call is ignored.
    if (ComponentState().Contains(csLoading)) return;
    if (auto* root = dynamic_cast<TNorvane*>(parent)) SetDatabase(root);
}

TComponent* TINITable::GetParentComponent() const {
    if (linkEntry_) return linkEntry_;
    return database_;
}

void TINITable::GetChildren(const TGetChildProc& proc, TComponent* /*root*/) const {
    for (TINIField* f : fields_)
        if (f->Owner() != this) proc(f);
}

void TINITable::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == linkEntry_) linkEntry_ = nullptr;
}

void TINITable::BeforeDestruction() {
    TComponent::BeforeDestruction();
    DestroyFields();
}

// --- TINIField ---------------------------------------------------------------------------

TINIField::TINIField(TComponent* owner) : TComponent(owner) {}

TINIField::~TINIField() {
    if (table_) table_->RemoveField(this);
}

const TClassInfo& TINIField::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIField>("TINIField", &TComponent::ClassInfo(), [](auto& p) {
        p.String("DisplayLabel", &TINIField::OwnDisplayLabel, &TINIField::SetDisplayLabel);
        p.Integer("DisplayWidth", &TINIField::DisplayWidth, &TINIField::SetDisplayWidth, std::nullopt,
                  [](const TINIField& f) { return f.DisplayWidth() != f.GetDefaultDisplayWidth(); });
        p.String("FieldName", &TINIField::FieldName, &TINIField::SetFieldName);
        p.Integer("Index", &TINIField::Index, &TINIField::SetIndex, std::nullopt, [](const TINIField&) { return false; });
        p.Boolean("Visible", &TINIField::Visible, &TINIField::SetVisible, true);
    });
    return info;
}

std::string TINIField::DisplayLabel() const {
    if (!displayLabel_.empty()) return displayLabel_;
    // The key stays as it is in the store; shown as the caption, it reads in the user's
    // language where the form's catalogue has it.
    if (!fieldName_.empty()) return TrDeclared(this, fieldName_);
    return UntitledName;
}

void TINIField::SetDisplayLabel(const std::string& label) {
    // A label equal to the field name is kept as empty, so the caption goes on following the name:
    // with both "Width", renaming the field to "Height" shows "Height".
    std::string value = label == fieldName_ ? std::string() : label;
    if (value != displayLabel_) displayLabel_ = value;
}

void TINIField::SetDisplayWidth(int32_t width) {
    if (width != displayWidth_) displayWidth_ = std::max(0, width);
}

void TINIField::SetFieldName(const std::string& name) {
    if (table_) table_->CheckFieldName(name, this);
    fieldName_ = name;
    if (displayLabel_ == name && !name.empty()) displayLabel_.clear();
    FieldNameChanged();
}

int32_t TINIField::Index() const { return table_ ? table_->IndexOfField(this) : -1; }

void TINIField::SetIndex(int32_t index) {
    if (!table_) return;
    int32_t count = table_->FieldCount();
    // A field in a table makes count at least 1, so the clamp's range is valid; among three fields
    // 10 becomes 2 and -4 becomes 0.
    index = std::clamp(index, 0, count - 1);
    if (index != Index()) table_->MoveField(this, index);
}

bool TINIField::CanModify() const {
    if (!table_) return !readOnly_;
    return !readOnly_ && !table_->ReadOnly();
}

void TINIField::SetTable(TINITable* table) {
    if (table == table_) return;
    TINITable* old = table_;
    if (table) table->CheckFieldName(fieldName_, this);
    // The old table lets go before the new one takes the field: RemoveField sets table_ to null
    // and would wipe out the new pointer if it ran last.
    if (old) old->RemoveField(this);
    if (table) table->AddField(this);
    // A component name built from table and field follows the move: Sec1Width with the field name
    // Width becomes MainWidth under Main. Another name stays.
    if (table && old && Name() == old->Name() + fieldName_ && RenameComponents) SetName(table->Name() + fieldName_);
    if (table) AddedToTable();
    else RemovedFromTable();
}

void TINIField::Change() {
    // The flags are set before the handlers run, so a handler asking Modified or Edited already
    // sees this change.
    modified_ = true;
    if (!reading_) edited_ = true;
    if (onChange_) onChange_(this);
    listeners_.Notify(this);
    if (table_) table_->FieldChanged(this);
}

void TINIField::FieldNameChanged() {
    if (onFieldNameChange_) onFieldNameChange_(this);
}

namespace {
// The base converts nothing, so a derived field must override the accessors it is used through.
// Being noreturn lets the value-returning ones below go without a return statement.
[[noreturn]] void AbstractAccessor() { throw EAbstractError("Abstract Error"); }
}  // namespace

bool TINIField::GetAsBoolean() const { AbstractAccessor(); }
double TINIField::GetAsFloat() const { AbstractAccessor(); }
int32_t TINIField::GetAsInteger() const { AbstractAccessor(); }
std::string TINIField::GetAsString() const { AbstractAccessor(); }
void TINIField::SetAsBoolean(bool) { AbstractAccessor(); }
void TINIField::SetAsFloat(double) { AbstractAccessor(); }
void TINIField::SetAsInteger(int32_t) { AbstractAccessor(); }
void TINIField::SetAsString(const std::string&) { AbstractAccessor(); }

void TINIField::ReadState(TReader& reader) {
    TComponent::ReadState(reader);
    if (auto* table = dynamic_cast<TINITable*>(reader.Parent())) SetTable(table);
}

void TINIField::SetParentComponent(TComponent* parent) {
    if (ComponentState().Contains(csLoading)) return;
    if (auto* table = dynamic_cast<TINITable*>(parent)) SetTable(table);
}

TComponent* TINIField::GetParentComponent() const { return table_; }

void TINIField::BeforeDestruction() {
    // Leaving the table here clears table_, so the destructor finds nothing left to remove.
    if (table_) table_->RemoveField(this);
    TComponent::BeforeDestruction();
}

}  // namespace norvane
