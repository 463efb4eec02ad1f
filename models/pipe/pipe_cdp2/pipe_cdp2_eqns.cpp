// The second lumped pipe's statements 150 to 208: volumes, the stream ties in either flow
// direction, the plug-flow delay, flows and velocities, mixture properties, heat, transport
// properties, the links to the two pressure-drop elements, the pressure drop and the erosion
// velocity. Statements 1 to 149 are the ties (pipe_cdp2_ties.cpp), 209 the polymer block.
#include "helpers.h"
#include "models/pipe/pipe_transport.h"
#include "models/relief/relief_shared.h"
#include "pipe_cdp2.h"
#include "pipe_cdp2_calls.h"

namespace vq_pipe_cdp2 {
namespace {

using namespace vq_pipe;
using Pipe2 = VQ_PIPE_CDP2;
using relief::Composition;

void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }

// One equation per component of the pipe's list: a(c) = b(c).
void EachComponent(EquationSink& s, const WVValue& list, int g, int number, Composition& a, Composition& b) {
  for (VQ_StringSetIter c(list); c.Next();) {
    const char* i = s.Value(c);
    Eq(s, g, number, a(i) - b(i));
  }
}

// Statements 176 to 201: element 1 at the inlet state, element 2 at the outlet state.
constexpr const auto& kLinks = kElementLinks<Pipe2, 176, 296>;
static_assert(std::size(kLinks) == kSecondName && kLinks[std::size(kLinks) - 1].statement + 1 == 176 + kSecondStatement);

}  // namespace
}  // namespace vq_pipe_cdp2

void VQ_PIPE_CDP2::Eqns(EquationSink& s) {
  // Each handle is reached before any equation is stated: one that cannot be bound fails the pass.
  VQ_ExternalBase* const handles[] = {&ANGLE, &CERO_VEL, &DIAM,  &EFF,  &FRICTYP, &HFLUX,   &HLDTYP,   &HTOPT, &HTSPEC,
                                      &L,     &L_EQV,    &PDRIVEN, &QAD, &RUFF,   &TAMB_IN, &TAMB_OUT, &U,     &VALIDPHASES};
  for (VQ_ExternalBase* h : handles)
    if (!s.Linked(*h)) return;
  PropertyTies(s);
  Streams(s);
  PlugFlowDelay(s);
  Flows(s);
  Mixture(s);
  Heat(s);
  Transport(s);
  ElementLinks(s);
  PressureDrop(s);
  Polymer(s);
}

bool VQ_PIPE_CDP2::ReverseFlow(EquationSink& s) {
  return s.Decide("GLOBALRFLOW", s.Value(*GLOBALRFLOW)) && s.Decide("PDRIVEN", s.Value(*PDRIVEN));
}

// Statements 150 to 158: the volumes, and the pipe's ends tied to the streams. With reverse flow
// the fluid enters at the outlet stream's end when the inlet flow is negative.
void VQ_PIPE_CDP2::Streams(EquationSink& s) {
  using namespace vq_pipe_cdp2;
  const WVValue& own = s.Value(ComponentList().Components());
  Eq(s, 150, 150, V_PIPE - AREA_PIPE * *L);
  Eq(s, 151, 151, V - AREA_PIPE * *L);
  // Each stream takes its own end's state, in eight statements numbered from n.
  auto forward = [&](int n) {
    Eq(s, 152, n, IN_F_P - P_IN);
    Eq(s, 152, n + 1, IN_F_T - T_IN);
    EachComponent(s, own, 152, n + 2, IN_F_Z, Z_IN);
    Eq(s, 152, n + 3, IN_F_H - H_IN);
    Eq(s, 152, n + 4, OUT_P_P - P_OUT);
    Eq(s, 152, n + 5, OUT_P_T - T_OUT);
    EachComponent(s, own, 152, n + 6, OUT_P_Z, Z_OUT);
    Eq(s, 152, n + 7, OUT_P_H - H_OUT);
  };
  const bool reverse = ReverseFlow(s);
  if (reverse) {
    s.If("VQ_If3", Cmp(11, IN_F_F, I(0)));
    forward(152);
    Eq(s, 152, 160, IN_F_TREV - T_IN);
    Eq(s, 152, 161, IN_F_HREV - H_IN);
    EachComponent(s, own, 152, 162, IN_F_ZREV, Z_IN);
    s.Else();
    Eq(s, 152, 163, OUT_P_P - P_IN);
    Eq(s, 152, 164, OUT_P_TREV - T_IN);
    EachComponent(s, own, 152, 165, OUT_P_ZREV, Z_IN);
    Eq(s, 152, 166, OUT_P_HREV - H_IN);
    Eq(s, 152, 167, IN_F_P - P_OUT);
    Eq(s, 152, 168, IN_F_TREV - T_OUT);
    EachComponent(s, own, 152, 169, IN_F_ZREV, Z_OUT);
    Eq(s, 152, 170, IN_F_HREV - H_OUT);
    Eq(s, 152, 171, OUT_P_T - T_IN);
    Eq(s, 152, 172, OUT_P_H - H_IN);
    EachComponent(s, own, 152, 173, OUT_P_Z, Z_IN);
    s.EndIf();
  } else {
    forward(174);
  }
  Eq(s, 153, 182, OUT_P_AV - IN_F_AV);
  if (reverse) Eq(s, 154, 183, IN_F_AVREV - OUT_P_AVREV);
  Eq(s, 155, 184, OUT_P_SLIP - IN_F_SLIP);
  Eq(s, 156, 185, IN_F_F - OUT_P_F);
  if (s.Is(PFREFFECT, "Yes")) EachComponent(s, own, 157, 186, ZDELAY, Z_OUT);
  else EachComponent(s, own, 157, 187, Z_IN, Z_OUT);
  Eq(s, 158, 188, 1.0 - OUT_P_V * RHO_OUT);
}

// Statement 159: the run mode and the plug-flow delay.
void VQ_PIPE_CDP2::PlugFlowDelay(EquationSink& s) {
  using namespace vq_pipe_cdp2;
  if (!s.Is(PFREFFECT, "Yes")) return;
  Call<189>(s, *this, Scalars{{&SOLMODE}});
  vq_pipe::PlugFlowDelay(s, *this, {159, 189, {"VQ_If7", "VQ_If8", "VQ_If9", "VQ_If10", "VQ_If11"}});
}

// Statements 160 to 163: the flow from the volumetric flow and each end's velocity; the signed
// velocities and Reynolds numbers take the absolute ones' sign from the flow's.
void VQ_PIPE_CDP2::Flows(EquationSink& s) {
  using namespace vq_pipe_cdp2;
  Eq(s, 160, 202, IN_F_F - FVOL * RHO_OUT);
  Eq(s, 161, 203, IN_F_F - (*UCF1 * VEL_IN) * (AREA_PIPE * RHO_IN));
  Eq(s, 162, 204, IN_F_F - (*UCF1 * VEL) * (AREA_PIPE * RHO_OUT));
  VQ_VarParam* const pairs[][2] = {{&VEL, &VEL_ABS}, {&VEL_IN, &VEL_IN_ABS}, {&REYNO, &REYNO_ABS}, {&REYNO_IN, &REYNO_IN_ABS}};
  if (ReverseFlow(s)) {
    s.If("VQ_If13", Cmp(11, IN_F_F, I(0)));
    int n = 205;
    for (auto& p : pairs) Eq(s, 163, n++, *p[0] - *p[1]);
    s.Else();
    for (auto& p : pairs) Eq(s, 163, n++, *p[0] + *p[1]);
    s.EndIf();
  } else {
    int n = 213;
    for (auto& p : pairs) Eq(s, 163, n++, *p[0] - *p[1]);
  }
}

// Statements 164 to 168: the mixture's weights and densities by the phases, the enthalpy balance
// with the duty per mole, the duty by the thermal options and the relative roughness. A single
// liquid's outlet density is the inlet liquid's, as the model states it.
void VQ_PIPE_CDP2::Mixture(EquationSink& s) {
  using namespace vq_pipe_cdp2;
  VQ_VALIDFWPHASETYPE& phases = *VALIDPHASES;
  auto twoLiquids = [&](int n) {
    Eq(s, 164, n, LiquidSplit(MWL, BETA_IN, MWL1, MWL2));
    Eq(s, 164, n + 1, LiquidSplit(MWL_OUT, BETA_OUT, MWL1_OUT, MWL2_OUT));
  };
  auto liquidMixtures = [&](int n) {
    Eq(s, 164, n, LiquidDensity(RHOL_IN, BETA_IN, RHOL1_IN, RHOL2_IN));
    Eq(s, 164, n + 1, LiquidDensity(RHOL_OUT, BETA_OUT, RHOL1_OUT, RHOL2_OUT));
    const WVValue& own = s.Value(ComponentList().Components());
    for (VQ_StringSetIter c(own); c.Next();) Eq(s, 164, n + 2, LiquidSplit(X_IN(s.Value(c)), BETA_IN, X1_IN(s.Value(c)), X2_IN(s.Value(c))));
    for (VQ_StringSetIter c(own); c.Next();)
      Eq(s, 164, n + 3, LiquidSplit(X_OUT(s.Value(c)), BETA_OUT, X1_OUT(s.Value(c)), X2_OUT(s.Value(c))));
  };
  auto vapourLiquid = [&](int n) {
    Eq(s, 164, n, MixtureWeight(MW, LF_IN, MWL, VF_IN, MWV));
    Eq(s, 164, n + 1, MixtureWeight(MW_OUT, LF_OUT, MWL_OUT, VF_OUT, MWV_OUT));
  };
  auto vapourLiquidDensities = [&](int n) {
    Eq(s, 164, n, MixtureDensity(RHO_IN, LF_IN, RHOL_IN, VF_IN, RHOV_IN));
    Eq(s, 164, n + 1, MixtureDensity(RHO_OUT, LF_OUT, RHOL_OUT, VF_OUT, RHOV_OUT));
  };
  if (s.Is(phases, kVapourOnly)) {
    Eq(s, 164, 217, RHO_IN - RHOV_IN);
    Eq(s, 164, 218, RHO_OUT - RHOV_OUT);
    Eq(s, 164, 219, MW - MWV);
    Eq(s, 164, 220, MW_OUT - MW);
  } else if (s.Is(phases, kLiquidOnly)) {
    Eq(s, 164, 221, RHO_IN - RHOL_IN);
    Eq(s, 164, 222, RHO_OUT - RHOL_IN);
    Eq(s, 164, 223, MW - MWL);
    Eq(s, 164, 224, MW_OUT - MW);
  } else if (s.Is(phases, kLiquidFreeWater)) {
    twoLiquids(225);
    Eq(s, 164, 227, MW - MWL);
    Eq(s, 164, 228, MW_OUT - MWL_OUT);
    Eq(s, 164, 229, RHO_IN - RHOL_IN);
    Eq(s, 164, 230, RHO_OUT - RHOL_OUT);
    liquidMixtures(231);
    Eq(s, 164, 235, BETA_IN - LF1_IN);
    Eq(s, 164, 236, BETA_OUT - LF1_OUT);
  } else if (s.Is(phases, kVapourLiquid)) {
    vapourLiquid(237);
    vapourLiquidDensities(239);
  } else if (s.Is(phases, kThreePhase) || s.Is(phases, kVapourLiquidFreeWater)) {
    twoLiquids(241);
    vapourLiquid(243);
    Eq(s, 164, 245, LF_IN - (LF1_IN + LF2_IN));
    Eq(s, 164, 246, LF_OUT - (LF1_OUT + LF2_OUT));
    vapourLiquidDensities(247);
    liquidMixtures(249);
    Call<253>(s, *this, Scalars{{&LF1_IN, &LF_IN, &BETA_IN}});
    Call<254>(s, *this, Scalars{{&LF1_OUT, &LF_OUT, &BETA_OUT}});
  }
  // The delayed inlet enthalpy stands in for the inlet's under plug flow.
  const bool plug = s.Is(PFREFFECT, "Yes");
  VQ_VarParam& inlet = plug ? static_cast<VQ_VarParam&>(HDELAY) : H_IN;
  Eq(s, 165, plug ? 255 : 256, (inlet - H_OUT) + H_DIFF);
  Call<257>(s, *this, Scalars{{&Q, &IN_F_F, &H_DIFF}});
}

// Statements 167 and 168: the duty by the thermal options, each test reading the options anew,
// and the relative roughness. "Thermal" takes the exchange through the wall against the mean
// ambient temperature of the two ends, a heat flux per length, both, or no duty.
void VQ_PIPE_CDP2::Heat(EquationSink& s) {
  using namespace vq_pipe_cdp2;
  auto ambient = [&] { return (*UCF6 * *U) * ((*PI * *DIAM) * (*L * (0.5 * (*TAMB_OUT + *TAMB_IN) - T_OUT))); };
  auto flux = [&] { return ((*UCF6 * *QAD) / *UCF15) * *L; };
  auto thermal = [&] { return s.Is(*HTOPT, "Thermal"); };
  if (s.Is(*HTOPT, "Linear temperature profile") || s.Is(*HTOPT, "Adiabatic") || s.Is(*HTOPT, "Constant temperature"))
    Call<258>(s, *this, Scalars{{&QR, &T_OUT, &*T_MIN, &*T_MAX, &*DELTA_T, &Q}});
  else if (thermal() && s.Is(*HTSPEC, "Yes") && s.Is(*HFLUX, "Yes")) Eq(s, 167, 259, Q - (ambient() + flux()));
  else if (thermal() && s.Is(*HTSPEC, "Yes")) Eq(s, 167, 260, Q - ambient());
  else if (thermal() && s.Is(*HFLUX, "Yes")) Eq(s, 167, 261, Q - flux());
  else Eq(s, 167, 262, Zero(Q));
  Eq(s, 168, 263, RELRUF - *RUFF / *DIAM);
}

// Statements 169 to 175: liquid volume fractions, viscosities and surface tensions by the phases,
// Reynolds numbers and friction factors. With polymer the liquid viscosities and the surface
// tensions come from the polymer block.
void VQ_PIPE_CDP2::Transport(EquationSink& s) {
  using namespace vq_pipe_cdp2;
  vq_pipe::PhaseTransport<VQ_PIPE_CDP2, vq_pipe_cdp2::Calls, 169, 264>(s, *this);
  Call<294>(s, *this, Scalars{{&REYNO_IN_ABS, &RELRUF, &FTP_IN}});
  Call<295>(s, *this, Scalars{{&REYNO_ABS, &RELRUF, &FTP}});
}

// Statements 176 to 201: the free-water liquid counts as a single phase here.
void VQ_PIPE_CDP2::ElementLinks(EquationSink& s) {
  using namespace vq_pipe_cdp2;
  VQ_VALIDFWPHASETYPE& phases = *VALIDPHASES;
  const bool single = s.Is(phases, kLiquidOnly) || s.Is(phases, kVapourOnly) || s.Is(phases, kLiquidFreeWater);
  LinkElements(s, *this, kLinks, single);
}

// Statements 202 to 208: the pressure balance of the two streams and the pressure drop.
void VQ_PIPE_CDP2::PressureDrop(EquationSink& s) {
  vq_pipe::PressureDrop(s, *this, {202, 334, {"VQ_If40", "VQ_If42", "VQ_If45"}}, ReverseFlow(s), IN_F_P, OUT_P_P, IN_F_F);
}
