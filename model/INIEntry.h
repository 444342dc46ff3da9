#pragma once
// Entries: the items of a section, and the entries that keep a value in the store.

#include "norvane/model/INITable.h"
#include "norvane/platform/core/FormData.h"

namespace norvane {

class TPopupMenu;

class TINICustomSection;
class TControl;
class TWinControl;
class TLabel;
class TCreateInfo;
struct TLayerValue;

// One item of a section: a value kept under its key (the streamed entries below), or a
// separator, button, paint box, column break or link that only takes a place on the page.
// It knows its group, caption, hint, privilege level and the control made for it.
class TINIEntry : public TINIField {
public:
    explicit TINIEntry(TComponent* owner = nullptr);
    ~TINIEntry() override { isEntry_ = false; }

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    // The section listing this entry, when its table is one.
    TINICustomSection* Section() const;

    int32_t GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int32_t index);
    std::string GetGroupName() const;
    void SetGroupName(const std::string& name);
    int32_t PrivilegLevel() const { return GetPrivilegLevel(); }
    int32_t OwnPrivilegLevel() const { return privilegLevel_; }
    void SetPrivilegLevel(int32_t level);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }
    bool ForceWrite() const { return forceWrite_; }
    void SetForceWrite(bool value) { forceWrite_ = value; }
    TCaptionStyle CaptionStyle() const { return captionStyle_; }
    void SetCaptionStyle(TCaptionStyle style) { captionStyle_ = style; }
    TComponent* ConnectedControl() const { return connectedControl_; }
    // The edit control and the caption label made for the entry on the current page (not
    // owned; both are watched and forgotten when they go).
    TControl* Control() const { return control_; }
    TLabel* CaptionLabel() const { return captionLabel_; }
    void SetControl(TControl* control);
    // With the root's nfModifiedMarks: whether the entry's caption carries the mark of a
    // value other than the default (kept up to date on every change).
    bool ShowsModifiedMark() const { return marked_; }
    void UpdateModifiedMark();
    // With the root's nfLiveReload: the value the person typed was kept over a re-read that
    // found another value in the store. Cleared when the entry is written, reset or read.
    bool Conflicting() const { return conflicting_; }
    void SetConflicting(bool value);
    // With the root's nfSystemLayers: the value is the administrator's (locked in a system
    // file or by a policy). A locked value is never written, never reset, and its control
    // cannot change it. LockOrigin names the file or policy key that locks it.
    bool Locked() const { return locked_; }
    const std::string& LockOrigin() const { return lockOrigin_; }
    // Drops what the administrator's layers gave the entry (its default, its lock): for a
    // multi-section left on no key, whose entries stand for no store section.
    virtual void LeaveLayers() {}
    // With nfModifiedMarks: the menu of the entry's control and caption ("Reset to default",
    // "Reset page to defaults"), made with the first control and kept (owned by the entry).
    TPopupMenu* ResetMenu() const { return resetMenu_; }
    void Change() override;

    const TINIFieldNotifyEvent& OnInit() const { return onInit_; }
    void SetOnInit(TINIFieldNotifyEvent h) { onInit_ = std::move(h); }
    const TINIFieldNotifyEvent& OnAfterRead() const { return onAfterRead_; }
    void SetOnAfterRead(TINIFieldNotifyEvent h) { onAfterRead_ = std::move(h); }
    const TINIFieldNotifyEvent& OnBeforeWrite() const { return onBeforeWrite_; }
    void SetOnBeforeWrite(TINIFieldNotifyEvent h) { onBeforeWrite_ = std::move(h); }
    const TStoreItNotifyEvent& OnStoreIt() const { return onStoreIt_; }
    void SetOnStoreIt(TStoreItNotifyEvent h) { onStoreIt_ = std::move(h); }

    // The value as any kind, through the variant's own conversions; the setters store
    // without comparing or notifying. The value entries have their own rules.
    bool GetAsBoolean() const override { return Value().AsBoolean(); }
    double GetAsFloat() const override { return Value().AsFloat(); }
    int32_t GetAsInteger() const override { return Value().AsInteger(); }
    std::string GetAsString() const override { return Value().AsString(); }
    void SetAsBoolean(bool value) override { MutableValue() = TVariant::FromBoolean(value); }
    void SetAsFloat(double value) override {
        if (std::isfinite(value)) MutableValue() = TVariant::FromFloat(value);
    }
    void SetAsInteger(int32_t value) override { MutableValue() = TVariant::FromInteger(value); }
    void SetAsString(const std::string& value) override { MutableValue() = TVariant::FromString(value); }

    // The entry operations, in their slot order (those that build or touch controls
    // come with the pages).
    virtual bool CanConnect(TPersistent* control) const { return control == nullptr; }
    virtual int32_t GetPrivilegLevel() const;
    virtual bool IsAccessible(int32_t userPrivilegLevel) const { return GetPrivilegLevel() >= userPrivilegLevel; }
    virtual bool NeedsStoring() const { return false; }
    // Writes the entry's line of the description text when it should be stored.
    virtual void Describe(TStream& stream, int32_t level);
    virtual void EraseValue() {}
    virtual void WriteValue() {}
    virtual void ReadValue() {}
    virtual void SetCaption(const std::string& text);
    virtual void GetCaption(std::string& text) const { text = DisplayLabel(); }
    // Makes the entry's control (and caption) at the cursor; raises 20108 in the base.
    virtual TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info);
    virtual void ShowControl(bool visible);
    virtual void EnableControl(bool enabled);
    // Pushes the value into the entry's control; nothing without one.
    virtual void ShowValue() {}
    virtual void RestoreDefault();
    virtual void DoInit();
    virtual void SetToDefault() {}
    virtual void ItemsChanged() {}
    virtual void ExchangeConnected(bool /*toEntry*/) {}
    // Whether text a person typed into the entry's control makes a value; why not, in
    // words for that person. Text that does not is not stored.
    virtual bool AcceptsText(const std::string& /*text*/, std::string& /*why*/) const { return true; }
    // A mistake in how the entry is declared (a default outside the bounds, none of the
    // items, no number or date), in words for the program's developer: what is wrong and
    // what to do. The entry puts it right as far as it can and goes on with a sound value;
    // empty when there is none.
    virtual std::string CheckDeclaration() { return {}; }

    // A link entry's section, which builds its page into the entry's control; null for
    // every other entry.
    virtual TINICustomSection* LinkedSection() const { return nullptr; }

    // The page builder's entry point: the control at the cursor, which then moves on.
    TControl* CreateControl(TComponent* owner, TWinControl* parent, TCreateInfo& info);

    // One entry's part of a section's read and write.
    void ReadEntry();
    // Skipped for a user without the privilege; every exception is swallowed so that
    // one entry cannot stop the others. A modified value is left out when the store
    // already holds it as this program last read or wrote it: writing back a value the
    // program only read would undo what another program changed since.
    void WriteEntry();
    // Writes every value, modified or not, whatever the store holds.
    void WriteEntryForced();
    // Writes the value or erases its key whatever the modified flag and the store say,
    // without marking the entry modified: a page saved over another record of a
    // multi-section leaves that record as the page shows it.
    void WriteEntryWhole();
    bool ShouldStore();

    // What the store held for the entry's key, as this program last read or wrote it:
    // whether writing the value (store) or erasing its key (!store) would leave the
    // store as it is. Nothing is known before the first read; entries that keep no value
    // of their own know nothing.
    virtual bool StoreHolds(bool /*store*/) const { return false; }
    // The store holds a text for the key that the type made nothing of, and no value has
    // been set since: writing the default in its place would lose what a person wrote.
    virtual bool StoreHoldsTextNotUnderstood() const { return false; }
    // The pass that wrote or erased the entry's value has committed, or has failed to;
    // only a committed write changes what the store is known to hold.
    virtual void PassCommitted(bool /*committed*/) {}
    // The end of a pass over the entry's section: what a committed write left in the
    // store is the saved value now; then PassCommitted.
    void PassEnded(bool committed);

    void Assign(const TPersistent* source) override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

protected:
    void BeforeDestruction() override;
    // A read found the value locked, or no longer locked: the control follows.
    void SetLocked(bool locked, const std::string& origin);
    // The control may belong to another owner than the entry: it is watched, so that
    // the entry never reaches a control that has gone.
    void SetConnectedControlField(TComponent* c) {
        if (connectedControl_ && connectedControl_ != c) RemoveFreeNotification(connectedControl_);
        connectedControl_ = c;
        if (c) FreeNotification(c);
    }

    // Forgets what the store was known to hold: a read starts again from nothing.
    virtual void ForgetStoredState() {}

private:
    enum class WriteMode { Changed, Forced, Whole };
    void WriteEntryIn(WriteMode mode);
    TINIFieldNotifyEvent onAfterRead_, onBeforeWrite_, onInit_;
    TStoreItNotifyEvent onStoreIt_;
    int32_t groupIndex_ = 0;
    bool forceWrite_ = false;
    std::string groupName_;
    int32_t privilegLevel_ = 0;
    std::string hint_;
    TCaptionStyle captionStyle_ = csLeft;
    TComponent* connectedControl_ = nullptr;
    TControl* control_ = nullptr;
    TLabel* captionLabel_ = nullptr;
    // The caption as the page made it, while the mark is shown.
    std::string unmarkedCaption_;
    std::string markSuffix_;  // what follows the caption now
    bool marked_ = false;
    bool conflicting_ = false;
    bool savePending_ = false;
    bool locked_ = false;
    bool enableAsked_ = true;  // what the section last asked of the control
    std::string lockOrigin_;
    TPopupMenu* resetMenu_ = nullptr;
    void AttachResetMenu();
};

// An entry that keeps its value in the store under its FieldName.
class TINIEntryStreamed : public TINIEntry {
public:
    explicit TINIEntryStreamed(TComponent* owner = nullptr) : TINIEntry(owner) {}

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    bool ShowInGrid() const { return showInGrid_; }
    void SetShowInGrid(bool value) { showInGrid_ = value; }
    // Kept only when CanConnect accepts the control; nil always is.
    void SetConnectedControl(TComponent* control);

    // The store section of the pass: the section's full name.
    std::string StoreSectionName() const;
    // The stream of the section's pass; raises 20102 outside one.
    TINIStream& PassStream() const;

    bool NeedsStoring() const override { return true; }
    // Hands the entry to its bound control, which shows the value.
    void ShowValue() override;
    void EraseValue() override;
    void WriteValue() override;
    void ReadValue() override;
    void Assign(const TPersistent* source) override;


    bool StoreHolds(bool store) const override;
    bool StoreHoldsTextNotUnderstood() const override;
    void PassCommitted(bool committed) override;
    // Where the value read last came from: the store's file name (or key path) when it held the key,
    // else the administrator's file or policy that gave it, else empty (the declared
    // default).
    const std::string& ValueOrigin() const { return origin_; }

protected:
    // ReadValue and WriteValue through the stream's text operations (quoted in INI files)
    // or its plain string operations.
    void ReadValueAs(bool text);
    void WriteValueAs(bool text);
    void ForgetStoredState() override { held_.known = false; }
    void LeaveLayers() override;

private:
    // What a store section held for the key: nothing, or a text, and whether that text
    // reads as the default value.
    struct StoredState {
        bool known = false;
        bool present = false;
        bool isDefault = false;
        bool understood = true;  // whether the type made a value of text
        std::string where;  // the store and its section
        std::string text;
    };
    std::string StoreWhere() const;
    // The write waiting for its pass to commit.
    void NoteWritten(bool present);
    // A value of the administrator's layers is the default while it stands; the declared
    // default comes back when it goes.
    void ApplyLayerDefault(const TLayerValue& layer);

    bool showInGrid_ = false;
    StoredState held_, pending_;
    std::string origin_;
    bool layerDefault_ = false;
    TVariant declaredDefault_, layerDefaultValue_;
};

}  // namespace norvane
