#pragma once
// The date entry: a string entry whose text is a date.

#include "entries/INIEnt.h"

namespace norvane {

class TINIEntryDate : public TINIEntryString {
public:
    explicit TINIEntryDate(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    int32_t GetDefaultDisplayWidth() const override { return 10; }
    // The text read in the short date format; 0 when it is no date.
    virtual double GetAsDate() const;
    virtual void SetAsDate(double date);
    // A date edit (no mask, no length).
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;
};

}  // namespace norvane
