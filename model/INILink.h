#pragma once
// Link entries: an entry that stands for a whole section inside another section. The
// linked section is read, written, erased, described and shown with the section that
// holds the link, and its values are stored below that section's name.

#include "norvane/model/INIMultiSection.h"

namespace norvane {

class TListBox;
class TComboBox;

// The common base: owns the linked section and forwards every entry operation to it
// (silently nothing while no section is linked).
class TINIEntryLink : public TINIEntry {
public:
    explicit TINIEntryLink(TComponent* owner = nullptr);

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    // The linked section; it goes when the link goes.
    TINICustomSection* LinkedSection() const override { return section_; }
    // Links a section: it leaves its root's top-level sections (and any other link), and
    // the link takes its privilege level. A section linked before is only released: it
    // stays with its owner, linked to nothing.
    void SetSection(TINICustomSection* section);
    // Lets go of the section without touching it (it is going, or moving elsewhere).
    void ReleaseSection();

    // A link is written at every write of its section.
    bool NeedsStoring() const override { return true; }
    bool GetModified() const override { return true; }
    // The linked section's whole block, at the entry's level, whatever OnStoreIt says.
    void Describe(TStream& stream, int32_t level) override;
    void ReadValue() override;
    void WriteValue() override;
    void EraseValue() override;
    void ShowValue() override;
    void ShowControl(bool visible) override;
    void EnableControl(bool enabled) override;
    void RestoreDefault() override;
    void DoInit() override;
    void SetToDefault() override;
    void ExchangeConnected(bool toEntry) override;

    // A linked section its link does not own is written in form data inside the link.
    void GetChildren(const TGetChildProc& proc, TComponent* root) const override;
    void Notification(TComponent* component, TOperation operation) override;

protected:
    void BeforeDestruction() override;

    TINICustomSection* section_ = nullptr;
};

// Shows a separately designed section's page inside a panel on its holder's page.
class TINIEntrySubSection : public TINIEntryLink {
public:
    explicit TINIEntrySubSection(TComponent* owner = nullptr) : TINIEntryLink(owner) {}

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    void GetLinkedChildren(const TGetChildProc& proc) const override;
    // A panel across the column, as high as the section's Height or the rest of the
    // column; the section builds its page into it.
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;
};

// A stored list of strings: the key list of a multi-section of its own that has no
// entries, edited as a key combo with buttons or as a memo of lines.
class TINIEntrySaveList : public TINIEntryLink {
public:
    explicit TINIEntrySaveList(TComponent* owner = nullptr);

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    // The save list's own multi-section.
    TINICustomMultiSection* List() const { return static_cast<TINICustomMultiSection*>(section_); }
    // The strings that are always in the list (and its default).
    TStrings* StaticList() const;
    void SetStaticList(const TStrings* list);
    TPanelMode PanelMode() const { return panelMode_; }
    void SetPanelMode(TPanelMode mode);
    int32_t LineCount() const { return lineCount_; }
    void SetLineCount(int32_t count) { lineCount_ = std::max(0, count); }
    // A list box or a combo box that mirrors the list (nil always is accepted).
    void SetConnectedControl(TComponent* control);

    // Where the list is stored follows the section holding the save list.
    void ConfigureSection();

    void FieldNameChanged() override;
    void AddedToTable() override;
    void SetToDefault() override;
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;
    bool CanConnect(TPersistent* control) const override;
    void ExchangeConnected(bool toEntry) override;

private:
    TPanelMode panelMode_ = pmComboList;
    int32_t lineCount_ = 8;
};

}  // namespace norvane
