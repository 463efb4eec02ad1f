#include "psv_vap.h"

void VQ_PSV_VAP::AssignValues(Assigner& A) {
  A.val(1, *EPS, 1.0e-5);
  A.val(2, *T_MAX, 9726.85);
  A.val(3, *T_MIN, -253.15);
  A.val(4, *UCF8, 1.0e-5);
  A.val(5, K.LOWER(), 1.00001);
  relief::TemperatureBounds(A, 6, T, *this);
  relief::EvenComposition(A, 8, Y, relief::Components(*this));
  A.val(9, CP_V, 1);
  A.val(10, CV_V, 1);
  A.val(11, ETA.LOWER(), 1.0e-4);
  A.val(12, ETA_CRIT, 1.0);
  A.val(13, ETA_CRIT.LOWER(), 1.0e-4);
}

void VQ_PSV_VAP::Eqns(EquationSink& s) {
  relief::VapourHeatCapacities(s, *this, 1, 242908072, 242908392, 0);
  // K held above 1 keeps K/(K - 1) finite below.
  s.eq(3, "VQ_Eqn3", K - Max(1.00001, CP_V / CV_V));
  s.eq(4, "CriticalPresFactor", ETA_CRIT - pow(2 / (1 + K), K / (-1.0 + K)));
  s.eq(5, "CriticalPressure", P_CRIT - P * ETA_CRIT);
  relief::ChokedFlow(s, *this, 6, "VQ_If1");
  s.eq(7, "FlowFunction", PSI_SQ - K / (-1.0 + K) * (pow(ETA, 2 / K) - pow(ETA, (1 + K) / K)));
  // FLUX times |FLUX + EPS| stands for the square, so the flux keeps its sign.
  s.eq(8, "MassFlux", FLUX * abs(FLUX + *EPS) * (1 - AREA_RATIO * AREA_RATIO) / (2.0 * MW) * *UCF8 - PSI_SQ * P * RHO);
}
