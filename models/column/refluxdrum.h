// The reflux drum of the refinery column: a dynamic vessel that holds the condensed overhead liquid
// as component holdups and internal energy, and delivers reflux, liquid distillate and free water
// through level-dependent draw procedures. One liquid, or two with free water, takes its
// properties from the zero-or-one sub-model array its phases size. The host creates it alone.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/column/krd_globals.h"
#include "models/column/krd_members.h"
#include "registry.h"
#include "sums.h"

// One table holds the drum's members: each row gives a kind, a type, a name and a description or
// nullptr, and the array rows add the set that indexes them. MC, X, X1 and X2 run over the
// component list. PLIQ and PLW run over integer sets that assignments 30 and 31 fill from
// VALIDPHASES: "Vapor-Liquid" gives PLIQ the range 1 to 1, one element, and PLW the range 1 to 0,
// none. Every line but the last must end in a backslash, and a // comment inside would swallow the
// rows after it, since lines are joined before comments are removed.
#define VQ_REFLUXDRUM_MEMBERS(ROW)                                                                          \
  VQ_KRD_LIQUID_GLOBAL_MEMBERS(ROW)                                                                        \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                 \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VL1, "Lower liquid 1 volume limit (fraction of range)")                \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VL2, "Lower liquid 2 volume limit (fraction of range)")                \
  ROW(MEMBER, VQ_VESSTYPE, ORIENTATION, "Vessel Type")                                                     \
  ROW(MEMBER, VQ_HEADTYPE, H_TYPE, "Head type")                                                            \
  ROW(MEMBER, VQ_YESNO, LIQUIDHEAD, "Liquid outlet pressure includes hydrostatic head")                    \
  ROW(MEMBER, VQ_INTEGERPARAMETER, ONEDUM, nullptr)                                                        \
  ROW(MEMBER, VQ_YESNO, ENVHTTRANS, "Model heat transfer with environment")                                \
  ROW(MEMBER, VQ_VALIDKRDFLASHPHASETYPE, VALIDPHASES, "Valid phases")                                      \
  ROW(MEMBER, VQ_YESNO, EQHEATCAP, "Model equipment heat capacity")                                        \
  ROW(MEMBER, VQ_YESNO, TOTALREFLUX, "Total reflux")                                                       \
  ROW(MEMBER, VQ_FLOW_MOL, REFLUX_OVER, "Reflux overflow rate")                                            \
  ROW(MEMBER, VQ_FLOW_MOL, LD_OVER, "Liquid distillate overflow rate")                                     \
  ROW(MEMBER, VQ_FLOW_MOL, WD_OVER, "Water draw overflow rate")                                            \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Actual duty ")                                                              \
  ROW(MEMBER, VQ_HOLDUP_HEAT, E, "Internal energy")                                                        \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Temperature")                                                            \
  ROW(MEMBER, VQ_PRESSURE, P, "Pressure")                                                                  \
  ROW(MEMBER, VQ_PRESS_RISE, PHEAD, "Liquid head pressure")                                                \
  ROW(MEMBER, VQ_LENGTH, VESHEAD, "Outlet stream elevation change")                                        \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML, "Liquid molar holdup")                                                \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML1, "Liquid 1 molar holdup")                                             \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML2, "Liquid 2 molar holdup")                                             \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                               \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                            \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML, "Liquid mass density")                                              \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molecular weight")                                                \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molecular weight")                                             \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molecular weight")                                             \
  ROW(MEMBER, VQ_VOLUME, V, "Total volume")                                                                \
  ROW(MEMBER, VQ_VOLUME, VL, "Liquid volume")                                                              \
  ROW(MEMBER, VQ_VOLUME, VL1, "Liquid 1 volume")                                                           \
  ROW(MEMBER, VQ_VOLUME, VL2, "Liquid 2 volume")                                                           \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified duty")                                                           \
  ROW(MEMBER, VQ_ENTHFLOW, QRT, "Q after limiting T")                                                      \
  ROW(MEMBER, VQ_CP_MASS_LIQ, HEATCP, "Medium specific heat capacity")                                     \
  ROW(MEMBER, VQ_FLOW_MASS, FL_MED, "Medium flow rate")                                                    \
  ROW(MEMBER, VQ_LENGTH, LEVELL1, "Liquid 1 level")                                                        \
  ROW(MEMBER, VQ_LENGTH, LEVELL2, "Liquid 2 level")                                                        \
  ROW(MEMBER, VQ_AREA, STAGEAREA, "Active area")                                                           \
  ROW(MEMBER, VQ_LENGTH, LEVEL, "Liquid level")                                                            \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Diameter of vessel")                                                       \
  ROW(MEMBER, VQ_LENGTH, HT, "Height of vessel")                                                           \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DIFFV, "Pressure drop due to vapor")                                        \
  ROW(MEMBER, VQ_PRESS_DROP, P_DIFFVP, "Positive P_diffv")                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, MC, "Component molar holdups", ComponentList())                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Liquid mole fraction", ComponentList())                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 mole fraction", ComponentList())                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 mole fraction", ComponentList())                   \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                                \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                             \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                             \
  ROW(MEMBER, VQ_LIQFRACTION, LF1, "Liquid 1 fraction")                                                    \
  ROW(MEMBER, VQ_LIQFRACTION, LF2, "Liquid 2 fraction")                                                    \
  VQ_KRD_ENVIRONMENT_MEMBERS(ROW)                                                                          \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_REFLUX, nullptr)                                                        \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_LD, nullptr)                                                            \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_WD, nullptr)                                                            \
  ROW(INLET, VQ_VQ_MIHEATPORT, IN_HS, nullptr)                                                             \
  ROW(OUTLET, VQ_HEATPORT, OUT_HS, nullptr)                                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQ, nullptr, VQ_PLIQ_SET1)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQ_SET1, PLIQ)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LWE>, PLW, nullptr, VQ_PLW_SET1)                                          \
  ROW(ISET, VQ_INTEGERSET, VQ_PLW_SET1, PLW)

// The class passes itself to VQ_Frame as a template argument, so the frame knows the concrete drum
// type at compile time. The state the drum starts from is the internal energy E and the holdups
// MC, which the assignments mark as initial; sizes such as V, DIAM and HT are marked fixed.
// AssignValues sets the liquid globals first, then the index sets, then the settings and holdups,
// and goes over the index sets again, because assignment 40 may change the phases that size them.
class VQ_REFLUXDRUM : public VQ_Frame<VQ_REFLUXDRUM, VQ_GENERICMODEL> {
  // The table is handed over by name, without arguments, so that the container macro can expand it
  // with row macros of its own. Names such as VESHEAD and QR, which the assignments use directly,
  // are declared nowhere else in this class: a member is added, renamed or removed in the table,
  // and the assignments that use it must follow.
  VQ_CONTAINER(VQ_REFLUXDRUM, "Model", "REFLUXDRUM", VQ_REFLUXDRUM_MEMBERS)
  void AssignValues(Assigner& A);
  // An equation on element 1 of PLIQ or PLW has to keep to the phase test of assignments 30 and
  // 31, because under other phases that array has no element. With phases that match neither text,
  // both arrays are empty.
  void Eqns(EquationSink& s);

  // The sum of the component holdups: its value here, its SIGMA list in the total holdup.
  double Sigma138509920();
  // One row serves all drums: it is static and const, holds only the two accessors, and gets the
  // drum as an argument when its value is asked for. It walks the component list and adds MC for
  // each name, so holdups of 2, 3 and 5 give 10. The single const char* in its type is the
  // component name the holdup accessor takes.
  static const vq_frame::Sum<VQ_REFLUXDRUM, const char*> kHoldups;

  // The heat inlets give the duty: some heat stream comes in and none goes out. The flag of
  // OUT_HS is read only when one comes in.
  bool InletsGiveDuty();

 private:
  // Assignments 32 to 72, between the two passes of the index sets.
  void Settings(Assigner& A);
  // Must run after Settings. Settings gives QR the value 0 and marks it fixed; the last statement
  // here frees it again when InletsGiveDuty holds, and in the other order the duty would end up
  // fixed at 0 despite the heat inlets. Starting fractions are spread evenly over the components,
  // so four of them get 1/4 = 0.25 each in X, X1 and X2. With an empty component list the loops do
  // not run, and the division by the size of the set is never reached.
  void Holdups(Assigner& A);
};
