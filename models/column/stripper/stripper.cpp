#include "stripper.h"

#include <climits>
#include <string>

#include "helpers.h"

VQ_STRIPPER_ARRAYS(VQ_INSTANTIATE_ARRAY)

using Stripper = VQ_STRIPPER;

bool Stripper::HasReboiler() const { return !SameText(REBOILERTYPE.v(), "None"); }

VQ_SetValue Stripper::MiddleStages(const WVValue& stages, int nstage) {
  VQ_IntSetValue ends("1\":2\"");
  ends += nstage;
  VQ_SetValue middle(stages);
  middle -= ends;
  return middle;
}

void Stripper::AssignValues(Assigner& A) {
  A.val(1, *EPS, 1e-05);
  A.val(2, *GLOBALLIQHEAD, "No");
  A.val(3, *GLOBALPDRIVEN, false);
  A.val(4, *LARGE, 1e30);
  A.val(5, *T_MAX, 9726.85);
  A.val(6, *T_MIN, -253.15);
  A.val(7, *ZERO, 0.0);
  A.TwoPass(
      [&] {
        const int n = NSTAGE.v();
        A.set(8, VQ_REBOILER_SET1, VQ_IntSetValue(1, HasReboiler() ? 1 : 0));
        A.set(9, VQ_STAGETEMP_SET1, VQ_IntSetValue(1, n));
        A.set(10, VQ_STAGEPRES_SET1, VQ_IntSetValue(1, n));
        A.set(11, VQ_IS6_SET1, MiddleStages(STAGES.v(), n));
        A.set(12, VQ_IS7_SET1, MiddleStages(STAGES.v(), n));
      },
      [&] {
        Settings(A);
        // The links name the stages NSTAGE - 1 and NSTAGE: below two stages there are none to link.
        if (NSTAGE.v() >= 2) Topology(A);
        else Error("NSTAGE " + std::to_string(NSTAGE.v()) + " is below the 2 stages a stripper needs");
        ReboilerSettings(A);
      });
}

void Stripper::Settings(Assigner& A) {
  A.val(13, PDRIVEN, (*GLOBALPDRIVEN).v());
  A.val(14, NSTAGE, 3);
  A.val(15, LIQUIDHEADRB, (*GLOBALLIQHEAD).v());
  A.val(16, FLOOD_CALC, "No");
  A.val(17, REBOILERTYPE, "None");
  // Assigning the set makes the stage elements at once, so the options below reach them now.
  A.val(18, STAGES, IntRange(1, NSTAGE.v() - (HasReboiler() ? 1LL : 0LL)));
  // Elements beyond the profile's first-pass size are refused this round and set the next. The
  // loops run over a range value, so a range too large to hold runs over nothing.
  for (VQ_IntegerSetIter i(VQ_IntSetValue(1, NSTAGE.v())); i.Next();) A.val(19, STAGETEMP(i.v()).UPPER(), (*T_MAX).v());
  for (VQ_IntegerSetIter i(VQ_IntSetValue(1, NSTAGE.v())); i.Next();) A.val(20, STAGETEMP(i.v()).LOWER(), (*T_MIN).v());
  A.val(21, LIQRETURNSTAGE, 0);
  A.spec(22, BACKFLOW_C0, VQ_SPEC_FIXED);
  A.val(23, BACKFLOW_C0.VALUE(), 0.01);
  A.val(24, BACKFLOW_DP.VALUE(), 0);
  A.val(25, STEAMSTRIPPER, "Yes");
  A.val(26, P_DROP, 0.0);
  A.spec(27, P_DROP, VQ_SPEC_FIXED);
  A.val(28, PRODPHASEB, "L");
  const WVValue& stages = STAGES.v();
  STAGE.ForEachOver(stages, [&](VQ_STAGEKRD& k) { A.val(29, k.FLOOD_CALC, FLOOD_CALC.v()); });
  STAGE.ForEachOver(stages, [&](VQ_STAGEKRD& k) { A.val(30, k.PACK_FLOOD_CALC_METH, PACK_FLOOD_CALC_METH.v()); });
  STAGE.ForEachOver(stages, [&](VQ_STAGEKRD& k) { A.val(31, k.TRAY_FLOOD_CALC_METH, TRAY_FLOOD_CALC_METH.v()); });
}

// A stage that STAGES does not hold is the array's detached stand-in, whose links the runtime
// refuses and records.
void Stripper::Topology(Assigner& A) {
  const int n = NSTAGE.v();
  const bool reboiler = HasReboiler();
  VQ_Container& none = _zqlexpEmptyContainer;
  for (VQ_StringSetIter c(IN_SF.ConnectionSet().v()); c.Next();)
    Connection(A.b(), A.a(), 32, FON(c.v()), IN_SF.CONNECTION(c.v()), STAGE(1).FON);
  if (!reboiler) Connection(A.b(), A.a(), 33, none, IN_STEAM, STAGE(n).FON);
  if (OUT_OVERHEAD.CONNECTED.v()) Connection(A.b(), A.a(), 34, none, STAGE(1).VAPDRAW, OUT_OVERHEAD);
  for (VQ_StringSetIter c(OUT_RELIEF.ConnectionSet().v()); c.Next();)
    if (OUT_RELIEF.CONNECTION(c.v()).CONNECTED.v())
      Connection(A.b(), A.a(), 35, IS0(c.v()), STAGE(1).RELIEF, OUT_RELIEF.CONNECTION(c.v()));
  if (!reboiler) Connection(A.b(), A.a(), 36, none, STAGE(n).LIQDRAW, OUT_B);
  if (reboiler) Connection(A.b(), A.a(), 37, none, REBOILER(1).OUT_B, OUT_B);
  if (IN_RHS.CONNECTED.v() && !reboiler) Connection(A.b(), A.a(), 38, none, IN_RHS, STAGE(n).IN_HS);
  if (IN_RHS.CONNECTED.v() && reboiler) Connection(A.b(), A.a(), 39, none, IN_RHS, REBOILER(1).IN_HS);
  if (OUT_RHS.CONNECTED.v() && !reboiler) Connection(A.b(), A.a(), 40, none, STAGE(n).OUT_HS, OUT_RHS);
  if (OUT_RHS.CONNECTED.v() && reboiler) Connection(A.b(), A.a(), 41, none, REBOILER(1).OUT_HS, OUT_RHS);
  if (n > 2) Connection(A.b(), A.a(), 42, none, STAGE(2).OUT_VAP, STAGE(1).IN_VAP);
  if (n > 2) Connection(A.b(), A.a(), 43, none, STAGE(1).OUT_LIQ, STAGE(2).IN_LIQ);
  for (VQ_IntegerSetIter i(MiddleStages(STAGES.v(), n)); i.Next();) {
    if (i.v() == INT_MIN) continue;  // no stage comes before it: no index can name one
    Connection(A.b(), A.a(), 44, IS6(i.v()), STAGE(i.v() - 1).OUT_LIQ, STAGE(i.v()).IN_LIQ);
    Connection(A.b(), A.a(), 45, IS7(i.v()), STAGE(i.v()).OUT_VAP, STAGE(i.v() - 1).IN_VAP);
  }
  if (!reboiler) Connection(A.b(), A.a(), 46, none, STAGE(n - 1).OUT_LIQ, STAGE(n).IN_LIQ);
  if (!reboiler) Connection(A.b(), A.a(), 47, none, STAGE(n).OUT_VAP, STAGE(n - 1).IN_VAP);
  if (reboiler) Connection(A.b(), A.a(), 48, none, STAGE(n - 1).OUT_LIQ, REBOILER(1).IN_LIQ);
  if (reboiler) Connection(A.b(), A.a(), 49, none, REBOILER(1).OUT_VAP, STAGE(n - 1).IN_VAP);
}

// The stripper fixes its own copy of each reboiler quantity and frees the reboiler's; in the round
// in which REBOILERTYPE turns a reboiler on, REBOILER(1) is not there yet and the runtime refuses
// and records #62 to #68 and #71, which the next round sets.
void Stripper::ReboilerSettings(Assigner& A) {
  A.spec(50, K_THERMO, VQ_SPEC_FIXED);
  A.val(51, QREBR, 0.0);
  A.spec(52, QREBR, VQ_SPEC_FIXED);
  A.spec(53, TMEDREB, VQ_SPEC_FIXED);
  A.val(54, TMEDREB.UPPER(), (*T_MAX).v());
  A.val(55, TMEDREB.LOWER(), (*T_MIN).v());
  A.spec(56, TMED_INREB, VQ_SPEC_FIXED);
  A.val(57, TMED_INREB.UPPER(), (*T_MAX).v());
  A.val(58, TMED_INREB.LOWER(), (*T_MIN).v());
  A.spec(59, TMED_OUTREB, VQ_SPEC_FREE);
  A.spec(60, FL_MEDREB, VQ_SPEC_FIXED);
  A.spec(61, MASS_MEDREB, VQ_SPEC_FIXED);
  const bool reboiler = HasReboiler();
  if (reboiler) {
    VQ_REBOILERKRD& r = REBOILER(1);
    const char* heat = (*r.HEATOPT).v();
    if (SameText(heat, "Constant duty")) {
      A.spec(62, r.QR, VQ_SPEC_FREE);
    } else if (SameText(heat, "Constant temperature")) {
      A.spec(63, r.TMED, VQ_SPEC_FREE);
    } else if (SameText(heat, "LMTD")) {
      A.spec(64, r.TMED_IN, VQ_SPEC_FREE);
      A.spec(65, r.FL_MED, VQ_SPEC_FREE);
    } else if (SameText(heat, "Dynamic")) {
      A.spec(66, r.TMED_IN, VQ_SPEC_FREE);
      A.spec(67, r.FL_MED, VQ_SPEC_FREE);
      A.spec(68, r.MASS_MED, VQ_SPEC_FREE);
    }
  }
  A.val(69, TREB.UPPER(), (*T_MAX).v());
  A.val(70, TREB.LOWER(), (*T_MIN).v());
  if (reboiler) A.val(71, REBOILER(1).LIQUIDHEAD, LIQUIDHEADRB.v());
  if (!reboiler) A.val(72, STAGE(NSTAGE.v()).LIQUIDHEAD, LIQUIDHEADRB.v());
}
