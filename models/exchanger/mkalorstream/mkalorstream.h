// One stream of a multi-stream exchanger: the stream runs through a chain of exchanger sides, its
// zones, from ZONE(N0) at its inlet to ZONE(NZ) at its outlet. The stream tells each zone its
// options, ties its own inlet and outlet variables to the two end zones, chains the zones and
// sums their duties; the host drives every zone as a model of its own.
#pragma once
#include "models/exchanger/exchanger_stream_members.h"
#include "models/exchanger/kalorside/kalorside.h"

// The zones are the stream's own array instance; the duties come with the library's arrays and
// the shares compiled with the column stage.
#define VQ_MKALORSTREAM_ARRAYS(X) X(VQ_ARRAY_I<VQ_KALORSIDE>)
// Builds the stream model from a single member table, then works in two stages. AssignValues sets
// the globals, sizes the index sets and passes options down to the zones; the equations then read
// those values to choose which residuals to list. The order matters: ZONES is derived from N0 and
// NZ before the arrays over it are walked, and INDEX, which is ZONES less its lowest number,
// drives the chain. With N0 = 1 and NZ = 3, ZONES is 1 to 3 and INDEX is 2 and 3. Swapping N0 and
// NZ leaves both sets alike and reverses only the links.
VQ_MKALORSTREAM_ARRAYS(VQ_EXTERN_ARRAY)
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_FRACTION>)

#define VQ_MKALORSTREAM_MEMBERS(ROW)                                                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, DPMAX, "Pressure drop upper limit (bar)")                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, DPMIN, nullptr)                                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                              \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                         \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALRFLOW, "Simulation supports reverse flow")                        \
  ROW(GLOBAL, VQ_REALPARAMETER, KTC, "TrueComps tuning parameter for fictitious controller")               \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                      \
  ROW(EXTERNAL, VQ_YESNO, FEEDFLASH)                                                                       \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKVERSION, nullptr)                                                   \
  ROW(MEMBER, VQ_INTEGERPARAMETER, N0, nullptr)                                                            \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NZ, nullptr)                                                            \
  ROW(MEMBER, VQ_INTEGERSET, ZONES, nullptr)                                                               \
  ROW(MEMBER, VQ_INTEGERSET, INDEX, nullptr)                                                               \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, "The model is pressure driven")                                \
  ROW(MEMBER, VQ_PRESOPTTYPE, PRESOPT, "Pressure drop option")                                             \
  ROW(MEMBER, VQ_VALIDFWPHASETYPE, VALIDPHASES, "Valid phases")                                            \
  ROW(MEMBER, VQ_LOGICALPARAMETER, DECANT, nullptr)                                                        \
  ROW(MEMBER, VQ_PRESS_DROP_COEFF, C0, "Pressure drop coefficient")                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, DP_RATIO, nullptr, ZONES)                                            \
  ROW(MEMBER, VQ_FLOW_MOL_REV, F, "Molar flow rate")                                                       \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROP, "Pressure drop")                                                       \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROPC, "Clipped pressure drop, clip to zero")                                \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROPR, "Specified pressure drop")                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTHFLOW>, Q, "Zone duty", ZONES)                                               \
  ROW(MEMBER, VQ_ENTHFLOW, QTOTAL, "Total Stream Duty")                                                    \
  ROW(MEMBER, VQ_FRACTION, BETA_IN, "Inlet split fractions")                                               \
  ROW(MEMBER, VQ_ENTH_MOL, H_IN, "Inlet mixture molar enthalpy")                                           \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL_IN, "Inlet enthalpy of liquid")                                          \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1_IN, "Inlet enthalpy of liquid 1")                                       \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2_IN, "Inlet enthalpy of liquid 2")                                       \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV_IN, "Inlet enthalpy of vapor")                                           \
  ROW(MEMBER, VQ_FRACTION, LF_IN, "Inlet liquid fraction")                                                 \
  ROW(MEMBER, VQ_FRACTION, LF1_IN, "Inlet liquid 1 fraction")                                              \
  ROW(MEMBER, VQ_FRACTION, LF2_IN, "Inlet liquid 2 fraction")                                              \
  ROW(MEMBER, VQ_MOLWEIGHT, MW_IN, "Inlet total mol. wt.")                                                 \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL_IN, "Inlet liquid mol. wt.")                                               \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1_IN, "Inlet liquid 1 mol. wt.")                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2_IN, "Inlet liquid 2 mol. wt.")                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV_IN, "Inlet vapor mol. wt.")                                                \
  ROW(MEMBER, VQ_PRESSURE, P_IN, "Inlet pressure")                                                         \
  ROW(MEMBER, VQ_DENS_MOL, RHO, "Outlet mixture density")                                                  \
  ROW(MEMBER, VQ_DENS_MOL, RHO_IN, "Inlet mixture density")                                                \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_IN, "Inlet liquid density")                                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_IN, "Inlet liquid 1 density")                                         \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_IN, "Inlet liquid 2 density")                                         \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_IN, "Inlet vapor density")                                             \
  ROW(MEMBER, VQ_TEMPERATURE, TIN, "Inlet temperature")                                                    \
  ROW(MEMBER, VQ_FRACTION, VF_IN, "Inlet vapor fraction")                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X_IN, "Inlet liquid mole fraction", ComponentList())             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1_IN, "Inlet liquid 1 mole fraction", ComponentList())          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2_IN, "Inlet liquid 2 mole fraction", ComponentList())          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y_IN, "Inlet vapor mole fraction", ComponentList())              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_IN, "Inlet mixture mole fraction", ComponentList())            \
  VQ_EXCHANGER_CONNECTION_STATE(ROW)                                                                       \
  ROW(MEMBER, VQ_FRACTION, OUT_P_AV, nullptr)                                                              \
  ROW(MEMBER, VQ_VOL_MOL, OUT_P_V, nullptr)                                                                \
  ROW(MEMBER, VQ_TEMPERATURE, OUT_P_TREV, nullptr)                                                         \
  ROW(MEMBER, VQ_ENTH_MOL, OUT_P_HREV, nullptr)                                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, OUT_P_ZREV, nullptr, ComponentList())                            \
  ROW(MEMBER, VQ_FRACTION, OUT_P_AVREV, nullptr)                                                           \
  ROW(MEMBER, VQ_FLOW_MOL_REV, OUT_WD_F, nullptr)                                                          \
  ROW(MEMBER, VQ_PRESSURE, OUT_WD_P, nullptr)                                                              \
  ROW(MEMBER, VQ_TEMPERATURE, OUT_WD_T, nullptr)                                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, OUT_WD_Z, nullptr, ComponentList())                              \
  ROW(MEMBER, VQ_ENTH_MOL, OUT_WD_H, nullptr)                                                              \
  ROW(MEMBER, VQ_FRACTION, OUT_WD_AV, nullptr)                                                             \
  ROW(MEMBER, VQ_VOL_MOL, OUT_WD_V, nullptr)                                                               \
  VQ_EXCHANGER_CHEMISTRY(ROW)                                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_KALORSIDE>, ZONE, nullptr, ZONES)                                               \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_SOLID, PSOL_IN)                                                         \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_VAPOR, PVAP_IN)                                                         \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_LIQUID, PLIQ_IN)                                                        \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_EFLASH, PELIQ_IN)                                                       \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_LWE, PLIQW_IN)                                                          \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_FLASH2, PFLASH2_IN)                                                     \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_EFLASH, PEFLASH2_IN)                                                    \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_FLASH2W, PFLASH2W_IN)                                                   \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_FLASH3, PFLASH3_IN)                                                     \
  ROW(MEMBER, VQ_LOGICALPARAMETER, POLYMERPROP, nullptr)                                                   \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                                                             \
  ROW(MEMBER, VQ_ZMOM_MASS, ZMOMC, nullptr)                                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, SFLOWC, nullptr, SEGMENTS)                                           \
  ROW(MEMBER, VQ_SMOM_MASS, SMOMC, nullptr)

class VQ_MKALORSTREAM : public VQ_Frame<VQ_MKALORSTREAM, VQ_GENERICMODEL> {
  // The table lists ZONES and SEGMENTS ahead of the arrays indexed by them. GLOBAL and EXTERNAL
  // rows are reached by dereferencing, and the equation gate asks whether FEEDFLASH is linked
  // before reading it. Each of the nine inlet property rows has its own index set, filled as 1 to
  // 1 when chosen and 1 to 0, hence empty, otherwise. At most one is chosen: with PRESOPT
  // "Calculated", phases "Vapor-Liquid", TRUECOMPS "Yes" and the gate open, only PEFLASH2_IN gets
  // element 1. With PRESOPT "Fixed", the value first assigned, all nine stay empty, so nothing may
  // count on an inlet model being there.
  VQ_CONTAINER(VQ_MKALORSTREAM, "Model", "MKALORSTREAM", VQ_MKALORSTREAM_MEMBERS)
  void AssignValues(Assigner& A);
  // The functions in mkalorstream_eqns take the same sink and list ties as residuals, left side
  // minus right. They choose branches from current values, so changing N0 or NZ after the
  // assignments can point at a zone that was never made. The outlet zone gets no share equation,
  // because the linked pressures and the stream's balance already settle its drop and one more
  // would overdetermine it. For zones 1 and 2 with PDROPR and PDROP both 0.5 bar and DP_RATIO(1) =
  // 0.4, zone 1 drops 0.2; a 10 bar inlet leaves at 9.5, so zone 2 is left with 0.3.
  void Eqns(EquationSink& s);

  // The zone duties over ZONES on current values; the equations list the same terms.
  using ZoneSum = vq_frame::Sum<VQ_MKALORSTREAM, int>;
  // Holds no duties of its own, just two accessors without captures: one returns a model's ZONES,
  // the other its Q(i). The model is passed in on each use, so one static object serves every
  // stream, and a changed ZONES is picked up without rebuilding anything. Both the numeric total
  // and the residual for QTOTAL go through this object, so a change to the term or the set reaches
  // both together; writing the sum out separately in either place would let the value and the
  // equation drift apart. Q is sized over ZONES as well, so the two must keep the same range.
  static const ZoneSum kZoneDuties;
  // Adds the stream's own Q(i), not the duty held inside each zone. The two are joined only by the
  // residual Q(i) - z->Q, so until the equations are satisfied this total can differ from what the
  // zones report. It does not write QTOTAL either, which is tied to the same sum by an equation.
  // With zones 1 to 3 and duties 10, 20 and -5 it returns 25, and the QTOTAL residual is zero when
  // QTOTAL is 25. The flow direction has no effect, as ZONES is the same set either way; with N0
  // and NZ both 1 the result is Q(1).
  double Sigma241819848() { return kZoneDuties.Value(*this); }
};
