// norvane-store: inspects and changes a store from the command line, through the same
// storage streams the library uses. One stream, one operation, committed at the end.

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "norvane/model/INIDecl.h"
#include "norvane/platform/core/IniFiles.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/storage/INILayers.h"

using namespace norvane;

namespace {

// Printed after the message of a UsageError. A new command needs a line here and a branch in
// Run().
const char* kUsage =
    "usage: norvane-store [--destination WORD] [--computer NAME] [--registry-base DIR] [--app NAME]\n"
    "                     STORE COMMAND ARGS...\n"
    "  read SECTION KEY [DEFAULT]         ReadString; prints the value\n"
    "  read-text SECTION KEY [DEFAULT]    ReadText\n"
    "  read-int SECTION KEY [DEFAULT]     ReadInteger; prints the decimal value\n"
    "  write SECTION KEY VALUE            WriteString\n"
    "  write-text SECTION KEY VALUE       WriteText\n"
    "  write-int SECTION KEY N            WriteInteger\n"
    "  delete SECTION KEY                 DeleteKey\n"
    "  erase SECTION                      EraseSection\n"
    "  sections SECTION                   ReadSubSections; one name per line\n"
    "  keys SECTION                       ReadSection; one name per line\n"
    "  copy SOURCE DEST                   CopySection\n"
    "  read-list SECTION                  ReadList; first line \"Selected=N\", then one item per line\n"
    "  write-list SECTION SELECTED [ITEM...]   WriteList\n"
    "  effective SECTION KEY [DEFAULT]    the value a program reads through the store and the\n"
    "                                     administrator's layers below it (system files in\n"
    "                                     $XDG_CONFIG_DIRS, else /etc/xdg; registry policies);\n"
    "                                     prints the value, then where it comes from:\n"
    "                                     \"from FILE\", \"locked by FILE\" or \"default\"\n"
    "STORE is the file name, relative to the current folder (or, with --destination Registry,\n"
    "the key path). --app names the application, whose folder holds the system files of a\n"
    "store kept outside the user's configuration folder (the program's name by default).\n";

// A mistake on the command line. It does not derive from std::exception, so main() has a catch of
// its own for it and ends with 2 instead of 1.
struct UsageError {
    std::string message;
};

// Turns text that is not an integer into a usage error; what names the argument in the message.
int32_t ParseInt(const std::string& text, const char* what) {
    int32_t value;
    if (!ParseProfileInteger(text, value)) throw UsageError{std::string("not an integer for ") + what + ": " + text};
    return value;
}

void PrintLines(const TStrings& lines) {
    for (int i = 0; i < lines.Count(); ++i) std::cout << lines.Get(i) << '\n';
}

// Takes the options, then STORE and COMMAND, and treats the rest as the command's arguments. The
// branches check their argument count before they index args, and the ones that succeed meet at
// the one Commit() at the end.
int Run(int argc, char** argv) {
    std::string destination = "File", computer;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        std::string option = argv[i];
        // A bare "--" ends the options, so a store name may itself begin with two dashes.
        if (option == "--") {
            ++i;
            break;
        }
        // The other options take a value from the next argument, which is why i moves on twice in
        // one round.
        if (i + 1 >= argc) throw UsageError{"missing value for " + option};
        std::string value = argv[++i];
        if (option == "--destination") destination = value;
        else if (option == "--computer") computer = value;
        else if (option == "--registry-base") SetRegistryBase(value);
        else if (option == "--app") SetApplicationName(value);
        else throw UsageError{"unknown option " + option};
    }
    if (argc - i < 2) throw UsageError{"STORE and COMMAND are required"};
    std::string store = argv[i++];
    // On a command line a bare file name means the current folder, as for every other
    // command (the library itself would look in the configuration folder).
    if (SameText(destination, "File") && store.find('/') == std::string::npos) store = "./" + store;
    std::string command = argv[i++];
    std::vector<std::string> args(argv + i, argv + argc);
    // Both limits are inclusive and count just what follows COMMAND. It must be called before args
    // is indexed.
    auto need = [&](size_t min, size_t max) {
        if (args.size() < min || args.size() > max) throw UsageError{"wrong number of arguments for " + command};
    };
    // Tested before the stream is created, so that an unknown word is reported as a usage error
    // with the help text.
    if (!IsStreamRegistered(destination)) throw UsageError{"unknown destination " + destination};

    auto stream = CreateStream(computer, store, destination);
    if (command == "read" || command == "read-text") {
        need(2, 3);
        std::string def = args.size() > 2 ? args[2] : "";
        std::cout << (command == "read" ? stream->ReadString(args[0], args[1], def)
                                        : stream->ReadText(args[0], args[1], def))
                  << '\n';
    } else if (command == "read-int") {
        need(2, 3);
        // A given DEFAULT must be an integer even when the key exists and the default is not
        // needed.
        int32_t def = args.size() > 2 ? ParseInt(args[2], "DEFAULT") : 0;
        std::cout << stream->ReadInteger(args[0], args[1], def) << '\n';
    } else if (command == "write") {
        need(3, 3);
        stream->WriteString(args[0], args[1], args[2]);
    } else if (command == "write-text") {
        need(3, 3);
        stream->WriteText(args[0], args[1], args[2]);
    } else if (command == "write-int") {
        need(3, 3);
        // The number is parsed before the call, so a bad one raises before anything is written.
        stream->WriteInteger(args[0], args[1], ParseInt(args[2], "N"));
    } else if (command == "delete") {
        need(2, 2);
        stream->DeleteKey(args[0], args[1]);
    } else if (command == "erase") {
        need(1, 1);
        stream->EraseSection(args[0]);
    } else if (command == "sections" || command == "keys") {
        need(1, 1);
        TStringList names;
        if (command == "sections") stream->ReadSubSections(args[0], &names);
        else stream->ReadSection(args[0], &names);
        PrintLines(names);
    } else if (command == "copy") {
        need(2, 2);
        stream->CopySection(args[0], args[1]);
    } else if (command == "read-list") {
        need(1, 1);
        TStringList items;
        int32_t selected = 0;
        // A missing list leaves the selection at -1, so the output is the single line
        // "Selected=-1".
        stream->ReadList(args[0], &items, selected);
        std::cout << "Selected=" << selected << '\n';
        PrintLines(items);
    } else if (command == "write-list") {
        // There is no upper limit on the items. With none at all the list is empty, and both kinds
        // of store then drop the stored one.
        need(2, SIZE_MAX);
        TStringList items;
        // The first two arguments are the section and the selection, so the items start at index
        // 2.
        for (size_t k = 2; k < args.size(); ++k) items.Add(args[k]);
        stream->WriteList(args[0], &items, ParseInt(args[1], "SELECTED"));
    } else if (command == "effective") {
        need(2, 3);
        TSystemLayers system;
        TLayerValue layer;
        // For() can give a null pointer; layer then stays as it was constructed.
        if (TStoreLayers* layers = system.For(*stream)) layer = layers->Find(args[0], args[1]);
        // The same order a program's read takes: a lock, the user's store, the layers, the default.
        static const std::string absent("\n\0absent\n", 9);
        // absent is passed as the default, so getting it back means that the key is not there,
        // while a stored empty value still counts as found. It holds line breaks, which the stores
        // refuse in values, and its length of 9 is given because the null character inside would
        // cut it short. Under a lock the user's store is not read.
        std::string stored = layer.locked ? absent : stream->ReadString(args[0], args[1], absent);
        if (layer.locked) {
            // A lock without a value of its own prints DEFAULT, or an empty line, and still names
            // the layer that locks it.
            std::cout << (layer.found ? layer.text : args.size() > 2 ? args[2] : "") << "\nlocked by " << layer.origin << '\n';
        } else if (stored != absent) {
            std::string where = stream->StorePath();
            // For the registry the full key is shown instead of the store's path, such as
            // HKEY_CURRENT_USER\Software\Acme\S for section S.
            if (auto* registry = dynamic_cast<TINIStreamRegistry*>(stream.get()))
                where = RootKeyName(static_cast<TRootKey>(registry->RootKey())) + "\\" + registry->FileName() + "\\" + args[0];
            std::cout << stored << "\nfrom " << where << '\n';
        } else if (layer.found) {
            std::cout << layer.text << "\nfrom " << layer.origin << '\n';
        } else {
            std::cout << (args.size() > 2 ? args[2] : "") << "\ndefault\n";
        }
    } else {
        throw UsageError{"unknown command " + command};
    }
    // Commands that just read come through here too. A branch that throws skips it, so a failed
    // command commits nothing.
    stream->Commit();
    std::cout.flush();
    // The flush above has to come first: output that could not be written may show up there, and
    // the run then ends with 1.
    return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const UsageError& e) {
        // Message and help go to the error stream, so a script reading the output does not take
        // them for a value.
        std::cerr << "norvane-store: " << e.message << '\n' << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
