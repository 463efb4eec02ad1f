// Relief flow of an incompressible fluid: the pressure drop held to a band, and the mass flux by
// the orifice relation with a velocity-of-approach term.
#pragma once
#include "kelbrin.h"
#include "registry.h"

#define VQ_PSV_SIMPLE_MEMBERS(X)                                           \
  X(GLOBAL, VQ_REALPARAMETER, DPMAX, "Pressure drop upper limit (bar)")    \
  X(GLOBAL, VQ_REALPARAMETER, DPMIN, nullptr)                              \
  X(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                \
  X(GLOBAL, VQ_REALPARAMETER, UCF8, nullptr)                               \
  X(MEMBER, VQ_PRESS_DIFF, P_DROP, nullptr)                                \
  X(MEMBER, VQ_PRESS_DROP, PDROPC, "Limited pressure drop")                \
  X(MEMBER, VQ_FLUX_MASS, FLUX, nullptr)                                   \
  X(MEMBER, VQ_MOLWEIGHT, MW, nullptr)                                     \
  X(MEMBER, VQ_DENS_MOL, RHO, nullptr)                                     \
  X(MEMBER, VQ_CONSTANT, AREA_RATIO, nullptr)

class VQ_PSV_SIMPLE : public VQ_Frame<VQ_PSV_SIMPLE, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_PSV_SIMPLE, "Model", "PSV_SIMPLE", VQ_PSV_SIMPLE_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);
};
