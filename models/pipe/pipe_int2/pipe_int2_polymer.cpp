// The second discretised pipe's polymer statements, 364 to 422, all in group 46 and only under
// POLYMERPROP "Yes": the component weights, the attributes taken from the inlet, carried by each
// element's balances and held in its holdups, the outlet's sonic velocity with polymer, the
// attributes of the property models, the polymer liquid properties and the outlet attributes.
#include "models/pipe/pipe_polymer.h"
#include "pipe_int2_late.h"

namespace vq_pipe_int2::polymer {
namespace {

constexpr int g = 46;
using vq_pipe::polymer::MassFraction;
using vq_pipe::polymer::MixedTension;
using vq_pipe::polymer::PolymerTension;

// The attributes at one place, each as a term: the zeroth moment, the moment and a segment's flow.
enum Which { kZeroth, kMoment, kFlow };
auto AtNode(EquationSink& s, P& m, long long k) {
  return [&s, &m, k](Which w, const char* segment) {
    return w == kZeroth ? At(s, m.ZMOMC_, k) : w == kMoment ? At(s, m.SMOMC_, k) : At(s, m.SFLOWC_, k, segment);
  };
}
auto InletStream(EquationSink& s, P& m) {
  return [&s, &m](Which w, const char* segment) {
    return w == kZeroth ? Expr(m.IN_F_ZMOMC) : w == kMoment ? Expr(m.IN_F_SMOMC) : At(s, m.IN_F_SFLOWC, segment);
  };
}
auto OutletStream(EquationSink& s, P& m) {
  return [&s, &m](Which w, const char* segment) {
    return w == kZeroth ? Expr(m.OUT_P_ZMOMC) : w == kMoment ? Expr(m.OUT_P_SMOMC) : At(s, m.OUT_P_SFLOWC, segment);
  };
}

// Three ties from `first`, a - b for the zeroth moment, the moment and each segment's flow; at
// the inlet node the segments come between the two moments.
template <class A, class B>
void Tied(EquationSink& s, P& m, int first, bool flowsBetween, A&& a, B&& b) {
  auto flows = [&](int number) {
    for (VQ_StringSetIter k(s.Value(m.SEGMENTS)); k.Next();) Eq(s, g, number, a(kFlow, s.Value(k)) - b(kFlow, s.Value(k)));
  };
  Eq(s, g, first, a(kZeroth, nullptr) - b(kZeroth, nullptr));
  if (flowsBetween) flows(first + 1);
  Eq(s, g, flowsBetween ? first + 2 : first + 1, a(kMoment, nullptr) - b(kMoment, nullptr));
  if (!flowsBetween) flows(first + 2);
}

// Statements from `first` for element j and each polymer p: an attribute's holdup changes, scaled
// to hours and per polymer weight, by what the flow carries out less what it carries in, each
// flow kept off zero by EPS; the mixture's flow and composition, or the liquid's. Then (`held`)
// the holdups from the attributes and the polymer's mass in the element.
void EachElement(EquationSink& s, P& m, int first, bool held, bool mixture) {
  const WVValue& polymer = s.Value(m.POLYMER);
  for (VQ_IntegerSetIter it(s.Value(m.NPOINTS)); it.Next();) {
    const long long j = s.Value(it);
    const auto here = AtNode(s, m, j), before = AtNode(s, m, j - 1);
    auto each = [&](int number, VQ_Variable* holdup, Which w, const char* segment) {
      if (!holdup) return;
      for (VQ_StringSetIter q(polymer); q.Next();) {
        const char* p = s.Value(q);
        const Expr weight = At(s, m.MWC, p);
        if (held) {
          Eq(s, g, number, Expr(*holdup) - here(w, segment) * (R(0.001) + At(s, m.MC_, j, p) * weight));
          continue;
        }
        auto carried = [&](int k, const Expr& attribute) {
          const Expr flow = mixture ? At(s, m.F_, k) : At(s, m.FL_, k);
          return (flow + *m.EPS) * (mixture ? At(s, m.Z_, k, p) : At(s, m.X_, k, p)) * attribute;
        };
        Eq(s, g, number,
           der(*holdup) * (I(3600) / m.TIMESCALER) / weight +
               (carried(j, here(w, segment)) - carried(j - 1, before(w, segment))));
      }
    };
    each(first, s.Element(m.MZMOM_, j), kZeroth, nullptr);
    each(first + 1, s.Element(m.MSMOM_, j), kMoment, nullptr);
    for (VQ_StringSetIter k(s.Value(m.SEGMENTS)); k.Next();)
      each(first + 2, s.Element(m.MSEG_, j, s.Value(k)), kFlow, s.Value(k));
  }
}

// Statements from `first`: each node's property model takes the node's attributes, its segment
// flows over the segments it shares with the pipe.
template <class Model>
void ModelTies(EquationSink& s, P& m, VQ_ARRAY_I<Model>& models, int first) {
  for (VQ_IntegerSetIter it(s.Value(m.NRANGE)); it.Next();) {
    const int i = s.Value(it);
    Model* e = s.Element(models, i);
    if (!e) continue;
    Eq(s, g, first, e->ZMOM - At(s, m.ZMOMC_, i));
    for (VQ_StringSetIter k = Common(s.Value(e->SEGMENTS), s.Value(m.SEGMENTS)); k.Next();)
      Eq(s, g, first + 1, At(s, e->SFLOW, s.Value(k)) - At(s, m.SFLOWC_, i, s.Value(k)));
    Eq(s, g, first + 2, e->SMOM - At(s, m.SMOMC_, i));
  }
}

// The liquid of node i with polymer, from statement First: the rest's surface tension, the pure
// polymer's density, the rest's composition from c, the polymer's surface tension, its mass
// fraction in the basis (c, weight) and the liquid's surface tension.
template <int First>
void Liquid(EquationSink& s, P& m, int i, VQ_ARRAY_IS<VQ_MOLEFRACTION>& c, VQ_ARRAY_I<VQ_MOLWEIGHT>& basis) {
  const WVValue& own = s.Value(m.ComponentList().Components());
  const WVValue& polymer = s.Value(m.POLYMER);
  auto* T = s.Element(m.T_, i);
  auto* p = s.Element(m.P_, i);
  auto* sigma = s.Element(m.SIGMA_NP_, i);
  auto* rho = s.Element(m.RHOPOL_, i);
  if (!T || !p || !sigma || !rho) return;
  Call<First>(s, m, [&](ProcedureArgs& a) {
    vq_pipe::NodeState(a, s, m, *T, i, m.X_NP_);
    a.Argument(*sigma);
  });
  Call<First + 1>(s, m, [&](ProcedureArgs& a) {
    relief::StateInputs(a, *T, *p, m.X_P_, own);
    PolymerInputs(a, s, m, i);
    a.Argument(*rho);
  });
  for (VQ_StringSetIter k = Remaining(own, polymer); k.Next();)
    Eq(s, g, First + 2, At(s, m.X_NP_, i, s.Value(k)) - At(s, c, i, s.Value(k)));
  for (VQ_StringSetIter q(polymer); q.Next();)
    if (auto* x = s.Element(m.X_NP_, i, s.Value(q))) Eq(s, g, First + 3, Zero(*x));
  for (VQ_StringSetIter q(polymer); q.Next();)
    Eq(s, g, First + 4,
       PolymerTension(At(s, m.SIGMA_P_, i), P::kParachors.List(s, m, i), P::kSegmentFlows.List(s, m, i), *rho,
                      At(s, m.MWC, s.Value(q)), At(s, m.ZMOMC_, i)));
  for (VQ_StringSetIter q(polymer); q.Next();)
    Eq(s, g, First + 5, MassFraction(At(s, m.WP, i), At(s, c, i, s.Value(q)), At(s, m.MWC, s.Value(q)), At(s, basis, i)));
  Eq(s, g, First + 6, MixedTension(At(s, m.SIGMA1_, i), At(s, m.WP, i), At(s, m.SIGMA_P_, i), *sigma));
}

// The polymer liquid's viscosity at node i over the composition c, from the call N.
template <int N>
void Viscosity(EquationSink& s, P& m, int i, VQ_ARRAY_IS<VQ_MOLEFRACTION>& c) {
  auto* T = s.Element(m.T_, i);
  auto* visl = s.Element(m.VISL_, i);
  if (!T || !visl) return;
  Call<N>(s, m, [&](ProcedureArgs& a) {
    vq_pipe::NodeState(a, s, m, *T, i, c);
    PolymerInputs(a, s, m, i);
    a.Argument(*visl);
  });
}
// With a vapour: the viscosity from the call N while the flash finds liquid, else held at 0.3.
template <int N, class Flash>
void FlashViscosity(EquationSink& s, P& m, int i, const char* label, VQ_ARRAY_I<Flash>& flash) {
  Flash* f = s.Element(flash, i);
  if (!f) return;
  s.If(label, Cmp(12, f->VF_WIDE, I(1)));
  Viscosity<N>(s, m, i, m.X_);
  s.Else();
  Eq(s, g, N + 1, R(-0.3) + At(s, m.VISL_, i));
  s.EndIf();
}

}  // namespace
}  // namespace vq_pipe_int2::polymer

// Statements 364 to 380: weights, inlet ties, start-stage ties, balances, holdups, sonic velocity.
void VQ_PIPE_INT2::PolymerBalances(EquationSink& s) {
  using namespace vq_pipe_int2;
  using namespace vq_pipe_int2::polymer;
  const WVValue& own = s.Value(ComponentList().Components());
  Call<364>(s, *this, [&](ProcedureArgs& a) {
    a.Argument();
    a.SetDimensionSize(SizeOfSet(own));
    MWC.ForEachOver(own, [&](VQ_MOLWEIGHT& e) { a.Element(e); });
  });
  Tied(s, *this, 365, true, AtNode(s, *this, 0), InletStream(s, *this));
  if (s.Is(*INITIALIZE, "Stage1") || s.Is(*INITIALIZE, "Stage2"))
    for (VQ_IntegerSetIter j(s.Value(NPOINTS)); j.Next();)
      Tied(s, *this, 368, false, AtNode(s, *this, s.Value(j)), InletStream(s, *this));
  // There is no reverse form of the balances: a reversible pipe states none.
  const bool running = Balanced(s, *this), mixture = Homogeneous(s, *this), reversible = Reversible(s, *this);
  if (running && !reversible) EachElement(s, *this, mixture ? 371 : 374, false, mixture);
  EachElement(s, *this, 377, true, mixture);
  if (!reversible && running) {
    const int n = s.Value(*NPTS);
    Call<380>(s, *this, [&](ProcedureArgs& a) {
      SonicInputs(a, s, *this, n);
      PolymerInputs(a, s, *this, n);
      a.Argument(SONIC_VEL_OUT);
    });
  }
}

// Statements 381 to 422: the property models' attributes, the pure polymer's composition, each
// node's polymer liquid (none without a liquid), and the outlet attributes.
void VQ_PIPE_INT2::PolymerProperties(EquationSink& s) {
  using namespace vq_pipe_int2;
  using namespace vq_pipe_int2::polymer;
  if (Phases(s, *this, vq_pipe::kLiquidOnly)) ModelTies(s, *this, PLIQ_, 381);
  else if (Phases(s, *this, vq_pipe::kLiquidFreeWater)) ModelTies(s, *this, PLIQW_, 384);
  else if (Phases(s, *this, vq_pipe::kVapourLiquid)) ModelTies(s, *this, PFLASH2_, 387);
  else if (Phases(s, *this, vq_pipe::kVapourLiquidFreeWater)) ModelTies(s, *this, PFLASH2W_, 390);
  else if (Phases(s, *this, vq_pipe::kThreePhase)) ModelTies(s, *this, PFLASH3_, 393);
  const WVValue& own = s.Value(ComponentList().Components());
  for (VQ_StringSetIter c = Remaining(own, s.Value(POLYMER)); c.Next();)
    if (auto* x = s.Element(X_P_, s.Value(c))) Eq(s, 46, 396, Zero(*x));
  for (VQ_StringSetIter p(s.Value(POLYMER)); p.Next();) Eq(s, 46, 397, R(-1.0) + At(s, X_P_, s.Value(p)));
  for (VQ_IntegerSetIter it(s.Value(NRANGE)); it.Next();) {
    const int i = s.Value(it);
    const bool viscosity = s.Is(PROPUSER_LIQVISC, "No");
    if (Liquids(s, *this)) {
      if (viscosity) Viscosity<398>(s, *this, i, Z_);
      Liquid<399>(s, *this, i, Z_, MW_);
    } else if (VapourAndLiquids(s, *this)) {
      if (viscosity && Phases(s, *this, vq_pipe::kThreePhase)) FlashViscosity<406>(s, *this, i, "VQ_If150", PFLASH3_);
      else if (viscosity && Phases(s, *this, vq_pipe::kVapourLiquid))
        FlashViscosity<408>(s, *this, i, "VQ_If151", PFLASH2_);
      else if (viscosity) FlashViscosity<408>(s, *this, i, "VQ_If151", PFLASH2W_);
      Liquid<410>(s, *this, i, X_, MWL_);
    }
  }
  const int n = s.Value(*NPTS);
  if (!Reversible(s, *this)) Tied(s, *this, 417, false, AtNode(s, *this, n - 1), AtNode(s, *this, n));
  Tied(s, *this, 420, false, OutletStream(s, *this), AtNode(s, *this, n));
}
