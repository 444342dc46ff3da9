/*
 * Lists the keys of a multi-section, with a column for each field shown in grids, and makes the
 * row a person picks the section's current key. The constructor binds the handlers and builds the
 * controls from the form text; Search then fills the list and shows the window without waiting for
 * an answer. OK, Enter and, while Syncronize is checked, a change in the list all end in
 * ChooseSelected. The section and the watched control are borrowed, so free notifications clear
 * both pointers and close the window when either goes.
 */
#include "norvane/search/FFindSec.h"

#include <utility>
#include <vector>

#include "norvane/model/INILink.h"
#include "norvane/model/Norvane.h"
#include "norvane/panels/MisPanel.h"
#include "norvane/persistence/FSaver.h"
#include "norvane/persistence/INISecEx.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/Menus.h"
#include "norvane/platform/ui/StdCtrls.h"

namespace norvane {

namespace {

// The names in this text are bound at run time: each handler after an On... property needs a
// DefineMethod of the same name in the constructor, and the accessors look the objects up by the
// names given here. Renaming one side alone still compiles.
const char* kForm = R"(object frmGetSection: TfrmGetSection
  Left = 300
  Top = 200
  Width = 451
  Height = 344
  Caption = 'Search Section'
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  OnCreate = FormCreate
  OnResize = FormResize
  OnShow = FormShow
  object Panel2: TPanel
    Align = alBottom
    Height = 36
    Caption = ' '
    object pnlButtons: TPanelForSBExt
      Align = alRight
      Width = 250
      BevelOuter = bvNone
      BorderX = 4
      BorderY = 4
      DistanceHor = 2
      DistanceVer = 2
      Rows = 1
      OnlyVisible = True
      object BBOk: TBitBtn
        Width = 79
        Height = 26
        Caption = '&OK'
        Default = True
        OnClick = BBOkClick
      end
      object BBCancel: TBitBtn
        Width = 79
        Height = 26
        Caption = '&Cancel'
        OnClick = BBCancelClick
      end
      object BBHelp: TBitBtn
        Width = 80
        Height = 26
        Caption = '&Help'
        NumGlyphs = 2
        OnClick = BBHelpClick
      end
    end
  end
  object Panel1: TPanel
    Align = alClient
    BorderWidth = 5
    Caption = ' '
    object LV: TListView
      Align = alClient
      ViewStyle = vsReport
      ReadOnly = False
      PopupMenu = popMenu
      OnChange = LVChange
      OnKeyPress = LVKeyPress
    end
  end
  object FormSaver: TFormSaver
    INIFileName = 'iniexpl.ini'
    SectionName = 'frmGetSection'
  end
  object popMenu: TPopupMenu
    object MIStayOnTop: TMenuItem
      Caption = 'Stay on &top'
      OnClick = MIStayOnTopClick
    end
    object MISyncronize: TMenuItem
      Caption = '&Syncronize'
      OnClick = MISyncronizeClick
    end
  end
end
)";

// The help button's two images side by side (enabled, disabled): a question mark in a
// round badge. ' ' is the transparent colour (the lower-left pixel), 'o' the mark.
void DrawHelpGlyph(TBitmap& glyph) {
    // Each row must hold 16 characters, because the loop below reads that many without checking.
    // Any character other than a blank or 'o' is painted as badge.
    static const char* const kRows[16] = {
        "                ", "     ######     ", "   ##########   ", "  ####oooo####  ",
        " ####oo##oo#### ", " ########oo#### ", "#######ooo######", "######oo########",
        "######oo########", "################", " #####oo####### ", " #####oo####### ",
        "  ############  ", "   ##########   ", "     ######     ", "                ",
    };
    // The last row starts with a blank, which puts this colour in the lower-left pixel; a drawing
    // that covered that corner would make another colour the transparent one.
    const uint32_t transparent = 0x00FF00FF, mark = 0x00FFFFFF;
    const uint32_t badge[2] = {0x00A05000, 0x00909090};
    glyph.SetSize(32, 16);
    for (int image = 0; image < 2; ++image)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const char c = kRows[y][x];
                // The second image lies 16 pixels to the right, so the character at column 3
                // paints x = 3 and x = 19. Only the badge colour differs between the two.
                glyph.SetPixel(image * 16 + x, y, c == ' ' ? transparent : c == 'o' ? mark : badge[image]);
            }
}

}  // namespace

TfrmGetSection::TfrmGetSection(TComponent* owner) : TFormSearchMultiSection(owner) {
    DefineMethod("FormCreate", TNotifyEvent([this](TObject* s) { FormCreate(s); }));
    DefineMethod("FormResize", TNotifyEvent([this](TObject* s) { FormResize(s); }));
    DefineMethod("FormShow", TNotifyEvent([this](TObject* s) { FormShow(s); }));
    DefineMethod("LVChange", TListView::TLVChangeEvent([this](TObject* s, TListItem* i) { LVChange(s, i); }));
    DefineMethod("LVKeyPress", TKeyPressEvent([this](TObject* s, char& k) { LVKeyPress(s, k); }));
    DefineMethod("BBOkClick", TNotifyEvent([this](TObject* s) { BBOkClick(s); }));
    DefineMethod("BBCancelClick", TNotifyEvent([this](TObject* s) { BBCancelClick(s); }));
    DefineMethod("BBHelpClick", TNotifyEvent([this](TObject* s) { BBHelpClick(s); }));
    DefineMethod("MISyncronizeClick", TNotifyEvent([this](TObject* s) { MISyncronizeClick(s); }));
    DefineMethod("MIStayOnTopClick", TNotifyEvent([this](TObject* s) { MIStayOnTopClick(s); }));
    // The handlers are defined before this call because the text refers to them by name, and the
    // captions are set after it because the controls do not exist until the text has been read.
    ReadComponentText(kForm, this, "FFindSec.dfm");
    // The form keeps the English texts; a person reads them in their language.
    SetCaption(Tr("Norvane::Search", "Search Section"));
    BBOk()->SetCaption(Tr("Norvane::Search", "&OK"));
    BBCancel()->SetCaption(Tr("Norvane::Search", "&Cancel"));
    BBHelp()->SetCaption(Tr("Norvane::Search", "&Help"));
    MIStayOnTop()->SetCaption(Tr("Norvane::Search", "Stay on &top"));
    MISyncronize()->SetCaption(Tr("Norvane::Search", "&Syncronize"));
    // Comes last because FormCreate uses LV and BBHelp, which the form text has to have created.
    DoCreate();
}

template <class T>
T* TfrmGetSection::Find(const char* name) const {
    // A missing component and one of another class both give null after the cast, so both raise
    // the same exception. Nothing is cached: each accessor call searches again.
    auto* c = dynamic_cast<T*>(FindComponent(name));
    if (!c) throw Exception(std::string("The search dialog has no ") + name);
    return c;
}

TListView* TfrmGetSection::LV() const { return Find<TListView>("LV"); }
TPanelForSBExt* TfrmGetSection::pnlButtons() const { return Find<TPanelForSBExt>("pnlButtons"); }
TBitBtn* TfrmGetSection::BBOk() const { return Find<TBitBtn>("BBOk"); }
TBitBtn* TfrmGetSection::BBCancel() const { return Find<TBitBtn>("BBCancel"); }
TBitBtn* TfrmGetSection::BBHelp() const { return Find<TBitBtn>("BBHelp"); }
TMenuItem* TfrmGetSection::MIStayOnTop() const { return Find<TMenuItem>("MIStayOnTop"); }
TMenuItem* TfrmGetSection::MISyncronize() const { return Find<TMenuItem>("MISyncronize"); }

void TfrmGetSection::FormCreate(TObject* /*sender*/) {
    searchedSection_ = nullptr;
    watchControl_ = nullptr;
    showGridValues_ = true;
    SetMinTrackSize(200, 120);
    LV()->SetColor(clWindow);
    TBitmap glyph;
    DrawHelpGlyph(glyph);
    BBHelp()->SetGlyph(&glyph);
}

// Keeps the button panel at its designed 250 pixels until the window is narrower: a client width
// of 400 gives 250, one of 200 gives 200.
void TfrmGetSection::FormResize(TObject* /*sender*/) { pnlButtons()->SetWidth(std::min(250, ClientWidth())); }

void TfrmGetSection::FormShow(TObject* /*sender*/) {
    TListView* list = LV();
    // An empty list has no Items(0) to select.
    if (list->ItemCount() == 0) return;
    if (list->CanFocus()) list->SetFocus();
    // Selection and focus are separate states of a row: ChooseSelected works on the selected one,
    // while the focused one is where the arrow keys start.
    list->Items(0)->SetSelected(true);
    list->Items(0)->SetFocused(true);
}

// Ends both registrations while the old pointers are still known, so Search must call it before
// storing new ones. With both null it does nothing, and the rows in the list stay.
void TfrmGetSection::Forget() {
    if (searchedSection_) RemoveFreeNotification(searchedSection_);
    if (watchControl_) RemoveFreeNotification(watchControl_);
    searchedSection_ = nullptr;
    watchControl_ = nullptr;
}

// Returns true on both paths, so the result does not tell whether a key was chosen. A null section
// only empties the list and does not show the window; a null watchControl is allowed and leaves
// the section alone to be watched.
bool TfrmGetSection::Search(TINICustomMultiSection* section, TWinControl* watchControl) {
    Forget();
    searchedSection_ = section;
    watchControl_ = watchControl;
    TListView* list = LV();
    if (!section) {
        list->ClearItems();
        list->ClearColumns();
        return true;
    }
    // Either going closes the dialog: the page it watches, or the section itself.
    FreeNotification(section);
    if (watchControl) FreeNotification(watchControl);

    // A section without a database gets no filter line, and the first test also keeps Features()
    // from being called on null.
    const bool filtering = section->GetDatabase() && section->GetDatabase()->Features().Contains(nfSearchFilter);
    ShowFilter(filtering);
    list->BeginUpdate();
    try {
        list->ClearItems();
        list->ClearColumns();
        // Cleared before the rows are added, so that a filter typed for an earlier section does
        // not apply to the new ones.
        list->SetFilter("");
        // The first column holds the keys, which are the row captions; the columns added next take
        // the subitems.
        list->AddColumn(section->SectionName(), ColumnWidthToContents);
        AddGridColumns(section);
        // With the key column alone the count is 1, and FillRows can then list the keys without
        // reading any values.
        showGridValues_ = list->ColumnCount() > 1;
        FillRows();
    } catch (...) {
        // BeginUpdate needs its EndUpdate on the failing path too, or the list would be left in
        // its updating state.
        list->EndUpdate();
        throw;
    }
    list->EndUpdate();
    // Shown only after the rows are in, because FormShow selects the first row and gives up on an
    // empty list.
    Show();
    BringToFront();
    return true;
}

// The filter line is built the first time it is wanted and afterwards only shown or hidden. Its
// text is emptied on each call, so a new search starts unfiltered.
void TfrmGetSection::ShowFilter(bool shown) {
    TListView* list = LV();
    list->SetTypeToFilter(shown);
    list->SetSortOnColumnClick(shown);
    if (shown && !filterPanel_) {
        // A line above the list: what is typed there or into the list keeps only the rows
        // that hold it.
        filterPanel_ = new TPanel(this);
        filterPanel_->SetBevelOuter(bvNone);
        filterPanel_->SetCaption("");
        filterPanel_->SetHeight(27);
        filterPanel_->SetBorderWidth(2);
        // Sharing the list's parent lets the alTop panel take a strip of 27 pixels while the
        // alClient list fills what remains.
        filterPanel_->SetParent(list->Parent());
        filterPanel_->SetAlign(alTop);
        auto* label = new TLabel(this);
        label->SetCaption(Tr("Norvane::Search", "&Find:"));
        label->SetParent(filterPanel_);
        label->SetWidth(36);
        label->SetAlign(alLeft);
        filterEdit_ = new TEdit(this);
        filterEdit_->SetParent(filterPanel_);
        filterEdit_->SetAlign(alClient);
        filterEdit_->SetHint(Tr("Norvane::Search", "Only the rows holding this text (in any column) are shown"));
        // Lets the label's accelerator, the letter after the ampersand, move the focus to the
        // edit.
        label->SetFocusControl(filterEdit_);
        filterEdit_->SetOnChange([this](TObject*) { LV()->SetFilter(filterEdit_->Text()); });
        list->SetOnFilterChange([this](TObject*) {
            // The edit and the list report to each other, and this comparison ends the circle:
            // typing "ab" sets the list's filter to "ab", and when the list reports back the texts
            // are equal and nothing more is set.
            if (filterEdit_ && filterEdit_->Text() != LV()->Filter()) filterEdit_->SetText(LV()->Filter());
        });
    }
    // The panel is still null when no section so far has wanted a filter.
    if (filterPanel_) {
        filterPanel_->SetVisible(shown);
        filterEdit_->SetText("");
    }
}

// Fields of a linked single section are added in place by recursion, while a linked multi-section
// gives one column with its name. For a shown field A, a link to a section with shown fields B and
// C, and a link to a multi-section M, the columns after the key are A, B, C, M. Null links and
// other kinds of field add nothing.
void TfrmGetSection::AddGridColumns(TINITable* table) {
    for (int i = 0; i < table->FieldCount(); ++i) {
        TINIField* field = table->Fields(i);
        if (auto* streamed = dynamic_cast<TINIEntryStreamed*>(field)) {
            if (streamed->ShowInGrid()) LV()->AddColumn(streamed->DisplayLabel(), ColumnWidthToContents);
        } else if (auto* sub = dynamic_cast<TINIEntrySubSection*>(field)) {
            TINICustomSection* linked = sub->LinkedSection();
            // Tested before the plain non-null case, which would otherwise spread the
            // multi-section's own fields over the grid.
            if (auto* multi = dynamic_cast<TINICustomMultiSection*>(linked))
                LV()->AddColumn(multi->SectionName(), ColumnWidthToContents);
            else if (linked)
                AddGridColumns(linked);
        }
    }
}

// Must take the same branches in the same order as AddGridColumns, since cells are matched to
// columns only by position: the first subitem stands under the second column. A test changed in
// one method and not in the other shifts every later cell of the row. The values read are those of
// the section's current key, so the caller sets the item index first.
void TfrmGetSection::FillCells(TINITable* table, TListItem* item) {
    for (int i = 0; i < table->FieldCount(); ++i) {
        TINIField* field = table->Fields(i);
        if (auto* streamed = dynamic_cast<TINIEntryStreamed*>(field)) {
            if (streamed->ShowInGrid()) item->SubItems()->Add(streamed->AsString());
        } else if (auto* sub = dynamic_cast<TINIEntrySubSection*>(field)) {
            TINICustomSection* linked = sub->LinkedSection();
            if (auto* multi = dynamic_cast<TINICustomMultiSection*>(linked))
                item->SubItems()->Add(multi->CurrentKey());
            else if (linked)
                FillCells(linked, item);
        }
    }
    item->Update();
}

void TfrmGetSection::FillRows() {
    TINICustomMultiSection* section = searchedSection_;
    TListView* list = LV();
    const int32_t count = section->KeyCount();
    list->SetAllocBy(count - 1);
    // With no value columns the keys come straight from GetKey, and the section's item index is
    // not moved.
    if (!showGridValues_) {
        for (int32_t i = 0; i < count; ++i) {
            TListItem* item = list->AddItem();
            item->SetCaption(section->GetKey(i));
        }
        return;
    }
    // Reading every key's values replaces what the page holds; what the user typed and did
    // not write yet is put back over the current key afterwards.
    TUnwrittenValues unwritten(section);
    // Shared by the normal and the failing path. The page is refreshed only when there were
    // unwritten values to put back.
    auto putBack = [&] {
        unwritten.PutBack(false);
        if (!unwritten.Empty()) section->ShowValues();
    };
    section->BeginIterate();
    try {
        for (int32_t i = 0; i < count; ++i) {
            // Moves the section to key i, which CurrentKey and the field values read by FillCells
            // then follow.
            section->SetItemIndex(i);
            TListItem* item = list->AddItem();
            item->SetCaption(section->CurrentKey());
            FillCells(section, item);
        }
    } catch (...) {
        // A failure while reading a row ends the iteration and puts the typed values back in the
        // same order as success does, then passes the exception on to Search, which closes the
        // list's update.
        section->EndIterate();
        putBack();
        throw;
    }
    section->EndIterate();
    putBack();
}

// Finds the key by the row's caption and not by its position, so a sorted or filtered list still
// picks the right one: the third row shown need not be the section's third key. Does nothing
// without a selected row or after the section is gone.
void TfrmGetSection::ChooseSelected() {
    TListItem* item = LV()->Selected();
    if (!item || !searchedSection_) return;
    searchedSection_->SelectKey(item->Caption());
    searchedSection_->ShowValues();
}

void TfrmGetSection::LVChange(TObject* /*sender*/, TListItem* /*item*/) {
    // The menu item's check mark is the only record of this mode. While it is off, moving through
    // the list leaves the section's current key alone.
    if (MISyncronize()->Checked()) ChooseSelected();
}

void TfrmGetSection::LVKeyPress(TObject* /*sender*/, char& key) {
    if (key != 13) return;
    // Zero marks the key as handled, so Enter is not processed further as a typed character.
    key = 0;
    // Enter picks the row, as OK does (a modal result would not end a modeless window).
    BBOkClick(this);
}

void TfrmGetSection::BBOkClick(TObject* /*sender*/) {
    // The choice comes before closing, while the selection and the section are still at hand. With
    // nothing selected the window simply closes.
    ChooseSelected();
    Close();
}

// Closes without choosing, but does not take back a key that Syncronize has already selected.
void TfrmGetSection::BBCancelClick(TObject* /*sender*/) { Close(); }

void TfrmGetSection::BBHelpClick(TObject* /*sender*/) { Application().HelpJump("SearchSection"); }

// Only flips the mark; the row selected at that moment is not applied until the list next reports
// a change.
void TfrmGetSection::MISyncronizeClick(TObject* /*sender*/) { MISyncronize()->SetChecked(!MISyncronize()->Checked()); }

void TfrmGetSection::MIStayOnTopClick(TObject* /*sender*/) {
    TMenuItem* item = MIStayOnTop();
    // The mark is flipped first and the form style derived from it, so the two agree afterwards;
    // the comparison below avoids setting a style the form already has.
    item->SetChecked(!item->Checked());
    const TFormStyle wanted = item->Checked() ? fsStayOnTop : fsNormal;
    if (FormStyle() != wanted) SetFormStyle(wanted);
}

void TfrmGetSection::Notification(TComponent* component, TOperation operation) {
    TFormSearchMultiSection::Notification(component, operation);
    if (operation != opRemove) return;
    // The filter controls belong to the form but can be freed before it, and the list's filter
    // handler tests filterEdit_ for null before using it.
    if (component == filterPanel_) filterPanel_ = nullptr;
    if (component == filterEdit_) filterEdit_ = nullptr;
    if (component != searchedSection_ && component != watchControl_) return;
    // Whichever goes, the other is not worth keeping: the list showed that page's keys.
    if (searchedSection_ && searchedSection_ != component) RemoveFreeNotification(searchedSection_);
    if (watchControl_ && watchControl_ != component) RemoveFreeNotification(watchControl_);
    // Cleared before Close, so anything that reaches ChooseSelected during closing stops at its
    // null test.
    searchedSection_ = nullptr;
    watchControl_ = nullptr;
    Close();
}

// The form text creates its controls by class name, so the classes it uses are registered here,
// before a dialog can be built.
void RegisterSearchDialog() {
    RegisterControlClasses();
    RegisterComCtrlClasses();
    RegisterMenuClasses();
    RegisterPanelClasses();
    RegisterPersistenceClasses();
    // Registered by name: a probe instance would build (and place) a whole window.
    static const TComponentClass kDialog{"TfrmGetSection", [](TComponent* owner) -> TComponent* {
                                             return new TfrmGetSection(owner);
                                         }};
    RegisterClass(kDialog);
    // Keeps a pointer to the class record, which is static so that it outlives this function.
    SearchFormClass = &kDialog;
}

}  // namespace norvane
