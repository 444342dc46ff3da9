/*
 * Runs the root of the settings tree: it keeps the attached sections, builds their pages, reads
 * and writes them in passes, and tells listeners of changes. Passes go through ForEachSection,
 * which picks unlinked sections of the scan set by private mode, while page building goes by
 * SectionCount and Sections, which number the sections whose mode is switched on. Changes reach
 * the listeners through Notify, and an open TChangeBatch folds them into one call with a null
 * entry. Parent must be set before CreatePages. Destruction frees the watcher, the search dialog
 * and the sections still attached.
 */
#include "norvane/model/Norvane.h"

#include <algorithm>

#include "norvane/model/INIMultiSection.h"
#include "norvane/model/INIPage.h"
#include "norvane/model/SearchForm.h"
#include "norvane/model/SettingsSearch.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/core/Warnings.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/StdCtrls.h"
#include "norvane/platform/ui/StoreWatcher.h"
#include "norvane/storage/INILayers.h"

namespace norvane {

// --- glyphs ------------------------------------------------------------------------------

void TGlyphDescriptor::SetGlyph(const TBitmap* bitmap) {
    glyph_.Assign(bitmap);
    // The integer division asks for a width of at least twice the height: 33 by 16 gives 16 >= 16
    // and two glyphs, 31 by 16 gives 15 and leaves numGlyphs_ as it was. The count is not put back
    // to 1 here.
    if (bitmap && !glyph_.Empty() && glyph_.Width() / 2 >= glyph_.Height()) numGlyphs_ = 2;
}

void TGlyphDescriptor::Assign(const TPersistent* source) {
    if (auto* d = dynamic_cast<const TGlyphDescriptor*>(source)) {
        glyph_.Assign(&d->glyph_);
        numGlyphs_ = d->numGlyphs_;
        caption_ = d->caption_;
        return;
    }
    TPersistent::Assign(source);
}

const TClassInfo* TGlyphDescriptor::GetClassInfo() const {
    static const TClassInfo info = TClassInfo::Define<TGlyphDescriptor>("TGlyphDescriptor", nullptr, [](auto& p) {
        p.Persistent("Glyph", &TGlyphDescriptor::Glyph);
        p.Integer("NumGlyphs", &TGlyphDescriptor::NumGlyphs, &TGlyphDescriptor::SetNumGlyphs, 1);
        p.String("Caption", &TGlyphDescriptor::Caption, &TGlyphDescriptor::SetCaption);
    });
    return &info;
}

const TClassInfo* TGlyphs::GetClassInfo() const {
    static const TClassInfo info = TClassInfo::Define<TGlyphs>("TGlyphs", nullptr, [](auto& p) {
        p.Persistent("Save", &TGlyphs::Save);
        p.Persistent("Delete", &TGlyphs::Delete);
        p.Persistent("Clear", &TGlyphs::Clear);
    });
    return &info;
}

// --- TNorvane ----------------------------------------------------------------------------

TNorvane::TNorvane(TComponent* owner)
    : TComponent(owner), dirs_(std::make_unique<TDirs>()), names_(std::make_unique<TNames>()),
      glyphs_(std::make_unique<TGlyphs>()), createInfo_(std::make_unique<TCreateInfo>()) {
    // A change of the user or group name reads again the sections of that private mode alone. Both
    // handlers hold this and are taken off in DestroySections.
    names_->SetOnUserChange([this](TObject*) { ReReadMode(pmUserPrivate); });
    names_->SetOnGroupChange([this](TObject*) { ReReadMode(pmGroupPrivate); });
    createInfo_->Distance = distance_;
    // A root made in code on a form measures with the form's font; one read from form
    // data waits for its Parent (the form's font is not read yet).
    if (auto* form = dynamic_cast<TForm*>(owner); form && !form->ComponentState().Contains(csLoading))
        createInfo_->InitMetrics(form, distance_);
}

TNorvane::~TNorvane() {
    // Made without an owner, the watcher is freed by this destructor; its handler holds this and
    // must not outlive the root.
    if (TStoreWatcher* watcher = watcher_) {
        watcher_ = nullptr;
        TComponent::Free(watcher);
    }
    // The dialog searched this tree only; it goes with it.
    if (searchForm_) {
        TFormSearchMultiSection* form = searchForm_;
        searchForm_ = nullptr;
        RemoveFreeNotification(form);
        TComponent::Free(form);
    }
    // After BeforeDestruction this returns at once, because destroying_ is set.
    DestroySections();
}

void TNorvane::SetDistance(int32_t d) {
    if (d < 1 || d > 127) return;
    distance_ = d;
    createInfo_->Distance = d;
}

const TClassInfo& TNorvane::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TNorvane>("TNorvane", &TComponent::ClassInfo(), [](auto& p) {
        using N = TNorvane;
        p.Set("PrivateModes", {"pmPublic", "pmGroupPrivate", "pmUserPrivate"}, &N::PrivateModes, &N::SetPrivateModes,
              AllPrivateModes.Bits());
        p.Integer("UserPrivilegLevel", &N::UserPrivilegLevel, &N::SetUserPrivilegLevel, 0);
        p.String("FileName", &N::FileName, &N::SetFileName);
        p.Integer("Distance", &N::Distance, &N::SetDistance, 2);
        p.String("Destination", &N::Destination, &N::SetDestination, std::nullopt,
                 [](const N& n) { return !SameText(n.Destination(), "File"); });
        p.Boolean("CreatePageOnChange", &N::CreatePageOnChange, &N::SetCreatePageOnChange, true);
        p.template Component<TWinControl>("Parent", &N::Parent, &N::SetParent);
        p.template Component<TImageList>("ImageList", &N::ImageList, &N::SetImageList);
        p.Persistent("Dirs", [](N& n) { return &n.Dirs(); });
        p.Persistent("Names", [](N& n) { return &n.Names(); });
        p.Persistent("Glyphs", [](N& n) { return &n.Glyphs(); });
        p.Set("Features", {"nfSearchFilter", "nfModifiedMarks", "nfLiveReload", "nfSettingsSearch", "nfSystemLayers", "nfLocaleCalendar"},
              &N::Features,
              &N::SetFeatures, 0);
        p.template Event<TNotifyEvent>("OnInit", &N::OnInit, &N::SetOnInit);
        p.template Event<TNotifyEvent>("OnAfterRead", &N::OnAfterRead, &N::SetOnAfterRead);
        p.template Event<TNotifyEvent>("OnBeforeWrite", &N::OnBeforeWrite, &N::SetOnBeforeWrite);
    });
    return info;
}

void TNorvane::SetDestination(const std::string& word) {
    if (!IsStreamRegistered(word)) throw Exception(FmtLoadStr(SINIStreamNotRegistered, word));
    destination_ = word;
}

void TNorvane::SetParent(TWinControl* parent) {
    if (parent_ && parent_ != parent) RemoveFreeNotification(parent_);
    parent_ = parent;
    // Clearing the parent ends here and keeps the last metrics.
    if (!parent) return;
    FreeNotification(parent);
    // The metrics come from the form the pages are shown on.
    TForm* form = dynamic_cast<TForm*>(parent);
    // A panel on a form is resolved through its Parent, a deeper one through its Owner; when
    // neither is a form, the metrics stay as they were.
    if (!form) form = dynamic_cast<TForm*>(parent->Parent());
    if (!form) form = dynamic_cast<TForm*>(parent->Owner());
    if (form) createInfo_->InitMetrics(form, distance_);
}

void TNorvane::SetImageList(TImageList* images) {
    if (imageList_ && imageList_ != images) RemoveFreeNotification(imageList_);
    imageList_ = images;
    if (images) FreeNotification(images);
}

void TNorvane::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != opRemove) return;
    // Others can free these components; a pointer left standing would be used by the next
    // CreatePages, TabChange or SearchSection.
    if (component == parent_) parent_ = nullptr;
    if (component == imageList_) imageList_ = nullptr;
    if (component == tabControl_) tabControl_ = nullptr;
    if (component == searchForm_) searchForm_ = nullptr;
    if (component == settingsSearch_) settingsSearch_ = nullptr;
}

namespace {
// The values of a section's page (its linked sections' included) that an administrator
// locked, and where each lock was set.
void CollectLocked(const TINICustomSection* section, int32_t level, int32_t& count, std::vector<std::string>& origins) {
    for (int i = 0; i < section->FieldCount(); ++i) {
        auto* entry = section->Fields(i)->AsEntry();
        // A hidden or inaccessible entry is passed over together with its linked section, so locks
        // inside that section are not counted either.
        if (!entry || !entry->Visible() || !entry->IsAccessible(level)) continue;
        if (const TINICustomSection* linked = entry->LinkedSection()) CollectLocked(linked, level, count, origins);
        if (!entry->Locked()) continue;
        // Locks are counted one by one but origins once: locks from A, B and A give a count of 3
        // and the origins A and B.
        ++count;
        if (std::find(origins.begin(), origins.end(), entry->LockOrigin()) == origins.end())
            origins.push_back(entry->LockOrigin());
    }
}

// A locked value is disabled, so Tab passes it by: a person with the keyboard alone (or a
// screen reader) learns of the locks from this line above the page, a Tab stop that says
// how many values are locked and by whom.
void AddLockedNotice(TComponent* owner, const TINICustomSection* section, TWinControl* parent, int32_t level) {
    int32_t count = 0;
    std::vector<std::string> origins;
    CollectLocked(section, level, count, origins);
    if (count == 0) return;
    std::string where;
    for (const std::string& origin : origins) where += (where.empty() ? "" : ", ") + origin;
    auto* notice = new TEdit(owner);
    notice->SetParent(parent);
    notice->SetAlign(alTop);
    notice->SetReadOnly(true);
    notice->SetColor(clBtnFace);
    notice->SetAccessibleName(Tr("Norvane::Pages", "Locked values"));
    notice->SetText(
        count == 1
            ? FillArgs(Tr("Norvane::Pages",
                          "1 value on this page is locked: set by the administrator (%1), it cannot be changed here."),
                       {where})
            : FillArgs(
                  Tr("Norvane::Pages",
                     "%1 values on this page are locked: set by the administrator (%2), they cannot be changed here."),
                  {std::to_string(count), where}));
    notice->SetHint(notice->Text());
}
}  // namespace

int32_t TNorvane::CreateSectionPage(TComponent* owner, TINICustomSection* section, TWinControl* parent) {
    int32_t count = 0;
    // The notice is made first, so its top-aligned line is in place before the page is built.
    AddLockedNotice(owner, section, parent, UserPrivilegLevel());
    TWinControl* page = section->CreatePage(owner, parent, count);
    // A linked section shown on its own leaves the focus to its caller in its page
    // builder; here its page is the whole page.
    if (page && section->IsLinked() && page->Showing()) page->SelectFirst();
    return count;
}

// Returns 0 when there is no parent or no section, what the section's page builder counted when
// there is one section, and 1 for a tab control, however many tabs it has.
int32_t TNorvane::CreatePages() {
    const int32_t n = SectionCount();
    if (!parent_) {
        Warn(Format("CreatePages: the root \"%s\" has no Parent to build its pages in: nothing is shown. Set its "
                    "Parent first.", {Name()}));
        return 0;
    }
    CheckDeclarations();
    if (n == 0) return 0;
    if (features_.Contains(nfSettingsSearch)) {
        // Freeing it makes Notification set settingsSearch_ to null, and the next test then builds
        // a new one under the new parent.
        if (settingsSearch_ && settingsSearch_->Parent() != parent_) TComponent::Free(settingsSearch_);
        if (!settingsSearch_) {
            settingsSearch_ = new TSettingsSearch(this);
            FreeNotification(settingsSearch_);
            settingsSearch_->SetNorvane(this);
            settingsSearch_->SetParent(parent_);
            settingsSearch_->SetAlign(alTop);
        }
        // Its entries are gathered once the pages stand, not at the first keystroke.
        settingsSearch_->PrepareLater();
    }
    if (n == 1) {
        int32_t count = CreateSectionPage(this, Sections(0), parent_);
        Sections(0)->ShowValues();
        return count;
    }
    auto* tabs = new TTabControl(this);
    tabControl_ = tabs;
    FreeNotification(tabs);
    tabs->SetParent(parent_);
    tabs->SetAlign(alClient);
    tabs->SetMultiLine(true);
    if (imageList_) tabs->SetImages(imageList_);
    // Every tab first: the rows they take (more of them with a wider font) decide the
    // room the pages are laid out in.
    for (int32_t i = 0; i < n; ++i) {
        TINICustomSection* section = Sections(i);
        tabs->Tabs()->Add(section->Caption());
        if (imageList_ && section->ImageIndex() >= 0 && section->ImageIndex() < imageList_->Count())
            tabs->SetTabImage(i, section->ImageIndex());
    }
    for (int32_t i = 0; i < n; ++i) {
        TINICustomSection* section = Sections(i);
        // With createPageOnChange_ there is one host, made on the first pass and refilled by
        // TabChange. Otherwise each section gets its own, and the tag ties it to the section's
        // index: with three sections, hosts 0, 1 and 2.
        if (i == 0 || !createPageOnChange_) {
            auto* host = new TPanel(tabs);
            host->SetBevelOuter(bvNone);
            host->SetBevelInner(bvNone);
            host->SetCaption("");
            host->SetParent(tabs);
            host->SetAlign(alClient);
            host->SetTag(i);
            if (!createPageOnChange_) {
                // Built hidden, where it was placed: no page but the one shown at the end
                // takes the focus (a screen reader would announce each), and the controls
                // are laid out once.
                host->SetVisible(false);
                CreateSectionPage(this, section, host);
                section->ShowValues();
            }
        }
    }
    // The index is set before the handler is installed, and the direct call then brings up the
    // first page, building it there when createPageOnChange_ is on.
    tabs->SetTabIndex(0);
    tabs->SetOnChange([this](TObject* sender) { TabChange(sender); });
    TabChange(tabs);
    return 1;
}

void TNorvane::TabChange(TObject* /*sender*/) {
    TTabControl* tabs = tabControl_;
    if (!tabs) return;
    const int32_t i = tabs->TabIndex();
    if (!createPageOnChange_) {
        // The other pages are hidden, not only covered: Tab never goes into them, and a
        // screen reader does not find them showing.
        TWinControl* shown = nullptr;
        for (int32_t c = 0; c < tabs->ControlCount(); ++c) {
            TControl* page = tabs->Controls(c);
            page->SetVisible(page->Tag() == i);
            if (page->Tag() == i) shown = dynamic_cast<TWinControl*>(page);
        }
        if (shown) {
            shown->BringToFront();
            // Tabs picked with the keys on the tab list keep the focus there.
            if (shown->Showing() && !tabs->PickingOnTheList()) shown->SelectFirst();
        }
        return;
    }
    if (tabs->ControlCount() == 0) return;
    auto* host = dynamic_cast<TWinControl*>(tabs->Controls(0));
    if (!host) return;
    while (host->ControlCount() > 0) TComponent::Free(host->Controls(host->ControlCount() - 1));
    // The old page is gone by now, so an index outside the sections leaves the host empty.
    if (i < 0 || i >= SectionCount()) return;
    // The page is built while the host is hidden, and ShowAgain brings the host back even when
    // building raises.
    host->Hide();
    {
        struct ShowAgain {
            TWinControl* h;
            ~ShowAgain() { h->Show(); }
        } showAgain{host};
        CreateSectionPage(this, Sections(i), host);
        Sections(i)->ShowValues();
    }
    // The block has ended, so the host shows again and can take the focus. Inside it Showing would
    // be false.
    if (host->Showing() && !tabs->PickingOnTheList()) host->SelectFirst();
}

void TNorvane::SearchSection(TINICustomSection* multiSection) {
    if (!SearchFormClass) return;
    // The dialog is made on the first search and kept. The application owns it, so the free
    // notification is what clears searchForm_ when the dialog goes before the root.
    if (!searchForm_) {
        TComponent* made = SearchFormClass->create(&Application());
        searchForm_ = dynamic_cast<TFormSearchMultiSection*>(made);
        if (!searchForm_) {
            // searchForm_ is null here, so after the raise the next search tries again; the
            // component has to be freed first or it would stay with the application.
            TComponent::Free(made);
            throw EINIError("The search dialog class " + SearchFormClass->className + " is no search form");
        }
        FreeNotification(searchForm_);
    }
    // Both arguments may be null: a section that is no multi-section casts to null, though its
    // edit panel is still passed.
    searchForm_->Search(dynamic_cast<TINICustomMultiSection*>(multiSection),
                        multiSection ? multiSection->EditPanel() : nullptr);
}

bool TFormSearchMultiSection::Search(TINICustomMultiSection* /*section*/, TWinControl* /*watchControl*/) {
    throw EAbstractError("Abstract Error");
}

void TNorvane::AddSection(TINICustomSection* section) {
    // Adding a section twice keeps one place in the list; its database is set either way.
    if (std::find(sections_.begin(), sections_.end(), section) == sections_.end()) sections_.push_back(section);
    section->SetDatabaseField(this);
}

void TNorvane::RemoveSection(TINICustomSection* section) {
    auto it = std::find(sections_.begin(), sections_.end(), section);
    if (it != sections_.end()) sections_.erase(it);
    // A section already attached to another root keeps that one. The section is not freed.
    if (section->Database() == this) section->SetDatabaseField(nullptr);
}

int32_t TNorvane::SectionCount() const {
    if (privateModes_ == AllPrivateModes) return static_cast<int32_t>(sections_.size());
    return static_cast<int32_t>(std::count_if(sections_.begin(), sections_.end(), [&](TINICustomSection* s) {
        return privateModes_.Contains(s->PrivateMode());
    }));
}

TINICustomSection* TNorvane::Sections(int32_t index) const {
    if (privateModes_ == AllPrivateModes) {
        if (index < 0 || index >= static_cast<int32_t>(sections_.size()))
            throw EListError(Format("List index out of bounds (%d)", {index}));
        return sections_[index];
    }
    // index counts the sections whose mode is switched on, as SectionCount does: with pmPublic
    // alone and a list of public, user-private, public, index 1 is the third section. n goes up on
    // a match only, because && skips the increment otherwise.
    int32_t n = 0;
    for (TINICustomSection* s : sections_)
        if (privateModes_.Contains(s->PrivateMode()) && n++ == index) return s;
    throw EListError(LoadResString(SINISectionIndexOutOfRange));
}

std::vector<TComponent*> TNorvane::ScanSet() const {
    // With an owner, the set holds its direct components of every kind in the owner's order, so
    // callers must filter. It is a copy: an action may change the owner's list during a loop, but
    // a component freed meanwhile stays in the copy as a stale pointer.
    std::vector<TComponent*> set;
    if (Owner()) {
        for (int i = 0; i < Owner()->ComponentCount(); ++i) set.push_back(Owner()->Components(i));
    } else {
        // A root made in code without an owner has no form to scan: its sections are the
        // ones attached to it.
        set.assign(sections_.begin(), sections_.end());
    }
    return set;
}

bool TNorvane::IsTopLevelSection(TComponent* c) const {
    auto* s = dynamic_cast<TINICustomSection*>(c);
    // A linked section has the same root but belongs to the entry that holds it, so it is left out
    // here; a pass would otherwise take it as a section of its own.
    return s && s->FindDatabase() == this && !s->IsLinked();
}

void TNorvane::ForEachSection(TPrivateModes modes, bool expand, const TSectionAction& action) {
    if (expand) {
        // The order of the two tests matters: user-private adds group-private, which then adds
        // public. A set of group-private alone becomes group-private and public.
        if (modes.Contains(pmUserPrivate)) modes.Include(pmGroupPrivate);
        if (modes.Contains(pmGroupPrivate)) modes.Include(pmPublic);
    }
    for (TComponent* c : ScanSet())
        if (IsTopLevelSection(c)) {
            auto* s = static_cast<TINICustomSection*>(c);
            if (modes.Contains(s->PrivateMode())) action(s);
        }
}

// Warns of mistakes in how the tree was declared and changes nothing in the sections. CreatePages,
// Read and Write all call it, so warned_ holds back a message whose key was given before.
void TNorvane::CheckDeclarations() {
    auto once = [this](const std::string& key, const std::string& message) {
        if (warned_.insert(key).second) Warn(message);
    };
    auto named = [](TComponent* c, const std::string& text) {
        return c->Name().empty() ? Format("\"%s\"", {text}) : Format("\"%s\" (%s)", {text, c->Name()});
    };
    if (TComponent* owner = Owner()) {
        for (int32_t i = 0; i < owner->ComponentCount(); ++i) {
            auto* s = dynamic_cast<TINICustomSection*>(owner->Components(i));
            // A section still loading may get its root later, and one being destroyed needs none,
            // so neither is reported.
            if (!s || s->FindDatabase() || s->IsLinked() || s->GetParentComponent() ||
                s->ComponentState().Contains(csLoading) || s->ComponentState().Contains(csDestroying))
                continue;
            once("unattached " + s->Name() + "|" + s->SectionName(),
                 Format("Section %s is attached to no root: it is never read or written, and what is typed on its page "
                        "is lost. Call its SetDatabase with the root (in form data: its Database).",
                        {named(s, s->SectionName())}));
        }
    }
    std::vector<TINICustomSection*> sections;
    ForEachSection(AllPrivateModes, true, [&](TINICustomSection* s) { sections.push_back(s); });
    std::vector<std::pair<std::string, TINICustomSection*>> places;
    for (TINICustomSection* s : sections) {
        std::string place;
        // A section whose place cannot be worked out raises here and is then skipped whole, its
        // entry checks included.
        try {
            // Destination and section name are compared without case, the file name as it was
            // returned: Main and MAIN clash when file, private mode and destination agree.
            place = AnsiLowerCase(s->Destination()) + "|" + s->GetStoreFileName() + "|" + std::to_string(s->PrivateMode()) +
                    "|" + AnsiLowerCase(s->SectionName());
        } catch (const Exception&) {
            continue;
        }
        // The warning's key is the place, so three sections in one place give one warning, naming
        // the first two.
        for (const auto& [other, first] : places)
            if (other == place)
                once("same place " + place,
                     Format("Sections %s and %s keep their values in one place (%s \"%s\", section \"%s\"): each writes "
                            "over the other. Give one of them another SectionName or FileName.",
                            {named(first, first->SectionName()), named(s, s->SectionName()), s->Destination(),
                             s->GetStoreFileName(), s->SectionName()}));
        places.emplace_back(place, s);
        std::vector<TINIEntry*> keyed;
        for (int f = 0; f < s->FieldCount(); ++f) {
            auto* e = dynamic_cast<TINIEntry*>(s->Fields(f));
            if (!e) continue;
            const std::string mistake = e->CheckDeclaration();
            if (!mistake.empty())
                once("declared " + s->SectionName() + "|" + e->FieldName() + "|" + mistake,
                     Format("Entry %s of section \"%s\": %s", {named(e, e->FieldName()), s->SectionName(), mistake}));
            // Streamed entries with a FieldName are compared with those before them in the
            // section; the others are left out of the comparison.
            if (dynamic_cast<TINIEntryStreamed*>(e) && !e->FieldName().empty()) {
                for (TINIEntry* other : keyed)
                    if (SameText(other->FieldName(), e->FieldName()))
                        once("same key " + s->SectionName() + "|" + e->FieldName(),
                             Format("Entries %s and %s of section \"%s\" keep their values under one key \"%s\": both are "
                                    "shown, and each save writes over the other. Give one of them another FieldName.",
                                    {named(other, other->FieldName()), named(e, e->FieldName()), s->SectionName(),
                                     e->FieldName()}));
                keyed.push_back(e);
            }
            const std::string group = e->GetGroupName();
            bool known = false;
            for (int32_t g = 0; g < s->GroupCount() && !known; ++g) known = SameText(s->GetGroupName(g), group);
            if (!known)
                once("group " + s->SectionName() + "|" + e->FieldName() + "|" + group,
                     Format("Entry %s of section \"%s\" names the group \"%s\", which its section does not have: it "
                            "is on no page. Add the group to the section (SectionGroups, AddGroup) or correct the "
                            "entry's GroupName.",
                            {named(e, e->FieldName()), s->SectionName(), group}));
        }
    }
}

TNorvane::TChangeBatch::TChangeBatch(TNorvane* root) : root_(root) {
    if (root_) root_->BeginChanges();
}

TNorvane::TChangeBatch::~TChangeBatch() {
    if (!root_) return;
    try {
        root_->EndChanges();
    } catch (...) {
        // A destructor never throws; a listener's failure ends here.
    }
}

void TNorvane::EndChanges() {
    // Depth 0 is tested first, so an unmatched call cannot take it below zero. From 2 to 1 nothing
    // is sent; from 1 to 0 one call goes out, if a change came in between. The null entry says no
    // single entry is meant.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || !batchChanged_) return;
    batchChanged_ = false;
    Notify(nullptr);
}

void TNorvane::Notify(TINIField* entry) {
    // A listener that changes values does not set off another round: those changes are dropped,
    // not kept for later, as this test stands before the batch test.
    if (notifying_) return;
    if (batchDepth_ > 0) {
        batchChanged_ = true;
        return;
    }
    notifying_ = true;
    // Lowers the flag even when a listener raises; otherwise no later change would be told.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{notifying_};
    listeners_.Notify(entry);
}

void TNorvane::EntryChanged(TINIField* entry) {
    if (!entry->Reading() && !listeners_.Empty()) Notify(entry);
}

void TNorvane::StoresPassed() {
    if (!listeners_.Empty()) Notify(nullptr);
}

bool TNorvane::HasUnsavedChanges() const {
    bool unsaved = false;
    // ForEachSection cannot be left early, so the flag keeps the remaining sections from being
    // asked after the first hit. The cast is there because ForEachSection is not a const method.
    const_cast<TNorvane*>(this)->ForEachSection(privateModes_, true, [&](TINICustomSection* s) {
        if (!unsaved) unsaved = s->HasUnsavedChanges();
    });
    return unsaved;
}

void TNorvane::RevertToSaved() {
    TChangeBatch batch(this);
    ForEachSection(privateModes_, true, [](TINICustomSection* s) { s->RevertToSaved(); });
}

void TNorvane::Read() {
    // Locals go in reverse order: the layers scope closes first, then the batch, so listeners are
    // told after OnAfterRead has run. Inside an outer batch they wait for that one to end.
    TChangeBatch batch(this);
    TSystemLayers::TScope layers(SystemLayers());
    CheckDeclarations();
    ForEachSection(privateModes_, true, [](TINICustomSection* s) { s->Read(); });
    WatchStores();
    if (onAfterRead_) onAfterRead_(this);
}

void TNorvane::SetFeatures(TNorvaneFeatures features) {
    // System layers count as well as live reload, since StoreFiles adds the layers' files to the
    // watched ones.
    const bool watchChanged = features.Contains(nfLiveReload) != features_.Contains(nfLiveReload) ||
                              features.Contains(nfSystemLayers) != features_.Contains(nfSystemLayers);
    features_ = features;
    if (!features_.Contains(nfSystemLayers)) systemLayers_.reset();
    if (watchChanged && !ComponentState().Contains(csLoading)) WatchStores();
}

std::vector<std::string> TNorvane::StoreFiles() const {
    std::vector<std::string> files;
    // The streams stay open until all are asked: sections sharing a file read it once.
    std::vector<std::unique_ptr<TINIStream>> streams;
    // Sections that name one store are asked once: finding a file's link-free name takes a
    // system call for each folder on its way.
    std::set<std::string> asked;
    // Goes over the attached sections themselves, so stores of modes that are switched off are
    // listed too.
    for (TINICustomSection* section : sections_) {
        std::string fileName = section->GetStoreFileName();
        if (!asked.insert(section->Destination() + '\n' + fileName).second) continue;
        try {
            streams.push_back(CreateStream(names_->Computer(), fileName, section->Destination()));
        } catch (const Exception&) {
            continue;  // a store that cannot be reached cannot be watched either
        }
        std::vector<std::string> paths{streams.back()->StorePath()};
        if (TStoreLayers* layers = const_cast<TNorvane*>(this)->SystemLayersFor(*streams.back())) {
            std::vector<std::string> system = layers->WatchedFiles();
            paths.insert(paths.end(), system.begin(), system.end());
        }
        // Two names can lead to one path, so paths are checked again here; an empty path gives
        // nothing to watch.
        for (std::string& path : paths)
            if (!path.empty() && std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
    }
    return files;
}

TSystemLayers* TNorvane::SystemLayers() {
    // Made on first use and null while the feature is off. SetFeatures drops the object, so a
    // pointer from here must not be kept across a change of features.
    if (!features_.Contains(nfSystemLayers)) return nullptr;
    if (!systemLayers_) systemLayers_ = std::make_unique<TSystemLayers>();
    return systemLayers_.get();
}

TStoreLayers* TNorvane::SystemLayersFor(const TINIStream& stream) {
    TSystemLayers* layers = SystemLayers();
    return layers ? layers->For(stream) : nullptr;
}

void TNorvane::WatchStores() {
    if (!features_.Contains(nfLiveReload)) {
        // Switched off, the watcher stays with an empty list and is used again later.
        if (watcher_) watcher_->SetFiles({});
        return;
    }
    if (!watcher_) {
        watcher_ = new TStoreWatcher(nullptr);
        watcher_->SetOnChange([this](TObject*, const std::vector<std::string>& files) { StoresChanged(files); });
    }
    // The list is worked out anew on each call, so sections added or redirected since the last one
    // are taken in.
    watcher_->SetFiles(StoreFiles());
}

void TNorvane::ShowEntry(TINIEntry* entry, TINICustomSection* page) {
    if (!entry || !page) return;
    if (tabControl_) {
        for (int32_t i = 0; i < SectionCount(); ++i) {
            // A page that is not among the sections on the tabs leaves the current tab as it is.
            if (Sections(i) != page) continue;
            if (tabControl_->TabIndex() != i) {
                tabControl_->SetTabIndex(i);
                TabChange(tabControl_);
            }
            break;
        }
    } else if (!entry->Control() && onShowSection_) {
        // Without tabs the root does not bring up the page itself; a handler is asked, and just
        // when the entry has no control yet.
        onShowSection_(this, page);
    }
    // The groups on the way, from the entry's own up through the links that hold it.
    for (TINIEntry* at = entry; at;) {
        // Climbs until a section has no link entry: an entry two links deep gets three groups
        // shown, its own first.
        TINICustomSection* section = at->Section();
        if (!section) break;
        section->ShowGroup(at->GetGroupName());
        at = section->LinkEntry();
    }
    // The control is asked for after the steps above, since they may have built it.
    if (auto* control = dynamic_cast<TWinControl*>(entry->Control()); control && control->Showing()) {
        control->SetFocus();
        control->Flash();
    }
}

void TNorvane::StoresChanged(const std::vector<std::string>& files) {
    // The handler is given the flag and can turn it off to keep the values as they are.
    bool reload = true;
    if (onStoreChange_) onStoreChange_(this, files, reload);
    if (reload) ReloadValues();
}

void TNorvane::ReloadValues() {
    TChangeBatch batch(this);
    TSystemLayers::TScope layers(SystemLayers());
    struct Reload {
        bool& flag;
        ~Reload() { flag = false; }
    } reload{reloading_};
    reloading_ = true;
    ForEachSection(privateModes_, true, [](TINICustomSection* s) {
        // The order matters: kept is made before Read replaces the values, puts back what it holds
        // after it, and ShowValues comes last so the page shows the outcome.
        TUnwrittenValues kept(s);
        s->Read();
        kept.PutBack(true);
        s->ShowValues();
    });
    if (onAfterRead_) onAfterRead_(this);
}

void TNorvane::Write() {
    TChangeBatch batch(this);
    CheckDeclarations();
    // Runs before any section is written, so values the handler sets go into this pass.
    if (onBeforeWrite_) onBeforeWrite_(this);
    ForEachSection(privateModes_, true, [](TINICustomSection* s) { s->Write(); });
}

void TNorvane::ReReadMode(TPrivateMode mode) {
    // Names read from form data are settings, not changes: the application reads the
    // tree when it is ready.
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
    TSystemLayers::TScope layers(SystemLayers());
    // With expand false, a new user name reads the user-private sections and leaves the
    // group-private and public ones alone.
    ForEachSection(TPrivateModes{mode}, false, [](TINICustomSection* s) { s->Read(); });
    if (onAfterRead_) onAfterRead_(this);
}

void TNorvane::Describe(TStream& stream, int32_t level) {
    stream.WriteString(Format("Database \"%s\"={", {Name()}) + "\r\n");
    ForEachSection(AllPrivateModes, false, [&](TINICustomSection* s) { s->Describe(stream, level); });
    stream.WriteString("}");
}

void TNorvane::Loaded() {
    TComponent::Loaded();
    // When both flags are set the run directory wins. The public directory is settled before
    // OnInit, so its handler can read or replace it.
    if (dirs_->UseRunDirInstead()) dirs_->SetPublic(DefaultStoreDirectory());
    else if (dirs_->UseWindowsDirInstead()) dirs_->SetPublic(ConfigDirectory());
    if (onInit_) onInit_(this);
}

void TNorvane::GetChildren(const TGetChildProc& proc, TComponent* /*root*/) const {
    for (TComponent* c : ScanSet())
        if (IsTopLevelSection(c) && c->Owner() != this) proc(c);
}

void TNorvane::DestroySections() {
    // BeforeDestruction and the destructor both come here; the flag lets just the first call
    // through.
    if (destroying_) return;
    destroying_ = true;
    // With the handlers gone, a name change can no longer start a read of a tree that is going.
    names_->SetOnUserChange(nullptr);
    names_->SetOnGroupChange(nullptr);
    // Each destruction changes the owner's list, so the scan starts again every time.
    for (bool found = true; found;) {
        found = false;
        for (TComponent* c : ScanSet()) {
            auto* s = dynamic_cast<TINICustomSection*>(c);
            // A section already being freed is skipped, or it would be freed twice.
            if (s && !s->FreeInProgress() && s->FindDatabase() == this && !s->IsLinked()) {
                TComponent::Free(s);
                found = true;
                break;
            }
        }
    }
    // Takes what the scan missed, such as attached sections with another owner. RemoveSection
    // shortens the list first, so the loop ends even for a section that is not freed here.
    while (!sections_.empty()) {
        TINICustomSection* s = sections_.back();
        RemoveSection(s);
        if (!s->FreeInProgress()) TComponent::Free(s);
    }
}

void TNorvane::BeforeDestruction() {
    TComponent::BeforeDestruction();
    DestroySections();
}

}  // namespace norvane
