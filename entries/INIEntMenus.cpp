// The entries bound to a menu (whether an item shows, its shortcut) and the entries that
// only shape a page (separator, next column, button, paint box).
#include "norvane/controls/INICtrl.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/INIPage.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/ExtCtrls.h"

namespace norvane {

// --- menu items ----------------------------------------------------------------------------

const TClassInfo& TINIEntryMenuItem::ClassInfo() {
    static const TClassInfo info =
        TClassInfo::Define<TINIEntryMenuItem>("TINIEntryMenuItem", &TINIEntryBoolean::ClassInfo(), [](auto& p) {
            p.template Component<TMenuItem>("MenuItem", &TINIEntryMenuItem::MenuItem, &TINIEntryMenuItem::SetMenuItem);
        });
    return info;
}

// Asks for word of the item's destruction, so that Notification can drop the pointer in time. The
// old item is released before the new one is taken. The new item's visibility is not touched here;
// it follows at the next Change.
void TINIEntryMenuItem::SetMenuItem(TMenuItem* item) {
    if (item == menuItem_) return;
    if (menuItem_) RemoveFreeNotification(menuItem_);
    menuItem_ = item;
    if (item) FreeNotification(item);
}

void TINIEntryMenuItem::Change() {
    TINIEntryBoolean::Change();
    // The menu follows the value: true shows the item, false hides it. It is done after the base's
    // Change, and skipped while no item is bound.
    if (menuItem_) menuItem_->SetVisible(GetAsBoolean());
}

TControl* TINIEntryMenuItem::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    // As a Boolean's box, across the column with the caption on it; the caption is kept
    // apart so that a shortcut can follow it.
    info.LabelAbove = false;
    info.Width = -1;
    auto* box = CreateCaptionedControl<TCfgCheckBoxSC>(owner, parent, info);
    box->SetCaption(info.Caption);
    box->SetSaveCaption(info.Caption);
    // A Tag of 1 gives the normal text colour, any other Tag grey. Only the colour differs; the
    // box is not disabled here.
    box->Font().SetColor(Tag() == 1 ? clWindowText : clGrayText);
    box->SetEntry(this);
    return box;
}

void TINIEntryMenuItem::Notification(TComponent* component, TOperation operation) {
    TINIEntryBoolean::Notification(component, operation);
    // Cleared directly, as the item is already on its way out and needs no RemoveFreeNotification.
    if (operation == opRemove && component == menuItem_) menuItem_ = nullptr;
}

void TINIEntryMenuItem::BeforeDestruction() {
    // Gives up the registration with the menu item while this entry is still whole; the item may
    // well live on.
    SetMenuItem(nullptr);
    TINIEntryBoolean::BeforeDestruction();
}

// --- shortcuts -----------------------------------------------------------------------------

const TClassInfo& TINIEntryShortCut::ClassInfo() {
    static const TClassInfo info =
        TClassInfo::Define<TINIEntryShortCut>("TINIEntryShortCut", &TINIEntryInteger::ClassInfo(), [](auto& p) {
            using E = TINIEntryShortCut;
            p.template Component<TMenuItem>("MenuItem", &E::MenuItem, &E::SetMenuItem);
            p.template Component<TINIEntryMenuItem>("EntryMenuItem", &E::MenuItemEntry, &E::SetEntryMenuItem);
            // Has an effect only together with EntryMenuItem, whose check box lends its line to
            // the shortcut's edit.
            p.Boolean("Borrowed", &E::Borrowed, &E::SetBorrowed, false);
        });
    return info;
}

// The new menu item does not get the shortcut here, but at the next Change.
void TINIEntryShortCut::SetMenuItem(TMenuItem* item) {
    if (item == menuItem_) return;
    if (menuItem_) RemoveFreeNotification(menuItem_);
    menuItem_ = item;
    if (item) FreeNotification(item);
}

// GetWinControl looks through this entry for the check box to share a line with. It can be
// destroyed on its own, so it has its own notification, apart from that of the menu item.
void TINIEntryShortCut::SetEntryMenuItem(TINIEntryMenuItem* entry) {
    if (entry == entryMenuItem_) return;
    if (entryMenuItem_) RemoveFreeNotification(entryMenuItem_);
    entryMenuItem_ = entry;
    if (entry) FreeNotification(entry);
}

void TINIEntryShortCut::GetShortCutText(std::string& text) const {
    // The value is kept as the number of the key combination, and turned into readable text only
    // here.
    text = ShortCutToText(static_cast<TShortCut>(GetAsInteger()));
}

void TINIEntryShortCut::Change() {
    TINIEntryInteger::Change();
    // Passes the new combination on to the menu item after the base's Change, so the item reacts
    // to it from then on.
    if (menuItem_) menuItem_->SetShortCut(static_cast<TShortCut>(GetAsInteger()));
}

TControl* TINIEntryShortCut::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    // The box is found only if the menu item's entry already has its control, so that entry must
    // come before this one on the page. Without Borrowed, without the entry, or with a control of
    // another kind, the result is null and the shortcut gets an ordinary edit with its own
    // caption.
    auto* box = borrowed_ && entryMenuItem_ ? dynamic_cast<TCfgCheckBoxSC*>(entryMenuItem_->Control()) : nullptr;
    // Positions count from the parent, so a box on another parent cannot lend its line.
    if (!box || box->Parent() != parent) {
        auto* edit = CreateCaptionedControl<TCfgShortCutEdit>(owner, parent, info);
        edit->SetEntry(this);
        return edit;
    }
    // On the menu item's line, after its caption. The column goes on where it was for the
    // entries that follow.
    const int32_t left = info.Left;
    // The edit starts 16 past the end of the box's caption text: with Left at 8 and a caption 90
    // wide, at 114. Top comes from the box, which puts both on one line.
    info.Left += info.TextWidth(box->Caption()) + 16;
    info.Top = box->Top();
    // Made without a caption of its own, since the box's caption already stands in front of it.
    auto* edit = CreatePlainControl<TCfgShortCutEdit>(owner, parent, info);
    info.Left = left;
    // The edit starts hidden and is then handed to the box, which holds on to it as its borrowed
    // edit.
    edit->SetVisible(false);
    box->SetBorrowEdit(edit);
    edit->SetEntry(this);
    return edit;
}

void TINIEntryShortCut::Notification(TComponent* component, TOperation operation) {
    TINIEntryInteger::Notification(component, operation);
    // Other operations, such as a component being added, must leave both pointers alone.
    if (operation != opRemove) return;
    if (component == menuItem_) menuItem_ = nullptr;
    if (component == entryMenuItem_) entryMenuItem_ = nullptr;
}

void TINIEntryShortCut::BeforeDestruction() {
    // Both registrations are given up before the base goes on with the destruction.
    SetMenuItem(nullptr);
    SetEntryMenuItem(nullptr);
    TINIEntryInteger::BeforeDestruction();
}

// --- separator and next column -------------------------------------------------------------

const TClassInfo& TINIEntrySeparator::ClassInfo() {
    static const TClassInfo info =
        TClassInfo::Define<TINIEntrySeparator>("TINIEntrySeparator", &TINIEntry::ClassInfo(), [](auto& p) {
            p.Boolean("ShowCaption", &TINIEntrySeparator::ShowCaption, &TINIEntrySeparator::SetShowCaption, false);
        });
    return info;
}

// The line spans the column whatever width info came with, three high, and is then moved one to
// the left of where it was created.
TControl* TINIEntrySeparator::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    info.Width = info.ColumnWidth;
    info.Height = 3;
    auto* line = CreatePlainControl<TCfgSeparator>(owner, parent, info);
    line->SetLeft(line->Left() - 1);
    line->SetEntry(this);
    return line;
}

const TClassInfo& TINIEntryNextColumn::ClassInfo() {
    static const TClassInfo info =
        TClassInfo::Define<TINIEntryNextColumn>("TINIEntryNextColumn", &TINIEntry::ClassInfo(), [](auto&) {});
    return info;
}

TControl* TINIEntryNextColumn::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    // The entry takes up no height of its own in the layout.
    info.Height = 0;
    // Rows start afresh only when NextColumn answers true; otherwise the entries that follow go on
    // where they were.
    if (info.NextColumn()) info.StartRows();
    auto* mark = CreatePlainControl<TCfgSeparator>(owner, parent, info);
    // The mark is created with the width in info, so its size is taken away again here. It stays
    // as an invisible control, which gives this entry a control bound to it like the others on the
    // page.
    mark->SetBounds(mark->Left(), mark->Top(), 0, 0);
    mark->SetVisible(false);
    mark->SetEntry(this);
    return mark;
}

// --- button --------------------------------------------------------------------------------

TINIEntryButton::TINIEntryButton(TComponent* owner) : TINIEntry(owner) {}

const TClassInfo& TINIEntryButton::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryButton>("TINIEntryButton", &TINIEntry::ClassInfo(), [](auto& p) {
        using E = TINIEntryButton;
        p.Enumeration("CaptionStyle", {"csLeft", "csUp", "csWithout"}, &E::CaptionStyle, &E::SetCaptionStyle, csLeft);
        p.Boolean("ShowCaption", &E::ShowCaption, &E::SetShowCaption, false);
        p.Integer("NumGlyphs", &E::NumGlyphs, &E::SetNumGlyphs, 1);
        p.Persistent("Glyph", [](E& e) { return e.Glyph(); });
        p.Integer("Width", &E::Width, &E::SetWidth, 32);
        p.Integer("Height", &E::Height, &E::SetHeight, 32);
        p.template Event<TNotifyEvent>("OnClick", &E::OnClick, &E::SetOnClick);
    });
    return info;
}

TControl* TINIEntryButton::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    // The entry's own size replaces the one in info before the control is created from it.
    info.Width = width_;
    info.Height = height_;
    auto* button = CreateCaptionedControl<TCfgButton>(owner, parent, info);
    button->SetGlyph(&glyph_);
    button->SetNumGlyphs(numGlyphs_);
    button->SetOnClick(onClick_);
    // This is the text on the button itself, apart from the caption that CreateCaptionedControl
    // deals with. Without ShowCaption nothing is written on the button here, so it shows its glyph
    // only.
    if (showCaption_) button->SetCaption(DisplayLabel());
    button->SetEntry(this);
    return button;
}

// --- paint box -----------------------------------------------------------------------------

const TClassInfo& TINIEntryPaintBox::ClassInfo() {
    static const TClassInfo info =
        TClassInfo::Define<TINIEntryPaintBox>("TINIEntryPaintBox", &TINIEntry::ClassInfo(), [](auto& p) {
            using E = TINIEntryPaintBox;
            p.template Event<TNotifyEvent>("OnClick", &E::OnClick, &E::SetOnClick);
            p.template Event<TNotifyEvent>("OnPaint", &E::OnPaint, &E::SetOnPaint);
            p.Integer("Width", &E::Width, &E::SetWidth, 32);
            p.Integer("Height", &E::Height, &E::SetHeight, 32);
        });
    return info;
}

// Null while the entry has no control, so callers have to test the result, as ShowValue does.
TPaintBox* TINIEntryPaintBox::GetPaintBox() const { return dynamic_cast<TPaintBox*>(Control()); }

TControl* TINIEntryPaintBox::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    info.Width = width_;
    info.Height = height_;
    auto* box = CreateCaptionedControl<TCfgPaintBox>(owner, parent, info);
    // The handlers are in place before the entry is bound, so a repaint caused by the binding
    // would already reach OnPaint.
    box->SetOnClick(onClick_);
    box->SetOnPaint(onPaint_);
    box->SetEntry(this);
    return box;
}

void TINIEntryPaintBox::ShowValue() {
    // There is no text to put into a paint box. Showing the value means repainting, which lets the
    // OnPaint handler draw the present state. Before the page is built there is no box and nothing
    // is done.
    if (TPaintBox* box = GetPaintBox()) box->Refresh();
}

}  // namespace norvane
