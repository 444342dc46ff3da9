#pragma once
// Multi-sections: several named instances (keys) of one set of entries, each stored in a
// section of its own below the base section, which holds the list of keys; and their page,
// the entries' groups under a key bar.

#include <functional>
#include <memory>
#include <vector>

#include "norvane/model/INISection.h"
#include "norvane/panels/PnlGroup.h"

namespace norvane {

class TINICustomMultiSection;

// Told after a multi-section's list of keys changed (entries whose choices are the keys).
class TKeysListener {
public:
    virtual ~TKeysListener() = default;
    virtual void KeysListChanged(TINICustomMultiSection* source) = 0;
};

// A section kept once for each of a list of keys (the ports of a modem, the accounts of a
// mail program): the list is kept in the store, one key is current at a time, and the
// entries hold that key's values. Its page has a key bar above the entries.
class TINICustomMultiSection : public TINICustomSection {
public:
    explicit TINICustomMultiSection(TComponent* owner = nullptr);
    ~TINICustomMultiSection() override;

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    // --- the keys ------------------------------------------------------------------------
    TStringList& Keys() { return *keys_; }
    const TStringList& Keys() const { return *keys_; }
    // Keys that always exist and cannot be deleted; the setter copies the lines.
    const TStringList& StaticSections() const { return *staticSections_; }
    TStringList& StaticSections() { return *staticSections_; }
    void SetStaticSections(const TStrings* list) { staticSections_->Assign(list); }
    int32_t ItemIndex() const { return itemIndex_; }
    // A key's index: its values are read into the entries (and shown with a page). An
    // index beyond the list puts the entries to their defaults and sets Eof.
    void SetItemIndex(int32_t index);
    int32_t KeyCount() const { return keys_->Count(); }
    std::string CurrentKey() const { return GetKey(itemIndex_); }
    std::string GetKey(int32_t index) const;
    bool KeyExists(const std::string& name) const { return keys_->IndexOf(name) != -1; }
    void SelectKey(const std::string& name) { SetItemIndex(keys_->IndexOf(name)); }
    bool SelectExistingKey(const std::string& name);
    // Adds the key when it is new (in order when Sorted) and selects it; whether it existed.
    bool AddKey(const std::string& name);
    void AssignKeys(const TStrings* list);
    // A listener stays until it is removed or the multi-section goes.
    void AddKeysListener(TKeysListener* listener);
    void RemoveKeysListener(TKeysListener* listener);
    void GetKeys(TStrings* list) const { list->Assign(keys_.get()); }
    void CopyStaticKeys() { AssignKeys(staticSections_.get()); }
    void MergeStaticKeys();
    bool IsDeletable(int32_t index) const { return staticSections_->IndexOf(GetKey(index)) == -1; }

    // The name of a key's store section below the base section.
    std::string KeyStreamName(int32_t index) const;
    // The compression of ciYes; CompressName unless a descendant knows better.
    virtual void CompressKeyName(const std::string& key, std::string& result) const;

    bool Static() const { return static_; }
    void SetStatic(bool v) { static_ = v; }
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    TCompressKeyMode CompressKey() const { return compressKey_; }
    void SetCompressKey(TCompressKeyMode m) { compressKey_ = m; }
    int32_t DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int32_t n) { dropDownCount_ = n; }
    TMultiSectionButtons Buttons() const { return buttons_; }
    void SetButtons(TMultiSectionButtons b) { buttons_ = b; }
    bool Eof() const { return eof_; }
    bool KeysChanged() const { return keysChanged_; }
    void SetKeysChanged(bool v) { keysChanged_ = v; }
    bool Iterating() const { return iterating_; }
    bool KeyBarSync() const { return keyBarSync_; }
    bool BaseNameOnly() const { return baseNameOnly_; }
    TPanelMode PanelMode() const { return panelMode_; }
    void SetPanelMode(TPanelMode m) { panelMode_ = m; }

    // The stored list of keys (the base section), with the static keys merged in.
    void ReadKeys();
    // The list when it changed (and, in memo mode, the memo's lines first). Keys another
    // program added meanwhile are kept.
    void WriteKeys();
    void LoadKeys();
    void StoreKeys();

    // Iteration: BeginIterate; First; while !Eof: ... Next; EndIterate.
    void First();
    void Next();
    void BeginIterate();
    void EndIterate();

    // Runs action with the key at index current (nothing for an index beyond the list);
    // the old current key comes back afterwards, also on failure. Nothing is read.
    void WithKey(int32_t index, const std::function<void()>& action);
    void ReadKey(int32_t index);
    void WriteKey(int32_t index);
    void WriteKeyAs(const std::string& name, int32_t index);
    // Erases the key's values and section and takes it out of the list.
    void RemoveKey(int32_t index);
    // The stored values of one key (and its sub-sections) copied to another's section.
    void CopyKeyValues(int32_t fromIndex, int32_t toIndex);
    // The stored key list and the base section with all below it go.
    void EraseBase();
    // The current key's values read (and shown on a page, unless iterating).
    void LoadCurrent();

    // --- the page and the key bar ---------------------------------------------------------
    TPanelList* KeyBar() const { return keyBar_; }
    void SetKeyBar(TPanelList* bar);
    void SaveCurrentKey();
    void SaveKey(const std::string& name);
    void DeleteCurrentKey();
    void ClearValues();
    void NextKey();
    void PriorKey();
    void MoveKeyUp();
    void MoveKeyDown();
    void KeySelected();
    void InsertKey(const std::string& name);
    void RemoveFromKeyBar(int32_t index);
    void UpdateKeyBar();
    void UpdateButtons();
    void ResetKeyBar();
    void ListChanged(TObject* sender);
    void KeyBarKeyDown(TObject* sender, uint16_t& key, TShiftState shift);

    const TNotifyEvent& OnAfterReadKeys() const { return onAfterReadKeys_; }
    void SetOnAfterReadKeys(TNotifyEvent h) { onAfterReadKeys_ = std::move(h); }
    // After the person chose another key on the key bar; the sender is the key combo, or
    // the multi-section when the key spin button was used.
    const TNotifyEvent& OnChange() const { return onChange_; }
    void SetOnChange(TNotifyEvent h) { onChange_ = std::move(h); }
    // After a key bar button did its work; the sender is the button.
    const TButtonClickEvent& OnButtonClick() const { return onButtonClick_; }
    void SetOnButtonClick(TButtonClickEvent h) { onButtonClick_ = std::move(h); }

    // --- the section's operations ---------------------------------------------------------
    std::string GetFullSectionName() const override;
    void ReadEntries() override;
    void WriteEntries() override;
    void EraseEntries() override;
    void WriteEntriesAs(const std::string& name) override;
    void Describe(TStream& stream, int32_t level) override;
    TWinControl* CreatePage(TComponent* owner, TWinControl* parent, int32_t& count) override;
    void ShowControls() override;
    void HideControls() override;
    void EnableControls() override;
    void DisableControls() override;
    void ShowValues() override;
    void RestoreDefaults() override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::string BaseName() const { return TINICustomSection::GetFullSectionName(); }
    std::unique_ptr<TINIStream> OpenStream() const;
    // Adds the keys of the stored list that another program added since this one last
    // read or wrote the list.
    void MergeStoredKeys(const TStringList& stored);
    // Whether a value of the current key was typed or set since its read.
    bool AnyFieldEdited() const;
    // The list read again while the program runs (a live reload).
    void ReloadKeys();

    std::unique_ptr<TStringList> keys_, staticSections_;
    std::vector<TKeysListener*> keysListeners_;
    // The keys as the store held them when they were last read or written: what another
    // program added since then is told apart from what this one deleted.
    std::unique_ptr<TStringList> storedKeys_;
    int32_t itemIndex_ = -1, savedIndex_ = -1;
    TNorvane* iterationRoot_ = nullptr;  // told of the walk's end, from BeginIterate to EndIterate
    int32_t dropDownCount_ = 8;
    bool static_ = false, sorted_ = false, eof_ = true, keysChanged_ = false, iterating_ = false;
    bool keyBarSync_ = true, baseNameOnly_ = false;
    TCompressKeyMode compressKey_ = ciNo;
    TMultiSectionButtons buttons_ = AllMultiSectionButtons;
    TPanelMode panelMode_ = pmComboList;
    TPanelList* keyBar_ = nullptr;
    TNotifyEvent onAfterReadKeys_, onChange_;
    TButtonClickEvent onButtonClick_;
};

// The multi-section an application declares.
class TINIMultiSection : public TINICustomMultiSection {
public:
    explicit TINIMultiSection(TComponent* owner = nullptr) : TINICustomMultiSection(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    bool StoresGroups() const override { return true; }
};

}  // namespace norvane
