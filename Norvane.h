#pragma once
// The whole public API in one header: #include <norvane/Norvane.h>.
//
// The root, sections, links and every entry type; the bound controls and page panels;
// the placement savers and the font section; the search dialog and the ready settings
// dialog; class registration and form data; the runtime's forms, controls, files and
// system facts an application uses with them.

#include "norvane/controls/INICtrEx.h"
#include "norvane/controls/INICtrl.h"
#include "norvane/dialogs/SettingsDialog.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/model/INILink.h"
#include "norvane/model/INIMultiSection.h"
#include "norvane/model/INISection.h"
#include "norvane/model/Norvane.h"
#include "norvane/model/SettingsSearch.h"
#include "norvane/persistence/FSaver.h"
#include "norvane/persistence/INISaver.h"
#include "norvane/persistence/INISecEx.h"
#include "norvane/platform/core/DataModule.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/IniFiles.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/SysInfo.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/core/Warnings.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/Dialogs.h"
#include "norvane/platform/ui/ExtCtrls.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/Menus.h"
#include "norvane/platform/ui/StdCtrls.h"
#include "norvane/platform/ui/Translations.h"
#include "norvane/search/FFindSec.h"
#include "norvane/storage/INIDirs.h"
#include "norvane/storage/INILayers.h"

namespace norvane {

// Registers every class the package provides for form data: the root, sections and entries,
// the controls, menus, panels, placement savers, the font section and the search dialog.
// Calling it is never needed with this header: the first form that names a class nobody
// registered registers them all (see below). A program that includes single headers calls
// it once before reading its forms; calling it again does no harm.
void RegisterAllClasses();

namespace detail {
// Every program that includes this header reads forms of any of the package's classes
// without naming registrations.
inline const bool kClassesResolvable = (SetClassResolver(&RegisterAllClasses), true);
}  // namespace detail

}  // namespace norvane
