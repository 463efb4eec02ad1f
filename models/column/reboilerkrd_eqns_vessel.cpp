// Groups 1 to 28 of the side-stripper reboiler: its equilibrium state tied to the equilibrium
// flash, the vapour entering under the Murphree efficiency, the liquid densities of the flash in
// use, the holdups and the liquid's split, and the dynamic balances.
#include "reboilerkrd_eqns.h"
#include "ties.h"

namespace vq_reboilerkrd {
namespace {

using F2 = VQ_PROPS_FLASH2;
using FW = VQ_PROPS_FLASH2W;
using vq_frame::Tie;
using vq_krd::Eq;

// The tests under which the assignments give each equilibrium flash its element 1.
bool TwoPhaseEquilibrium(EquationSink& s, Reb& m) {
  return s.Is(m.VALIDPHASES, "Vapor-Liquid") && !s.Is(m.THERMALEFFTYPE, "None");
}
bool FreeWaterEquilibrium(EquationSink& s, Reb& m) {
  return s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater") && !s.Is(m.THERMALEFFTYPE, "None");
}

constexpr vq_frame::TieRow<Reb> kEquilibrium[] = {
    Tie<&Reb::PFLASH2EQ, &F2::T, &Reb::T_EQ>(1, TwoPhaseEquilibrium),
    Tie<&Reb::PFLASH2EQ, &F2::P, &Reb::P>(2, TwoPhaseEquilibrium),
    Tie<&Reb::PFLASH2EQ, &F2::Y, &Reb::Y_EQ>(3, TwoPhaseEquilibrium),
    Tie<&Reb::PFLASH2EQ, &F2::X, &Reb::X_EQ>(4, TwoPhaseEquilibrium),
    Tie<&Reb::PFLASH2EQ, &F2::HV, &Reb::HV_EQ>(5, TwoPhaseEquilibrium),
    Tie<&Reb::PFLASH2EQ, &F2::HL, &Reb::HL_EQ>(6, TwoPhaseEquilibrium),
    Tie<&Reb::PFLASH2EQ, &F2::LF, &Reb::LF_EQ>(7, TwoPhaseEquilibrium),
    Tie<&Reb::PFLASH2EQ, &F2::VF, &Reb::VF_EQ>(8, TwoPhaseEquilibrium),
    Tie<&Reb::PFLASH2EQ, &F2::MWV, &Reb::MWV_EQ>(9, TwoPhaseEquilibrium),
    Tie<&Reb::PFLASH2EQ, &F2::RHOV, &Reb::RHOV_EQ>(10, TwoPhaseEquilibrium),
    // No vapour enthalpy with free water.
    Tie<&Reb::PFLASH2WEQ, &FW::T, &Reb::T_EQ>(11, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::P, &Reb::P>(12, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::Y, &Reb::Y_EQ>(13, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::X1, &Reb::X1_EQ>(14, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::X2, &Reb::X2_EQ>(15, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::HL1, &Reb::HL1_EQ>(16, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::HL2, &Reb::HL2_EQ>(17, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::LF1, &Reb::LF1_EQ>(18, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::LF2, &Reb::LF2_EQ>(19, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::VF, &Reb::VF_EQ>(20, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::MWV, &Reb::MWV_EQ>(21, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::RHOV, &Reb::RHOV_EQ>(22, FreeWaterEquilibrium),
};
static_assert(vq_frame::NumberedFrom(1, kEquilibrium) && std::size(kEquilibrium) == 22);

int SameGroup(int number) { return number; }

// Statement `number`: the entering-vapour composition of element 1 of a flash array, once for each
// component, against the vapour of the flashed and the all-vapour feeds (times `efficiency` where
// given). Phases that gave the array no element fail the pass, naming it, and build nothing.
template <class A>
void Entering(EquationSink& s, Reb& m, A& array, int number, VQ_VarParam* efficiency) {
  auto* flash = s.Element(array, 1);
  if (!flash) return;
  const std::string name = vq_krd::EqnName(number);
  for (VQ_StringSetIter c = vq_krd::Components(s, m); c.Next();) {
    const char* i = s.Value(c);
    const Expr vapour =
        vq_krd::Sum(s, VQ_StringSetIter(s.Value(m.ONS)), [&](const char* o) { return m.FV_ON(o) * m.Y_ON(i, o); }) +
        vq_krd::Sum(s, VQ_StringSetIter(s.Value(m.ONSVAP)), [&](const char* v) {
          VQ_MATERIALPORT& port = m.FON.CONNECTION(v);
          return port.F * port.Z(i);
        });
    const Expr total = vq_krd::EnteringVapour(s, m, nullptr);
    s.eq(23, name.c_str(), (flash->YHYD(i) * total) - (efficiency ? *efficiency * vapour : vapour));
  }
}

}  // namespace

void EquilibriumTies(Reb& m, EquationSink& s) { vq_frame::WalkTies(s, m, kEquilibrium, &SameGroup); }

void EnteringVapour(Reb& m, EquationSink& s) {
  if (!s.Is(m.EFFTYPE, "Murphree")) return;
  // ONSVAP is looked at only when ONS is empty.
  if (!s.Decide("ONS", SizeOfSet(s.Value(m.ONS)) > 0) && !s.Decide("ONSVAP", SizeOfSet(s.Value(m.ONSVAP)) > 0))
    return;
  // Any phases but "Vapor-Liquid" take the free-water flash; with other phases its element is
  // missing and the pass fails.
  const bool none = s.Is(m.THERMALEFFTYPE, "None");
  const bool twoPhase = s.Is(m.VALIDPHASES, "Vapor-Liquid");
  if (none && twoPhase) Entering(s, m, m.PFLASH2, 23, nullptr);
  else if (none) Entering(s, m, m.PFLASH2W, 24, nullptr);
  else if (twoPhase) Entering(s, m, m.PFLASH2EQ, 25, &m.EFF_THERMAL_VAP);
  else Entering(s, m, m.PFLASH2WEQ, 26, &m.EFF_THERMAL_VAP);
}

void HoldupsAndBalances(Reb& m, EquationSink& s) {
  // Group 24: the liquid densities and weights of the flash in use, element 1 always; the
  // efficiency first, then the phases.
  if (s.Is(m.THERMALEFFTYPE, "None")) {
    if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) {
      if (auto* f = s.Element(m.PFLASH2, 1)) {
        Eq(s, 24, 27, f->RHOML - m.RHOML);
        Eq(s, 24, 28, f->RHOL - m.RHOL);
        Eq(s, 24, 29, f->MWL - m.MWL);
      }
    } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
      if (auto* f = s.Element(m.PFLASH2W, 1)) {
        Eq(s, 24, 30, f->RHOL1 - m.RHOL1);
        Eq(s, 24, 31, f->RHOL2 - m.RHOL2);
        Eq(s, 24, 32, f->MWL1 - m.MWL1);
        Eq(s, 24, 33, f->MWL2 - m.MWL2);
      }
    }
  } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) {
    if (auto* f = s.Element(m.PFLASH2EQ, 1)) {
      Eq(s, 24, 34, f->RHOML - m.RHOML_EQ);
      Eq(s, 24, 35, f->RHOL - m.RHOL_EQ);
      Eq(s, 24, 36, f->MWL - m.MWL_EQ);
    }
  } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    if (auto* f = s.Element(m.PFLASH2WEQ, 1)) {
      Eq(s, 24, 37, f->RHOL1 - m.RHOL1_EQ);
      Eq(s, 24, 38, f->RHOL2 - m.RHOL2_EQ);
      Eq(s, 24, 39, f->MWL1 - m.MWL1_EQ);
      Eq(s, 24, 40, f->MWL2 - m.MWL2_EQ);
    }
  }
  vq_krd::PhaseSplit(s, m, 25, 41, 46, vq_krd::TotalVolume::ByFractions);
  vq_krd::TotalHoldup(s, m, 26, 62);
  vq_krd::Balances(s, m, {27, 63, 28, 64, nullptr});
}

}  // namespace vq_reboilerkrd
