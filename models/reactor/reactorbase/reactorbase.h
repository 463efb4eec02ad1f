// The lumped dynamic reactor vessel on top of the forward-flow feed mixer: a stirred tank, a
// vessel without holdup or a plug-flow delay of the feed (RTYPE), up to three fluid phases, the
// vessel's geometry and levels, and a duty from heat streams or a heating or cooling medium. The
// outlet is held in variables; the vessel has no material outlet port.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/mixer/inletmixerfwd.h"
#include "models/reactor/reactor_vessel_members.h"
#include "registry.h"
#include "sums.h"
#include "types.h"

VQ_TEXT_OPTION_TYPE(VQ_REACTORTYPE_REACTORBASE, "Instantaneous", "CSTR\"Instantaneous\"PFR\"");
// The availabilities, compiled with the container that held them first.
VQ_EXTERN_ARRAY(VQ_ARRAY_S<VQ_FRACTION>)

// The mixer's nine members come first.
#define VQ_REACTORBASE_MEMBERS(ROW)                                                                           \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PL, nullptr)                                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PU, nullptr)                                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, F_MAX, "Flow rate upper limit (kmol/hr)")                                     \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")                        \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                  \
  ROW(GLOBAL, VQ_STRINGSET, STRAVAIL, nullptr)                                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF18, nullptr)                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, V_HEEL, nullptr)                                                              \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                    \
  ROW(MEMBER, VQ_REALPARAMETER, MJ_TO_GJ, nullptr)                                                            \
  ROW(MEMBER, VQ_VALIDFWPHASETYPE, VALIDPHASES, "Valid phases")                                               \
  ROW(MEMBER, VQ_REACTORTYPE_REACTORBASE, RTYPE, "Reactor type")                                              \
  ROW(MEMBER, VQ_VESSTYPE, VSTYPE, "Vessel type")                                                             \
  ROW(MEMBER, VQ_HEADTYPE, HTYPE, "Vessel head type")                                                         \
  ROW(MEMBER, VQ_HEATOPTTYPE, HEATOPT, "Heat transfer option")                                                \
  ROW(MEMBER, VQ_STRINGPARAMETER, LMTDSPEC, "LMTD flow scheme")                                               \
  VQ_REACTOR_VESSEL_COMPOSITIONS(ROW)                                                                         \
  ROW(MEMBER, VQ_TEMPERATURE, TDELAY, nullptr)                                                                \
  VQ_REACTOR_VESSEL_OUTLET(ROW)                                                                               \
  VQ_REACTOR_VESSEL_OUTLET_FLOWS(ROW)                                                                         \
  VQ_REACTOR_VESSEL_HOLDUPS(ROW)                                                                              \
  ROW(MEMBER, VQ_VOLUME, VL1, "Liquid 1 volume")                                                              \
  ROW(MEMBER, VQ_VOLUME, VL2, "Liquid 2 volume")                                                              \
  VQ_REACTOR_VESSEL_MEDIUM(ROW)                                                                               \
  /* Of the liquid type, as the three liquid enthalpies, though it is the total. */                           \
  VQ_REACTOR_VESSEL_PROPERTIES(ROW)                                                                           \
  ROW(MEMBER, VQ_LENGTH, LEVEL, "Liquid level")                                                               \
  ROW(MEMBER, VQ_LENGTH, LEVEL2, "Liquid interface level")                                                    \
  ROW(MEMBER, VQ_NOTYPE, SOLMODE, nullptr)                                                                    \
  ROW(INLET, VQ_VQ_MIHEATPORT, IN_HS, "Heat stream(Optional; any number)")                                    \
  ROW(OUTLET, VQ_HEATPORT, OUT_HS, "Heat stream (Optional)")                                                  \
  ROW(INLET, VQ_CONTROLPORT, INPUTSIGNAL2, nullptr)                                                           \
  ROW(OUTLET, VQ_CONTROLPORT, OUTPUTSIGNAL2, nullptr)

class VQ_REACTORBASE : public VQ_Frame<VQ_REACTORBASE, VQ_INLETMIXERFWD> {
  VQ_CONTAINER(VQ_REACTORBASE, "Model", "REACTORBASE", VQ_REACTORBASE_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The lists of the equations, each a row that also gives the exported function on current
  // values; the heat streams' sum and the two maxima are the general vessel's rows.
  using PlainSum = vq_frame::Sum<VQ_REACTORBASE, const char*>;
  using NamedMaximum = vq_frame::Maximum<VQ_REACTORBASE, const char*>;
  static const PlainSum kTankFractions, kHeatIn;
  static const NamedMaximum kFeedAvailability, kPhaseAvailability;
  double Sigma244191368();
  double Sigma244300592();
  double Max244133288(int n, double x);
  double Max244136264(int n, double x);
};
