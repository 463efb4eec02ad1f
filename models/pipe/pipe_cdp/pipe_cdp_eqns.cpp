// The lumped pipe's statements 85 to 147: volumes and residence time, densities and molar
// weights, heat, transport properties, the links to the two pressure-drop elements and the
// pressure drop. Statements 1 to 84 are the ties (pipe_cdp_ties.cpp).
#include <initializer_list>

#include "call_table.h"
#include "catalogue.h"
#include "helpers.h"
#include "kelbrin_procedures.h"
#include "models/relief/relief_shared.h"
#include "pipe_cdp.h"
#include "ties.h"

namespace vq_pipe_cdp {
namespace {

using Pipe = VQ_PIPE_CDP;
using Calc = VQ_PIPEPRESCALC;
using Port = VQ_MATERIALPORT;
using relief::Composition;

// The pipe's calls, the property procedures over the pipe's own component list.
using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<Pipe>;
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  return vq_frame::Site<Pipe, P, N, List, Flag>(statement, group, id);
}
constexpr CallSite kCallSites[] = {
    Site<VQProc_PDIVIDE, 20, kNoList>(125, 101, 140361152),
    Site<VQProc_PDIVIDE, 20, kNoList>(126, 101, 140360320),
    Site<VQProc_PDIVIDE, 20, kNoList>(128, 103, 140361408),
    Site<VQProc_PQSPEC, 5, kNoList>(129, 104, 140361664),
    Site<VQProc_PVISC_VAP, 0, kList>(145, 109, 140363904),
    Site<VQProc_PVISC_VAP, 0, kList>(146, 109, 140363008),
    Site<VQProc_PVISC_LIQ, 0, kList>(151, 109, 140362496),
    Site<VQProc_PVISC_LIQ, 0, kList>(152, 109, 140363136),
    Site<VQProc_PVISC_LIQ, 0, kList>(155, 109, 140362112),
    Site<VQProc_PVISC_VAP, 0, kList>(156, 109, 140363584),
    Site<VQProc_PVISC_LIQ, 0, kList>(157, 109, 140363328),
    Site<VQProc_PVISC_VAP, 0, kList>(158, 109, 140362752),
    Site<VQProc_PSURF_TENS, 0, kList>(159, 110, 140363456),
    Site<VQProc_PSURF_TENS, 0, kList>(160, 110, 140363520),
    Site<VQProc_PSURF_TENS, 0, kList>(161, 110, 140364288),
    Site<VQProc_PSURF_TENS, 0, kList>(162, 110, 140366016),
    Site<VQProc_PPIPCBR, 0, kNoList>(165, 113, 140365888),
    Site<VQProc_PPIPCBR, 0, kNoList>(166, 114, 140365120),
    Site<VQProc_PMINRAMP, 0, kNoList>(209, 145, 140367552),
};
using Calls = vq_frame::CallTable<Pipe, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");
template <int N>
void Call(EquationSink& s, Pipe& m, ArgList args) {
  Calls::Call<N>(s, m, args);
}

void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }
const WVValue& Names(EquationSink& s, VQ_COMPONENTLISTNAME& list) { return s.Value(list.Components()); }

// The inputs of a property procedure, a state and a composition over a list, and its output.
struct PropertyCall {
  Port& state;
  Composition& x;
  const WVValue& list;
  VQ_VarParam& out;
  void operator()(ProcedureArgs& a) const {
    relief::StateInputs(a, state.T, state.P, x, list);
    a.Argument(out);
  }
};

// The arguments of a call whose inputs and output are single members, the output last.
struct Scalars {
  std::initializer_list<VQ_VarParam*> members;
  void operator()(ProcedureArgs& a) const {
    for (VQ_VarParam* v : members) a.Argument(*v);
  }
};

// The time factor that turns a rate per model time unit into one per hour.
Expr Hourly(Pipe& m) { return I(3600) / m.TIMESCALER; }

using vq_pipe::At;
using vq_pipe::Of;
using vq_pipe::Phases;
constexpr vq_pipe::ElementLink<Pipe> kLinks[] = {
    {115, 167, Phases::Any, &Of<&Calc::P_OUT>, {&At<&Pipe::IN_F, &Port::P>, &At<&Pipe::OUT_P, &Port::P>}},
    {116, 168, Phases::Any, &Of<&Calc::VEL>, {&At<&Pipe::VEL_IN>, &At<&Pipe::VEL>}},
    {117, 169, Phases::Single, &Of<&Calc::MWL>, {&At<&Pipe::MW>, &At<&Pipe::MW>}},
    {117, 170, Phases::Single, &Of<&Calc::RHOL>, {&At<&Pipe::RHO_IN>, &At<&Pipe::RHO_OUT>}},
    {117, 171, Phases::Other, &Of<&Calc::MWL>, {&At<&Pipe::MWL>, &At<&Pipe::MWL_OUT>}},
    {117, 172, Phases::Other, &Of<&Calc::RHOL>, {&At<&Pipe::RHOL_IN>, &At<&Pipe::RHOL_OUT>}},
    {118, 173, Phases::Any, &Of<&Calc::VISL>, {&At<&Pipe::VISL_IN>, &At<&Pipe::VISL>}},
    {119, 174, Phases::Single, &Of<&Calc::MWV>, {&At<&Pipe::MW>, &At<&Pipe::MW>}},
    {119, 175, Phases::Single, &Of<&Calc::RHOV>, {&At<&Pipe::RHO_IN>, &At<&Pipe::RHO_OUT>}},
    {119, 176, Phases::Other, &Of<&Calc::MWV>, {&At<&Pipe::MWV>, &At<&Pipe::MWV_OUT>}},
    {119, 177, Phases::Other, &Of<&Calc::RHOV>, {&At<&Pipe::RHOV_IN>, &At<&Pipe::RHOV_OUT>}},
    {120, 178, Phases::Any, &Of<&Calc::VISG>, {&At<&Pipe::VISG_IN>, &At<&Pipe::VISG>}},
    {121, 179, Phases::Any, &Of<&Calc::SIGMA1>, {&At<&Pipe::SIGMA1_IN>, &At<&Pipe::SIGMA1>}},
    {122, 180, Phases::Any, &Of<&Calc::REYNO>, {&At<&Pipe::REYNO_IN>, &At<&Pipe::REYNO>}},
    {123, 181, Phases::Any, &Of<&Calc::FTP>, {&At<&Pipe::FTP_IN>, &At<&Pipe::FTP>}},
    {124, 182, Phases::Any, &Of<&Calc::LFVOL>, {&At<&Pipe::LFVOL_IN>, &At<&Pipe::LFVOL>}},
    // The pipe takes each element's frictional drop before the element limits it.
    {125, 183, Phases::Any, &Of<&Calc::DP_FRIC_C>, {&At<&Pipe::DP_FR_IN>, &At<&Pipe::DP_FR>}},
    {126, 184, Phases::Any, &Of<&Calc::DP_ELV>, {&At<&Pipe::DP_ELV_IN>, &At<&Pipe::DP_ELV>}},
    {127, 185, Phases::Any, &Of<&Calc::DP_ACC>, {&At<&Pipe::DP_ACC_IN>, &At<&Pipe::DP_ACC>}},
};
static_assert(std::size(kLinks) == vq_pipe::kSecondName &&
              kLinks[std::size(kLinks) - 1].statement + 1 == 115 + vq_pipe::kSecondStatement);

}  // namespace
}  // namespace vq_pipe_cdp

void VQ_PIPE_CDP::Eqns(EquationSink& s) {
  Ties(s);
  Volumes(s);
  Densities(s);
  Heat(s);
  TransportProperties(s);
  ElementLinks(s);
  PressureDrop(s);
}

// Statements 85 to 100: the pipe's volumes, the streams passed on, and the residence time: MTIME
// counts hours, VCULM accumulates the volumetric flow, and V is what has flowed in the last TAU.
void VQ_PIPE_CDP::Volumes(EquationSink& s) {
  using namespace vq_pipe_cdp;
  Eq(s, 85, 85, AREA_PIPE - 0.25 * ((*PI * DIAM) * DIAM));
  Eq(s, 86, 86, V_PIPE - AREA_PIPE * L);
  Eq(s, 87, 87, V - AREA_PIPE * L);
  Eq(s, 88, 88, OUT_P.AV() - IN_F.AV());
  Eq(s, 89, 89, OUT_P.SLIP() - IN_F.SLIP());
  Eq(s, 90, 90, OUT_P.F - IN_F.F);
  for (VQ_StringSetIter c = Common(Names(s, OUT_P.ComponentList()), Names(s, IN_F.ComponentList())); c.Next();) {
    const char* i = s.Value(c);
    Eq(s, 91, 91, OUT_P.Z(i) - IN_F.Z(i));
  }
  Eq(s, 92, 92, 1.0 - OUT_P.V * RHO_OUT);
  Eq(s, 93, 93, R(-1.0) + der(MTIME) * Hourly(*this));
  Eq(s, 94, 94, der(VCULM) * Hourly(*this) - FVOL);
  Eq(s, 95, 95, VCULM_OLD - DELAY(VCULM, TAU * Hourly(*this)));
  Eq(s, 96, 96, FVOL0 - DELAY(FVOL, MTIME * Hourly(*this)));
  // Built as written: the last term is FVOL0 * (TAU - MTIME), not simplified.
  Eq(s, 97, 97, V - ((VCULM - VCULM_OLD) + 0.5 * (FVOL0 * (((TAU - MTIME) + TAU) - MTIME))));
  Eq(s, 98, 98, IN_F.F - FVOL * RHO_OUT);
  Eq(s, 99, 99, IN_F.F - (*UCF1 * VEL_IN) * (AREA_PIPE * RHO_IN));
  Eq(s, 100, 100, IN_F.F - (*UCF1 * VEL) * (AREA_PIPE * RHO_OUT));
}

// Statement 101: the mixture densities and molar weights by the phases. "Liquid-Only" ties the
// outlet density to the inlet liquid's, as the model states it.
void VQ_PIPE_CDP::Densities(EquationSink& s) {
  using namespace vq_pipe_cdp;
  constexpr int g = 101;
  using vq_pipe::LiquidSplit;
  using vq_pipe::MixtureDensity;
  using vq_pipe::MixtureWeight;
  if (s.Is(VALIDPHASES, kVapourOnly)) {
    Eq(s, g, 101, RHO_IN - RHOV_IN);
    Eq(s, g, 102, RHO_OUT - RHOV_OUT);
    Eq(s, g, 103, MW - MWV);
    Eq(s, g, 104, MW_OUT - MW);
  } else if (s.Is(VALIDPHASES, kLiquidOnly)) {
    Eq(s, g, 105, RHO_IN - RHOL_IN);
    Eq(s, g, 106, RHO_OUT - RHOL_IN);
    Eq(s, g, 107, MW - MWL);
    Eq(s, g, 108, MW_OUT - MW);
  } else if (s.Is(VALIDPHASES, kVapourLiquid)) {
    Eq(s, g, 109, MixtureWeight(MW, LF_IN, MWL, VF_IN, MWV));
    Eq(s, g, 110, MixtureWeight(MW_OUT, LF_OUT, MWL_OUT, VF_OUT, MWV_OUT));
    Eq(s, g, 111, MixtureDensity(RHO_IN, LF_IN, RHOL_IN, VF_IN, RHOV_IN));
    Eq(s, g, 112, MixtureDensity(RHO_OUT, LF_OUT, RHOL_OUT, VF_OUT, RHOV_OUT));
  } else if (s.Is(VALIDPHASES, kThreePhase)) {
    Eq(s, g, 113, LiquidSplit(MWL, BETA_IN, MWL1, MWL2));
    Eq(s, g, 114, LiquidSplit(MWL_OUT, BETA_OUT, MWL1_OUT, MWL2_OUT));
    Eq(s, g, 115, MixtureWeight(MW, LF_IN, MWL, VF_IN, MWV));
    Eq(s, g, 116, MixtureWeight(MW_OUT, LF_OUT, MWL_OUT, VF_OUT, MWV_OUT));
    Eq(s, g, 117, LiquidSplit(LF_IN, BETA_IN, LF1_IN, LF2_IN));
    Eq(s, g, 118, LiquidSplit(LF_OUT, BETA_OUT, LF1_OUT, LF2_OUT));
    Eq(s, g, 119, MixtureDensity(RHO_IN, LF_IN, RHOL_IN, VF_IN, RHOV_IN));
    Eq(s, g, 120, MixtureDensity(RHO_OUT, LF_OUT, RHOL_OUT, VF_OUT, RHOV_OUT));
    Eq(s, g, 121, vq_pipe::LiquidDensity(RHOL_IN, BETA_IN, RHOL1_IN, RHOL2_IN));
    Eq(s, g, 122, vq_pipe::LiquidDensity(RHOL_OUT, BETA_OUT, RHOL1_OUT, RHOL2_OUT));
    const WVValue& own = Names(s, ComponentList());
    for (VQ_StringSetIter c(own); c.Next();) {
      const char* i = s.Value(c);
      Eq(s, g, 123, LiquidSplit(X_IN(i), BETA_IN, X1_IN(i), X2_IN(i)));
    }
    for (VQ_StringSetIter c(own); c.Next();) {
      const char* i = s.Value(c);
      Eq(s, g, 124, LiquidSplit(X_OUT(i), BETA_OUT, X1_OUT(i), X2_OUT(i)));
    }
    Call<125>(s, *this, Scalars{{&LF1_IN, &LF_IN, &BETA_IN}});
    Call<126>(s, *this, Scalars{{&LF1_OUT, &LF_OUT, &BETA_OUT}});
  }
}

// Statements 102 to 107: the heat balance, the duty by the thermal options, the relative
// roughness and ZAVG.
void VQ_PIPE_CDP::Heat(EquationSink& s) {
  using namespace vq_pipe_cdp;
  Eq(s, 102, 127, (IN_F.H - OUT_P.H) + H_DIFF);
  Call<128>(s, *this, Scalars{{&Q, &IN_F.F, &H_DIFF}});
  if (s.Is(HTOPT, "Linear temperature profile") || s.Is(HTOPT, "Adiabatic") || s.Is(HTOPT, "Constant temperature")) {
    Call<129>(s, *this, Scalars{{&QR, &OUT_P.T, &*T_MIN, &*T_MAX, &*DELTA_T, &Q}});
  }
  // The ambient exchange against the outlet temperature, and the heat flux; "Thermal" with
  // neither asked for states no duty.
  if (s.Is(HTOPT, "Thermal")) {
    auto ambient = [&] { return (*UCF6 * U) * ((*PI * DIAM) * (L * (0.5 * (TAMB_OUT + TAMB_IN) - OUT_P.T))); };
    auto flux = [&] { return ((*UCF6 * QAD) / *UCF15) * L; };
    const bool exchange = s.Is(HTSPEC, "Yes");
    if (exchange && s.Is(HFLUX, "Yes")) Eq(s, 105, 130, Q - (ambient() + flux()));
    else if (exchange) Eq(s, 105, 131, Q - ambient());
    else if (s.Is(HFLUX, "Yes")) Eq(s, 105, 132, Q - flux());
  }
  Eq(s, 106, 133, RELRUF - RUFF / DIAM);
  Eq(s, 107, 134, Fix(ZAVG, 1.0));
}

// Statements 108 to 114: liquid volume fractions, viscosities and surface tensions by the phases,
// Reynolds numbers and friction factors. A single phase takes its properties at the inlet's
// composition over the inlet's list (statement 91 makes the outlet's the same).
void VQ_PIPE_CDP::TransportProperties(EquationSink& s) {
  using namespace vq_pipe_cdp;
  const bool vapour = s.Is(VALIDPHASES, kVapourOnly);
  const bool liquid = !vapour && s.Is(VALIDPHASES, kLiquidOnly);
  const bool mixed = !vapour && !liquid && (s.Is(VALIDPHASES, kVapourLiquid) || s.Is(VALIDPHASES, kThreePhase));
  const WVValue& in = Names(s, IN_F.ComponentList());
  const WVValue& own = Names(s, ComponentList());
  if (vapour) {
    Eq(s, 108, 135, Zero(LFVOL));
    Eq(s, 108, 136, Zero(LFVOL_IN));
  } else if (liquid) {
    Eq(s, 108, 137, Fix(LFVOL, 1.0));
    Eq(s, 108, 138, Fix(LFVOL_IN, 1.0));
  } else if (mixed) {
    Eq(s, 108, 139, LFVOL_IN * RHOL_IN - LF_IN * RHO_IN);
    Eq(s, 108, 140, LFVOL * RHOL_OUT - LF_OUT * RHO_OUT);
  }
  if (vapour) {
    Eq(s, 109, 141, VISMX_IN - VISG_IN);
    Eq(s, 109, 142, VISL_IN - VISG_IN);
    Eq(s, 109, 143, VISMX - VISG);
    Eq(s, 109, 144, VISL - VISG);
    Call<145>(s, *this, PropertyCall{IN_F, IN_F.Z, in, VISG_IN});
    Call<146>(s, *this, PropertyCall{OUT_P, IN_F.Z, in, VISG});
  } else if (liquid) {
    Eq(s, 109, 147, VISMX_IN - VISL_IN);
    Eq(s, 109, 148, VISG_IN - VISL_IN);
    Eq(s, 109, 149, VISMX - VISL);
    Eq(s, 109, 150, VISG - VISL);
    Call<151>(s, *this, PropertyCall{IN_F, IN_F.Z, in, VISL_IN});
    Call<152>(s, *this, PropertyCall{OUT_P, IN_F.Z, in, VISL});
  } else if (mixed) {
    Eq(s, 109, 153, VISMX_IN - (LFVOL_IN * VISL_IN + (1.0 - LFVOL_IN) * VISG_IN));
    Eq(s, 109, 154, VISMX - (LFVOL * VISL + (1.0 - LFVOL) * VISG));
    Call<155>(s, *this, PropertyCall{IN_F, X_IN, own, VISL_IN});
    Call<156>(s, *this, PropertyCall{IN_F, Y_IN, own, VISG_IN});
    Call<157>(s, *this, PropertyCall{OUT_P, X_OUT, own, VISL});
    Call<158>(s, *this, PropertyCall{OUT_P, Y_OUT, own, VISG});
  }
  // Any phase text but the single phases takes the liquid's composition over the pipe's list.
  if (vapour || liquid) {
    Call<159>(s, *this, PropertyCall{IN_F, IN_F.Z, in, SIGMA1_IN});
    Call<160>(s, *this, PropertyCall{OUT_P, IN_F.Z, in, SIGMA1});
  } else {
    Call<161>(s, *this, PropertyCall{IN_F, X_IN, own, SIGMA1_IN});
    Call<162>(s, *this, PropertyCall{OUT_P, X_OUT, own, SIGMA1});
  }
  // The constant is the double nearest 1/999.89.
  Eq(s, 111, 163, 0.0010001100121013312 * (REYNO_IN * VISMX_IN) - (RHO_IN * MW) * (VEL_IN * DIAM));
  Eq(s, 112, 164, 0.0010001100121013312 * (REYNO * VISMX) - (RHO_OUT * MW_OUT) * (VEL * DIAM));
  Call<165>(s, *this, Scalars{{&REYNO_IN, &RELRUF, &FTP_IN}});
  Call<166>(s, *this, Scalars{{&REYNO, &RELRUF, &FTP}});
}

// Statements 115 to 140: element 1 at the inlet state, element 2 at the outlet state.
void VQ_PIPE_CDP::ElementLinks(EquationSink& s) {
  using namespace vq_pipe_cdp;
  const bool single = s.Is(VALIDPHASES, kLiquidOnly) || s.Is(VALIDPHASES, kVapourOnly);
  vq_pipe::LinkElements(s, *this, kLinks, single);
}

// Statements 141 to 147: the outlet pressure from the mean of the two elements' drops, the
// minimum ramp against the specified drop, the outlet mass density and the erosion velocity.
void VQ_PIPE_CDP::PressureDrop(EquationSink& s) {
  using namespace vq_pipe_cdp;
  Eq(s, 141, 205, OUT_P.P + (P_DROP - IN_F.P));
  Eq(s, 142, 206, PDROP1 - ((DP_FR_IN + DP_ELV_IN) + DP_ACC_IN));
  Eq(s, 143, 207, PDROP2 - ((DP_FR + DP_ELV) + DP_ACC));
  Eq(s, 144, 208, P_DROP - 0.5 * (PDROP1 + PDROP2));
  Call<209>(s, *this, Scalars{{&P_DROPR, &OUT_P.P, &*P_MIN, &P_DROP}});
  Eq(s, 146, 210, RHOM_OUT - RHO_OUT * MW);
  Eq(s, 147, 211, ERO_VEL * sqrt(RHOM_OUT) - CERO_VEL);
}
