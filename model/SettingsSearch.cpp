/*
 * Gathers the visible, permitted entries of a root's sections into a flat index and runs a search
 * box over it. A change in the box calls Search, which gathers if nothing is prepared, asks the
 * index for hits and fills a list placed under the box; picking a row hands its hit to the root.
 * Index items and hits keep plain pointers to entries and pages, so both are dropped when the root
 * announces its removal. The list's rows follow the order of hits_, and a row number leads back to
 * its hit that way.
 */
#include "norvane/model/SettingsSearch.h"

#include <algorithm>

#include "norvane/model/INIEntry.h"
#include "norvane/model/INILink.h"
#include "norvane/model/INIMultiSection.h"
#include "norvane/model/INISection.h"
#include "norvane/model/Norvane.h"
#include "norvane/platform/core/SysUtils.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/Forms.h"

namespace norvane {

namespace {

const char* const kPathSeparator = " \u203A ";

// An empty tail counts as a match, so a link with neither a section name nor a caption adds no
// step to the path.
bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

// --- TSettingsIndex --------------------------------------------------------------------

void TSettingsIndex::Build(TNorvane* root) {
    // Cleared before the null test, so building from no root leaves an empty index rather than old
    // pointers.
    items_.clear();
    if (!root) return;
    for (int32_t i = 0; i < root->SectionCount(); ++i) {
        TINICustomSection* section = root->Sections(i);
        Add(section, section, section->Caption(), 0);
    }
}

// Walks one section and calls itself for linked ones. The section changes with each step down,
// while page stays the top-level one, since that is the page to open for a nested entry.
void TSettingsIndex::Add(TINICustomSection* section, TINICustomSection* page, const std::string& prefix,
                         int32_t level) {
    // Links make a tree; a section linked into itself must not make the walk endless.
    if (level > 16) return;
    TNorvane* root = section->GetDatabase();
    const int32_t privilege = root ? root->UserPrivilegLevel() : 0;
    std::string here = prefix;
    if (auto* multi = dynamic_cast<TINICustomMultiSection*>(section); multi && !multi->CurrentKey().empty())
        here += kPathSeparator + multi->CurrentKey();
    for (int32_t i = 0; i < section->FieldCount(); ++i) {
        auto* entry = dynamic_cast<TINIEntry*>(section->Fields(i));
        // Tested before a link is followed, so a hidden or forbidden link entry also keeps out the
        // entries behind it, unless another link leads there.
        if (!entry || !entry->Visible() || !entry->IsAccessible(privilege)) continue;
        std::string caption;
        entry->GetCaption(caption);
        caption = WithoutAccelerator(caption);
        // A group named like the step before it (a linked section's one group) says nothing new.
        std::string path = here;
        const std::string groupName = entry->GetGroupName();
        const int32_t groupIndex = section->IndexOfGroup(groupName);
        const std::string group = groupIndex >= 0 ? section->GroupTitle(groupIndex) : groupName;
        // The group becomes a step unless it is empty, is the untitled group without a title of
        // its own, or repeats the end of the path: a path ending in "Proxy" gets no second
        // "Proxy".
        if (!group.empty() && (groupName != UntitledName || group != groupName) && !EndsWith(path, group))
            path += kPathSeparator + group;
        if (TINICustomSection* linked = entry->LinkedSection()) {
            // The nested page is known by its section's name.
            const std::string name = linked->SectionName().empty() ? caption : linked->SectionName();
            Add(linked, page, EndsWith(path, name) ? path : path + kPathSeparator + name, level + 1);
            continue;
        }
        if (!dynamic_cast<TINIEntryStreamed*>(entry)) continue;  // layout entries hold no setting
        // The newlines keep a one-line search text from matching across the end of the caption and
        // the start of the key name.
        items_.push_back(Item{entry, page, path + kPathSeparator + caption,
                              AnsiLowerCase(caption + "\n" + entry->FieldName() + "\n" + entry->Hint())});
    }
}

std::vector<TSettingsHit> TSettingsIndex::Find(std::string_view text, size_t limit) const {
    std::vector<TSettingsHit> hits;
    // Blanks around the text are trimmed first, so a text of blanks alone finds nothing instead of
    // matching every entry that contains a blank.
    const std::string wanted = AnsiLowerCase(TrimBlanksView(text));
    if (wanted.empty()) return hits;
    for (const Item& item : items_) {
        if (hits.size() >= limit) break;
        // Read even when the fixed texts match, because the hit carries the value on to the list's
        // second column.
        std::string value = item.entry->AsString();
        if (item.folded.find(wanted) == std::string::npos && AnsiLowerCase(value).find(wanted) == std::string::npos)
            continue;
        hits.push_back(TSettingsHit{item.entry, item.page, item.path, std::move(value)});
    }
    return hits;
}

// --- TSettingsSearch ---------------------------------------------------------------------

TSettingsSearch::TSettingsSearch(TComponent* owner) : TPanel(owner) {
    SetBevelOuter(bvNone);
    SetBevelInner(bvNone);
    SetCaption("");
    box_ = new TEdit(this);
    box_->SetParent(this);
    box_->SetAlign(alClient);
    box_->SetHint(Tr("Norvane::SettingsSearch", "Find a setting by its name, key, hint or value"));
    box_->SetAccessibleName(Tr("Norvane::SettingsSearch", "Search settings"));
    box_->SetPlaceholderText(Tr("Norvane::SettingsSearch", "Search settings"));
    SetBorderWidth(3);
    // As tall as a line edit is in this style, with the border around it.
    const int32_t lineHeight = box_->StyleSizeHint().Y;
    // A line height of 21 with the border width of 3 gives 21 + 2 * 3 = 27. If the style reports
    // no height, the box's current one is used.
    SetHeight((lineHeight > 0 ? lineHeight : box_->Height()) + 2 * BorderWidth());
    box_->SetOnChange([this](TObject*) { Search(box_->Text()); });
    box_->SetOnEnter([this](TObject*) { PrepareLater(); });
    box_->SetOnKeyDown([this](TObject*, uint16_t& key, TShiftState) {
        if (key == VK_ESCAPE) {
            box_->SetText("");
            key = 0;
        } else if (key == VK_RETURN && !hits_.empty()) {
            Choose(0);
            key = 0;
        } else if (key == VK_DOWN && results_ && results_->Visible() && results_->ItemCount() > 0) {
            // Selecting the first row before the focus moves gives Enter in the list a row to
            // choose at once.
            results_->SetSelected(results_->Items(0));
            results_->SetItemFocused(results_->Items(0));
            results_->SetFocus();
            key = 0;
        }
    });
}

TSettingsSearch::~TSettingsSearch() {
    // The list has no owner, so it is freed here. The member is cleared first and the free goes
    // through a local, so code reached during the free cannot find the dying list through
    // results_.
    if (TListView* list = results_) {
        results_ = nullptr;
        TComponent::Free(list);
    }
}

void TSettingsSearch::SetNorvane(TNorvane* root) {
    if (root == root_) return;
    if (root_) RemoveFreeNotification(root_);
    root_ = root;
    // This request brings the root's opRemove to Notification, which clears the pointer; the
    // request on the former root is withdrawn first.
    if (root_) FreeNotification(root_);
}

void TSettingsSearch::Notification(TComponent* component, TOperation operation) {
    TPanel::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == root_) {
        root_ = nullptr;
        index_ = TSettingsIndex();
        hits_.clear();
        prepared_ = false;
    }
    if (component == results_) results_ = nullptr;
}

void TSettingsSearch::PrepareIndex() {
    if (prepared_) return;
    index_.Build(root_);
    prepared_ = true;
    EnsureResults();
}

void TSettingsSearch::PrepareLater() {
    // Cleared at once, not in the deferred call: a search that arrives first then gathers by
    // itself, and the deferred call finds prepared_ true and returns.
    prepared_ = false;
    CallLater([this] { PrepareIndex(); });
}

void TSettingsSearch::Search(const std::string& text) {
    // A search looks at the entries as they were gathered before it started.
    PrepareIndex();
    // Assigned even when nothing is found: Enter in the box acts on hits_, so old hits must not
    // outlive their text.
    hits_ = index_.Find(text);
    if (text.empty()) PrepareLater();  // the search ended: the next one gathers afresh
    if (hits_.empty()) {
        HideResults();
        return;
    }
    EnsureResults();
    results_->BeginUpdate();
    results_->ClearItems();
    for (const TSettingsHit& hit : hits_) {
        TListItem* item = results_->AddItem();
        item->SetCaption(hit.path);
        // A value the person cannot change says so where it is found.
        item->SubItems()->Add(hit.entry->Locked() ? hit.value + " (locked)" : hit.value);
        item->Update();
    }
    results_->EndUpdate();
    PlaceResults();
}

void TSettingsSearch::EnsureResults() {
    if (results_) return;
    // Made without an owner, which leaves freeing it to the destructor. If something else destroys
    // the list first, the free notification resets results_ and a later call can make a new one.
    results_ = new TListView(nullptr);
    FreeNotification(results_);
    results_->SetViewStyle(vsReport);
    results_->SetReadOnly(true);
    results_->AddColumn(Tr("Norvane::SettingsSearch", "Setting"), 200, true);
    results_->AddColumn(Tr("Norvane::SettingsSearch", "Value"), 160);
    results_->SetAccessibleName(Tr("Norvane::SettingsSearch", "Settings found"));
    results_->SetOnDblClick([this](TObject*) {
        if (TListItem* item = results_->Selected()) Choose(item->Index());
    });
    results_->SetOnKeyDown([this](TObject*, uint16_t& key, TShiftState) {
        if (key == VK_RETURN) {
            if (TListItem* item = results_->Selected()) Choose(item->Index());
            key = 0;
        } else if (key == VK_ESCAPE) {
            // The focus leaves the list before it is hidden, so a hidden control does not hold it.
            box_->SetFocus();
            HideResults();
            key = 0;
        }
    });
}

void TSettingsSearch::PlaceResults() {
    TWinControl* host = Parent();
    if (!host || !results_) return;
    // The list is a child of the panel's parent, not of the panel, which is only as tall as the
    // box and its border and would clip it.
    if (results_->Parent() != host) results_->SetParent(host);
    const int32_t rows = std::clamp<int32_t>(results_->ItemCount(), 1, 12);
    // With a box 23 high, 5 hits ask for 5 * 21 + 28 = 133, and 30 hits count as 12 rows and ask
    // for 280. With 100 left below the panel the list gets 100; with 20 left it still gets 40 and
    // runs past the host's edge.
    const int32_t height = std::min(host->ClientHeight() - (Top() + Height()), rows * (box_->Height() - 2) + 28);
    results_->SetBounds(Left(), Top() + Height(), Width(), std::max(40, height));
    results_->UpdateColumns();
    results_->SetVisible(true);
    results_->BringToFront();
}

void TSettingsSearch::HideResults() {
    if (results_) results_->SetVisible(false);
}

void TSettingsSearch::Choose(int32_t row) {
    if (row < 0 || row >= static_cast<int32_t>(hits_.size()) || !root_) return;
    // A copy, so the hit stays whole even if hits_ is replaced while the entry is being shown.
    const TSettingsHit hit = hits_[static_cast<size_t>(row)];
    HideResults();
    root_->ShowEntry(hit.entry, hit.page);
}

}  // namespace norvane
