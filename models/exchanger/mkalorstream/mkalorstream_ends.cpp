// Statements 95 to 111: the stream's inlet connection (switched at run time on the sign of the
// inlet flow under reverse flow), and the ties of its inlet to the zone N0 and of its outlet
// (and decant) to the zone NZ.
#include "mkalorstream_eqns.h"

namespace mkalorstream_eqns {

void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }

bool Reverse(EquationSink& s, M& m) {
  return s.Decide("GLOBALRFLOW", s.Value(*m.GLOBALRFLOW)) && s.Decide("PDRIVEN", s.Value(m.PDRIVEN));
}

bool Gate(EquationSink& s, M& m) {
  if (Reverse(s, m)) return true;
  if (s.Linked(m.FEEDFLASH) && s.Is(*m.FEEDFLASH, "Yes")) return true;
  return s.Decide("BLOCKVERSION below 20", StringToInt(s.Value(m.BLOCKVERSION)) < 20);
}

bool Inlet(EquationSink& s, M& m, const char* phases) {
  return s.Is(m.VALIDPHASES, phases) && s.Is(m.PRESOPT, "Calculated") && Gate(s, m);
}

namespace {
constexpr int kInlet = 95;

// a(c) = b(c) for each component c of the stream's own list.
template <class A, class B>
void Each(EquationSink& s, M& m, int number, A& a, B& b) {
  for (VQ_StringSetIter c(Names(s, m.ComponentList())); c.Next();) {
    const char* k = s.Value(c);
    Eq(s, kInlet, number, a(k) - b(k));
  }
}
}  // namespace

void InletConnection(EquationSink& s, M& m) {
  if (Reverse(s, m)) {
    s.If("VQ_If4", Cmp(11, m.IN_F_F, I(0)));
    Eq(s, kInlet, 95, m.IN_F_P - m.P_IN);
    Each(s, m, 96, m.IN_F_Z, m.Z_IN);
    Eq(s, kInlet, 97, m.IN_F_H - m.H_IN);
    s.Else();
    Eq(s, kInlet, 98, m.OUT_P_P - m.P_IN);
    Each(s, m, 99, m.OUT_P_ZREV, m.Z_IN);
    Eq(s, kInlet, 100, m.OUT_P_HREV - m.H_IN);
    s.EndIf();
    return;
  }
  Eq(s, kInlet, 101, m.IN_F_P - m.P_IN);
  Each(s, m, 102, m.IN_F_Z, m.Z_IN);
  Eq(s, kInlet, 103, m.IN_F_H - m.H_IN);
}

namespace {
// A composition tie of a stream end: over the stream's components that the zone also holds, in
// the stream's order.
void Composition(EquationSink& s, M& m, VQ_KALORSIDE& z, int g, int number, VQ_ARRAY_S<VQ_MOLEFRACTION>& own,
                 VQ_ARRAY_S<VQ_MOLEFRACTION>& zone) {
  for (VQ_StringSetIter c = Common(Names(s, m.ComponentList()), Names(s, z.ComponentList())); c.Next();) {
    const char* k = s.Value(c);
    Eq(s, g, number, own(k) - zone(k));
  }
}

// The zone numbered as N0 or NZ reads now; one that is not there (the number changed after the
// assignments) fails the pass naming ZONE and the number, and its statements emit nothing.
VQ_KALORSIDE* End(EquationSink& s, M& m, VQ_INTEGERPARAMETER& number) { return s.Element(m.ZONE, s.Value(number)); }

void InletEnd(EquationSink& s, M& m) {
  VQ_KALORSIDE* zone = End(s, m, m.N0);
  if (!zone) return;
  VQ_KALORSIDE& z = *zone;
  Eq(s, 96, 104, m.IN_F_F - z.IN_F_F);
  Eq(s, 97, 105, m.IN_F_T - z.IN_F_T);
  Eq(s, 98, 106, m.IN_F_P - z.IN_F_P);
  Eq(s, 99, 107, m.IN_F_H - z.IN_F_H);
  Composition(s, m, z, 100, 108, m.IN_F_Z, z.IN_F_Z);
  Eq(s, 101, 109, m.IN_F_AV - z.IN_F_AV);
  if (!Reverse(s, m)) return;
  Eq(s, 102, 110, m.IN_F_TREV - z.IN_F_TREV);
  Eq(s, 102, 111, m.IN_F_HREV - z.IN_F_HREV);
  Composition(s, m, z, 102, 112, m.IN_F_ZREV, z.IN_F_ZREV);
  Eq(s, 102, 113, m.IN_F_AVREV - z.IN_F_AVREV);
}

void OutletEnd(EquationSink& s, M& m) {
  VQ_KALORSIDE* zone = End(s, m, m.NZ);
  if (!zone) return;
  VQ_KALORSIDE& z = *zone;
  Eq(s, 103, 114, m.OUT_P_F - z.OUT_P_F);
  Eq(s, 104, 115, m.OUT_P_T - z.OUT_P_T);
  Eq(s, 105, 116, m.OUT_P_P - z.OUT_P_P);
  Eq(s, 106, 117, m.OUT_P_H - z.OUT_P_H);
  Composition(s, m, z, 107, 118, m.OUT_P_Z, z.OUT_P_Z);
  Eq(s, 108, 119, m.OUT_P_AV - z.OUT_P_AV);
  Eq(s, 109, 120, m.OUT_P_V - z.OUT_P_V);
  if (Reverse(s, m)) {
    Eq(s, 110, 121, m.OUT_P_TREV - z.OUT_P_TREV);
    Eq(s, 110, 122, m.OUT_P_HREV - z.OUT_P_HREV);
    Composition(s, m, z, 110, 123, m.OUT_P_ZREV, z.OUT_P_ZREV);
    Eq(s, 110, 124, m.OUT_P_AVREV - z.OUT_P_AVREV);
  }
  if (!s.Decide("DECANT", s.Value(m.DECANT))) return;
  Eq(s, 111, 125, m.OUT_WD_F - z.OUT_WD_F);
  Eq(s, 111, 126, m.OUT_WD_T - z.OUT_WD_T);
  Eq(s, 111, 127, m.OUT_WD_P - z.OUT_WD_P);
  Eq(s, 111, 128, m.OUT_WD_H - z.OUT_WD_H);
  Composition(s, m, z, 111, 129, m.OUT_WD_Z, z.OUT_WD_Z);
  Eq(s, 111, 130, m.OUT_WD_AV - z.OUT_WD_AV);
  Eq(s, 111, 131, m.OUT_WD_V - z.OUT_WD_V);
}
}  // namespace

void StreamEnds(EquationSink& s, M& m) {
  InletEnd(s, m);
  OutletEnd(s, m);
}

}  // namespace mkalorstream_eqns
