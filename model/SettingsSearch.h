#pragma once
// Finding a setting by what a person remembers of it: its caption, its key name, its hint
// or its value, across every section a root shows (linked sections and a multi-section's
// current key included), never above the person's privilege level.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "norvane/platform/ui/StdCtrls.h"

namespace norvane {

class TNorvane;
class TINIEntry;
class TINICustomSection;
class TListView;

// One entry the settings search found: the entry, the page that shows it and the path a
// person reads ("Section › Group › Caption").
struct TSettingsHit {
    TINIEntry* entry = nullptr;
    TINICustomSection* page = nullptr;  // the top-level section whose page shows the entry
    std::string path;                   // "Section › Group › Caption"
    std::string value;
};

// The searchable entries of a root, their fixed texts folded once; values are looked at
// as they are at each search.
class TSettingsIndex {
public:
    void Build(TNorvane* root);
    size_t Size() const { return items_.size(); }
    // The entries with the text in their caption, key name, hint or value, letters
    // compared without case in every script; at most limit of them, in page order.
    std::vector<TSettingsHit> Find(std::string_view text, size_t limit = 200) const;

private:
    struct Item {
        TINIEntry* entry;
        TINICustomSection* page;
        std::string path;
        std::string folded;  // caption, key name and hint, in lower case
    };
    void Add(TINICustomSection* section, TINICustomSection* page, const std::string& prefix, int32_t level);
    std::vector<Item> items_;
};

// The search box above a root's pages: typing lists the matching entries below it;
// choosing one (Enter, a click) opens its page and group, focuses its control and
// flashes it. Down goes from the box to the list, Escape clears the box.
class TSettingsSearch : public TPanel {
public:
    explicit TSettingsSearch(TComponent* owner = nullptr);
    ~TSettingsSearch() override;

    TNorvane* Norvane() const { return root_; }
    void SetNorvane(TNorvane* root);
    TEdit* Box() const { return box_; }
    // The list of matches (made on the first search; shown while the box holds text).
    TListView* Results() const { return results_; }
    const std::vector<TSettingsHit>& Hits() const { return hits_; }
    // What typing in the box does.
    void Search(const std::string& text);
    // Gathers the entries a search looks at, unless gathered since the last search ended.
    // Gathering takes milliseconds over thousands of entries, so it is done before the
    // first keystroke: when the root's pages are made, when the box gets the focus and
    // when a search ends (each once the message loop runs); Search gathers only when
    // none of these came first.
    void PrepareIndex();
    bool IndexPrepared() const { return prepared_; }
    // Gathers again once the message loop runs: pages, keys and links may have changed.
    void PrepareLater();
    // Opens the match of the list's row.
    void Choose(int32_t row);
    void Notification(TComponent* component, TOperation operation) override;

private:
    // Makes the list of matches, hidden (a list view costs a keystroke's worth to make).
    void EnsureResults();
    void PlaceResults();
    void HideResults();
    TNorvane* root_ = nullptr;
    TEdit* box_ = nullptr;
    TListView* results_ = nullptr;
    TSettingsIndex index_;
    std::vector<TSettingsHit> hits_;
    bool prepared_ = false;
};

}  // namespace norvane
