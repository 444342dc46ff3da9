/*
 * Stores one set of entries many times over, once for each key of a list: the stored name is the
 * section's base name joined with the key at itemIndex_. Reads and writes of a key go through
 * WithKey, which moves itemIndex_ for one call so that the inherited passes address that key. The
 * list is stored beside the values, and storedKeys_ remembers it as last seen in the store, so
 * that a write can merge with another program's changes. The page puts a key bar above the values;
 * its items and position have to follow keys_ and itemIndex_.
 */
#include "norvane/model/INIMultiSection.h"

#include <algorithm>

#include "norvane/model/INIPage.h"
#include "norvane/model/Norvane.h"
#include "norvane/panels/MisPanel.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/storage/INIUtils.h"

namespace norvane {

TINICustomMultiSection::TINICustomMultiSection(TComponent* owner)
    : TINICustomSection(owner),
      keys_(std::make_unique<TStringList>()),
      staticSections_(std::make_unique<TStringList>()),
      storedKeys_(std::make_unique<TStringList>()) {
    // Filling the list from the store can fire this handler too, which is why LoadKeys clears
    // keysChanged_ after ReadKeys and ReloadKeys saves the flag before it touches the list.
    keys_->SetOnChange([this](TObject*) {
        keysChanged_ = true;
        // A copy: a listener may come or go while it is told.
        std::vector<TKeysListener*> listeners = keysListeners_;
        // The test against the live list skips a listener that an earlier one has just removed;
        // the copy alone would still call it.
        for (TKeysListener* l : listeners)
            if (std::find(keysListeners_.begin(), keysListeners_.end(), l) != keysListeners_.end()) l->KeysListChanged(this);
    });
}

void TINICustomMultiSection::AddKeysListener(TKeysListener* listener) {
    // Null and repeated registrations are dropped, so a listener is told once per change and a
    // single removal is enough.
    if (listener && std::find(keysListeners_.begin(), keysListeners_.end(), listener) == keysListeners_.end())
        keysListeners_.push_back(listener);
}

void TINICustomMultiSection::RemoveKeysListener(TKeysListener* listener) {
    keysListeners_.erase(std::remove(keysListeners_.begin(), keysListeners_.end(), listener), keysListeners_.end());
}

// The handler captures this and uses other members, so it is detached before the members start to
// go.
TINICustomMultiSection::~TINICustomMultiSection() { keys_->SetOnChange(nullptr); }

const TClassInfo& TINICustomMultiSection::ClassInfo() {
    static const TClassInfo info =
        TClassInfo::Define<TINICustomMultiSection>("TINICustomMultiSection", &TINICustomSection::ClassInfo(), [](auto& p) {
            using M = TINICustomMultiSection;
            p.template Event<TNotifyEvent>("OnAfterReadKeys", &M::OnAfterReadKeys, &M::SetOnAfterReadKeys);
            p.template Event<TNotifyEvent>("OnChange", &M::OnChange, &M::SetOnChange);
        });
    return info;
}

const TClassInfo& TINIMultiSection::ClassInfo() {
    static const TClassInfo info =
        TClassInfo::Define<TINIMultiSection>("TINIMultiSection", &TINICustomMultiSection::ClassInfo(), [](auto& p) {
            using M = TINIMultiSection;
            DeclareSectionLayout<M>(p);
            p.template Event<TButtonClickEvent>("OnButtonClick", &M::OnButtonClick, &M::SetOnButtonClick);
            p.Strings("StaticSections", [](M& m) -> TStrings* { return &m.StaticSections(); },
                      [](const M& m) { return m.StaticSections().Count() > 0; });
            p.Enumeration("CompressKey", {"ciYes", "ciNo", "ciExcludeBlanks"}, &M::CompressKey, &M::SetCompressKey, ciNo);
            p.Boolean("Static", &M::Static, &M::SetStatic, false);
            p.Boolean("Sorted", &M::Sorted, &M::SetSorted, false);
            p.Integer("DropDownCount", &M::DropDownCount, &M::SetDropDownCount, 8);
            p.Set("Buttons", {"isSave", "isClear", "isDelete", "isChange", "isExchange"}, &M::Buttons, &M::SetButtons,
                  AllMultiSectionButtons.Bits());
        });
    return info;
}

// --- keys --------------------------------------------------------------------------------

std::string TINICustomMultiSection::GetKey(int32_t index) const {
    return index >= 0 && index < KeyCount() ? keys_->Get(index) : std::string();
}

// An unknown name leaves both the list and the selection as they were, where AddKey would add it.
bool TINICustomMultiSection::SelectExistingKey(const std::string& name) {
    if (!KeyExists(name)) return false;
    SelectKey(name);
    return true;
}

// The result says whether the key was there before, not whether the call succeeded; the key is
// selected in both cases.
bool TINICustomMultiSection::AddKey(const std::string& name) {
    bool existed = KeyExists(name);
    if (!existed) keys_->Add(name);  // a sorted list puts it in its place
    SelectKey(name);
    return existed;
}

void TINICustomMultiSection::AssignKeys(const TStrings* list) {
    keys_->Assign(list);
    keysChanged_ = true;
}

// Static keys missing from the list are appended and those present keep their place: with "b, x"
// in an unsorted list and "a, b" static, the result is "b, x, a". If no key was current, the first
// one becomes current.
void TINICustomMultiSection::MergeStaticKeys() {
    TUpdateScope update(keys_.get());
    for (int i = 0; i < staticSections_->Count(); ++i)
        if (keys_->IndexOf(staticSections_->Get(i)) == -1) keys_->Add(staticSections_->Get(i));
    update.End();
    if (itemIndex_ == -1 && KeyCount() > 0) itemIndex_ = 0;
}

// The list and the combo must agree on sorting, because InsertKey adds a new name to both and
// leaves the placing to them.
void TINICustomMultiSection::SetSorted(bool v) {
    sorted_ = v;
    keys_->SetSorted(v);
    if (keyBar_ && keyBar_->KeyCombo()) keyBar_->KeyCombo()->SetSorted(v);
}

std::string TINICustomMultiSection::KeyStreamName(int32_t index) const {
    // An index beyond the list is a programming error: the list raises its index error.
    std::string key = keys_->Get(index);
    // The reduced name alone identifies a key's values in the store, so keys have to stay distinct
    // after the reduction, and changing the mode changes where the values are looked for.
    switch (compressKey_) {
        case ciNo: return key;
        case ciExcludeBlanks: return AlphaNumOnly(key);
        case ciYes: {
            std::string result;
            CompressKeyName(key, result);
            return result;
        }
    }
    return key;
}

void TINICustomMultiSection::CompressKeyName(const std::string& key, std::string& result) const {
    result = CompressName(key);
}

// This is where the current key enters the stored name. Unless baseNameOnly_ is set, itemIndex_
// must be a valid index, since KeyStreamName raises an index error for -1; WithKey ensures that
// for the calls it wraps.
std::string TINICustomMultiSection::GetFullSectionName() const {
    std::string base = TINICustomSection::GetFullSectionName();
    return baseNameOnly_ ? base : JoinPath(base, KeyStreamName(itemIndex_));
}

std::unique_ptr<TINIStream> TINICustomMultiSection::OpenStream() const {
    return CreateStream(GetDatabase()->Names().Computer(), GetStoreFileName(), Destination());
}

void TINICustomMultiSection::ReadKeys() {
    keys_->Clear();
    {
        // The inner block closes the stream before the static keys are merged and OnAfterReadKeys
        // runs, so a handler may open the store itself. ReadList also sets itemIndex_ from the
        // store.
        std::unique_ptr<TINIStream> stream = OpenStream();
        stream->ReadList(BaseName(), keys_.get(), itemIndex_);
    }
    // The snapshot is taken before the static keys come in: it has to hold what the store had,
    // because MergeStoredKeys tells this program's own additions by their absence from it.
    storedKeys_->Assign(keys_.get());
    MergeStaticKeys();
    if (onAfterReadKeys_) onAfterReadKeys_(this);
}

void TINICustomMultiSection::WriteKeys() {
    // In memo mode the lines are edited directly in the bar, so they are taken over first;
    // AssignKeys marks the list as changed, and the write below therefore goes ahead.
    if (panelMode_ == pmMemo && keyBar_) AssignKeys(keyBar_->Items());
    // Values typed on the current key are written under it: the list must hold that key,
    // also when another program renamed or removed it meanwhile.
    const std::string current = CurrentKey();
    const bool typed = !current.empty() && AnyFieldEdited();
    if (!keysChanged_ && !typed) return;
    std::unique_ptr<TINIStream> stream = OpenStream();
    bool written = false;
    // The list is read, merged and written with no other writer in between: otherwise two
    // programs adding keys at once would each write a list without the other's keys.
    stream->Exclusive([&] {
        TStringList stored;
        int32_t storedIndex = -1;
        stream->ReadList(BaseName(), &stored, storedIndex);
        // Reached with an unchanged list only when values were typed on the current key; the list
        // then needs storing just if that key has vanished from the store.
        if (!keysChanged_ && stored.IndexOf(current) != -1) return;  // the list holds it: nothing to store
        MergeStoredKeys(stored);  // keeps the current key, and where it now stands
        stream->WriteList(BaseName(), keys_.get(), itemIndex_);
        written = true;
    });
    // The written list becomes the new base for later merges. It is taken after the exclusive
    // block, so a write that throws leaves the old snapshot in force.
    if (written) storedKeys_->Assign(keys_.get());
}

bool TINICustomMultiSection::AnyFieldEdited() const {
    for (int i = 0; i < FieldCount(); ++i)
        if (Fields(i)->Edited()) return true;
    return false;
}

// Example: the list was read as a, b, c; here a was deleted and d added, giving b, c, d; the store
// now holds a, b, e. Going by the snapshot, c is dropped because the store lost it, d stays
// because it is new here, a is not brought back because it was deleted here, and e is appended.
// The result is b, d, e. Had c been current or static, it would have stayed.
void TINICustomMultiSection::MergeStoredKeys(const TStringList& stored) {
    // Three ways: what this program added, removed or is editing since it read the list
    // changes it; everything else is as the store has it now. A key another program
    // removed (or renamed away) goes, unless this program added it or it is the current
    // key; a key another program added comes in after this program's keys.
    const std::string current = CurrentKey();
    TUpdateScope update(keys_.get());
    // Runs from the end so that a deletion does not shift the keys still to be checked.
    for (int i = keys_->Count() - 1; i >= 0; --i) {
        const std::string& key = keys_->Get(i);
        if (storedKeys_->IndexOf(key) != -1 && stored.IndexOf(key) == -1 && !SameText(key, current) && staticSections_->IndexOf(key) == -1)
            keys_->Delete(i);
    }
    for (int i = 0; i < stored.Count(); ++i) {
        const std::string& key = stored.Get(i);
        if (storedKeys_->IndexOf(key) == -1 && keys_->IndexOf(key) == -1) keys_->Add(key);
    }
    update.End();
    // Deletions and additions move positions, so the current key is found again by name: in the
    // example above, d goes from index 2 to index 1.
    if (!current.empty()) itemIndex_ = keys_->IndexOf(current);
}

// A static section never takes its list from the store; it keeps the keys that Loaded copied. For
// the others the flag is cleared last, so changes made while reading, also those of an
// OnAfterReadKeys handler, do not count as edits to be stored.
void TINICustomMultiSection::LoadKeys() {
    if (static_) return;
    ReadKeys();
    keysChanged_ = false;
}

void TINICustomMultiSection::StoreKeys() {
    if (!static_) WriteKeys();
}

// A valid index makes that key current and reads its values. Any other index leaves itemIndex_
// where it was, puts the entries at their defaults and reports the end of the walk. The list is
// marked as changed either way, because the current index is stored together with it.
void TINICustomMultiSection::SetItemIndex(int32_t index) {
    if (index >= 0 && index < KeyCount()) {
        itemIndex_ = index;
        LoadCurrent();
        eof_ = false;
    } else {
        ForEachEntry(nullptr, [](TINIEntry* e, void*) { e->LeaveLayers(); });
        SetToDefaults();
        eof_ = true;
    }
    keysChanged_ = true;
}

// An empty list only raises eof_, so a loop of First, Eof and Next runs zero times.
void TINICustomMultiSection::First() {
    eof_ = KeyCount() == 0;
    if (!eof_) SetItemIndex(0);
}

// At the last key eof_ is raised and itemIndex_ stays: with three keys and index 2, 2 + 1 >= 3
// ends the walk.
void TINICustomMultiSection::Next() {
    eof_ = itemIndex_ + 1 >= KeyCount();
    if (!eof_) SetItemIndex(itemIndex_ + 1);
}

// While iterating_ is set, LoadCurrent reads values without showing them, so a walk does not
// redraw the page for each key. A repeated call keeps the index saved by the first.
void TINICustomMultiSection::BeginIterate() {
    if (iterating_) return;
    iterating_ = true;
    savedIndex_ = itemIndex_;
    // Every key read is a pass: the root's listeners hear once, when the walk ends.
    iterationRoot_ = FindDatabase();
    if (iterationRoot_) iterationRoot_->BeginChanges();
}

void TINICustomMultiSection::EndIterate() {
    if (!iterating_) return;
    // Cleared before the saved index is restored, so that LoadCurrent shows the current key's
    // values on the page again.
    iterating_ = false;
    // The walk's own changes end here; the batch keeps the listeners' one word until the
    // current key is back.
    TNorvane::TChangeBatch batch(iterationRoot_);
    if (iterationRoot_) iterationRoot_->EndChanges();
    iterationRoot_ = nullptr;
    SetItemIndex(savedIndex_);
    if (keyBar_) {
        TUpdateScope update(keyBar_->Items());
        keyBar_->Items()->Assign(keys_.get());
        keyBar_->SetItemIndex(keyBar_->Items()->IndexOf(CurrentKey()));
        update.End();
        UpdateKeyBar();
    }
}

// Runs the action with itemIndex_ moved to the given key and puts the index back, also when the
// action throws. Only the index is restored: the entries keep whatever the action read into them.
// An index outside the list skips the action, so reading or writing "no key" (-1) does nothing.
void TINICustomMultiSection::WithKey(int32_t index, const std::function<void()>& action) {
    if (index < 0 || index >= KeyCount()) return;
    struct Restore {
        int32_t& index;
        int32_t saved;
        ~Restore() { index = saved; }
    } restore{itemIndex_, itemIndex_};
    itemIndex_ = index;
    action();
}

void TINICustomMultiSection::ReadKey(int32_t index) {
    // The qualified call reaches the inherited pass over the entries; this class's own ReadEntries
    // would load the key list again and come back here.
    WithKey(index, [this] { TINICustomSection::ReadEntries(); });
}

void TINICustomMultiSection::WriteKey(int32_t index) {
    WithKey(index, [this] { TINICustomSection::WriteEntries(); });
}

void TINICustomMultiSection::WriteKeyAs(const std::string& name, int32_t index) {
    WithKey(index, [this, &name] { TINICustomSection::WriteEntriesAs(name); });
}

// The values are erased while the key is still listed, since their stored name is made from the
// list. Afterwards the index is kept in range: deleting the current key at 1 of 3 makes the former
// third key current, deleting it at 2 of 3 steps back to 1, and an emptied list gives -1.
void TINICustomMultiSection::RemoveKey(int32_t index) {
    if (index < 0) return;
    WithKey(index, [this] { TINICustomSection::EraseEntries(); });
    if (index < KeyCount()) keys_->Delete(index);
    if (KeyCount() == 0) itemIndex_ = -1;
    else if (itemIndex_ >= KeyCount()) itemIndex_ = itemIndex_ - 1;
    keysChanged_ = true;
}

// Copies from stored section to stored section and never looks at the entries, so values that are
// only on the page must be written before this is called. A negative index means there is no key
// to copy from or to, and nothing happens.
void TINICustomMultiSection::CopyKeyValues(int32_t fromIndex, int32_t toIndex) {
    if (fromIndex < 0 || toIndex < 0) return;
    std::unique_ptr<TINIStream> stream = OpenStream();
    std::string base = BaseName();
    stream->CopySection(JoinPath(base, KeyStreamName(fromIndex)), JoinPath(base, KeyStreamName(toIndex)));
    stream->Commit();
}

// With the flag set, the full name is the bare base name, so the inherited erase addresses the
// section above the keys and needs no current key. The guard resets the flag even after an
// exception; left set, later reads and writes would miss their key.
void TINICustomMultiSection::EraseBase() {
    baseNameOnly_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{baseNameOnly_};
    TINICustomSection::EraseEntries();
}

void TINICustomMultiSection::LoadCurrent() {
    ReadKey(itemIndex_);
    if (!iterating_ && keyBar_) ShowValues();
}

// --- the section's passes ------------------------------------------------------------------

void TINICustomMultiSection::ReadEntries() {
    TNorvane* root = FindDatabase();
    // A reload merges only when there is a current key whose edits could be lost; a static
    // section, or one without a valid current key, goes the plain way.
    if (root && root->Reloading() && !static_ && itemIndex_ >= 0 && itemIndex_ < KeyCount()) ReloadKeys();
    else LoadKeys();
    ReadKey(itemIndex_);
}

void TINICustomMultiSection::ReloadKeys() {
    // What another program changed in the list comes in; what this one changed and has
    // not stored yet stays, as a write would merge it; the key being edited stays current,
    // so that what was typed on it stays with it.
    const std::string current = CurrentKey();
    // Saved now, because filling the list below fires its change handler, which sets keysChanged_.
    const bool changed = keysChanged_;
    TStringList stored;
    // ReadList needs somewhere to put the stored index, but it is not used: the key current in
    // this program stays current.
    int32_t storedIndex = -1;
    {
        std::unique_ptr<TINIStream> stream = OpenStream();
        stream->ReadList(BaseName(), &stored, storedIndex);
    }
    {
        TUpdateScope update(keys_.get());
        if (changed) {
            MergeStoredKeys(stored);
        } else {
            keys_->Assign(&stored);
            MergeStaticKeys();
        }
        // The current key is put back even if the store has lost it, so the lookup below always
        // finds it.
        if (keys_->IndexOf(current) == -1) keys_->Add(current);
        update.End();
    }
    // Unlike after a write, the snapshot is the store's list and not the merged one: keys added
    // here and not yet stored must still count as additions in the next merge.
    storedKeys_->Assign(&stored);
    itemIndex_ = keys_->IndexOf(current);
    const bool edited = AnyFieldEdited();
    // A key the other program removed while this one was editing it goes back into the
    // list with the next write, with its values.
    keysChanged_ = changed || (edited && stored.IndexOf(current) == -1);
    if (onAfterReadKeys_) onAfterReadKeys_(this);
}

// Only the current key's values are written, as the entries hold one key at a time; KeySelected
// has already written a key's values when the person moved away from it.
void TINICustomMultiSection::WriteEntries() {
    WriteKey(itemIndex_);
    StoreKeys();
}

void TINICustomMultiSection::EraseEntries() {
    // Read anew, so that keys another program has added are erased as well. The loop goes from the
    // last key down, which leaves the indexes still to come valid, and the base section goes last.
    ReadKeys();
    for (int32_t i = KeyCount() - 1; i >= 0; --i) RemoveKey(i);
    EraseBase();
}

// The entries can hold just one key's values, so the current ones are written to their own place
// first and the other keys then pass through the entries one by one. The current key comes last,
// which leaves its values in the entries: with three keys and index 1 the order is 0, 2, 1.
void TINICustomMultiSection::WriteEntriesAs(const std::string& name) {
    keysChanged_ = true;
    WriteKey(itemIndex_);
    StoreKeys();
    for (int32_t i = 0; i < KeyCount(); ++i) {
        if (i == itemIndex_) continue;
        ReadKey(i);
        WriteKeyAs(name, i);
    }
    ReadKey(itemIndex_);
    WriteKeyAs(name, itemIndex_);
}

void TINICustomMultiSection::Describe(TStream& stream, int32_t level) {
    std::string tabs = Replicate(static_cast<uint8_t>(std::max(level, 0)), '\t');
    std::string inner = Replicate(static_cast<uint8_t>(std::max(level + 1, 0)), '\t');
    stream.WriteString(Format("%sMultiSection \"%s\"={", {tabs, SectionName()}) + "\r\n");
    {
        // Braces stand at the given level, items one deeper and entries two deeper. The walk reads
        // each key into the entries, and the End guard brings the current key back even if writing
        // to the stream fails.
        BeginIterate();
        struct End {
            TINICustomMultiSection* s;
            ~End() {
                try {
                    s->EndIterate();
                } catch (...) {
                    // The description's own failure is the one to report.
                }
            }
        } end{this};
        for (First(); !Eof(); Next()) {
            stream.WriteString(Format("%sItem \"%s\"={", {inner, CurrentKey()}) + "\r\n");
            ForEachEntry(&stream, [level](TINIEntry* e, void* s) { e->Describe(*static_cast<TStream*>(s), level + 2); });
            stream.WriteString(Format("%s}", {inner}) + "\r\n");
        }
    }
    stream.WriteString(Format("%s}", {tabs}) + "\r\n");
}

void TINICustomMultiSection::Loaded() {
    TINICustomSection::Loaded();
    // Follows the inherited call, after which the static keys become the starting list and the
    // first of them the current key, before anything has been read from the store.
    CopyStaticKeys();
    if (static_ || staticSections_->Count() > 0) itemIndex_ = 0;
}

void TINICustomMultiSection::Notification(TComponent* component, TOperation operation) {
    TINICustomSection::Notification(component, operation);
    // The bar can be destroyed with its page while the section lives on; clearing the pointer
    // keeps the keyBar_ tests throughout this class valid.
    if (operation == opRemove && component == keyBar_) keyBar_ = nullptr;
}

// --- the page ------------------------------------------------------------------------------

void TINICustomMultiSection::SetKeyBar(TPanelList* bar) {
    if (keyBar_ && keyBar_ != bar) RemoveFreeNotification(keyBar_);
    keyBar_ = bar;
    if (bar) FreeNotification(bar);
}

// The outer panel holds the key bar and an inner panel with the values. In list mode the bar is a
// strip on top and the inner panel takes the rest. The count handed back includes the key bar as
// one more than the groups built.
TWinControl* TINICustomMultiSection::CreatePage(TComponent* owner, TWinControl* parent, int32_t& count) {
    count = 0;
    auto* outer = new TPanel(owner);
    outer->SetBevelOuter(bvNone);
    outer->SetBevelInner(bvNone);
    outer->SetCaption("");
    outer->SetBorderWidth(2);
    outer->SetParent(parent);
    outer->SetAlign(alClient);
    auto* inner = new TAutoAlignPanel(owner);
    inner->SetBevelOuter(bvNone);
    inner->SetBevelInner(bvNone);
    inner->SetCaption("");
    inner->SetBorderWidth(0);
    inner->SetParent(outer);
    inner->SetAlign(alClient);
    inner->SetBorders(0, 0);
    inner->SetDistances(3, 3);
    inner->SetRows(Rows());

    auto* bar = new TPanelList(owner, panelMode_, static_ ? csDropDownList : csDropDown);
    SetKeyBar(bar);
    bar->SetParent(outer);
    if (panelMode_ == pmMemo) {
        bar->SetAlign(alClient);
        // The memo is what takes the focus: a screen reader calls it by the caption of the
        // entry that shows it, else by the section.
        bar->Memo()->SetAccessibleName(LinkEntry() ? WithoutAccelerator(LinkEntry()->DisplayLabel()) : SectionName());
    } else {
        bar->SetAlign(alTop);
        bar->SetOnListChange([this](TObject* sender) { ListChanged(sender); });
        bar->SetOnNameChange([this](TObject*) { UpdateButtons(); });
        // The section does its work first and OnButtonClick follows, so a handler sees the result;
        // it is also called when SaveCurrentKey turned the name down.
        bar->SetOnButtonSaveClick([this](TObject* sender) {
            SaveCurrentKey();
            if (onButtonClick_) onButtonClick_(sender, isSave);
        });
        bar->SetOnButtonDeleteClick([this](TObject* sender) {
            DeleteCurrentKey();
            if (onButtonClick_) onButtonClick_(sender, isDelete);
        });
        bar->SetOnButtonClearClick([this](TObject* sender) {
            ClearValues();
            if (onButtonClick_) onButtonClick_(sender, isClear);
        });
        bar->SpinKey()->SetOnDownClick([this](TObject*) { NextKey(); });
        bar->SpinKey()->SetOnUpClick([this](TObject*) { PriorKey(); });
        bar->SpinOrder()->SetOnDownClick([this](TObject*) { MoveKeyDown(); });
        bar->SpinOrder()->SetOnUpClick([this](TObject*) { MoveKeyUp(); });
        bar->KeyCombo()->SetOnKeyDown([this](TObject* sender, uint16_t& key, TShiftState shift) { KeyBarKeyDown(sender, key, shift); });
        bar->SpinKey()->SetVisible(buttons_.Contains(isChange));
        // Fixed keys, like sorted ones, have no order of their own to change.
        bar->SpinOrder()->SetVisible(buttons_.Contains(isExchange) && !sorted_ && !static_);
        TComboBox* combo = bar->KeyCombo();
        // What the combo is for, for a screen reader: "Ports key".
        combo->SetAccessibleName(FillArgs(Tr("Norvane::Pages", "%1 key"), {SectionName()}));
        combo->SetAccessibleDescription(FillArgs(Tr("Norvane::Pages", "%1 key"), {SectionName()}));
        combo->SetSorted(sorted_);
        combo->SetDropDownCount(dropDownCount_);
        combo->SetStyle(static_ ? csDropDownList : csDropDown);
        TGlyphs& glyphs = GetDatabase()->Glyphs();
        // A tree declared in code has no glyphs from form data: the buttons then show the
        // desktop's standard pictures (their hints say what they do), not blank squares.
        auto apply = [](TBitBtn* button, TGlyphDescriptor* glyph, bool visible, TButtonIcon standard) {
            button->SetGlyph(&glyph->GlyphBitmap());
            button->SetNumGlyphs(glyph->NumGlyphs());
            button->SetCaption(glyph->Caption());
            button->SetStandardIcon(glyph->GlyphBitmap().Empty() && glyph->Caption().empty() ? standard : biNone);
            button->SetVisible(visible);
        };
        apply(bar->ButtonSave(), glyphs.Save(), buttons_.Contains(isSave), biAdd);
        apply(bar->ButtonDelete(), glyphs.Delete(), buttons_.Contains(isDelete), biDelete);
        apply(bar->ButtonClear(), glyphs.Clear(), buttons_.Contains(isClear), biClear);
    }
    bar->Resize();
    int32_t made = 0;
    BuildGroups(owner, inner, made);
    // The key bar, above the values, comes first.
    ChainTabs(outer);
    count = made + 1;
    SetEditPanel(inner);
    inner->Resize();
    UpdateKeyBar();
    // A linked section's page sits inside another section's page, so it must not pull the focus to
    // itself.
    if (outer->Showing() && !IsLinked()) outer->SelectFirst();
    return outer;
}

void TINICustomMultiSection::ShowControls() {
    TINICustomSection::ShowControls();
    if (keyBar_) keyBar_->SetVisible(true);
}

void TINICustomMultiSection::HideControls() {
    TINICustomSection::HideControls();
    if (keyBar_) keyBar_->SetVisible(false);
}

void TINICustomMultiSection::EnableControls() {
    TINICustomSection::EnableControls();
    if (!keyBar_) return;
    keyBar_->SetEnabled(true);
    // Without a key there is nowhere to store a value, so the value controls stay disabled while
    // the bar itself is usable.
    SetPageEnabled(keyBar_->Items()->Count() > 0);
}

void TINICustomMultiSection::DisableControls() {
    TINICustomSection::DisableControls();
    if (keyBar_) keyBar_->SetEnabled(false);
}

void TINICustomMultiSection::ShowValues() {
    TINICustomSection::ShowValues();
    UpdateKeyBar();
}

void TINICustomMultiSection::RestoreDefaults() {
    TINICustomSection::RestoreDefaults();
    ResetKeyBar();
}

// --- the key bar's operations ----------------------------------------------------------------

void TINICustomMultiSection::ListChanged(TObject* sender) {
    // The new key is loaded before OnChange is raised, so a handler finds its values in the
    // entries.
    KeySelected();
    if (onChange_) onChange_(sender);
}

void TINICustomMultiSection::KeyBarKeyDown(TObject* /*sender*/, uint16_t& key, TShiftState shift) {
    // Setting key to 0 marks a keystroke as handled, so the combo does not act on it as well;
    // Ctrl+Down would otherwise also move within its list.
    const bool ctrl = shift.Contains(ssCtrl);
    if (ctrl && key == VK_DOWN) {
        key = 0;
        MoveKeyDown();
    } else if (ctrl && key == VK_UP) {
        key = 0;
        MoveKeyUp();
    } else if (key == VK_F2) {
        key = 0;
        SaveCurrentKey();
    } else if (key == VK_F1 + 4) {  // F5
        key = 0;
        if (KeyCount() > 0) GetDatabase()->SearchSection(this);
    } else if (ctrl && key == VK_DELETE) {
        key = 0;
        DeleteCurrentKey();
    }
}

void TINICustomMultiSection::KeySelected() {
    if (!keyBarSync_ || !keyBar_) return;
    TNorvane::TChangeBatch batch(FindDatabase());
    keysChanged_ = true;
    // The order matters: the entries still hold the previous key's values, which must be written
    // under the old index before SelectKey moves it and LoadCurrent overwrites them.
    WriteKey(itemIndex_);
    SelectKey(keyBar_->NameText());
    LoadCurrent();
    UpdateButtons();
}

void TINICustomMultiSection::NextKey() {
    if (!keyBar_ || keyBar_->ItemIndex() >= keyBar_->Items()->Count() - 1) return;
    keyBar_->SetItemIndex(keyBar_->ItemIndex() + 1);
    // The selection is handled by a direct call, with the section as sender; ListChanged then
    // writes the old key and loads the new one.
    ListChanged(this);
}

void TINICustomMultiSection::PriorKey() {
    if (!keyBar_ || keyBar_->ItemIndex() <= 0) return;
    keyBar_->SetItemIndex(keyBar_->ItemIndex() - 1);
    ListChanged(this);
}

// Both lists are swapped so that a position means the same key in each, and the index follows the
// moved key. No values need rewriting, since they are stored by key name and not by position.
void TINICustomMultiSection::MoveKeyDown() {
    if (sorted_ || static_ || !keyBar_) return;
    int32_t a = keyBar_->ItemIndex();
    if (a < 0 || a >= keyBar_->Items()->Count() - 1 || a + 1 >= KeyCount()) return;
    keyBar_->Items()->Exchange(a, a + 1);
    keys_->Exchange(a, a + 1);
    keyBar_->SetItemIndex(a + 1);
    itemIndex_ = a + 1;
}

void TINICustomMultiSection::MoveKeyUp() {
    if (sorted_ || static_ || !keyBar_) return;
    int32_t a = keyBar_->ItemIndex();
    if (a <= 0 || a >= KeyCount()) return;
    keyBar_->Items()->Exchange(a, a - 1);
    keys_->Exchange(a, a - 1);
    keyBar_->SetItemIndex(a - 1);
    itemIndex_ = a - 1;
}

void TINICustomMultiSection::SaveCurrentKey() {
    const std::string name = TrimBlanks(keyBar_ ? keyBar_->NameText() : CurrentKey());
    // A name pasted with a line break would end in no store: told before anything is
    // saved, and the name stays for the person to put right.
    if (HasLineBreak(name)) {
        MessageBox(
            FillArgs(Tr("Norvane::Pages", "\"%1\" cannot be the name of a key: a name cannot contain a line break."),
                     {name}),
            WithoutAccelerator(Caption()));
        return;
    }
    TNorvane::TChangeBatch batch(FindDatabase());
    // Comes before SaveKey so that pending list changes are merged with the store first, and the
    // name is then looked up among the keys other programs have added too.
    StoreKeys();
    SaveKey(name);
}

void TINICustomMultiSection::SaveKey(const std::string& name) {
    if (!name.empty()) {
        int32_t existing = keys_->IndexOf(name);
        if (existing == -1) {
            // CopyKeyValues copies what the store holds, so the page's values have to be written
            // first. On an empty list the old index is -1: the write and the copy do nothing, and
            // the new key is simply read.
            WriteKey(itemIndex_);
            int32_t old = itemIndex_;
            InsertKey(name);
            CopyKeyValues(old, itemIndex_);
            ReadKey(itemIndex_);
        } else if (existing == itemIndex_) {
            if (keyBar_) keyBar_->SetItemIndex(keyBar_->Items()->IndexOf(name));
            WriteKey(itemIndex_);
        } else {
            // The page's values were read from another key: that key is overwritten with
            // what the page shows, also where its own values were not the defaults.
            itemIndex_ = existing;
            if (keyBar_) keyBar_->SetItemIndex(keyBar_->Items()->IndexOf(name));
            WithKey(itemIndex_, [this] { WriteEntriesWhole(); });
        }
    }
    UpdateButtons();
}

// In an unsorted list the new key goes right behind the current one: with a, b, c and index 0 it
// lands at 1. With no keys, old is -1 and it lands at 0. The bar and the list are limited
// separately, as each has its own count.
void TINICustomMultiSection::InsertKey(const std::string& name) {
    int32_t old = itemIndex_;
    TStrings* items = keyBar_ ? keyBar_->Items() : nullptr;
    if (sorted_) {
        keys_->Add(name);
        if (items) items->Add(name);  // the sorted combo puts it in its place
        itemIndex_ = keys_->IndexOf(name);
    } else {
        if (items) items->Insert(items->Count() == 0 ? 0 : std::min(old + 1, items->Count()), name);
        keys_->Insert(std::min(old + 1, KeyCount()), name);
        itemIndex_ = std::min(old + 1, KeyCount() - 1);
    }
    if (keyBar_) keyBar_->SetItemIndex(items->IndexOf(CurrentKey()));
}

void TINICustomMultiSection::DeleteCurrentKey() {
    TNorvane::TChangeBatch batch(FindDatabase());
    int32_t index = itemIndex_;
    // Taken before RemoveKey, after which CurrentKey would give the neighbour that took its place.
    std::string name = CurrentKey();
    if (!IsDeletable(index)) return;
    if (itemIndex_ != -1) {
        RemoveKey(index);
        if (keyBar_) RemoveFromKeyBar(keyBar_->Items()->IndexOf(name));
        LoadCurrent();
    }
    if (itemIndex_ == -1) RestoreDefaults();
    UpdateButtons();
    // RemoveKey has marked the list as changed, so this stores it without the key; a key known to
    // the snapshot is not brought back by the merge.
    StoreKeys();
}

void TINICustomMultiSection::RemoveFromKeyBar(int32_t index) {
    if (!keyBar_) return;
    if (index >= 0) keyBar_->Items()->Delete(index);
    // Mutes KeySelected while the bar moves. At this point itemIndex_ already stands on the
    // neighbour but the entries still hold the deleted key's values, and a selection handled now
    // would write them under the neighbour.
    keyBarSync_ = false;
    struct Sync {
        bool& flag;
        ~Sync() { flag = true; }
    } sync{keyBarSync_};
    keyBar_->SetItemIndex(keyBar_->Items()->IndexOf(CurrentKey()));
}

void TINICustomMultiSection::ClearValues() {
    TNorvane::TChangeBatch batch(FindDatabase());
    SetToDefaults();
    ShowValues();
}

// Refills the bar from keys_ and finds the position by name, which also discards a name typed but
// not saved. The buttons then depend only on whether there are keys.
void TINICustomMultiSection::UpdateKeyBar() {
    if (!keyBar_) return;
    keyBar_->Items()->Assign(keys_.get());
    keyBar_->SetItemIndex(keyBar_->Items()->IndexOf(CurrentKey()));
    if (panelMode_ == pmComboList) {
        bool any = keyBar_->Items()->Count() > 0;
        keyBar_->SpinOrder()->SetEnabled(any);
        keyBar_->SpinKey()->SetEnabled(any);
        SetPageEnabled(any);
        keyBar_->ButtonDelete()->SetEnabled(any && IsDeletable(itemIndex_));
        keyBar_->ButtonSave()->SetEnabled(any);
        keyBar_->ButtonClear()->SetEnabled(any);
    }
    keyBar_->AdjustButtons();
}

void TINICustomMultiSection::UpdateButtons() {
    if (!keyBar_ || panelMode_ != pmComboList) return;
    bool any = keyBar_->Items()->Count() > 0;
    keyBar_->SpinOrder()->SetEnabled(any);
    keyBar_->SpinKey()->SetEnabled(any);
    // Saving depends on the typed name and not on the list, so a first key can be created: with no
    // keys and "COM3" typed, Save is enabled while Delete and the values stay disabled.
    bool named = !TrimBlanks(keyBar_->NameText()).empty();
    keyBar_->ButtonSave()->SetEnabled(named);
    keyBar_->ButtonDelete()->SetEnabled(any && IsDeletable(itemIndex_));
    keyBar_->ButtonClear()->SetEnabled(named);
    SetPageEnabled(any);
}

void TINICustomMultiSection::ResetKeyBar() {
    if (!keyBar_) return;
    // Only the bar is reset, to the static keys and the first of their names, or to a blank name
    // when there are none; keys_ and itemIndex_ are not touched here.
    keyBar_->Items()->Assign(staticSections_.get());
    keyBar_->SetNameText(staticSections_->Count() > 0 ? staticSections_->Get(0) : std::string());
}

}  // namespace norvane
