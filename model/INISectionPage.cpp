// A section's page: tiled group panels or cascaded tab sheets, each group's entries laid
// out in columns and rows by one cursor.
#include <unordered_map>

#include "norvane/model/INIPage.h"
#include "norvane/model/INISection.h"
#include "norvane/model/Norvane.h"
#include "norvane/panels/MisPanel.h"
#include "norvane/panels/PnlGroup.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/ui/ExtCtrls.h"
#include "norvane/platform/ui/Menus.h"

namespace norvane {

void TINICustomSection::ShowControls() {
    ForEachEntry(nullptr, [](TINIEntry* e, void*) { e->ShowControl(true); });
}

void TINICustomSection::HideControls() {
    ForEachEntry(nullptr, [](TINIEntry* e, void*) { e->ShowControl(false); });
}

void TINICustomSection::EnableControls() {
    ForEachEntry(nullptr, [](TINIEntry* e, void*) { e->EnableControl(true); });
}

void TINICustomSection::DisableControls() {
    ForEachEntry(nullptr, [](TINIEntry* e, void*) { e->EnableControl(false); });
}

void TINICustomSection::SetEditPanel(TWinControl* panel) {
    if (editPanel_ && editPanel_ != panel) RemoveFreeNotification(editPanel_);
    editPanel_ = panel;
    if (!panel) return;
    FreeNotification(panel);
    if (onBeforeEdit_) onBeforeEdit_(this);
}

void TINICustomSection::SetPageEnabled(bool enabled) {
    if (editPanel_) editPanel_->SetEnabled(enabled);
}

void TINICustomSection::Notification(TComponent* component, TOperation operation) {
    TINITable::Notification(component, operation);
    if (operation == opRemove && component == editPanel_) {
        editPanel_ = nullptr;
        if (onAfterEdit_) onAfterEdit_(this);
    }
}

TWinControl* TINICustomSection::CreatePage(TComponent* owner, TWinControl* parent, int32_t& count) {
    count = 0;
    auto* page = new TAutoAlignPanel(owner);
    page->SetBevelOuter(bvNone);
    page->SetBevelInner(bvNone);
    page->SetBorderWidth(0);
    page->SetCaption("");
    page->SetParent(parent);
    page->SetAlign(alClient);
    page->SetBorders(0, 0);
    page->SetDistances(3, 3);
    page->SetRows(Rows());
    page->Resize();
    // Built hidden and shown once whole: a control placed on a page that shows is laid
    // out and repainted at each of its moves, hundreds of times over on a long page.
    page->SetVisible(false);
    BuildGroups(owner, page, count);
    ChainTabs(page);
    page->SetVisible(true);
    // Beyond the classic pages: a right click on the page's free space resets it.
    TNorvane* root = GetDatabase();
    if (root && root->Features().Contains(nfModifiedMarks)) {
        if (!pageMenu_) {
            pageMenu_ = new TPopupMenu(this);
            AddMenuCommand(pageMenu_, Tr("Norvane::Entries", "Reset page to defaults"),
                           [this](TObject*) { RestoreDefaults(); });
        }
        page->SetPopupMenu(pageMenu_);
    }
    SetEditPanel(page);
    page->Resize();
    // A linked section's page is part of its holder's, which decides where the focus goes.
    if (page->Showing() && !IsLinked()) page->SelectFirst();
    return page;
}

void TINICustomSection::BuildGroups(TComponent* owner, TWinControl* page, int32_t& count) {
    if (GroupType() == gtCascade) BuildCascade(owner, page, count);
    else BuildTiles(owner, page, count);
}

void TINICustomSection::BuildTiles(TComponent* owner, TWinControl* page, int32_t& count) {
    std::vector<TPanelGroup*> groups;
    for (int32_t i = 0; i < GroupCount(); ++i) {
        auto* group = new TPanelGroup(page);
        group->SetParent(page);
        TFont bold;
        bold.Assign(&group->Font());
        bold.SetStyle(bold.Style() + TFontStyles{fsBold});
        group->TitleBox()->Font().Assign(&bold);
        TTextFormatFlag format = group->TitleBox()->TextFormat();
        format.Exclude(dtCenter);
        format.Include(dtLeft);
        group->TitleBox()->SetTextFormat(format);
        PlaceGroupTitle(group, GroupTitlePosition() == gtpTop);
        group->SetTitleContext(GroupTitle(i));
        if (GroupCount() == 1 && !AlwaysShowGroup()) {
            group->TitleBox()->Hide();
            group->TitleLine()->Hide();
        } else {
            // The title is painted: a screen reader hears it as the name of the group.
            group->SetAccessibleName(WithoutAccelerator(GroupTitle(i)));
            group->SetReadAsGroup(true);
        }
        groups.push_back(group);
    }
    for (int32_t i = 0; i < GroupCount(); ++i)
        if (GroupHasEntries(GetGroupName(i)) == 0) groups[i]->Hide();
    if (auto* grid = dynamic_cast<TPanelForSBExt*>(page)) grid->Resize();
    for (int32_t i = 0; i < GroupCount(); ++i)
        if (groups[i]->Visible()) count += BuildGroupInto(owner, groups[i]->ScrollArea(), i);
}

void TINICustomSection::BuildCascade(TComponent* owner, TWinControl* page, int32_t& count) {
    auto makeArea = [](TWinControl* host) {
        auto* area = new TScrollBox(host);
        area->SetParent(host);
        area->SetAlign(alClient);
        area->SetBorderStyle(bsNone);
        return area;
    };
    if (GroupCount() > 1) {
        auto* cascade = new TPanelGroupCascade(page);
        cascade->SetParent(page);
        cascade->SetAlign(alClient);
        PlaceCascadeTabs(cascade, GroupTitlePosition() == gtpTop);
        for (int32_t i = 0; i < GroupCount(); ++i) {
            if (GroupHasEntries(GetGroupName(i)) != 1) continue;
            auto* sheet = new TTabSheet(cascade);
            sheet->SetPageControl(cascade);
            sheet->SetCaption(GroupTitle(i));
            sheet->SetAlign(alClient);
            // A sheet is laid out when it is shown; its area must have its size now.
            cascade->SetActivePage(sheet);
            count += BuildGroupInto(owner, makeArea(sheet), i);
        }
        if (cascade->PageCount() > 0) {
            cascade->SetActivePage(cascade->Pages(cascade->PageCount() - 1));
            cascade->SetActivePage(cascade->Pages(0));
        } else {
            TComponent::Free(cascade);
        }
        return;
    }
    if (GroupHasEntries(GetGroupName(0)) != 1) return;
    auto* frame = new TPanel(page);
    frame->SetParent(page);
    frame->SetBevelInner(bvNone);
    frame->SetBevelOuter(bvLowered);
    frame->SetCaption("");
    frame->SetAlign(alClient);
    count += BuildGroupInto(owner, makeArea(frame), 0);
}

int32_t TINICustomSection::BuildGroupInto(TComponent* owner, TWinControl* area, int32_t groupIndex) {
    // Children are placed with alignment held back; the canvas is sized once at the end.
    area->DisableAlign();
    struct Enable {
        TWinControl* a;
        ~Enable() { a->EnableAlign(); }
    } enable{area};
    int32_t made = CreateGroupControls(owner, area, GetGroupName(groupIndex), groupIndex);
    if (auto* box = dynamic_cast<TScrollBox*>(area)) box->UpdateRange();
    FitScrollBar(area);
    return made;
}

int32_t TINICustomSection::CreateGroupControls(TComponent* owner, TWinControl* parent, const std::string& groupName,
                                               int32_t groupIndex) {
    TNorvane* root = GetDatabase();
    root->CreateInfo().EnsureMetrics();
    auto info = std::make_unique<TCreateInfo>(&root->CreateInfo());
    // A group number without columns counts as one column: a width divided by 0 means
    // nothing.
    info->Columns = std::max(1, GroupColumns(groupIndex));
    info->RowWise = GroupRowWise(groupIndex);
    info->StartRows();
    info->StartColumns();
    info->ColumnWidth =
        (parent->ClientWidth() - (info->Columns + 1) * info->HorzDistance - 2 * info->HorzBorder) / info->Columns;
    info->ColumnHeight = parent->ClientHeight() - 2 * (info->VertBorder + info->VertDistance);
    const int32_t level = root->UserPrivilegLevel();
    int32_t made = 0;
    for (int i = 0; i < FieldCount(); ++i) {
        auto* entry = Fields(i)->AsEntry();
        if (!entry || !SameText(entry->GetGroupName(), groupName) || !entry->IsAccessible(level) || !entry->Visible())
            continue;
        info->SaveState();
        TControl* control = entry->CreateControl(owner, parent, *info);
        int32_t n = 0;
        if (control) {
            n = 1;
            if (TINICustomSection* linked = entry->LinkedSection()) {
                auto* host = dynamic_cast<TWinControl*>(control);
                if (host) linked->CreatePage(owner, host, n);
                if (!host || n <= 0) {
                    entry->SetControl(nullptr);
                    TComponent::Free(control);
                    control = nullptr;
                    n = 0;
                }
            }
        }
        // Nothing placed: the entry takes no room.
        if (!control) info->RestoreState();
        made += n;
    }
    return made;
}

void TINICustomSection::ChainTabs(TWinControl* top) const {
    // Each group's fields are laid out in their order into a container of the group's
    // own, so a control's place is the number of its field (a linked section's fields
    // have containers of their own too).
    std::unordered_map<const TControl*, int32_t> places;
    auto number = [&places](auto&& self, const TINICustomSection* section) -> void {
        for (int i = 0; i < section->FieldCount(); ++i) {
            auto* entry = section->Fields(i)->AsEntry();
            if (!entry || !entry->Control()) continue;
            places.emplace(entry->Control(), static_cast<int32_t>(places.size()));
            if (const TINICustomSection* linked = entry->LinkedSection()) self(self, linked);
        }
    };
    number(number, this);
    SetTabOrderByTree(top, [&places](const TControl* c) {
        auto it = places.find(c);
        return it == places.end() ? -1 : it->second;
    });
}

void TINICustomSection::ShowGroup(const std::string& groupName) {
    if (!editPanel_) return;
    for (int32_t i = 0; i < editPanel_->ControlCount(); ++i) {
        auto* cascade = dynamic_cast<TPanelGroupCascade*>(editPanel_->Controls(i));
        if (!cascade) continue;
        for (int32_t p = 0; p < cascade->PageCount(); ++p)
            if (SameText(cascade->Pages(p)->Caption(), groupName)) {
                cascade->SetActivePage(cascade->Pages(p));
                return;
            }
    }
}

}  // namespace norvane
