// Flooding factor of one tray stage: the stage's capacity parameter over the capacity parameter at
// flood, from Fair's correlation or from the clear-liquid height at the froth-to-spray transition.
#pragma once
#include "kelbrin.h"
#include "registry.h"

// A row gives a member's storage kind, type, name and a description or nullptr. GLOBAL rows are
// reached through a pointer (`*UCF1`), MEMBER rows directly. C1 to C4 and the unit factors have to
// stay VQ_REALVARIABLE, because AssignValues takes them as pointers to members of that type. AUX1
// to AUX3 carry different quantities under the two correlations, so a value from one means nothing
// in the other. Every row but the last needs its trailing backslash to keep the macro going.
#define VQ_TRAY_FLOOD_MEMBERS(X)                                                                   \
  X(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                         \
  X(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                       \
  X(MEMBER, VQ_TRAYFLOODINGCALCMETHOD, FLOOD_CALC_METH, "Flooding calculation method for simple trays") \
  X(MEMBER, VQ_LENGTH, HT, "Tray spacing")                                                         \
  X(MEMBER, VQ_LENGTH, L_WEIR, "Weir length")                                                      \
  X(MEMBER, VQ_REALVARIABLE, FLOW_PARAM, "Flow parameter")                                         \
  X(MEMBER, VQ_SURF_TENS, SURFL, "Surface tension")                                                \
  X(MEMBER, VQ_LENGTH, HOLE_DIA, "Hole diameter")                                                  \
  X(MEMBER, VQ_REALVARIABLE, HOLE_DIA2, nullptr)                                                   \
  X(MEMBER, VQ_AREA, HOLE_AREA, "Hole area")                                                       \
  X(MEMBER, VQ_AREA, ACTIVE_AREA, "Active area")                                                   \
  X(MEMBER, VQ_MOLWEIGHT, MWV_IN, "Molecular weight of vapor entering stage")                      \
  X(MEMBER, VQ_FLOW_MOL_VAP, FV_IN, "Molar flow rate of vapor entering  stage")                    \
  X(MEMBER, VQ_FLOW_MASS, FMV_IN, "Mass flow rate of vapor entering  stage")                       \
  X(MEMBER, VQ_MOLWEIGHT, MWL, "Molecular weight of liquid entering stage")                        \
  X(MEMBER, VQ_FLOW_MOL_LIQ, FL, "Molar flow rate of liquid leaving  stage")                       \
  X(MEMBER, VQ_FLOW_MASS, FML, "Mass flow rate of liquid leaving  stage")                          \
  X(MEMBER, VQ_FLOW_VOL, QV_IN, "Volumetric flow rate of vapor entering stage")                    \
  X(MEMBER, VQ_DENS_MOL_VAP, RHOV_IN, "Molar density of vapor entering the stage")                 \
  X(MEMBER, VQ_DENS_MASS_VAP, RHOMV_IN, "Mass density of vapor entering stage")                    \
  X(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Molar density of liquid leaving the stage")                    \
  X(MEMBER, VQ_DENS_MASS_LIQ, RHOML, "Mass density of liquid leaving stage")                       \
  X(MEMBER, VQ_VELOCITY, C_SB, "Capacity parameter")                                               \
  X(MEMBER, VQ_VELOCITY, C_SB_FLOOD, "Capacity parameter at flooding")                             \
  X(MEMBER, VQ_REALVARIABLE, SYS_FOAM_FAC, "System foaming factor")                                \
  X(MEMBER, VQ_REALVARIABLE, AUX1, nullptr)                                                        \
  X(MEMBER, VQ_REALVARIABLE, AUX2, nullptr)                                                        \
  X(MEMBER, VQ_REALVARIABLE, AUX3, nullptr)                                                        \
  X(MEMBER, VQ_REALVARIABLE, HOLE_AREA_CORR, "Correction for hole area")                           \
  X(MEMBER, VQ_REALVARIABLE, SURFL_CORR, "Surface tension correction")                             \
  X(MEMBER, VQ_REALVARIABLE, C1, nullptr)                                                          \
  X(MEMBER, VQ_REALVARIABLE, C2, nullptr)                                                          \
  X(MEMBER, VQ_REALVARIABLE, C3, nullptr)                                                          \
  X(MEMBER, VQ_REALVARIABLE, C4, nullptr)                                                          \
  X(MEMBER, VQ_REALVARIABLE, M_TO_IN, nullptr)                                                     \
  X(MEMBER, VQ_REALVARIABLE, IN_TO_M, nullptr)                                                     \
  X(MEMBER, VQ_REALVARIABLE, N_TO_MN, nullptr)                                                     \
  X(MEMBER, VQ_REALVARIABLE, KG_PER_CUM_TO_LB_PER_CUFT, nullptr)                                   \
  X(MEMBER, VQ_REALVARIABLE, FT_TO_M, nullptr)                                                     \
  X(MEMBER, VQ_REALVARIABLE, FLOOD_FAC, "Flooding factor")                                         \
  X(MEMBER, VQ_LENGTH, H_CT, "Clear liquid height at transition from froth to spray")              \
  X(MEMBER, VQ_LENGTH, H_CT_H2O, "h_ct for water")                                                 \
  X(MEMBER, VQ_FRACTION, A_F, "Ratio of hole area to active area")                                 \
  X(MEMBER, VQ_REALVARIABLE, Q_L, nullptr)                                                         \
  X(MEMBER, VQ_REALVARIABLE, N, nullptr)                                                           \
  X(MEMBER, VQ_REALVARIABLE, M3_PER_S_TO_GPM, nullptr)

// FLOOD_FAC is a plain ratio: C_SB 0.06 against C_SB_FLOOD 0.08 gives 0.75. Only the chosen
// correlation's intermediates get their equations: Fair states none for Q_L, A_F, N, H_CT,
// H_CT_H2O or HOLE_DIA2, and KisterHaas none for FLOW_PARAM, HOLE_AREA_CORR or SURFL_CORR.
class VQ_TRAY_FLOOD : public VQ_Frame<VQ_TRAY_FLOOD, VQ_GENERICMODEL> {
  // The list macro is passed by its bare name and expands only where VQ_CONTAINER applies it, so a
  // member is added as a row of the list, not in the class body.
  VQ_CONTAINER(VQ_TRAY_FLOOD, "Model", "TRAY_FLOOD", VQ_TRAY_FLOOD_MEMBERS)
  void AssignValues(Assigner& A);
  // The method text is tested while the equations are being stated, so exactly one correlation
  // supplies the C_SB_FLOOD that group 8 divides by. Groups 6 to 8 are common to both.
  void Eqns(EquationSink& s);

 private:
  // Seven equations, from the flow parameter to C_SB_FLOOD. The hole area correction is 0.5 + 5 *
  // (HOLE_AREA / ACTIVE_AREA), capped at 1: a ratio of 0.08 gives 0.9, and from 0.1 upwards it
  // stays at 1. The surface tension correction equals 1 at SURFL 0.02.
  void Fair(EquationSink& s);
  // Ten equations that go through the clear liquid height, first for water, then corrected for the
  // liquid's density. The correlation works in inches, gallons per minute and pounds per cubic
  // foot, hence the conversions: HOLE_DIA 0.0127 is 0.5 inch, which with A_F 0.1 makes N 0.1155.
  // HOLE_AREA has to be positive, since A_F is a divisor and is raised to negative powers.
  void KisterHaas(EquationSink& s);
};
