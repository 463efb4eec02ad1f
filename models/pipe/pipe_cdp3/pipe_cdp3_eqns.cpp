// The third lumped pipe's statements 188 to 201: the geometry, the ports' ties in either flow
// direction, the balances (with the electrolyte generation), the plug-flow delay, flows and
// velocities and the mixture properties. 1 to 187 are the ties (pipe_cdp3_ties.cpp), 202 to 246
// the energy, transport, pressure-drop and polymer statements (pipe_cdp3_transport.cpp).
#include "helpers.h"
#include "pipe_cdp3.h"
#include "pipe_cdp3_calls.h"

namespace vq_pipe_cdp3 {
namespace {

using namespace vq_pipe;
using relief::Composition;

// One equation per member of `list`: a(c) = b(c).
void Each(EquationSink& s, VQ_StringSetIter c, int g, int number, Composition& a, Composition& b) {
  while (c.Next()) {
    const char* i = s.Value(c);
    Eq(s, g, number, a(i) - b(i));
  }
}

}  // namespace
}  // namespace vq_pipe_cdp3

void VQ_PIPE_CDP3::Eqns(EquationSink& s) {
  // Each handle is reached before any equation is stated: one that cannot be bound fails the pass.
  VQ_ExternalBase* const handles[] = {&ANGLE, &CERO_VEL, &DIA_PART,  &DIAM,       &EFF,       &FRICTYP, &HEATOPT, &HLDTYP,
                                      &HTSPEC, &IN_F,    &L,         &L_EQV,      &OUT_P,     &PDRIVEN, &Q_FLUX_L, &QFLUXSPEC,
                                      &RUFF,   &SPHERICITY, &T_AMB_IN, &T_AMB_OUT, &U,        &VALIDPHASES, &VOIDAGE};
  for (VQ_ExternalBase* h : handles)
    if (!s.Linked(*h)) return;
  PropertyTies(s);
  Ports(s);
  PlugFlowDelay(s);
  Flows(s);
  Mixture(s);
  Heat(s);
  Transport(s);
  PressureDrop(s);
  Polymer(s);
}

bool VQ_PIPE_CDP3::ReverseFlow(EquationSink& s) {
  return s.Decide("GLOBALRFLOW", s.Value(*GLOBALRFLOW)) && s.Decide("PDRIVEN", s.Value(*PDRIVEN));
}

// Statements 188 to 194: the cross-section and volumes (the void volume of a packed bed), the
// pipe's ends tied to the ports, and the material balances. With reverse flow the fluid enters at
// the outlet port's end when the inlet flow is negative.
void VQ_PIPE_CDP3::Ports(EquationSink& s) {
  using namespace vq_pipe_cdp3;
  VQ_MATERIALPORTTBXREV &in = *IN_F, &out = *OUT_P;
  const WVValue& own = s.Value(ComponentList().Components());
  const WVValue& inList = s.Value(in.ComponentList().Components());
  const WVValue& outList = s.Value(out.ComponentList().Components());
  Eq(s, 188, 188, AREA_PIPE - 0.25 * ((*PI * *DIAM) * *DIAM));
  Eq(s, 189, 189, V_PIPE - AREA_PIPE * *L);
  Eq(s, 190, 190, V - (AREA_PIPE * *L) * *VOIDAGE);
  // Each port takes its own end's state, in eight statements numbered from n.
  auto forward = [&](int n) {
    Eq(s, 191, n, in.P - P_IN);
    Eq(s, 191, n + 1, in.T - T_IN);
    Each(s, Common(inList, own), 191, n + 2, in.Z, Z_IN);
    Eq(s, 191, n + 3, in.H - H_IN);
    Eq(s, 191, n + 4, out.P - P_OUT);
    Eq(s, 191, n + 5, out.T - T_OUT);
    Each(s, Common(outList, own), 191, n + 6, out.Z, Z_OUT);
    Eq(s, 191, n + 7, out.H - H_OUT);
  };
  if (ReverseFlow(s)) {
    s.If("VQ_If5", Cmp(11, in.F, I(0)));
    forward(191);
    Eq(s, 191, 199, in.TREV - T_IN);
    Eq(s, 191, 200, in.HREV - H_IN);
    Each(s, Common(inList, own), 191, 201, in.ZREV, Z_IN);
    s.Else();
    Eq(s, 191, 202, out.P - P_IN);
    Eq(s, 191, 203, out.TREV - T_IN);
    Each(s, Common(outList, own), 191, 204, out.ZREV, Z_IN);
    Eq(s, 191, 205, out.HREV - H_IN);
    Eq(s, 191, 206, in.P - P_OUT);
    Eq(s, 191, 207, in.TREV - T_OUT);
    Each(s, Common(inList, own), 191, 208, in.ZREV, Z_OUT);
    Eq(s, 191, 209, in.HREV - H_OUT);
    Eq(s, 191, 210, out.T - T_IN);
    Eq(s, 191, 211, out.H - H_IN);
    Each(s, Common(outList, own), 191, 212, out.Z, Z_IN);
    s.EndIf();
    Eq(s, 191, 213, in.AVREV - out.AVREV);
  } else {
    forward(214);
  }
  Eq(s, 192, 222, out.AV - in.AV);
  Eq(s, 193, 223, out.SLIP - in.SLIP);
  // Electrolyte generation changes the moles: GEN is per mole of outlet flow. Under plug flow the
  // delayed inlet composition reaches the outlet.
  if (s.Is(TRUECOMPS, "Yes")) {
    Eq(s, 194, 224, in.F - out.F * (1.0 - kGeneration.List(s, *this)));
    const bool delayed = s.Is(PFREFFECT, "Yes");
    for (VQ_StringSetIter c(own); c.Next();) {
      const char* i = s.Value(c);
      Eq(s, 194, delayed ? 225 : 226, in.F * (delayed ? ZDELAY(i) : Z_IN(i)) - out.F * (Z_OUT(i) - GEN(i)));
    }
  } else {
    Eq(s, 194, 227, in.F - out.F);
    const bool delayed = s.Is(PFREFFECT, "Yes");
    Each(s, VQ_StringSetIter(own), 194, delayed ? 228 : 229, delayed ? ZDELAY : Z_IN, Z_OUT);
  }
}

// Statements 195 and 196: the outlet's molar volume, and under plug flow the run mode and the
// delay the pipes share.
void VQ_PIPE_CDP3::PlugFlowDelay(EquationSink& s) {
  using namespace vq_pipe_cdp3;
  Eq(s, 195, 230, 1.0 - (*OUT_P).V * RHO_OUT);
  if (!s.Is(PFREFFECT, "Yes")) return;
  Call<231>(s, *this, Scalars{{&SOLMODE}});
  vq_pipe::PlugFlowDelay(s, *this, {196, 231, {"VQ_If10", "VQ_If11", "VQ_If12", "VQ_If13", "VQ_If14"}});
}

// Statements 197 to 200: the inlet flow from the volumetric flow and each end's velocity; the
// signed velocities and Reynolds numbers take the absolute ones' sign from the flow's.
void VQ_PIPE_CDP3::Flows(EquationSink& s) {
  using namespace vq_pipe_cdp3;
  VQ_FLOW_MOL& flow = (*IN_F).F;
  Eq(s, 197, 244, flow - FVOL * RHO_OUT);
  Eq(s, 198, 245, flow - (*UCF1 * VEL_IN) * (AREA_PIPE * RHO_IN));
  Eq(s, 199, 246, flow - (*UCF1 * VEL) * (AREA_PIPE * RHO_OUT));
  VQ_VarParam* const pairs[][2] = {{&VEL, &VEL_ABS}, {&VEL_IN, &VEL_IN_ABS}, {&REYNO, &REYNO_ABS}, {&REYNO_IN, &REYNO_IN_ABS}};
  if (ReverseFlow(s)) {
    s.If("VQ_If16", Cmp(11, flow, I(0)));
    int n = 247;
    for (auto& p : pairs) Eq(s, 200, n++, *p[0] - *p[1]);
    s.Else();
    for (auto& p : pairs) Eq(s, 200, n++, *p[0] + *p[1]);
    s.EndIf();
  } else {
    int n = 255;
    for (auto& p : pairs) Eq(s, 200, n++, *p[0] - *p[1]);
  }
}

// Statement 201: the mixture's weights and densities by the phases, with the liquids' split. A
// single liquid's outlet density is the outlet liquid's.
void VQ_PIPE_CDP3::Mixture(EquationSink& s) {
  using namespace vq_pipe_cdp3;
  constexpr int g = 201;
  VQ_VALIDFWPHASETYPE& phases = *VALIDPHASES;
  auto twoLiquids = [&](int n) {
    Eq(s, g, n, LiquidSplit(MWL, BETA_IN, MWL1, MWL2));
    Eq(s, g, n + 1, LiquidSplit(MWL_OUT, BETA_OUT, MWL1_OUT, MWL2_OUT));
  };
  auto liquidMixtures = [&](int n) {
    Eq(s, g, n, LiquidDensity(RHOL_IN, BETA_IN, RHOL1_IN, RHOL2_IN));
    Eq(s, g, n + 1, LiquidDensity(RHOL_OUT, BETA_OUT, RHOL1_OUT, RHOL2_OUT));
    const WVValue& own = s.Value(ComponentList().Components());
    for (VQ_StringSetIter c(own); c.Next();) Eq(s, g, n + 2, LiquidSplit(X_IN(s.Value(c)), BETA_IN, X1_IN(s.Value(c)), X2_IN(s.Value(c))));
    for (VQ_StringSetIter c(own); c.Next();)
      Eq(s, g, n + 3, LiquidSplit(X_OUT(s.Value(c)), BETA_OUT, X1_OUT(s.Value(c)), X2_OUT(s.Value(c))));
  };
  auto vapourLiquid = [&](int n) {
    Eq(s, g, n, MixtureWeight(MW, LF_IN, MWL, VF_IN, MWV));
    Eq(s, g, n + 1, MixtureWeight(MW_OUT, LF_OUT, MWL_OUT, VF_OUT, MWV_OUT));
  };
  auto vapourLiquidDensities = [&](int n) {
    Eq(s, g, n, MixtureDensity(RHO_IN, LF_IN, RHOL_IN, VF_IN, RHOV_IN));
    Eq(s, g, n + 1, MixtureDensity(RHO_OUT, LF_OUT, RHOL_OUT, VF_OUT, RHOV_OUT));
  };
  if (s.Is(phases, kVapourOnly)) {
    Eq(s, g, 259, RHO_IN - RHOV_IN);
    Eq(s, g, 260, RHO_OUT - RHOV_OUT);
    Eq(s, g, 261, MW - MWV);
    Eq(s, g, 262, MW_OUT - MW);
  } else if (s.Is(phases, kLiquidOnly)) {
    Eq(s, g, 263, RHO_IN - RHOL_IN);
    Eq(s, g, 264, RHO_OUT - RHOL_OUT);
    Eq(s, g, 265, MW - MWL);
    Eq(s, g, 266, MW_OUT - MW);
  } else if (s.Is(phases, kLiquidFreeWater)) {
    twoLiquids(267);
    Eq(s, g, 269, MW - MWL);
    Eq(s, g, 270, MW_OUT - MWL_OUT);
    Eq(s, g, 271, RHO_IN - RHOL_IN);
    Eq(s, g, 272, RHO_OUT - RHOL_OUT);
    liquidMixtures(273);
    Eq(s, g, 277, BETA_IN - LF1_IN);
    Eq(s, g, 278, BETA_OUT - LF1_OUT);
  } else if (s.Is(phases, kVapourLiquid)) {
    vapourLiquid(279);
    vapourLiquidDensities(281);
  } else if (s.Is(phases, kThreePhase) || s.Is(phases, kVapourLiquidFreeWater)) {
    twoLiquids(283);
    vapourLiquid(285);
    Eq(s, g, 287, LF_IN - (LF1_IN + LF2_IN));
    Eq(s, g, 288, LF_OUT - (LF1_OUT + LF2_OUT));
    vapourLiquidDensities(289);
    liquidMixtures(291);
    Call<295>(s, *this, Scalars{{&LF1_IN, &LF_IN, &BETA_IN}});
    Call<296>(s, *this, Scalars{{&LF1_OUT, &LF_OUT, &BETA_OUT}});
  }
}
