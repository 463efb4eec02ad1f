/*
 * Finds the liquid holdup HL of two-phase flow in an inclined pipe with the Beggs and Brill
 * correlation. AssignValues sets the unit factors, the bounds and the inclination term; Eqns
 * converts the SI inputs to feet and pounds, forms the Froude number NFR and the regime borders,
 * computes a holdup for each regime and blends them. Smooth steps stand in for hard regime
 * switches, so HL does not jump where a flow crosses a border in NFR.
 */
#include "bbh.h"

#include <cmath>

void VQ_BBH::AssignValues(Assigner& A) {
  A.val(1, ZLCONV, 0.3048);
  A.val(2, RCONV, 0.062428);
  A.val(3, VCONV, 1488.2);
  A.val(4, SCONV, 2.204634);
  A.val(5, PCONST_GSUBC, 32.174);
  A.val(6, EPS, 1.0e-5);
  A.val(7, VMIX.LOWER(), 1.0e-5);
  A.val(8, VSL.LOWER(), 1.0e-10);
  A.val(9, NFR.LOWER(), 1.0e-12);
  A.val(10, NLV.LOWER(), 1.0e-12);
  A.val(11, LINE1.LOWER(), 0.9);
  // The LINE values are base-10 logarithms, and their ranges cover LAMDA from 0 to 1. At LAMDA 0
  // the EPS added makes the logarithm -5, so LINE1 is 2.50 - 1.51 = 0.99 and LINE4 is -0.30 +
  // 33.69 = 33.39; at LAMDA 1 they are 2.50 and -0.30. Changing EPS or a coefficient means
  // checking these bounds again.
  A.val(12, LINE1.UPPER(), 3);
  A.val(13, LINE2.LOWER(), -3.5);
  A.val(14, LINE2.UPPER(), 10);
  A.val(15, LINE3.LOWER(), -1.5);
  A.val(16, LINE3.UPPER(), 7);
  A.val(17, LINE4.LOWER(), -0.5);
  A.val(18, LINE4.UPPER(), 35);
  A.val(19, XTEMP.LOWER(), 1.0e-10);
  A.val(20, HL1.LOWER(), -1000);
  A.val(21, HL1.UPPER(), 1000);
  A.val(22, XTEMP2.LOWER(), 1.0e-10);
  A.val(23, HL2.LOWER(), -1000);
  A.val(24, HL2.UPPER(), 1000);
  A.val(25, PI, 3.141592653);
  A.val(26, NFR_LINE1_AV.LOWER(), -100);
  A.val(27, NFR_LINE1_AV.UPPER(), 100);
  A.val(28, NFR_LINE2_AV.LOWER(), -100);
  A.val(29, NFR_LINE2_AV.UPPER(), 100);
  A.val(30, NFR_LINE3_AV.LOWER(), -100);
  A.val(31, NFR_LINE3_AV.UPPER(), 100);
  A.val(32, NFR_BORDER_AV.LOWER(), -100);
  A.val(33, NFR_BORDER_AV.UPPER(), 100);
  A.val(34, LAMDA_AV.LOWER(), -100);
  A.val(35, LAMDA_AV.UPPER(), 100);
  A.val(36, NFR_MIN_AV.LOWER(), -100);
  A.val(37, NFR_MIN_AV.UPPER(), 100);
  A.val(38, HL3.LOWER(), -1000);
  A.val(39, HL3.UPPER(), 1000);
  A.val(40, XTEMP1.LOWER(), 1.0e-10);
  A.val(41, HL4.LOWER(), -1000);
  A.val(42, HL4.UPPER(), 1000);
  A.val(43, HLA.LOWER(), -1000);
  A.val(44, HLA.UPPER(), 1000);
  A.val(45, HLB.LOWER(), -1000);
  A.val(46, HLB.UPPER(), 1000);
  // sin(1.8 theta) - sin^3(1.8 theta)/3, the inclination term of the correction factors.
  A.val(47, SINPHI, std::sin(THETA.v() * 1.8) - std::pow(std::sin(THETA.v() * 1.8), 3.0) * 0.3333333333333333);
}

namespace {
// A smooth step from 0 below the border to 1 above it: x is the distance from the border.
Expr Step(const Expr& x, VQ_REALPARAMETER& width) { return R(0.5) * (I(1) + tanh(x / width)); }
}  // namespace

void VQ_BBH::Eqns(EquationSink& s) {
  // Both step widths are links that the equations dereference, so if either is unlinked no
  // equation is stated.
  if (!s.Linked(LAMDA_BW) || !s.Linked(NFR_BW)) return;
  const Expr lamda = LAMDA + EPS;
  s.eq(1, "VQ_Eqn1", DIAM - DIAMSI / ZLCONV);
  // The absolute value drops the flow direction, and the small term keeps VMIX above zero at rest,
  // since NFR is later a divisor and the argument of a logarithm.
  s.eq(2, "VQ_Eqn2", VMIX - (R(1.0e-5) + abs(VELSI)) / ZLCONV);
  s.eq(3, "VQ_Eqn3", R(0.016666666666666666) * DENL - R(0.016666666666666666) * (RHOLSI * RCONV));
  s.eq(4, "VQ_Eqn4", SIG - Max(R(1.0e-5), SIGMASI) * SCONV);
  s.eq(5, "VQ_Eqn5", VSL - VMIX * lamda);
  s.eq(6, "VQ_Eqn6", NFR - sq(VMIX) / (PCONST_GSUBC * DIAM));
  s.eq(7, "VQ_Eqn7", NLV - VSL * pow(DENL / (PCONST_GSUBC * SIG), R(0.25)));
  s.eq(8, "VQ_Eqn8", LINE1 - (R(2.499687083) + R(0.302) * log10(lamda)));
  s.eq(9, "VQ_Eqn9", LINE2 + (R(3.033764376) + R(2.4684) * log10(lamda)));
  s.eq(10, "VQ_Eqn10", LINE3 + (R(1.0) + R(1.4516) * log10(lamda)));
  s.eq(11, "VQ_Eqn11", LINE4 + (R(0.301029996) + R(6.738) * log10(lamda)));
  // AX is 0 at the third line, where HL4 becomes the intermittent HL2, and almost 1 at the second,
  // where it becomes the segregated HL1.
  s.eq(12, "VQ_Eqn12", AX - abs(pow(I(10), LINE3) - NFR) / (abs(pow(I(10), LINE3) - pow(I(10), LINE2)) + EPS));
  s.eq(13, "VQ_Eqn13", HL4 - (AX * HL1 + (R(1.0) - AX) * HL2));
  s.If("VQ_If1", Cmp(9, LAMDA, R(0.4)));
  s.eq(14, "VQ_Eqn14", NFR_BORDER_AV - Step(NFR - pow(I(10), LINE4), *NFR_BW));
  s.Else();
  s.eq(14, "VQ_Eqn15", NFR_BORDER_AV - Step(NFR - pow(I(10), LINE1), *NFR_BW));
  s.EndIf();
  s.eq(15, "VQ_Eqn16", NFR_LINE1_AV - Step(NFR - pow(I(10), LINE1), *NFR_BW));
  s.eq(16, "VQ_Eqn17", NFR_LINE2_AV - Step(NFR - pow(I(10), LINE2), *NFR_BW));
  s.eq(17, "VQ_Eqn18", NFR_LINE3_AV - Step(NFR - pow(I(10), LINE3), *NFR_BW));
  s.eq(18, "VQ_Eqn19", LAMDA_AV - Step(R(-0.01) + LAMDA, *LAMDA_BW));
  s.eq(19, "VQ_Eqn20", HLA - ((I(1) - NFR_LINE1_AV) * HL1 + NFR_LINE1_AV * HL3));
  s.eq(20, "VQ_Eqn21", HLB - ((I(1) - NFR_LINE2_AV) * HL1 + (NFR_LINE2_AV - NFR_LINE3_AV) * HL4 +
                              ((NFR_LINE3_AV - NFR_BORDER_AV) * HL2 + NFR_BORDER_AV * HL3)));
  s.eq(21, "VQ_Eqn22", HL - Min(I(1), (I(1) - LAMDA_AV) * HLA + LAMDA_AV * HLB));
  // Downhill flow corrects all three regimes by one factor; uphill and horizontal flow correct
  // segregated and intermittent flow each by its own and leave distributed flow as it is.
  const Expr incline = SINPHI * (R(1.0) - LAMDA);
  const Expr lnLamda = ln(R(1.0e-10) + LAMDA);
  if (s.Decide("THETA", 0.0 > s.Value(THETA))) {
    s.eq(22, "VQ_Eqn23",
         PSI - (R(1.0) + incline * (ln(R(4.7)) + R(0.1244) * ln(NLV) - R(0.3692) * lnLamda - R(0.5056) * ln(NFR))));
    // The plain LAMDA makes the holdup 0 when there is no liquid, while the negative power takes
    // LAMDA plus EPS and so stays finite.
    s.eq(22, "VQ_Eqn24", HL1 - R(0.98) * (PSI * LAMDA * pow(lamda, R(-0.5154))) / pow(NFR, R(0.0868)));
    s.eq(22, "VQ_Eqn25", HL3 - R(1.065) * (PSI * LAMDA * pow(lamda, R(-0.4176))) / pow(NFR, R(0.0609)));
    s.eq(22, "VQ_Eqn26", HL2 - R(0.845) * (PSI * LAMDA * pow(lamda, R(-0.4649))) / pow(NFR, R(0.0173)));
  } else {
    const Expr intermittent =
        R(1.0) + incline * (ln(R(2.96)) - R(0.4473) * ln(NLV) + R(0.305) * lnLamda + R(0.0978) * ln(NFR));
    const Expr segregated =
        R(1.0) + incline * (ln(R(0.011)) + R(3.539) * ln(NLV) - R(3.768) * lnLamda - R(1.614) * ln(NFR));
    s.eq(22, "VQ_Eqn27", HL3 - R(1.065) * (LAMDA * pow(lamda, R(-0.4176))) / pow(NFR, R(0.0609)));
    s.eq(22, "VQ_Eqn28", HL2 - R(0.845) * (intermittent * LAMDA * pow(lamda, R(-0.4649))) / pow(NFR, R(0.0173)));
    s.eq(22, "VQ_Eqn29", HL1 - R(0.98) * (segregated * LAMDA * pow(lamda, R(-0.5154))) / pow(NFR, R(0.0868)));
  }
}
