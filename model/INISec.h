#pragma once
// The configuration model core.

#include "model/INIDecl.h"
#include "model/INIEntry.h"
#include "model/INILink.h"
#include "model/INIMessages.h"
#include "model/INIMultiSection.h"
#include "model/INISection.h"
#include "model/INITable.h"
#include "model/Norvane.h"
