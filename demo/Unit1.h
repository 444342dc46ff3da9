#pragma once
// The demonstration window.

#include <functional>
#include <string>

#include "norvane/entries/INIEnt.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/StdCtrls.h"

namespace norvane {

class TINISectionFont;

// Where a demo window keeps its values and whose they are (tests and scripts choose them).
struct TDemoOptions {
    // The folder of the INI stores (public, group and user); empty: as the form says.
    std::string storeFolder;
    // The user whose records are read and written; empty: the logged-on user.
    std::string userName;
};

class TFDemo : public TForm {
public:
    // Builds the window from its form-data file, runs FormCreate, then reads the
    // user's own values.
    explicit TFDemo(TComponent* owner, const std::string& formFile, const TDemoOptions& options = {});

    // The form's handlers, bound by name in the form data.
    void FormCreate(TObject* sender);
    void BitBtn1Click(TObject* sender);
    void BitBtn2Click(TObject* sender);
    void BitBtn3Click(TObject* sender);
    void NorvaneBeforeWrite(TObject* sender);
    void secAllEntriesPaintBoxPaint(TObject* sender);
    void secFormFontApplyClick(TObject* sender);
    void secThisDemoHideEditPanelChange(TINIField* sender);
    void secThisDemoSelectedSectionChange(TINIField* sender);

    TNorvane* Norvane() const;
    TPanel* pnlEdit() const;
    TComboBox* ComboBox1() const;
    TCheckBox* CheckBox1() const;
    TINIEntry* HideEditPanel() const;
    TINIEntry* SelectedSection() const;
    TINISectionFont* secFormFont() const;

private:
    template <class T>
    T* Find(const char* name) const;
    // Removes what the page area holds (the memo at first, later the pages).
    void ClearPageArea();
    // Hides the page area when asked to, clears it, builds, and shows it again (also when
    // building fails).
    void RebuildPageArea(const std::function<void()>& build);
};

// The demo's form-data file, beside the program.
std::string DemoFormFile();
// Registers the classes the demo's form data names.
void RegisterDemoClasses();
// The registry the demo's registry-bound pages use: a folder of its own, given the demo's
// starting values (the seed hive beside the program) when it has none yet.
void PrepareDemoRegistry(const std::string& folder, const std::string& seedHive);

}  // namespace norvane
