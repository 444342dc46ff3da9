#pragma once
// Tables and fields: the bases of sections and entries.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "norvane/model/INIDecl.h"
#include "norvane/platform/core/Streams.h"
#include "norvane/platform/core/Variants.h"

namespace norvane {

class TNorvane;
class TINIField;
class TINIEntry;

// Shows the design-time warning of a duplicate entry name (the user interface installs a
// message box); nothing is raised and the name is accepted.
extern std::function<void(const std::string&)> DuplicateNameWarning;

// The base of every section: an ordered list of fields, where its values are stored
// (its own file name and destination or its parent's), and the stream of the pass in
// progress.
class TINITable : public TComponent {
public:
    explicit TINITable(TComponent* owner = nullptr);
    ~TINITable() override;

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    virtual void SetDatabase(TNorvane* root);
    // The root, through the link entry when there is one; raises 20103 when none.
    virtual TNorvane* GetDatabase() const;
    // The root without raising (null when there is none).
    TNorvane* FindDatabase() const;

    // While loading, the own values; otherwise the effective ones (own or inherited).
    std::string FileName() const;
    void SetFileName(const std::string& value);
    std::string Destination() const;
    // Raises 20101 for a word no stream class is registered under; nothing changes then.
    void SetDestination(const std::string& value);
    const std::string& OwnFileName() const { return fileName_; }
    const std::string& OwnDestination() const { return destination_; }
    bool ParentDestination() const { return parentDestination_; }
    void SetParentDestination(bool value);
    bool ReadOnly() const;
    void SetReadOnly(bool value) { readOnly_ = value; }
    TPrivateMode PrivateMode() const { return privateMode_; }
    void SetPrivateMode(TPrivateMode mode) { privateMode_ = mode; }
    // Takes another table's own file name, destination, ParentDestination and private
    // mode as they are, without working out inherited values (the other table may not
    // have its root yet).
    void TakeStoreSettings(const TINITable& other) {
        fileName_ = other.fileName_;
        destination_ = other.destination_;
        parentDestination_ = other.parentDestination_;
        privateMode_ = other.privateMode_;
    }

    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TINIField* Fields(int index) const;
    TINIField* FindField(std::string_view name) const;
    // Raises EINIError 20104 when there is no such field.
    TINIField* FieldByName(std::string_view name) const;
    void AddField(TINIField* field);
    void RemoveField(TINIField* field);
    void MoveField(TINIField* field, int newIndex);
    void CheckFieldName(const std::string& name, TINIField* field);
    int IndexOfField(const TINIField* field) const;

    // The stream of the pass in progress; raises 20102 outside a pass.
    TINIStream* GetStream() const;
    TINIStream* Stream() const { return stream_; }
    void SetStream(TINIStream* stream) { stream_ = stream; }

    TINIEntry* LinkEntry() const { return linkEntry_; }
    void SetLinkEntry(TINIEntry* entry) { linkEntry_ = entry; }
    bool IsLinked() const { return linkEntry_ != nullptr; }
    TNorvane* Database() const { return database_; }

    // Whether the table has a parent to inherit from now (not while loading).
    bool HasTableParent() const;

    void SetName(const std::string& name) override;
    void ReadState(TReader& reader) override;
    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;
    bool HasParent() const override { return true; }
    void GetChildren(const TGetChildProc& proc, TComponent* root) const override;
    void Notification(TComponent* component, TOperation operation) override;

    // A field of this table changed its value (after its own OnChange and listeners).
    virtual void FieldChanged(TINIField* /*field*/) {}

protected:
    void BeforeDestruction() override;
    void SetDatabaseField(TNorvane* root) { database_ = root; }

private:
    void DestroyFields();
    std::string EffectiveFileName() const;
    std::string EffectiveDestination() const;
    void UpdateParentDestination();

    std::vector<TINIField*> fields_;
    bool readOnly_ = false;
    std::string fileName_;
    std::string destination_ = "File";
    bool parentDestination_ = true;
    TPrivateMode privateMode_ = pmPublic;
    TINIEntry* linkEntry_ = nullptr;
    TNorvane* database_ = nullptr;
    TINIStream* stream_ = nullptr;

    friend class TNorvane;  // attaches and detaches sections
};

// The base of every entry: one key of the store with its value and default value.
class TINIField : public TComponent {
public:
    explicit TINIField(TComponent* owner = nullptr);
    ~TINIField() override;

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TINITable* Table() const { return table_; }
    void SetTable(TINITable* table);

    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name);
    // The own label, else FieldName, else "Untitled".
    std::string DisplayLabel() const;
    const std::string& OwnDisplayLabel() const { return displayLabel_; }
    void SetDisplayLabel(const std::string& label);
    int32_t DisplayWidth() const { return displayWidth_; }
    void SetDisplayWidth(int32_t width);
    int32_t Index() const;
    void SetIndex(int32_t index);
    bool Visible() const { return visible_; }
    void SetVisible(bool value) { visible_ = value; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    // This field as an entry, or null (every field is one, unless an application derives a
    // field of its own): the type test of the loops over a section's fields, which compares
    // no class names as a dynamic_cast does.
    TINIEntry* AsEntry();
    bool Calculated() const { return calculated_; }
    void SetCalculated(bool value) { calculated_ = value; }
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(const std::string& mask) { editMask_ = mask; }
    bool CanModify() const;

    const TINIFieldNotifyEvent& OnChange() const { return onChange_; }
    void SetOnChange(TINIFieldNotifyEvent handler) { onChange_ = std::move(handler); }
    // More listeners of every change of the value, reads' included, told after OnChange;
    // OnChange stays the one handler it is.
    TListenerId AddChangeListener(TChangeListener listener) { return listeners_.Add(std::move(listener)); }
    bool RemoveChangeListener(TListenerId id) { return listeners_.Remove(id); }
    const TINIFieldNotifyEvent& OnFieldNameChange() const { return onFieldNameChange_; }
    void SetOnFieldNameChange(TINIFieldNotifyEvent handler) { onFieldNameChange_ = std::move(handler); }

    bool Modified() const { return GetModified(); }
    void SetModified(bool value) { modified_ = value; }
    // Changed since the last read by anything but the read itself (a person on the page,
    // the application): what a re-read of the store would lose. The modified flag says
    // more: a read that finds a value other than the default sets it too.
    bool Edited() const { return edited_; }
    void SetEdited(bool value) { edited_ = value; }
    // The changes made between BeginReading and EndReading are the read's own.
    void BeginReading() {
        edited_ = false;
        reading_ = true;
    }
    void EndReading() {
        reading_ = false;
        readText_ = AsString();
        NoteSaved();
    }
    // Between BeginReading and EndReading.
    bool Reading() const { return reading_; }
    // The value the store holds as this program last read or wrote it: whether the value
    // differs from it. Before the first read or write nothing is known and nothing differs.
    bool Unsaved() const { return savedKnown_ && StoredText() != saved_; }
    // That value in its stored form, and whether it is known.
    const std::string& SavedText() const { return saved_; }
    bool HasSavedValue() const { return savedKnown_; }
    // The value now is what the store holds (read, or written by a committed pass).
    void NoteSaved() {
        saved_ = StoredText();
        savedKnown_ = true;
    }
    // The value as a store keeps it, and a stored text taken in as a read takes it. Both
    // are the value's own text unless a type keeps a form free of the locale.
    virtual std::string StoredText() const { return GetAsString(); }
    virtual void SetStoredText(const std::string& text) { SetAsString(text); }
    // Whether the type makes a value of a stored text. One it does not (a hand-edited
    // "abc" for a number) reads as the default and stays in the store as it is until a
    // value is set: a save must never put a guess in its place.
    virtual bool UnderstandsStoredText(const std::string& /*text*/) const { return true; }
    // The value as the last read left it, in text.
    const std::string& ReadText() const { return readText_; }

    bool AsBoolean() const { return GetAsBoolean(); }
    double AsFloat() const { return GetAsFloat(); }
    int32_t AsInteger() const { return GetAsInteger(); }
    std::string AsString() const { return GetAsString(); }

    const TVariant& Value() const { return value_; }
    const TVariant& DefaultValue() const { return defaultValue_; }
    // Puts back a value taken with Value() (an edit taken back): Change when it differs.
    void PutBackValue(const TVariant& value) {
        if (value == value_) return;
        value_ = value;
        Change();
    }

    virtual void Change();
    virtual void FieldNameChanged();
    virtual void AddedToTable() {}
    virtual void RemovedFromTable() {}
    virtual bool GetAsBoolean() const;
    virtual double GetAsFloat() const;
    virtual int32_t GetAsInteger() const;
    virtual std::string GetAsString() const;
    virtual void SetAsBoolean(bool value);
    virtual void SetAsFloat(double value);
    virtual void SetAsInteger(int32_t value);
    virtual void SetAsString(const std::string& value);
    virtual bool GetModified() const { return modified_; }
    virtual int32_t GetDefaultDisplayWidth() const { return 8; }
    virtual bool GetDefaultAsBoolean() const { return defaultValue_.AsBoolean(); }
    virtual double GetDefaultAsFloat() const { return defaultValue_.AsFloat(); }
    virtual int32_t GetDefaultAsInteger() const { return defaultValue_.AsInteger(); }
    virtual std::string GetDefaultAsString() const { return defaultValue_.AsString(); }
    virtual void SetDefaultAsBoolean(bool value) { defaultValue_ = TVariant::FromBoolean(value); }
    // Infinity and NaN are ignored: no store could give them back.
    virtual void SetDefaultAsFloat(double value) {
        if (std::isfinite(value)) defaultValue_ = TVariant::FromFloat(value);
    }
    virtual void SetDefaultAsInteger(int32_t value) { defaultValue_ = TVariant::FromInteger(value); }
    virtual void SetDefaultAsString(const std::string& value) { defaultValue_ = TVariant::FromString(value); }
    virtual void GetLinkedChildren(const TGetChildProc& /*proc*/) const {}

    void ReadState(TReader& reader) override;
    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;
    bool HasParent() const override { return true; }

protected:
    void BeforeDestruction() override;
    TVariant& MutableValue() { return value_; }
    TVariant& MutableDefault() { return defaultValue_; }

    bool isEntry_ = false;  // set while a TINIEntry is built and until it goes

private:
    TINITable* table_ = nullptr;
    std::string fieldName_;
    std::string displayLabel_;
    std::string editMask_;
    int32_t displayWidth_ = 0;
    bool readOnly_ = false;
    bool calculated_ = false;
    bool visible_ = true;
    bool modified_ = false;
    bool edited_ = false;
    std::string readText_;
    bool reading_ = false;
    bool savedKnown_ = false;
    TVariant value_, defaultValue_;
    std::string saved_;
    TINIFieldNotifyEvent onChange_, onFieldNameChange_;
    TChangeListeners listeners_;

    friend class TINIEntry;
    friend class TINITable;
};

}  // namespace norvane
