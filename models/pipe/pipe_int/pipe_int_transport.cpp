// The discretised pipe's statements 185 to 284: flows and velocities, roughness and liquid volume
// fractions, the phase viscosities and surface tensions, Reynolds numbers and friction factors,
// the ties of each node's pressure-drop element, the pressure profile, erosion and sonic
// velocities, and the outlet port.
#include <type_traits>

#include "models/pipe/pipe_node_ties.h"
#include "pipe_int_calls.h"

using vq_pipe_int::At;
using vq_pipe_int::Eq;

namespace vq_pipe_int {
namespace {

using P = VQ_PIPE_INT;

using vq_pipe::NodeState;
// The inlet's, over the inlet compositions.
void InletState(ProcedureArgs& a, EquationSink& s, P& m, VQ_VarParam& T, VQ_ARRAY_S<VQ_MOLEFRACTION>& x) {
  const WVValue& list = s.Value(m.ComponentList().Components());
  a.Argument(T);
  vq_pipe_int::Arg(a, s, m.P_, 0);
  a.Argument();
  a.SetDimensionSize(SizeOfSet(list));
  x.ForEachOver(list, [&](VQ_MOLEFRACTION& e) { a.Element(e); });
}

// A property call of node i (0 the inlet) with its output.
template <int N, class X, class Out>
void Property(EquationSink& s, P& m, VQ_VarParam* T, int i, X& x, Out& out) {
  if (!T) return;
  Call<N>(s, m, [&](ProcedureArgs& a) {
    if constexpr (std::is_same_v<X, VQ_ARRAY_S<VQ_MOLEFRACTION>>) InletState(a, s, m, *T, x);
    else NodeState(a, s, m, *T, i, x);
    Arg(a, s, out, i);
  });
}

// One tie of node k's pressure-drop element to the pipe's member of node k: its statement at the
// inlet (the loop's is 28 further on) and the two members.
struct ElementTie {
  int number;
  VQ_VarParam& (*element)(VQ_PIPEPRESCALC& e);
  VQ_VarParam* (*pipe)(EquationSink& s, P& m, int node);
};
using vq_pipe::Of;
template <auto A>
constexpr auto Node = &vq_pipe::AtNode<A>::template Get<P>;
constexpr int kLoopNames = 28;

// The six phase slots by the phases: a single phase fills both slots with its own values.
constexpr ElementTie kLiquidSlots[] = {
    {219, &Of<&VQ_PIPEPRESCALC::MWL>, Node<&P::MW_>},     {220, &Of<&VQ_PIPEPRESCALC::RHOL>, Node<&P::RHOL_>},
    {221, &Of<&VQ_PIPEPRESCALC::VISL>, Node<&P::VISL_>},  {222, &Of<&VQ_PIPEPRESCALC::MWV>, Node<&P::MW_>},
    {223, &Of<&VQ_PIPEPRESCALC::RHOV>, Node<&P::RHOL_>},  {224, &Of<&VQ_PIPEPRESCALC::VISG>, Node<&P::VISL_>},
};
constexpr ElementTie kVapourSlots[] = {
    {225, &Of<&VQ_PIPEPRESCALC::MWV>, Node<&P::MW_>},     {226, &Of<&VQ_PIPEPRESCALC::RHOV>, Node<&P::RHOV_>},
    {227, &Of<&VQ_PIPEPRESCALC::VISG>, Node<&P::VISG_>},  {228, &Of<&VQ_PIPEPRESCALC::MWL>, Node<&P::MW_>},
    {229, &Of<&VQ_PIPEPRESCALC::RHOL>, Node<&P::RHOV_>},  {230, &Of<&VQ_PIPEPRESCALC::VISL>, Node<&P::VISG_>},
};
constexpr ElementTie kPhaseSlots[] = {
    {231, &Of<&VQ_PIPEPRESCALC::MWV>, Node<&P::MWV_>},    {232, &Of<&VQ_PIPEPRESCALC::RHOV>, Node<&P::RHOV_>},
    {233, &Of<&VQ_PIPEPRESCALC::VISG>, Node<&P::VISG_>},  {234, &Of<&VQ_PIPEPRESCALC::MWL>, Node<&P::MWL_>},
    {235, &Of<&VQ_PIPEPRESCALC::RHOL>, Node<&P::RHOL_>},  {236, &Of<&VQ_PIPEPRESCALC::VISL>, Node<&P::VISL_>},
};
// The results and transport values every node's element takes, after its slots.
constexpr ElementTie kResults[] = {
    {237, &Of<&VQ_PIPEPRESCALC::SIGMA1>, Node<&P::SIGMA1_>}, {238, &Of<&VQ_PIPEPRESCALC::REYNO>, Node<&P::REYNO_>},
    {239, &Of<&VQ_PIPEPRESCALC::FTP>, Node<&P::FTP_>},        {240, &Of<&VQ_PIPEPRESCALC::LFVOL>, Node<&P::LFVOL_>},
    {241, &Of<&VQ_PIPEPRESCALC::DP_FRIC_C>, Node<&P::DP_FR_>}, {242, &Of<&VQ_PIPEPRESCALC::DP_ELV>, Node<&P::DP_ELV_>},
    {243, &Of<&VQ_PIPEPRESCALC::DP_ACC>, Node<&P::DP_ACC_>},
};
constexpr ElementTie kVelocity{218, &Of<&VQ_PIPEPRESCALC::VEL>, Node<&P::VEL_>};

void TieElement(EquationSink& s, P& m, VQ_PIPEPRESCALC& e, const ElementTie& t, int node, int group, int number) {
  if (VQ_VarParam* own = t.pipe(s, m, node)) Eq(s, group, number, Expr(t.element(e)) - Expr(*own));
}
const ElementTie (&Slots(EquationSink& s, P& m))[6] {
  if (Phases(s, m, vq_pipe::kLiquidOnly)) return kLiquidSlots;
  if (Phases(s, m, vq_pipe::kVapourOnly)) return kVapourSlots;
  return kPhaseSlots;
}

}  // namespace
}  // namespace vq_pipe_int

// Statements 185 to 194: flow and velocity at the inlet and every element, roughness, ZAVG, and
// the liquid volume fractions by the phases.
void VQ_PIPE_INT::Velocities(EquationSink& s) {
  using namespace vq_pipe_int;
  const int n = s.Value(NPTS);
  auto carried = [&](int i) { return (*UCF1 * At(s, VEL_, i)) * (AREA_PIPE * At(s, RHO_, i)); };
  Eq(s, 72, 185, F_IN - carried(0));
  for (VQ_IntegerSetIter it = Range(1, n); it.Next();) Eq(s, 73, 186, At(s, F_, s.Value(it)) - carried(s.Value(it)));
  Eq(s, 74, 187, RELRUF - RUFF / DIAM);
  Eq(s, 75, 188, R(-1.0) + ZAVG);
  auto none = [&](int number, int i) {
    if (auto* f = s.Element(LFVOL_, i)) Eq(s, 76, number, Zero(*f));
  };
  auto all = [&](int number, int i) { Eq(s, 76, number, R(-1.0) + At(s, LFVOL_, i)); };
  auto share = [&](int number, int i) {
    Eq(s, 76, number, At(s, LFVOL_, i) * At(s, RHOL_, i) - At(s, LF_, i) * At(s, RHO_, i));
  };
  if (Phases(s, *this, vq_pipe::kVapourOnly)) {
    none(189, 0);
    for (VQ_IntegerSetIter it = Range(1, n); it.Next();) none(190, s.Value(it));
  } else if (Phases(s, *this, vq_pipe::kLiquidOnly)) {
    all(191, 0);
    for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) all(192, s.Value(it));
  } else if (TwoPhases(s, *this)) {
    share(193, 0);
    for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) share(194, s.Value(it));
  }
}

// Statements 195 to 212: the mixture viscosity from the phases' (single phase: its own), the
// phase viscosities and the surface tension from the host's procedures.
void VQ_PIPE_INT::Viscosities(EquationSink& s) {
  using namespace vq_pipe_int;
  const int n = s.Value(NPTS);
  auto T = [&](int i) -> VQ_VarParam* { return s.Element(T_, i); };
  auto same = [&](int number, auto& phase, int i) { Eq(s, 77, number, At(s, VISMX_, i) - At(s, phase, i)); };
  auto mixed = [&](int number, int i) {
    const Expr lfvol = At(s, LFVOL_, i);
    Eq(s, 77, number, At(s, VISMX_, i) - (lfvol * At(s, VISL_, i) + (1.0 - lfvol) * At(s, VISG_, i)));
  };
  if (Phases(s, *this, vq_pipe::kVapourOnly)) {
    same(195, VISG_, 0);
    Property<196>(s, *this, T(0), 0, Z_IN, VISG_);
    for (VQ_IntegerSetIter it = Range(1, n); it.Next();) {
      same(197, VISG_, s.Value(it));
      Property<198>(s, *this, T(s.Value(it)), s.Value(it), Z_, VISG_);
    }
  } else if (Phases(s, *this, vq_pipe::kLiquidOnly)) {
    same(199, VISL_, 0);
    // The inlet's liquid viscosity is taken at the port's temperature.
    Property<200>(s, *this, &IN_F.T, 0, Z_IN, VISL_);
    for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
      same(201, VISL_, s.Value(it));
      Property<202>(s, *this, T(s.Value(it)), s.Value(it), Z_, VISL_);
    }
  } else if (TwoPhases(s, *this)) {
    mixed(203, 0);
    Property<204>(s, *this, T(0), 0, X_IN, VISL_);
    Property<205>(s, *this, T(0), 0, Y_IN, VISG_);
    for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
      const int i = s.Value(it);
      mixed(206, i);
      Property<207>(s, *this, T(i), i, X_, VISL_);
      Property<208>(s, *this, T(i), i, Y_, VISG_);
    }
  }
  if (OnePhase(s, *this)) Property<209>(s, *this, T(0), 0, Z_IN, SIGMA1_);
  else Property<210>(s, *this, T(0), 0, X_IN, SIGMA1_);
  for (VQ_IntegerSetIter it = Range(1, n); it.Next();) {
    const int i = s.Value(it);
    if (OnePhase(s, *this)) Property<211>(s, *this, T(i), i, Z_, SIGMA1_);
    else Property<212>(s, *this, T(i), i, X_, SIGMA1_);
  }
}

// Statements 213 to 216: each node's Reynolds number (the constant is 1/999.89, kept as the model
// writes it) and its friction factor from the host's correlation.
void VQ_PIPE_INT::Friction(EquationSink& s) {
  using namespace vq_pipe_int;
  auto reynolds = [&](int g, int number, int i) {
    Eq(s, g, number,
       0.0010001100121013312 * (At(s, REYNO_, i) * At(s, VISMX_, i)) -
           (At(s, RHO_, i) * At(s, MW_, i)) * (At(s, VEL_, i) * DIAM));
  };
  auto factor = [&](ProcedureArgs& a, int i) {
    Arg(a, s, REYNO_, i);
    a.Argument(RELRUF);
    Arg(a, s, FTP_, i);
  };
  reynolds(80, 213, 0);
  Call<214>(s, *this, [&](ProcedureArgs& a) { factor(a, 0); });
  for (VQ_IntegerSetIter it = Range(1, s.Value(NPTS)); it.Next();) {
    reynolds(82, 215, s.Value(it));
    Call<216>(s, *this, [&](ProcedureArgs& a) { factor(a, s.Value(it)); });
  }
}

// Statements 217 to 271: each node's pressure-drop element takes the next node's pressure (the
// last its own), the node's velocity, phase values, transport values and drops.
void VQ_PIPE_INT::PressureDropTies(EquationSink& s) {
  using namespace vq_pipe_int;
  const int n = s.Value(NPTS);
  auto* inlet = s.Element(PCALC_, 0);
  if (inlet) {
    Eq(s, 83, 217, inlet->P_OUT - At(s, P_, 1));
    TieElement(s, *this, *inlet, kVelocity, 0, 84, kVelocity.number);
    for (const ElementTie& t : Slots(s, *this)) TieElement(s, *this, *inlet, t, 0, 85, t.number);
    int g = 86;
    for (const ElementTie& t : kResults) TieElement(s, *this, *inlet, t, 0, g++, t.number);
  }
  for (VQ_IntegerSetIter it = Range(1, n - 1); it.Next();)
    if (auto* e = s.Element(PCALC_, s.Value(it))) Eq(s, 93, 244, e->P_OUT - At(s, P_, s.Value(it) + 1));
  if (auto* last = s.Element(PCALC_, n)) Eq(s, 94, 245, last->P_OUT - At(s, P_, n));
  for (VQ_IntegerSetIter it = Range(1, n); it.Next();) {
    const int i = s.Value(it);
    auto* e = s.Element(PCALC_, i);
    if (!e) continue;
    TieElement(s, *this, *e, kVelocity, i, 95, kVelocity.number + kLoopNames);
    for (const ElementTie& t : Slots(s, *this)) TieElement(s, *this, *e, t, i, 95, t.number + kLoopNames);
    for (const ElementTie& t : kResults) TieElement(s, *this, *e, t, i, 95, t.number + kLoopNames);
  }
}

// Statements 272 to 284: the pressure carried from node to node by the elements' drops, each
// element's mass density, erosion and sonic velocities, and the outlet port at the last element.
void VQ_PIPE_INT::Outlet(EquationSink& s) {
  using namespace vq_pipe_int;
  const int n = s.Value(NPTS);
  auto drop = [&](int g, int number, int k) {
    Eq(s, g, number, At(s, P_DROP_, k) - ((At(s, DP_FR_, k) + At(s, DP_ELV_, k)) + At(s, DP_ACC_, k)));
  };
  Eq(s, 96, 272, At(s, P_, 1) + (At(s, P_DROP_, 0) - At(s, P_, 0)));
  drop(97, 273, 0);
  for (VQ_IntegerSetIter it = Range(2, n); it.Next();) {
    const int k = s.Value(it) - 1;
    Eq(s, 98, 274, At(s, P_, k + 1) + (At(s, P_DROP_, k) - At(s, P_, k)));
    drop(98, 275, k);
  }
  const WVValue& own = s.Value(ComponentList().Components());
  for (VQ_IntegerSetIter it = Range(1, n); it.Next();) {
    const int i = s.Value(it);
    const Expr rhom = At(s, RHOM_, i);
    Eq(s, 99, 276, rhom - At(s, RHO_, i) * At(s, MW_, i));
    Eq(s, 99, 277, At(s, ERO_VEL_, i) * sqrt(rhom) - CERO_VEL);
    Call<278>(s, *this, [&](ProcedureArgs& a) {
      Arg(a, s, T_, i);
      Arg(a, s, P_, i);
      a.Argument();
      a.SetDimensionSize(SizeOfSet(own));
      for (VQ_StringSetIter c(own); c.Next();)
        if (auto* z = s.Element(Z_, i, s.Value(c))) a.Element(*z);
      Arg(a, s, MW_, i);
      a.Argument(UOM);
      Arg(a, s, SONIC_VEL_, i);
    });
  }
  Eq(s, 100, 279, OUT_P.F - At(s, F_, n));
  for (VQ_StringSetIter c = Common(s.Value(OUT_P.ComponentList().Components()), own); c.Next();)
    Eq(s, 101, 280, OUT_P.Z(s.Value(c)) - At(s, Z_, n, s.Value(c)));
  Eq(s, 102, 281, OUT_P.T - At(s, T_, n));
  Eq(s, 103, 282, OUT_P.H - At(s, H_, n));
  Eq(s, 104, 283, OUT_P.P - At(s, P_, n));
  Eq(s, 105, 284, 1.0 - OUT_P.V * At(s, RHO_, n));
}
