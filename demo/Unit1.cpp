/*
 * Runs the demo's main form, whose components are read from a form file at run time and whose
 * handlers are bound by name to methods of TFDemo. The classes have to be registered before the
 * constructor reads the form; it then points the store at its folder and switches to the user's
 * own settings. Two entries mirror a check box and a combo: FormCreate and the change handlers
 * show them, NorvaneBeforeWrite takes them back. The two buttons that build pages share
 * RebuildPageArea, which empties the panel first.
 */
#include "demo/Unit1.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "norvane/persistence/INISaver.h"
#include "norvane/persistence/INISecEx.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/ui/ExtCtrls.h"
#include "norvane/platform/ui/Menus.h"
#include "norvane/search/FFindSec.h"

namespace norvane {

std::string DemoFormFile() { return ProgramDirectory() + "Unit1.dfm"; }

void PrepareDemoRegistry(const std::string& folder, const std::string& seedHive) {
    SetRegistryBase(folder);
    namespace fs = std::filesystem;
    const fs::path hive = fs::path(folder) / ComputerName() / "HKEY_CURRENT_USER.reg";
    std::error_code ec;
    // Only a folder without a hive gets the seed, so settings from an earlier run stay. The file
    // calls report through ec instead of throwing: with a missing seed or a failed copy the
    // function just returns, and copy_file by default does not replace an existing hive.
    if (fs::exists(hive, ec) || !fs::exists(seedHive, ec)) return;
    fs::create_directories(hive.parent_path(), ec);
    fs::copy_file(seedHive, hive, ec);
}

void RegisterDemoClasses() {
    RegisterNorvaneClasses();
    RegisterPersistenceClasses();
    RegisterSearchDialog();
    RegisterControlClasses();
    RegisterMenuClasses();
}

TFDemo::TFDemo(TComponent* owner, const std::string& formFile, const TDemoOptions& options) : TForm(owner) {
    // The names are defined before ReadComponentText, because the form's text refers to its
    // handlers by them; each string must match the form file.
    DefineMethod("FormCreate", TNotifyEvent([this](TObject* s) { FormCreate(s); }));
    DefineMethod("BitBtn1Click", TNotifyEvent([this](TObject* s) { BitBtn1Click(s); }));
    DefineMethod("BitBtn2Click", TNotifyEvent([this](TObject* s) { BitBtn2Click(s); }));
    DefineMethod("BitBtn3Click", TNotifyEvent([this](TObject* s) { BitBtn3Click(s); }));
    DefineMethod("NorvaneBeforeWrite", TNotifyEvent([this](TObject* s) { NorvaneBeforeWrite(s); }));
    DefineMethod("secAllEntriesPaintBoxPaint", TNotifyEvent([this](TObject* s) { secAllEntriesPaintBoxPaint(s); }));
    DefineMethod("secFormFontApplyClick", TNotifyEvent([this](TObject* s) { secFormFontApplyClick(s); }));
    DefineMethod("secThisDemoHideEditPanelChange",
                 TINIFieldNotifyEvent([this](TINIField* s) { secThisDemoHideEditPanelChange(s); }));
    DefineMethod("secThisDemoSelectedSectionChange",
                 TINIFieldNotifyEvent([this](TINIField* s) { secThisDemoSelectedSectionChange(s); }));

    std::ifstream in(formFile, std::ios::binary);
    if (!in) throw Exception("Cannot open the form file " + formFile);
    std::ostringstream text;
    text << in.rdbuf();
    ReadComponentText(text.str(), this, formFile);
    // The folders change before DoCreate, so that the first Read, in FormCreate, already uses
    // them.
    if (!options.storeFolder.empty()) {
        TDirs& dirs = Norvane()->Dirs();
        dirs.SetUseRunDirInstead(false);
        dirs.SetPublic(options.storeFolder);
        dirs.SetGroup(options.storeFolder);
        dirs.SetUser(options.storeFolder);
    }
    DoCreate();

    // The logged-on user's own record follows once the name is set; this re-reads the
    // user-private sections.
    std::string user = options.userName.empty() ? LoggedOnUserName() : options.userName;
    if (!user.empty()) Norvane()->Names().SetUser(user);
    // The placement and the font restored at load were the default user's (and from the
    // form's own folders); this user's own come back now, or a user's window would never
    // open where he left it.
    Find<TINIFormSaver>("INIFormSaver")->RestorePlacement();
    secFormFont()->AssignToFont(Font());
}

// Looks the component up anew on each call and throws when the name is missing or its type
// differs, so it never returns null and callers chain on it without a test.
template <class T>
T* TFDemo::Find(const char* name) const {
    auto* c = dynamic_cast<T*>(FindComponent(name));
    if (!c) throw Exception(std::string("The demo's form has no ") + name);
    return c;
}

TNorvane* TFDemo::Norvane() const { return Find<TNorvane>("Norvane"); }
TPanel* TFDemo::pnlEdit() const { return Find<TPanel>("pnlEdit"); }
TComboBox* TFDemo::ComboBox1() const { return Find<TComboBox>("ComboBox1"); }
TCheckBox* TFDemo::CheckBox1() const { return Find<TCheckBox>("CheckBox1"); }
TINIEntry* TFDemo::HideEditPanel() const { return Find<TINIEntry>("secThisDemoHideEditPanel"); }
TINIEntry* TFDemo::SelectedSection() const { return Find<TINIEntry>("secThisDemoSelectedSection"); }
TINISectionFont* TFDemo::secFormFont() const { return Find<TINISectionFont>("secFormFont"); }

void TFDemo::FormCreate(TObject* /*sender*/) {
    Norvane()->Read();
    // The combo lists the sections in component order and keeps each one as its item's object,
    // which BitBtn3Click reads back. SelectedSection stores only the position, so 2 means the
    // third section as long as their order in the form holds.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* section = dynamic_cast<TINICustomSection*>(Components(i)))
            ComboBox1()->Items()->AddObject(section->Name(), section);
    CheckBox1()->SetChecked(HideEditPanel()->AsBoolean());
    // Set once the items are in, as the index has nothing to point to before.
    ComboBox1()->SetItemIndex(SelectedSection()->AsInteger());
    secFormFont()->AssignToFont(Font());
}

void TFDemo::secFormFontApplyClick(TObject* /*sender*/) { secFormFont()->AssignToFont(Font()); }

// Freeing a control takes it out of the panel, so the loop frees the first one until none is left.
void TFDemo::ClearPageArea() {
    TPanel* area = pnlEdit();
    while (area->ControlCount() > 0) TComponent::Free(area->Controls(0));
}

void TFDemo::BitBtn1Click(TObject* /*sender*/) {
    Norvane()->Write();
    Close();
}

// With the box checked the panel is hidden while its controls are freed and made, and ShowAgain
// shows it again at the end, also when build throws.
void TFDemo::RebuildPageArea(const std::function<void()>& build) {
    TPanel* area = pnlEdit();
    area->SetVisible(!CheckBox1()->Checked());
    struct ShowAgain {
        TPanel* p;
        ~ShowAgain() { p->SetVisible(true); }
    } showAgain{area};
    ClearPageArea();
    build();
}

void TFDemo::BitBtn2Click(TObject* /*sender*/) {
    RebuildPageArea([this] { Norvane()->CreatePages(); });
}

void TFDemo::BitBtn3Click(TObject* /*sender*/) {
    RebuildPageArea([this] {
        int32_t index = ComboBox1()->ItemIndex();
        // With no section chosen the area stays empty, as it was cleared before this ran.
        if (index < 0) return;
        auto* section = dynamic_cast<TINICustomSection*>(ComboBox1()->Items()->GetObject(index));
        if (section) Norvane()->CreateSectionPage(this, section, pnlEdit());
    });
}

void TFDemo::NorvaneBeforeWrite(TObject* /*sender*/) {
    SelectedSection()->SetAsInteger(ComboBox1()->ItemIndex());
    HideEditPanel()->SetAsBoolean(CheckBox1()->Checked());
}

void TFDemo::secAllEntriesPaintBoxPaint(TObject* /*sender*/) {
    auto* entry = dynamic_cast<TINIEntryPaintBox*>(FindComponent("secAllEntriesPaintBox"));
    TPaintBox* box = entry ? entry->GetPaintBox() : nullptr;
    if (!box) return;
    TCanvas& canvas = box->Canvas();
    // The palette's text on its base, which read in every desktop's colours.
    canvas.SetBrushColor(clWindow);
    canvas.FillRect(box->ClientRect());
    canvas.Font().SetColor(clWindowText);
    canvas.TextOut(2, 2, Tr("TFDemo", "This is TINIEntryPaintBox"));
    // The button entry's picture, when the button is on the page too.
    auto* button = dynamic_cast<TINIEntry*>(FindComponent("secAllEntriesButton"));
    // The glyph's top left corner goes to the middle of the box, so in a box of 200 by 100 it
    // starts at 100, 50.
    if (auto* control = button ? dynamic_cast<TBitBtn*>(button->Control()) : nullptr)
        canvas.Draw(box->Width() / 2, box->Height() / 2, control->Glyph());
}

void TFDemo::secThisDemoHideEditPanelChange(TINIField* /*sender*/) {
    // Find throws for a missing component, so a change that comes before the check box exists has
    // to be caught here; FormCreate shows the value later.
    if (FindComponent("CheckBox1")) CheckBox1()->SetChecked(HideEditPanel()->AsBoolean());
}

void TFDemo::secThisDemoSelectedSectionChange(TINIField* /*sender*/) {
    if (FindComponent("ComboBox1")) ComboBox1()->SetItemIndex(SelectedSection()->AsInteger());
}

}  // namespace norvane
