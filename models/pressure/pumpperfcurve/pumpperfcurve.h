// A pump's performance curves: from one flow variable (inlet volume flow, mass flow, volume flow
// per shaft speed or flow coefficient) one performance variable and the efficiency, read off user
// curves (tables or polynomials, one per shaft speed) by the curve procedure, held in range by the
// host's limit procedure and carried between reference and operating speed by the affinity laws.
// The host creates it alone and links the six pump variables it works on.
#pragma once
#include "kelbrin.h"
#include "models/pressure/performance_curves.h"
#include "registry.h"
#include "types.h"

VQ_TEXT_OPTION_TYPE(VQ_CURVEFORMATTYPE_PUMPPERFCURVE, "Tabular data", "Polynomials\"Tabular data\"");
VQ_TEXT_OPTION_TYPE(VQ_PERFVARTYPE_PUMPPERFCURVE, "Head", "Dis-Pressure\"Head\"Head-Coef\"None\"Power\"Pres-Change\"Pres-Ratio\"");
VQ_TEXT_OPTION_TYPE(VQ_EFFVARTYPE_PUMPPERFCURVE, "Calculated", "Calculated\"None\"");
VQ_TEXT_OPTION_TYPE(VQ_FLOWVARTYPE_PUMPPERFCURVE, "Vol-Flow", "Flow-Coef\"Mass-Flow\"Vol-Flow\"Vol-Flow/N\"");
VQ_TEXT_OPTION_TYPE(VQ_INTERPOLATIONTYPE_PUMPPERFCURVE, "Hermite", "Harwell\"Hermite\"Linear\"");


// A two-index curve table and its two index sets, which Construct registers ahead of it.
#define VQ_PUMP_TABLE(ROW, TYPE, NAME, DESC)                                   \
  ROW(ARRAY, VQ_ARRAY_II<TYPE>, NAME, DESC, VQ_##NAME##_SET1, VQ_##NAME##_SET2) \
  ROW(ISET, VQ_INTEGERSET, VQ_##NAME##_SET1, NAME)                              \
  ROW(ISET, VQ_INTEGERSET, VQ_##NAME##_SET2, NAME)
// A default-curve vector and its index set.
#define VQ_PUMP_SHAPE(ROW, NAME)                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALPARAMETER>, NAME, nullptr, VQ_##NAME##_SET1) \
  ROW(ISET, VQ_INTEGERSET, VQ_##NAME##_SET1, NAME)
// A curve-side value and the two limits the limit procedure holds it between.
#define VQ_PUMP_BOUNDED(ROW, UNBOUNDED, LOWER, UPPER) \
  ROW(MEMBER, VQ_NOTYPE, UNBOUNDED, nullptr)         \
  ROW(MEMBER, VQ_REALPARAMETER, LOWER, nullptr)      \
  ROW(MEMBER, VQ_REALPARAMETER, UPPER, nullptr)

#define VQ_PUMPPERFCURVE_MEMBERS(ROW)                                                                          \
  ROW(GLOBAL, VQ_STRINGPARAMETER, ADVERSION, nullptr)                                                          \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                             \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                                 \
  ROW(EXTERNAL, VQ_POWER, BPOWER)                                                                              \
  ROW(EXTERNAL, VQ_FLOW_MOL, F_IN)                                                                             \
  ROW(EXTERNAL, VQ_FLOW_VOL, FV_IN)                                                                            \
  ROW(EXTERNAL, VQ_PRESSURE, P)                                                                                \
  ROW(EXTERNAL, VQ_PRESS_DIFF, PDIFF)                                                                          \
  ROW(EXTERNAL, VQ_POS_LARGE, PRATIO)                                                                          \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKVERSION, nullptr)                                                       \
  ROW(MEMBER, VQ_REALPARAMETER, LATESTVERSION, nullptr)                                                        \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, "Model is pressure driven")                                        \
  ROW(MEMBER, VQ_CURVEFORMATTYPE_PUMPPERFCURVE, CURVEFORMAT, "Performance curve format")                       \
  ROW(MEMBER, VQ_PERFVARTYPE_PUMPPERFCURVE, PERFVAR, "Performance variable")                                   \
  ROW(MEMBER, VQ_EFFVARTYPE_PUMPPERFCURVE, EFFVAR, "Efficiency variable")                                      \
  ROW(MEMBER, VQ_FLOWVARTYPE_PUMPPERFCURVE, FLOWVAR, "Flow variable")                                          \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NCURVE, "Number of curves")                                                 \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NPOINT, "Maximum number of points per performance curve")                   \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NPOINTE, "Maximum number of points per efficiency curve")                   \
  ROW(MEMBER, VQ_INTEGERSET, NCURVES, nullptr)                                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_INTEGERPARAMETER>, NPOINTS, "Number of points per performance curve", NCURVES)       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_INTEGERPARAMETER>, NPOINTSE, "Number of points per efficiency curve", NCURVES)      \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NCT, "Number of tabular data curves")                                       \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NPT, "Number of points per performance curve")                              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NPTE, "Number of points per efficiency curve")                              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NCP, "Number of polynomial curves")                                         \
  ROW(MEMBER, VQ_YESNO, EXTRAPOLATEAFFL, "Extrapolate using affinity laws")                                    \
  ROW(MEMBER, VQ_INTERPOLATIONTYPE_PUMPPERFCURVE, INTERPOLATIONMETH, "Interpolation method ")                  \
  ROW(MEMBER, VQ_VEL_ANGULAR, ACTSHAFTSPEED, "Operating shaft speed")                                          \
  ROW(MEMBER, VQ_VEL_ANGULAR, REFSHAFTSPEED, "Reference shaft speed")                                          \
  ROW(MEMBER, VQ_POS_SMALL, AFFEE, "Affinity law exponent for efficiency")                                     \
  ROW(MEMBER, VQ_POS_SMALL, AFFEH, "Affinity law exponent for head")                                           \
  ROW(MEMBER, VQ_POS_SMALL, AFFEP, "Affinity law exponent for power")                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VEL_ANGULAR>, CSPEED, "Shaft speed for curve", NCURVES)                             \
  VQ_PUMP_TABLE(ROW, VQ_FLOW_VOL, VOLFLOWTAB, "Inlet volume flow values")                                      \
  VQ_PUMP_TABLE(ROW, VQ_FLOW_MASS, MASSFLOWTAB, "Inlet mass flow values")                                      \
  VQ_PUMP_TABLE(ROW, VQ_FLOW_VOL_RPM, VOLFLOWNTAB, "Inlet volume flow per shaft speed values")                 \
  VQ_PUMP_TABLE(ROW, VQ_POS_LARGE, FLOWCOEFTAB, "Flow coefficient values")                                     \
  VQ_PUMP_TABLE(ROW, VQ_HEAD, HEADTAB, "Head values")                                                          \
  VQ_PUMP_TABLE(ROW, VQ_POS_LARGE, HEADCOEFTAB, "Head coefficient values")                                     \
  VQ_PUMP_TABLE(ROW, VQ_POWER, POWERTAB, "Power values")                                                       \
  VQ_PUMP_TABLE(ROW, VQ_PRESSURE, PRESTAB, "Pressure values")                                                  \
  VQ_PUMP_TABLE(ROW, VQ_POS_LARGE, PRESRATIOTAB, "Pressure ratio values")                                      \
  VQ_PUMP_TABLE(ROW, VQ_PRESS_DIFF, PRESDIFFTAB, "Pressure difference values")                                 \
  VQ_PUMP_TABLE(ROW, VQ_FLOW_VOL, VOLFLOWTABE, "Inlet volume flow values")                                     \
  VQ_PUMP_TABLE(ROW, VQ_FLOW_MASS, MASSFLOWTABE, "Inlet mass flow values")                                     \
  VQ_PUMP_TABLE(ROW, VQ_FLOW_VOL_RPM, VOLFLOWNTABE, "Inlet volume flow per shaft speed values")                \
  VQ_PUMP_TABLE(ROW, VQ_POS_LARGE, FLOWCOEFTABE, "Flow coefficient values")                                    \
  VQ_PUMP_TABLE(ROW, VQ_FRACTION, EFFTAB, "Efficiency values")                                                 \
  VQ_PUMP_TABLE(ROW, VQ_NOTYPE, COEFP, "Polynomial coefficients for performance curves")                       \
  VQ_PUMP_TABLE(ROW, VQ_NOTYPE, COEFE, "Polynomial coefficients for efficiency curves")                        \
  ROW(MEMBER, VQ_POS_LARGE, SCALEH, "Scale factor for head curves")                                            \
  ROW(MEMBER, VQ_POS_LARGE, SCALEE, "Scale factor for efficiency curves")                                      \
  ROW(MEMBER, VQ_FLOW_VOL, FV_INREF, "Inlet volume flow at reference shaft speed")                             \
  ROW(MEMBER, VQ_FLOW_MASS, FM_IN, "Inlet mass flow")                                                          \
  ROW(MEMBER, VQ_FLOW_MASS, FM_INREF, "Inlet mass flow at reference shaft speed")                              \
  ROW(MEMBER, VQ_POS_LARGE, FLOWCOEF, "Flow coefficient")                                                      \
  ROW(MEMBER, VQ_FLOW_VOL_RPM, FV_N, "Inlet volume flow per shaft speed")                                      \
  ROW(MEMBER, VQ_MOLWEIGHT, MW_IN, "Molar weight")                                                             \
  ROW(MEMBER, VQ_HEAD, HEAD, "Head")                                                                           \
  ROW(MEMBER, VQ_HEAD, HEADREF, "Head at reference speed")                                                     \
  ROW(MEMBER, VQ_POS_LARGE, HEADCOEF, "Head coefficient")                                                      \
  ROW(MEMBER, VQ_POS_LARGE, HEADCOEFREF, "Head coefficient at reference speed")                                \
  ROW(MEMBER, VQ_POWER, BPOWERREF, "Brake power at reference speed")                                           \
  ROW(MEMBER, VQ_FRACTION, EFF, "Efficiency")                                                                  \
  ROW(MEMBER, VQ_FRACTION, EFFREF, "Efficiency at reference speed")                                            \
  ROW(MEMBER, VQ_VELOCITY, TIPSPEED, "Impeller tip speed")                                                     \
  ROW(MEMBER, VQ_VELOCITY, TIPSPEEDREF, "Reference impeller tip speed")                                        \
  ROW(MEMBER, VQ_LENGTH, IMPDIAM, "Impeller diameter")                                                         \
  ROW(MEMBER, VQ_POS_LARGE, NS_BEP, "Specific speed at best efficiency point")                                 \
  ROW(MEMBER, VQ_AREA, DISTHROATAREA, "Discharge throat area")                                                 \
  ROW(MEMBER, VQ_LENGTH, DISTHROATDIAM, "Discharge throat diameter")                                           \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NPOINTD, nullptr)                                                           \
  VQ_PUMP_SHAPE(ROW, VOLFLOWR)                                                                                 \
  VQ_PUMP_SHAPE(ROW, HEADR)                                                                                    \
  VQ_PUMP_SHAPE(ROW, EFFR)                                                                                     \
  VQ_PUMP_BOUNDED(ROW, FV_INU, FVMIN, FVMAX)                                                                   \
  VQ_PUMP_BOUNDED(ROW, FM_INU, FMMIN, FMMAX)                                                                   \
  VQ_PUMP_BOUNDED(ROW, FLOWCOEFU, FLOWCOEFMIN, FLOWCOEFMAX)                                                    \
  VQ_PUMP_BOUNDED(ROW, FV_NU, FV_NMIN, FV_NMAX)                                                                \
  VQ_PUMP_BOUNDED(ROW, HEADU, HEADMIN, HEADMAX)                                                                \
  VQ_PUMP_BOUNDED(ROW, HEADCOEFU, HEADCOEFMIN, HEADCOEFMAX)                                                    \
  VQ_PUMP_BOUNDED(ROW, BPOWERU, BPOWERMIN, BPOWERMAX)                                                          \
  VQ_PUMP_BOUNDED(ROW, PU, PRESSMIN, PRESSMAX)                                                                 \
  VQ_PUMP_BOUNDED(ROW, PRATIOU, PRATIOMIN, PRATIOMAX)                                                          \
  VQ_PUMP_BOUNDED(ROW, PDIFFU, PDIFFMIN, PDIFFMAX)                                                             \
  VQ_PUMP_BOUNDED(ROW, EFFU, EFFMIN, EFFMAX)

class VQ_PUMPPERFCURVE : public VQ_Frame<VQ_PUMPPERFCURVE, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_PUMPPERFCURVE, "Model", "PUMPPERFCURVE", VQ_PUMPPERFCURVE_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);
};
