// A program that saves one value under a bare file name with no folder set up, as a new
// application does, and prints the folder its values went to:
//
//   default_folder_child [APPLICATION-NAME]
#include <cstdio>
#include <exception>

#include "norvane/entries/INIEnt.h"
#include "norvane/model/Norvane.h"
#include "norvane/platform/core/DataModule.h"
#include "norvane/platform/core/SysInfo.h"

using namespace norvane;

int main(int argc, char** argv) {
    try {
        if (argc > 1) SetApplicationName(argv[1]);
        TDataModule module;
        auto* root = new TNorvane(&module);
        root->SetFileName("app.ini");
        auto* section = new TINISection(&module);
        section->SetSectionName("General");
        section->SetDatabase(root);
        auto* greeting = new TINIEntryString(&module);
        greeting->SetFieldName("Greeting");
        greeting->SetTable(section);
        greeting->SetAsString("hello");
        section->Write();
        std::printf("%s\n", root->Dirs().Public().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
