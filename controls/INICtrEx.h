#pragma once
// The bound date edit.

#include "controls/Dateedit.h"
#include "controls/INICtrl.h"

namespace norvane {

// The text it shows is the date entry's text; every change of it goes into the entry.
class TCfgDateEdit : public TDateEdit, public TCfgControl {
public:
    explicit TCfgDateEdit(TComponent* owner = nullptr) : TDateEdit(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    void SetEntry(TINIEntry* entry) override;
    void Change() override;
};

}  // namespace norvane
