// The globals, the index sets of both passes, the species named from the components, and the
// vessel, duty and phase-equilibrium defaults (1 to 88).
#include "pvc_assign.h"

namespace pvc_assign {

// Works on its own copy, so the component list passed in stays whole. The pointers must not be
// null; they are read only during the call.
VQ_StrSetValue Less(const WVValue& set, std::initializer_list<const WVValue*> others) {
  VQ_StrSetValue rest(set);
  for (const WVValue* o : others) rest -= *o;
  return rest;
}

namespace {
// The species charged by their share of the monomer: initiators, inhibitors and agents.
VQ_StrSetValue Charged(P& m) {
  // Both the index set of PHM and the loop that zeroes PHM are built from this union, so a role
  // added here reaches both.
  VQ_StrSetValue charged(m.INISET.v());
  charged += m.INHSET.v();
  charged += m.AGSET.v();
  return charged;
}

// Statements n to n + 2 of a species role: its count, the components as the valid names of each
// of its elements, and its set of the names chosen, less the empty text of one not chosen yet:
// the reactor's union over the count as the first two statements left it.
template <class Names>
void Role(Assigner& A, int n, VQ_INTEGERPARAMETER& count, int first, Names& names, VQ_STRINGSET& set,
          VQ_SetValue& (P::*unite)(), P& m) {
  // The count has to be assigned before the loop reads it back. For the initiators n is 42: the
  // count is 42, the valid names are 43 and the set is 44.
  A.val(n, count, first);
  for (VQ_IntegerSetIter i(VQ_IntSetValue(1, count.v())); i.Next();) A.val(n + 1, names(i.v()).VALID(), Components(m));
  VQ_SetValue& united = (m.*unite)();
  // The union comes back by reference, so the empty text is removed from the kept result itself
  // before the set takes it. With two elements and one name chosen, the set ends with one member;
  // with none chosen it is empty and later loops over it do nothing.
  united -= "";
  A.val(n + 2, set, united);
}
}  // namespace

// These run once, ahead of both passes, because the first pass already needs DISTRIBUTION, NPOINTS
// and UPPER to size the chain-length array, and Species later reads the attribute sets and scales.
void Globals(Assigner& A, P& m) {
  A.val(1, *m.ATTSET, VQ_StrSetValue(vq_polymer::kScalarAttributes));
  A.val(2, *m.DISTRIBUTION, "Off");
  A.val(3, *m.GPC, "On");
  A.val(4, *m.KW_TO_GJ_HR, 0.0036);
  A.val(5, *m.NPOINTS, 1);
  A.val(6, *m.SEGATTSET, VQ_StrSetValue(vq_polymer::kSegmentAttributes));
  A.val(7, *m.SFLOW_SCALE, 0.001);
  A.val(8, *m.SMOM_SCALE, 1.0);
  A.val(9, *m.TAMB, 10.0);
  A.spec(10, *m.TAMB, VQ_SPEC_FIXED);
  A.val(11, *m.UPPER, 100000);
  A.val(12, *m.WATERID, "Water");
  A.val(13, *m.ZMOM_SCALE, 0.001);
}

// Sizes the arrays from counts and sets that the body assigns. The first pass sees them as they
// stood before the body, the second as the body left them, so a count changed there still reaches
// its index set.
void IndexSets(Assigner& A, P& m) {
  A.set(14, m.VQ_INITIATOR_SET1, VQ_IntSetValue(1, m.NINI.v()));
  A.set(15, m.VQ_AGENT_SET1, VQ_IntSetValue(1, m.NAG.v()));
  A.set(16, m.VQ_INHIBITOR_SET1, VQ_IntSetValue(1, m.NINH.v()));
  A.set(17, m.VQ_MONOMER_SET1, VQ_IntSetValue(1, m.NMON.v()));
  // PHM is indexed by species name rather than by number, so its index set follows the chosen
  // names and not just the counts.
  A.set(18, m.VQ_PHM_SET1, Charged(m));
  A.set(19, m.VQ_RXNSP_SET1, VQ_IntSetValue("1\""));
  A.set(20, m.VQ_RXNSM_SET1, VQ_IntSetValue("1\""));
  // The chain-length array has no elements while the distribution is off.
  A.set(21, m.VQ_RARRAY_SET1, VQ_IntSetValue(1, GridPoints(m)));
  A.set(22, m.VQ_KP_SET1, Less(Components(m), {&m.POLYMER.v()}));
  A.set(23, m.VQ_KP2_SET1, Less(Components(m), {&m.POLYMER.v()}));
  // One element when INIT_MODE is "No", from the range 1 to 1, and none otherwise, from 1 to 0.
  A.set(24, m.VQ_PFLASH4_SET1, VQ_IntSetValue(1, Is(m.INIT_MODE, "No") ? 1 : 0));
  // A single element each for FR_M and FR_P, which Kinetics and Custom address as element 1.
  A.set(25, m.VQ_FR_M_SET1, VQ_IntSetValue("1\""));
  A.set(26, m.VQ_FR_P_SET1, VQ_IntSetValue("1\""));
  A.set(27, m.VQ_DBINITIATOR_SET1, VQ_IntSetValue(1, m.DBNINI.v()));
  // The three side-reaction sets share one count, so each index in the loop of Custom has its
  // element in all of them.
  A.set(28, m.VQ_SIDERXN_SET1, VQ_IntSetValue(1, m.NSIDERXNS.v()));
  A.set(29, m.VQ_IRXNCFGMODEL_SET1, VQ_IntSetValue(1, m.NSIDERXNS.v()));
  A.set(30, m.VQ_IRXNMODEL_SET1, VQ_IntSetValue(1, m.NSIDERXNS.v()));
}

void Species(Assigner& A, P& m) {
  A.val(31, m.POLYNRTL, "Polymer");
  A.val(32, m.COOLING, "Water");
  A.val(33, m.DRYPOL, "DryPol");
  A.val(34, m.EPS, 1e-10);
  A.val(35, m.PI, 3.14159265359);
  VQ_COMPONENTLISTNAME& list = m.ComponentList();
  // The polymer and the segments come from the options of the component list, not from a choice
  // made on the reactor.
  A.val(36, m.POLYMER, list.Option("POLYMER").v());
  A.option(37, m.SEGMENTS, list, "SEGMENTS");
  A.val(38, m.NSEGS, SizeOfSet(m.SEGMENTS.v()));
  A.option(39, m.POLYATTSEL, list, "POLY-ATT");
  // One selection of attributes is split in two: those known to ATTSET go to ATTS, and those known
  // to SEGATTSET go to SEGATTS. Later loops over MSC and MSG rely on that split.
  A.val(40, m.ATTS, vq_polymer::Kept(m.POLYATTSEL.v(), vq_polymer::Known("POLY-ATT", (*m.ATTSET).v())));
  A.val(41, m.SEGATTS, vq_polymer::Kept(m.POLYATTSEL.v(), vq_polymer::Known("POLY-ATT", (*m.SEGATTSET).v())));
  // Initiators and monomers start with one element, agents and inhibitors with none. The roles
  // must be settled before the loops over MONSET here and in later blocks, which would otherwise
  // use an old set.
  Role(A, 42, m.NINI, 1, m.INITIATOR, m.INISET, &P::UnionFn231852048, m);
  Role(A, 45, m.NAG, 0, m.AGENT, m.AGSET, &P::UnionFn231853928, m);
  Role(A, 48, m.NINH, 0, m.INHIBITOR, m.INHSET, &P::UnionFn231854168, m);
  Role(A, 51, m.NMON, 1, m.MONOMER, m.MONSET, &P::UnionFn231856688, m);
  for (VQ_StringSetIter s(m.MONSET.v()); s.Next();) A.val(54, m.SEGMON(s.v()).VALID(), m.SEGMENTS.v());
  for (VQ_StringSetIter c(Components(m)); c.Next();) A.val(55, m.SC_MC(c.v()), 1);
  A.val(56, m.POLSCALES("ZMOM"), (*m.ZMOM_SCALE).v());
  A.val(57, m.POLSCALES("SFLOW"), (*m.SFLOW_SCALE).v());
  A.val(58, m.POLSCALES("SMOM"), (*m.SMOM_SCALE).v());
}

void Options(Assigner& A, P& m) {
  A.val(59, m.ORIENTATION, "Vertical");
  A.val(60, m.H_TYPE, "Elliptical");
  A.val(61, m.LMTDFLOWDIR, "Countercurrent");
  A.val(62, m.EQHEATCAP, "No");
  A.val(63, m.ENVHTTRANS, "No");
  A.val(64, m.FRAC_MIN, 0.001);
  A.val(65, m.Q, 0.0);
  A.val(66, m.QMAX, -0.0018);
  A.val(67, m.QTOL, 0.00069);
  A.spec(68, m.DATA, VQ_SPEC_FIXED);
  A.val(69, m.DATA, 0.0);
  A.val(70, m.DUMMY, 0.0);
  A.val(71, m.Q_J, 0.0);
  A.val(72, m.Q_B, 0.0);
  // Takes the value of Q as it stands, so it must stay below the line that sets Q to zero.
  A.val(73, m.QACT, m.Q.v());
  A.val(74, m.CV, 100.0);
  A.spec(75, m.CV, VQ_SPEC_FIXED);
  A.val(76, m.AVIN, 1.0);
  // Only a value, with no kind: Custom fixes CHI later if FLORYCHI is "Fixed".
  for (VQ_StringSetIter s(m.MONSET.v()); s.Next();) A.val(77, m.CHI(s.v()), 0.98);
  A.val(78, m.PHIPC.LOWER(), 0.4);
  A.val(79, m.ALPHA_C, 0.992);
  A.spec(80, m.ALPHA_C, VQ_SPEC_FIXED);
  A.val(81, m.ALPHA.VALID(), VQ_StrSetValue("Calculated\"Fixed\""));
  A.val(82, m.ALPHA, "Fixed");
  A.val(83, m.PHICRIT.VALID(), VQ_StrSetValue("Fixed\"from alpha\""));
  A.val(84, m.PHICRIT, "from alpha");
  for (VQ_StringSetIter p(m.POLYMER.v()); p.Next();) A.spec(85, m.XPOL(p.v()), VQ_SPEC_FIXED);
  for (VQ_StringSetIter p(m.POLYMER.v()); p.Next();) A.val(86, m.XPOL(p.v()), 1);
  // A zero start for every component. Initialising later raises the polymer to 1e-5.
  for (VQ_StringSetIter c(Components(m)); c.Next();) A.val(87, m.MMC(c.v()), 0);
  for (VQ_StringSetIter s(Charged(m)); s.Next();) A.val(88, m.PHM(s.v()), 0);
}

}  // namespace pvc_assign
