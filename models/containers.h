// Headers of the exported containers, one line per row of registry.def.
#pragma once
#include "relief/psv_specvolc.h"
#include "relief/firecalcs.h"
#include "relief/bbh.h"
