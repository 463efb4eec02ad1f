// The parameter types that belong to no one container: the reactor's activation energies, lengths,
// speeds and volumes, a text whose container gives the valid list, and the two gel-effect
// correlation options.
#pragma once
#include "arrays.h"
#include "types.h"

VQ_REAL_PARAMETER_TYPE(VQ_ACT_PARAM, 1.0, -1e9, 1e9, "MolarEnthalpy", "GJ/kmol", 39, 11);
VQ_REAL_PARAMETER_TYPE(VQ_LENGTH_PARAM, 1.0, 0.0, 5e6, "Length", "m", 17, 1);
VQ_REAL_PARAMETER_TYPE(VQ_RPM_PARAM, 100.0, 0.0, 1e5, "AngularVelocityRPM", "rpm", 28, 2);
VQ_REAL_PARAMETER_TYPE(VQ_VOLUME_PARAM, 10.0, 0.0, 1e6, "Volume", "m3", 27, 1);
VQ_TEXT_LIST_TYPE(VQ_VALIDSTRING);
VQ_TEXT_OPTION_TYPE(VQ_GELCORRELATION, "Correlation 2", "Correlation 1\"Correlation 2\"User Correlation\"");
VQ_TEXT_OPTION_TYPE(VQ_CORRTYPES, "Correlation 2", "Correlation 1\"Correlation 2\"User Correlation\"");

// The arrays the library compiles over these types; the build writes the handles over each type
// and each array that no container holds with those of the containers' (handle_extras.h).
#define VQ_SHARED_TYPES(X) \
  X(VQ_ACT_PARAM)          \
  X(VQ_LENGTH_PARAM)       \
  X(VQ_RPM_PARAM)          \
  X(VQ_VOLUME_PARAM)       \
  X(VQ_VALIDSTRING)        \
  X(VQ_GELCORRELATION)     \
  X(VQ_CORRTYPES)

#define VQ_SHARED_ARRAYS(X)               \
  X(VQ_ARRAY_I<VQ_CORRTYPES>)             \
  X(VQ_ARRAY_I<VQ_VALIDSTRING>)           \
  X(VQ_ARRAY_S<VQ_ACT_PARAM>)             \
  X(VQ_ARRAY_S<VQ_CORRTYPES>)             \
  X(VQ_ARRAY_S<VQ_GELCORRELATION>)        \
  X(VQ_ARRAY_S<VQ_LENGTH_PARAM>)          \
  X(VQ_ARRAY_S<VQ_RPM_PARAM>)             \
  X(VQ_ARRAY_S<VQ_VALIDSTRING>)           \
  X(VQ_ARRAY_S<VQ_VOLUME_PARAM>)

VQ_SHARED_ARRAYS(VQ_EXTERN_ARRAY)
