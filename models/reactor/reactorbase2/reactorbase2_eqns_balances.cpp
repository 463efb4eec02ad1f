// Statements 184 to 248: the outlet enthalpy of the single-phase vessels, the mixing rules of the
// two liquids, the tank volume, and the stirred tank's component balances and holdups.
#include "reactorbase2_eqns.h"

namespace reactorbase2_eqns {
namespace reactorbase2_eqns_balances {

// The overall liquid from the two liquids through BETA, the share of liquid 1: density,
// composition, enthalpy and molar weight, statements first to first + 3.
void LiquidMixing(Vessel& m, EquationSink& s, int first) {
  Eq(s, first, R(1.0) - m.RHOL * (m.BETA / m.RHOL1 + (I(1) - m.BETA) / m.RHOL2));
  ForComponents(s, m, [&](const char* i) { Eq(s, first + 1, m.X(i) - (m.BETA * m.X1(i) + (I(1) - m.BETA) * m.X2(i))); });
  Eq(s, first + 2, m.HL - (m.BETA * m.HL1 + (I(1) - m.BETA) * m.HL2));
  Eq(s, first + 3, m.MWL - (m.BETA * m.MWL1 + (I(1) - m.BETA) * m.MWL2));
}

// The plain balance of one phase leaving with its overflow O (B1), the holdup of the one phase
// (H1) and its closing sum (S1), statements first to first + 2.
void OnePhaseBalance(Vessel& m, EquationSink& s, int first, VQ_VarParam& overflow) {
  ForComponents(s, m, [&](const char* i) {
    Eq(s, first, Accumulation(m, m.MC(i)) + ((m.F_OUT + overflow) * m.Z_OUT(i) - m.FOUT * m.ZOUT(i)));
  });
  ForComponents(s, m, [&](const char* i) { Eq(s, first + 1, m.MC(i) - m.M * m.Z_OUT(i)); });
  Eq(s, first + 2, R(-1.0) + Vessel::kProductFractions.List(s, m));
}

// MC from the true-component holdup MCP and the generation GEN (T2).
void TrueHoldups(Vessel& m, EquationSink& s, int number) {
  ForComponents(s, m, [&](const char* i) {
    Eq(s, number, m.MC(i) - (m.MCP(i) * (R(1.0) + m.GEN(i)) + *m.TOL_MCP * m.GEN(i)));
  });
}

// The liquid and vapour holdups of the components (H2) and their total (S2).
void TwoPhaseHoldups(Vessel& m, EquationSink& s, int first) {
  ForComponents(s, m, [&](const char* i) { Eq(s, first, m.MC(i) - (m.ML * m.X(i) + m.MV * m.Y(i))); });
  Eq(s, first + 1, m.M - Vessel::kHoldups.List(s, m));
}

// The plain balance of a vessel with liquid and vapour outlets (B2), then H2 and S2.
void TwoPhaseBalance(Vessel& m, EquationSink& s, int first) {
  ForComponents(s, m, [&](const char* i) {
    Eq(s, first,
       Accumulation(m, m.MC(i)) +
           ((m.FL_OUT + m.FL_OVERFLOW) * m.X(i) + ((m.FV_OUT + m.FV_OVERFLOW) * m.Y(i) - m.FOUT * m.ZOUT(i))));
  });
  TwoPhaseHoldups(m, s, first + 1);
}

using vq_reactor::Holdup;
using vq_reactor::Share;

}  // namespace reactorbase2_eqns_balances

using namespace reactorbase2_eqns_balances;

void OutletEnthalpyAndMixing(Vessel& m, EquationSink& s) {
  if (PhasesIn(s, m, "Solid-Only")) Eq(s, 184, m.H_OUT - m.H);
  else if (PhasesIn(s, m, "Vapor-Only")) Eq(s, 185, m.H_OUT - m.HV);
  else if (PhasesIn(s, m, "Liquid-Only")) Eq(s, 186, m.H_OUT - m.HL);

  if (PhasesIn(s, m, "Liquid-FreeWater")) {
    Eq(s, 187, m.BETA - m.LF1);
    LiquidMixing(m, s, 188);
  } else if (PhasesIn(s, m, "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater")) {
    Call<192>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.LF1, m.LF, m.BETA); });
    LiquidMixing(m, s, 193);
    if (!TypeIs(s, m, "CSTR")) Eq(s, 197, m.LF + (R(-1.0) + m.VF));
  }

  // Both forms register V_TANK and V; only the margin tells them apart.
  if (TypeIs(s, m, "CSTR")) {
    if (s.Decide("PFLAG", s.Value(m.PFLAG))) Eq(s, 198, m.V_TANK - R(1.05) * m.V);
    else Eq(s, 199, m.V_TANK - m.V);
  }
}

void StirredBalances(Vessel& m, EquationSink& s) {
  if (PhasesIn(s, m, "Solid-Only")) {
    OnePhaseBalance(m, s, 200, m.FS_OVERFLOW);
  } else if (PhasesIn(s, m, "Vapor-Only")) {
    OnePhaseBalance(m, s, 203, m.FV_OVERFLOW);
  } else if (PhasesIn(s, m, "Liquid-Only")) {
    if (s.Is(m.TRUECOMPS, "YES")) {
      // The balance integrates MCP, held to MC by a fictitious controller on GEN.
      ForComponents(s, m, [&](const char* i) {
        Eq(s, 206,
           Accumulation(m, m.MCP(i)) -
               (m.FOUT * m.ZOUT(i) - (m.F_OUT + m.FL_OVERFLOW) * m.Z_OUT(i) + *m.KTC * m.M * m.GEN(i)));
      });
      TrueHoldups(m, s, 207);
      ForComponents(s, m, [&](const char* i) { Eq(s, 208, m.MC(i) - m.M * m.Z_OUT(i)); });
      Eq(s, 209, R(-1.0) + Vessel::kProductFractions.List(s, m));
    } else {
      OnePhaseBalance(m, s, 210, m.FL_OVERFLOW);
    }
  } else if (PhasesIn(s, m, "Liquid-FreeWater")) {
    OnePhaseBalance(m, s, 213, m.FL_OVERFLOW);
  } else if (PhasesIn(s, m, "Vapor-Liquid")) {
    if (s.Is(m.TRUECOMPS, "YES")) {
      ForComponents(s, m, [&](const char* i) {
        Eq(s, 216,
           Accumulation(m, m.MCP(i)) - (m.FOUT * m.ZOUT(i) - (m.FV_OUT + m.FV_OVERFLOW) * m.Y(i) -
                                        (m.FL_OUT + m.FL_OVERFLOW) * m.X(i) + *m.KTC * m.M * m.GEN(i)));
      });
      TrueHoldups(m, s, 217);
      TwoPhaseHoldups(m, s, 218);
    } else {
      TwoPhaseBalance(m, s, 220);
    }
  } else if (PhasesIn(s, m, "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater")) {
    TwoPhaseBalance(m, s, 223);
  }
}

void StirredHoldups(Vessel& m, EquationSink& s) {
  if (PhasesIn(s, m, "Solid-Only")) {
    Eq(s, 226, Holdup(m.M, m.RHO, m.VS));
  } else if (PhasesIn(s, m, "Vapor-Only")) {
    Eq(s, 227, Holdup(m.M, m.RHOV, m.V));
  } else if (PhasesIn(s, m, "Liquid-Only")) {
    Eq(s, 228, Holdup(m.M, m.RHOL, m.VL));
  } else if (PhasesIn(s, m, "Liquid-FreeWater")) {
    Eq(s, 229, Holdup(m.ML1, m.RHOL1, m.VL1));
    Eq(s, 230, Holdup(m.ML2, m.RHOL2, m.VL2));
    Eq(s, 231, Share(m.ML1, m.LF1, m));
    Eq(s, 232, Share(m.ML2, m.LF2, m));
    Eq(s, 233, m.VL - (m.VL1 + m.VL2));
  } else if (PhasesIn(s, m, "Vapor-Liquid")) {
    Eq(s, 234, Holdup(m.ML, m.RHOL, m.VL));
    Eq(s, 235, Holdup(m.MV, m.RHOV, m.VV));
    Eq(s, 236, m.V - (m.VL + m.VV + m.VSOLID));
    Eq(s, 237, Share(m.ML, m.LF, m));
    Eq(s, 238, Share(m.MV, m.VF, m));
  } else if (PhasesIn(s, m, "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater")) {
    Eq(s, 239, Holdup(m.ML, m.RHOL, m.VL));
    Eq(s, 240, Holdup(m.MV, m.RHOV, m.VV));
    Eq(s, 241, Holdup(m.ML1, m.RHOL1, m.VL1));
    Eq(s, 242, Holdup(m.ML2, m.RHOL2, m.VL2));
    Eq(s, 243, m.V - (m.VL + m.VV + m.VSOLID));
    Eq(s, 244, m.ML - (m.ML1 + m.ML2));
    Eq(s, 245, Share(m.ML1, m.LF1, m));
    Eq(s, 246, Share(m.ML2, m.LF2, m));
    Eq(s, 247, Share(m.MV, m.VF, m));
    Eq(s, 248, Share(m.ML, m.LF, m));
  }
}

}  // namespace reactorbase2_eqns
