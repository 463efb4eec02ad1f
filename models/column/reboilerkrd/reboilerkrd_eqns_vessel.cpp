// Groups 1 to 28 of the side-stripper reboiler: its equilibrium state tied to the equilibrium
// flash, the vapour entering under the Murphree efficiency, the liquid densities of the flash in
// use, the holdups and the liquid's split, and the dynamic balances.
#include "reboilerkrd_eqns.h"
#include "ties.h"

namespace vq_reboilerkrd {
namespace {

using F2 = VQ_PROPS_FLASH2;
using FW = VQ_PROPS_FLASH2W;
using F2X = VQ_PROPS_FLASH2_EXT;
using FWX = VQ_PROPS_FLASH2W_EXT;
using vq_frame::Tie;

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

bool TwoPhase(EquationSink& s, Reb& m) { return s.Is(m.THERMALEFFTYPE, "None") && s.Is(m.VALIDPHASES, "Vapor-Liquid"); }
bool FreeWater(EquationSink& s, Reb& m) {
  return s.Is(m.THERMALEFFTYPE, "None") && s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater");
}

// Group 24: the liquid densities and weights of the flash in use.
constexpr vq_frame::TieRow<Reb> kDensities[] = {
    Tie<&Reb::PFLASH2, &F2X::RHOML, &Reb::RHOML>(27, TwoPhase),
    Tie<&Reb::PFLASH2, &F2X::RHOL, &Reb::RHOL>(28, TwoPhase),
    Tie<&Reb::PFLASH2, &F2X::MWL, &Reb::MWL>(29, TwoPhase),
    Tie<&Reb::PFLASH2W, &FWX::RHOL1, &Reb::RHOL1>(30, FreeWater),
    Tie<&Reb::PFLASH2W, &FWX::RHOL2, &Reb::RHOL2>(31, FreeWater),
    Tie<&Reb::PFLASH2W, &FWX::MWL1, &Reb::MWL1>(32, FreeWater),
    Tie<&Reb::PFLASH2W, &FWX::MWL2, &Reb::MWL2>(33, FreeWater),
    Tie<&Reb::PFLASH2EQ, &F2::RHOML, &Reb::RHOML_EQ>(34, TwoPhaseEquilibrium),
    Tie<&Reb::PFLASH2EQ, &F2::RHOL, &Reb::RHOL_EQ>(35, TwoPhaseEquilibrium),
    Tie<&Reb::PFLASH2EQ, &F2::MWL, &Reb::MWL_EQ>(36, TwoPhaseEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::RHOL1, &Reb::RHOL1_EQ>(37, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::RHOL2, &Reb::RHOL2_EQ>(38, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::MWL1, &Reb::MWL1_EQ>(39, FreeWaterEquilibrium),
    Tie<&Reb::PFLASH2WEQ, &FW::MWL2, &Reb::MWL2_EQ>(40, FreeWaterEquilibrium),
};
static_assert(vq_frame::NumberedFrom(27, kDensities));

int SameGroup(int number) { return number; }
int DensityGroup(int) { return 24; }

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
  vq_frame::WalkTies(s, m, kDensities, &DensityGroup);
  vq_krd::PhaseSplit(s, m, 25, 41, 46, vq_krd::TotalVolume::ByFractions);
  vq_krd::TotalHoldup(s, m, 26, 62);
  vq_krd::Balances(s, m, {27, 63, 28, 64, nullptr});
}

}  // namespace vq_reboilerkrd
