// Two-phase relief flow of a homogeneous fluid in equilibrium, in closed form: the specific
// volumes at the inlet and at a reference pressure, flashed at the inlet entropy, give the
// coefficient of the volume's expansion, the critical pressure ratio and the fluxes.
#pragma once
#include "arrays.h"
#include "kelbrin_models.h"
#include "registry.h"
#include "relief_shared.h"

// Computes relief flow from two states only, the inlet and a reference state at PA with the same
// entropy S_IN, instead of integrating along the pressure path. AssignValues sets the constants,
// flash sets, bounds and defaults. Eqns then states residuals in two parts: FlashTies joins the
// entropy flash to the reference members, and ClosedForm turns the volumes of both states into
// HEM_A, ETA_CRIT and the fluxes. With INITIALIZE at "Stage1" the equations for G2 and GC are left
// out. The option type declared here carries that choice.
VQ_TEXT_OPTION_TYPE(VQ_INITMETHODS_PSV_HEMD, "No", "No\"Stage1\"");

// Specific volumes are per mass but densities are molar, so the equations bring in a molar weight:
// V_L0 * RHOL * MWL is 1, and RHOL 50 with MWL 20 gives V_L0 0.001. HEM_A1 is the raw coefficient
// and HEM_A the same value held at 1e-05 or above; the critical ratio and the fluxes use HEM_A.
// ARRAY rows carry a fifth argument, the index set.
#define VQ_PSV_HEMD_MEMBERS(ROW)                                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF3, nullptr)                                                                    \
  ROW(MEMBER, VQ_REALPARAMETER, GJ_TO_MJ, nullptr)                                                                \
  ROW(MEMBER, VQ_REALPARAMETER, MJ_TO_J, nullptr)                                                                 \
  ROW(MEMBER, VQ_REALPARAMETER, KJ_TO_J, nullptr)                                                                 \
  ROW(MEMBER, VQ_VALIDPHASETYPE, VALIDPHASES, "Valid phases")                                                     \
  ROW(MEMBER, VQ_INITMETHODS_PSV_HEMD, INITIALIZE, nullptr)                                                       \
  ROW(MEMBER, VQ_TEMPERATURE, T, nullptr)                                                                         \
  ROW(MEMBER, VQ_PRESSURE, P, "Inlet pressure")                                                                   \
  ROW(MEMBER, VQ_VOL_MASS, V_V0, "Vapor specific volume")                                                         \
  ROW(MEMBER, VQ_VOL_MASS, V_L0, "Liquid specific volume")                                                        \
  ROW(MEMBER, VQ_VOL_MASS, V_0, "Specific volume")                                                                \
  ROW(MEMBER, VQ_FRACTION, X0, "Vapor mass fraction")                                                             \
  VQ_RELIEF_INLET_PHASES(ROW)                                                                                     \
  ROW(MEMBER, VQ_POSITIVE, ETA_A, "Exit pressure ratio")                                                          \
  ROW(MEMBER, VQ_REALVARIABLE, CRITICAL_FLOW, "Critical flow flag (1=critical)")                                  \
  ROW(MEMBER, VQ_FLUX_MASS, FLUX, nullptr)                                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, nullptr, ComponentList())                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, nullptr, ComponentList())                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, nullptr, ComponentList())                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, nullptr, ComponentList())                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, nullptr, ComponentList())                                            \
  ROW(MEMBER, VQ_ENTR_MOL, S_IN, nullptr)                                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, nullptr)                                                                          \
  ROW(MEMBER, VQ_ENTR_MOL, SV0, "Vapor entropy")                                                                  \
  ROW(MEMBER, VQ_FRACTION, BETA, "Molar ratio of first liquid phase to total liquid")                             \
  ROW(MEMBER, VQ_NOTYPE, HEM_A, "HEM a coefficient")                                                              \
  ROW(MEMBER, VQ_NOTYPE, HEM_A1, "HEM a coefficient")                                                             \
  ROW(MEMBER, VQ_NOTYPE, HEM_ETA, nullptr)                                                                        \
  ROW(MEMBER, VQ_FLUX_MASS, G2, "Mass flux")                                                                      \
  ROW(MEMBER, VQ_FLUX_MASS, GC, "Critical mass flux")                                                             \
  ROW(MEMBER, VQ_VOL_MASS, V_A, "Mass specific volume")                                                           \
  ROW(MEMBER, VQ_FRACTION, ETA_CRIT, "Critical pressure ratio")                                                   \
  ROW(MEMBER, VQ_PRESSURE, P_CRIT, "Critical pressure")                                                           \
  ROW(MEMBER, VQ_FRACTION, XA, "Vapor mass fraction")                                                             \
  ROW(MEMBER, VQ_VOL_MASS, V_VA, "Vapor mass specific volume")                                                    \
  ROW(MEMBER, VQ_VOL_MASS, V_LA, "Liquid mass specific volume")                                                   \
  ROW(MEMBER, VQ_TEMPERATURE, TA, "Reference temperature")                                                        \
  ROW(MEMBER, VQ_PRESSURE, PA, "Reference pressure")                                                              \
  ROW(MEMBER, VQ_FRACTION, LFA, "Reference liquid molar fraction")                                                \
  ROW(MEMBER, VQ_FRACTION, LF1A, "Reference liquid 1 molar fraction")                                             \
  ROW(MEMBER, VQ_FRACTION, LF2A, "Reference liquid 2 molar fraction")                                             \
  ROW(MEMBER, VQ_FRACTION, VFA, "Reference vapor fraction")                                                       \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVA, "Reference vapor density")                                                  \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOLA, "Reference liquid density")                                                 \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1A, "Reference liquid 1 density")                                              \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2A, "Reference liquid 2 density")                                              \
  ROW(MEMBER, VQ_MOLWEIGHT, MWVA, "Reference vapor molar wt.")                                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MWLA, "Reference liquid molar wt.")                                                   \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1A, "Reference liquid 1 molar wt.")                                                \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2A, "Reference liquid 2 molar wt.")                                                \
  ROW(MEMBER, VQ_FRACTION, BETAA, "Reference molar ratio of first liquid phase to total liquid")                  \
  VQ_RELIEF_THROAT_FLASHES(ROW)                                                                                   \
  ROW(MEMBER, VQ_YESNO, POLYMERPROP, nullptr)                                                                     \
  VQ_RELIEF_POLYMER_FEED(ROW)

// Three pressure ratios must be kept apart. HEM_ETA sets the reference pressure, so P 10 and
// HEM_ETA 0.9 give PA 9. ETA_A is the exit ratio that enters G2. ETA_CRIT is solved for, starts at
// 1 and is bounded below by 0.0001, because its equation takes its logarithm and divides by it.
class VQ_PSV_HEMD : public VQ_Frame<VQ_PSV_HEMD, VQ_GENERICMODEL> {
  // Members that the equations use without a row of their own in the list, such as TRUECOMPS,
  // ENTR_A2 and ENTR_A3, come from the shared row sets inside it.
  VQ_CONTAINER(VQ_PSV_HEMD, "Model", "PSV_HEMD", VQ_PSV_HEMD_MEMBERS)
  void AssignValues(Assigner& A);
  // Polymer ties are added last, and only when POLYMERPROP is "Yes"; AssignValues sets it to "No".
  // VALIDPHASES then picks the two-phase or the three-phase flash, and with another value no
  // polymer tie is stated.
  void Eqns(EquationSink& s);

 private:
  // ClosedForm knows only one reference liquid, through RHOLA, MWLA and LFA. With
  // "Vapor-Liquid-Liquid" the flash yields two, so the split and weight helpers are added for that
  // option alone.
  void FlashTies(EquationSink& s);
  // HEM_A1 is (V_A - V_0) * HEM_ETA / (V_0 * (1 - HEM_ETA)): V_0 0.010, V_A 0.012 and HEM_ETA 0.9
  // give 1.8. If the volume does not grow, the floor of 1e-05 on HEM_A keeps the critical flux
  // finite. For HEM_A 1 the critical equation reduces to 1 + 2 * ln(ETA_CRIT) = 0, so ETA_CRIT is
  // about 0.607, and P 10 gives P_CRIT 6.07. At ETA_A 1 the pressure side of the flux equation
  // vanishes and G2 is zero.
  void ClosedForm(EquationSink& s);
};
