#pragma once
// The bound date edit.

#include "norvane/controls/Dateedit.h"
#include "norvane/controls/INICtrl.h"

namespace norvane {

// The text it shows is the date entry's text, in the locale's date form; every change of
// it goes into the entry, with the typing rules of the other edits: a text that is no date
// is not stored, and leaving the field with one says why and comes back to it.
class TCfgDateEdit : public TDateEdit, public TCfgTextBinding {
public:
    explicit TCfgDateEdit(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    void SetEntry(TINIEntry* entry) override;
    void Change() override;
    void DoExit() override;
};

}  // namespace norvane
