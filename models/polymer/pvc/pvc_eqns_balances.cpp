// Statements 166 to 198, the dynamic model's start: the charge basis, the vapour outlet, the
// component mole balances, the split of the holdup into vapour, two liquids and the polymer phase
// with their volumes, the slurry outlet, the vent, and the phases' component holdups and mass
// fractions. The mass fractions and the charge are the initialisation branch's own statements.
#include "pvc_eqns_phases.h"

namespace vq_pvc {

void Charge(EquationSink& s, Pvc& m, int holdups) {
  if (s.Is(m.CHARGESPEC, "Holdups")) ModeEq(s, holdups, m.MM - List(s, m, pvc_sums::kMasses));
  else ModeEq(s, holdups + 1, R(-1.0) + List(s, m, pvc_sums::kMassFractions));
}

void MassFractions(EquationSink& s, Pvc& m, int number, VQ_ARRAY_S<VQ_MASSFRACTION>& x, VQ_MOLWEIGHT& weight,
                   VQ_ARRAY_S<VQ_MOLEFRACTION>& fractions) {
  for (VQ_StringSetIter i(Components(s, m)); i.Next();) {
    const char* c = s.Value(i);
    ModeEq(s, number, x(c) * weight - fractions(c) * m.MWC(c));
  }
}

namespace {

// held(c) = holdup * fractions(c): a phase's component holdups, for every component.
void PhaseHoldups(EquationSink& s, Pvc& m, int number, VQ_ARRAY_S<VQ_HOLDUP_MOL>& held, VQ_VarParam& holdup,
                  VQ_ARRAY_S<VQ_MOLEFRACTION>& fractions) {
  for (VQ_StringSetIter i(Components(s, m)); i.Next();) {
    const char* c = s.Value(i);
    ModeEq(s, number, held(c) - holdup * fractions(c));
  }
}

// The condensed phases' holdup, (ML1 + ML2) + MLP, which the slurry outlet carries.
Expr Slurry(Pvc& m) { return (m.ML1 + m.ML2) + m.MLP; }

// The vent: a valve with reverse flow, a valve whose pressure drop is limited, or none.
void Vent(Pvc& m, EquationSink& s) {
  VQ_MATERIALPORT& out = m.OUT_V;
  if (!s.Is(m.VENT_VALVE, "Yes")) return ModeEq(s, 194, out.P - m.P);
  if (s.Is(m.REVERSE_VENT, "Yes")) return ModeEq(s, 190, out.F - m.CV * (m.P - out.P));
  ModeEq(s, 191, m.PDROPR + (out.P - m.P));
  Call<192>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.PDROPR);
    a.Argument(0.0);
    a.Argument(10.0);
    a.Argument(m.PDROP);
  });
  ModeEq(s, 193, out.F - m.CV * m.PDROP);
}

}  // namespace

void MaterialBalances(Pvc& m, EquationSink& s) {
  Charge(s, m, 166);
  const WVValue& components = Components(s, m);
  VQ_MATERIALPORT& vapour = m.OUT_V;
  VQ_MATERIALPORTTBX& slurry = m.OUT_L;
  ModeEq(s, 168, vapour.T - m.T);
  for (VQ_StringSetIter i = Common(s.Value(vapour.ComponentList().Components()), components); i.Next();) {
    const char* c = s.Value(i);
    ModeEq(s, 169, vapour.Z(c) - m.Y(c));
  }
  ModeEq(s, 170, vapour.H - m.HV);
  ModeEq(s, 171, R(-1.0) + vapour.FRAC);
  for (VQ_StringSetIter i(components); i.Next();) {
    const char* c = s.Value(i);
    auto* z = s.Element(slurry.Z, c);
    if (!z) continue;
    Expr feeds = pvc_sums::kLists[pvc_sums::kFeedFraction].List(s, m, {vq_frame::Index{c}});
    ModeEq(s, 172, der(m.MC(c)) / m.SC_MC(c) -
                   (((std::move(feeds) - (vapour.F * m.Y(c))) - (slurry.F * *z)) + m.RATES(c)) / m.SC_MC(c));
  }
  for (VQ_StringSetIter i(components); i.Next();) {
    const char* c = s.Value(i);
    ModeEq(s, 173, m.MC(c) / m.SC_MC(c) -
                   (((m.MV * m.Y(c)) + (m.ML1 * m.X1(c))) + ((m.ML2 * m.X2(c)) + (m.MLP * m.XP(c)))) / m.SC_MC(c));
  }
  ModeEq(s, 174, m.M - ((m.ML1 + m.ML2) + (m.MLP + m.MV)));
  ModeEq(s, 175, m.LF - (m.LF1 + m.LF2));
  Call<176>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.LF1);
    a.Argument(m.LF);
    a.Argument(m.BETA);
  });
  ModeEq(s, 177, m.V - (m.VSLURRY + m.VV));
  ModeEq(s, 178, m.MV - m.VV * m.RHOV);
  ModeEq(s, 179, m.MV - (m.M - m.MLP) * m.VF);
  ModeEq(s, 180, m.VSLURRY - ((m.VL1 + m.VL2) + m.VP));
  // Both sides scaled by 1000.0, as the model states them: not folded.
  ModeEq(s, 181, (R(1000.0) * m.MLP) / m.RHOLP - R(1000.0) * m.VP);
  ModeEq(s, 182, m.ML1 - m.VL1 * m.RHOL1);
  ModeEq(s, 183, m.ML2 - m.VL2 * m.RHOL2);
  ModeEq(s, 184, m.ML1 - (m.M - m.MLP) * m.LF1);
  ModeEq(s, 185, m.MLP - Slurry(m) * m.LFP);
  PhaseHoldups(s, m, 186, m.MCM, m.ML1, m.X1);
  MassFractions(s, m, 187, m.XMM, m.MWL1, m.X1);
  // The port's components intersected with C three times: the one intersection.
  for (VQ_StringSetIter i = Common(s.Value(slurry.ComponentList().Components()), components); i.Next();) {
    const char* c = s.Value(i);
    ModeEq(s, 188, slurry.Z(c) * Slurry(m) - (((m.ML1 * m.X1(c)) + (m.ML2 * m.X2(c))) + (m.MLP * m.XP(c))));
  }
  ModeEq(s, 189, slurry.H * Slurry(m) - (((m.ML1 * m.HL1) + (m.ML2 * m.HL2)) + (m.MLP * m.HLP)));
  Vent(m, s);
  PhaseHoldups(s, m, 195, m.MCA, m.ML2, m.X2);
  PhaseHoldups(s, m, 196, m.MCP, m.MLP, m.XP);
  MassFractions(s, m, 197, m.XMP, m.MWP, m.XP);
  MassFractions(s, m, 198, m.XMA, m.MWL2, m.X2);
}

}  // namespace vq_pvc
