// Headers of the exported containers, one line per row of registry.def.
#pragma once
#include "models/relief/psv_simple.h"
#include "models/relief/psv_subcooled.h"
#include "models/relief/psv_sw.h"
#include "models/relief/psv_vap.h"
#include "models/relief/psv_specvolc.h"
#include "models/relief/psv_hff.h"
#include "models/relief/psv_hemd.h"
#include "models/relief/psv_hems.h"
#include "models/relief/psv_diener.h"
#include "models/relief/firecalcs.h"
#include "models/relief/bbh.h"
#include "models/relief/psv_base.h"
