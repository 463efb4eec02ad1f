// Groups 62 to 73 of the side-stripper reboiler: the vessel at its equilibrium temperature, the
// duty by the heat option, the heat lost to the environment, the liquid, free-water and vapour
// draws with their limits, and the relief outlets.
#include "reboilerkrd_eqns.h"

namespace vq_reboilerkrd {
namespace {

using vq_column::DrawRow;
using vq_column::Row;

// The duty's statements; 157 names none, and "Constant duty" alone turns QR into Q by a call.
constexpr vq_krd::DutySites kDuty{63,  153, 154, 155, 137854328, 156, 158, 159, 160, 161, 162, 163, 0, 164,
                                  137854840, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174};
constexpr const char* kHeads[] = {"VQ_Eqn175", "VQ_Eqn176", "VQ_Eqn177"};

// A liquid draw leaves with liquid 1 while the free water has its own outlet, else with the liquid.
constexpr DrawRow kLiquid1Draw[] = {
    {Row::Composition, "VQ_Eqn183"}, {Row::Temperature, "VQ_Eqn187"}, {Row::Enthalpy, "VQ_Eqn184"},
    {Row::Volume, "VQ_Eqn185"}};
constexpr DrawRow kLiquidDraw[] = {
    {Row::Composition, "VQ_Eqn186"}, {Row::Temperature, "VQ_Eqn187"}, {Row::Enthalpy, "VQ_Eqn188"},
    {Row::Volume, "VQ_Eqn189"}};
constexpr DrawRow kPressureWithHead[] = {{Row::Pressure, "VQ_Eqn180"}};
constexpr DrawRow kWaterDraw[] = {{Row::Composition, "VQ_Eqn191"}, {Row::Temperature, "VQ_Eqn192"},
                                  {Row::Pressure, "VQ_Eqn193"},    {Row::Enthalpy, "VQ_Eqn194"},
                                  {Row::Volume, "VQ_Eqn195"}};
constexpr DrawRow kVapourDraw[] = {{Row::Composition, "VQ_Eqn197"}, {Row::Temperature, "VQ_Eqn198"},
                                   {Row::Pressure, "VQ_Eqn199"},    {Row::Enthalpy, "VQ_Eqn200"},
                                   {Row::Volume, "VQ_Eqn201"}};
// Relief leaves as the vessel's vapour; no statement gives its molar volume.
constexpr const char* kRelief[] = {"VQ_Eqn202", "VQ_Eqn203", "VQ_Eqn204", "VQ_Eqn205",
                                   "VQ_Eqn206", "VQ_Eqn207", nullptr};

bool WaterOutlet(EquationSink& s, Reb& m) { return s.Decide("OUT_WD.CONNECTED", s.Value(m.OUT_WD.CONNECTED)); }

}  // namespace

void DutyAndHeatLoss(Reb& m, EquationSink& s) {
  if (!s.Is(m.THERMALEFFTYPE, "None")) vq_krd::Eq(s, 62, 152, m.T - m.T_EQ);
  vq_krd::Duty(s, m, kDuty, m.IN_LIQ.T, m.T);
  vq_krd::EnvironmentLoss(s, m, {64, kHeads, 0, 178, 179}, true);
}

void Draws(Reb& m, EquationSink& s) {
  const WVValue& components = s.Value(m.ComponentList().Components());
  const vq_column::DrawState liquid{&m.X, &components, &m.T, &m.P, &m.PHEAD, &m.HL, &m.RHOL};
  const vq_column::DrawState liquid1{&m.X1, &components, &m.T, &m.P, &m.PHEAD, &m.HL1, &m.RHOL1};
  for (VQ_StringSetIter d(s.Value(m.LIQDRAW.ConnectionSet())); d.Next();) {
    const char* i = s.Value(d);
    VQ_MATERIALPORT& draw = m.LIQDRAW.CONNECTION(i);
    vq_column::DrawRows(s, 65, draw, liquid, kPressureWithHead);
    if (s.Is(m.VALIDPHASES, "Vapor-Liquid"))
      vq_column::FluidDrawLimit(s, {"VQ_Eqn181", 65, 137856376, Proc<VQProc_PCHAIRX>(5)},
                                {{&m.VL, &*m.F_MAX, &*m.V_HEEL, &m.V, &*m.DEL_VL, &*m.DEL_VU}, 1}, draw.FRAC,
                                m.FL_OVER(i));
    else
      vq_column::PhaseDrawLimit(s, {"VQ_Eqn182", 65, 137856696, Proc<VQProc_PL12CHAIRX>(5)}, nullptr,
                                {{&m.VL1, &m.VL2, &*m.F_MAX, &m.V, &m.DEL_VL1, &*m.DEL_VU}}, draw.FRAC, m.FL_OVER(i));
    if (WaterOutlet(s, m)) vq_column::DrawRows(s, 65, draw, liquid1, kLiquid1Draw);
    else vq_column::DrawRows(s, 65, draw, liquid, kLiquidDraw);
  }
  if (WaterOutlet(s, m)) {
    // The free water is drawn by its own volume against the other liquid's, the reverse order.
    vq_column::PhaseDrawLimit(s, {"VQ_Eqn190", 66, 137856952, Proc<VQProc_PL12CHAIRX>(5)}, nullptr,
                              {{&m.VL2, &m.VL1, &*m.F_MAX, &m.V, &m.DEL_VL2, &*m.DEL_VU}}, m.OUT_WD.FRAC, m.WD_OVER);
    vq_column::DrawRows(s, 66, m.OUT_WD, {&m.X2, &components, &m.T, &m.P, nullptr, &m.HL2, &m.RHOL2}, kWaterDraw);
  }
  const vq_column::DrawState vapour{&m.Y, &components, &m.T, &m.P, nullptr, &m.HV, &m.RHOV};
  for (VQ_StringSetIter d(s.Value(m.VAPDRAW.ConnectionSet())); d.Next();) {
    const char* i = s.Value(d);
    VQ_MATERIALPORT& draw = m.VAPDRAW.CONNECTION(i);
    vq_column::FluidDrawLimit(s, {"VQ_Eqn196", 67, 137857528, Proc<VQProc_PCHAIRX>(5)},
                              {{&m.P, &*m.F_MAX, &*m.P_MIN, &*m.P_MAX, &*m.DEL_PL, &*m.DEL_PU}, 0}, draw.FRAC,
                              m.FV_OVER(i));
    vq_column::DrawRows(s, 67, draw, vapour, kVapourDraw);
  }
  vq_column::ReliefOutlets(s, m.RELIEF, 68, kRelief, {m.Y, components, m.T, m.P, m.HV, m.RHOV});
}

}  // namespace vq_reboilerkrd
