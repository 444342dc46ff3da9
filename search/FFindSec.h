#pragma once
// The section search dialog: every key of a multi-section in a list, one row per key and
// one column per grid entry, so that a person finds a key by its values and makes it the
// current key. Modeless; one per root, opened with F5 in a multi-section's key combo.

#include "norvane/model/SearchForm.h"

namespace norvane {

class TBitBtn;
class TEdit;
class TINITable;
class TListItem;
class TListView;
class TMenuItem;
class TPanel;
class TPanelForSBExt;

// The section search dialog (see above).
class TfrmGetSection : public TFormSearchMultiSection {
public:
    explicit TfrmGetSection(TComponent* owner = nullptr);

    bool Search(TINICustomMultiSection* section, TWinControl* watchControl) override;

    // The form's handlers, bound by name in its form data.
    void FormCreate(TObject* sender);
    void FormResize(TObject* sender);
    void FormShow(TObject* sender);
    void LVChange(TObject* sender, TListItem* item);
    void LVKeyPress(TObject* sender, char& key);
    void BBOkClick(TObject* sender);
    void BBCancelClick(TObject* sender);
    void BBHelpClick(TObject* sender);
    void MISyncronizeClick(TObject* sender);
    void MIStayOnTopClick(TObject* sender);

    void Notification(TComponent* component, TOperation operation) override;

    bool ShowGridValues() const { return showGridValues_; }
    TINICustomMultiSection* SearchedSection() const { return searchedSection_; }
    TWinControl* WatchControl() const { return watchControl_; }

    TListView* LV() const;
    TPanelForSBExt* pnlButtons() const;
    TBitBtn* BBOk() const;
    TBitBtn* BBCancel() const;
    TBitBtn* BBHelp() const;
    TMenuItem* MIStayOnTop() const;
    TMenuItem* MISyncronize() const;
    // The filter box above the list; null unless the searched tree asks for filtering.
    TEdit* FilterEdit() const { return filterEdit_; }

private:
    template <class T>
    T* Find(const char* name) const;
    void Forget();
    void AddGridColumns(TINITable* table);
    void FillRows();
    void FillCells(TINITable* table, TListItem* item);
    // The selected row's key becomes the section's current key (nothing is written).
    void ChooseSelected();
    void ShowFilter(bool shown);

    bool showGridValues_ = true;
    TINICustomMultiSection* searchedSection_ = nullptr;
    TWinControl* watchControl_ = nullptr;
    TPanel* filterPanel_ = nullptr;
    TEdit* filterEdit_ = nullptr;
};

// Makes the dialog the one roots open (SearchFormClass) and its classes known to form data.
void RegisterSearchDialog();

}  // namespace norvane
