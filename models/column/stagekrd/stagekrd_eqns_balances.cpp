// Statements 28 to 36: the component and energy balances in their three flow forms, the bypass
// flows of a thermal efficiency, the outlet vapour's property links and the vapour leaving. The
// forward balances, the bypass and the vapour mixing are the vessel rows the reboiler states too.
#include "stagekrd_eqns.h"

namespace vq_stagekrd {
namespace {

// Reverse flow splits both vapour flows by their sign; the vapour from above then takes the
// outlet's state, or its reverse state when no feed enters above.
Expr Accumulation(Stage& m, VQ_Variable& holdup) { return der(holdup) * (I(3600) / m.TIMESCALER); }

// SIGMA over a multiport's own connections of item(connection): the lists whose items hold two
// members of the connection run over the set intersected with itself, which is the set.
template <class MP, class F>
Expr EachConnection(EquationSink& s, MP& port, F&& item) {
  const WVValue& names = s.Value(port.ConnectionSet());
  return SumConnections(s, port, Common(names, names), item);
}

void ReverseBalances(Stage& m, EquationSink& s, bool withAbove) {
  ForEach(s, VQ_StringSetIter(Components(s, m)), [&](const char* c) {
    Expr in = m.IN_LIQ.F * m.IN_LIQ.Z(c) + Max(0, m.IN_VAP.F) * m.IN_VAP.Z(c) + Min(0, m.IN_VAP.F) * m.OUT_VAP.Z(c) -
              Max(0, m.FV_OUT) * m.Y(c) - Min(0, m.FV_OUT) * (withAbove ? m.OUT_VAP.Z(c) : m.OUT_VAP.Z_REV(c)) +
              EachConnection(s, m.FON, [&](auto& f) { return f.F * f.Z(c); });
    if (withAbove) in = in + Sum(s, s.Value(m.ABOVES), [&](const char* a) { return m.FL_AB(a) * m.X_AB(c, a); });
    Expr relief = EachConnection(s, m.RELIEF, [&](auto& r) { return r.F * r.Z(c); });
    Eq(s, 28, withAbove ? 74 : 76, Accumulation(m, m.MC(c)) + (relief + (m.FL_OUT * m.X(c) - in)));
  });
  Expr relief =
      Sum(s, s.Value(m.RELIEF.ConnectionSet()), [&](const char* r) { return Expr(m.RELIEF.CONNECTION(r).F); }) * m.HV;
  Expr in = m.Q - m.QENV + m.IN_LIQ.F * m.IN_LIQ.H - m.FL_OUT * m.HL + Max(0, m.IN_VAP.F) * m.IN_VAP.H +
            Min(0, m.IN_VAP.F) * m.OUT_VAP.H - Max(0, m.FV_OUT) * m.HV -
            Min(0, m.FV_OUT) * (withAbove ? m.OUT_VAP.H : m.OUT_VAP.H_REV) +
            EachConnection(s, m.FON, [&](auto& f) { return f.F * f.H; });
  if (withAbove) in = in + Sum(s, s.Value(m.ABOVES), [&](const char* a) { return m.FL_AB(a) * m.HL_AB(a); });
  Eq(s, 28, withAbove ? 75 : 77, Accumulation(m, m.E) + (relief - in));
}

}  // namespace

// The forms are chosen once, while building, from REVERSEFLOW and whether feeds enter above.
void Balances(Stage& m, EquationSink& s) {
  if (!s.Linked(m.REVERSEFLOW) || !s.Decide("REVERSEFLOW", s.Value(*m.REVERSEFLOW)))
    return vq_krd::Balances(s, m, {28, 72, 28, 73, &m.IN_VAP});
  ReverseBalances(m, s, s.Decide("ABOVES", SizeOfSet(s.Value(m.ABOVES)) != 0));
}

void BypassAndOutletVapour(Stage& m, EquationSink& s) {
  vq_krd::Bypass(s, m, 29, 78, &m.IN_VAP);

  auto vapourBypass = [&] { return s.Is(m.THERMALEFFTYPE, "Vapor"); };
  ForElement(s, vapourBypass(), m.PVAPOUT, [&](auto& v) { Eq(s, 30, 84, v.T - m.TV_OUT); });
  ForElement(s, vapourBypass(), m.PVAPOUT, [&](auto& v) { Eq(s, 31, 85, v.P - m.P); });
  ForElement(s, vapourBypass(), m.PVAPOUT, [&](auto& v) {
    ForEach(s, Common(Names(s, v.ComponentList()), Components(s, m)),
            [&](const char* c) { Eq(s, 32, 86, v.Y()(c) - m.Y(c)); });
  });
  ForElement(s, vapourBypass(), m.PVAPOUT, [&](auto& v) { Eq(s, 33, 87, v.HV() - m.HV); });
  ForElement(s, vapourBypass(), m.PVAPOUT, [&](auto& v) { Eq(s, 34, 88, v.RHOV() - m.RHOV); });
  ForElement(s, vapourBypass(), m.PVAPOUT, [&](auto& v) { Eq(s, 35, 89, v.MWV() - m.MWV); });

  vq_krd::VapourOutlet(s, m, 36, 90, &m.IN_VAP);
}

}  // namespace vq_stagekrd
