// The entries that choose from a list: one of the items, any of them, a font, a printer.
#include "norvane/controls/INICtrl.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/model/INIPage.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/Dialogs.h"
#include "norvane/platform/ui/Forms.h"

namespace norvane {

// --- the lists -----------------------------------------------------------------------------

TINIEntryItems::TINIEntryItems(TComponent* owner)
    : TINIEntryStreamed(owner), items_(std::make_unique<TStringList>()), descriptions_(std::make_unique<TStringList>()) {
    // Both start as text, and the empty default is what the setters below take to mean "no default
    // given yet".
    MutableValue() = TVariant::FromString("");
    MutableDefault() = TVariant::FromString("");
    // The handlers hold a plain pointer to this entry, which is why the destructor takes them off
    // again.
    items_->SetOnChange([this](TObject* sender) { ItemsChange(sender); });
    descriptions_->SetOnChange([this](TObject* sender) { DescriptionsChange(sender); });
}

TINIEntryItems::~TINIEntryItems() {
    // By now the derived part of the entry is gone. With the handlers off, nothing that happens to
    // the lists on their way out can call back into it.
    items_->SetOnChange(nullptr);
    descriptions_->SetOnChange(nullptr);
}

const TClassInfo& TINIEntryItems::ClassInfo() {
    // Built on the first call and kept until the program ends. The parent's ClassInfo() is an
    // argument here, so the parent's description is built before this one.
    static const TClassInfo info =
        TClassInfo::Define<TINIEntryItems>("TINIEntryItems", &TINIEntryStreamed::ClassInfo(), [](auto&) {});
    return info;
}

// Fills in what was left open. Given "a", "b" on a blank entry, the default becomes "a" and the
// descriptions become "a", "b". A default or descriptions already there are kept, even when they
// do not match the new items.
void TINIEntryItems::SetItems(const TStrings* list) {
    items_->Assign(list);
    if (GetDefaultAsString().empty() && list->Count() > 0) SetDefaultAsString(list->Get(0));
    if (descriptions_->Count() == 0) descriptions_->Assign(list);
}

// The mirror of SetItems. The two cannot call each other in circles: the descriptions are assigned
// first, so SetItems finds them filled and leaves them.
void TINIEntryItems::SetDescriptions(const TStrings* list) {
    descriptions_->Assign(list);
    if (items_->Count() == 0 && list->Count() > 0) SetItems(list);
}

// Two ties are kept to the source: word of its destruction, and word of changes to its keys. Both
// are undone on the old source before the pointer is overwritten. Setting the same source again
// returns early, so the entry is not registered twice; null just disconnects.
void TINIEntryItems::SetConnection(TINICustomMultiSection* source) {
    if (source == connection_) return;
    if (connection_) {
        connection_->RemoveKeysListener(this);
        RemoveFreeNotification(connection_);
    }
    connection_ = source;
    if (source) {
        FreeNotification(source);
        source->AddKeysListener(this);
    }
}

void TINIEntryItems::ClearItems() {
    items_->Clear();
    descriptions_->Clear();
}

// An item and its description belong together by index only, so both lists grow by one line here.
// The first item that is not empty becomes the default while there is none.
void TINIEntryItems::AddItem(const std::string& item, const std::string& description) {
    items_->Add(item);
    descriptions_->Add(description);
    if (GetDefaultAsString().empty()) SetDefaultAsString(item);
}

// Replaces both lists in one go, then the control's lines, and only then calls ItemsChanged, so
// that step finds lists and control in agreement. The same list may be passed twice, as the
// callers here do. Unlike SetItems it does not itself pick a default.
void TINIEntryItems::AssignItems(const TStrings* newItems, const TStrings* newDescriptions) {
    items_->Assign(newItems);
    descriptions_->Assign(newDescriptions);
    UpdateControlItems();
    ItemsChanged();
}

// Without force, only an empty list is filled, so items given by hand stay. The keys serve as
// items and descriptions alike. They are copied first, so AssignItems reads a list that stays as
// it was even if the source's keys change meanwhile.
void TINIEntryItems::FillFromConnection(TINICustomMultiSection* source, bool force) {
    if (!source || (!force && items_->Count() > 0)) return;
    TStringList keys;
    keys.Assign(&source->Keys());
    AssignItems(&keys, &keys);
}

void TINIEntryItems::DoInit() {
    TINIEntryStreamed::DoInit();
    // Forced: with a connection, the source's keys replace whatever items are there, including
    // those the base's DoInit may have supplied.
    if (connection_) FillFromConnection(connection_, true);
}

void TINIEntryItems::Loaded() {
    // Form data fills the lists line by line, past the setters: a form that names only the
    // items (or only the descriptions) shows them as they are, as the setters would have.
    if (descriptions_->Count() == 0 && items_->Count() > 0) descriptions_->Assign(items_.get());
    else if (items_->Count() == 0 && descriptions_->Count() > 0) items_->Assign(descriptions_.get());
    // The base comes last, so its work on loading finds both lists already completed.
    TINIEntryStreamed::Loaded();
}

void TINIEntryItems::Notification(TComponent* component, TOperation operation) {
    TINIEntryStreamed::Notification(component, operation);
    // The pointer is cleared directly and not through SetConnection, which would call
    // RemoveKeysListener on a source that is being destroyed.
    if (operation == opRemove && component == connection_) connection_ = nullptr;
}

void TINIEntryItems::BeforeDestruction() {
    // Leaves the source while this entry is still whole, so that the source keeps no listener that
    // no longer exists.
    SetConnection(nullptr);
    TINIEntryStreamed::BeforeDestruction();
}

namespace {
// The published lists of the item entries: written only when they are the entry's own.
template <class E, class B>
void DeclareItemLists(B& p, bool withItems) {
    // False for TINIEntryManyOfStrings, which counts its flags by Descriptions and so publishes no
    // Items.
    if (withItems)
        p.Strings("Items", [](E& e) -> TStrings* { return e.Items(); }, [](const E& e) { return e.StoreItemLists(); });
    p.Strings("Descriptions", [](E& e) -> TStrings* { return e.Descriptions(); },
              [](const E& e) { return e.StoreItemLists(); });
    p.template Component<TINICustomMultiSection>("Connection", &E::Connection, &E::SetConnection);
}
}  // namespace

// --- one of the items ----------------------------------------------------------------------

TINIEntryCustomOneOfStrings::TINIEntryCustomOneOfStrings(TComponent* owner) : TINIEntryItems(owner) {}

const TClassInfo& TINIEntryCustomOneOfStrings::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryCustomOneOfStrings>(
        "TINIEntryCustomOneOfStrings", &TINIEntryItems::ClassInfo(), [](auto& p) {
            using E = TINIEntryCustomOneOfStrings;
            p.String("DefaultValue", &E::GetDefaultAsString, &E::SetDefaultAsString);
        });
    return info;
}

// An index outside the list, -1 included, is ignored and the value stays. Otherwise text, index
// and unchosen_ are set together before Change, so whatever Change sets off sees all three in
// step.
void TINIEntryCustomOneOfStrings::SetAsInteger(int32_t index) {
    if (index < 0 || index >= Items()->Count()) return;
    if (index == itemIndex_) {
        // Picking the item shown for want of a default is a choice all the same.
        if (!unchosen_) return;
        unchosen_ = false;
        // Text and index stay the same, but NeedsStoring can answer true from now on, so this
        // counts as a change.
        Change();
        return;
    }
    itemIndex_ = index;
    unchosen_ = false;
    MutableValue() = TVariant::FromString(Items()->Get(index));
    Change();
}

// With an empty list any text is kept as it is, with index -1, so a stored name survives until the
// items arrive. With items, a listed text is taken, and an unlisted one goes to SetAsInteger(0),
// the first item: with "red" and "green", "blue" ends as "red".
void TINIEntryCustomOneOfStrings::SetAsString(const std::string& value) {
    // The value set again as it is (a read of a missing key, new items) is no choice.
    if (value != GetAsString()) unchosen_ = false;
    if (Items()->Count() == 0) {
        MutableValue() = TVariant::FromString(value);
        itemIndex_ = -1;
        Change();
        return;
    }
    int32_t index = Items()->IndexOf(value);
    if (index == -1) {
        // SetAsInteger clears unchosen_ as for a real pick. Falling back to the first item is not
        // one, so the flag is put back to what it was before the call.
        const bool was = unchosen_;
        SetAsInteger(0);
        unchosen_ = was;
        return;
    }
    MutableValue() = TVariant::FromString(value);
    itemIndex_ = index;
    Change();
}

// Empty when there is nothing to report. An empty list proves nothing about the default, since the
// items may come later. The default is only reported here, not altered.
std::string TINIEntryCustomOneOfStrings::CheckDeclaration() {
    const std::string def = GetDefaultAsString();
    if (def.empty() || Items()->Count() == 0 || Items()->IndexOf(def) >= 0) return {};
    return "its default \"" + def + "\" is none of its items: the first item is shown, and nothing is stored until "
           "somebody chooses. Give one of the items (" + Items()->Get(0) + ", ...) as the default.";
}

void TINIEntryCustomOneOfStrings::SetToDefault() {
    const std::string& def = GetDefaultAsString();
    SetAsString(def);
    // Set after SetAsString, which may have cleared the flag. With items "red", "green" and
    // default "blue" the value is "red", which differs from the default, so the entry counts as
    // unchosen and NeedsStoring answers false until somebody picks.
    unchosen_ = def.empty() || GetAsString() != def;
}

// The order matters. An unchosen value is not stored even though it differs from the default. The
// connection test decides only for an empty value: with an empty default, any other value would be
// stored by the comparison below anyway.
bool TINIEntryCustomOneOfStrings::NeedsStoring() const {
    if (unchosen_) return false;
    if (GetDefaultAsString().empty() && Connection()) return true;
    return GetAsString() != GetDefaultAsString();
}

// The control shows the descriptions, while the value is taken from the items at the same index.
// In each branch the entry is set again after the lines are replaced, the order GetWinControl uses
// too.
void TINIEntryCustomOneOfStrings::UpdateControlItems() {
    TControl* control = Control();
    if (!control) return;
    if (auto* combo = dynamic_cast<TCfgComboBox*>(control)) {
        combo->Items()->Assign(Descriptions());
        combo->SetEntry(this);
    } else if (auto* radio = dynamic_cast<TCfgRadioGroup*>(control)) {
        radio->Items()->Assign(Descriptions());
        radio->SetEntry(this);
    } else if (auto* list = dynamic_cast<TCfgListBox*>(control)) {
        list->Items()->Assign(Descriptions());
        list->SetEntry(this);
    }
}

TControl* TINIEntryCustomOneOfStrings::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    if (editControl_ == stComboBox) {
        auto* combo = CreateCaptionedControl<TCfgComboBox>(owner, parent, info);
        combo->Items()->Assign(Descriptions());
        // The lines go in before the index, which must point at a line that exists.
        combo->SetItemIndex(GetAsInteger());
        combo->SetEntry(this);
        return combo;
    }
    const int32_t count = Items()->Count();
    const int32_t rows = displayHeight_ > 0 ? displayHeight_ : count;
    // Worked out before the control is made, since it is created from info. Five items with a
    // LineHeight of 16 give 5 * 18 + 4 = 94. A DisplayHeight above 0 replaces the item count.
    info.Height = rows * (info.LineHeight + 2) + 4;
    if (editControl_ == stListBox) {
        auto* list = CreateCaptionedControl<TCfgListBox>(owner, parent, info);
        list->Items()->Assign(Descriptions());
        list->SetItemIndex(GetAsInteger());
        // The same row height as in the sum above, so the list box shows the number of rows it was
        // sized for.
        list->SetItemHeight(info.LineHeight + 2);
        list->SetEntry(this);
        return list;
    }
    // An even count is laid out in two columns below, so half the height is enough: six items at a
    // LineHeight of 16 give 112 / 2 = 56. The columns are decided by the count of descriptions, so
    // the two tests agree as long as both lists are equally long.
    if (count % 2 == 0) info.Height /= 2;
    auto* radio = CreateCaptionedControl<TCfgRadioGroup>(owner, parent, info);
    radio->Items()->Assign(Descriptions());
    radio->SetItemIndex(GetAsInteger());
    if (radio->Items()->Count() % 2 == 0) radio->SetColumns(2);
    radio->SetEntry(this);
    return radio;
}

const TClassInfo& TINIEntryOneOfStrings::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryOneOfStrings>(
        "TINIEntryOneOfStrings", &TINIEntryCustomOneOfStrings::ClassInfo(), [](auto& p) {
            using E = TINIEntryOneOfStrings;
            DeclareItemLists<E>(p, true);
            p.Enumeration("EditControl", {"stComboBox", "stRadioGroup", "stListBox"}, &E::EditControl, &E::SetEditControl,
                          stComboBox);
            p.Integer("DisplayHeight", &E::DisplayHeight, &E::SetDisplayHeight, 0);
        });
    return info;
}

// --- any of the items ----------------------------------------------------------------------

TINIEntryManyOfStrings::TINIEntryManyOfStrings(TComponent* owner) : TINIEntryItems(owner) {}

const TClassInfo& TINIEntryManyOfStrings::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryManyOfStrings>(
        "TINIEntryManyOfStrings", &TINIEntryItems::ClassInfo(), [](auto& p) {
            using E = TINIEntryManyOfStrings;
            DeclareItemLists<E>(p, false);
            p.Enumeration("BorderStyle", {"bsNone", "bsSingle"}, &E::BorderStyle, &E::SetBorderStyle, bsSingle);
            p.Integer("DisplayHeight", &E::DisplayHeight, &E::SetDisplayHeight, 0);
            p.String("DefaultValue", &E::GetDefaultAsString, &E::SetDefaultAsString);
        });
    return info;
}

// Unlike the check for a single choice, this one repairs the default as well as reporting it.
// Every character but '1' becomes '0', so "1x0" turns into "100". An empty default passes.
std::string TINIEntryManyOfStrings::CheckDeclaration() {
    const std::string def = GetDefaultAsString();
    if (def.find_first_not_of("01") == std::string::npos) return {};
    std::string fixed = def;
    for (char& c : fixed)
        if (c != '1') c = '0';
    SetDefaultAsString(fixed);
    return "its default \"" + def + "\" holds other characters than 0 and 1 (one for each item, 1 checked): \"" + fixed +
           "\" is used.";
}

// Gives one flag for each description, cutting or padding with '0' at the end. With four
// descriptions, "11" becomes "1100" and "110101" becomes "1101"; with none, the result is empty.
std::string TINIEntryManyOfStrings::Normalized(const std::string& text) const {
    const size_t n = static_cast<size_t>(Descriptions()->Count());
    std::string out = text.substr(0, std::min(n, text.size()));
    out.resize(n, '0');
    return out;
}

// Any character but '0' counts as checked. An index outside the descriptions, or past the end of
// the value, is unchecked.
bool TINIEntryManyOfStrings::GetChecked(int32_t index) const {
    const std::string value = GetAsString();
    if (index < 0 || index >= Descriptions()->Count() || static_cast<size_t>(index) >= value.size()) return false;
    return value[static_cast<size_t>(index)] != '0';
}

void TINIEntryManyOfStrings::SetChecked(int32_t index, bool value) {
    if (index < 0 || index >= Descriptions()->Count()) return;
    std::string text = GetAsString();
    const size_t i = static_cast<size_t>(index);
    // The text is rebuilt as the flags before the index, the new flag, and the rest. Short text is
    // padded: checking index 3 in "10" gives "100" + "1" = "1001". Clearing index 1 in "1100"
    // gives "1" + "0" + "00" = "1000".
    std::string changed = text.substr(0, std::min(i, text.size()));
    changed.resize(i, '0');
    changed += value ? '1' : '0';
    if (text.size() > i + 1) changed += text.substr(i + 1);
    SetAsString(changed);
    // SetAsString of this class only writes the value, so the change is announced here.
    Change();
}

void TINIEntryManyOfStrings::SetAsString(const std::string& value) { MutableValue() = TVariant::FromString(Normalized(value)); }

// Keeps value and default as long as the list. Flags go by position and do not follow their text:
// a line inserted in the middle shifts the meaning of those after it. Flags cut off are lost:
// "1011" cut to two lines is "10", and back at four it is "1000".
void TINIEntryManyOfStrings::DescriptionsChange(TObject* /*sender*/) {
    MutableValue() = TVariant::FromString(Normalized(GetAsString()));
    MutableDefault() = TVariant::FromString(Normalized(GetDefaultAsString()));
}

void TINIEntryManyOfStrings::UpdateControlItems() {
    // The cast also yields null when no control exists, so that case needs no test of its own.
    if (auto* group = dynamic_cast<TCfgCheckGroup*>(Control())) {
        group->Items()->Assign(Descriptions());
        group->SetEntry(this);
    }
}

TControl* TINIEntryManyOfStrings::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    const int32_t count = Descriptions()->Count();
    const int32_t rows = displayHeight_ > 0 ? displayHeight_ : count;
    // The real height is set at the end, once the boxes exist and can be measured.
    info.Height = 0;
    // Without a width of its own the group is as wide as its widest box (the column
    // permitting): the common width of eight characters cut most items' texts and put a
    // scroll bar under them. Measured in the page's font, as the boxes are.
    if (DisplayWidth() == GetDefaultDisplayWidth() && parent && count > 0) {
        TCanvas measure;
        measure.Font().Assign(&parent->Font());
        int32_t widest = 0;
        for (int32_t i = 0; i < count; ++i) {
            TRect r = Rect(0, 0, 0, 0);
            // DT_CALCRECT only fills in the rectangle the text would need; nothing is drawn.
            measure.DrawText(Descriptions()->Get(i), r, DT_CALCRECT | DT_SINGLELINE);
            widest = std::max(widest, r.Width());
        }
        // The box's indicator and gap, the margins on both sides, the frame, and room for
        // a scroll bar when not every row is shown.
        int32_t needed = widest + 28 + 2 * 8 + 4;
        if (displayHeight_ > 0 && displayHeight_ < count) needed += 20;
        // The group is not made narrower than info.Width already was, unless the column is. A
        // widest text of 120 needs 168, or 188 with room for the scroll bar; in a column of 180
        // the latter ends at 180.
        info.Width = std::min(std::max(info.Width, needed), info.ColumnWidth);
    }
    auto* group = CreateCaptionedControl<TCfgCheckGroup>(owner, parent, info);
    group->Items()->Clear();
    for (int32_t i = 0; i < count; ++i) group->Items()->Add(Descriptions()->Get(i));
    group->SetBorderStyle(borderStyle_);
    // The group scrolls by itself when its boxes reach past it.
    group->SetDistance(info.Distance);
    if (group->ButtonCount() > 0) {
        const int32_t h = group->Buttons(0)->Height();
        const int32_t d = info.Distance;
        // Taken from a real box. With h = 17, d = 4 and three rows this is 21 * 3 + 17 - 4 = 76.
        // When only three of six rows are shown it drops to 72, and without a border to 66. A
        // group with no boxes skips all this.
        int32_t height = (h + d) * rows + h - d;
        if (displayHeight_ > 0 && displayHeight_ < count) {
            height -= d;
            if (borderStyle_ == bsNone) height -= d + 2;
        }
        group->SetHeight(height);
    }
    group->SetEntry(this);
    return group;
}

// --- fonts and printers --------------------------------------------------------------------

namespace {
// Neither lists nor Connection are published for these entries, as their items come from the
// system each time.
template <class E, class B>
void DeclareSystemList(B& p) {
    p.Enumeration("EditControl", {"stComboBox", "stRadioGroup", "stListBox"}, &E::EditControl, &E::SetEditControl,
                  stComboBox);
    p.Integer("DisplayHeight", &E::DisplayHeight, &E::SetDisplayHeight, 0);
}
}  // namespace

const TClassInfo& TINIEntryFontName::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryFontName>(
        "TINIEntryFontName", &TINIEntryCustomOneOfStrings::ClassInfo(),
        [](auto& p) { DeclareSystemList<TINIEntryFontName>(p); });
    return info;
}

// The base's DoInit is left out on purpose: it would put a connection's keys in place of the
// fonts.
void TINIEntryFontName::DoInit() {
    const TStringList& fonts = Screen().Fonts();
    AssignItems(&fonts, &fonts);
}

const TClassInfo& TINIEntryPrinterName::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryPrinterName>(
        "TINIEntryPrinterName", &TINIEntryCustomOneOfStrings::ClassInfo(),
        [](auto& p) { DeclareSystemList<TINIEntryPrinterName>(p); });
    return info;
}

// Only the flag is dropped. Items keeps the lines of the last fetch until FetchPrinters replaces
// them.
void TINIEntryPrinterName::DoInit() { fetched_ = false; }

void TINIEntryPrinterName::FetchPrinters() {
    if (fetched_) return;
    // Set before the list is fetched: AssignItems updates the control and calls ItemsChanged, and
    // a request for the items from there then returns at once instead of starting over. An empty
    // answer counts as fetched too.
    fetched_ = true;
    const TStringList& printers = PrinterNames();
    AssignItems(&printers, &printers);
}

TControl* TINIEntryPrinterName::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    // A radio group or list box is as tall as its list, so it needs the list now.
    if (EditControl() != stComboBox) FetchPrinters();
    TControl* control = TINIEntryCustomOneOfStrings::GetWinControl(owner, parent, info);
    // While the list is empty the combo has no line to select, so the stored name has to be put in
    // separately.
    ShowUnlisted(control);
    return control;
}

void TINIEntryPrinterName::ShowValue() {
    // The base goes first, so that its work cannot replace the lone text put in afterwards.
    TINIEntryCustomOneOfStrings::ShowValue();
    ShowUnlisted(Control());
}

// Only an empty list leaves the value unlisted: any other text chooses the first item.
void TINIEntryPrinterName::ShowUnlisted(TControl* control) {
    // For a null control, a radio group or a list box the cast below gives null and nothing
    // happens.
    if (Items()->Count() > 0) return;
    if (auto* combo = dynamic_cast<TCfgComboBox*>(control)) combo->ShowAlone(AsString());
}

}  // namespace norvane
