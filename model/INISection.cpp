/*
 * Keeps a named section of settings: its entries, the groups they are shown in, and the passes
 * that move their values to and from a store. Read, Write, Erase and WriteAs first refresh the
 * path inherited from a holding section and then run a virtual pass operation. Each pass opens a
 * stream, lends it to the entries, commits it and tells them how the commit ended. Changes travel
 * upwards instead, from a field through the links to the root. A helper class sets edited values
 * aside while a table is read again and then puts them back.
 */
#include "norvane/model/INISection.h"

#include <algorithm>

#include "norvane/model/INILink.h"
#include "norvane/model/Norvane.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/core/Warnings.h"
#include "norvane/storage/INIDirs.h"
#include "norvane/storage/INILayers.h"
#include "norvane/storage/INIUtils.h"

namespace norvane {

TINICustomSection::TINICustomSection(TComponent* owner)
    : TINITable(owner), groups_(std::make_unique<TStringList>(true)) {
    // This first group has no TGroupInfo, so code reading the list must accept a null object;
    // GroupColumns answers 1 for it.
    groups_->Add(UntitledName);
}

TINICustomSection::~TINICustomSection() { Detach(); }

const TClassInfo& TINICustomSection::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINICustomSection>("TINICustomSection", &TINITable::ClassInfo(), [](auto& p) {
        using S = TINICustomSection;
        p.Boolean("ParentDestination", &S::ParentDestination, &S::SetParentDestination, true);
        p.Enumeration("PrivateMode", {"pmPublic", "pmGroupPrivate", "pmUserPrivate"}, &S::PrivateMode, &S::SetPrivateMode, pmPublic);
        p.String("SectionName", &S::SectionName, &S::SetSectionName);
        // Uses CaptionSet because Caption() falls back to the section name, and that fallback
        // would be stored as if it had been set.
        p.String("Caption", &S::CaptionSet, &S::SetCaption);
        p.Integer("PrivilegLevel", &S::PrivilegLevel, &S::SetPrivilegLevel, 0);
        p.template Event<TNotifyEvent>("OnInit", &S::OnInit, &S::SetOnInit);
        p.template Event<TNotifyEvent>("OnCalcFields", &S::OnCalcFields, &S::SetOnCalcFields);
        p.template Event<TNotifyEvent>("OnBeforeEdit", &S::OnBeforeEdit, &S::SetOnBeforeEdit);
        p.template Event<TNotifyEvent>("OnAfterEdit", &S::OnAfterEdit, &S::SetOnAfterEdit);
        p.template Event<TNotifyEvent>("OnBeforeWrite", &S::OnBeforeWrite, &S::SetOnBeforeWrite);
        p.template Event<TNotifyEvent>("OnAfterRead", &S::OnAfterRead, &S::SetOnAfterRead);
        // Stored only by classes whose StoresGroups answers true, such as TINIMultiSection, and
        // only when there is a group.
        p.Custom("SectionGroups", [](S& s, const TFormValue& v) { s.SetSectionGroupsValue(v); },
                 [](const S& s) { return s.SectionGroupsValue(); },
                 [](const S& s) { return s.Groups().Count() > 0 && s.StoresGroups(); });
        // After SectionGroups, whose groups it names.
        p.Custom("GroupTitles", [](S& s, const TFormValue& v) { s.SetGroupTitlesValue(v); },
                 [](const S& s) { return s.GroupTitlesValue(); },
                 [](const S& s) { return !s.GroupTitlesValue().list.empty(); });
    });
    return info;
}

const TClassInfo& TINISection::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINISection>("TINISection", &TINICustomSection::ClassInfo(),
                                                                   [](auto& p) { DeclareSectionLayout<TINISection>(p); });
    return info;
}

// Levels are kept within 0 to 128, so 200 becomes 128 and -5 becomes 0. The link entry gets the
// clamped value, which keeps both at the same level.
void TINICustomSection::SetPrivilegLevel(int32_t level) {
    privilegLevel_ = std::clamp(level, 0, 128);
    if (LinkEntry()) LinkEntry()->SetPrivilegLevel(privilegLevel_);
}

// --- groups ------------------------------------------------------------------------------

int32_t TINICustomSection::GroupCount() const { return std::max(1, groups_->Count()); }

// An empty list counts as one untitled group, matching GroupCount, which is never below 1. A group
// stored with an empty name also reads as UntitledName.
std::string TINICustomSection::GetGroupName(int32_t index) const {
    if (groups_->Count() == 0) return UntitledName;
    std::string name = groups_->Get(index);
    return name.empty() ? UntitledName : name;
}

// Compares the names GetGroupName gives, so UntitledName is found at 0 even when the list is
// empty. A caller that goes on to use the list itself must check its count first.
int32_t TINICustomSection::IndexOfGroup(const std::string& name) const {
    for (int32_t i = 0; i < GroupCount(); ++i)
        if (SameText(GetGroupName(i), name)) return i;
    return -1;
}

int32_t TINICustomSection::GroupColumns(int32_t index) const {
    if (groups_->Count() == 0) return 1;
    auto* info = static_cast<TGroupInfo*>(groups_->GetObject(index));
    // The low seven bits hold the column count and the bits above them mean row-wise: 0x82 is two
    // columns, filled by rows.
    return info ? (info->Number() & 0x7F) : 1;
}

bool TINICustomSection::GroupRowWise(int32_t index) const {
    if (groups_->Count() == 0) return false;
    auto* info = static_cast<TGroupInfo*>(groups_->GetObject(index));
    return info && (info->Number() & ~0x7F) != 0;
}

// Answers 1 or 0, not a count, and stops at the first match. Without a root the user's level is
// taken as 0.
int32_t TINICustomSection::GroupHasEntries(const std::string& groupName) const {
    TNorvane* root = FindDatabase();
    int32_t level = root ? root->UserPrivilegLevel() : 0;
    for (int i = 0; i < FieldCount(); ++i) {
        auto* e = Fields(i)->AsEntry();
        if (e && SameText(e->GetGroupName(), groupName) && e->Visible() && e->IsAccessible(level)) return 1;
    }
    return 0;
}

// Entries refer to their group by name, so they are renamed together with the list; otherwise they
// would point to a group that is gone. Only the first matching group is changed, and an unknown
// name does nothing.
void TINICustomSection::RenameGroup(const std::string& oldName, const std::string& newName) {
    for (int i = 0; i < groups_->Count(); ++i) {
        if (!SameText(groups_->Get(i), oldName)) continue;
        TObject* info = groups_->GetObject(i);
        bool owns = groups_->OwnsObjects();
        groups_->SetOwnsObjects(false);  // the group keeps its TGroupInfo
        groups_->Put(i, newName);
        groups_->PutObject(i, info);
        // Goes back to the earlier setting instead of plain true, so a list that did not own its
        // objects still does not.
        groups_->SetOwnsObjects(owns);
        for (int f = 0; f < FieldCount(); ++f)
            if (auto* e = Fields(f)->AsEntry(); e && SameText(e->GetGroupName(), oldName))
                e->SetGroupName(newName);
        return;
    }
}

void TINICustomSection::RenameGroup(int32_t index, const std::string& newName) {
    if (index < 0 || index >= groups_->Count()) return;
    RenameGroup(groups_->Get(index), newName);
}

// Builds a flat list of number and name in turn. A three-column, row-wise group "Mail" gives 131
// and "Mail"; a group without info is written as 1, the same as a plain single column.
TFormValue TINICustomSection::SectionGroupsValue() const {
    std::vector<TFormValue> pairs;
    for (int i = 0; i < groups_->Count(); ++i) {
        auto* info = static_cast<TGroupInfo*>(groups_->GetObject(i));
        int32_t number = (!info || (GroupColumns(i) == 1 && !GroupRowWise(i))) ? 1 : info->Number();
        pairs.push_back(TFormValue::Integer(number));
        pairs.push_back(TFormValue::String(GetGroupName(i)));
    }
    return TFormValue::List(std::move(pairs));
}

void TINICustomSection::SetSectionGroupsValue(const TFormValue& value) {
    if (value.kind != TFormValue::vaList || value.list.size() % 2 != 0)
        throw EConvertError("Invalid property value: pairs of a number and a group name are expected");
    TUpdateScope update(groups_.get());
    // The shape of the value was checked above, so a list of odd length leaves the old groups in
    // place. Clearing also loses the titles, which live in the TGroupInfo objects, so titles have
    // to be set after the groups.
    groups_->Clear();
    for (size_t i = 0; i < value.list.size(); i += 2) {
        auto number = static_cast<int32_t>(value.list[i].AsInteger());
        groups_->AddObject(value.list[i + 1].AsString(), new TGroupInfo(number));
    }
    update.End();
}

// Columns are limited to 1 to 127 so that they cannot spill into the row-wise bit: 200 becomes
// 127, and 2 with rowWise becomes 0x82.
void TINICustomSection::AddGroup(const std::string& name, int32_t columns, bool rowWise) {
    groups_->AddObject(name, new TGroupInfo((std::clamp(columns, 1, 127)) | (rowWise ? 0x80 : 0)));
}

// Prefers the group's own title and falls back to its name. Translation happens at each call, so
// the stored texts stay untranslated and remain usable as names.
std::string TINICustomSection::GroupTitle(int32_t index) const {
    if (index >= 0 && index < groups_->Count())
        if (auto* info = static_cast<TGroupInfo*>(groups_->GetObject(index)); info && !info->Title().empty())
            return TrDeclared(this, info->Title());
    return TrDeclared(this, GetGroupName(index));
}

std::string TINICustomSection::Caption() const { return caption_.empty() ? TrDeclared(this, sectionName_) : caption_; }

bool TINICustomSection::SetGroupTitle(const std::string& groupName, const std::string& title) {
    // The count is tested because IndexOfGroup can answer 0 for an empty list, where there is no
    // object to fetch.
    const int32_t index = groups_->Count() > 0 ? IndexOfGroup(groupName) : -1;
    if (index < 0) {
        Warn(Format("Section \"%s\" has no group \"%s\" to give the title \"%s\": add the group first "
                    "(AddGroup, or SectionGroups in form data).",
                    {Caption(), groupName, title}));
        return false;
    }
    auto* info = static_cast<TGroupInfo*>(groups_->GetObject(index));
    if (!info) {
        // A group named without columns (Groups() filled by hand) gets its info now.
        info = new TGroupInfo(1);
        groups_->PutObject(index, info);
    }
    info->SetTitle(title);
    return true;
}

// Lists only groups that have a title; an empty result keeps the property from being stored.
TFormValue TINICustomSection::GroupTitlesValue() const {
    std::vector<TFormValue> pairs;
    for (int i = 0; i < groups_->Count(); ++i)
        if (auto* info = static_cast<TGroupInfo*>(groups_->GetObject(i)); info && !info->Title().empty()) {
            pairs.push_back(TFormValue::String(GetGroupName(i)));
            pairs.push_back(TFormValue::String(info->Title()));
        }
    return TFormValue::List(std::move(pairs));
}

void TINICustomSection::SetGroupTitlesValue(const TFormValue& value) {
    if (value.kind != TFormValue::vaList || value.list.size() % 2 != 0)
        throw EConvertError("Invalid property value: pairs of a group name and its title are expected");
    // A pair naming an unknown group gives a warning and is passed over; the pairs after it still
    // take effect.
    for (size_t i = 0; i < value.list.size(); i += 2) SetGroupTitle(value.list[i].AsString(), value.list[i + 1].AsString());
}

// --- where a pass goes -------------------------------------------------------------------

std::string TINICustomSection::GetStoreFileName() const {
    std::string destination = Destination();
    std::string fileName = FileName();
    // Only destinations that work with directories get one chosen by the private mode; for others
    // the file name is used as it stands.
    if (!StreamUsesDirectories(destination)) return fileName;
    const TDirs& dirs = GetDatabase()->Dirs();
    return ExpandPrivateFileName(PrivateMode(), dirs.Public(), dirs.Group(), dirs.User(), fileName);
}

std::string TINICustomSection::GetPrivatePrefix() const {
    // A linked section adds no prefix of its own, because the holder's full name in parentPath_
    // already carries it. Adding it here would put it in twice.
    if (IsLinked()) return {};
    if (PrivateMode() == pmPublic) return {};
    const TNames& names = GetDatabase()->Names();
    return PrivateSectionPrefix(PrivateMode(), names.Group(), names.User());
}

// Relies on parentPath_ being current. With prefix "P", an unlinked section "Mail" is "P\Mail",
// and a section "Server" linked in it is "P\Mail\Server".
std::string TINICustomSection::GetFullSectionName() const {
    std::string prefix = GetPrivatePrefix();
    if (!prefix.empty()) prefix += '\\';
    return prefix + parentPath_ + sectionName_;
}

// Gives the name under which the system layers are searched: the full name without the private
// prefix. The prefix belongs to the outermost section, so the links are climbed first.
std::string TINICustomSection::GetLayerSectionName() const {
    std::string full = GetFullSectionName();
    // A linked section is stored below its holder, whose prefix it carries.
    const TINICustomSection* outer = this;
    while (outer->IsLinked()) {
        auto* holder = dynamic_cast<const TINICustomSection*>(outer->LinkEntry()->Table());
        if (!holder) break;
        outer = holder;
    }
    // The backslash is tested too, so that prefix "P" turns "P\Mail\Server" into "Mail\Server" but
    // leaves "PQ\Mail" whole.
    const std::string prefix = outer->GetPrivatePrefix();
    if (!prefix.empty() && full.size() > prefix.size() && full.compare(0, prefix.size(), prefix) == 0 &&
        full[prefix.size()] == '\\')
        full.erase(0, prefix.size() + 1);
    return full;
}

// Recomputes the cached path, which is empty for a section that is not linked. The holder's name
// is built from the holder's own cached path, so with nested links the outer section has to be
// updated before the inner one.
void TINICustomSection::UpdateParentPath() {
    parentPath_.clear();
    if (!IsLinked()) return;
    auto* holder = dynamic_cast<TINICustomSection*>(LinkEntry()->Table());
    if (!holder) return;
    parentPath_ = holder->GetFullSectionName();
    if (!parentPath_.empty() && parentPath_.back() != '\\') parentPath_ += '\\';
}

// --- passes ------------------------------------------------------------------------------

void TINICustomSection::ForEachEntry(void* data, const TEntryAction& action) {
    for (int i = 0; i < FieldCount(); ++i)
        if (auto* e = Fields(i)->AsEntry()) action(e, data);
}

// Runs one pass over the entries with a stream open. The stream is committed even when an entry
// fails, so what the entries before it wrote is not lost, and PassEnded follows in either case
// before an exception goes on to the caller.
void TINICustomSection::ForEachEntryWithStream(void* data, const TEntryAction& action, bool withLayers) {
    TNorvane* root = GetDatabase();
    std::unique_ptr<TINIStream> stream = CreateStream(root->Names().Computer(), GetStoreFileName(), Destination());
    SetStream(stream.get());
    passLayers_ = withLayers ? root->SystemLayersFor(*stream) : nullptr;
    // Empty layers are treated like none, so the entries need to test only for null.
    if (passLayers_ && passLayers_->Empty()) passLayers_ = nullptr;
    try {
        if (passLayers_) passLayerSection_ = GetLayerSectionName();
    } catch (const Exception&) {
        // No section to name (a multi-section without a key): its entries say so themselves.
        passLayers_ = nullptr;
    }
    // Declared after the stream and therefore destroyed before it: the section drops its pointer
    // while the stream still exists, both on return and on an exception from the code below.
    struct ResetStream {
        TINICustomSection* section;
        ~ResetStream() {
            section->SetStream(nullptr);
            section->passLayers_ = nullptr;
        }
    } reset{this};
    // The entries learn the outcome of the commit, not of the action: after a failed action they
    // still get true if the commit went through.
    auto committed = [this](bool done) {
        ForEachEntry(&done, [](TINIEntry* e, void* d) { e->PassEnded(*static_cast<bool*>(d)); });
    };
    try {
        ForEachEntry(data, action);
    } catch (...) {
        bool done = false;
        try {
            stream->Commit();
            done = true;
        } catch (...) {
            // The pass is failing already; its own error is the one to report.
        }
        committed(done);
        throw;
    }
    try {
        stream->Commit();
    } catch (...) {
        committed(false);
        throw;
    }
    committed(true);
}

void TINICustomSection::ReadEntries() {
    // Reading asks for the system layers as well. The calculation event comes after the pass, when
    // all entries have their new values and the stream is closed.
    ForEachEntryWithStream(nullptr, [](TINIEntry* e, void*) { e->ReadEntry(); }, true);
    if (onCalcFields_) onCalcFields_(this);
    PassDone();
}

void TINICustomSection::WriteEntries() {
    ForEachEntryWithStream(nullptr, [](TINIEntry* e, void*) { e->WriteEntry(); });
    PassDone();
}

void TINICustomSection::EraseEntries() {
    ForEachEntryWithStream(nullptr, [](TINIEntry* e, void*) { e->EraseValue(); });
    TNorvane* root = GetDatabase();
    // The pass above has already released its stream, so removing the section itself needs a
    // second one with its own commit.
    std::unique_ptr<TINIStream> stream = CreateStream(root->Names().Computer(), GetStoreFileName(), Destination());
    stream->EraseSection(GetFullSectionName());
    stream->Commit();
}

void TINICustomSection::WriteEntriesWhole() {
    ForEachEntryWithStream(nullptr, [](TINIEntry* e, void*) { e->WriteEntryWhole(); });
    PassDone();
}

// The name is ignored in this class; the parameter serves overrides such as the one in
// TINICustomMultiSection.
void TINICustomSection::WriteEntriesAs(const std::string& /*name*/) {
    ForEachEntryWithStream(nullptr, [](TINIEntry* e, void*) { e->WriteEntryForced(); });
    PassDone();
}

// Reached only after a successful commit, since a failed pass throws past it. A section without a
// root has nobody to tell.
void TINICustomSection::PassDone() {
    if (TNorvane* root = FindDatabase()) root->StoresPassed();
}

void TINICustomSection::Read() {
    UpdateParentPath();
    ReadEntries();
    if (onAfterRead_) onAfterRead_(this);
}

void TINICustomSection::Write() {
    UpdateParentPath();
    // Comes before the stream is opened and any entry is written, so values the handler changes
    // are still part of this write.
    if (onBeforeWrite_) onBeforeWrite_(this);
    WriteEntries();
}

void TINICustomSection::Erase() {
    UpdateParentPath();
    EraseEntries();
}

void TINICustomSection::WriteAs(const std::string& name) {
    UpdateParentPath();
    WriteEntriesAs(name);
}

void TINICustomSection::Describe(TStream& stream, int32_t level) {
    std::string tabs(level > 0 ? level : 0, '\t');
    stream.WriteString(Format("%sSection \"%s\"={", {tabs, sectionName_}) + "\r\n");
    // The stream travels through the untyped data pointer and must come back as exactly TStream*.
    // Entries are described inside a pass, so the section's own store is opened as well, and they
    // are indented one tab deeper than the section.
    ForEachEntryWithStream(&stream, [level](TINIEntry* e, void* s) { e->Describe(*static_cast<TStream*>(s), level + 1); });
    stream.WriteString(Format("%s}", {tabs}) + "\r\n");
}

void TINICustomSection::ShowValues() {
    ForEachEntry(nullptr, [](TINIEntry* e, void*) { e->ShowValue(); });
}

void TINICustomSection::DoInit() {
    // The section's handler runs before those of its entries, so it can prepare what they rely on.
    if (onInit_) onInit_(this);
    // An entry still being loaded initialises itself in its own Loaded: asking it here
    // too would fire its OnInit twice for one load.
    ForEachEntry(nullptr, [](TINIEntry* e, void*) {
        if (!e->ComponentState().Contains(csLoading)) e->DoInit();
    });
}

void TINICustomSection::SetToDefaults() {
    ForEachEntry(nullptr, [](TINIEntry* e, void*) { e->SetToDefault(); });
}

void TINICustomSection::RestoreDefaults() {
    ForEachEntry(nullptr, [](TINIEntry* e, void*) { e->RestoreDefault(); });
}

void TINICustomSection::ExchangeConnected(bool toEntry) {
    ForEachEntry(&toEntry, [](TINIEntry* e, void* d) { e->ExchangeConnected(*static_cast<bool*>(d)); });
}

// --- changes ---------------------------------------------------------------------------------

void TINICustomSection::FieldChanged(TINIField* field) {
    listeners_.Notify(field);
    // A linked section passes the change to its holder, which does the same until an unlinked
    // section is reached. Only that one tells the root, so the root hears of a change once.
    if (TINIEntry* link = LinkEntry()) {
        if (TINITable* holder = link->Table()) holder->FieldChanged(field);
    } else if (TNorvane* root = Database()) {
        root->EntryChanged(field);
    }
}

template <class F>
bool TINICustomSection::AnyVisibleEntry(const F& f) const {
    TNorvane* root = FindDatabase();
    const int32_t level = root ? root->UserPrivilegLevel() : 0;
    for (int i = 0; i < FieldCount(); ++i) {
        auto* e = Fields(i)->AsEntry();
        // Despite the name, only the access level counts here, not the entry's Visible(). Skipping
        // an entry also skips the section linked below it.
        if (!e || !e->IsAccessible(level)) continue;
        if (f(e)) return true;
        if (TINICustomSection* linked = e->LinkedSection())
            if (linked->AnyVisibleEntry(f)) return true;
    }
    return false;
}

bool TINICustomSection::HasUnsavedChanges() const {
    // A locked value is never saved: the program changing it leaves nothing to save.
    return AnyVisibleEntry([](TINIEntry* e) { return !e->Locked() && e->Unsaved(); });
}

void TINICustomSection::RevertToSaved() {
    AnyVisibleEntry([](TINIEntry* e) {
        if (e->Unsaved()) {
            e->SetConflicting(false);
            // Through the type's own way in, as a read takes the text.
            e->SetStoredText(e->SavedText());
            e->ShowValue();
        }
        // Answering false keeps the search going, so it serves as a walk over the accessible
        // entries, linked sections included. Entries above the user's level keep their changes.
        return false;
    });
}

// --- attachment and lifetime -------------------------------------------------------------

void TINICustomSection::SetDatabase(TNorvane* root) {
    if (root == Database()) return;
    // The old root is left before the new one is joined, so the section is not listed in both. A
    // null root just detaches it.
    if (Database()) Database()->RemoveSection(this);
    if (root) root->AddSection(this);
}

void TINICustomSection::SetParentComponent(TComponent* parent) {
    TINITable::SetParentComponent(parent);
    // While loading, ReadState makes the connection to the link instead.
    if (ComponentState().Contains(csLoading)) return;
    if (auto* link = dynamic_cast<TINIEntryLink*>(parent)) {
        link->SetSection(this);
    } else if (auto* link = dynamic_cast<TINIEntryLink*>(LinkEntry()); link && Database()) {
        // Moved out of its link to a root: the link has nothing left to stand for.
        link->ReleaseSection();
        // Cleared before the link is freed, so that no pointer to the freed link remains.
        SetLinkEntry(nullptr);
        TComponent::Free(link);
    }
}

void TINICustomSection::ReadState(TReader& reader) {
    TINITable::ReadState(reader);
    if (auto* link = dynamic_cast<TINIEntryLink*>(reader.Parent())) link->SetSection(this);
}

void TINICustomSection::Loaded() {
    TINITable::Loaded();
    DoInit();
    // Loaded data may have replaced the constructor's group with an empty list; the untitled group
    // is then put back.
    if (groups_->Count() == 0) groups_->Add(UntitledName);
}

// Called from BeforeDestruction and again from the destructor, so each step has to cope with a
// section that is already detached.
void TINICustomSection::Detach() {
    if (Database()) Database()->RemoveSection(this);
    if (auto* link = dynamic_cast<TINIEntryLink*>(LinkEntry())) link->ReleaseSection();
    SetLinkEntry(nullptr);
}

// Detaches while the object is still whole. In the destructor the derived parts are already gone,
// and virtual calls would reach only this class.
void TINICustomSection::BeforeDestruction() {
    Detach();
    TINITable::BeforeDestruction();
}

// --- TUnwrittenValues ----------------------------------------------------------------------

TUnwrittenValues::TUnwrittenValues(TINITable* table) { Collect(table); }

// Goes down through links into their sections; the link field itself is never kept. Each edited
// field is remembered with its current text and the text it was last read with, which PutBack
// needs to recognise a conflict. The pointers are not owned, so the fields must outlive this
// object's use.
void TUnwrittenValues::Collect(TINITable* table) {
    for (int i = 0; i < table->FieldCount(); ++i) {
        TINIField* field = table->Fields(i);
        if (auto* link = dynamic_cast<TINIEntryLink*>(field)) {
            if (link->LinkedSection()) Collect(link->LinkedSection());
        } else if (field->Edited()) {
            values_.push_back(Kept{field, field->AsString(), field->ReadText()});
        }
    }
}

void TUnwrittenValues::PutBack(bool markConflicts) {
    for (Kept& kept : values_) {
        // A value the administrator locked meanwhile is theirs; what was typed goes.
        if (auto* entry = dynamic_cast<TINIEntry*>(kept.field); entry && entry->Locked()) continue;
        // Taken before the next line overwrites it: this is what the new read brought in.
        const std::string stored = kept.field->AsString();
        kept.field->SetAsString(kept.value);
        // Restores the edited state that Collect found, so the value counts as unwritten again.
        kept.field->SetModified(true);
        kept.field->SetEdited(true);
        // It is a conflict only if the store changed to something other than what was typed. Read
        // as "10" and typed as "12", a stored "15" conflicts, while "10" or "12" does not. Without
        // markConflicts the flag is left as it was.
        if (auto* entry = dynamic_cast<TINIEntry*>(kept.field); entry && markConflicts)
            entry->SetConflicting(stored != kept.readBefore && stored != kept.value);
    }
}

}  // namespace norvane
