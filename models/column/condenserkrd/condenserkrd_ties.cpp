// Statements 1 to 62 of the refinery column's condenser: its state and phases tied to the plain,
// equilibrium, subcooled and vapour-outlet sub-models, one table row a statement; and the
// mixture properties of group 85.
#include "condenserkrd.h"
#include "ties.h"

using Krd = VQ_CONDENSERKRD;

namespace {

using F2X = VQ_PROPS_FLASH2_EXT;
using F2 = VQ_PROPS_FLASH2;
using FWX = VQ_PROPS_FLASH2W_EXT;
using FW = VQ_PROPS_FLASH2W;
using Liq = VQ_PROPS_LIQUID;
using Lwe = VQ_PROPS_LWE;
using Vap = VQ_PROPS_VAPOR;
using Row = vq_frame::TieRow<Krd>;
using vq_frame::Tie;

// The tests by which the assignments give each array its element 1, made again by every row.
bool Plain2(EquationSink& s, Krd& m) { return s.Is(m.VALIDPHASES, "Vapor-Liquid") && !s.Is(m.THERMALEFFTYPE, "Vapor"); }
// Together with Plain2, PlainW and EquilibriumW this covers the two phase options crossed with the
// thermal efficiency type. At most one of the four holds, so at most one flash is tied to the
// condenser's state.
bool Equilibrium2(EquationSink& s, Krd& m) {
  return s.Is(m.VALIDPHASES, "Vapor-Liquid") && s.Is(m.THERMALEFFTYPE, "Vapor");
}
bool PlainW(EquationSink& s, Krd& m) {
  return s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater") && !s.Is(m.THERMALEFFTYPE, "Vapor");
}
bool EquilibriumW(EquationSink& s, Krd& m) {
  return s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater") && s.Is(m.THERMALEFFTYPE, "Vapor");
}
// Subcooling is tested apart from the thermal efficiency, so these ties can apply alongside either
// the plain or the equilibrium ones.
bool Subcooled2(EquationSink& s, Krd& m) { return s.Is(m.SUBCOOLED, "Yes") && s.Is(m.VALIDPHASES, "Vapor-Liquid"); }
bool SubcooledW(EquationSink& s, Krd& m) {
  return s.Is(m.SUBCOOLED, "Yes") && s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater");
}
// Does not look at the phases: the outlet vapour is a mix with the bypass, so its properties come
// from PVAPOUT with one liquid or two.
bool VapourOut(EquationSink& s, Krd& m) { return s.Is(m.THERMALEFFTYPE, "Vapor"); }

// Each row gives a sub-model array, a member of it, the condenser variable it is tied to, the
// statement number and the test for the row. The equilibrium flashes and the subcooled and
// vapour-outlet models are all tied to the same P, though T_EQ, TL_SUB and TV_OUT are separate
// temperatures. PLIQSUB takes the liquid composition X as its feed, while PLWSUB takes the overall
// Z.
constexpr Row kTies[] = {
    Tie<&Krd::PFLASH2, &F2X::MWL, &Krd::MWL>(1, Plain2),
    Tie<&Krd::PFLASH2, &F2X::RHOL, &Krd::RHOL>(2, Plain2),
    Tie<&Krd::PFLASH2, &F2X::Z, &Krd::Z>(3, Plain2),
    Tie<&Krd::PFLASH2EQ, &F2::Z, &Krd::Z_EQ>(4, Equilibrium2),
    Tie<&Krd::PFLASH2EQ, &F2::T, &Krd::T_EQ>(5, Equilibrium2),
    Tie<&Krd::PFLASH2EQ, &F2::P, &Krd::P>(6, Equilibrium2),
    Tie<&Krd::PFLASH2EQ, &F2::Y, &Krd::Y_EQ>(7, Equilibrium2),
    Tie<&Krd::PFLASH2EQ, &F2::X, &Krd::X_EQ>(8, Equilibrium2),
    Tie<&Krd::PFLASH2EQ, &F2::HV, &Krd::HV_EQ>(9, Equilibrium2),
    Tie<&Krd::PFLASH2EQ, &F2::HL, &Krd::HL_EQ>(10, Equilibrium2),
    Tie<&Krd::PFLASH2EQ, &F2::LF, &Krd::LF_EQ>(11, Equilibrium2),
    Tie<&Krd::PFLASH2EQ, &F2::VF, &Krd::VF_EQ>(12, Equilibrium2),
    Tie<&Krd::PFLASH2EQ, &F2::MWV, &Krd::MWV_EQ>(13, Equilibrium2),
    Tie<&Krd::PFLASH2EQ, &F2::RHOV, &Krd::RHOV_EQ>(14, Equilibrium2),
    Tie<&Krd::PFLASH2EQ, &F2::MWL, &Krd::MWL_EQ>(15, Equilibrium2),
    Tie<&Krd::PFLASH2EQ, &F2::RHOL, &Krd::RHOL_EQ>(16, Equilibrium2),
    Tie<&Krd::PFLASH2W, &FWX::Z, &Krd::Z>(17, PlainW),
    Tie<&Krd::PFLASH2W, &FWX::MWL1, &Krd::MWL1>(18, PlainW),
    Tie<&Krd::PFLASH2W, &FWX::MWL2, &Krd::MWL2>(19, PlainW),
    Tie<&Krd::PFLASH2W, &FWX::RHOL1, &Krd::RHOL1>(20, PlainW),
    Tie<&Krd::PFLASH2W, &FWX::RHOL2, &Krd::RHOL2>(21, PlainW),
    Tie<&Krd::PFLASH2WEQ, &FW::Z, &Krd::Z_EQ>(22, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::T, &Krd::T_EQ>(23, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::P, &Krd::P>(24, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::Y, &Krd::Y_EQ>(25, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::X1, &Krd::X1_EQ>(26, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::X2, &Krd::X2_EQ>(27, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::HL1, &Krd::HL1_EQ>(28, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::HL2, &Krd::HL2_EQ>(29, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::LF1, &Krd::LF1_EQ>(30, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::LF2, &Krd::LF2_EQ>(31, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::VF, &Krd::VF_EQ>(32, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::MWV, &Krd::MWV_EQ>(33, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::RHOV, &Krd::RHOV_EQ>(34, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::MWL1, &Krd::MWL1_EQ>(35, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::MWL2, &Krd::MWL2_EQ>(36, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::RHOL1, &Krd::RHOL1_EQ>(37, EquilibriumW),
    Tie<&Krd::PFLASH2WEQ, &FW::RHOL2, &Krd::RHOL2_EQ>(38, EquilibriumW),
    Tie<&Krd::PLIQSUB, &Liq::T, &Krd::TL_SUB>(39, Subcooled2),
    Tie<&Krd::PLIQSUB, &Liq::P, &Krd::P>(40, Subcooled2),
    Tie<&Krd::PLIQSUB, &Liq::Z, &Krd::X>(41, Subcooled2),
    Tie<&Krd::PLIQSUB, &Liq::H, &Krd::HL_SUB>(42, Subcooled2),
    Tie<&Krd::PLIQSUB, &Liq::RHO, &Krd::RHOL_SUB>(43, Subcooled2),
    Tie<&Krd::PLWSUB, &Lwe::T, &Krd::TL_SUB>(44, SubcooledW),
    Tie<&Krd::PLWSUB, &Lwe::P, &Krd::P>(45, SubcooledW),
    Tie<&Krd::PLWSUB, &Lwe::Z, &Krd::Z>(46, SubcooledW),
    Tie<&Krd::PLWSUB, &Lwe::X1, &Krd::X1_SUB>(47, SubcooledW),
    Tie<&Krd::PLWSUB, &Lwe::X2, &Krd::X2_SUB>(48, SubcooledW),
    Tie<&Krd::PLWSUB, &Lwe::MWL1, &Krd::MWL1_SUB>(49, SubcooledW),
    Tie<&Krd::PLWSUB, &Lwe::MWL2, &Krd::MWL2_SUB>(50, SubcooledW),
    Tie<&Krd::PLWSUB, &Lwe::LF1, &Krd::LF1_SUB>(51, SubcooledW),
    Tie<&Krd::PLWSUB, &Lwe::LF2, &Krd::LF2_SUB>(52, SubcooledW),
    Tie<&Krd::PLWSUB, &Lwe::HL1, &Krd::HL1_SUB>(53, SubcooledW),
    Tie<&Krd::PLWSUB, &Lwe::HL2, &Krd::HL2_SUB>(54, SubcooledW),
    Tie<&Krd::PLWSUB, &Lwe::RHOL1, &Krd::RHOL1_SUB>(55, SubcooledW),
    Tie<&Krd::PLWSUB, &Lwe::RHOL2, &Krd::RHOL2_SUB>(56, SubcooledW),
    Tie<&Krd::PVAPOUT, &Vap::T, &Krd::TV_OUT>(57, VapourOut),
    Tie<&Krd::PVAPOUT, &Vap::P, &Krd::P>(58, VapourOut),
    Tie<&Krd::PVAPOUT, &Vap::Z, &Krd::Y>(59, VapourOut),
    Tie<&Krd::PVAPOUT, &Vap::H, &Krd::HV>(60, VapourOut),
    Tie<&Krd::PVAPOUT, &Vap::RHO, &Krd::RHOV>(61, VapourOut),
    Tie<&Krd::PVAPOUT, &Vap::MW, &Krd::MWV>(62, VapourOut),
};
// Stops the build when the numbering or the row count changes. Inserting a row means renumbering
// those after it and raising 62 to match.
static_assert(vq_frame::NumberedFrom(1, kTies) && std::size(kTies) == 62);

// Maps a statement to its group. For these rows the two numbers coincide, so it returns its
// argument.
int Group(int number) { return number; }

}  // namespace

void Krd::PropertyCopies(EquationSink& s) { vq_frame::WalkTies(s, *this, kTies, &Group); }

// Group 85: the liquid's molar weight by the phases, the thermal efficiency's vapour fraction,
// the fractions' sum and the mixed molar weight.
void Krd::Mixture(EquationSink& s) {
  // Rearranged, VF = VF_EQ / (E + (1 - E) * VF_EQ), where E is EFF_THERMAL_VAP. At E of 1 this is
  // VF = VF_EQ; with E and VF_EQ both 0.5 it is 0.5 / 0.75, about 0.667. Written as products, it
  // needs no division.
  auto efficiency = [&](const char* name) {
    s.eq(85, name, (EFF_THERMAL_VAP * VF) - (VF_EQ * (R(1.0) - ((I(1) - EFF_THERMAL_VAP) * VF))));
  };
  auto fractions = [&](const char* name) { s.eq(85, name, LF + (R(-1.0) + VF)); };
  // Weights each phase's molar weight by its fraction: VF of 0.25 with MWV of 40 and LF of 0.75
  // with MWL of 80 give 10 + 60 = 70.
  auto mixed = [&](const char* name) { s.eq(85, name, MW - ((VF * MWV) + (LF * MWL))); };
  if (s.Is(VALIDPHASES, "Vapor-Liquid")) {
    // The efficiency is tested before subcooling, so when both are on the equilibrium liquid
    // supplies MWL.
    if (s.Is(THERMALEFFTYPE, "Vapor")) {
      s.eq(85, "VQ_Eqn178", MWL - MWL_EQ);
      efficiency("VQ_Eqn179");
      fractions("VQ_Eqn180");
    } else if (s.Is(SUBCOOLED, "Yes")) {
      // Without the vapour efficiency, statement 1 already ties MWL to the plain flash, so this
      // equation links MWL_SUB to that value. The remaining case, neither efficiency nor
      // subcooling, needs no equation for MWL here.
      s.eq(85, "VQ_Eqn181", MWL - MWL_SUB);
    }
    mixed("VQ_Eqn182");
  } else if (s.Is(VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    if (s.Is(THERMALEFFTYPE, "Vapor")) {
      efficiency("VQ_Eqn183");
      // BETA is built from LF1_EQ and LF2_EQ in this mode (group 66), so it must weight the
      // equilibrium molar weights. BETA of 0.75 with 100 and 20 gives 75 + 5 = 80.
      s.eq(85, "VQ_Eqn184", MWL - ((BETA * MWL1_EQ) + ((R(1.0) - BETA) * MWL2_EQ)));
    } else if (s.Is(SUBCOOLED, "Yes")) {
      s.eq(85, "VQ_Eqn185", MWL - ((BETA_SUB * MWL1_SUB) + ((R(1.0) - BETA_SUB) * MWL2_SUB)));
    } else {
      // Statements 18 and 19 supply only the separate weights of the two liquids, so unlike the
      // single-liquid case the plain mode needs an equation for MWL.
      s.eq(85, "VQ_Eqn186", MWL - ((BETA * MWL1) + ((R(1.0) - BETA) * MWL2)));
    }
    // Written for all three free-water modes, whereas the single-liquid case writes it under the
    // vapour efficiency alone.
    fractions("VQ_Eqn187");
    mixed("VQ_Eqn188");
  }
}
