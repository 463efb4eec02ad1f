// Statements 114 to 165, the initialisation branch: a consistent starting charge from the jacket
// temperature, the charge basis, a three-phase flash of the charge, the phases' holdups, densities
// and volumes, the slurry outlet, the polymer's starting attributes and the partition of the other
// components into the polymer phase. No time derivative: the state is stated algebraically.
#include "pvc_eqns_phases.h"

namespace vq_pvc {

namespace {

// The lists of one component array over the model's components, as procedure arguments.
void ComponentArgument(ProcedureArgs& a, EquationSink& s, Pvc& m, VQ_ARRAY_S<VQ_MOLEFRACTION>& x) {
  const WVValue& c = Components(s, m);
  a.Argument();
  a.SetDimensionSize(SizeOfSet(c));
  for (VQ_StringSetIter i(c); i.Next();) a.Element(x(s.Value(i)));
}

// The molar weight of one phase from its mole fractions.
template <int N>
void MolarWeight(EquationSink& s, Pvc& m, VQ_ARRAY_S<VQ_MOLEFRACTION>& x, VQ_MOLWEIGHT& weight) {
  Call<N>(s, m, [&](ProcedureArgs& a) {
    ComponentArgument(a, s, m, x);
    a.Argument(weight);
  });
}

// A phase's molar density from T, P and its mole fractions.
template <int N>
void Density(EquationSink& s, Pvc& m, VQ_ARRAY_S<VQ_MOLEFRACTION>& x, VQ_VarParam& density) {
  Call<N>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.T);
    a.Argument(m.P);
    ComponentArgument(a, s, m, x);
    a.Argument(density);
  });
}

// XMP(c) = K(c) * X(c) over the loop given: the partition of c into the polymer phase.
void Partition(EquationSink& s, Pvc& m, int number, VQ_StringSetIter i, VQ_ARRAY_S<VQ_K_VALUE>& k,
               VQ_ARRAY_S<VQ_MASSFRACTION>& x) {
  while (i.Next()) {
    const char* c = s.Value(i);
    if (auto* kc = s.Element(k, c)) ModeEq(s, number, m.XMP(c) - *kc * x(c));
  }
}

void ChargeAndFlash(Pvc& m, EquationSink& s) {
  ModeEq(s, 114, m.T_J - m.T);
  const WVValue& components = Components(s, m);
  Charge(s, m, 115);
  Call<117>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.T);
    a.Argument(m.VF);
    ComponentArgument(a, s, m, m.Z);
    a.Argument(m.RIGOR);
    a.Argument(m.P);
    ComponentArgument(a, s, m, m.Y);
    ComponentArgument(a, s, m, m.X1);
    ComponentArgument(a, s, m, m.X2);
    a.Argument(m.LF2);
    a.Argument(m.HV);
    a.Argument(m.HL1);
    a.Argument(m.HL2);
  });
  // (C - POLYMER) intersected with C twice: the intersections keep every member of the difference.
  for (VQ_StringSetIter i = Remaining(components, s.Value(m.POLYMER)); i.Next();) {
    const char* c = s.Value(i);
    ModeEq(s, 118, m.Y(c) - m.K1(c) * m.X1(c));
  }
  for (VQ_StringSetIter i = Remaining(components, s.Value(m.POLYMER)); i.Next();) {
    const char* c = s.Value(i);
    ModeEq(s, 119, m.Y(c) - m.K2(c) * m.X2(c));
  }
  MassFractions(s, m, 120, m.XMM, m.MWL1, m.X1);
  MassFractions(s, m, 121, m.XMA, m.MWL2, m.X2);
  MassFractions(s, m, 122, m.XMP, m.MWP, m.XP);
  MolarWeight<123>(s, m, m.X1, m.MWL1);
  MolarWeight<124>(s, m, m.X2, m.MWL2);
  MolarWeight<125>(s, m, m.XP, m.MWP);
  // C intersected with (C - POLYMER): the members of C outside POLYMER, in C's order.
  for (VQ_StringSetIter i = Remaining(components, s.Value(m.POLYMER)); i.Next();) {
    const char* c = s.Value(i);
    ModeEq(s, 126, m.MC(c) - m.Z(c) * m.M);
  }
  for (VQ_StringSetIter p(s.Value(m.POLYMER)); p.Next();)
    if (auto* z = s.Element(m.Z, s.Value(p))) ModeEq(s, 127, Zero(*z));
  ModeEq(s, 128, R(-1.0) + ((m.VF + m.LF1) + m.LF2));
  ModeEq(s, 129, m.ML1 - m.LF1 * m.M);
  ModeEq(s, 130, m.ML2 - m.LF2 * m.M);
  ModeEq(s, 131, m.MV - m.VF * m.M);
  Density<132>(s, m, m.X2, m.RHOL2);
  Density<133>(s, m, m.Y, m.RHOV);
  ModeEq(s, 134, m.ML1 - m.RHOL1 * m.VL1);
  ModeEq(s, 135, m.ML2 - m.RHOL2 * m.VL2);
  ModeEq(s, 136, m.MV - m.RHOV * m.VV);
  ModeEq(s, 137, m.ML - (m.ML1 + m.ML2));
  ModeEq(s, 138, m.VL - (m.VL1 + m.VL2));
  ModeEq(s, 139, m.ML - m.RHOL * m.VL);
  ModeEq(s, 140, m.VSLURRY - m.VL);
  ModeEq(s, 141, m.V - (m.VL + m.VV));
  for (VQ_StringSetIter i = Common(s.Value(m.OUT_L.ComponentList().Components()), components); i.Next();) {
    const char* c = s.Value(i);
    ModeEq(s, 142, m.OUT_L.Z(c) * (m.LF1 + m.LF2) - ((m.LF1 * m.X1(c)) + (m.LF2 * m.X2(c))));
  }
  ModeEq(s, 143, m.OUT_L.H * (m.LF1 + m.LF2) - ((m.LF1 * m.HL1) + (m.LF2 * m.HL2)));
}

void PolymerAndPartition(Pvc& m, EquationSink& s) {
  ModeEq(s, 144, R(-1000.0) + m.DPN);
  ModeEq(s, 145, R(-2.0) + m.PDI);
  ModeEq(s, 146, m.MWSEG - List(s, m, pvc_sums::kSegmentFractionWeight));
  auto* sflowScale = s.Element(m.POLSCALES, "SFLOW");
  auto* zmomScale = s.Element(m.POLSCALES, "ZMOM");
  auto* smomScale = s.Element(m.POLSCALES, "SMOM");
  for (VQ_StringSetIter i(s.Value(m.SEGMENTS)); i.Next();) {
    const char* g = s.Value(i);
    if (auto* flow = s.Element(m.MSG, g, "SFLOW"); flow && sflowScale)
      ModeEq(s, 147, R(99999.99999999999) * ((*sflowScale * *flow) * m.MWSEG) - m.SFRAC(g));
    ModeEq(s, 148, R(0.001) * (m.SFLOWC(g) * m.MWSEG) - m.SFRAC(g));
  }
  auto* zmom = s.Element(m.MSC, "ZMOM");
  auto* smom = s.Element(m.MSC, "SMOM");
  if (zmom && sflowScale && zmomScale)
    ModeEq(s, 149, m.DPN * *zmom - (*sflowScale * List(s, m, pvc_sums::kSegmentAttributes)) / *zmomScale);
  if (smom && sflowScale && smomScale)
    ModeEq(s, 150, (m.DPN * m.PDI) * List(s, m, pvc_sums::kSegmentAttributes) - (*smomScale * *smom) / *sflowScale);
  if (zmom && zmomScale) ModeEq(s, 151, m.ZMOMC - R(99999999.99999999) * (*zmomScale * *zmom));
  if (smom && smomScale) ModeEq(s, 152, m.SMOMC - R(99999.99999999999) * (*smomScale * *smom));
  if (auto* port = s.Element(m.OUT_L.POLSCALAR, "ZMOM"); port && zmomScale)
    ModeEq(s, 153, *port - (R(0.001) * m.ZMOMC) / *zmomScale);
  for (VQ_StringSetIter i(s.Value(m.SEGMENTS)); i.Next();) {
    const char* g = s.Value(i);
    if (auto* port = s.Element(m.OUT_L.POLSEG, g, "SFLOW"); port && sflowScale)
      ModeEq(s, 154, *port - (R(0.001) * m.SFLOWC(g)) / *sflowScale);
  }
  if (auto* port = s.Element(m.OUT_L.POLSCALAR, "SMOM"); port && smomScale) ModeEq(s, 155, *port - m.SMOMC / *smomScale);
  ModeEq(s, 156, Zero(m.MASS_POL_MON));
  ModeEq(s, 157, Zero(m.MASS_POL_POL));
  for (VQ_StringSetIter p(s.Value(m.POLYMER)); p.Next();) {
    const char* c = s.Value(p);
    auto* x = s.Element(m.XP, c);
    auto* held = s.Element(m.MC, c);
    if (x && held) ModeEq(s, 158, m.MLP * *x - *held);
  }
  ModeEq(s, 159, m.MLP - m.VP * m.RHOLP);
  const WVValue& components = Components(s, m);
  const WVValue& polymer = s.Value(m.POLYMER);
  Partition(s, m, 160, Remaining(components, polymer), m.KP2, m.XMA);
  if (s.Is(m.FLORYCHI, "Partition")) {
    Partition(s, m, 161, Remaining(components, polymer), m.KP, m.XMM);
  } else {
    // ((C - POLYMER) - MONSET) intersected with (C - POLYMER) and C: what the differences leave.
    Partition(s, m, 162, Remaining(components, polymer, s.Value(m.MONSET)), m.KP, m.XMM);
    for (VQ_StringSetIter i(s.Value(m.MONSET)); i.Next();) {
      const char* c = s.Value(i);
      auto* y = s.Element(m.Y, c);
      auto* psat = s.Element(m.PSAT, c);
      if (y && psat)
        ModeEq(s, 163, ln(((*y * m.P) / *psat) / (I(1) - m.PHIP)) - (m.PHIP + (m.CHI(c) * sq(m.PHIP))));
    }
  }
  ModeEq(s, 164, R(-1.0) + List(s, m, pvc_sums::kPolymerFractions));
  if (s.Is(m.ALPHA, "calculated")) {
    for (VQ_StringSetIter i(s.Value(m.MONSET)); i.Next();) {
      const char* c = s.Value(i);
      auto* y = s.Element(m.Y, c);
      auto* psat = s.Element(m.PSAT, c);
      if (y && psat) ModeEq(s, 165, m.ALPHA_C - (*y * m.P) / *psat);
    }
  }
}

}  // namespace

void InitialisationMode(Pvc& m, EquationSink& s) {
  ChargeAndFlash(m, s);
  PolymerAndPartition(m, s);
}

}  // namespace vq_pvc
