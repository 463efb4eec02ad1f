// Headers of the exported containers, one line per row of registry.def.
#pragma once
#include "relief/firecalcs.h"
#include "relief/bbh.h"
