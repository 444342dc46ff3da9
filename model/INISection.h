#pragma once
// Sections: the unit of storage (one store section, one pass) and of presentation.

#include "norvane/model/INIEntry.h"

namespace norvane {

class TPopupMenu;
class TStoreLayers;

class TWinControl;

// A group's stored number: bits 0..6 its column count, bit 7 row-wise layout.
class TGroupInfo : public TObject {
public:
    explicit TGroupInfo(int32_t number) : number_(number) {}
    int32_t Number() const { return number_; }
    void SetNumber(int32_t number) { number_ = number; }
    // What people read for the group; empty: its name.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

private:
    int32_t number_;
    std::string title_;
};

// A named set of entries kept as one section of a store (an INI section or a registry
// key): it reads and writes them together, builds their page in groups and columns, and
// may be linked into another section's page.
class TINICustomSection : public TINITable {
public:
    explicit TINICustomSection(TComponent* owner = nullptr);
    ~TINICustomSection() override;

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    const std::string& SectionName() const { return sectionName_; }
    void SetSectionName(const std::string& name) { sectionName_ = name; }
    // What people read for the section (its tab, the settings search): the caption given,
    // else the SectionName. Unlike SectionName it can be made readable or translated
    // without moving stored values.
    // The caption given, else the section's name, as a person reads it.
    std::string Caption() const;
    const std::string& CaptionSet() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    int32_t PrivilegLevel() const { return privilegLevel_; }
    void SetPrivilegLevel(int32_t level);
    const std::string& ParentPath() const { return parentPath_; }

    // Page layout (published by the concrete sections).
    TGroupType GroupType() const { return groupType_; }
    void SetGroupType(TGroupType t) { groupType_ = t; }
    int32_t ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int32_t i) { imageIndex_ = std::max(-1, i); }
    bool AlwaysShowGroup() const { return alwaysShowGroup_; }
    void SetAlwaysShowGroup(bool v) { alwaysShowGroup_ = v; }
    int32_t Rows() const { return rows_; }
    void SetRows(int32_t rows) {
        if (rows >= 1 && rows <= 16) rows_ = rows;
    }
    int32_t Height() const { return height_; }
    void SetHeight(int32_t h) { height_ = std::max(0, h); }
    TGroupTitlePosition GroupTitlePosition() const { return groupTitlePosition_; }
    void SetGroupTitlePosition(TGroupTitlePosition p) { groupTitlePosition_ = p; }

    // Events; Sender is the section.
    const TNotifyEvent& OnInit() const { return onInit_; }
    void SetOnInit(TNotifyEvent h) { onInit_ = std::move(h); }
    const TNotifyEvent& OnCalcFields() const { return onCalcFields_; }
    void SetOnCalcFields(TNotifyEvent h) { onCalcFields_ = std::move(h); }
    const TNotifyEvent& OnBeforeEdit() const { return onBeforeEdit_; }
    void SetOnBeforeEdit(TNotifyEvent h) { onBeforeEdit_ = std::move(h); }
    const TNotifyEvent& OnAfterEdit() const { return onAfterEdit_; }
    void SetOnAfterEdit(TNotifyEvent h) { onAfterEdit_ = std::move(h); }
    const TNotifyEvent& OnBeforeWrite() const { return onBeforeWrite_; }
    void SetOnBeforeWrite(TNotifyEvent h) { onBeforeWrite_ = std::move(h); }
    const TNotifyEvent& OnAfterRead() const { return onAfterRead_; }
    void SetOnAfterRead(TNotifyEvent h) { onAfterRead_ = std::move(h); }

    // Groups.
    TStringList& Groups() { return *groups_; }
    const TStringList& Groups() const { return *groups_; }
    int32_t GroupCount() const;
    std::string GetGroupName(int32_t index) const;
    int32_t IndexOfGroup(const std::string& name) const;
    int32_t GroupColumns(int32_t index) const;
    bool GroupRowWise(int32_t index) const;
    int32_t GroupHasEntries(const std::string& groupName) const;
    void RenameGroup(const std::string& oldName, const std::string& newName);
    void RenameGroup(int32_t index, const std::string& newName);
    // A group after the others: its columns (1..127), filled row by row when rowWise.
    void AddGroup(const std::string& name, int32_t columns = 1, bool rowWise = false);
    // What people read for a group (its title on the page, its tab, the settings search):
    // the title given, else its name. Entries bind to the name, which the title leaves
    // alone, so a title can be made readable or translated without touching them.
    std::string GroupTitle(int32_t index) const;
    // Gives the named group a title (an empty one goes back to the name); false, and the
    // mistake told, when the section has no such group.
    bool SetGroupTitle(const std::string& groupName, const std::string& title);
    // GroupTitles as form data: (name, title) pairs of the groups with a title.
    TFormValue GroupTitlesValue() const;
    void SetGroupTitlesValue(const TFormValue& value);

    // Where a pass goes.
    std::string GetStoreFileName() const;
    std::string GetPrivatePrefix() const;
    virtual std::string GetFullSectionName() const;
    // The section's name in the administrator's layers: its full name without the
    // group's or user's prefix (those layers hold one value for everyone).
    std::string GetLayerSectionName() const;
    void UpdateParentPath();
    // During a pass: the administrator's layers below the pass's store (null without
    // them), and the section's name there.
    TStoreLayers* PassLayers() const { return passLayers_; }
    const std::string& PassLayerSection() const { return passLayerSection_; }

    // Passes.
    void Read();
    void Write();
    void Erase();
    void WriteAs(const std::string& name);
    using TEntryAction = std::function<void(TINIEntry* entry, void* data)>;
    void ForEachEntry(void* data, const TEntryAction& action);
    // One stream for the whole walk, committed at its end; on failure the commit is
    // still tried (its own error swallowed) and the failure passes on. A reading walk
    // (withLayers) also finds the administrator's layers below the store for its entries.
    void ForEachEntryWithStream(void* data, const TEntryAction& action, bool withLayers = false);

    virtual void Describe(TStream& stream, int32_t level);
    virtual void WriteEntries();
    virtual void ReadEntries();
    virtual void EraseEntries();
    virtual void WriteEntriesAs(const std::string& name);
    // Every entry's value written or its key erased, modified or not: the store section
    // ends up as the page shows it.
    void WriteEntriesWhole();
    virtual bool StoresGroups() const { return false; }
    virtual void ShowValues();
    virtual void DoInit();
    virtual void SetToDefaults();
    virtual void RestoreDefaults();
    virtual void ExchangeConnected(bool toEntry);
    virtual void ShowControls();
    virtual void HideControls();
    virtual void EnableControls();
    virtual void DisableControls();

    // The page: a panel filling parent with the groups tiled or cascaded; count is the
    // number of entry controls made. Owner owns the entries' controls and the page panel.
    virtual TWinControl* CreatePage(TComponent* owner, TWinControl* parent, int32_t& count);
    // The controls of one group into parent (a scroll box); the number made.
    virtual int32_t CreateGroupControls(TComponent* owner, TWinControl* parent, const std::string& groupName,
                                        int32_t groupIndex);
    // On a cascaded page of several groups, brings the group's tab to the front.
    virtual void ShowGroup(const std::string& groupName);
    // The panel of the page built last, while it exists (not owned).
    TWinControl* EditPanel() const { return editPanel_; }
    // Records the page's panel; a panel fires OnBeforeEdit now and OnAfterEdit when it goes.
    void SetEditPanel(TWinControl* panel);
    void SetPageEnabled(bool enabled);

    void SetDatabase(TNorvane* root) override;
    // A link entry as parent links the section to it; a root as parent makes it
    // top-level again, and the link it had goes.
    void SetParentComponent(TComponent* parent) override;
    void ReadState(TReader& reader) override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

    // SectionGroups as form data: (number, name) pairs.
    TFormValue SectionGroupsValue() const;
    void SetSectionGroupsValue(const TFormValue& value);

    // Listeners of every change of an entry's value on the section, its linked sections'
    // entries included and reads' changes too; each is told the entry.
    TListenerId AddChangeListener(TChangeListener listener) { return listeners_.Add(std::move(listener)); }
    bool RemoveChangeListener(TListenerId id) { return listeners_.Remove(id); }
    // Tells the section's listeners, then its holder's (a linked section) or its root's.
    void FieldChanged(TINIField* field) override;
    // Whether an entry the user may see (linked sections' included) holds another value
    // than the store does as this program last read or wrote it.
    bool HasUnsavedChanges() const;
    // Puts those entries back to the stored values (one change each) and shows them;
    // nothing is read or written.
    void RevertToSaved();

protected:
    void BeforeDestruction() override;
    // The groups, tiled or cascaded by GroupType, into a page panel; count grows by the
    // number of entry controls made.
    void BuildGroups(TComponent* owner, TWinControl* page, int32_t& count);
    // Chains Tab through the controls inside top: entries' controls in the order of the
    // layout (a linked section's at its link's place), each container's controls together.
    void ChainTabs(TWinControl* top) const;

private:
    // A read or write pass has ended: the root tells its listeners (once per pass of its own).
    void PassDone();
    void Detach();
    void BuildTiles(TComponent* owner, TWinControl* page, int32_t& count);
    void BuildCascade(TComponent* owner, TWinControl* page, int32_t& count);
    int32_t BuildGroupInto(TComponent* owner, TWinControl* area, int32_t groupIndex);

    std::string sectionName_;
    std::string caption_;
    int32_t privilegLevel_ = 0;
    std::string parentPath_;
    TStoreLayers* passLayers_ = nullptr;
    std::string passLayerSection_;
    std::unique_ptr<TStringList> groups_;
    TGroupType groupType_ = gtTile;
    int32_t imageIndex_ = -1;
    bool alwaysShowGroup_ = false;
    int32_t rows_ = 1;
    int32_t height_ = 0;
    TGroupTitlePosition groupTitlePosition_ = gtpTop;
    TNotifyEvent onInit_, onCalcFields_, onBeforeEdit_, onAfterEdit_, onBeforeWrite_, onAfterRead_;
    TWinControl* editPanel_ = nullptr;
    TPopupMenu* pageMenu_ = nullptr;  // owned: "Reset page to defaults" on the page
    TChangeListeners listeners_;
    // The section's own entries and its linked sections', those the user may see.
    template <class F>
    bool AnyVisibleEntry(const F& f) const;
};

// The ordinary section an application declares.
class TINISection : public TINICustomSection {
public:
    explicit TINISection(TComponent* owner = nullptr) : TINICustomSection(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    bool StoresGroups() const override { return true; }
};

// Adds the layout properties of a section page to a class's form data.
template <class S, class B>
void DeclareSectionLayout(B& p) {
    p.Enumeration("GroupType", {"gtTile", "gtCascade"}, &S::GroupType, &S::SetGroupType, gtTile);
    p.Integer("ImageIndex", &S::ImageIndex, &S::SetImageIndex, -1);
    p.Boolean("AlwaysShowGroup", &S::AlwaysShowGroup, &S::SetAlwaysShowGroup, false);
    p.Integer("Rows", &S::Rows, &S::SetRows, 1);
    p.Integer("Height", &S::Height, &S::SetHeight, 0);
    p.Enumeration("GroupTitlePosition", {"gtpTop", "gtpBottom"}, &S::GroupTitlePosition, &S::SetGroupTitlePosition, gtpTop);
}

// Values a person changed on a page and that are not written yet (typed, picked, or set by
// the application since the last read), linked sections' included: gathered before a
// re-read and put back over it.
class TUnwrittenValues {
public:
    explicit TUnwrittenValues(TINITable* table);
    bool Empty() const { return values_.empty(); }
    // Puts the values back; they stay modified and edited. With markConflicts, an entry
    // whose stored value changed under it is marked as conflicting.
    void PutBack(bool markConflicts);

private:
    struct Kept {
        TINIField* field;
        std::string value, readBefore;
    };
    void Collect(TINITable* table);
    std::vector<Kept> values_;
};

}  // namespace norvane
