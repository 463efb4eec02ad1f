// Statements 199 to 232: the energy balance and, by HEATTRANSFERMODEL, the jacket temperature
// held at the reactor's, the minimum cooling-water flow, or the full heat-transfer model with the
// reactor-side film from the impeller's correlation over the slurry's properties.
#include "pvc_calls.h"
#include "pvc_eqns_heat.h"

namespace vq_pvc {
namespace heat {
namespace {

// The inflow of enthalpy over every connection of the feed multiport.
Expr FeedEnthalpy(Pvc& m, EquationSink& s) {
  const WVValue& feeds = s.Value(m.IN_F.ConnectionSet());
  return ListOver(EOP_SIGMA, Common(feeds, feeds), [&](VQ_StringSetIter& k) {
    auto& feed = m.IN_F.CONNECTION(s.Value(k));
    return feed.F * feed.H;
  });
}

void Balance(Pvc& m, EquationSink& s) {
  Eq(s, kModeGroup, 200, der(m.E) + (m.OUT_L.F * m.OUT_L.H + (m.OUT_V.F * m.HV - (m.Q + FeedEnthalpy(m, s)))));
  Eq(s, kModeGroup, 201,
     m.E + (R(0.0001) * (m.P * m.V) - ((m.MV * m.HV + m.ML1 * m.HL1) + (m.ML2 * m.HL2 + m.MLP * m.HLP))));
}

// The minimum water flow that takes up QMAX between TCOLD and TCOLD + TAPPROACH.
void MinimumFlow(Pvc& m, EquationSink& s) {
  Eq(s, kModeGroup, 203, m.QMAX / (m.FMIN / m.MW_WATER + m.EPS) + (m.OUT_J.H - m.IN_J.H));
  Eq(s, kModeGroup, 204, m.OUT_J.T - (m.TCOLD + m.TAPPROACH));
  Eq(s, kModeGroup, 205, Fix(m.OUT_J.P, 1.0));
  // Every outlet fraction at 1: sound only for a cooling list of one component, kept as built.
  for (VQ_StringSetIter c(CoolingNames(m, s)); c.Next();) Eq(s, kModeGroup, 206, Fix(m.OUT_J.Z(s.Value(c)), 1.0));
  Call<207>(s, m, [&](ProcedureArgs& a) { CoolingState(m, s, a, m.OUT_J.T, m.OUT_J.H); });
  Call<208>(s, m, [&](ProcedureArgs& a) { CoolingState(m, s, a, m.TCOLD, m.IN_J.H); });
}

// FIMP, AIMP and BIMP from the impeller table, at the element the option's text names.
void ImpellerCoefficients(Pvc& m, EquationSink& s) {
  const char* impeller = s.Value(m.IMPELLERTYPE);
  struct Row {
    int number;
    VQ_NOTYPE& coefficient;
    VQ_ARRAY_S<VQ_REALPARAMETER>& table;
  };
  for (const Row& r : {Row{209, m.FIMP, m.DBFIMP}, Row{210, m.AIMP, m.DBAIMP}, Row{211, m.BIMP, m.DBBIMP}})
    if (VQ_REALPARAMETER* e = s.Element(r.table, impeller)) Eq(s, kModeGroup, r.number, r.coefficient - *e);
}

void Duties(Pvc& m, EquationSink& s) {
  Eq(s, kModeGroup, 212, m.Q_J - m.U_J * m.AMAX_J * (*m.KW_TO_GJ_HR * m.VSLURRY) / m.V * (m.OUT_J.T - m.T));
  if (s.Is(m.BAFFLES, "Yes")) {
    Eq(s, kModeGroup, 213, m.Q_B - m.U_B * m.A_B * (m.T_B - m.T));
    Eq(s, kModeGroup, 214, m.Q - (m.Q_J + m.Q_B));
  } else {
    Eq(s, kModeGroup, 215, m.Q - m.Q_J);
  }
}

// The overall coefficient and the reactor-side film over the slurry's properties.
void ReactorSide(Pvc& m, EquationSink& s) {
  Eq(s, kModeGroup, 216,
     m.U_J - R(1.0) / ((I(1) / m.H_R + I(1) / m.H_J) +
                       ((R(1000.0) * m.L_J / m.K_J + R(1000.0) * m.L_PVC / m.K_PVC) + I(1) / m.H_FJ)));
  Eq(s, kModeGroup, 217, R(0.0001) * m.NU_R - R(0.0001) * (m.FIMP * pow(m.RE_R, m.AIMP) * pow(m.PR_R, m.BIMP)));
  Eq(s, kModeGroup, 218, m.H_R - R(0.001) * (m.NU_R * m.K_MIX) / m.D);
  Eq(s, kModeGroup, 219,
     R(1e-06) * m.RE_R - R(1.6666666666666667e-08) * (sq(m.DIMP) * m.RPM * m.DENS_MIX) / (R(0.001) * m.VIS_MIX));
  Eq(s, kModeGroup, 220, R(0.001) * m.DENS_MIX - R(0.001) * m.MSLURRY / m.VSLURRY);
  Eq(s, kModeGroup, 221, m.MWMIX - m.MSLURRY / (m.ML1 + m.ML2 + m.MLP));
  Eq(s, kModeGroup, 222, I(1) - (m.ML1 * m.MWL1 + m.ML2 * m.MWL2 + m.MLP * m.MWP) / m.MSLURRY);
  const WVValue& components = Names(s, m.ComponentList());
  Call<223>(s, m, [&](ProcedureArgs& a) { PropertyState(s, a, m.T, m.P, components, m.X2, m.VIS_WATER); });
  Eq(s, kModeGroup, 224, m.VIS_MIX - m.VIS_WATER * (I(1) + (R(2.5) * m.PHI + R(7.54) * sq(m.PHI))));
  Eq(s, kModeGroup, 225, m.PHI - m.VP / m.VSLURRY);
  Eq(s, kModeGroup, 226, m.PR_R - m.CP_MIX / m.MWMIX * m.VIS_MIX / m.K_MIX);
  Call<227>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.T);
    a.Argument(m.P);
    ArrayArgument(s, a, m.OUT_L.Z, Names(s, m.OUT_L.ComponentList()));
    a.Argument(m.ZMOMC);
    ArrayArgument(s, a, m.SFLOWC, s.Value(m.SEGMENTS));
    a.Argument(m.SMOMC);
    a.Argument(m.CP_MIX);
  });
  // Maxwell's conductivity of polymer dispersed in water.
  Eq(s, kModeGroup, 228,
     m.K_MIX - m.K_W * (I(2) * m.K_W + m.K_PVC - I(2) * (m.PHI * (m.K_W - m.K_PVC))) /
                   (I(2) * m.K_W + m.K_PVC + m.PHI * (m.K_W - m.K_PVC)));
  Eq(s, kModeGroup, 229, Fix(m.K_PVC, 0.164));
  Call<230>(s, m, [&](ProcedureArgs& a) { PropertyState(s, a, m.T, m.P, components, m.X2, m.K_W); });
  Call<231>(s, m, [&](ProcedureArgs& a) { CoolingState(m, s, a, m.OUT_J.T, m.VIS_J); });
  Call<232>(s, m, [&](ProcedureArgs& a) { CoolingState(m, s, a, m.OUT_J.T, m.KW_J); });
}

}  // namespace

const WVValue& CoolingNames(Pvc& m, EquationSink& s) { return Names(s, m.OUT_J.ComponentList()); }

void CoolingState(Pvc& m, EquationSink& s, ProcedureArgs& a, VQ_VarParam& t, VQ_VarParam& out) {
  PropertyState(s, a, t, m.OUT_J.P, CoolingNames(m, s), m.OUT_J.Z, out);
}

void PropertyState(EquationSink& s, ProcedureArgs& a, VQ_VarParam& t, VQ_VarParam& p, const WVValue& names,
                   VQ_ARRAY_S<VQ_MOLEFRACTION>& z, VQ_VarParam& out) {
  a.Argument(t);
  a.Argument(p);
  ArrayArgument(s, a, z, names);
  a.Argument(out);
}

}  // namespace heat

// Statements 199 to 232, then the jacket in the full model. "Duty Only" is compared before
// "Calc Fmin"; a text outside the valid list builds the full model (the driver refuses such texts).
void EnergyBalance(Pvc& m, EquationSink& s) {
  if (s.Is(m.HEATTRANSFERMODEL, "Constant T")) {
    Eq(s, kModeGroup, 199, m.T_J - m.T);
    return;
  }
  heat::Balance(m, s);
  if (s.Is(m.HEATTRANSFERMODEL, "Duty Only") || s.Is(m.HEATTRANSFERMODEL, "Calc Fmin")) {
    Eq(s, kModeGroup, 202, m.T_J - m.T);
    if (s.Is(m.HEATTRANSFERMODEL, "Calc Fmin")) heat::MinimumFlow(m, s);
    return;
  }
  if (!s.Is(m.IMPELLERTYPE, "Custom")) heat::ImpellerCoefficients(m, s);
  heat::Duties(m, s);
  heat::ReactorSide(m, s);
  Jacket(m, s);
}

}  // namespace vq_pvc
