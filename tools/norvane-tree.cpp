// norvane-tree: what an application's settings tree holds, and how its pages look.
//
//   norvane-tree describe FORMFILE   reads every root in the form and prints its description
//                                    (with nfSystemLayers, where each value comes from)
//   norvane-tree check FORMFILE      reads the form and writes it back as form text
//   norvane-tree write FORMFILE      a read pass then a write pass, as an application saves
//   norvane-tree show FORMFILE [--section NAME] [--width W] [--height H]
//                    [--group-type tile|cascade] [--screenshot FILE]
//                                    reads the form and its values and shows the root's pages
//   norvane-tree translations FORMFILE...
//                                    writes the texts a person reads in the forms as a Qt
//                                    Linguist file (.ts) to translate

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "norvane/controls/INICtrl.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/panels/MisPanel.h"
#include "norvane/persistence/INISecEx.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/ExtCtrls.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/Menus.h"
#include "norvane/platform/ui/StdCtrls.h"

using namespace norvane;

namespace {

// Not derived from std::exception, so main's two handlers stay apart: this one prints the usage
// text and exits with 2, while failures in the work itself exit with 1.
struct UsageError {
    std::string message;
};

const char* kUsage =
    "usage: norvane-tree describe|check|write FORMFILE [STORE OPTIONS]\n"
    "       norvane-tree show FORMFILE [--section NAME] [--width W] [--height H]\n"
    "                    [--group-type tile|cascade] [--screenshot FILE] [STORE OPTIONS]\n"
    "  describe   read the form, read every TNorvane in it and print its description\n"
    "  check      read the form and write it back as form text\n"
    "  write      read every TNorvane's values, then write them, as an application's save\n"
    "             does (a store is brought in line with its declaration)\n"
    "       norvane-tree translations FORMFILE...\n"
    "  translations  write the texts a person reads in the forms (captions, hints, labels,\n"
    "             items' descriptions, group titles, and the keys and section names shown\n"
    "             where no caption is given) as a Qt Linguist file (.ts) on standard output,\n"
    "             one context per form class; keys and values are never among them\n"
    "  show       read the form and its values and open a window with the pages of its first\n"
    "             TNorvane (the named section's page in front; NAME is a section's name in\n"
    "             the store or its component name); with --screenshot, build the window\n"
    "             offscreen, save a picture of it as FILE (PNG) and exit\n"
    "store options:\n"
    "  --dirs DIR            the public, group and user folders of every root are DIR\n"
    "  --registry-base DIR   the emulated registry's hives are below DIR\n"
    "  --user NAME           read and write NAME's user-private records\n"
    "  --app NAME            the application's name: its folder in the system configuration\n"
    "                        folders holds the administrator's files (with nfSystemLayers)\n"
    "A form of a program (its window class, controls and handlers unknown here) is read\n"
    "as a plain window: its settings trees stay whole, its handlers unbound.\n";

// What every command may be told about the stores.
struct StoreOptions {
    // An empty string stands for "not given": LoadForm then leaves that setting as the form or the
    // library has it.
    std::string dirs, registryBase, user, app;
    // Takes the option at argv[i] (and its value) when it is one of these.
    bool Take(int argc, char** argv, int& i) {
        // On true, i stands on the value, so the caller's own ++i moves to the next option: with
        // --user at 3 and its name at 4, i becomes 4 and the loop goes on at 5.
        std::string option = argv[i];
        std::string* target = option == "--dirs"            ? &dirs
                              : option == "--registry-base" ? &registryBase
                              : option == "--user"          ? &user
                              : option == "--app"           ? &app
                                                            : nullptr;
        // i is untouched here, so the caller can still try the same argument as one of its own
        // options or report it as unknown.
        if (!target) return false;
        // Only the presence of a next argument is checked, not its look: "--user --app" makes
        // "--app" the user's name.
        if (i + 1 >= argc) throw UsageError{"missing value for " + option};
        *target = argv[++i];
        return true;
    }
};

// Lets unique_ptr release components through TComponent::Free instead of delete. It serves trees
// and windows alike, since a TForm is passed as its TComponent base.
struct FreeComponent {
    void operator()(TComponent* c) const { TComponent::Free(c); }
};

struct ShowOptions {
    // Empty means not asked for: the first page stays in front, the window is interactive, and the
    // sections keep the group type they have.
    std::string section, screenshot, groupType;
    // The size inside the window's frame, in pixels; Show adds the frame to it.
    int32_t width = 640, height = 480;
};

int32_t ParseSize(const char* text, const char* what) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    // end stops at the first character that is not part of the number, so "640px" is refused at
    // 'p'. An empty text parses as 0 and a huge one is clamped by strtol, so the range check
    // refuses both. The range also makes the narrowing cast below lossless.
    if (!end || *end || v < 100 || v > 10000) throw UsageError{std::string("not a size in pixels for ") + what + ": " + text};
    return static_cast<int32_t>(v);
}

std::string ReadFileText(const char* path) {
    // Binary mode hands the form reader the bytes exactly as stored, with no line end conversion.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Exception(std::string("Cannot open file \"") + path + "\"");
    std::ostringstream text;
    // An empty file sets the fail bit of the string stream, but str() still returns an empty text,
    // so it is left to the form reader to judge.
    text << in.rdbuf();
    return text.str();
}

// Gives the component itself first, if it is a TNorvane, then those it directly owns, in their
// order; deeper levels are not searched. The pointers are borrowed and hold only as long as the
// tree. The argument must not be null.
std::vector<TNorvane*> RootsOf(TComponent* root) {
    std::vector<TNorvane*> roots;
    if (auto* n = dynamic_cast<TNorvane*>(root)) roots.push_back(n);
    for (int i = 0; i < root->ComponentCount(); ++i)
        if (auto* n = dynamic_cast<TNorvane*>(root->Components(i))) roots.push_back(n);
    return roots;
}

// Reads a form with every class the library knows; a program's own window class stands as
// a plain window and its handlers stay unbound. The stores are then placed as told.
std::unique_ptr<TComponent, FreeComponent> LoadForm(const char* file, const StoreOptions& stores) {
    // Controls need the toolkit (made when the first one is), not a screen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The classes must be known before the form text is read below. The translations command comes
    // through here once for every file, so registering has to stand being repeated.
    RegisterNorvaneClasses();
    RegisterPersistenceClasses();
    RegisterControlClasses();
    RegisterCfgControlClasses();
    RegisterExtControlClasses();
    RegisterComCtrlClasses();
    RegisterMenuClasses();
    RegisterPanelClasses();
    // These two settings belong to the whole process, not to one root, and are made before any
    // component exists.
    if (!stores.registryBase.empty()) SetRegistryBase(stores.registryBase);
    if (!stores.app.empty()) SetApplicationName(stores.app);
    // Static, because the options carry its address into the reader; it also serves every later
    // call.
    static const TComponentClass kWindow{"TForm", [](TComponent* owner) -> TComponent* { return new TForm(owner); }};
    TReadOptions options;
    options.rootStandIn = &kWindow;
    options.keepUnboundEvents = true;
    // Owned from the start, so an exception while the stores are being placed still frees the
    // tree.
    std::unique_ptr<TComponent, FreeComponent> tree(CreateComponentFromText(ReadFileText(file), nullptr, file, options));
    // This happens before any Read: the callers read only after LoadForm returns, so the values
    // come from the folders and the user given here.
    for (TNorvane* root : RootsOf(tree.get())) {
        if (!stores.dirs.empty()) {
            root->Dirs().SetUseRunDirInstead(false);
            root->Dirs().SetPublic(stores.dirs);
            root->Dirs().SetGroup(stores.dirs);
            root->Dirs().SetUser(stores.dirs);
        }
        if (!stores.user.empty()) root->Names().SetUser(stores.user);
    }
    return tree;
}

// The texts of one form a person reads, in the order met, each once.
class DeclaredTexts {
public:
    // Keeps the first occurrence and its place: "Open", "-", "Open" leaves the one entry "Open".
    // Empty texts and plain numbers drop out too, having no letter.
    void Add(const std::string& text) {
        // A text without a letter (a menu's separator "-") has nothing to translate.
        const bool words = std::any_of(text.begin(), text.end(), [](char ch) {
            // Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as letters,
            // otherwise a caption wholly in Cyrillic would be lost. The cast is needed because
            // isalpha is undefined for negative char values.
            return static_cast<unsigned char>(ch) >= 0x80 || std::isalpha(static_cast<unsigned char>(ch));
        });
        if (!words || std::find(texts_.begin(), texts_.end(), text) != texts_.end()) return;
        texts_.push_back(text);
    }
    // Walks the ownership tree depth first: a component's own texts come before those of the
    // components it owns. All of them go through Add into one list, so a text used by two
    // components appears once for the form.
    void Collect(TComponent* c) {
        // Properties are looked up by name, so classes of any kind can be passed: a class without
        // the property, or with one that is no readable string, is skipped.
        for (const char* property : {"Caption", "Hint", "DisplayLabel"})
            if (const TPropInfo* p = c->GetClassInfo()->FindProperty(property); p && p->kind == pkString && p->get)
                Add(p->get(c).text);
        if (const TPropInfo* p = c->GetClassInfo()->FindProperty("Descriptions"); p && p->kind == pkStrings)
            if (auto* list = dynamic_cast<TStrings*>(p->object(c)))
                for (int i = 0; i < list->Count(); ++i) Add(list->Get(i));
        // Where no caption is given, the key or the section's name is shown.
        if (auto* field = dynamic_cast<TINIField*>(c); field && field->OwnDisplayLabel().empty())
            Add(field->FieldName());
        if (auto* section = dynamic_cast<TINICustomSection*>(c)) {
            if (section->CaptionSet().empty()) Add(section->SectionName());
            // Group titles are taken whether or not the section has a caption; untitled groups
            // fall out in Add.
            for (int32_t g = 0; g < section->GroupCount(); ++g) Add(section->GroupTitle(g));
        }
        for (int i = 0; i < c->ComponentCount(); ++i) Collect(c->Components(i));
    }
    const std::vector<std::string>& Texts() const { return texts_; }

private:
    std::vector<std::string> texts_;
};

// Each character is replaced in a single pass over the input, so the ampersands of the entities
// produced are not escaped again. All other bytes are copied as they are, which keeps UTF-8
// sequences whole.
std::string XmlText(const std::string& text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

// Every argument after the command is a form file; no options are taken. The output is streamed
// form by form, so if a later file fails, the earlier contexts are already written and the exit
// code tells that the result is incomplete.
int WriteTranslations(int argc, char** argv) {
    std::cout << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n";
    for (int i = 2; i < argc; ++i) {
        // No Read follows, so the texts are the ones declared in the form, not values from a
        // store.
        std::unique_ptr<TComponent, FreeComponent> tree = LoadForm(argv[i], StoreOptions{});
        // A fresh collector for each file: a text shared by two forms is listed in both contexts
        // and can be translated differently in each.
        DeclaredTexts texts;
        texts.Collect(tree.get());
        std::cout << "<context>\n    <name>" << XmlText(tree->FormClassName()) << "</name>\n";
        for (const std::string& text : texts.Texts())
            std::cout << "    <message>\n        <source>" << XmlText(text)
                      << "</source>\n        <translation type=\"unfinished\"></translation>\n    </message>\n";
        std::cout << "</context>\n";
    }
    std::cout << "</TS>\n";
    // A stream that failed on any earlier write stays failed, so one test at the end covers them
    // all.
    return std::cout ? 0 : 1;
}

int Show(const char* file, const ShowOptions& options, const StoreOptions& stores) {
    // A picture needs no screen: without one the window is built offscreen.
    if (!options.screenshot.empty()) ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The platform has to be chosen before this call, because loading makes the first controls and
    // with them the toolkit.
    std::unique_ptr<TComponent, FreeComponent> tree = LoadForm(file, stores);
    std::vector<TNorvane*> roots = RootsOf(tree.get());
    if (roots.empty()) throw Exception(std::string("The form in ") + file + " holds no TNorvane");
    TNorvane* root = roots.front();
    root->Read();
    if (!options.groupType.empty()) {
        // main lets only "tile" and "cascade" through, so anything that is not cascade is tile
        // here.
        TGroupType type = options.groupType == "cascade" ? gtCascade : gtTile;
        for (TINICustomSection* s : root->AttachedSections()) s->SetGroupType(type);
    }

    // Declared after the tree, so it is freed before it, while the root placed in it still exists.
    std::unique_ptr<TForm, FreeComponent> window(new TForm(nullptr));
    window->SetCaption("norvane-tree show " + std::string(file));
    // The frame is added so that the inside gets the size asked for: with a frame of 8 by 30, 640
    // by 480 makes a window of 648 by 510.
    window->SetBounds(40, 40, options.width + window->FrameSize().X, options.height + window->FrameSize().Y);
    root->SetParent(window.get());

    int32_t index = 0;
    if (!options.section.empty()) {
        // -1 marks "not found yet" and also keeps the loop running, so the first section that
        // matches by either name wins.
        index = -1;
        for (int32_t i = 0; i < root->SectionCount() && index < 0; ++i)
            if (SameText(root->Sections(i)->SectionName(), options.section) || SameText(root->Sections(i)->Name(), options.section))
                index = i;
        if (index < 0) throw Exception("The tree has no shown section named \"" + options.section + "\"");
    }
    window->Show();
    if (root->CreatePages() == 0) throw Exception("The tree shows no section");
    // Index 0 needs no switch, and there may be no tab control at all. The root is told of the
    // change explicitly after the index is set.
    if (TTabControl* tabs = root->TabControl(); tabs && index > 0) {
        tabs->SetTabIndex(index);
        root->TabChange(tabs);
    }
    // The picture is taken after the wanted page is in front, and the function returns without
    // entering the event loop.
    if (!options.screenshot.empty()) {
        if (!window->SaveScreenshot(options.screenshot)) throw Exception("Cannot save the picture to " + options.screenshot);
        return 0;
    }
    // Run holds this function until the application ends, so the window and the tree, both locals,
    // live as long as the events that use them.
    Application().SetMainForm(window.get());
    Application().Run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Checked first, so that argv[1] and argv[2] can be used freely below.
        if (argc < 3) throw UsageError{"a command and a form file are required"};
        std::string command = argv[1];
        StoreOptions stores;
        // Branches off before any option parsing, since all its further arguments are files.
        if (command == "translations") return WriteTranslations(argc, argv);
        if (command == "show") {
            ShowOptions options;
            for (int i = 3; i < argc; ++i) {
                if (stores.Take(argc, argv, i)) continue;
                std::string option = argv[i];
                // Every option of show takes a value, so this is tested before the name is: an
                // unknown option in last place is reported as missing its value.
                if (i + 1 >= argc) throw UsageError{"missing value for " + option};
                const char* value = argv[++i];
                if (option == "--section") options.section = value;
                else if (option == "--screenshot") options.screenshot = value;
                else if (option == "--width") options.width = ParseSize(value, "--width");
                else if (option == "--height") options.height = ParseSize(value, "--height");
                else if (option == "--group-type") {
                    options.groupType = value;
                    if (options.groupType != "tile" && options.groupType != "cascade")
                        throw UsageError{"--group-type is tile or cascade"};
                } else {
                    throw UsageError{"unknown option " + option};
                }
            }
            return Show(argv[2], options, stores);
        }
        // The command and its options are judged before the form is opened, so a mistyped command
        // touches no file.
        if (command != "describe" && command != "check" && command != "write") throw UsageError{"unknown command " + command};
        for (int i = 3; i < argc; ++i)
            if (!stores.Take(argc, argv, i)) throw UsageError{std::string("unknown option ") + argv[i]};
        std::unique_ptr<TComponent, FreeComponent> root = LoadForm(argv[2], stores);
        if (command == "check") {
            // No Read comes before this, so the text shows the form as it was loaded, without
            // values from the stores.
            std::cout << WriteComponentText(root.get());
            return std::cout ? 0 : 1;
        }
        std::vector<TNorvane*> roots = RootsOf(root.get());
        if (roots.empty()) throw Exception(std::string("The form in ") + argv[2] + " holds no TNorvane");
        for (size_t i = 0; i < roots.size(); ++i) {
            roots[i]->Read();
            // The Read above comes first so that the write pass starts from the values the store
            // holds.
            if (command == "write") {
                roots[i]->Write();
                continue;
            }
            // A new stream for each root; the blank line goes only between descriptions, not
            // before the first.
            TMemoryStream description;
            roots[i]->Describe(description, 1);
            if (i) std::cout << '\n';
            std::cout << description.View();
        }
        return std::cout ? 0 : 1;
    } catch (const UsageError& e) {
        std::cerr << "norvane-tree: " << e.message << '\n' << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
