#pragma once
// The window the root opens over a multi-section's keys (F5 in its key combo): a dialog
// class derived from it and registered as SearchFormClass is made once per root.

#include "norvane/platform/ui/Forms.h"

namespace norvane {

class TINICustomMultiSection;

// The base of the window a root opens over a multi-section's keys (F5 in its key combo).
class TFormSearchMultiSection : public TForm {
public:
    explicit TFormSearchMultiSection(TComponent* owner = nullptr) : TForm(owner) {}
    // Lists the section's keys and shows the window; watchControl (the section's page)
    // closes it when it goes. The base class has no list to show.
    virtual bool Search(TINICustomMultiSection* section, TWinControl* watchControl);
};

}  // namespace norvane
