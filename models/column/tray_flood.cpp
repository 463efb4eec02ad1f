/*
 * Fixes a tray stage's coefficients and states the equations that end in FLOOD_FAC. Eqns takes
 * mass flows and densities from a shared helper, lets FLOOD_CALC_METH pick Fair or KisterHaas for
 * C_SB_FLOOD, then forms C_SB from the vapor's volume flow and divides the two. The equations are
 * residuals, zero at the solution, so an unknown may stand anywhere inside one.
 */
#include "tray_flood.h"

#include "flood_shared.h"

void VQ_TRAY_FLOOD::AssignValues(Assigner& A) {
  A.val(1, *PI, 3.141593);  // assigned, though no equation reads it
  A.val(2, *UCF1, 3600.0);
  A.val(3, SYS_FOAM_FAC, 1.0);
  // The correlation's coefficients and unit factors: fixed values, one pair of statements each.
  struct Fixed {
    VQ_REALVARIABLE VQ_TRAY_FLOOD::*member;
    double value;
  };
  static constexpr Fixed kFixed[] = {
      {&VQ_TRAY_FLOOD::C1, -0.00667},      {&VQ_TRAY_FLOOD::C2, 0.0192},
      {&VQ_TRAY_FLOOD::C3, -0.434},        {&VQ_TRAY_FLOOD::C4, 1.466},
      {&VQ_TRAY_FLOOD::M_TO_IN, 39.37008}, {&VQ_TRAY_FLOOD::IN_TO_M, 0.0254},
      {&VQ_TRAY_FLOOD::N_TO_MN, 1000.0},   {&VQ_TRAY_FLOOD::KG_PER_CUM_TO_LB_PER_CUFT, 0.062427962},
      {&VQ_TRAY_FLOOD::FT_TO_M, 0.3048},   {&VQ_TRAY_FLOOD::M3_PER_S_TO_GPM, 15850.32324}};
  int n = 4;
  // Each row uses two numbers, the fixing first: C1 takes 4 and 5, C2 takes 6 and 7, and the tenth
  // row ends at 23.
  for (const Fixed& f : kFixed) {
    A.spec(n++, this->*f.member, VQ_SPEC_FIXED);
    A.val(n++, this->*f.member, f.value);
  }
}

// The statements of either block are one statement of the source: all in group +5.
void VQ_TRAY_FLOOD::Fair(EquationSink& s) {
  s.eq(5, "VQ_Eqn5", FLOW_PARAM - FML / Max(R(1e-07), FMV_IN) * pow(RHOMV_IN / RHOML, R(0.5)));
  // Solved for AUX1 this reads C1 * ln(FLOW_PARAM) + C2, so a FLOW_PARAM of 0.1 gives about
  // 0.0346. The floor keeps the logarithm defined at zero flow.
  s.eq(5, "VQ_Eqn6", ln(Max(R(1e-30), FLOW_PARAM)) - (AUX1 - C2) / C1);
  s.eq(5, "VQ_Eqn7", AUX2 - (C3 * FLOW_PARAM + C4));
  s.eq(5, "VQ_Eqn8", AUX3 - Max(R(0.001), AUX1 * exp(AUX2 * HT)));
  s.eq(5, "VQ_Eqn9", HOLE_AREA_CORR - Min(R(1.0), R(0.5) + R(5.0) * HOLE_AREA / ACTIVE_AREA));
  s.eq(5, "VQ_Eqn10", SURFL_CORR - pow(R(50.0) * SURFL, R(0.2)));
  s.eq(5, "VQ_Eqn11", C_SB_FLOOD - AUX3 * HOLE_AREA_CORR * (SURFL_CORR * SYS_FOAM_FAC));
}

void VQ_TRAY_FLOOD::KisterHaas(EquationSink& s) {
  s.eq(5, "VQ_Eqn12", Q_L - FML / *UCF1 / RHOML * M3_PER_S_TO_GPM / (L_WEIR * M_TO_IN));
  s.eq(5, "VQ_Eqn13", A_F - HOLE_AREA / ACTIVE_AREA);
  s.eq(5, "VQ_Eqn14", HOLE_DIA2 - HOLE_DIA * HOLE_DIA);
  s.eq(5, "VQ_Eqn15",
       H_CT_H2O * (I(1) + R(0.0036) * (pow(Max(Q_L, R(1e-05)), R(-0.59)) * pow(A_F, R(-1.79)))) -
           R(0.29) * (IN_TO_M * pow(A_F, R(-0.791)) * pow(HOLE_DIA * M_TO_IN, R(0.833))));
  s.eq(5, "VQ_Eqn16", N - R(0.0231) * (HOLE_DIA * M_TO_IN) / A_F);
  s.eq(5, "VQ_Eqn17", H_CT - H_CT_H2O * pow(R(62.2) / (RHOML * KG_PER_CUM_TO_LB_PER_CUFT), R(0.5) * (R(1.0) - N)));
  s.eq(5, "VQ_Eqn18",
       AUX1 - pow(HOLE_DIA2 * sq(M_TO_IN) * (SURFL * N_TO_MN) / (RHOML * KG_PER_CUM_TO_LB_PER_CUFT), R(0.125)));
  s.eq(5, "VQ_Eqn19", AUX2 - pow(RHOMV_IN / RHOML, R(0.1)));
  s.eq(5, "VQ_Eqn20", AUX3 - pow(HT / H_CT, R(0.5)));
  s.eq(5, "VQ_Eqn21", C_SB_FLOOD - R(0.144) * (FT_TO_M * AUX1 * (AUX2 * AUX3 * SYS_FOAM_FAC)));
}

void VQ_TRAY_FLOOD::Eqns(EquationSink& s) {
  column::MassFlowsAndDensities(s, *this);
  // Any text but "Fair", one outside the valid list included, takes the second correlation.
  if (s.Is(FLOOD_CALC_METH, "Fair")) Fair(s);
  else KisterHaas(s);
  s.eq(6, "VQ_Eqn22", QV_IN - FMV_IN / RHOMV_IN);
  // UCF1 turns the hourly flow into one per second. With QV_IN 3600, ACTIVE_AREA 1 and densities 2
  // and 802, C_SB is sqrt(2 / 800) = 0.05; the root needs RHOML above RHOMV_IN.
  s.eq(7, "VQ_Eqn23", C_SB - QV_IN / (ACTIVE_AREA * *UCF1) * pow(RHOMV_IN / (RHOML - RHOMV_IN), R(0.5)));
  s.eq(8, "VQ_Eqn24", FLOOD_FAC - C_SB / C_SB_FLOOD);
}
