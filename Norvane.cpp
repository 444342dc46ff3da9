/*
 * Registers the package's classes by calling one registration function after another, in a fixed
 * order. It keeps no state of its own; the public header passes it to SetClassResolver, which
 * needs a function without parameters.
 */
#include "norvane/Norvane.h"

#include "norvane/controls/Chkgroup.h"
#include "norvane/controls/Dateedit.h"
#include "norvane/controls/ShortCut.h"
#include "norvane/panels/MisPanel.h"
#include "norvane/panels/PnlGroup.h"

namespace norvane {

void RegisterAllClasses() {
    RegisterNorvaneClasses();
    RegisterControlClasses();
    RegisterExtControlClasses();
    RegisterComCtrlClasses();
    RegisterMenuClasses();
    RegisterCfgControlClasses();
    RegisterDateEditClasses();
    RegisterShortCutClasses();
    RegisterCheckGroupClasses();
    RegisterPanelClasses();
    RegisterGroupPanelClasses();
    RegisterPersistenceClasses();
    RegisterSearchDialog();
}

}  // namespace norvane
