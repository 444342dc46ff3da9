// The demonstration program.
//
//   norvane-demo                          runs the window
//   norvane-demo --screenshot FILE        shows the window, saves a picture of it, exits
//   norvane-demo --screenshot FILE --create-all-pages
//                                         the same after "Create all pages"
//   norvane-demo --screenshot FILE --page NAME   (or --create-page NAME)
//                                         the same after "Create selected page" with the
//                                         section whose component name is NAME chosen
//   ... --tab CAPTION [--tab CAPTION ...]  then the tab with that caption chosen, outer
//                                         tabs first (for a picture of a nested page)
//   norvane-demo --store DIR ...          keeps the values in DIR (its INI files, and its
//                                         registry in DIR/registry) instead of beside
//                                         the program
//   norvane-demo --lang de ...            the library's and the form's texts in German,
//                                         whatever the locale (by default in the locale's
//                                         language, where there is a catalogue for it)

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

#include "demo/Unit1.h"
#include "norvane/model/SettingsSearch.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/Translations.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;

namespace {
// Picks the tab with the caption on the first shown tab control below owner that has one.
bool ChooseTabBelow(TComponent* owner, const std::string& caption) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        TComponent* c = owner->Components(i);
        if (auto* tabs = dynamic_cast<TTabControl*>(c); tabs && tabs->Showing()) {
            const int32_t index = tabs->Tabs()->IndexOf(caption);
            if (index >= 0) {
                uitest::UserSelectsTab(tabs, index);
                Application().ProcessMessages();
                return true;
            }
        }
        if (ChooseTabBelow(c, caption)) return true;
    }
    return false;
}

bool ChooseTab(TForm* form, const std::string& caption) {
    Application().ProcessMessages();
    return ChooseTabBelow(form, caption);
}
}  // namespace

int main(int argc, char** argv) {
    std::string screenshot;
    bool allPages = false;
    std::string page;
    std::vector<std::string> tabs;
    std::string search;
    std::string language;
    TDemoOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) screenshot = argv[++i];
        else if (std::strcmp(argv[i], "--create-all-pages") == 0) allPages = true;
        else if ((std::strcmp(argv[i], "--page") == 0 || std::strcmp(argv[i], "--create-page") == 0) && i + 1 < argc)
            page = argv[++i];
        else if (std::strcmp(argv[i], "--tab") == 0 && i + 1 < argc)
            tabs.push_back(argv[++i]);
        else if (std::strcmp(argv[i], "--store") == 0 && i + 1 < argc)
            options.storeFolder = argv[++i];
        else if (std::strcmp(argv[i], "--search") == 0 && i + 1 < argc)
            search = argv[++i];
        else if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc)
            language = argv[++i];
        else {
            std::cerr << "usage: norvane-demo [--store DIR] [--lang LANGUAGE] [--screenshot FILE [--create-all-pages | "
                         "--page NAME] [--tab CAPTION]... [--search TEXT]]\n";
            return 2;
        }
    }
    // A picture needs no screen: without one the window is built offscreen.
    if (!screenshot.empty() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    try {
        Application();
        InstallTranslations(language, {"norvane-demo"});
        RegisterDemoClasses();
        const std::string registry = (options.storeFolder.empty() ? ProgramDirectory() : options.storeFolder + "/") + "registry";
        PrepareDemoRegistry(registry, ProgramDirectory() + "Registry.reg");
        auto* form = new TFDemo(nullptr, DemoFormFile(), options);
        struct FreeForm {
            TFDemo* f;
            ~FreeForm() {
                TComponent::Free(f);
                Application().ProcessMessages();
            }
        } freeForm{form};
        Application().SetMainForm(form);
        if (screenshot.empty()) {
            Application().Run();
            return 0;
        }
        form->Show();
        if (allPages) form->BitBtn2Click(form);
        if (!page.empty()) {
            int32_t index = form->ComboBox1()->Items()->IndexOf(page);
            if (index < 0) {
                std::cerr << "The demo has no section named " << page << "\n";
                return 1;
            }
            form->ComboBox1()->SetItemIndex(index);
            form->BitBtn3Click(form);
        }
        for (const std::string& caption : tabs)
            if (!ChooseTab(form, caption)) {
                std::cerr << "The page shows no tab " << caption << "\n";
                return 1;
            }
        if (!search.empty()) {
            TSettingsSearch* box = form->Norvane()->SettingsSearch();
            if (!box) {
                std::cerr << "The search box is above all pages: add --create-all-pages\n";
                return 1;
            }
            box->Box()->SetText(search);
        }
        if (!form->SaveScreenshot(screenshot)) {
            std::cerr << "Cannot save the screenshot to " << screenshot << "\n";
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
