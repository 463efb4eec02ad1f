// Statements 344 to 378: the duty by the heat-transfer option with the heat ports' balance, the
// heat exchanged with the environment and the subcooled temperature.
#include "models/column/column_shared.h"
#include "stage_eqns.h"

namespace vq_stage {
namespace {

constexpr int kHeat = 118, kHeatOut = 119, kEnvironment = 120, kSubcooling = 121;

// The heat streams that come in through IN_HS less the one that leaves through OUT_HS equal the
// duty: OUT_HS.Q + (duty - SIGMA(IN_HS.Q)).
void PortBalance(EquationSink& s, Stage& m, int number, VQ_VarParam& duty) {
  Eq(s, kHeat, number, m.OUT_HS.Q + (duty - SumConnections(s, m.IN_HS, [](VQ_HEATPORT& c) { return Expr(c.Q); })));
}

// UA * UCF6 * (medium - T): the heat the transfer coefficient allows.
Expr Transferred(Stage& m, VQ_VarParam& medium) { return m.UA * *m.UCF6 * (medium - m.T); }

void ConstantDuty(Stage& m, EquationSink& s) { PortBalance(s, m, 344, m.QR); }

void ConstantTemperature(Stage& m, EquationSink& s) {
  Eq(s, kHeat, 345, m.QR - m.Q);
  Eq(s, kHeat, 346, m.Q - Transferred(m, m.TMED));
  PortBalance(s, m, 347, m.Q);
}

void Lmtd(Stage& m, EquationSink& s) {
  Eq(s, kHeat, 348, m.QR - m.Q);
  Eq(s, kHeat, 349, m.Q - m.UA * *m.UCF6 * m.LMTD);
  Eq(s, kHeat, 350, m.Q - Max(m.FL_MED, *m.EPS) * m.HEATCP * (m.TMED_IN - m.TMED_OUT) / *m.UCF18);
  Call<351>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.T);
    a.Argument(m.TMED_IN);
    a.Argument(m.LIQOUT.T);
    a.Argument(m.TMED_OUT);
    a.Argument(m.LMTDFLOWDIR);
    a.Argument(m.LMTD);
  });
  PortBalance(s, m, 352, m.Q);
}

// A condensing medium gives at most the heat of condensing all of it (the smaller duty); an
// evaporating one takes at most the heat of evaporating all of it (the larger of two negatives).
void Latent(Stage& m, EquationSink& s, int first, bool condensing) {
  Eq(s, kHeat, first, m.QR - m.Q);
  Eq(s, kHeat, first + 1, m.QHT - Transferred(m, m.TMED));
  const Expr latent = m.FL_MED * m.LAMBDA_HEAT * m.MJ_TO_GJ;
  Eq(s, kHeat, first + 2, condensing ? m.QL - latent : m.QL + latent);
  Eq(s, kHeat, first + 3, m.Q - (condensing ? Min(m.QHT, m.QL) : Max(m.QHT, m.QL)));
  PortBalance(s, m, first + 4, m.Q);
}

// The medium well mixed at TMED_OUT, with its own energy balance.
void Dynamic(Stage& m, EquationSink& s) {
  Eq(s, kHeat, 363, m.QR - m.Q);
  Eq(s, kHeat, 364, m.Q - Transferred(m, m.TMED_OUT));
  Eq(s, kHeat, 365,
     m.MASS_MED * m.HEATCP * Accumulation(m, m.TMED_OUT) / *m.UCF18 +
         (m.Q - m.FL_MED * m.HEATCP * (m.TMED_IN - m.TMED_OUT) / *m.UCF18));
  PortBalance(s, m, 366, m.Q);
}

struct HeatOption {
  const char* text;
  void (*rows)(Stage& m, EquationSink& s);
};
const HeatOption kHeatOptions[] = {
    {"Constant duty", ConstantDuty},
    {"Constant temperature", ConstantTemperature},
    {"LMTD", Lmtd},
    {"Condensing", [](Stage& m, EquationSink& s) { Latent(m, s, 353, true); }},
    {"Evaporating", [](Stage& m, EquationSink& s) { Latent(m, s, 358, false); }},
    {"Dynamic", Dynamic},
};

constexpr const char* kFirstStageHeads[] = {"VQ_Eqn369", "VQ_Eqn370", "VQ_Eqn371"};
constexpr const char* kLastStageHeads[] = {"VQ_Eqn372", "VQ_Eqn373", "VQ_Eqn374"};

}  // namespace

void HeatTransferOptions(Stage& m, EquationSink& s) {
  for (const HeatOption& o : kHeatOptions)
    if (s.Is(m.HEATOPT, o.text)) {
      o.rows(m, s);
      break;
    }
  // Heat that comes in and has nowhere to go: the outgoing stream is zero.
  if (s.Decide("IN_HS has connections", SizeOfSet(s.Value(m.IN_HS.ConnectionSet())) > 0) &&
      !s.Decide("OUT_HS.CONNECTED", s.Value(m.OUT_HS.CONNECTED)))
    Eq(s, kHeatOut, 367, Zero(m.OUT_HS.Q));
}

// A vessel with two heads (the first stage of stage type 1, the last of type 3) loses heat
// through its shell and heads, any other stage through one stage spacing of shell over its
// efficiency.
void EnvironmentHeatAndSubcooling(Stage& m, EquationSink& s) {
  if (s.Is(m.ENVHTTRANS, "Yes")) {
    const vq_column::Vessel vessel{m.AENV, *m.PI, m.DIAM, m.HT};
    const int type = s.Value(m.STAGETYPE), number = s.Value(m.STAGENUMBER);
    if (s.Decide("the first stage of type 1", number == 1 && type == 1))
      vq_column::HeadedArea(s, kEnvironment, m.H_TYPE, vessel, kFirstStageHeads);
    else if (s.Decide("the last stage of type 3", number == s.Value(m.NSTAGE) && type == 3))
      vq_column::HeadedArea(s, kEnvironment, m.H_TYPE, vessel, kLastStageHeads);
    else
      Eq(s, kEnvironment, 375, m.AENV * m.EFFO - vq_column::Shell(vessel));
    Eq(s, kEnvironment, 376, m.QENV - m.UENV * m.AENV * (*m.UCF6 * (*m.TAMB - m.T)));
  } else {
    Eq(s, kEnvironment, 377, Zero(m.QENV));
  }
  if (!s.Is(m.SCOPT, "None")) Eq(s, kSubcooling, 378, m.TL_SUB + (m.DELTA_T_SUB - m.T));
}

}  // namespace vq_stage
