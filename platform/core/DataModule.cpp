/*
 * Makes the windowless root container creatable by name from form data.
 */
#include "DataModule.h"

#include "FormData.h"

namespace norvane {

void TDataModule::Register() { RegisterComponentClass<TDataModule>(); }

}  // namespace norvane
