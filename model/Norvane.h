#pragma once
// The root of a configuration tree.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "norvane/model/INISection.h"
#include "norvane/platform/core/Graphics.h"
#include "norvane/storage/INIDirs.h"

namespace norvane {

class TStoreWatcher;
class TStoreLayers;
class TSystemLayers;
class TSettingsSearch;
class TINIEntry;

class TCreateInfo;
class TFormSearchMultiSection;
class TWinControl;
class TTabControl;
class TImageList;

// A key-bar button's glyph, glyph count and caption.
class TGlyphDescriptor : public TPersistent {
public:
    TBitmap* Glyph() { return &glyph_; }
    const TBitmap& GlyphBitmap() const { return glyph_; }
    // Copies the bitmap (null empties it); a bitmap at least twice as wide as high holds
    // two images.
    void SetGlyph(const TBitmap* bitmap);
    int32_t NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int32_t n) {
        if (n >= 1 && n <= 4) numGlyphs_ = n;
    }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c) { caption_ = c; }

    void Assign(const TPersistent* source) override;
    const TClassInfo* GetClassInfo() const override;

private:
    TBitmap glyph_;
    int32_t numGlyphs_ = 1;
    std::string caption_;
};

// The glyphs and captions of a multi-section's key-bar buttons: Save, Delete and Clear.
class TGlyphs : public TPersistent {
public:
    TGlyphDescriptor* Save() { return &save_; }
    TGlyphDescriptor* Delete() { return &delete_; }
    TGlyphDescriptor* Clear() { return &clear_; }
    void SetSave(const TGlyphDescriptor* d) { save_.Assign(d); }
    void SetDelete(const TGlyphDescriptor* d) { delete_.Assign(d); }
    void SetClear(const TGlyphDescriptor* d) { clear_.Assign(d); }
    TGlyphDescriptor* Descriptor(int index) { return index == 0 ? &save_ : index == 1 ? &delete_ : &clear_; }
    const TClassInfo* GetClassInfo() const override;

private:
    TGlyphDescriptor save_, delete_, clear_;
};

// What the library offers beyond the classic behaviour, each off unless the root asks
// for it: nfSearchFilter lets the search dialog filter its rows as the user types and sort
// them by a click on a column; nfModifiedMarks marks the caption of every value that
// differs from its default and offers resets in the controls' context menus;
// nfLiveReload follows changes other processes make to the stores; nfSettingsSearch puts
// a box above the pages that finds entries across every section; nfSystemLayers reads the
// values and locks an administrator sets for every user (system configuration files,
// registry policies) below each store; nfLocaleCalendar heads the date fields' calendar
// columns with the user's weekday names instead of the classic two letters.
enum TNorvaneFeature { nfSearchFilter, nfModifiedMarks, nfLiveReload, nfSettingsSearch, nfSystemLayers, nfLocaleCalendar };
using TNorvaneFeatures = TSet<TNorvaneFeature>;

// The root of a settings tree: where its sections keep their values (file or registry,
// public, group and user folders), which private modes and privilege level are shown, the
// pages it builds for its sections, and reading and writing them all at once.
class TNorvane : public TComponent {
public:
    explicit TNorvane(TComponent* owner = nullptr);
    ~TNorvane() override;

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TPrivateModes PrivateModes() const { return privateModes_; }
    void SetPrivateModes(TPrivateModes modes) { privateModes_ = modes; }
    int32_t UserPrivilegLevel() const { return userPrivilegLevel_; }
    void SetUserPrivilegLevel(int32_t level) {
        if (level >= 0 && level <= 128) userPrivilegLevel_ = level;
    }
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& name) { fileName_ = name; }
    int32_t Distance() const { return distance_; }
    // Also the layout template's Distance.
    void SetDistance(int32_t d);
    const std::string& Destination() const { return destination_; }
    // Raises 20101 for a word no stream class is registered under.
    void SetDestination(const std::string& word);
    bool CreatePageOnChange() const { return createPageOnChange_; }
    void SetCreatePageOnChange(bool v) { createPageOnChange_ = v; }
    TDirs& Dirs() { return *dirs_; }
    const TDirs& Dirs() const { return *dirs_; }
    TNames& Names() { return *names_; }
    const TNames& Names() const { return *names_; }
    TGlyphs& Glyphs() { return *glyphs_; }

    // Where CreatePages builds; writing it takes the layout metrics from its form.
    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);
    // Images of the section tabs (each section's ImageIndex).
    TImageList* ImageList() const { return imageList_; }
    void SetImageList(TImageList* images);
    // The layout template every group build starts from.
    TCreateInfo& CreateInfo() { return *createInfo_; }
    const TCreateInfo& CreateInfo() const { return *createInfo_; }
    // The tab control of the last CreatePages (owned by the root), or null.
    TTabControl* TabControl() const { return tabControl_; }

    // The pages of the shown sections under Parent: one section's page alone, several as
    // tabs. 0 when no section is shown.
    int32_t CreatePages();
    // The section's page built into parent, its controls owned by owner; the number of
    // controls made.
    int32_t CreateSectionPage(TComponent* owner, TINICustomSection* section, TWinControl* parent);
    // The tab control's change: the chosen section's page to the front (built anew into
    // the one host panel with CreatePageOnChange).
    void TabChange(TObject* sender);
    // Opens the search dialog over a multi-section's keys; nothing while no search dialog
    // class is registered. The dialog is made on first use and kept.
    void SearchSection(TINICustomSection* multiSection);
    TFormSearchMultiSection* SearchForm() const { return searchForm_; }
    TNorvaneFeatures Features() const { return features_; }
    void SetFeatures(TNorvaneFeatures features);

    // With nfLiveReload: the store files the sections read, watched from the first Read on.
    // When another process changes one, OnStoreChange is told which (reload may be set to
    // false to leave the values alone); then every section is read again, values the person
    // changed and did not write kept (and marked as conflicting where the store's value
    // changed under them), and the pages show the rest.
    using TStoreChangeEvent = std::function<void(TObject* sender, const std::vector<std::string>& files, bool& reload)>;
    const TStoreChangeEvent& OnStoreChange() const { return onStoreChange_; }
    void SetOnStoreChange(TStoreChangeEvent h) { onStoreChange_ = std::move(h); }
    std::vector<std::string> StoreFiles() const;

    // Brings an entry before the person: its page (the tab of page, its top-level section;
    // without tabs OnShowSection is asked to show it), its group, the focus, a flash.
    void ShowEntry(TINIEntry* entry, TINICustomSection* page);
    using TShowSectionEvent = std::function<void(TObject* sender, TINICustomSection* section)>;
    const TShowSectionEvent& OnShowSection() const { return onShowSection_; }
    void SetOnShowSection(TShowSectionEvent h) { onShowSection_ = std::move(h); }
    // With nfSettingsSearch: the search box CreatePages puts above the pages.
    TSettingsSearch* SettingsSearch() const { return settingsSearch_; }
    TStoreWatcher* StoreWatcher() const { return watcher_; }
    // With nfSystemLayers: the administrator's layers below the store a stream opens,
    // looked at again for this pass; null without the feature or for a store without any.
    TStoreLayers* SystemLayersFor(const TINIStream& stream);
    // With nfSystemLayers: the layers made (when they are not yet), for a scope over a
    // whole read of the tree.
    TSystemLayers* SystemLayers();
    // What a change of the stores does: the event, then the reload it asks for.
    void StoresChanged(const std::vector<std::string>& files);
    void ReloadValues();
    // While ReloadValues runs: sections read again keep what the person is working on
    // (a multi-section its current key).
    bool Reloading() const { return reloading_; }

    const TNotifyEvent& OnInit() const { return onInit_; }
    void SetOnInit(TNotifyEvent h) { onInit_ = std::move(h); }
    const TNotifyEvent& OnAfterRead() const { return onAfterRead_; }
    void SetOnAfterRead(TNotifyEvent h) { onAfterRead_ = std::move(h); }
    const TNotifyEvent& OnBeforeWrite() const { return onBeforeWrite_; }
    void SetOnBeforeWrite(TNotifyEvent h) { onBeforeWrite_ = std::move(h); }

    // The sections attached to this root, in attachment order.
    const std::vector<TINICustomSection*>& AttachedSections() const { return sections_; }
    void AddSection(TINICustomSection* section);
    void RemoveSection(TINICustomSection* section);
    // The attached sections whose private mode is shown.
    int32_t SectionCount() const;
    TINICustomSection* Sections(int32_t index) const;

    void Read();
    void Write();
    virtual void Describe(TStream& stream, int32_t level);

    // Whether a value the user may see holds anything else than the store does as this
    // program last read or wrote it (what a Write would save, what RevertToSaved undoes).
    bool HasUnsavedChanges() const;
    // Puts back every shown section's values as last read or written: one change (and one
    // OnChange) per value that differs, the pages showing them; nothing is read.
    void RevertToSaved();

    // Listeners of the values as a whole: told of each entry a person or the application
    // changes, and once, with no entry, after a read, a write or a reload (and after a
    // section's own pass). Changes a read makes are that read's.
    TListenerId AddChangeListener(TChangeListener listener) { return listeners_.Add(std::move(listener)); }
    bool RemoveChangeListener(TListenerId id) { return listeners_.Remove(id); }
    // Told by the sections: an entry's value changed; a pass over a store has ended.
    void EntryChanged(TINIField* entry);
    void StoresPassed();
    // Between the two, the root's listeners wait and are told once at the end (with no
    // entry) when anything happened meanwhile; pairs nest.
    void BeginChanges() { ++batchDepth_; }
    void EndChanges();
    // A BeginChanges and EndChanges around its life.
    class TChangeBatch {
    public:
        explicit TChangeBatch(TNorvane* root);
        ~TChangeBatch();
        TChangeBatch(const TChangeBatch&) = delete;
        TChangeBatch& operator=(const TChangeBatch&) = delete;

    private:
        TNorvane* root_;
    };

    using TSectionAction = std::function<void(TINICustomSection* section)>;
    // The top-level sections of this root with a mode in modes (expanded: user-private
    // takes group-private along, and group-private public), in the order of the owner's
    // components.
    void ForEachSection(TPrivateModes modes, bool expand, const TSectionAction& action);

    void Loaded() override;
    void GetChildren(const TGetChildProc& proc, TComponent* root) const override;
    void Notification(TComponent* component, TOperation operation) override;

protected:
    void BeforeDestruction() override;

private:
    // Tells (through Warn) of the declarations that would lose values or hide entries
    // without a word: sections of the root's owner attached to no root, two sections
    // keeping their values in one place, entries naming a group their section lacks.
    // Each mistake is told once.
    void CheckDeclarations();
    std::vector<TComponent*> ScanSet() const;
    bool IsTopLevelSection(TComponent* c) const;
    void ReReadMode(TPrivateMode mode);
    void DestroySections();

    TPrivateModes privateModes_{pmPublic, pmGroupPrivate, pmUserPrivate};
    int32_t userPrivilegLevel_ = 0;
    std::string fileName_;
    int32_t distance_ = 2;
    std::string destination_ = "File";
    bool createPageOnChange_ = true;
    std::set<std::string> warned_;
    std::unique_ptr<TDirs> dirs_;
    std::unique_ptr<TNames> names_;
    std::unique_ptr<TGlyphs> glyphs_;
    std::vector<TINICustomSection*> sections_;
    std::unique_ptr<TCreateInfo> createInfo_;
    TWinControl* parent_ = nullptr;
    TImageList* imageList_ = nullptr;
    TTabControl* tabControl_ = nullptr;
    TFormSearchMultiSection* searchForm_ = nullptr;
    TNorvaneFeatures features_;
    TStoreWatcher* watcher_ = nullptr;  // owned
    std::unique_ptr<TSystemLayers> systemLayers_;
    TStoreChangeEvent onStoreChange_;
    TShowSectionEvent onShowSection_;
    TSettingsSearch* settingsSearch_ = nullptr;
    void WatchStores();
    TNotifyEvent onInit_, onAfterRead_, onBeforeWrite_;
    bool destroying_ = false;
    bool reloading_ = false;
    TChangeListeners listeners_;
    int32_t batchDepth_ = 0;
    bool batchChanged_ = false;
    // While the listeners are told: what they read or change themselves is not told again
    // (a listener that reads would otherwise be called back without end).
    bool notifying_ = false;
    void Notify(TINIField* entry);
};

}  // namespace norvane
