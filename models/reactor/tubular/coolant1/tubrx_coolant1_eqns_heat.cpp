// Block E of the coolant: the heat flux from the ramp and a driving force per point (23 to 32),
// or from the user routine with the inlet properties it takes (33 to 42).
#include "tubrx_coolant1_eqns.h"

namespace tubrx_coolant1_eqns {

namespace {
// Scalar arguments in order, each a variable or parameter term (a text parameter included).
template <class... V>
void Arguments(ProcedureArgs& a, V&... v) {
  (a.Argument(static_cast<VQ_VarParam&>(v)), ...);
}

// An array argument: its dimension, then one element per member of the set.
template <class Each>
void ArrayArgument(ProcedureArgs& a, const WVValue& set, Each&& each) {
  a.Argument();
  a.SetDimensionSize(SizeOfSet(set));
  each();
}

// Statements 27 to 31: the approximate mean of the differences at the two ends of the interval,
// the cube of the mean of their signed cube roots.
void ApproximateMean(Coolant& m, EquationSink& s, int i) {
  Eq(s, 5, 27, At(s, m.DTL, i) + (At(s, m.T, i - 1) - At(s, m.T_PROCESS, i - 1)));
  Eq(s, 5, 28, m.DTR(i) + (m.T(i) - m.T_PROCESS(i)));
  Eq(s, 5, 29, m.L_FAC(i) - m.DTL(i) / Max(R(1e-15), abs(m.DTL(i))));
  Eq(s, 5, 30, m.R_FAC(i) - m.DTR(i) / Max(R(1e-15), abs(m.DTR(i))));
  const double third = 0.3333333333333333;
  Eq(s, 5, 31,
     m.LMTD(i) - pow(R(0.5) * (m.L_FAC(i) * pow(abs(m.DTL(i)), R(third)) + m.R_FAC(i) * pow(abs(m.DTR(i)), R(third))),
                     R(3.0)));
}

// The process stream at point i: temperature, pressure, composition, then flow and properties.
void ProcessAt(ProcedureArgs& a, EquationSink& s, Coolant& m, int i) {
  Arguments(a, m.T_PROCESS(i), m.P_PROCESS(i));
  const WVValue& components = Names(s, m.ComponentList());
  ArrayArgument(a, components, [&] {
    for (VQ_StringSetIter c(components); c.Next();) a.Element(m.Z_PROCESS(s.Value(c), i));
  });
  Arguments(a, m.F_PROCESS(i), m.VF_PROCESS(i), m.RHOM_PROCESS(i), m.HM_PROCESS(i), m.MW_PROCESS(i));
}

// The user routine's 46 inputs and two outputs at point i.
void UserArguments(ProcedureArgs& a, EquationSink& s, Coolant& m, int i) {
  Arguments(a, m.BLOCKID, m.ICOOL_TYPE, m.L, m.DIAM_(i), m.L_PROFILE(i), m.ANGLE, m.ELEVATION, m.ROUGHNESS,
            m.AFRAC, m.NTUBE, m.VOIDAGE, m.DIA_PART, m.SPHERICITY);
  ProcessAt(a, s, m, 0);
  ProcessAt(a, s, m, i);
  Arguments(a, m.IN_C.T, m.IN_C.P);
  const WVValue& inlet = Names(s, m.IN_C.ComponentList());
  ArrayArgument(a, inlet, [&] {
    for (VQ_StringSetIter c(inlet); c.Next();) a.Element(m.IN_C.Z(s.Value(c)));
  });
  Arguments(a, m.IN_C.F, m.VF_IN, m.RHOM_IN, m.HM_IN, m.MW, m.T(i));
  if (auto* p = s.Element(m.P.VALUE_, i)) Arguments(a, *p);
  Arguments(a, m.VF(i), m.RHOM(i), m.HM(i));
  const VQ_IntSetValue integers(1, s.Value(m.NINTQ)), reals(1, s.Value(m.NREALQ)), user(1, s.Value(m.NUVAR));
  ArrayArgument(a, integers, [&] {
    for (VQ_IntegerSetIter k(integers); k.Next();) a.Element(m.INTQ(k.v()));
  });
  ArrayArgument(a, reals, [&] {
    for (VQ_IntegerSetIter k(reals); k.Next();) a.Element(m.REALQ(k.v()));
  });
  Arguments(a, m.NIWORKQ, m.NRWORKQ, m.Q_FLUX(i));
  ArrayArgument(a, user, [&] {
    for (VQ_IntegerSetIter k(user); k.Next();) a.Element(m.UVARS(i, k.v()));
  });
}
}  // namespace

void HeatFlux(Coolant& m, EquationSink& s) {
  s.If("VQ_If14", Cmp(12, m.SOLMODE, R(1.5)));
  Eq(s, 5, 23, R(-1.0) + m.Q_EPS);
  s.Else();
  Call<24>(s, m, [&](ProcedureArgs& a) {
    Arguments(a, m.IN_C.F);
    a.Argument(0.0);
    Arguments(a, m.FSTARTRAMP);
    a.Argument(0.0);
    a.Argument(1.0);
    Arguments(a, m.Q_EPS);
  });
  s.EndIf();
  // Point 0 always takes the point form; the other two models work on the interval i - 1 to i.
  for (VQ_IntegerSetIter n(s.Value(m.NRANGE)); n.Next();) {
    const int i = s.Value(n);
    if (s.Is(m.TEMPDIFFMODEL, "Point") || s.Decide("i = 0", i == 0)) {
      Eq(s, 5, 25, m.LMTD(i) + (m.T(i) - m.T_PROCESS(i)));
    } else if (s.Is(m.TEMPDIFFMODEL, "LMTD")) {
      auto* before = s.Element(m.T, i - 1);
      auto* processBefore = s.Element(m.T_PROCESS, i - 1);
      if (!before || !processBefore) continue;
      Call<26>(s, m, [&](ProcedureArgs& a) {
        Arguments(a, *before, *processBefore, m.T(i), m.T_PROCESS(i));
        a.Argument("Cocurrent");
        Arguments(a, m.LMTD(i));
      });
    } else if (s.Is(m.TEMPDIFFMODEL, "Approximate-LMTD")) {
      ApproximateMean(m, s, i);
    }
  }
  for (VQ_IntegerSetIter n(s.Value(m.NRANGE)); n.Next();) {
    const int i = s.Value(n);
    Eq(s, 5, 32, m.Q_FLUX(i) - (m.Q_EPS * m.U) * m.LMTD(i));
  }
}

void UserHeatFlux(Coolant& m, EquationSink& s) {
  Call<33>(s, m, [&](ProcedureArgs& a) {
    const WVValue& inlet = Names(s, m.IN_C.ComponentList());
    ArrayArgument(a, inlet, [&] {
      for (VQ_StringSetIter c(inlet); c.Next();) a.Element(m.IN_C.Z(s.Value(c)));
    });
    Arguments(a, m.MW);
  });
  // The inlet end is read from the domain itself.
  const int end = s.Value(m.XLEN.ENDNODE);
  const int at = CoCurrent(s, m) ? 0 : end;
  const int first = CoCurrent(s, m) ? 34 : 37;
  Eq(s, 5, first, m.VF_IN - At(s, m.VF, at));
  Eq(s, 5, first + 1, m.RHOM_IN - At(s, m.RHOM, at));
  Eq(s, 5, first + 2, m.HM_IN - At(s, m.HM, at));
  for (VQ_IntegerSetIter n(s.Value(m.NRANGE)); n.Next();) {
    const int i = s.Value(n);
    Eq(s, 5, 40, m.RHOM(i) - m.RHO(i) * m.MW);
    Eq(s, 5, 41, m.HM(i) - (R(1000.0) * At(s, m.H.VALUE_, i)) / m.MW);
    Call<42>(s, m, [&](ProcedureArgs& a) { UserArguments(a, s, m, i); });
  }
}

}  // namespace tubrx_coolant1_eqns
