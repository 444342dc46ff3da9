#pragma once
// The configuration model core.

#include "norvane/model/INIDecl.h"
#include "norvane/model/INIEntry.h"
#include "norvane/model/INILink.h"
#include "norvane/model/INIMessages.h"
#include "norvane/model/INIMultiSection.h"
#include "norvane/model/INISection.h"
#include "norvane/model/INITable.h"
#include "norvane/model/Norvane.h"
