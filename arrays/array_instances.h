// Arrays that many containers hold: the instances the library compiles, each once. The build's tool
// and the tests that tell the library's arrays from the host's include this header.
#pragma once
#include "arrays.h"
#include "kelbrin_models.h"

#define VQ_LIBRARY_ARRAYS(X)             \
  X(VQ_ARRAY_I<VQ_PROPS_VAP_ENTR>)     \
  X(VQ_ARRAY_I<VQ_PROPS_LIQ_ENTR>)     \
  X(VQ_ARRAY_I<VQ_INTEGERPARAMETER>)   \
  X(VQ_ARRAY_S<VQ_REALPARAMETER>)      \
  X(VQ_ARRAY_I<VQ_PROPS_EFLASH>)       \
  X(VQ_ARRAY_I<VQ_PROPS_FLASH2_ENTR>)  \
  X(VQ_ARRAY_I<VQ_PROPS_FLASH3_ENTR>)  \
  X(VQ_ARRAY_S<VQ_MOLWEIGHT>)          \
  X(VQ_ARRAY_I<VQ_PROPS_LLE>)          \
  X(VQ_ARRAY_I<VQ_PROPS_LWE>)          \
  X(VQ_ARRAY_S<VQ_HOLDUP_MOL>)         \
  X(VQ_ARRAY_I<VQ_PROPS_VAPOR>)        \
  X(VQ_ARRAY_I<VQ_PROPS_LIQUID>)       \
  X(VQ_ARRAY_I<VQ_PROPS_FLASH2>)       \
  X(VQ_ARRAY_I<VQ_PROPS_FLASH3>)       \
  X(VQ_ARRAY_S<VQ_VOL_MOL_LIQ>)       \
  X(VQ_ARRAY_I<VQ_PROPS_FLASH2W>)     \
  X(VQ_ARRAY_S<VQ_FLOW_MASS_REV>)      \
  X(VQ_ARRAY_S<VQ_FLOW_MOL_REV>)       \
  X(VQ_ARRAY_S<VQ_FLOW_VOL_REV>)       \
  X(VQ_ARRAY_S<VQ_DENS_MASS_LIQ>)      \
  X(VQ_ARRAY_I<VQ_COMPONENTS>)         \
  X(VQ_ARRAY_S<VQ_COMPONENTS>)         \
  X(VQ_ARRAY_S<VQ_YESNOHIDE>)          \
  X(VQ_ARRAY_SI<VQ_POS_LARGE>)         \
  X(VQ_ARRAY_SI<VQ_ENERGY_ACT>)        \
  X(VQ_ARRAY_SI<VQ_REFTEMP>)           \
  X(VQ_ARRAY_SIS<VQ_POS_LARGE>)        \
  X(VQ_ARRAY_SIS<VQ_ENERGY_ACT>)       \
  X(VQ_ARRAY_SIS<VQ_REFTEMP>)          \
  X(VQ_ARRAY_SISS<VQ_POS_LARGE>)       \
  X(VQ_ARRAY_SISS<VQ_ENERGY_ACT>)      \
  X(VQ_ARRAY_SISS<VQ_REFTEMP>)         \
  X(VQ_ARRAY_SSS<VQ_POS_LARGE>)        \
  X(VQ_ARRAY_SSS<VQ_ENERGY_ACT>)       \
  X(VQ_ARRAY_SSS<VQ_REFTEMP>)         \
  X(VQ_ARRAY_I<VQ_ENTHFLOW>)           \
  X(VQ_ARRAY_I<VQ_ENTH_MOL_LIQ>)       \
  X(VQ_ARRAY_I<VQ_ENTH_MOL_VAP>)       \
  X(VQ_ARRAY_I<VQ_DENS_MOL_LIQ>)       \
  X(VQ_ARRAY_I<VQ_DENS_MOL_VAP>)

// The arrays the host's libraries export that are the library's too: it compiles and exports an
// instance of its own of each (and the handles over it). Which copy runs is the dynamic linker's
// choice: the library reaches them through its dynamic symbols, as the host's libraries do, and
// each reference binds to the first copy in the process's search order, the host's where the host
// loaded its libraries before the library (a simulator linked to them), the library's where they
// came in with it (the driver). Both are one instance compiled from the same headers, and every
// caller in a process binds to the same one, so the containers and the host share one table.
#define VQ_LIBRARY_HOST_ARRAYS(X)         \
  X(VQ_ARRAY_I<VQ_ENTH_MASS>)             \
  X(VQ_ARRAY_I<VQ_ENTH_MOL>)              \
  X(VQ_ARRAY_I<VQ_FLOW_MASS>)             \
  X(VQ_ARRAY_I<VQ_FLOW_MOL>)              \
  X(VQ_ARRAY_I<VQ_PARTIALDERIVATIVE>)     \
  X(VQ_ARRAY_I<VQ_POS_LARGE>)             \
  X(VQ_ARRAY_I<VQ_REALPARAMETER>)         \
  X(VQ_ARRAY_I<VQ_REALVARIABLE>)          \
  X(VQ_ARRAY_I<VQ_SECTIONDATAMODEL>)      \
  X(VQ_ARRAY_I<VQ_TEMPERATURE>)           \
  X(VQ_ARRAY_IS<VQ_MOLEFRACTION>)         \
  X(VQ_ARRAY_IS<VQ_POLATTRIBUTES>)        \
  X(VQ_ARRAY_S<VQ_MOLEFRACTION>)          \
  X(VQ_ARRAY_S<VQ_NOTYPE>)                \
  X(VQ_ARRAY_S<VQ_POLATTRIBUTES>)         \
  X(VQ_ARRAY_S<VQ_SEG_MASS>)              \
  X(VQ_ARRAY_S<VQ_STRINGPARAMETER>)       \
  X(VQ_ARRAY_SIS<VQ_POLATTRIBUTES>)       \
  X(VQ_ARRAY_SS<VQ_POLATTRIBUTES>)

VQ_LIBRARY_ARRAYS(VQ_EXTERN_ARRAY)
VQ_LIBRARY_HOST_ARRAYS(VQ_EXTERN_HOST_ARRAY_COPY)
