// The compression path of one compressor stage, integrated in NINTERVALS pressure steps between
// NINTERVALS + 1 points: the state of the gas at every point, a property model at every interior
// point, and for every interval its polytropic coefficient and head, whose sum is the stage's
// polytropic head. The host creates it alone and links the thirteen values of the compressor.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin.h"
#include "kelbrin_models.h"
#include "registry.h"
#include "sums.h"
#include "types.h"

// Holds the state of a gas at a row of points between suction and discharge and sets up the
// equations that join them. The member table expands into the model class, and Eqns works on those
// members: the first and last points are tied to the linked suction and discharge values, points
// between them take properties from the model the phase text picks, and neighbouring points give
// an interval its head. Two option texts choose the pressure spacing and the head formula.
// NINTERVALS and the point set must be filled before Eqns runs, because it loops over them.
VQ_TEXT_OPTION_TYPE(VQ_COMPRINTEGRATIONSTEP_COMPRINTEGRATION, "Equal DelP", "Equal DelP\"Equal PRatio\"");
// Eqns tests for "N Method" alone, so the direct formula is what applies when that test fails. N
// Method uses ZC and temperature at the interval's first point with the exponent NR; the direct
// method averages them over both ends and multiplies by the log of the pressure ratio. With N =
// 1.25, NR is 0.25 / 1.25 = 0.2; at pressure ratio 2 and constant ZC the two give about 0.743 and
// 0.745 times UEC4 / MW * ZC * T, so a small gap between them is normal.
VQ_TEXT_OPTION_TYPE(VQ_COMPRINTEGRATIONMETHOD_COMPRINTEGRATION, "Direct Method", "Direct Method\"N Method\"");

// The array types this model is the first of the library to hold; the others come with their
// first holders.
#define VQ_COMPRINTEGRATION_ARRAYS(X) \
  X(VQ_ARRAY_I<VQ_HEAD>)              \
  X(VQ_ARRAY_II<VQ_PROPS_VAPOR>)      \
  X(VQ_ARRAY_II<VQ_PROPS_FLASH2>)     \
  X(VQ_ARRAY_II<VQ_PROPS_FLASH2W>)    \
  X(VQ_ARRAY_II<VQ_PROPS_FLASH3>)
// Expands VQ_EXTERN_ARRAY once for each of the five types in the list above. Because the list
// takes the macro as its parameter, it can be expanded again with another one, and a type added to
// the list then reaches both places. Array types used in the member table but absent from the
// list, such as VQ_ARRAY_I<VQ_PRESSURE>, have to be declared by an included header.
VQ_COMPRINTEGRATION_ARRAYS(VQ_EXTERN_ARRAY)

// The phase texts of the compressor, and the option texts the equations compare with.
namespace vq_comprintegration {
// These must match the option lists and the compressor's phase texts letter for letter. A phase
// text that matches none of the four leaves the equations without phase properties at the interior
// points, and a step text that matches neither spacing leaves out the pressure steps; neither case
// raises an error in Eqns. "Direct Method" needs no constant because it is the branch left when
// kNMethod does not match. Being constexpr at namespace scope, the arrays have internal linkage,
// so several sources can include this header.
constexpr char kVapourOnly[] = "Vapor-Only", kVapourLiquid[] = "Vapor-Liquid",
               kFreeWater[] = "Vapor-Liquid-FreeWater", kTwoLiquids[] = "Vapor-Liquid-Liquid",
               kEqualRatio[] = "Equal PRatio", kEqualDifference[] = "Equal DelP", kNMethod[] = "N Method";
}  // namespace vq_comprintegration

// A property-model array over its two index sets, which Construct registers ahead of it.
#define VQ_COMPRINTEGRATION_MODELS(ROW, TYPE, NAME)                                  \
  ROW(ARRAY, VQ_ARRAY_II<TYPE>, NAME, nullptr, VQ_##NAME##_SET1, VQ_##NAME##_SET2) \
  ROW(ISET, VQ_INTEGERSET, VQ_##NAME##_SET1, NAME)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_##NAME##_SET2, NAME)

// One row gives a member's kind, type, name and text, then its index sets. EXTERNAL rows are
// handles, read as *P_IN; a new one that Eqns reads also belongs in the list HandlesBound checks.
// With NINTERVALS = 4, Eqns needs points 1 to 5 and intervals 1 to 4, so N, NR and HEAD run over
// NINTVL and the states over NPOINTS. ZC is held per point although its text speaks of intervals,
// since the direct method reads it at both ends. The property models are read at (1, i) for the
// interior points, here 2 to 4.
#define VQ_COMPRINTEGRATION_MEMBERS(ROW)                                                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF12, nullptr)                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF15, nullptr)                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF18, nullptr)                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF3, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, UEC4, nullptr)                                                                   \
  ROW(EXTERNAL, VQ_ENTH_MOL, H_IN)                                                                               \
  ROW(EXTERNAL, VQ_ENTH_MOL, H_OUT)                                                                              \
  ROW(EXTERNAL, VQ_MOLWEIGHT, MW)                                                                                \
  ROW(EXTERNAL, VQ_PRESSURE, P_IN)                                                                               \
  ROW(EXTERNAL, VQ_PRESSURE, P_OUT)                                                                              \
  ROW(EXTERNAL, VQ_FRACTION, PEFF)                                                                               \
  ROW(EXTERNAL, VQ_HEAD, POLYHEAD)                                                                               \
  ROW(EXTERNAL, VQ_DENS_MOL, RHO_IN)                                                                             \
  ROW(EXTERNAL, VQ_DENS_MOL, RHO_OUT)                                                                            \
  ROW(EXTERNAL, VQ_TEMPERATURE, T_IN)                                                                            \
  ROW(EXTERNAL, VQ_TEMPERATURE, T_OUT)                                                                           \
  ROW(EXTERNAL, VQ_STRINGPARAMETER, VALIDPHASES)                                                                 \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z)                                                                  \
  ROW(MEMBER, VQ_COMPRINTEGRATIONSTEP_COMPRINTEGRATION, INTEGRATIONSTEP, "Type of integration step")             \
  ROW(MEMBER, VQ_COMPRINTEGRATIONMETHOD_COMPRINTEGRATION, INTEGRATIONMETHOD, "Integration method used")          \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINTERVALS, "Number of intervals in piecewise integration")                   \
  ROW(MEMBER, VQ_INTEGERSET, NPOINTS, nullptr)                                                                   \
  ROW(MEMBER, VQ_INTEGERSET, NINTVL, nullptr)                                                                    \
  ROW(MEMBER, VQ_REALVARIABLE, PRATIOSTEP, "Pressure ratio for each integration step")                           \
  ROW(MEMBER, VQ_REALVARIABLE, PRATIOLASTSTEP, "Pressure ratio for the last integration step")                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESSURE>, PRES, "Pressure at integration points", NPOINTS)                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, TEMP, "Temperature at integration points", NPOINTS)                     \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_IN, "Inlet liquid molar density")                                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_IN, "Inlet liquid 1 molar density")                                         \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_IN, "Inlet liquid 2 molar density")                                         \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_OUT, "Outlet liquid molar density")                                          \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_OUT, "Outlet liquid 1 molar density")                                       \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_OUT, "Outlet liquid 2 molar density")                                       \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_IN, "Inlet vapor molar density")                                             \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_OUT, "Outlet vapor molar density")                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL>, RHO, "Mixture molar density at integration points", NPOINTS)              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_LIQ>, RHOL, "Liquid molar density at integration points ", NPOINTS)         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_LIQ>, RHOL1, "Liquid 1 molar density at integration points", NPOINTS)       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_LIQ>, RHOL2, "Liquid 2 molar Density at integration points", NPOINTS)       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_DENS_MOL_VAP>, RHOV, "vapor molar density at integration points", NPOINTS)           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALVARIABLE>, ZC, "Compresibility factor in integration intervals", NPOINTS)        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALVARIABLE>, N, "Polytropic coefficient in integration intervals", NINTVL)         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALVARIABLE>, NR, "Compression ratio (n-1)/n in integration intervals", NINTVL)     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_HEAD>, HEAD, "Head across integration intervals ", NINTVL)                           \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL_IN, "Suction liquid molar enthalpy")                                           \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1_IN, "Suction liquid 1 molar enthalpy")                                        \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2_IN, "Suction liquid 2 molar enthalpy")                                        \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL_OUT, "Discharge liquid molar enthalpy")                                        \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1_OUT, "Discharge liquid 1 molar enthalpy")                                     \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2_OUT, "Discharge liquid 2 molar enthalpy")                                     \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV_IN, "Suction vapor molar enthalpy")                                            \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV_OUT, "Discharge vapor molar enthalpy")                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, H, "Mixture molar enthalpy at integration points", NPOINTS)               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_LIQ>, HL, "Liquid molar enthalpy at integration points", NPOINTS)           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_LIQ>, HL1, "Liquid 1 molar enthalpy at interval points", NPOINTS)           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_LIQ>, HL2, "Liquid 2 molar enthalpy at integration points", NPOINTS)        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_VAP>, HV, "Vapor molar enthalpy at integration points", NPOINTS)            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MWL, "Liquid molecular weight at integration points", NPOINTS)           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MWL1, "Liquid 1 molecular weight at integration points", NPOINTS)        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MWL2, "Liquid 2 molecular weight at integration points", NPOINTS)        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MWV, "Vapor molecular weight at integration points", NPOINTS)            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL_IN, "Suction liquid molecular weight")                                           \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1_IN, "Suction liquid 1 molecular weight")                                        \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2_IN, "Suction liquid 2 molecular weight")                                        \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV_IN, "Suction vapor molecular weight")                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MW_OUT, "Discharge mixture molecular weight")                                        \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL_OUT, "Discharge liquid molecular weight")                                        \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1_OUT, "Discharge liquid 1 molecular weight")                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2_OUT, "Discharge liquid 2 molecular weight")                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV_OUT, "Discharge vapor molecular weight")                                         \
  ROW(MEMBER, VQ_PRESS_DIFF, DELP, "Pressure change across each integration step")                               \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, X, "Liquid mole fraction at integration points", NPOINTS,            \
      ComponentList())                                                                                           \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, X1, "Liquid 1 mole fraction at integration points", NPOINTS,         \
      ComponentList())                                                                                           \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, X2, "Liquid 2 mole fraction at integration points", NPOINTS,         \
      ComponentList())                                                                                           \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, Y, "Vapor mole fraction at integration points", NPOINTS,             \
      ComponentList())                                                                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X_IN, "Suction liquid mole fraction", ComponentList())                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1_IN, "Suction liquid 1 mole fraction", ComponentList())             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2_IN, "Suction liquid 2 mole fraction", ComponentList())             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y_IN, "Suction vapor mole fraction", ComponentList())                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X_OUT, "Discharge liquid mole fraction", ComponentList())             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1_OUT, "Discharge liquid 1 mole fraction", ComponentList())          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2_OUT, "Discharge liquid 2 mole fraction", ComponentList())          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y_OUT, "Discharge vapor mole fraction", ComponentList())              \
  ROW(MEMBER, VQ_FRACTION, VF_IN, "Suction molar vapor fraction")                                                \
  ROW(MEMBER, VQ_FRACTION, VF_OUT, "Discharge molar vapor fraction")                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, VF, "Molar vapor fraction at integration points", NPOINTS)                \
  ROW(MEMBER, VQ_FRACTION, LF_IN, "Suction molar liquid fraction")                                               \
  ROW(MEMBER, VQ_FRACTION, LF_OUT, "Discharge molar liquid fraction")                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LF, "Molar liquid fraction at integration points", NPOINTS)               \
  ROW(MEMBER, VQ_FRACTION, LF1_IN, "Suction molar liquid 1 fraction")                                            \
  ROW(MEMBER, VQ_FRACTION, LF1_OUT, "Discharge molar liquid 1 fraction")                                         \
  ROW(MEMBER, VQ_FRACTION, LF2_IN, "Suction molar liquid 2 fraction")                                            \
  ROW(MEMBER, VQ_FRACTION, LF2_OUT, "Discharge molar liquid 2 fraction")                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LF1, "Molar liquid 1 fraction at integration points", NPOINTS)            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, LF2, "Molar liquid 2 fraction at integration points", NPOINTS)            \
  VQ_COMPRINTEGRATION_MODELS(ROW, VQ_PROPS_VAPOR, PVAP)                                                          \
  VQ_COMPRINTEGRATION_MODELS(ROW, VQ_PROPS_FLASH2, PFLASH2)                                                      \
  VQ_COMPRINTEGRATION_MODELS(ROW, VQ_PROPS_FLASH2W, PFLASH2W)                                                    \
  VQ_COMPRINTEGRATION_MODELS(ROW, VQ_PROPS_FLASH3, PFLASH3)

// The boundary ties close the pressure chain. With equal differences, P_IN = 1, P_OUT = 5 and 4
// intervals, the four steps and two end ties leave DELP = 1. With equal ratios there are two
// unknown ratios, so one more value has to be set: 3 intervals from 1 to 16 with PRATIOSTEP = 2
// give pressures 2 and 4, and PRATIOLASTSTEP takes up the rest as 16 / 4 = 4. With a single
// interval, PRATIOSTEP enters no equation.
class VQ_COMPRINTEGRATION : public VQ_Frame<VQ_COMPRINTEGRATION, VQ_GENERICMODEL> {
  // Turns the member table into members of this class. They have to be public, because the tables
  // of boundary and model ties take pointers such as &Ci::RHOL_IN from free functions outside the
  // class. Renaming a row therefore also means changing those tie tables, while a change of an
  // array's index sets changes the arguments with which the ties call it.
  VQ_CONTAINER(VQ_COMPRINTEGRATION, "Model", "COMPRINTEGRATION", VQ_COMPRINTEGRATION_MEMBERS)
  // Run alone, the stand-in the handle gives for the gas composition runs over the model's components.
  void SetDims() override;
  // Whatever values stand when the equations are evaluated, PRES(i), RHO(i) and MW must not be
  // zero, since the interval equations divide by them, and the pressure and density ratios must
  // keep their logarithms defined. EPS is added inside those logarithms: for two points of equal
  // density the divisor in the equation for N is ln(1 + EPS) and not ln(1) = 0. Without an
  // override mark, the compiler will not report a signature that has drifted from what the base
  // expects.
  void AssignValues(Assigner& A);
  // Checks the thirteen handles first, then refuses NINTERVALS below 1, because point n + 1 and
  // the last step would otherwise not exist. Options are read once, ahead of the loop. For n = 3
  // the loop visits points 1 to 4: the gas law holds at all four, pressure steps lead into 2, 3
  // and 4, property models serve 2 and 3, and intervals start at 1, 2 and 3. Points 1 and 4 get
  // their phase values from the boundary ties instead, so tying a model there too would
  // overdetermine them.
  void Eqns(EquationSink& s);

  // The polytropic head's list of interval heads, also evaluated on current values.
  using IntervalSum = vq_frame::Sum<VQ_COMPRINTEGRATION, int>;
  // One object serves every instance of the model, so it keeps no heads of its own and is handed
  // the model on each use: Eqns calls List with the sink and *this to build the last equation,
  // POLYHEAD minus the listed heads. Interval heads of 10, 12 and 11 make POLYHEAD 33. As a static
  // data member that is not inline, it needs exactly one definition in a source file.
  static const IntervalSum kIntervalHeads;
  // Gives the total as a plain double, whereas the equation for POLYHEAD needs an expression that
  // still refers to the HEAD variables. The number is a snapshot: a later change of a head does
  // not alter it, so it cannot replace the List call in Eqns.
  double Sigma240762752();

 private:
  // Private, so it is reached through the class's own members, and it works on the caller's
  // Assigner, passed by reference.
  void Settings(Assigner& A);
};
