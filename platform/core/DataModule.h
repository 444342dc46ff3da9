#pragma once
// A root container without a window: a settings tree can live in form data on it.

#include "Classes.h"

namespace norvane {

// A component that owns components without a window: a settings tree declared apart from
// any form.
class TDataModule : public TComponent {
public:
    explicit TDataModule(TComponent* owner = nullptr) : TComponent(owner) {}
    // Registers TDataModule for form data (once; harmless to call again).
    static void Register();
};

}  // namespace norvane
