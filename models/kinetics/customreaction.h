// A user's set of reactions over the components of its list: stoichiometric coefficients, heats
// and rates per reaction, the component rates and duty that follow, and each component's
// concentration in the basis chosen. As it stands every reaction rate is held at zero.
#pragma once
#include "models/kinetics/kinetics_shared.h"

#define VQ_CUSTOMREACTION_MEMBERS(X)                                                                         \
  X(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                          \
  X(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                          \
  X(GLOBAL, VQ_REALPARAMETER, UCF12, nullptr)                                                                \
  X(GLOBAL, VQ_REALPARAMETER, UCF3, nullptr)                                                                 \
  X(GLOBAL, VQ_REALPARAMETER, UEC4, nullptr)                                                                 \
  X(GLOBAL, VQ_STRINGPARAMETER, WATERID, "Water component ID")                                               \
  X(MEMBER, VQ_TEMPERATURE, T, nullptr)                                                                      \
  X(MEMBER, VQ_PRESSURE, P, nullptr)                                                                         \
  X(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, nullptr, ComponentList())                                         \
  X(MEMBER, VQ_DENS_MOL, RHO, nullptr)                                                                       \
  X(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWC, nullptr, ComponentList())                                          \
  X(MEMBER, VQ_VOLUME, V, nullptr)                                                                           \
  X(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, RATE, "Reaction rate", ComponentList())                                 \
  X(MEMBER, VQ_ENTHFLOW, QTOT, "Duty from heats of reaction")                                                \
  X(MEMBER, VQ_INTEGERPARAMETER, NR, "Number of reactions")                                                  \
  X(MEMBER, VQ_INTEGERSET, REACTIONS, nullptr)                                                               \
  X(MEMBER, VQ_CBASEVAL, CBASIS, "Reaction concentration basis")                                             \
  X(ARRAY, VQ_ARRAY_SI<VQ_NOTYPE>, COEF, "Stoichiometric coefficient", ComponentList(), REACTIONS)           \
  X(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, QH, "Heat of reaction", REACTIONS)                                       \
  X(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, CONC, nullptr, ComponentList())                                         \
  X(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_>, RATERXN, nullptr, REACTIONS)                                            \
  X(MEMBER, VQ_MOLWEIGHT, MW, nullptr)

class VQ_CUSTOMREACTION : public VQ_Frame<VQ_CUSTOMREACTION, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_CUSTOMREACTION, "Model", "CUSTOMREACTION", VQ_CUSTOMREACTION_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The lists of the component rates and of the duty, as numbers on the current values.
  double Sigma239644496(VQ_StringSetIter& i);
  double Sigma239644896();
};
