// norvane-tree: what an application's settings tree holds.
//
//   norvane-tree describe FORMFILE   reads every root in the form and prints its description
//   norvane-tree check FORMFILE      reads the form and writes it back as form text

#include <fstream>
#include <iostream>
#include <sstream>

#include "entries/INIEnt.h"
#include "platform/core/FormData.h"

using namespace norvane;

namespace {

const char* kUsage =
    "usage: norvane-tree describe FORMFILE | norvane-tree check FORMFILE\n"
    "  describe   read the form, read every TNorvane in it and print its description\n"
    "  check      read the form and write it back as form text\n";

struct FreeComponent {
    void operator()(TComponent* c) const { TComponent::Free(c); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "describe" && std::string(argv[1]) != "check")) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) throw Exception(std::string("Cannot open file \"") + argv[2] + "\"");
        std::ostringstream text;
        text << in.rdbuf();
        RegisterNorvaneClasses();
        std::unique_ptr<TComponent, FreeComponent> root(CreateComponentFromText(text.str(), nullptr, argv[2]));
        if (std::string(argv[1]) == "check") {
            std::cout << WriteComponentText(root.get());
            return std::cout ? 0 : 1;
        }
        std::vector<TNorvane*> roots;
        if (auto* n = dynamic_cast<TNorvane*>(root.get())) roots.push_back(n);
        for (int i = 0; i < root->ComponentCount(); ++i)
            if (auto* n = dynamic_cast<TNorvane*>(root->Components(i))) roots.push_back(n);
        for (size_t i = 0; i < roots.size(); ++i) {
            roots[i]->Read();
            TMemoryStream description;
            roots[i]->Describe(description, 1);
            if (i) std::cout << '\n';
            std::cout << description.View();
        }
        return std::cout ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
