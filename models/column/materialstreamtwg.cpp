#include "materialstreamtwg.h"

#include "kelbrin_procedures.h"

VQ_INSTANTIATE_ARRAY(VQ_ARRAY_S<VQ_MASSFRACTION>)

using Stream = VQ_MATERIALSTREAMTWG;

namespace {
constexpr int kMolarWeights = 144299776;  // the call site of the components' molar weights

VQ_Set& Components(Stream& m) { return m.ComponentList(); }
VQ_Set& InletComponents(Stream& m) { return m.IN_F.ComponentList(); }
VQ_REALVARIABLE& Weight(Stream& m, const char* c) { return m.MWC(c); }
VQ_REALVARIABLE& Fraction(Stream& m, const char* c) { return m.ZN(c); }
VQ_REALVARIABLE& InletFraction(Stream& m, const char* c) { return m.IN_F.Z(c); }
}  // namespace

const Stream::Sum Stream::kMassWeights{Components, Weight, Fraction};
const Stream::Sum Stream::kFractions{Components, Fraction};
const Stream::Sum Stream::kInletWeights{Components, Weight, InletFraction, InletComponents};
const Stream::Sum Stream::kInletFractions{InletComponents, InletFraction};

double Stream::Sigma144954736(VQ_StringSetIter&) { return kMassWeights.Value(*this); }
double Stream::Sigma144955536(VQ_StringSetIter&) { return kFractions.Value(*this); }
double Stream::Sigma145021856() { return kInletWeights.Value(*this); }
double Stream::Sigma145022936() { return kInletFractions.Value(*this); }

void Stream::AssignValues(Assigner& A) {
  A.val(1, *T_MAX, 9726.85);
  A.val(2, *T_MIN, -253.15);
  const WVValue& components = Components(*this).v();
  A.val(3, NCOMP, components.SetSize());
  A.val(4, F.RECORD(), true);
  A.val(5, FM.RECORD(), true);
  A.val(6, T.RECORD(), true);
  A.val(7, T.UPPER(), (*T_MAX).v());
  A.val(8, T.LOWER(), (*T_MIN).v());
  A.val(9, P.RECORD(), true);
  ZN.ForEachOver(components, [&](VQ_MOLEFRACTION& z) { A.val(10, z.RECORD(), true); });
  ZMN.ForEachOver(components, [&](VQ_MASSFRACTION& z) { A.val(11, z.RECORD(), true); });
}

// One pair of flow equations: the specified molar flow when it is fixed or connected, else the
// specified mass flow when it is, else both tied as they stand.
void Stream::Flow(EquationSink& s) {
  auto given = [&](const char* what, VQ_REALVARIABLE& v) {
    return s.Decide(what, s.Value(v.SPEC()) == VQ_SPEC_FIXED || s.Value(v.ISCONNECTED()));
  };
  if (given("FR", FR)) {
    s.eq(1, "VQ_Eqn6", FR * IN_F.FRAC - F);
    s.eq(1, "VQ_Eqn7", FMR - FM);
  } else if (given("FMR", FMR)) {
    s.eq(1, "VQ_Eqn8", FMR * IN_F.FRAC - FM);
    s.eq(1, "VQ_Eqn9", FR - F);
  } else {
    s.eq(1, "VQ_Eqn10", FMR - FM);
    s.eq(1, "VQ_Eqn11", FR - F);
  }
}

void Stream::Eqns(EquationSink& s) {
  // Nothing while neither port is connected; the outlet is read only when the inlet is not.
  if (!s.Decide("IN_F.CONNECTED", s.Value(IN_F.CONNECTED)) && !s.Decide("OUT_P.CONNECTED", s.Value(OUT_P.CONNECTED)))
    return;
  const WVValue& components = s.Value(Components(*this));
  if (s.Decide("NCOMP", s.Value(NCOMP) != 0)) {
    s.call(1, "VQ_Eqn1", kMolarWeights, 1, Proc<VQProc_PMOLWEIGHTS>(0, ComponentList()), [&](ProcedureArgs& a) {
      a.Argument();
      a.SetDimensionSize(components.SetSize());
      for (VQ_StringSetIter c(components); c.Next();) a.Element(MWC(s.Value(c)));
    });
  }
  s.eq(1, "VQ_Eqn2", MW - (kInletWeights.List(s, *this) + R(75.0) * Max(I(1) - kInletFractions.List(s, *this), I(0))));
  s.eq(1, "VQ_Eqn3", FM - F * MW);
  s.eq(1, "VQ_Eqn4", R(1.0) - RHO * IN_F.V);
  s.eq(1, "VQ_Eqn5", RHOM - RHO * MW);
  Flow(s);
  const WVValue& inlet = s.Value(IN_F.ComponentList().Components());
  const WVValue& outlet = s.Value(OUT_P.ComponentList().Components());
  s.eq(1, "VQ_Eqn12", OUT_P.F - F);
  for (VQ_StringSetIter c = Common(outlet, components); c.Next();)
    s.eq(1, "VQ_Eqn13", OUT_P.Z(s.Value(c)) - ZN(s.Value(c)));
  s.eq(1, "VQ_Eqn14", OUT_P.P - P);
  s.eq(1, "VQ_Eqn15", OUT_P.T - T);
  for (VQ_StringSetIter c(components); c.Next();) {
    const char* i = s.Value(c);
    s.eq(1, "VQ_Eqn16", ZMN(i) * (R(1e-05) + kMassWeights.List(s, *this)) - kFractions.List(s, *this) * ZN(i) * MWC(i));
  }
  s.eq(1, "VQ_Eqn17", OUT_P.F - IN_F.F);
  s.eq(1, "VQ_Eqn18", OUT_P.T - IN_F.T);
  s.eq(1, "VQ_Eqn19", OUT_P.P - IN_F.P);
  for (VQ_StringSetIter c = Common(outlet, inlet); c.Next();)
    s.eq(1, "VQ_Eqn20", OUT_P.Z(s.Value(c)) - IN_F.Z(s.Value(c)));
  s.eq(1, "VQ_Eqn21", OUT_P.H - IN_F.H);
  s.eq(1, "VQ_Eqn22", OUT_P.V - IN_F.V);
  s.eq(1, "VQ_Eqn23", OUT_P.FRAC - IN_F.FRAC);
}
