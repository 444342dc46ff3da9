// Builds the pages of a form's settings tree offscreen and prints where every control
// stands in the window, in logical pixels, then saves a picture of the window:
//
//   page_geometry [-reverse] FORMFILE PICTURE
//
// Run at two scale factors (QT_SCALE_FACTOR), the positions must agree and the picture
// must have twice the pixels; run right to left, every control must stand where its
// mirror image would.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "norvane/entries/INIEnt.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;

namespace {
void Print(TComponent* owner, TForm* window) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        TComponent* c = owner->Components(i);
        if (auto* control = dynamic_cast<TControl*>(c); control && control->Handle() && control->Showing()) {
            const TPoint at = uitest::PositionIn(control, window);
            std::printf("%s %s %d,%d %dx%d\n", control->ClassName().c_str(), control->Name().c_str(), at.X, at.Y,
                        control->Width(), control->Height());
        }
        Print(c, window);
    }
}
}  // namespace

int main(int argc, char** argv) {
    // Qt takes its own options out first ("-reverse" lays the window out right to left).
    uitest::InitApplication(argc, argv);
    if (argc != 3) return 2;
    RegisterNorvaneClasses();
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    TComponent* tree = CreateComponentFromText(text.str(), nullptr, argv[1]);
    TNorvane* root = nullptr;
    for (int i = 0; i < tree->ComponentCount() && !root; ++i) root = dynamic_cast<TNorvane*>(tree->Components(i));
    if (!root) return 1;
    auto* window = new TForm(nullptr);
    window->SetBounds(0, 0, 648, 507);
    root->SetParent(window);
    window->Show();
    root->CreatePages();
    Application().ProcessMessages();
    Print(window, window);
    Print(tree, window);
    const bool saved = window->SaveScreenshot(argv[2]);
    TComponent::Free(window);
    TComponent::Free(tree);
    return saved ? 0 : 1;
}
