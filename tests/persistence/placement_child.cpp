// A small program whose window keeps its placement: it starts, says where its window came
// back, lets "the person" move, resize or maximize it, says where it is, and closes.
//
//   placement_child file|section <folder> [place X Y W H | maximize]
//
// "file" keeps the placement in <folder>/place.ini of its own, "section" as a key of a
// section in <folder>/forms.ini.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "norvane/entries/INIEnt.h"
#include "norvane/persistence/INISecEx.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;

namespace {

class TFPlaced : public TForm {
public:
    using TForm::TForm;
};

const char* kFileSaver = R"(object FPlaced: TFPlaced
  Left = 100
  Top = 50
  Width = 400
  Height = 300
  object FormSaver: TFormSaver
    INIFileName = '%DIR%/place.ini'
  end
end
)";

const char* kSectionSaver = R"(object FPlaced: TFPlaced
  Left = 100
  Top = 50
  Width = 400
  Height = 300
  object Norvane: TNorvane
    FileName = 'forms.ini'
    Dirs.Public = '%DIR%'
    Dirs.UseRunDirInstead = False
    object secForms: TINIMultiSectionFormSaver
      SectionName = 'Forms'
    end
  end
  object Saver: TINIFormSaver
    Section = secForms
  end
end
)";

void Report(const char* what, TForm* form) {
    const TRect window = uitest::WidgetRect(form);
    std::printf("%s state=%d form=%d,%d,%d,%d window=%d,%d,%d,%d\n", what, static_cast<int>(form->WindowState()),
                form->Left(), form->Top(), form->Width(), form->Height(), window.Left, window.Top,
                window.Right - window.Left, window.Bottom - window.Top);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s file|section <folder> [place X Y W H | maximize]\n", argv[0]);
        return 2;
    }
    uitest::InitApplication(argc, argv);
    RegisterNorvaneClasses();
    RegisterPersistenceClasses();
    std::string text = std::string(argv[1]) == "file" ? kFileSaver : kSectionSaver;
    text.replace(text.find("%DIR%"), 5, argv[2]);

    auto* form = new TFPlaced(nullptr);
    ReadComponentText(text, form, "Placed.dfm");
    form->Show();
    Application().ProcessMessages();
    for (const TRect& r : Screen().MonitorRects())
        std::printf("screen=%d,%d,%d,%d\n", r.Left, r.Top, r.Right, r.Bottom);
    Report("restored", form);

    std::string action = argc > 3 ? argv[3] : "";
    if (action == "place" && argc >= 8)
        uitest::UserPlacesWindow(form, std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]));
    else if (action == "maximize")
        uitest::UserMaximizesWindow(form);
    Report("placed", form);

    form->Close();
    TForm::Free(form);
    return 0;
}
