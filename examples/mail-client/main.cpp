// A mail client's settings, declared in code: accounts (one key each), general options,
// the font messages are shown in, and the main window's place. The main window lists the
// accounts and shows a message in the chosen font; "Settings..." opens the ready dialog.
//
//   mail-client [--store DIR] [--screenshot FILE]
//
// The values are kept in mail-client.ini, in DIR or else where the library puts a bare
// file name: beside the program when it runs from a folder of its user's (a build tree),
// in ~/.config/mail-client/ when installed. With --screenshot the settings dialog is built
// offscreen on its Accounts page, pictured and closed.

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <norvane/Norvane.h>

using namespace norvane;

namespace {

template <class E>
E* AddEntry(TComponent* owner, TINICustomSection* section, const std::string& key, const std::string& label) {
    auto* e = new E(owner);
    e->SetFieldName(key);
    e->SetDisplayLabel(label);
    e->SetTable(section);
    return e;
}

struct MailSettings {
    TNorvane* root;
    TINIMultiSection* accounts;
    TINISectionFont* font;
};

MailSettings DeclareSettings(TForm* window, const std::string& store) {
    auto* root = new TNorvane(window);
    root->SetFileName("mail-client.ini");
    if (!store.empty()) {
        root->Dirs().SetUseRunDirInstead(false);
        root->Dirs().SetPublic(store);
    }

    auto* general = new TINISection(window);
    general->SetSectionName("General");
    general->SetCaption("General");
    general->RenameGroup(0, "Receiving");
    general->AddGroup("Writing");
    general->SetDatabase(root);
    auto* every = AddEntry<TINIEntryInteger>(window, general, "CheckEvery", "&Check for mail every (minutes)");
    every->SetIMinValue(1);
    every->SetIMaxValue(240);
    every->SetDefaultAsInteger(10);
    every->SetDisplayWidth(5);
    AddEntry<TINIEntryBoolean>(window, general, "StartMinimized", "Start &minimized");
    auto* signature = AddEntry<TINIEntryString>(window, general, "Signature", "&Signature");
    signature->SetGroupName("Writing");
    signature->SetDisplayWidth(30);
    auto* format = AddEntry<TINIEntryOneOfStrings>(window, general, "Format", "&Write as");
    format->SetGroupName("Writing");
    format->AddItem("text", "Plain text");
    format->AddItem("html", "Formatted (HTML)");
    format->SetDefaultAsString("text");

    auto* accounts = new TINIMultiSection(window);
    accounts->SetSectionName("Accounts");
    accounts->RenameGroup(0, "Account");
    accounts->SetDatabase(root);
    auto* address = AddEntry<TINIEntryString>(window, accounts, "Address", "Add&ress");
    address->SetDisplayWidth(30);
    address->SetShowInGrid(true);
    auto* server = AddEntry<TINIEntryString>(window, accounts, "Server", "Ser&ver");
    server->SetDisplayWidth(30);
    server->SetShowInGrid(true);
    auto* port = AddEntry<TINIEntryInteger>(window, accounts, "Port", "&Port");
    port->SetIMinValue(1);
    port->SetIMaxValue(65535);
    port->SetDefaultAsInteger(993);
    port->SetDisplayWidth(6);
    auto* tls = AddEntry<TINIEntryBoolean>(window, accounts, "Encrypted", "&Encrypted connection");
    tls->SetDefaultAsBoolean(true);

    // The font's defaults are the window's own font.
    auto* font = new TINISectionFont(window);
    font->SetSectionName("MessageFont");
    font->SetCaption("Message font");
    font->SetDefaultFont(&window->Font());
    font->SetDatabase(root);

    for (TINICustomSection* s : root->AttachedSections()) s->SetToDefaults();
    return {root, accounts, font};
}

// Every account's address, read key by key.
std::string ListAccounts(TINIMultiSection* accounts) {
    std::string text;
    accounts->BeginIterate();
    for (accounts->First(); !accounts->Eof(); accounts->Next())
        text += accounts->CurrentKey() + ": " + accounts->FieldByName("Address")->AsString() + "\n";
    accounts->EndIterate();
    return text.empty() ? "No accounts yet: add one in Settings." : text;
}

}  // namespace

int main(int argc, char** argv) {
    std::string store, screenshot;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--store") == 0 && i + 1 < argc) store = argv[++i];
        else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) screenshot = argv[++i];
        else {
            std::cerr << "usage: mail-client [--store DIR] [--screenshot FILE]\n";
            return 2;
        }
    }
    if (!screenshot.empty()) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    try {
        Application();
        TForm window;
        window.SetName("MailWindow");
        window.SetCaption("Mail");
        window.SetBounds(80, 80, 560, 400);
        MailSettings settings = DeclareSettings(&window, store);

        // The window's place: a record of its own in a second root over the same file,
        // which the settings dialog does not show.
        auto* places = new TNorvane(&window);
        places->SetFileName("mail-client.ini");
        places->Dirs().Assign(&settings.root->Dirs());
        auto* windows = new TINIMultiSectionFormSaver(&window);
        windows->SetSectionName("Windows");
        windows->SetDatabase(places);
        auto* saver = new TINIFormSaver(&window);
        saver->SetSection(windows);

        auto* accountsLabel = new TLabel(&window);
        accountsLabel->SetParent(&window);
        accountsLabel->SetAlign(alTop);
        auto* message = new TMemo(&window);
        message->SetParent(&window);
        message->SetAlign(alClient);
        message->SetReadOnly(true);
        message->Lines()->Add("Dear reader,");
        message->Lines()->Add("this message is shown in the font chosen in Settings.");
        auto* open = new TBitBtn(&window);
        open->SetParent(&window);
        open->SetAlign(alBottom);
        open->SetCaption("&Settings...");

        // What the settings change shows at once: the font, the accounts.
        auto showSettings = [&] {
            settings.font->AssignToFont(message->Font());
            accountsLabel->SetCaption(ListAccounts(settings.accounts));
        };
        settings.root->AddChangeListener([&](TINIField* entry) {
            if (!entry) showSettings();  // after a read or a write
        });
        settings.root->Read();

        TSettingsDialog dialog(&window);
        dialog.SetSettings(settings.root);
        open->SetOnClick([&](TObject*) { dialog.Execute(); });

        if (!screenshot.empty()) {
            dialog.Open();
            settings.root->TabControl()->SetTabIndex(1);
            settings.root->TabChange(settings.root->TabControl());
            Application().ProcessMessages();
            if (!dialog.SaveScreenshot(screenshot)) {
                std::cerr << "Cannot save the picture to " << screenshot << "\n";
                return 1;
            }
            return 0;
        }
        window.Show();
        Application().Run();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
