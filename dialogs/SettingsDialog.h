#pragma once
// A ready settings dialog for a root's pages: OK, Apply, Cancel and Defaults.

#include <string>

#include "norvane/model/INIDecl.h"
#include "norvane/platform/ui/Forms.h"

namespace norvane {

class TNorvane;
class TFormSaver;
class TBitBtn;
class TPanel;
class TINICustomSection;

// Shows a root's pages in a window of its own. Apply writes what changed (enabled only
// while something differs from the stores); OK applies and closes; Cancel, Escape and the
// window's close box put back the values as last read or written (one change for each
// value that really changes) and close; Defaults puts the defaults on the page shown, All
// defaults on every page (both written only by OK or Apply). The window's place and size
// are kept between runs.
class TSettingsDialog : public TForm {
public:
    explicit TSettingsDialog(TComponent* owner = nullptr);
    ~TSettingsDialog() override;

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TNorvane* Settings() const { return root_; }
    // The root whose pages the dialog shows; they are built at the next Execute.
    void SetSettings(TNorvane* root);

    // Shows the dialog until the person closes it; whether they pressed OK (the values
    // are written then). The application reads the values before, as it does at start.
    bool Execute();
    // Builds the pages and shows the dialog without waiting.
    void Open();

    // What the buttons do.
    // Writes the values; false (and the person told why, the dialog left open and
    // nothing lost) when a store refused them.
    bool Apply();
    void Ok();
    void Cancel();
    void RestorePageDefaults();
    // The defaults on every page; with more than the shown page, the person is asked first.
    void RestoreAllDefaults();
    // The section whose page is shown (the chosen tab's), or null.
    TINICustomSection* ShownSection() const;

    TBitBtn* OkButton() const { return ok_; }
    TBitBtn* ApplyButton() const { return apply_; }
    TBitBtn* CancelButton() const { return cancel_; }
    TBitBtn* DefaultsButton() const { return defaults_; }
    TBitBtn* AllDefaultsButton() const { return allDefaults_; }
    // Where the pages are built.
    TPanel* PageArea() const { return pages_; }

    // The INI file the window's place is kept in (record "SettingsDialog"): by default the
    // root's own file in the user's folder, or <application>.ini there for a root kept
    // in the registry.
    std::string PlacementFile() const;
    void SetPlacementFile(const std::string& file) { placementFile_ = file; }
    // Keeps the place: restores it at the first show, saves it at each close.
    TFormSaver* PlacementSaver() const { return placement_; }

    void Notification(TComponent* component, TOperation operation) override;
    bool CloseQuery() override;
    // Shown, the page's first control has the focus.
    void SetVisible(bool value) override;
    // Ctrl+Tab and Ctrl+PgDn (back: Ctrl+Shift+Tab, Ctrl+PgUp) turn the section tabs from
    // anywhere in the dialog, its buttons included.
    bool SelectNextPage(bool forward) override;

private:
    // The pages built (or showing the values again) and the buttons up to date.
    void Prepare();
    void UpdateButtons();
    // Warns of page captions that share an Alt key with a button of the dialog.
    void WarnOfSharedAccelerators();
    void SavePlacement();
    void Unsubscribe();

    TNorvane* root_ = nullptr;
    TListenerId listener_ = 0;
    TPanel* pages_ = nullptr;
    TPanel* bar_ = nullptr;
    TBitBtn *ok_ = nullptr, *apply_ = nullptr, *cancel_ = nullptr, *defaults_ = nullptr, *allDefaults_ = nullptr;
    TFormSaver* placement_ = nullptr;
    std::string placementFile_;
    bool built_ = false;
    bool closing_ = false;
};

}  // namespace norvane
