// The stage's liquid properties, phase split and holdups; mass fractions, head, pressures and
// outlet conditions; the ties to its flooding sub-models. The tray hydraulics follow in
// stage_eqns_hydraulics_tray.cpp, weeping, vapour inflow and the hydraulic flows in
// stage_eqns_hydraulics_vapour.cpp.
#include "stage_eqns_hydraulics.h"

#include "ties.h"

namespace vq_stage {
namespace hydraulics {

int Passes(Stage& m, EquationSink& s) { return s.Value(m.NHYPASS); }
int Type(Stage& m, EquationSink& s) { return s.Value(m.STAGETYPE); }

bool TwoLiquids(Stage& m, EquationSink& s) {
  return s.Is(m.VALIDPHASES, "Vapor-Liquid-Liquid") || s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater");
}

bool TakesVapour(Stage& m, EquationSink& s) {
  const int type = Type(m, s);
  return s.Decide("STAGETYPE", type == 0 || type == 1);
}

bool NeedsHydraulicFlows(Stage& m, EquationSink& s) {
  const int passes = Passes(m, s);
  return s.Decide("NHYPASS", passes > 0 && passes < 7) ||
         (s.Is(m.FLOOD_CALC, "Yes") && s.Decide("STAGETYPE", Type(m, s) == 0));
}

bool NoFeedsOnStage(Stage& m, EquationSink& s) { return s.Decide("ONS", SizeOfSet(s.Value(m.ONS)) == 0); }

}  // namespace hydraulics

using namespace hydraulics;

namespace {

// The phase options the stage's equations tell apart; any other text builds none of their rows.
enum class Phases { VapourLiquid, VapourLiquidLiquid, VapourLiquidFreeWater, Other };

Phases PhasesOf(Stage& m, EquationSink& s) {
  if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) return Phases::VapourLiquid;
  if (s.Is(m.VALIDPHASES, "Vapor-Liquid-Liquid")) return Phases::VapourLiquidLiquid;
  if (s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) return Phases::VapourLiquidFreeWater;
  return Phases::Other;
}

// Statements 97 to 102: the one liquid's mass density, molar density and molecular weight from
// the flash, on apparent or on true components.
template <class Flash>
void OneLiquidProperties(Stage& m, EquationSink& s, Flash& flash, int first) {
  Eq(s, 59, first, flash.RHOML - m.RHOML);
  Eq(s, 59, first + 1, flash.RHOL - m.RHOL);
  Eq(s, 59, first + 2, flash.MWL - m.MWL);
}

// Statements 103 to 114: the same for each of the two liquids.
template <class Flash>
void TwoLiquidProperties(Stage& m, EquationSink& s, Flash& flash, int first) {
  Eq(s, 59, first, flash.RHOML1 - m.RHOML1);
  Eq(s, 59, first + 1, flash.RHOML2 - m.RHOML2);
  Eq(s, 59, first + 2, flash.RHOL1 - m.RHOL1);
  Eq(s, 59, first + 3, flash.RHOL2 - m.RHOL2);
  Eq(s, 59, first + 4, flash.MWL1 - m.MWL1);
  Eq(s, 59, first + 5, flash.MWL2 - m.MWL2);
}

// Statement 115 or 125: the liquid outlet carries the stage liquid's composition.
void LiquidOutletComposition(Stage& m, EquationSink& s, int number) {
  for (VQ_StringSetIter c = Common(Names(s, m.LIQOUT.ComponentList()), Names(s, m.ComponentList())); c.Next();) {
    const char* i = s.Value(c);
    Eq(s, 60, number, m.LIQOUT.Z(i) - m.X(i));
  }
}

// Statements 115 to 121.
void OneLiquidHoldups(Stage& m, EquationSink& s) {
  LiquidOutletComposition(m, s, 115);
  Eq(s, 60, 116, m.LIQOUT.H - m.HL);
  Eq(s, 60, 117, m.M - (m.ML + m.MV));
  Eq(s, 60, 118, m.ML - m.LF * m.M);
  Eq(s, 60, 119, m.ML - m.VL * m.RHOL);
  Eq(s, 60, 120, m.MV - m.VV * m.RHOV);
  Eq(s, 60, 121, m.V - (m.VL + m.VV));
}

// Statements 122 to 141: the liquid split BETA, the mixture of the two liquids (linear in BETA,
// harmonic for the molar density), the holdups and volumes.
void TwoLiquidHoldups(Stage& m, EquationSink& s) {
  Eq(s, 60, 122, m.BETA + (R(-1.0) + m.LF2 / (R(1.0E-10) + (m.LF1 + m.LF2))));
  for (VQ_StringSetIter c = Common(Names(s, m.ComponentList()), s.Value(m.COMP3PHASE)); c.Next();) {
    const char* i = s.Value(c);
    Eq(s, 60, 123, m.X(i) - (m.BETA * m.X1(i) + (I(1) - m.BETA) * m.X2(i)));
  }
  Eq(s, 60, 124, m.HL - (m.BETA * m.HL1 + (I(1) - m.BETA) * m.HL2));
  LiquidOutletComposition(m, s, 125);
  Eq(s, 60, 126, m.LIQOUT.H - m.HL);
  if (!s.Is(m.SCOPT, "None")) {
    Eq(s, 60, 127, m.HL_SUB - (m.BETA * m.HL1S + (I(1) - m.BETA) * m.HL2S));
    Eq(s, 60, 128, R(1.0) - m.RHOLS * (m.LF1S / m.RHOL1S + m.LF2S / m.RHOL2S));
  }
  Eq(s, 60, 129, m.M - (m.ML1 + m.ML2 + m.MV));
  Eq(s, 60, 130, m.ML - (m.ML1 + m.ML2));
  Eq(s, 60, 131, m.ML - m.LF * m.M);
  Eq(s, 60, 132, m.ML1 - m.LF1 * m.M);
  Eq(s, 60, 133, m.ML2 - m.LF2 * m.M);
  Eq(s, 60, 134, m.MWL - (m.BETA * m.MWL1 + (I(1) - m.BETA) * m.MWL2));
  Eq(s, 60, 135, m.ML1 - m.VL1 * m.RHOL1);
  Eq(s, 60, 136, m.ML2 - m.VL2 * m.RHOL2);
  Eq(s, 60, 137, R(1.0) - m.RHOL * (m.BETA / m.RHOL1 + (I(1) - m.BETA) / m.RHOL2));
  Eq(s, 60, 138, m.RHOML - m.RHOL * m.MWL);
  Eq(s, 60, 139, m.MV - m.VV * m.RHOV);
  Eq(s, 60, 140, m.VL - (m.VL1 + m.VL2));
  Eq(s, 60, 141, m.V - m.M * (m.LF1 / m.RHOL1 + m.LF2 / m.RHOL2 + m.VF / m.RHOV));
}

// X(i) * MWC(i) / MW over the names, one equation each.
void MassFractions(Stage& m, EquationSink& s, int number, VQ_StringSetIter names, VQ_ARRAY_S<VQ_MASSFRACTION>& mass,
                   VQ_ARRAY_S<VQ_MOLEFRACTION>& mole, VQ_MOLWEIGHT& weight) {
  while (names.Next()) {
    const char* i = s.Value(names);
    Eq(s, 61, number, mass(i) - mole(i) * m.MWC(i) / weight);
  }
}

// Statements 142 to 146: the components' molecular weights and the phases' mass fractions.
void MassFractionsOnRequest(Stage& m, EquationSink& s) {
  if (!s.Is(m.EVALUATEMASSFRACTIONS, "Yes")) return;
  const WVValue& components = Names(s, m.ComponentList());
  Call<142>(s, m, [&](ProcedureArgs& a) { ArrayArgument(s, a, components, [&](const char* i) -> auto& { return m.MWC(i); }); });
  switch (PhasesOf(m, s)) {
    case Phases::VapourLiquid: MassFractions(m, s, 143, VQ_StringSetIter(components), m.XM, m.X, m.MWL); break;
    case Phases::VapourLiquidLiquid:
    case Phases::VapourLiquidFreeWater:
      MassFractions(m, s, 144, Common(s.Value(m.COMP3PHASE), components), m.XM1, m.X1, m.MWL1);
      MassFractions(m, s, 145, Common(s.Value(m.COMP3PHASE), components), m.XM2, m.X2, m.MWL2);
      break;
    case Phases::Other: break;
  }
  MassFractions(m, s, 146, VQ_StringSetIter(components), m.YM, m.Y, m.MWV);
}

}  // namespace

void LiquidPropertiesAndHoldups(Stage& m, EquationSink& s) {
  switch (PhasesOf(m, s)) {
    case Phases::VapourLiquid:
      if (s.Is(m.TRUECOMPS, "NO")) {
        if (auto* flash = s.Element(m.PFLASH2, 1)) OneLiquidProperties(m, s, *flash, 97);
      } else if (auto* flash = s.Element(m.PEFLASH2, 1)) {
        OneLiquidProperties(m, s, *flash, 100);
      }
      OneLiquidHoldups(m, s);
      break;
    case Phases::VapourLiquidLiquid:
      if (auto* flash = s.Element(m.PFLASH3, 1)) TwoLiquidProperties(m, s, *flash, 103);
      TwoLiquidHoldups(m, s);
      break;
    case Phases::VapourLiquidFreeWater:
      if (auto* flash = s.Element(m.PFLASH2W, 1)) TwoLiquidProperties(m, s, *flash, 109);
      TwoLiquidHoldups(m, s);
      break;
    case Phases::Other: break;
  }
}

void MassFractionsHeadAndOutlets(Stage& m, EquationSink& s) {
  MassFractionsOnRequest(m, s);
  Eq(s, 62, 147, m.FML_OUT - m.LIQOUT.F * m.MWL);
  Eq(s, 63, 148, m.FMV_OUT - m.VAPOUT.F * m.MWV);
  // The first and the last stage carry the liquid head on their liquid outlet.
  const int stage = s.Value(m.STAGENUMBER);
  const bool end = s.Decide("STAGENUMBER", stage == 1 || stage == s.Value(m.NSTAGE));
  if (end && s.Is(m.LIQUIDHEAD, "Yes")) Eq(s, 64, 149, m.PHEAD - m.RHOML * *m.UEC1 * ((m.VESHEAD + m.LEVEL) * *m.UCF8));
  else Eq(s, 64, 150, Zero(m.PHEAD));
  const int passes = Passes(m, s);
  if (s.Decide("NHYPASS", passes == 0 || passes == 7)) {
    Eq(s, 65, 151, m.VAPIN.P - m.P - m.P_DIFF);
  } else {
    // The phase factor F_FAC is the one for which the procedure's result is 1.
    Eq(s, 65, 152, m.VAPIN.P - m.P + (m.F_FAC - m.P_DIFF));
    Call<153>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.VAPIN.F, m.F_FAC, m.ZFACTOR); });
    Eq(s, 65, 154, Fix(m.ZFACTOR, 1.0));
  }
  if (end) Eq(s, 66, 155, m.LIQOUT.P - (m.P + m.PHEAD));
  else Eq(s, 66, 156, m.LIQOUT.P - m.P);
  Eq(s, 67, 157, m.VAPOUT.P - m.P);
  Eq(s, 68, 158, m.LIQOUT.T - m.T);
  Eq(s, 69, 159, R(1.0) - m.LIQOUT.V * m.RHOL);
  Eq(s, 70, 160, Fix(m.LIQOUT.FRAC, 1.0));
  Eq(s, 71, 161, Fix(m.VAPOUT.FRAC, 1.0));
}

namespace {

// The flooding sub-model for the stage's hydraulics option (0 a simple tray, 7 packing), on a
// stage of type 0 that asks for flooding; each tie tests it anew.
bool Flooding(Stage& m, EquationSink& s, int passes) {
  return s.Decide("NHYPASS", Passes(m, s) == passes) && s.Is(m.FLOOD_CALC, "Yes") &&
         s.Decide("STAGETYPE", Type(m, s) == 0);
}
bool TrayFlooding(EquationSink& s, Stage& m) { return Flooding(m, s, 0); }
bool PackFlooding(EquationSink& s, Stage& m) { return Flooding(m, s, 7); }

using vq_frame::Tie;
using TF = VQ_TRAY_FLOOD;
using PF = VQ_PACK_FLOOD;
constexpr vq_frame::TieRow<Stage> kFloodingTies[] = {
    Tie<&Stage::TRAY_FLOOD, &TF::HT, &Stage::HT>(162, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::FL, &Stage::FL_HYT>(163, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::FV_IN, &Stage::FV_HYT>(164, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::RHOL, &Stage::RHOL>(165, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::RHOV_IN, &Stage::RHOVHYT>(166, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::MWL, &Stage::MWL>(167, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::MWV_IN, &Stage::MWVHYT>(168, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::SURFL, &Stage::SURFL>(169, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::HOLE_AREA, &Stage::HOLE_AREA>(170, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::HOLE_DIA, &Stage::HOLE_DIA>(171, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::ACTIVE_AREA, &Stage::STAGEAREA>(172, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::FLOOD_FAC, &Stage::FLOOD_FAC>(173, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::SYS_FOAM_FAC, &Stage::SYS_FOAM_FAC>(174, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::L_WEIR, &Stage::L_WEIR>(175, TrayFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::T, &Stage::T>(176, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::P, &Stage::P>(177, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::FL, &Stage::FL_HYT>(178, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::FV_IN, &Stage::FV_HYT>(179, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::RHOL, &Stage::RHOL>(180, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::RHOV_IN, &Stage::RHOVHYT>(181, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::MWL, &Stage::MWL>(182, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::MWV_IN, &Stage::MWVHYT>(183, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::VISCL, &Stage::VISCL>(184, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::PACK_FAC, &Stage::PACK_FAC>(185, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::ACTIVE_AREA, &Stage::STAGEAREA>(186, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::HT, &Stage::HT>(187, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::C0, &Stage::C0>(188, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::FLOOD_FAC, &Stage::FLOOD_FAC>(189, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::SYS_FOAM_FAC, &Stage::SYS_FOAM_FAC>(190, PackFlooding),
};
static_assert(vq_frame::NumberedFrom(162, kFloodingTies), "the flooding ties are statements 162 to 190");

}  // namespace

// Each tie has a group of its own, 72 for statement 162 to 100 for 190.
void FloodingTies(Stage& m, EquationSink& s) {
  vq_frame::WalkTies(s, m, kFloodingTies, [](int number) { return number - 90; });
}

}  // namespace vq_stage
