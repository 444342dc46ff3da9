#pragma once
// The configuration model core.

#include "model/INIDecl.h"
#include "model/INIMessages.h"
