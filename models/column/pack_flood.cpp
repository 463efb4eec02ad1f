#include "pack_flood.h"

#include "flood_shared.h"
#include "kelbrin_procedures.h"


namespace {
constexpr int kWaterDensity = 137818872;  // the call site of the water density
}  // namespace

void VQ_PACK_FLOOD::AssignValues(Assigner& A) {
  auto fixed = [&](int n, VQ_Variable& v, double value) {
    A.spec(n, v, VQ_SPEC_FIXED);
    A.val(n + 1, v, value);
  };
  A.val(1, *EPS, 1e-05);
  A.val(2, *T_MAX, 9726.85);
  A.val(3, *T_MIN, -253.15);
  A.val(4, *UCF1, 3600.0);
  A.val(5, *UCF7, 9.80665);
  A.val(6, *WATERID, "Water");
  A.val(7, T.UPPER(), (*T_MAX).v());
  A.val(8, T.LOWER(), (*T_MIN).v());
  VQ_STRINGSET& components = ComponentList();
  Z_H2O.ForEachOver(components.v(), [&](VQ_MOLEFRACTION& z) { A.spec(9, z, VQ_SPEC_FIXED); });
  A.val(10, SYS_FOAM_FAC, 1.0);
  const double flood[] = {-3.897876, -1.082719, -0.08062004, 0.007572277, -0.004894856, -0.001011905};
  VQ_REALVARIABLE* coefficients[] = {&C1, &C2, &C3, &C4, &C5, &C6};
  for (int k = 0; k < 6; ++k) fixed(11 + 2 * k, *coefficients[k], flood[k]);
  A.val(23, G_FLOOD.LOWER(), 0.0);
  A.val(24, G_FLOOD2.LOWER(), 0.0);
  // XUB takes the smaller value and XLB the larger; neither enters an equation.
  fixed(25, XUB, -4.60517);
  fixed(27, XLB, 2.302585);
  A.val(29, CALC_RHOM_H2O, "No");
  fixed(30, IN_TO_M, 0.0254);
  fixed(32, FT_TO_M, 0.3048);
  A.spec(34, C0, VQ_SPEC_FREE);  // a kind and no value
  fixed(35, C2LEVA, 0.75);
  // Pure water for the density procedure. A list without the component that WATERID names has
  // no Z_H2O(w): the array refuses statement 38 and records it.
  if (WVValue::CompareCI(FLOOD_CALC_METH.v(), "Eckert") == 0 && WVValue::CompareCI(CALC_RHOM_H2O.v(), "Yes") == 0) {
    const char* water = (*WATERID).v();
    VQ_StrSetValue others(components.v());
    others -= water;
    for (VQ_StringSetIter c(others); c.Next();) A.val(37, Z_H2O(c.v()), 0.0);
    A.val(38, Z_H2O(water), 1.0);
  }
}

void VQ_PACK_FLOOD::Eckert(EquationSink& s) {
  if (s.Is(CALC_RHOM_H2O, "Yes")) {
    s.call(5, "VQ_Eqn5", kWaterDensity, 0, Proc<VQProc_PDENS_MASS_LIQ>(0, ComponentList()), [&](ProcedureArgs& a) {
      const WVValue& components = s.Value(ComponentList().Components());
      a.Argument(T);
      a.Argument(P);
      a.Argument();
      a.SetDimensionSize(components.SetSize());
      for (VQ_StringSetIter c(components); c.Next();) a.Element(Z_H2O(s.Value(c)));
      a.Argument(RHOM_H2O);
    });
  } else {
    s.eq(5, "VQ_Eqn6", R(-1000.0) + RHOM_H2O);
  }
  s.eq(5, "VQ_Eqn7", PHI - RHOM_H2O / RHOML);
  s.eq(5, "VQ_Eqn8", FLOW_PARAM - FML / Max(R(1e-07), FMV_IN) * pow(RHOMV_IN / RHOML, R(0.5)));
  s.eq(5, "VQ_Eqn9", ln(Max(R(1e-30), FLOW_PARAM)) - X);
  s.eq(5, "VQ_Eqn10", Y - (C1 + X * (C2 + X * (C3 + X * (C4 + X * (C5 + X * C6))))));
  s.eq(5, "VQ_Eqn11", Y_FLOOD - exp(Min(I(70), Y)));
  s.eq(5, "VQ_Eqn12", G_FLOOD2 - Min(R(10000000000.0), R(0.012786255) * (Y_FLOOD * RHOMV_IN * (RHOML * *UCF7)) /
                                                            (PACK_FAC * PHI * pow(VISCL, R(0.2)))));
  s.eq(5, "VQ_Eqn13", Max(G_FLOOD2, R(1e-05)) - G_FLOOD * G_FLOOD);
}

void VQ_PACK_FLOOD::KisterGill(EquationSink& s) {
  s.eq(5, "VQ_Eqn14", R(-1000.0) + RHOM_H2O);
  s.eq(5, "VQ_Eqn15", P_DROP_FLOOD_IN_H2O_PER_FT - R(0.115) * pow(PACK_FAC * FT_TO_M, R(0.7)));
  s.eq(5, "VQ_Eqn16",
       P_DROP_FLOOD / HT - R(1e-05) * (P_DROP_FLOOD_IN_H2O_PER_FT * IN_TO_M * (*UCF7 * RHOM_H2O)) / FT_TO_M);
  if (s.Is(PRESSFLOW, "AD")) {
    s.eq(5, "VQ_Eqn17", P_DROP_FLOOD * RHOV_IN - FV_IN_FLOOD * (FV_IN_FLOOD + *EPS) * C0);
  } else if (s.Is(PRESSFLOW, "Leva")) {
    s.eq(5, "VQ_Eqn18", R(401.86465198521137) * P_DROP_FLOOD / (R(3.280839895013123) * HT) -
                            R(0.6719691166759927) * (C2LEVA * RHOMV_IN * (UGFLOOD * Max(UGFLOOD, R(1e-05)))));
    s.eq(5, "VQ_Eqn19", I(3600) * (UGFLOOD * RHOV_IN * ACTIVE_AREA) - FV_IN_FLOOD);
  }
  s.eq(5, "VQ_Eqn20", FV_IN_FLOOD * MWV_IN - G_FLOOD * ACTIVE_AREA * *UCF1);
}

void VQ_PACK_FLOOD::Eqns(EquationSink& s) {
  column::MassFlowsAndDensities(s, *this);
  // Any other method adds no flood-point equation.
  if (s.Is(FLOOD_CALC_METH, "Eckert")) Eckert(s);
  else if (s.Is(FLOOD_CALC_METH, "Kister-Gill")) KisterGill(s);
  s.eq(6, "VQ_Eqn21", G * ACTIVE_AREA - FMV_IN / *UCF1);
  s.eq(7, "VQ_Eqn22", VEL * RHOMV_IN - G);
  s.eq(8, "VQ_Eqn23", CS - VEL * pow(RHOMV_IN / (RHOML - RHOMV_IN), R(0.5)));
  s.eq(9, "VQ_Eqn24", VEL_FLOOD - Min(R(100000.0), G_FLOOD / RHOMV_IN));
  s.eq(10, "VQ_Eqn25", CS_FLOOD - Min(R(100000.0), VEL_FLOOD * pow(RHOMV_IN / (RHOML - RHOMV_IN), R(0.5))));
  s.eq(11, "VQ_Eqn26", FLOOD_FAC - G / (G_FLOOD * SYS_FOAM_FAC));
}
