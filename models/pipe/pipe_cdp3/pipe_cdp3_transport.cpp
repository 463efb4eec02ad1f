// The third lumped pipe's statements 202 to 246: the energy balance and the duty, the transport
// properties, the friction factors, the links to the two pressure-drop elements, the pressure
// drop and the erosion velocity, and the polymer block.
#include "helpers.h"
#include "models/pipe/pipe_polymer.h"
#include "models/pipe/pipe_transport.h"
#include "pipe_cdp3.h"
#include "pipe_cdp3_calls.h"

// Statements 202 to 204: the enthalpy balance (in enthalpy flows where the electrolyte's moles
// change; on the delayed inlet enthalpy under plug flow), the duty per inlet mole, and the duty by
// the thermal options, each test reading the options anew. "Thermal" takes the exchange through
// the wall against the mean ambient temperature of the two ends, a heat flux per length, both, or
// no duty.
void VQ_PIPE_CDP3::Heat(EquationSink& s) {
  using namespace vq_pipe_cdp3;
  VQ_FLOW_MOL &in = (*IN_F).F, &out = (*OUT_P).F;
  const bool moles = s.Is(TRUECOMPS, "Yes");
  const bool plug = s.Is(PFREFFECT, "Yes");
  VQ_VarParam& inlet = plug ? static_cast<VQ_VarParam&>(HDELAY) : H_IN;
  if (moles) Eq(s, 202, plug ? 297 : 298, (in * inlet - out * H_OUT) + in * H_DIFF);
  else Eq(s, 202, plug ? 299 : 300, (inlet - H_OUT) + H_DIFF);
  Call<301>(s, *this, Scalars{{&Q, &in, &H_DIFF}});
  auto ambient = [&] { return (*UCF6 * *U) * ((*PI * *DIAM) * (*L * (0.5 * (*T_AMB_OUT + *T_AMB_IN) - T_OUT))); };
  auto flux = [&] { return ((*UCF6 * *Q_FLUX_L) / *UCF15) * *L; };
  auto thermal = [&] { return s.Is(*HEATOPT, "Thermal"); };
  if (s.Is(*HEATOPT, "Linear temperature profile") || s.Is(*HEATOPT, "Adiabatic") || s.Is(*HEATOPT, "Constant temperature"))
    Call<302>(s, *this, Scalars{{&QR, &T_OUT, &*T_MIN, &*T_MAX, &*DELTA_T, &Q}});
  else if (thermal() && s.Is(*HTSPEC, "Yes") && s.Is(*QFLUXSPEC, "Yes")) Eq(s, 204, 303, Q - (ambient() + flux()));
  else if (thermal() && s.Is(*HTSPEC, "Yes")) Eq(s, 204, 304, Q - ambient());
  else if (thermal() && s.Is(*QFLUXSPEC, "Yes")) Eq(s, 204, 305, Q - flux());
  else Eq(s, 204, 306, Zero(Q));
}

// Statements 205 to 210: the relative roughness, liquid volume fractions, viscosities and surface
// tensions by the phases, and the Reynolds numbers. With polymer the liquid viscosities and the
// surface tensions come from the polymer block.
void VQ_PIPE_CDP3::Transport(EquationSink& s) {
  using namespace vq_pipe_cdp3;
  using namespace vq_pipe;
  Eq(s, 205, 307, RELRUF - *RUFF / *DIAM);
  PhaseTransport<VQ_PIPE_CDP3, vq_pipe_cdp3::Calls, 206, 308>(s, *this);
}

// Statements 211 to 245: the friction factors, the two elements' links (the free-water liquid
// counts as a single phase here) and the pressure drop the pipes share.
void VQ_PIPE_CDP3::PressureDrop(EquationSink& s) {
  using namespace vq_pipe_cdp3;
  using namespace vq_pipe;
  Call<338>(s, *this, Scalars{{&REYNO_IN_ABS, &RELRUF, &FTP_IN}});
  Call<339>(s, *this, Scalars{{&REYNO_ABS, &RELRUF, &FTP}});
  VQ_VALIDFWPHASETYPE& phases = *VALIDPHASES;
  const bool single = s.Is(phases, kLiquidOnly) || s.Is(phases, kVapourOnly) || s.Is(phases, kLiquidFreeWater);
  LinkElements(s, *this, kElementLinks<VQ_PIPE_CDP3, 213, 340>, single);
  VQ_MATERIALPORTTBXREV &in = *IN_F, &out = *OUT_P;
  vq_pipe::PressureDrop(s, *this, {239, 378, {"VQ_If45", "VQ_If47", "VQ_If50"}}, ReverseFlow(s), in.P, out.P, in.F);
}

// Statement 246: the polymer block the pipes share.
void VQ_PIPE_CDP3::Polymer(EquationSink& s) {
  vq_pipe::polymer::Block<VQ_PIPE_CDP3, vq_pipe_cdp3::Calls, 401, 246>::Build(s, *this, [&] { return ReverseFlow(s); });
}
