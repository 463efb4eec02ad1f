// Statements 379 to 453: the liquid draws with the decanter's distillate, the vapour draws, the
// liquid-1 and liquid-2 draws and the relief outlets. All rows of one draw come before the next.
#include "models/column/column_shared.h"
#include "stage_eqns.h"

namespace vq_stage {
namespace {

using vq_column::DrawRow;
using vq_column::Row;

constexpr int kLiquidDraws = 122, kVapourDraws = 123, kRelief = 126;

template <int N>
vq_column::CallSite DrawSite(Stage& m) {
  return vq_column::DrawSite<Calls, N>(m);
}

// The limits of a draw of the stage's liquid, and of a vapour draw.
vq_column::FluidLimit LiquidLimit(Stage& m) {
  return {{&m.VL, &*m.F_MAX, &*m.V_HEEL, &m.V, &*m.DEL_VL, &*m.DEL_VU}, 1};
}
vq_column::FluidLimit PressureLimit(Stage& m) {
  return {{&m.P, &*m.F_MAX, &*m.P_MIN, &*m.P_MAX, &*m.DEL_PL, &*m.DEL_PU}, 0};
}

// Liquid drawn at the first and the last stage carries the liquid head.
bool EndStage(EquationSink& s, Stage& m) {
  const int number = s.Value(m.STAGENUMBER);
  return s.Decide("the first or the last stage", number == 1 || number == s.Value(m.NSTAGE));
}

bool Named(EquationSink& s, const char* draw, const VQ_STRINGPARAMETER& name) {
  return WVValue::CompareCI(draw, s.Value(name)) == 0;
}

// One liquid phase of the decanter's distillate, as the rows mix the two.
struct DistillatePhase {
  VQ_ARRAY_S<VQ_MOLEFRACTION>& x;
  VQ_VarParam& h;
  VQ_VarParam& rho;
};

// 390 to 393 or 394 to 397: the distillate's composition, enthalpy and molar volume weighted by
// the two phases' flows, its temperature that of the phases.
void MixedDistillate(EquationSink& s, Stage& m, VQ_MATERIALPORT& port, int first, const WVValue& components,
                     const DistillatePhase& one, const DistillatePhase& two, VQ_VarParam& t) {
  VQ_VarParam& f1 = m.FL1DIST_DRW;
  VQ_VarParam& f2 = m.FL2DIST_DRW;
  for (VQ_StringSetIter c = Common(s.Value(port.ComponentList().Components()), components); c.Next();) {
    const char* i = s.Value(c);
    Eq(s, kLiquidDraws, first, port.F * port.Z(i) - (f1 * one.x(i) + f2 * two.x(i)));
  }
  Eq(s, kLiquidDraws, first + 1, port.F * port.H - (f1 * one.h + f2 * two.h));
  Eq(s, kLiquidDraws, first + 2, port.T - t);
  Eq(s, kLiquidDraws, first + 3, port.V * (f1 + f2) - (f1 / one.rho + f2 / two.rho));
}

// 381 to 397: the decanter's distillate "distl" draws each liquid phase through its own call.
void DecanterDistillate(EquationSink& s, Stage& m, const char* d, VQ_MATERIALPORT& port) {
  vq_column::PhaseDrawLimit(s, DrawSite<381>(m), &m.FL1DIST_DRWR,
                            {{&m.VL1, &m.VL2, &*m.F_MAX, &m.V, &m.DEL_VL1, &*m.DEL_VU}}, m.FL1DIST_DRW,
                            m.FL1DIST_OVER);
  vq_column::PhaseDrawLimit(s, DrawSite<382>(m), &m.FL2DIST_DRWR,
                            {{&m.VL2, &m.VL1, &*m.F_MAX, &m.V, &m.DEL_VL2, &*m.DEL_VU}}, m.FL2DIST_DRW,
                            m.FL2DIST_OVER);
  Eq(s, kLiquidDraws, 383, m.FML1DIST_DRW - m.FML(d) * m.FL1DIST_DRW * m.MWL1);
  Eq(s, kLiquidDraws, 384, m.FML2DIST_DRW - m.FML(d) * m.FL2DIST_DRW * m.MWL2);
  Eq(s, kLiquidDraws, 385, m.FML1DIST_DRW - m.FML(d) * m.FML1DIST_DRWR);
  Eq(s, kLiquidDraws, 386, m.FML2DIST_DRW - m.FML(d) * m.FML2DIST_DRWR);
  Eq(s, kLiquidDraws, 387, port.F - (m.FL1DIST_DRW + m.FL2DIST_DRW));
  Eq(s, kLiquidDraws, 388, R(-1.0) + port.FRAC);
  Eq(s, kLiquidDraws, 389, m.FL_OVER(d) - (m.FL1DIST_OVER + m.FL2DIST_OVER));
  if (s.Is(m.SCOPT, "Reflux-and-Distillate"))
    MixedDistillate(s, m, port, 390, s.Value(m.COMPSUB), {m.X1S, m.HL1S, m.RHOL1S}, {m.X2S, m.HL2S, m.RHOL2S},
                    m.TL_SUB);
  else
    MixedDistillate(s, m, port, 394, s.Value(m.COMP3PHASE), {m.X1, m.HL1, m.RHOL1D}, {m.X2, m.HL2, m.RHOL2D}, m.T);
}

// 398 to 405: a subcooled reflux or distillate leaves at TL_SUB with the subcooled liquid's state.
void SubcooledDraw(EquationSink& s, Stage& m, const char* d, VQ_MATERIALPORT& port) {
  const WVValue& components = Names(s, m.ComponentList());
  vq_column::FluidDrawLimit(s, DrawSite<398>(m), LiquidLimit(m), port.FRAC, m.FL_OVER(d));
  if (s.Is(m.TRUECOMPS, "NO")) {
    static constexpr DrawRow kComposition[] = {{Row::Composition, "VQ_Eqn399"}};
    vq_column::DrawRows(s, kLiquidDraws, port, {&m.X, &components}, kComposition);
  } else {
    // The draw's flow against the subcooled liquid's generation of true components.
    Eq(s, kLiquidDraws, 400,
       m.FIN_SUB - port.F * (R(1.0) - Sum(s, components, [&](const char* i) { return Expr(m.GEN_SUB(i)); })));
    for (VQ_StringSetIter c(components); c.Next();) {
      const char* i = s.Value(c);
      Eq(s, kLiquidDraws, 401, m.FIN_SUB * m.X(i) - port.F * (m.X_SUB(i) - m.GEN_SUB(i)));
    }
    static constexpr DrawRow kComposition[] = {{Row::Composition, "VQ_Eqn402"}};
    vq_column::DrawRows(s, kLiquidDraws, port, {&m.X_SUB, &components}, kComposition);
  }
  static constexpr DrawRow kRows[] = {
      {Row::Enthalpy, "VQ_Eqn403"}, {Row::Temperature, "VQ_Eqn404"}, {Row::Volume, "VQ_Eqn405"}};
  vq_column::DrawRows(s, kLiquidDraws, port, {nullptr, nullptr, &m.TL_SUB, nullptr, nullptr, &m.HL_SUB, &m.RHOLS},
                      kRows);
}

// 406 to 410: any other draw leaves with the stage's liquid.
void OrdinaryDraw(EquationSink& s, Stage& m, const char* d, VQ_MATERIALPORT& port) {
  vq_column::FluidDrawLimit(s, DrawSite<406>(m), LiquidLimit(m), port.FRAC, m.FL_OVER(d));
  static constexpr DrawRow kRows[] = {{Row::Composition, "VQ_Eqn407"},
                                      {Row::Temperature, "VQ_Eqn408"},
                                      {Row::Enthalpy, "VQ_Eqn409"},
                                      {Row::Volume, "VQ_Eqn410"}};
  const WVValue& components = Names(s, m.ComponentList());
  vq_column::DrawRows(s, kLiquidDraws, port, {&m.X, &components, &m.T, nullptr, nullptr, &m.HL, &m.RHOL}, kRows);
}

// A liquid-phase draw of a stage with two liquids: its call, its pressure (with the head on the
// first and the last stage), then the state of the subcooled phase under
// "Reflux-and-Distillate", else of the decanter's phase on a decanter stage, else of the stage's
// phase, each over its own components.
struct LiquidPhase {
  int group;
  vq_column::CallSite (*site)(Stage& m);
  VQ_VQ_MOMATERIALPORT Stage::*draws;
  VQ_STRINGSET Stage::*names;
  VQ_ARRAY_S<VQ_FLOW_MOL> Stage::*over;
  VQ_VOLUME Stage::*own;
  VQ_VOLUME Stage::*other;
  VQ_REALPARAMETER Stage::*lower;
  const char* pressure[2];  // with the head, without
  // Subcooled, decanter, stage.
  VQ_ARRAY_S<VQ_MOLEFRACTION> Stage::*x[3];
  VQ_ENTH_MOL_LIQ Stage::*h[3];
  VQ_DENS_MOL_LIQ Stage::*rho[3];
  DrawRow state[3][4];
};
const LiquidPhase kLiquidPhases[] = {
    {124, DrawSite<417>, &Stage::LIQ1DRAW, &Stage::LIQ1DRAWS, &Stage::FL1_OVER, &Stage::VL1, &Stage::VL2,
     &Stage::DEL_VL1, {"VQ_Eqn418", "VQ_Eqn419"},
     {&Stage::X1S, &Stage::X1D, &Stage::X1},
     {&Stage::HL1S, &Stage::HL1D, &Stage::HL1},
     {&Stage::RHOL1S, &Stage::RHOL1D, &Stage::RHOL1},
     {{{Row::Composition, "VQ_Eqn420"}, {Row::Temperature, "VQ_Eqn421"}, {Row::Enthalpy, "VQ_Eqn422"}, {Row::Volume, "VQ_Eqn423"}},
      {{Row::Composition, "VQ_Eqn424"}, {Row::Temperature, "VQ_Eqn425"}, {Row::Enthalpy, "VQ_Eqn426"}, {Row::Volume, "VQ_Eqn427"}},
      {{Row::Composition, "VQ_Eqn428"}, {Row::Temperature, "VQ_Eqn429"}, {Row::Enthalpy, "VQ_Eqn430"}, {Row::Volume, "VQ_Eqn431"}}}},
    {125, DrawSite<432>, &Stage::LIQ2DRAW, &Stage::LIQ2DRAWS, &Stage::FL2_OVER, &Stage::VL2, &Stage::VL1,
     &Stage::DEL_VL2, {"VQ_Eqn433", "VQ_Eqn434"},
     {&Stage::X2S, &Stage::X2D, &Stage::X2},
     {&Stage::HL2S, &Stage::HL2D, &Stage::HL2},
     {&Stage::RHOL2S, &Stage::RHOL2D, &Stage::RHOL2},
     {{{Row::Composition, "VQ_Eqn435"}, {Row::Temperature, "VQ_Eqn436"}, {Row::Enthalpy, "VQ_Eqn437"}, {Row::Volume, "VQ_Eqn438"}},
      {{Row::Composition, "VQ_Eqn439"}, {Row::Temperature, "VQ_Eqn440"}, {Row::Enthalpy, "VQ_Eqn441"}, {Row::Volume, "VQ_Eqn442"}},
      {{Row::Composition, "VQ_Eqn443"}, {Row::Temperature, "VQ_Eqn444"}, {Row::Enthalpy, "VQ_Eqn445"}, {Row::Volume, "VQ_Eqn446"}}}},
};

void LiquidPhaseDraws(EquationSink& s, Stage& m, const LiquidPhase& l) {
  vq_column::ForDraws(s, m.*l.draws, s.Value(m.*l.names), [&](const char* d, VQ_MATERIALPORT& port) {
    vq_column::PhaseDrawLimit(s, l.site(m), nullptr,
                              {{&(m.*l.own), &(m.*l.other), &*m.F_MAX, &m.V, &(m.*l.lower), &*m.DEL_VU}}, port.FRAC,
                              (m.*l.over)(d));
    const bool end = EndStage(s, m);
    const DrawRow pressure[] = {{Row::Pressure, l.pressure[end ? 0 : 1]}};
    vq_column::DrawRows(s, l.group, port, {nullptr, nullptr, nullptr, &m.P, end ? &m.PHEAD : nullptr}, pressure);
    int k = 2;
    if (s.Is(m.SCOPT, "Reflux-and-Distillate")) k = 0;
    else if (s.Decide("DECONE", s.Value(m.DECONE) == 1)) k = 1;
    const WVValue* const components[] = {&s.Value(m.COMPSUB), &Names(s, m.ComponentList()), &s.Value(m.COMP3PHASE)};
    VQ_VarParam* const t[] = {&m.TL_SUB, &m.T, &m.T};
    vq_column::DrawRows(s, l.group, port, {&(m.*l.x[k]), components[k], t[k], nullptr, nullptr, &(m.*l.h[k]), &(m.*l.rho[k])},
                        l.state[k]);
  });
}

constexpr const char* kReliefNames[] = {"VQ_Eqn447", "VQ_Eqn448", "VQ_Eqn449", "VQ_Eqn450",
                                        "VQ_Eqn451", "VQ_Eqn452", "VQ_Eqn453"};

}  // namespace

void LiquidDrawsAndDecanterDistillate(Stage& m, EquationSink& s) {
  vq_column::ForDraws(s, m.LIQDRAW, s.Value(m.LIQDRAWS), [&](const char* d, VQ_MATERIALPORT& port) {
    if (EndStage(s, m)) Eq(s, kLiquidDraws, 379, port.P - (m.P + m.PHEAD));
    else Eq(s, kLiquidDraws, 380, port.P - m.P);
    const bool reflux = Named(s, d, m.REFLUX_NAME), distillate = Named(s, d, m.DISTL_NAME);
    if (s.Decide("the decanter's distillate", s.Value(m.DECONE) == 1 && WVValue::CompareCI(d, "distl") == 0))
      DecanterDistillate(s, m, d, port);
    else if (s.Decide("a subcooled draw", (reflux && s.Is(m.SCOPT, "Reflux")) ||
                                              ((distillate || reflux) && s.Is(m.SCOPT, "Reflux-and-Distillate"))))
      SubcooledDraw(s, m, d, port);
    else
      OrdinaryDraw(s, m, d, port);
  });
}

void VapourPhaseAndReliefDraws(Stage& m, EquationSink& s) {
  const WVValue& components = Names(s, m.ComponentList());
  vq_column::ForDraws(s, m.VAPDRAW, s.Value(m.VAPDRAWS), [&](const char* d, VQ_MATERIALPORT& port) {
    vq_column::FluidDrawLimit(s, DrawSite<411>(m), PressureLimit(m), port.FRAC, m.FV_OVER(d));
    static constexpr DrawRow kRows[] = {{Row::Composition, "VQ_Eqn412"},
                                        {Row::Temperature, "VQ_Eqn413"},
                                        {Row::Pressure, "VQ_Eqn414"},
                                        {Row::Enthalpy, "VQ_Eqn415"},
                                        {Row::Volume, "VQ_Eqn416"}};
    vq_column::DrawRows(s, kVapourDraws, port, {&m.Y, &components, &m.T, &m.P, nullptr, &m.HV, &m.RHOV}, kRows);
  });
  for (const LiquidPhase& l : kLiquidPhases) LiquidPhaseDraws(s, m, l);
  vq_column::ReliefOutlets(s, m.RELIEF, kRelief, kReliefNames, {m.Y, components, m.T, m.P, m.HV, m.RHOV});
}

}  // namespace vq_stage
