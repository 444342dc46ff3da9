// A small application's settings, declared in code: read at start, edited in the ready
// settings dialog (OK, Apply, Cancel, Defaults), written by OK or Apply.
//
//   settings-dialog [--store DIR] [--screenshot FILE]
//
// The values are kept in settings-dialog.ini, in DIR or else in the user's configuration
// folder ($XDG_CONFIG_HOME/settings-dialog/, else ~/.config/settings-dialog/). With
// --screenshot the dialog is built offscreen, pictured and closed.

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <norvane/Norvane.h>

using namespace norvane;

namespace {

template <class E>
E* AddEntry(TComponent* owner, TINICustomSection* section, const std::string& key, const std::string& label,
            const std::string& group) {
    auto* e = new E(owner);
    e->SetFieldName(key);
    e->SetDisplayLabel(label);
    e->SetGroupName(group);
    e->SetTable(section);
    return e;
}

// The settings: a General section in two groups and a list of servers, one key each.
TNorvane* DeclareSettings(TComponent* owner, const std::string& store) {
    auto* root = new TNorvane(owner);
    root->SetFileName("settings-dialog.ini");
    // In the user's configuration folder (~/.config/settings-dialog/) wherever the program
    // runs from, not beside it as a build tree or portable copy would have it by default.
    root->Dirs().SetUseRunDirInstead(false);
    root->Dirs().SetPublic(store.empty() ? ApplicationConfigDirectory() : store);
    root->SetFeatures(TNorvaneFeatures{nfSearchFilter});

    auto* general = new TINISection(owner);
    general->SetSectionName("General");
    general->RenameGroup(0, "You");
    general->AddGroup("Saving", 1);
    general->SetDatabase(root);
    auto* name = AddEntry<TINIEntryString>(owner, general, "UserName", "&Name", "You");
    name->SetDisplayWidth(20);
    name->SetHint("How documents sign your work");
    auto* theme = AddEntry<TINIEntryOneOfStrings>(owner, general, "Theme", "&Theme", "You");
    theme->AddItem("light", "Light");
    theme->AddItem("dark", "Dark");
    theme->SetDefaultAsString("light");
    auto* every = AddEntry<TINIEntryInteger>(owner, general, "AutoSave", "&Save every (minutes)", "Saving");
    every->SetIMinValue(0);
    every->SetIMaxValue(60);
    every->SetDefaultAsInteger(10);
    every->SetDisplayWidth(4);
    auto* backup = AddEntry<TINIEntryBoolean>(owner, general, "Backup", "Keep a &backup", "Saving");
    backup->SetDefaultAsBoolean(true);

    auto* servers = new TINIMultiSection(owner);
    servers->SetSectionName("Servers");
    servers->RenameGroup(0, "Server");
    servers->SetDatabase(root);
    auto* host = AddEntry<TINIEntryString>(owner, servers, "Host", "&Host", "Server");
    host->SetShowInGrid(true);
    auto* port = AddEntry<TINIEntryInteger>(owner, servers, "Port", "&Port", "Server");
    port->SetIMinValue(1);
    port->SetIMaxValue(65535);
    port->SetDefaultAsInteger(443);
    port->SetShowInGrid(true);

    for (TINICustomSection* s : root->AttachedSections()) s->SetToDefaults();
    return root;
}

}  // namespace

int main(int argc, char** argv) {
    std::string store, screenshot;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--store") == 0 && i + 1 < argc) store = argv[++i];
        else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) screenshot = argv[++i];
        else {
            std::cerr << "usage: settings-dialog [--store DIR] [--screenshot FILE]\n";
            return 2;
        }
    }
    if (!screenshot.empty()) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    try {
        Application();
        TSettingsDialog dialog;
        dialog.SetCaption("Settings");
        TNorvane* settings = DeclareSettings(&dialog, store);
        settings->Read();
        dialog.SetSettings(settings);

        if (!screenshot.empty()) {
            dialog.Open();
            Application().ProcessMessages();
            if (!dialog.SaveScreenshot(screenshot)) {
                std::cerr << "Cannot save the picture to " << screenshot << "\n";
                return 1;
            }
            return 0;
        }
        // OK writes the values; Cancel or Escape puts back what was read.
        const bool saved = dialog.Execute();
        std::cout << (saved ? "Saved.\n" : "Nothing saved.\n");
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
