// The compression-path integration's statements "VQ_Eqn1" to "VQ_Eqn128": the boundary points
// tied to the compressor's suction and discharge, the pressure steps and the real-gas law at every
// point, the property model of every interior point tied to the point's state, the polytropic
// coefficient and head of every interval, and the polytropic head as the sum of the heads.
#include <array>
#include <string>

#include "comprintegration.h"
#include "helpers.h"
#include "ties.h"

namespace vq_comprintegration {
namespace {

using Ci = VQ_COMPRINTEGRATION;
using Var = VQ_VarParam&;

// Group offsets: the inlet ties take 1 to 4, the outlet ties 7 to 10.
constexpr int kInletPhases = 5, kPoints = 6, kOutletPhases = 11, kHead = 12;
// The outlet statement of a boundary row follows its inlet statement by this much.
constexpr int kOutletAfter = 98;

enum class Phases { kOther, kVapour, kOneLiquid, kFreeWater, kTwoLiquids };

void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }

// The phase text decides once a pass: the script's tests all compare the same text.
Phases PhasesOf(EquationSink& s, Ci& m) {
  const VQ_STRINGPARAMETER& text = *m.VALIDPHASES;
  if (s.Is(text, kVapourOnly)) return Phases::kVapour;
  if (s.Is(text, kVapourLiquid)) return Phases::kOneLiquid;
  if (s.Is(text, kFreeWater)) return Phases::kFreeWater;
  if (s.Is(text, kTwoLiquids)) return Phases::kTwoLiquids;
  return Phases::kOther;
}

// Table B: a phase value of the boundary point k tied to the inlet (side 0) or outlet (side 1)
// value; a composition row ties one equation per component.
struct Boundary {
  int in;
  Var (*point)(Ci& m, int k, const char* c);
  Var (*side[2])(Ci& m, const char* c);
  bool perComponent;
};
template <auto Point, auto In, auto Out>
constexpr Boundary Scalar(int in) {
  return {in,
          [](Ci& m, int k, const char*) -> Var { return (m.*Point)(k); },
          {[](Ci& m, const char*) -> Var { return m.*In; }, [](Ci& m, const char*) -> Var { return m.*Out; }},
          false};
}
template <auto Point, auto In, auto Out>
constexpr Boundary Composition(int in) {
  return {in,
          [](Ci& m, int k, const char* c) -> Var { return (m.*Point)(k, c); },
          {[](Ci& m, const char* c) -> Var { return (m.*In)(c); }, [](Ci& m, const char* c) -> Var { return (m.*Out)(c); }},
          true};
}
constexpr Boundary kOneLiquidBoundary[] = {
    Scalar<&Ci::RHOL, &Ci::RHOL_IN, &Ci::RHOL_OUT>(5),     Scalar<&Ci::RHOV, &Ci::RHOV_IN, &Ci::RHOV_OUT>(6),
    Scalar<&Ci::HL, &Ci::HL_IN, &Ci::HL_OUT>(7),           Scalar<&Ci::HV, &Ci::HV_IN, &Ci::HV_OUT>(8),
    Scalar<&Ci::MWL, &Ci::MWL_IN, &Ci::MWL_OUT>(9),        Scalar<&Ci::MWV, &Ci::MWV_IN, &Ci::MWV_OUT>(10),
    Scalar<&Ci::VF, &Ci::VF_IN, &Ci::VF_OUT>(11),          Scalar<&Ci::LF, &Ci::LF_IN, &Ci::LF_OUT>(12),
    Composition<&Ci::X, &Ci::X_IN, &Ci::X_OUT>(13),        Composition<&Ci::Y, &Ci::Y_IN, &Ci::Y_OUT>(14),
};
constexpr Boundary kTwoLiquidBoundary[] = {
    Scalar<&Ci::RHOL1, &Ci::RHOL1_IN, &Ci::RHOL1_OUT>(15), Scalar<&Ci::RHOL2, &Ci::RHOL2_IN, &Ci::RHOL2_OUT>(16),
    Scalar<&Ci::RHOV, &Ci::RHOV_IN, &Ci::RHOV_OUT>(17),    Scalar<&Ci::HL1, &Ci::HL1_IN, &Ci::HL1_OUT>(18),
    Scalar<&Ci::HL2, &Ci::HL2_IN, &Ci::HL2_OUT>(19),       Scalar<&Ci::HV, &Ci::HV_IN, &Ci::HV_OUT>(20),
    Scalar<&Ci::MWL1, &Ci::MWL1_IN, &Ci::MWL1_OUT>(21),    Scalar<&Ci::MWL2, &Ci::MWL2_IN, &Ci::MWL2_OUT>(22),
    Scalar<&Ci::MWV, &Ci::MWV_IN, &Ci::MWV_OUT>(23),       Scalar<&Ci::VF, &Ci::VF_IN, &Ci::VF_OUT>(24),
    Scalar<&Ci::LF1, &Ci::LF1_IN, &Ci::LF1_OUT>(25),       Scalar<&Ci::LF2, &Ci::LF2_IN, &Ci::LF2_OUT>(26),
    Composition<&Ci::X1, &Ci::X1_IN, &Ci::X1_OUT>(27),     Composition<&Ci::X2, &Ci::X2_IN, &Ci::X2_OUT>(28),
    Composition<&Ci::Y, &Ci::Y_IN, &Ci::Y_OUT>(29),
};

template <std::size_t N>
constexpr bool Consecutive(const Boundary (&rows)[N], int first) {
  for (const Boundary& r : rows)
    if (r.in != first++) return false;
  return true;
}
static_assert(Consecutive(kOneLiquidBoundary, 5) && Consecutive(kTwoLiquidBoundary, 15));

// Table B at point k, on the inlet (side 0) or the outlet (side 1).
void BoundaryPhases(EquationSink& s, Ci& m, Phases phases, int k, int side, const WVValue& components) {
  const Boundary* rows = nullptr;
  std::size_t count = 0;
  if (phases == Phases::kOneLiquid) rows = kOneLiquidBoundary, count = std::size(kOneLiquidBoundary);
  else if (phases == Phases::kFreeWater || phases == Phases::kTwoLiquids)
    rows = kTwoLiquidBoundary, count = std::size(kTwoLiquidBoundary);
  const int group = side == 0 ? kInletPhases : kOutletPhases;
  for (const Boundary* r = rows; r != rows + count; ++r) {
    const int number = r->in + side * kOutletAfter;
    if (!r->perComponent) {
      Eq(s, group, number, Expr(r->point(m, k, nullptr)) - Expr(r->side[side](m, nullptr)));
      continue;
    }
    for (VQ_StringSetIter c(components); c.Next();) {
      const char* j = s.Value(c);
      Eq(s, group, number, Expr(r->point(m, k, j)) - Expr(r->side[side](m, j)));
    }
  }
}

// Tables D and E: a member of the property model at (1, i) tied to the point's own variable, or
// per component to the point's composition or to the gas composition Z.
template <auto Member>
using ModelOf = typename vq_frame::ties::MemberPointer<decltype(Member)>::Class;
template <class Sub>
struct PointTie {
  int number;
  void (*link)(EquationSink& s, Ci& m, Sub& e, int i, const WVValue& components, int number);
};
template <auto Sub, auto Own>
void ToPoint(EquationSink& s, Ci& m, ModelOf<Sub>& e, int i, const WVValue&, int number) {
  Eq(s, kPoints, number, Expr(e.*Sub) - Expr((m.*Own)(i)));
}
template <auto Sub, auto Own>
void ToPointComposition(EquationSink& s, Ci& m, ModelOf<Sub>& e, int i, const WVValue& components, int number) {
  for (VQ_StringSetIter c(components); c.Next();) {
    const char* j = s.Value(c);
    Eq(s, kPoints, number, Expr((e.*Sub)(j)) - Expr((m.*Own)(i, j)));
  }
}
template <auto Sub>
void ToFeed(EquationSink& s, Ci& m, ModelOf<Sub>& e, int, const WVValue& components, int number) {
  for (VQ_StringSetIter c(components); c.Next();) {
    const char* j = s.Value(c);
    Eq(s, kPoints, number, Expr((e.*Sub)(j)) - Expr((*m.Z)(j)));
  }
}

using Vap = VQ_PROPS_VAPOR;
using F2 = VQ_PROPS_FLASH2;
constexpr PointTie<Vap> kVapourTies[] = {
    {34, &ToPoint<&Vap::H, &Ci::H>},     {35, &ToPoint<&Vap::T, &Ci::TEMP>}, {36, &ToPoint<&Vap::P, &Ci::PRES>},
    {37, &ToPoint<&Vap::RHO, &Ci::RHO>}, {38, &ToFeed<&Vap::Z>},
};
constexpr PointTie<F2> kOneLiquidTies[] = {
    {39, &ToPoint<&F2::T, &Ci::TEMP>},     {40, &ToPoint<&F2::P, &Ci::PRES>},
    {41, &ToPoint<&F2::VF, &Ci::VF>},      {42, &ToPoint<&F2::LF, &Ci::LF>},
    {43, &ToPoint<&F2::HL, &Ci::HL>},      {44, &ToPoint<&F2::HV, &Ci::HV>},
    {45, &ToPoint<&F2::RHOL, &Ci::RHOL>},  {46, &ToPoint<&F2::RHOV, &Ci::RHOV>},
    {47, &ToPoint<&F2::MWL, &Ci::MWL>},    {48, &ToPoint<&F2::MWV, &Ci::MWV>},
    {49, &ToPointComposition<&F2::X, &Ci::X>}, {50, &ToPointComposition<&F2::Y, &Ci::Y>},
    {51, &ToFeed<&F2::Z>},
};
// The free-water and the second-liquid flash carry the same members: one table each, numbered
// from its first statement.
template <class Sub>
constexpr std::array<PointTie<Sub>, 18> TwoLiquidTies(int first) {
  return {{{first, &ToPoint<&Sub::T, &Ci::TEMP>},
           {first + 1, &ToPoint<&Sub::P, &Ci::PRES>},
           {first + 2, &ToPoint<&Sub::VF, &Ci::VF>},
           {first + 3, &ToPoint<&Sub::LF1, &Ci::LF1>},
           {first + 4, &ToPoint<&Sub::LF2, &Ci::LF2>},
           {first + 5, &ToPoint<&Sub::HL1, &Ci::HL1>},
           {first + 6, &ToPoint<&Sub::HL2, &Ci::HL2>},
           {first + 7, &ToPoint<&Sub::HV, &Ci::HV>},
           {first + 8, &ToPoint<&Sub::RHOL1, &Ci::RHOL1>},
           {first + 9, &ToPoint<&Sub::RHOL2, &Ci::RHOL2>},
           {first + 10, &ToPoint<&Sub::RHOV, &Ci::RHOV>},
           {first + 11, &ToPoint<&Sub::MWL1, &Ci::MWL1>},
           {first + 12, &ToPoint<&Sub::MWL2, &Ci::MWL2>},
           {first + 13, &ToPoint<&Sub::MWV, &Ci::MWV>},
           {first + 14, &ToPointComposition<&Sub::X1, &Ci::X1>},
           {first + 15, &ToPointComposition<&Sub::X2, &Ci::X2>},
           {first + 16, &ToPointComposition<&Sub::Y, &Ci::Y>},
           {first + 17, &ToFeed<&Sub::Z>}}};
}
constexpr auto kFreeWaterTies = TwoLiquidTies<VQ_PROPS_FLASH2W>(54);
constexpr auto kTwoLiquidTies = TwoLiquidTies<VQ_PROPS_FLASH3>(74);

// The rows at the model (1, i); a missing model fails the pass (the sink names it) and ties nothing.
template <class Array, class Rows>
bool TieModel(EquationSink& s, Ci& m, Array& models, const Rows& rows, int i, const WVValue& components) {
  auto* e = s.Element(models, 1, i);
  if (!e) return false;
  for (const auto& r : rows) r.link(s, m, *e, i, components, r.number);
  return true;
}

// "VQ_Eqn52" and "VQ_Eqn53": the mixture's density and enthalpy from its two phases.
void MixOneLiquid(EquationSink& s, Ci& m, int i) {
  Eq(s, kPoints, 52, m.RHOV(i) * m.RHOL(i) - m.RHO(i) * (m.RHOL(i) * m.VF(i) + m.RHOV(i) * (I(1) - m.VF(i))));
  Eq(s, kPoints, 53, m.H(i) - (m.VF(i) * m.HV(i) + m.LF(i) * m.HL(i)));
}
// "VQ_Eqn72" and "VQ_Eqn73", or "VQ_Eqn92" and "VQ_Eqn93": the same from three phases.
void MixTwoLiquids(EquationSink& s, Ci& m, int i, int first) {
  Eq(s, kPoints, first,
     m.RHOV(i) * m.RHOL1(i) * m.RHOL2(i) - m.RHO(i) * (m.RHOL1(i) * m.RHOL2(i) * m.VF(i) +
                                                       m.RHOV(i) * m.RHOL2(i) * m.LF1(i) +
                                                       m.RHOV(i) * m.RHOL1(i) * m.LF2(i)));
  Eq(s, kPoints, first + 1, m.H(i) - (m.VF(i) * m.HV(i) + m.LF1(i) * m.HL1(i) + m.LF2(i) * m.HL2(i)));
}

// Tables D and E at the interior point i.
void InteriorProperties(EquationSink& s, Ci& m, Phases phases, int i, const WVValue& components) {
  switch (phases) {
    case Phases::kVapour:
      TieModel(s, m, m.PVAP, kVapourTies, i, components);
      break;
    case Phases::kOneLiquid:
      if (TieModel(s, m, m.PFLASH2, kOneLiquidTies, i, components)) MixOneLiquid(s, m, i);
      break;
    case Phases::kFreeWater:
      if (TieModel(s, m, m.PFLASH2W, kFreeWaterTies, i, components)) MixTwoLiquids(s, m, i, 72);
      break;
    case Phases::kTwoLiquids:
      if (TieModel(s, m, m.PFLASH3, kTwoLiquidTies, i, components)) MixTwoLiquids(s, m, i, 92);
      break;
    case Phases::kOther:
      break;
  }
}

// What the options choose, decided once a pass.
struct Choices {
  Phases phases;
  bool equalDifference, equalRatio, nMethod;
};

// Table C at point i of n + 1: the pressure step into it and the real-gas law.
void StepAndCompressibility(EquationSink& s, Ci& m, const Choices& o, int i, int n) {
  if (o.equalDifference) {
    if (i > 1) Eq(s, kPoints, 30, m.PRES(i) - (m.PRES(i - 1) + m.DELP));
  } else if (o.equalRatio) {
    if (1 < i && i < n + 1) Eq(s, kPoints, 31, m.PRES(i) - m.PRES(i - 1) * m.PRATIOSTEP);
    else if (i == n + 1) Eq(s, kPoints, 32, m.PRES(i) - m.PRES(i - 1) * m.PRATIOLASTSTEP);
  }
  Eq(s, kPoints, 33,
     m.ZC(i) * m.RHO(i) * (*m.UEC4 * *m.UCF15 * (m.TEMP(i) + *m.UCF12)) - m.PRES(i) * *m.UCF3);
}

// Table F: interval i, from point i to point i + 1.
void Interval(EquationSink& s, Ci& m, const Choices& o, int i) {
  const int j = i + 1;
  Eq(s, kPoints, 94, m.N(i) - ln(m.PRES(j) / m.PRES(i) + *m.EPS) / ln(m.RHO(j) / m.RHO(i) + *m.EPS));
  Eq(s, kPoints, 95, m.NR(i) * m.N(i) - (R(-1.0) + m.N(i)));
  if (o.nMethod) {
    Eq(s, kPoints, 96,
       m.HEAD(i) * m.NR(i) - *m.UEC4 / *m.MW * (m.ZC(i) * (m.TEMP(i) + *m.UCF12)) *
                                 (R(-1.0) + pow(m.PRES(j) / m.PRES(i), m.NR(i))));
  } else {
    Eq(s, kPoints, 97,
       m.HEAD(i) - R(0.5) * *m.UEC4 / *m.MW *
                       (m.ZC(i) * (m.TEMP(i) + *m.UCF12) + m.ZC(j) * (m.TEMP(j) + *m.UCF12)) *
                       ln(m.PRES(j) / m.PRES(i) + *m.EPS));
  }
  Eq(s, kPoints, 98, m.HEAD(i) - *m.PEFF * (m.H(j) - m.H(i)) * *m.UCF18 / *m.MW);
}

// Table A at point k: the inlet ties (groups 1 to 4) or the outlet ties (groups 7 to 10).
void BoundaryState(EquationSink& s, Ci& m, int k, bool outlet) {
  const int g = outlet ? 7 : 1, number = outlet ? 99 : 1;
  Eq(s, g, number, m.PRES(k) - (outlet ? *m.P_OUT : *m.P_IN));
  Eq(s, g + 1, number + 1, m.TEMP(k) - (outlet ? *m.T_OUT : *m.T_IN));
  Eq(s, g + 2, number + 2, m.RHO(k) - (outlet ? *m.RHO_OUT : *m.RHO_IN));
  Eq(s, g + 3, number + 3, m.H(k) - (outlet ? *m.H_OUT : *m.H_IN));
}

// Every handle the statements read; one the host cannot bind fails the pass naming it.
bool HandlesBound(EquationSink& s, Ci& m) {
  for (VQ_ExternalBase* h : std::initializer_list<VQ_ExternalBase*>{
           &m.H_IN, &m.H_OUT, &m.MW, &m.P_IN, &m.P_OUT, &m.PEFF, &m.POLYHEAD, &m.RHO_IN, &m.RHO_OUT, &m.T_IN,
           &m.T_OUT, &m.VALIDPHASES, &m.Z})
    if (!s.Linked(*h)) return false;
  return true;
}

}  // namespace
}  // namespace vq_comprintegration

void VQ_COMPRINTEGRATION::Eqns(EquationSink& s) {
  using namespace vq_comprintegration;
  if (!HandlesBound(s, *this)) return;
  // Below one interval the outlet and the last step would address points that do not exist.
  const int n = s.Value(NINTERVALS);
  if (n < 1) {
    s.Refuse("NINTERVALS is " + std::to_string(n) + ": the compression path needs at least 1 interval");
    return;
  }
  const Choices o{PhasesOf(s, *this), s.Is(INTEGRATIONSTEP, kEqualDifference), s.Is(INTEGRATIONSTEP, kEqualRatio),
                  s.Is(INTEGRATIONMETHOD, kNMethod)};
  const WVValue& components = s.Value(ComponentList().Components());
  BoundaryState(s, *this, 1, false);
  BoundaryPhases(s, *this, o.phases, 1, 0, components);
  for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
    const int i = s.Value(it);
    StepAndCompressibility(s, *this, o, i, n);
    if (1 < i && i < n + 1) InteriorProperties(s, *this, o.phases, i, components);
    if (i < n + 1) Interval(s, *this, o, i);
  }
  BoundaryState(s, *this, n + 1, true);
  BoundaryPhases(s, *this, o.phases, n + 1, 1, components);
  Eq(s, kHead, 128, Expr(*POLYHEAD) - kIntervalHeads.List(s, *this));
}
