#pragma once
// A settings tree declared in code over app.ini in a folder of its own: the root, sections
// attached to it, entries added by key.

#include <string>

#include "TestSupport.h"
#include "norvane/model/Norvane.h"
#include "norvane/platform/core/DataModule.h"

namespace norvane::test {

struct TestTree {
    TempDir dir;
    TDataModule module{nullptr};
    TNorvane* root = new TNorvane(&module);

    TestTree() {
        root->SetFileName("app.ini");
        root->Dirs().SetUseRunDirInstead(false);
        root->Dirs().SetPublic(dir.Path().string());
    }
    // A section attached to the root, or only made (to be linked) when attach is false.
    TINISection* AddSection(const char* name, bool attach = true) {
        auto* s = new TINISection(&module);
        s->SetSectionName(name);
        if (attach) s->SetDatabase(root);
        return s;
    }
    template <class E>
    E* Add(TINICustomSection* section, const char* key) {
        auto* e = new E(&module);
        e->SetFieldName(key);
        e->SetTable(section);
        return e;
    }
    std::string File() const { return dir.File("app.ini"); }
};

}  // namespace norvane::test
