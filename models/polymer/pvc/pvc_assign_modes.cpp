// The jacket, baffle and outlet settings, what a user-given vessel or initiator leaves to the
// user, the side-reaction models, and the two run modes (382 to 486).
#include <cmath>

#include "pvc_assign.h"

namespace pvc_assign {

// Plain defaults for the jacket, baffles and liquid outlet, with no branches. A spec with no value
// beside it, such as DPIPE_J or H_FR, marks a figure this function does not supply. It must run
// before HeatTransfer, which works out RE_MAX from the RE_MIN set here.
void Jacket(Assigner& A, P& m) {
  A.val(382, m.TCOLD, 25);
  A.spec(383, m.TCOLD, VQ_SPEC_FIXED);
  A.val(384, m.TAPPROACH, 20);
  A.spec(385, m.TAPPROACH, VQ_SPEC_FIXED);
  A.val(386, m.MW_WATER, 18.01528);
  A.val(387, m.RE_R.SCALE(), 1e6);
  A.val(388, m.PR_R.SCALE(), 100.0);
  A.val(389, m.NU_R.SCALE(), 1e4);
  A.spec(390, m.DPIPE_J, VQ_SPEC_FIXED);
  A.spec(391, m.LPIPE_J, VQ_SPEC_FIXED);
  A.val(392, m.RE_J.SCALE(), 1e6);
  A.val(393, m.RE_.SCALE(), 1e6);
  A.val(394, m.NU_J.SCALE(), 1000.0);
  A.val(395, m.NUT_J.SCALE(), 1000.0);
  A.val(396, m.NUL_J.SCALE(), 1000.0);
  A.val(397, m.GZ_J.SCALE(), 1000.0);
  A.val(398, m.VEL_J.SCALE(), 0.001);
  A.val(399, m.NJACKETS, 1);
  A.spec(400, m.H_METALR, VQ_SPEC_FIXED);
  A.spec(401, m.H_FR, VQ_SPEC_FIXED);
  A.spec(402, m.H_FJ, VQ_SPEC_FIXED);
  A.spec(403, m.K_J, VQ_SPEC_FIXED);
  A.val(404, m.L_PVC, 0.0);
  A.spec(405, m.L_PVC, VQ_SPEC_FIXED);
  A.spec(406, m.L_J, VQ_SPEC_FIXED);
  A.spec(407, m.VOL_J, VQ_SPEC_FIXED);
  A.val(408, m.RE_MIN, 2100);
  A.val(409, m.AV, 0);
  A.spec(410, m.T_B, VQ_SPEC_FIXED);
  A.spec(411, m.P_B, VQ_SPEC_FIXED);
  A.spec(412, m.DPIPE_B, VQ_SPEC_FIXED);
  A.spec(413, m.LPIPE_B, VQ_SPEC_FIXED);
  A.spec(414, m.A_B, VQ_SPEC_FIXED);
  A.val(415, m.NBAFFLES, 1);
  A.spec(416, m.H_FB, VQ_SPEC_FIXED);
  // The liquid outlet is fixed at zero flow, so nothing leaves by it unless the value is changed.
  A.spec(417, m.OUT_L.F, VQ_SPEC_FIXED);
  A.val(418, m.OUT_L.F, 0.0);
}

// Runs after Switches, Initiators and Options, because it branches on LEVEL_CALC, INITYPE,
// FLORYCHI and PHICRIT, which they set.
void Custom(Assigner& A, P& m) {
  if (Is(m.REACTORSIZE, "Custom")) {
    A.spec(419, m.D, VQ_SPEC_FIXED);
    A.spec(420, m.H, VQ_SPEC_FIXED);
    A.spec(421, m.RPM, VQ_SPEC_FIXED);
    A.spec(422, m.DIMP, VQ_SPEC_FIXED);
    A.spec(423, m.AMAX_J, VQ_SPEC_FIXED);
    // With LEVEL_CALC at "Yes", as Switches sets it, V gets no spec here. Fixing it as well is
    // kept for the case where the level is not calculated.
    if (!Is(m.LEVEL_CALC, "Yes")) A.spec(424, m.V, VQ_SPEC_FIXED);
  }
  // These loops replace the zeros Switches put in KP, one role at a time. Order matters for a
  // component in two roles: the later loop wins, so a monomer that is also an agent ends at 0.7,
  // not 0.3.
  for (VQ_StringSetIter s(m.MONSET.v()); s.Next();) A.val(425, m.KP(s.v()), 0.3);
  for (VQ_StringSetIter s(m.INISET.v()); s.Next();) A.val(426, m.KP(s.v()), 0.7);
  for (VQ_StringSetIter s(m.AGSET.v()); s.Next();) A.val(427, m.KP(s.v()), 0.7);
  for (VQ_StringSetIter s(m.INHSET.v()); s.Next();) A.val(428, m.KP(s.v()), 0.7);
  // What is left once the polymer and the four roles are taken out, such as water, gets 0. A new
  // role with its own KP value must be added to this list too, or its value is overwritten here.
  for (VQ_StringSetIter c(Less(Components(m), {&m.POLYMER.v(), &m.MONSET.v(), &m.INISET.v(), &m.AGSET.v(),
                                                &m.INHSET.v()}));
       c.Next();)
    A.val(429, m.KP(c.v()), 0);
  if (Is(m.FLORYCHI, "Fixed"))
    for (VQ_StringSetIter s(m.MONSET.v()); s.Next();) A.spec(430, m.CHI(s.v()), VQ_SPEC_FIXED);
  // An initiator of its own gives its decomposition constants; a grade takes them from the table.
  VQ_PVC_FREERADICAL& p = m.FR_P(1);
  for (VQ_StringSetIter i(m.INISET.v()); i.Next();) {
    const bool own = Is(m.INITYPE(i.v()), "Custom");
    // The statement number follows the branch: 431 and 432 for an initiator with its own
    // constants, 433 and 434 for a grade. Initiators sets INITYPE to "Custom", so the first branch
    // is the one taken by default.
    A.spec(own ? 431 : 433, p.K0_ID("ID", i.v()), own ? VQ_SPEC_FIXED : VQ_SPEC_FREE);
    A.spec(own ? 432 : 434, p.AE_ID("ID", i.v()), own ? VQ_SPEC_FIXED : VQ_SPEC_FREE);
  }
  if (Is(m.PHICRIT, "Fixed")) A.spec(435, m.PHIPC, VQ_SPEC_FIXED);
  A.val(436, m.NSIDERXNS, 0);
  // With NSIDERXNS at 0 the range runs from 1 to 0 and the loop does nothing. For a count of 2,
  // the configuration and the model of each of reactions 1 and 2 take the same name from SIDERXN,
  // and the model also gets its own index.
  for (VQ_IntegerSetIter i(VQ_IntSetValue(1, m.NSIDERXNS.v())); i.Next();) {
    A.name(437, m.IRXNCFGMODEL(i.v()).RXNCFG, m.SIDERXN(i.v()).v().v());
    A.name(438, m.IRXNMODEL(i.v()).RXNCFG, m.SIDERXN(i.v()).v().v());
    A.val(439, m.IRXNMODEL(i.v()).RXNINDEX, i.v());
  }
}

namespace {
// 440 to 444 or 456 to 460: the charge as holdups or as a composition, `kind` the kind a
// variable of the charge takes.
void Charge(Assigner& A, int n, P& m, VQ_SpecType kind) {
  // Both ways specify the same number of variables. With four components including water, this
  // branch gives four holdups and frees the total; the other gives three fractions and the total
  // and frees the four holdups.
  if (Is(m.CHARGESPEC, "Holdups")) {
    A.spec(n, m.MM, VQ_SPEC_FREE);
    for (VQ_StringSetIter c(Components(m)); c.Next();) A.spec(n + 1, m.MMC(c.v()), kind);
    return;
  }
  for (VQ_StringSetIter c(Components(m)); c.Next();) A.spec(n + 2, m.MMC(c.v()), VQ_SPEC_FREE);
  VQ_StrSetValue solutes(Components(m));
  // Water gets no spec for its fraction. Giving all the fractions together with the total would be
  // one specification too many, as the fractions must sum to one.
  solutes -= (*m.WATERID).v();
  for (VQ_StringSetIter c(std::move(solutes)); c.Next();) A.spec(n + 3, m.ZM(c.v()), kind);
  A.spec(n + 4, m.MM, kind);
}
}  // namespace

void Initialising(Assigner& A, P& m) {
  Charge(A, 440, m, VQ_SPEC_FIXED);
  A.spec(445, m.T, VQ_SPEC_FIXED);
  A.val(446, m.RIGOR, "FULL");
  // Replaces the zero that Options gave each holdup, so the polymer starts with a trace amount. It
  // must come after Options, or the zero would win.
  for (VQ_StringSetIter p(m.POLYMER.v()); p.Next();) A.val(447, m.MMC(p.v()), 1e-5);
  for (VQ_StringSetIter s(m.SEGMENTS.v()); s.Next();) A.spec(448, m.SFRAC(s.v()), VQ_SPEC_FIXED);
  for (VQ_StringSetIter s(m.SEGMENTS.v()); s.Next();)
    A.val(449, m.SFRAC(s.v()), 1.0 / static_cast<double>(m.NSEGS.v()));
  // With partition by correlation, the initiators are left out, so their KP gets no fixed spec
  // here.
  if (Is(m.INITIATORPARTITION, "Fixed")) {
    for (VQ_StringSetIter c(Less(Components(m), {&m.POLYMER.v()})); c.Next();) A.spec(450, m.KP(c.v()), VQ_SPEC_FIXED);
  } else {
    for (VQ_StringSetIter c(Less(Components(m), {&m.POLYMER.v(), &m.INISET.v()})); c.Next();)
      A.spec(451, m.KP(c.v()), VQ_SPEC_FIXED);
  }
  // KP is given and KP2 is free while initialising. Running turns to KP2 instead and fixes that.
  for (VQ_StringSetIter c(Less(Components(m), {&m.POLYMER.v()})); c.Next();) A.spec(452, m.KP2(c.v()), VQ_SPEC_FREE);
  if (Is(m.ALPHA, "calculated")) A.spec(453, m.ALPHA_C, VQ_SPEC_FREE);
}

void Running(Assigner& A, P& m) {
  if (Is(m.INITIATORPARTITION, "Correlation")) {
    for (VQ_StringSetIter c(Less(Components(m), {&m.POLYMER.v(), &m.INISET.v()})); c.Next();)
      A.spec(454, m.KP2(c.v()), VQ_SPEC_FIXED);
  } else {
    for (VQ_StringSetIter c(Less(Components(m), {&m.POLYMER.v()})); c.Next();) A.spec(455, m.KP2(c.v()), VQ_SPEC_FIXED);
  }
  // Same charge logic as in Initialising, but the amounts are starting values of a dynamic run and
  // may change with time. The offset of 456 gives statements 456 to 460.
  Charge(A, 456, m, VQ_SPEC_INITIAL);
  A.spec(461, m.T, VQ_SPEC_INITIAL);
  for (VQ_StringSetIter a(m.ATTS.v()); a.Next();) A.spec(462, m.MSC(a.v()), VQ_SPEC_INITIAL);
  for (VQ_StringSetIter s(m.SEGMENTS.v()); s.Next();)
    for (VQ_StringSetIter a(m.SEGATTS.v()); a.Next();) A.spec(463, m.MSG(s.v(), a.v()), VQ_SPEC_INITIAL);
  A.spec(464, m.MASS_POL_MON, VQ_SPEC_INITIAL);
  A.spec(465, m.MASS_POL_POL, VQ_SPEC_INITIAL);
  A.spec(466, m.P, VQ_SPEC_FREE);
  // With a vent valve, the outlet pressure is given and the flow is left open. Without one, the
  // flow itself is fixed at zero. Fixing both would take away the freedom the valve needs.
  if (Is(m.VENT_VALVE, "Yes")) {
    A.spec(467, m.OUT_V.P, VQ_SPEC_FIXED);
    A.val(468, m.OUT_V.P, 1.01325);
    // A lower bound of -100 lets flow come back in through the vent, while 0 allows outward flow
    // only. The else on the next line belongs to this inner test, not to the one on VENT_VALVE.
    if (Is(m.REVERSE_VENT, "Yes")) A.val(469, m.OUT_V.F.LOWER(), -100);
    else A.val(470, m.OUT_V.F.LOWER(), 0);
  } else {
    A.spec(471, m.OUT_V.F, VQ_SPEC_FIXED);
    A.val(472, m.OUT_V.F, 0);
  }
}

// Must follow Running: it sets the kind of T again, and for "Constant T" the fixed kind has to
// replace the initial one given there.
void HeatTransfer(Assigner& A, P& m) {
  if (Is(m.HEATTRANSFERMODEL, "Constant T")) {
    A.spec(473, m.T, VQ_SPEC_FIXED);
  } else if (Is(m.HEATTRANSFERMODEL, "Duty Only") || Is(m.HEATTRANSFERMODEL, "Calc Fmin")) {
    A.spec(474, m.T, VQ_SPEC_INITIAL);
    A.spec(475, m.Q, VQ_SPEC_FREE);
  } else {
    if (Is(m.IMPELLERTYPE, "Custom")) {
      A.spec(476, m.FIMP, VQ_SPEC_FIXED);
      A.spec(477, m.AIMP, VQ_SPEC_FIXED);
      A.spec(478, m.BIMP, VQ_SPEC_FIXED);
    }
    A.spec(479, m.T, VQ_SPEC_INITIAL);
    A.spec(480, m.Q, VQ_SPEC_FREE);
    // With RE_MIN at 2100 and PI at 3.14159, this gives about 8697, so the upper limit moves with
    // the lower one.
    A.val(481, m.RE_MAX, m.RE_MIN.v() * (m.PI.v() + 1));
    if (Is(m.JACKETMODEL, "Dynamic")) A.spec(482, m.OUT_J.T, VQ_SPEC_INITIAL);
  }
  if (!Is(m.POLMETHOD, "procedure") && Is(*m.DISTRIBUTION, "On"))
    for (VQ_IntegerSetIter r(m.RSET.v()); r.Next();) {
      const double n = static_cast<double>(r.v());
      // The most probable distribution by weight, used as a start for each sampled length. With
      // ITAU at 0.0002 and n at 5000, it is 4e-8 * 5000 * exp(-1), about 7.4e-5, which is also its
      // peak, at n = 1 / ITAU.
      A.val(483, m.W(r.v()), m.ITAU.v() * m.ITAU.v() * n * std::exp(-m.ITAU.v() * n));
    }
  // LCB is an optional attribute, so its element is touched only where ATTS holds it.
  if (InSet("LCB", m.ATTS.v())) A.val(484, m.MSC("LCB"), 0);
  A.val(485, m.KPRIME, 0.7);
  A.val(486, m.APRIME, 2.4e-4);
}

}  // namespace pvc_assign
