// A terminal emulator's settings, as a new application declares them: a window in form
// data with a File menu (Settings..., Quit) and its settings tree, read with no class
// registered by hand, and a Quit that ends the program by closing its window.
//
//   terminal [--store DIR] [--screenshot FILE]
//
// The values are kept in terminal.ini, in DIR or else in the user's configuration folder
// ($XDG_CONFIG_HOME/terminal/, else ~/.config/terminal/). With --screenshot the window
// is pictured offscreen, then File > Quit is chosen as a person would: the program ends.

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <norvane/Norvane.h>

using namespace norvane;

namespace {

// Shipped with the program as text (it could as well be a file installed beside it, or a
// Qt resource).
const char* const kForm = R"(object Terminal: TTerminalWindow
  Caption = 'Terminal'
  Width = 480
  Height = 240
  Menu = MainMenu
  object MainMenu: TMainMenu
    object mnuFile: TMenuItem
      Caption = '&File'
      object mnuSettings: TMenuItem
        Caption = '&Settings...'
        OnClick = SettingsClick
      end
      object mnuQuit: TMenuItem
        Caption = '&Quit'
        ShortCut = 16465
        OnClick = QuitClick
      end
    end
  end
  object Hint: TLabel
    Left = 16
    Top = 16
    Caption = 'File > Settings... opens the settings; File > Quit ends the program.'
  end
  object Settings: TNorvane
    FileName = 'terminal.ini'
    Dirs.UseRunDirInstead = False
    object secTerminal: TINISection
      SectionName = 'Terminal'
      object entShell: TINIEntryString
        DisplayLabel = '&Shell'
        FieldName = 'Shell'
        DefaultValue = '/bin/bash'
        DisplayWidth = 20
      end
      object entScrollback: TINIEntryInteger
        DisplayLabel = 'Scroll&back lines'
        FieldName = 'Scrollback'
        IMinValue = 0
        IMaxValue = 100000
        DefaultValue = 10000
      end
      object entBell: TINIEntryBoolean
        DisplayLabel = 'Audible b&ell'
        FieldName = 'Bell'
        DefaultValue = True
      end
    end
  end
end
)";

class TTerminalWindow : public TForm {
public:
    TTerminalWindow(TComponent* owner, const std::string& store) : TForm(owner) {
        DefineMethod("SettingsClick", TNotifyEvent([this](TObject*) { dialog_.Execute(); }));
        DefineMethod("QuitClick", TNotifyEvent([this](TObject*) { Close(); }));
        ReadComponentText(kForm, this, "terminal.dfm");
        // A component of the form, by its name.
        settings_ = FindComponentAs<TNorvane>("Settings");
        settings_->Dirs().SetPublic(store.empty() ? ApplicationConfigDirectory() : store);
        settings_->Read();
        dialog_.SetCaption("Terminal settings");
        dialog_.SetSettings(settings_);
    }
    TMenuItem* QuitItem() { return FindComponentAs<TMenuItem>("mnuQuit"); }

private:
    TSettingsDialog dialog_;
    TNorvane* settings_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    std::string store, screenshot;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--store") == 0 && i + 1 < argc) store = argv[++i];
        else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) screenshot = argv[++i];
        else {
            std::cerr << "usage: terminal [--store DIR] [--screenshot FILE]\n";
            return 2;
        }
    }
    if (!screenshot.empty()) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    try {
        Application();
        TTerminalWindow window(nullptr, store);
        window.Show();  // the first window shown: the main window, whose closing ends Run
        if (!screenshot.empty()) {
            Application().ProcessMessages();
            if (!window.SaveScreenshot(screenshot)) {
                std::cerr << "Cannot save the picture to " << screenshot << "\n";
                return 1;
            }
            window.CallLater([&window] { window.QuitItem()->Click(); });
            window.CallLater([] {
                std::cerr << "File > Quit did not end the program\n";
                std::exit(3);
            }, 20000);
        }
        Application().Run();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
