// Statements 277 to 343: the ties to the kinetics sub-models, the rate block with its power-law,
// user-kinetics and user-reaction branches (or zero rates without reactions), the reactive
// holdup ratios and the limits of a constant duty.
#include <iterator>
#include <string_view>

#include "call_sites.h"
#include "models/kinetics/kinetics_shared.h"
#include "stage_eqns.h"
#include "ties.h"

namespace vq_stage {
namespace {

constexpr int kRates = 117, kDutyLimits = 118;

// The ties need a non-zero NR; the rate block a positive one.
bool Holds(EquationSink& s, Stage& m, const char* type) {
  return s.Decide("NR", s.Value(m.NR) != 0) && s.Is(m.RTYPE, type);
}
bool PowerLawHeld(EquationSink& s, Stage& m) { return Holds(s, m, "POWERLAW"); }
bool UserReactionHeld(EquationSink& s, Stage& m) { return Holds(s, m, "USERREACTION"); }
bool Reacting(EquationSink& s, Stage& m) { return s.Decide("NR", s.Value(m.NR) > 0); }

// 277 to 282, groups 111 to 116: the sub-model's member less the stage's, over the components
// of the sub-model's list that the stage's also holds.
constexpr vq_frame::TieRow<Stage> kTies[] = {
    vq_frame::Tie<&Stage::POW, &VQ_POWERLAW::T, &Stage::T>(277, PowerLawHeld),
    vq_frame::Tie<&Stage::POW, &VQ_POWERLAW::P, &Stage::P>(278, PowerLawHeld),
    vq_frame::Tie<&Stage::POW, &VQ_POWERLAW::MWS, &Stage::MWS>(279, PowerLawHeld),
    vq_frame::Tie<&Stage::USR, &VQ_USERREACTION::T, &Stage::T>(280, UserReactionHeld),
    vq_frame::Tie<&Stage::USR, &VQ_USERREACTION::P, &Stage::P>(281, UserReactionHeld),
    vq_frame::Tie<&Stage::USR, &VQ_USERREACTION::Z, &Stage::Z>(282, UserReactionHeld),
};
static_assert(vq_frame::NumberedFrom(277, kTies), "the ties are statements 277 to 282");
int TieGroup(int number) { return number - 166; }

// The holdup on the basis chosen: 1 a volume (holdup over density), 2 a mass (holdup times molar
// weight), 3 the moles; statement first, first + 1 or first + 2. Another basis builds none.
void OnBasis(EquationSink& s, const VQ_HOLDUPBASIS_STAGE& basis, int first, VQ_VarParam& amount,
             VQ_VarParam& holdup, VQ_VarParam& rho, VQ_VarParam& mw) {
  const int b = s.Value(basis);
  const char* what = basis.Name().c_str();
  if (s.Decide(what, b == 1)) Eq(s, kRates, first, amount - holdup / rho);
  else if (s.Decide(what, b == 2)) Eq(s, kRates, first + 1, amount - holdup * mw);
  else if (s.Decide(what, b == 3)) Eq(s, kRates, first + 2, amount - holdup);
}

// The phase a power-law reaction takes place in, and what it hands the reaction: molar weight,
// density, reactive holdup on the phase's basis and composition, statements first to first + 5.
struct Phase {
  const char* text;
  int first;
  VQ_VarParam& (*mw)(Stage&);
  VQ_VarParam& (*rho)(Stage&);
  VQ_VarParam& (*holdup)(Stage&);
  VQ_HOLDUPBASIS_STAGE Stage::*basis;
  VQ_ARRAY_S<VQ_MOLEFRACTION> Stage::*z;
};
const Phase kPhases[] = {
    {"V", 286, [](Stage& m) -> VQ_VarParam& { return m.MWV; }, [](Stage& m) -> VQ_VarParam& { return m.RHOV; },
     [](Stage& m) -> VQ_VarParam& { return m.MVR; }, &Stage::VHOLDBASIS, &Stage::Y},
    {"L", 292, [](Stage& m) -> VQ_VarParam& { return m.MWL; }, [](Stage& m) -> VQ_VarParam& { return m.RHOL; },
     [](Stage& m) -> VQ_VarParam& { return m.MLR; }, &Stage::LHOLDBASIS, &Stage::X},
    {"L1", 298, [](Stage& m) -> VQ_VarParam& { return m.MWL1; }, [](Stage& m) -> VQ_VarParam& { return m.RHOL1; },
     [](Stage& m) -> VQ_VarParam& { return m.MLR; }, &Stage::LHOLDBASIS, &Stage::X1},
    {"L2", 304, [](Stage& m) -> VQ_VarParam& { return m.MWL2; }, [](Stage& m) -> VQ_VarParam& { return m.RHOL2; },
     [](Stage& m) -> VQ_VarParam& { return m.MLR; }, &Stage::LHOLDBASIS, &Stage::X2},
};

// The rates tied to a sub-model's: with TRUECOMPS "No" the sub-model's rate and list come first
// (statement first), otherwise the stage's (first + 1).
template <class Sub>
void RateTies(EquationSink& s, Stage& m, Sub& sub, int first) {
  const WVValue& own = Names(s, m.ComponentList());
  const WVValue& theirs = Names(s, sub.ComponentList());
  if (s.Is(m.TRUECOMPS, "No")) {
    for (VQ_StringSetIter i = Common(theirs, own); i.Next();) Eq(s, kRates, first, sub.RATE(s.Value(i)) - m.RATE(s.Value(i)));
  } else {
    for (VQ_StringSetIter i = Common(own, theirs); i.Next();)
      Eq(s, kRates, first + 1, m.RATE(s.Value(i)) - sub.RATE(s.Value(i)));
  }
}

// 283 to 309.
void PowerLaw(Stage& m, EquationSink& s) {
  VQ_POWERLAW* pow = s.Element(m.POW, 1);
  if (!pow) return;
  RateTies(s, m, *pow, 283);
  const WVValue& components = Names(s, m.ComponentList());
  if (kinetics::HasComponents(s, components))
    Call<285>(s, m, [&](ProcedureArgs& a) { kinetics::ComponentVector(a, components, m.MWS); });
  for (VQ_IntegerSetIter r(s.Value(m.REACTIONS)); r.Next();) {
    const int k = s.Value(r);
    for (const Phase& p : kPhases) {
      if (!s.Is(m.RPHASE(k), p.text)) continue;
      Eq(s, kRates, p.first, pow->MW(k) - p.mw(m));
      Eq(s, kRates, p.first + 1, pow->RHO(k) - p.rho(m));
      OnBasis(s, m.*p.basis, p.first + 2, pow->V(k), p.holdup(m), p.rho(m), p.mw(m));
      for (VQ_StringSetIter i(components); i.Next();)
        Eq(s, kRates, p.first + 5, pow->Z(s.Value(i), k) - (m.*p.z)(s.Value(i)));
      break;
    }
  }
}

// The user routines the options choose, in the order of the rate-site table.
struct UserRoutine {
  int statement;
  void (*call)(EquationSink& s, Stage& m, ArgList args);
};
constexpr UserRoutine kUserRoutines[] = {{317, Call<317>}, {318, Call<318>}, {320, Call<320>}};
constexpr int StatementOf(std::string_view name) {
  int n = 0;
  for (char c : name.substr(6)) n = n * 10 + (c - '0');
  return n;
}
constexpr bool RoutinesMatchTheSites() {
  if (std::size(kUserRoutines) != std::size(vq_sites::kStageRates)) return false;
  for (std::size_t k = 0; k < std::size(kUserRoutines); ++k)
    if (StatementOf(vq_sites::kStageRates[k].name) != kUserRoutines[k].statement) return false;
  return true;
}
static_assert(RoutinesMatchTheSites(), "one user routine per rate site, in the same order");

// The rate site the options chose, made a run of decisions (one per row up to it) that the
// building pass must meet.
const vq_sites::StageRateSite* ChosenRates(EquationSink& s, const vq_sites::StageRateSite* chosen) {
  for (const vq_sites::StageRateSite& row : vq_sites::kStageRates)
    if (s.Decide("the stage's rate routine", &row == chosen)) return chosen;
  return nullptr;
}

// The arguments of the two-phase routine, or with two liquids those of the three-phase one: its
// liquid fractions after VF and its two liquid compositions over COMP3PHASE, each vector with its
// own size.
void UserArguments(EquationSink& s, Stage& m, ProcedureArgs& a, bool liquids, VQ_ARRAY_S<VQ_FLOW_MOL_>& rates) {
  const WVValue& components = Names(s, m.ComponentList());
  a.Argument(m.RCTID);
  a.Argument(m.STAGENUMBER);
  a.Argument(m.T);
  a.Argument(m.P);
  a.Argument(m.VF);
  if (liquids) {
    a.Argument(m.LF1);
    a.Argument(m.LF2);
  }
  a.Argument(m.F_OUT);
  if (liquids) {
    const WVValue& threePhase = s.Value(m.COMP3PHASE);
    kinetics::ComponentVector(a, threePhase, m.X1);
    kinetics::ComponentVector(a, threePhase, m.X2);
  } else {
    kinetics::ComponentVector(a, components, m.X);
  }
  kinetics::ComponentVector(a, components, m.Y);
  kinetics::CoefficientMatrix(a, components, s.Value(m.REACTIONS), m.COEF);
  a.Argument(m.LHOLDBASIS);
  a.Argument(m.LIQREACHOLDUP);
  a.Argument(m.RESTIMEL);
  a.Argument(m.VHOLDBASIS);
  a.Argument(m.VAPREACHOLDUP);
  a.Argument(m.RESTIMEV);
  kinetics::WorkVector(s, a, m.NINT, m.VQ_INTV_SET1, m.INTV);
  kinetics::WorkVector(s, a, m.NREAL, m.VQ_REALV_SET1, m.REALV);
  kinetics::WorkVector(s, a, m.NINTB, m.VQ_INTBV_SET1, m.INTBV);
  kinetics::WorkVector(s, a, m.NREALB, m.VQ_REALBV_SET1, m.REALBV);
  a.Argument(m.NINTW);
  a.Argument(m.NREALW);
  kinetics::ComponentVector(a, components, rates);
}

// 321 to 337.
void UserReaction(Stage& m, EquationSink& s) {
  VQ_USERREACTION* usr = s.Element(m.USR, 1);
  if (!usr) return;
  const WVValue& components = Names(s, m.ComponentList());
  for (VQ_StringSetIter i(components); i.Next();) Eq(s, kRates, 321, m.MC(s.Value(i)) - m.M * m.Z(s.Value(i)));
  RateTies(s, m, *usr, 322);
  const Expr outlets = m.LIQOUT.F + m.VAPOUT.F;
  if (s.Is(m.FLOWOPT, "Adjacent")) {
    Eq(s, kRates, 324, usr->F - outlets);
  } else if (s.Is(m.FLOWOPT, "Total")) {
    Eq(s, kRates, 325,
       usr->F - (outlets + (ConnectionFlows(s, m.VAPDRAW) + ConnectionFlows(s, m.LIQDRAW) +
                            (ConnectionFlows(s, m.LIQ1DRAW) + ConnectionFlows(s, m.LIQ2DRAW)))));
  }
  // A vapour-liquid stage gives the sub-model a liquid split of one; two liquids their own.
  int first = 0;
  if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) {
    first = 326;
  } else {
    const VQ_StrSetValue liquids("Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"");
    if (s.Decide("VALIDPHASES", InSet(s.Value(m.VALIDPHASES), liquids))) first = 332;
  }
  if (!first) return;
  VQ_VarParam* const ties[][2] = {{&usr->V, &m.V},       {&usr->LF, &m.LF}, {&usr->VF, &m.VF},
                                  {&usr->BETA, &m.BETA}, {&usr->VV, &m.VV}, {&usr->VL, &m.VL}};
  for (int k = 0; k < static_cast<int>(std::size(ties)); ++k) {
    if (first == 326 && ties[k][0] == &usr->BETA) Eq(s, kRates, first + k, R(-1.0) + usr->BETA);
    else Eq(s, kRates, first + k, *ties[k][0] - *ties[k][1]);
  }
}

// 341 and 342 on the last stage, 343 elsewhere: the specified duty limited by temperature, and on
// the last stage by liquid volume too.
void DutyLimits(Stage& m, EquationSink& s) {
  auto limited = [&](VQ_VarParam& duty) {
    return [&m, &duty](ProcedureArgs& a) {
      a.Argument(m.QR);
      a.Argument(m.T);
      a.Argument(*m.T_MIN);
      a.Argument(*m.T_MAX);
      a.Argument(*m.DELTA_T);
      a.Argument(duty);
    };
  };
  if (s.Decide("the last stage", s.Value(m.STAGENUMBER) == s.Value(m.NSTAGE))) {
    Call<341>(s, m, limited(m.QRT));
    Call<342>(s, m, [&](ProcedureArgs& a) {
      a.Argument(m.QRT);
      a.Argument(m.VL);
      a.Argument(*m.DEL_VL);
      a.Argument(m.V);
      a.Argument(m.Q);
    });
  } else {
    Call<343>(s, m, limited(m.Q));
  }
}

}  // namespace

void ReactionTiesAndPowerLaw(Stage& m, EquationSink& s) {
  vq_frame::WalkTies(s, m, kTies, TieGroup);
  if (Reacting(s, m) && s.Is(m.RTYPE, "POWERLAW")) PowerLaw(m, s);
}

// 310 to 320.
void UserKinetics(Stage& m, EquationSink& s) {
  if (!Reacting(s, m) || !s.Is(m.RTYPE, "USER")) return;
  OnBasis(s, m.LHOLDBASIS, 310, m.LIQREACHOLDUP, m.MLR, m.RHOL, m.MWL);
  OnBasis(s, m.VHOLDBASIS, 313, m.VAPREACHOLDUP, m.MVR, m.RHOV, m.MWV);
  Eq(s, kRates, 316, m.F_OUT - (m.LIQOUT.F + m.VAPOUT.F));
  const vq_sites::StageRateSite* site =
      ChosenRates(s, vq_sites::FindStageRate(s.Value(m.VALIDPHASES), s.Value(m.TRUECOMPS)));
  if (!site) return;
  const bool intermediate = std::string_view(site->rates) == "RATEU";
  const bool liquids = site->make == vq_sites::MakeProcedure<VQProc_PTGXKUS3>;
  VQ_ARRAY_S<VQ_FLOW_MOL_>& rates = intermediate ? m.RATEU : m.RATE;
  const WVValue& components = Names(s, m.ComponentList());
  if (kinetics::HasComponents(s, components))
    kUserRoutines[site - vq_sites::kStageRates].call(
        s, m, [&](ProcedureArgs& a) { UserArguments(s, m, a, liquids, rates); });
  if (intermediate)
    for (VQ_StringSetIter i(components); i.Next();) Eq(s, kRates, 319, m.RATE(s.Value(i)) - m.RATEU(s.Value(i)));
}

void UserReactionTiesAndDutyLimits(Stage& m, EquationSink& s) {
  if (Reacting(s, m)) {
    if (s.Is(m.RTYPE, "USERREACTION")) UserReaction(m, s);
    // The kinetics that read the reactive holdups.
    if (s.Is(m.RTYPE, "POWERLAW") || s.Is(m.RTYPE, "USER")) {
      Eq(s, kRates, 338, m.LHOLD_RAT * m.MLR - m.ML);
      Eq(s, kRates, 339, m.VHOLD_RAT * m.MVR - m.MV);
    }
  } else {
    for (VQ_StringSetIter i(Names(s, m.ComponentList())); i.Next();) Eq(s, kRates, 340, Zero(m.RATE(s.Value(i))));
  }
  if (s.Is(m.HEATOPT, "Constant duty")) DutyLimits(m, s);
}

}  // namespace vq_stage
