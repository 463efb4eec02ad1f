// The library's classes that no container of the registry holds, for the handles the build writes
// over them (cmake/handle_rows.cpp): the shared parameter types and their arrays, and the material
// port that carries polymer attributes with its three multiports, whose members' types and
// connection array the tool takes with them.
#pragma once
#include "models/reactor/tubular/port/materialporttbx_si.h"
#include "shared_types.h"

#define VQ_HANDLE_EXTRAS(X)                                                                                 \
  VQ_SHARED_TYPES(X)                                                                                        \
  VQ_SHARED_ARRAYS(X)                                                                                       \
  X(VQ_MATERIALPORTTBX_SI) X(VQ_VQ_MIMATERIALPORTTBX_SI) X(VQ_VQ_MIOMATERIALPORTTBX_SI) X(VQ_VQ_MOMATERIALPORTTBX_SI)
