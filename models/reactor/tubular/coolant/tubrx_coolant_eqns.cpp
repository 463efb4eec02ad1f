// The lumped coolant's equations in four blocks: the cell length, temperature profile and inlet
// (groups 1 to 6), the cell balances, driving forces and duties (7 to 9), the ties of every node
// to the chosen property model (10), the pressure profile and the outlet (11 to 18).
#include <string>

#include "call_table.h"
#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "ties.h"
#include "tubrx_coolant.h"

namespace {
namespace tubrx_coolant_eqns {

using Coolant = VQ_TUBRX_COOLANT;

void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }

// Element i of an array; one that is missing fails the pass naming it and leaves 0.0 in its place.
template <class A>
Expr At(EquationSink& s, A& array, long long i) {
  return s.Term(array, i);
}
// Element i of an array as a procedure argument, skipped (the pass failed) when it is missing.
template <class A>
void Arg(ProcedureArgs& a, EquationSink& s, A& array, long long i) {
  if (auto* e = s.Element(array, i)) a.Argument(static_cast<VQ_VarParam&>(*e));
}

// The six procedure calls, one row each in statement order (call_table.h).
using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<Coolant>;
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  return vq_frame::Site<Coolant, P, N, List, Flag>(statement, group, id);
}
inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PDIVIDE, 20, kNoList>(11, 7, 245095992),
    Site<VQProc_PDIVIDE, 20, kNoList>(13, 7, 245094712),
    Site<VQProc_PLMTD, 20, kNoList>(14, 8, 245094840),
    Site<VQProc_PLMTD, 20, kNoList>(16, 8, 245096568),
    Site<VQProc_PMINRAMP, 0, kNoList>(41, 13, 245098232),
    Site<VQProc_PMINRAMP, 0, kNoList>(44, 14, 245097720),
};
using Calls = vq_frame::CallTable<Coolant, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");
template <int N>
void Call(EquationSink& s, Coolant& m, ArgList args) {
  Calls::Call<N>(s, m, args);
}

bool Counter(EquationSink& s, Coolant& m) { return s.Is(m.CTYPE, "Counter-Cool"); }
bool Co(EquationSink& s, Coolant& m) { return s.Is(m.CTYPE, "Co-Cool"); }

void ProfileAndInlet(EquationSink& s, Coolant& m, int n) {
  Eq(s, 1, 1, m.DX - m.L / m.NPTS);
  if (Counter(s, m)) {
    for (VQ_IntegerSetIter i(VQ_IntSetValue(0, n - 1)); i.Next();)
      Eq(s, 2, 2, At(s, m.T_PROF, s.Value(i)) - At(s, m.T, n - s.Value(i)));
    Eq(s, 2, 3, At(s, m.T_PROF, n) - m.IN_C.T);
  } else if (Co(s, m)) {
    Eq(s, 2, 4, At(s, m.T_PROF, 0) - m.IN_C.T);
    for (VQ_IntegerSetIter i(s.Value(m.NPOINTS)); i.Next();)
      Eq(s, 2, 5, At(s, m.T_PROF, s.Value(i)) - At(s, m.T, s.Value(i)));
  }
  Eq(s, 3, 6, At(s, m.T, 0) - m.IN_C.T);
  Eq(s, 4, 7, At(s, m.P, 0) - m.IN_C.P);
  Eq(s, 5, 8, m.IN_C.F - m.OUT_C.F);
  const WVValue& in = s.Value(static_cast<VQ_STRINGSET&>(m.IN_C.ComponentList()));
  const WVValue& out = s.Value(static_cast<VQ_STRINGSET&>(m.OUT_C.ComponentList()));
  for (VQ_StringSetIter c = Common(in, out); c.Next();) Eq(s, 6, 9, m.IN_C.Z(s.Value(c)) - m.OUT_C.Z(s.Value(c)));
}

// Coolant cell i lies in reactor cell `cell` (i co-currently, NEND - i counter-currently).
void Balance(EquationSink& s, Coolant& m, long long i, long long cell, int number) {
  Eq(s, 7, number, (At(s, m.H, i - 1) - At(s, m.H, i)) + At(s, m.H_DIFF, cell));
  auto divide = [&](ProcedureArgs& a) {
    Arg(a, s, m.Q, cell);
    a.Argument(static_cast<VQ_VarParam&>(m.IN_C.F));
    Arg(a, s, m.H_DIFF, cell);
  };
  if (number == 10) Call<11>(s, m, divide);
  else Call<13>(s, m, divide);
}

// The driving force of reactor cell i; the coolant enters it at node `in` and leaves at `out`.
void DrivingForce(EquationSink& s, Coolant& m, long long i, long long in, long long out, bool counter) {
  if (s.Is(m.TEMPDIFFMODEL, "LMTD")) {
    auto lmtd = [&](ProcedureArgs& a) {
      Arg(a, s, m.T, in);
      Arg(a, s, m.T_CELL, i - 1);
      Arg(a, s, m.T, out);
      Arg(a, s, m.T_CELL, i);
      a.Argument(counter ? "Countercurrent" : "Cocurrent");
      Arg(a, s, m.LMTD, i);
    };
    if (counter) Call<14>(s, m, lmtd);
    else Call<16>(s, m, lmtd);
  } else if (s.Is(m.TEMPDIFFMODEL, "Point")) {
    Eq(s, 8, counter ? 15 : 17, At(s, m.LMTD, i) + (At(s, m.T, out) - At(s, m.T_CELL, i)));
  }
}

void CellsAndDuties(EquationSink& s, Coolant& m) {
  // NEND and NPOINTS are the user's to set: the cells and nodes they give are found in 64 bits.
  const long long end = s.Value(m.NEND);
  const bool counter = Counter(s, m), co = !counter && Co(s, m);
  if (counter || co)
    for (VQ_IntegerSetIter i(s.Value(m.NPOINTS)); i.Next();)
      Balance(s, m, s.Value(i), counter ? end - s.Value(i) : s.Value(i), counter ? 10 : 12);
  if (counter || co)
    for (VQ_IntegerSetIter n(s.Value(m.NPOINTS)); n.Next();) {
      const long long i = s.Value(n);
      if (counter) DrivingForce(s, m, i, end - i - 1, end - i, true);
      else DrivingForce(s, m, i, i - 1, i, false);
    }
  for (VQ_IntegerSetIter n(s.Value(m.NPOINTS)); n.Next();) {
    const int i = s.Value(n);
    Eq(s, 9, 18,
       At(s, m.Q, i) - (Expr(*m.UCF6) * m.U) * ((Expr(m.NTUBE) * *m.PI) * ((Expr(m.DIAM) * m.DX) * At(s, m.LMTD, i))));
  }
}

// Statements first to first + 3 at every node of an array of property models: temperature,
// pressure, the inlet composition over the components both lists hold, the enthalpy.
template <class P>
void NodeTies(EquationSink& s, Coolant& m, VQ_ARRAY_I<P>& models, int first) {
  const WVValue& inlet = s.Value(static_cast<VQ_STRINGSET&>(m.IN_C.ComponentList()));
  for (VQ_IntegerSetIter n(s.Value(m.NRANGE)); n.Next();) {
    const int i = s.Value(n);
    P* x = s.Element(models, i);
    auto* t = s.Element(m.T, i);
    auto* p = s.Element(m.P, i);
    auto* h = s.Element(m.H, i);
    if (!x || !t || !p || !h) continue;
    PropertyTies(s, s.Value(static_cast<VQ_STRINGSET&>(x->ComponentList())), inlet, 10, first, PropertyTies::kOneGroup)(
        x->T, *t)(x->P, *p)(x->Z, m.IN_C.Z)(x->H, *h);
  }
}

void PropertyModels(EquationSink& s, Coolant& m, int n) {
  if (s.Is(m.CVALIDPHASES, "Vapor-Only")) {
    NodeTies(s, m, m.PVAP, 19);
    if (auto* x = s.Element(m.PVAP, n)) Eq(s, 10, 23, m.RHO - x->RHO);
  } else if (s.Is(m.CVALIDPHASES, "Liquid-Only")) {
    NodeTies(s, m, m.PLIQ, 24);
    if (auto* x = s.Element(m.PLIQ, n)) Eq(s, 10, 28, m.RHO - x->RHO);
  } else if (s.Is(m.CVALIDPHASES, "Vapor-Liquid")) {
    NodeTies(s, m, m.PFLASH2, 29);
    if (auto* x = s.Element(m.PFLASH2, n)) Eq(s, 10, 33, R(1.0) - m.RHO * ((Expr(x->VF) / x->RHOV) + (Expr(x->LF) / x->RHOL)));
  } else if (s.Is(m.CVALIDPHASES, "Vapor-Liquid-Liquid")) {
    NodeTies(s, m, m.PFLASH3, 34);
    if (auto* x = s.Element(m.PFLASH3, n))
      Eq(s, 10, 38,
         R(1.0) - m.RHO * (((Expr(x->VF) / x->RHOV) + (Expr(x->LF1) / x->RHOL1)) + (Expr(x->LF2) / x->RHOL2)));
  }
}

// Cell i's drop limited by the procedure from its specified share of PT_DROP, P(i) and P_MIN.
void Limit(EquationSink& s, Coolant& m, int i, bool first) {
  auto minramp = [&](ProcedureArgs& a) {
    Arg(a, s, m.P_DROPR, i);
    Arg(a, s, m.P, i);
    a.Argument(static_cast<VQ_VarParam&>(*m.P_MIN));
    Arg(a, s, m.P_DROP, i);
  };
  if (first) Call<41>(s, m, minramp);
  else Call<44>(s, m, minramp);
}

void PressureAndOutlet(EquationSink& s, Coolant& m, int n) {
  Eq(s, 11, 39, (m.IN_C.P - At(s, m.P, 1)) - At(s, m.P_DROP, 1));
  Eq(s, 12, 40, At(s, m.P_DROPR, 1) - m.PT_DROP / m.NPTS);
  Limit(s, m, 1, true);
  for (VQ_IntegerSetIter k(VQ_IntSetValue(2, n)); k.Next();) {
    const int i = s.Value(k);
    Eq(s, 14, 42, (At(s, m.P, i - 1) - At(s, m.P, i)) - At(s, m.P_DROP, i));
    Eq(s, 14, 43, At(s, m.P_DROPR, i) - m.PT_DROP / m.NPTS);
    Limit(s, m, i, false);
  }
  Eq(s, 15, 45, At(s, m.P, n) - m.OUT_C.P);
  Eq(s, 16, 46, At(s, m.T, n) - m.OUT_C.T);
  Eq(s, 17, 47, At(s, m.H, n) - m.OUT_C.H);
  Eq(s, 18, 48, R(1.0) - m.OUT_C.V * m.RHO);
}

}  // namespace tubrx_coolant_eqns
}  // namespace

void VQ_TUBRX_COOLANT::Eqns(EquationSink& s) {
  namespace ce = tubrx_coolant_eqns;
  // The first cell's pressure and drop are always stated and L and PT_DROP are shared by NPTS.
  const int n = s.Value(NPTS);
  if (s.Decide("NPTS below 1", n < 1))
    return s.Refuse("NPTS is " + std::to_string(n) + ": a tubular reactor needs at least one cell");
  ce::ProfileAndInlet(s, *this, n);
  ce::CellsAndDuties(s, *this);
  ce::PropertyModels(s, *this, n);
  ce::PressureAndOutlet(s, *this, n);
}
