// The coolant's 69 assignments: the globals (1 to 10), the index-set block of both passes (11 to
// 21), then the domain and distributions, the node grid, bounds and user settings (22 to 56), the
// electrolyte statements (57 to 63) and what the chosen electrolyte flashes and distributions are
// given (64 to 69).
#include "tubrx_coolant1.h"

#include "electrolyte.h"

VQ_TUBRX_COOLANT1_ARRAYS(VQ_INSTANTIATE_ARRAY)

namespace {
using S = VQ_TUBRX_COOLANT1;

bool Is(const VQ_STRINGPARAMETER& option, const char* text) { return SameText(option.v(), text); }
bool LiquidOrFlash(S& m) { return InSet(m.CVALIDPHASES.v(), VQ_StrSetValue("Liquid-Only\"Vapor-Liquid\"")) != 0; }
// Whether the component and enthalpy flows are distributed: true components in a liquid or a flash.
int Distributed(S& m) { return Is(m.TRUECOMPS, "Yes") && LiquidOrFlash(m) ? 1 : 0; }

// The six property arrays, each with its statement and the options that choose it; the chosen
// one takes the nodes 0..ENDNODE, the others 0..-ENDNODE.
struct PropertySet {
  int n;
  VQ_INTEGERSET S::*set;
  const char* phases;
  const char* trueComps;  // null: either
};
const PropertySet kPropertySets[] = {
    {16, &S::VQ_PVAP_SET1, "Vapor-Only", nullptr},  {17, &S::VQ_PLIQ_SET1, "Liquid-Only", "No"},
    {18, &S::VQ_PELIQ_SET1, "Liquid-Only", "Yes"},  {19, &S::VQ_PFLASH2_SET1, "Vapor-Liquid", "No"},
    {20, &S::VQ_PEFLASH2_SET1, "Vapor-Liquid", "Yes"}, {21, &S::VQ_PFLASH3_SET1, "Vapor-Liquid-Liquid", nullptr},
};

void IndexSets(Assigner& A, S& m) {
  A.set(11, m.VQ_UVARS_SET2, VQ_IntSetValue(1, m.NUVAR.v()));
  A.set(12, m.VQ_REALQ_SET1, VQ_IntSetValue(1, m.NREALQ.v()));
  A.set(13, m.VQ_INTQ_SET1, VQ_IntSetValue(1, m.NINTQ.v()));
  A.set(14, m.VQ_FC_SET1, VQ_IntSetValue(1, Distributed(m)));
  A.set(15, m.VQ_FH_SET1, VQ_IntSetValue(1, Distributed(m)));
  for (const PropertySet& r : kPropertySets) {
    const int c = Is(m.CVALIDPHASES, r.phases) && (!r.trueComps || Is(m.TRUECOMPS, r.trueComps)) ? 1 : 0;
    A.set(r.n, m.*r.set, IntRange(0, (2LL * c - 1) * m.ENDNODE.v()));
  }
}

// The domain's settings, read back as its end-node index, and the node grid built from it.
void Grid(Assigner& A, S& m) {
  A.val(22, m.TEMPDIFFMODEL, "Point");
  A.val(23, m.XLEN.DISCRETIZATIONMETHOD, "BFD1");
  A.val(24, m.XLEN.HIGHESTORDERDERIVATIVE, 1);
  A.val(25, m.XLEN.LENGTH_, 1.0);
  A.val(26, m.XLEN.SPACINGPREFERENCE_, 0.1);
  A.val(27, m.H.HIGHESTORDERXDERIVATIVE, 1);
  A.val(28, m.P.HIGHESTORDERXDERIVATIVE, 1);
  const int end = m.XLEN.EndNodeIndex();
  A.val(29, m.NRANGE, VQ_IntSetValue(0, end));
  A.val(30, m.NPOINTS, VQ_IntSetValue(1, end));
  A.val(31, m.ENDNODE.VALUE(), end);
  for (VQ_IntegerSetIter i(m.NRANGE.v()); i.Next();) A.val(32, m.T(i.v()).UPPER(), (*m.T_MAX).v());
  for (VQ_IntegerSetIter i(m.NRANGE.v()); i.Next();) A.val(33, m.T(i.v()).LOWER(), (*m.T_MIN).v());
  for (VQ_IntegerSetIter i(m.NRANGE.v()); i.Next();) A.val(34, m.T_PROCESS(i.v()).UPPER(), (*m.T_MAX).v());
  for (VQ_IntegerSetIter i(m.NRANGE.v()); i.Next();) A.val(35, m.T_PROCESS(i.v()).LOWER(), (*m.T_MIN).v());
}

void Settings(Assigner& A, S& m) {
  A.spec(36, m.P_DROP, VQ_SPEC_FIXED);
  A.spec(37, m.P_DROP_IN, VQ_SPEC_FIXED);
  A.val(38, m.P_DROP_IN, 0.0);
  A.val(39, m.Q_EPS, 1.0);
  A.val(40, m.Q_EPS.LOWER(), 0.0);
  A.val(41, m.Q_EPS.UPPER(), 1.0);
  A.val(42, m.FSTARTRAMP, 0.0);
  A.spec(43, m.FSTARTRAMP, VQ_SPEC_FIXED);
  A.spec(44, m.AFRAC, VQ_SPEC_FIXED);
  A.val(45, m.AFRAC, 0.0);
  A.val(46, m.NUVAR, 7);
  A.val(47, m.USERQ_FLUX, "No");
  A.val(48, m.ICOOL_TYPE, 0);
  A.val(49, m.NREALQ, 1);
  A.val(50, m.NINTQ, 1);
  A.val(51, m.NIWORKQ, 1);
  A.val(52, m.NRWORKQ, 1);
  const VQ_IntSetValue reals(1, m.NREALQ.v()), integers(1, m.NINTQ.v());
  for (VQ_IntegerSetIter i(reals); i.Next();) A.spec(53, m.REALQ(i.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter i(integers); i.Next();) A.spec(54, m.INTQ(i.v()), VQ_SPEC_FIXED);
  A.val(55, m.TRUECOMPS, "No");
  for (VQ_StringSetIter c(m.ComponentList().Components().v()); c.Next();)
    for (VQ_IntegerSetIter i(m.NRANGE.v()); i.Next();) A.val(56, m.RATEELEC(c.v(), i.v()), 0.0);
}

// TRUECOMPS may have changed since the first pass sized the distributions and the electrolyte
// flashes: an element that is not there yet refuses its record, and the next round, sized by the
// second pass, sets it.
void Electrolyte(Assigner& A, S& m) {
  AssignElectrolyte(A, m.ComponentList(),
                    {m.GLOBALCHEM, m.SIMAPP, m.CHEMID, m.CHEMISTRYNAME, m.SSIMAPP, m.TRUECOMPS, m.CVALIDPHASES},
                    {57, 58, 59, 60, 61, 62, 63}, "Liquid-Only\"Vapor-Liquid\"");
  const VQ_IntSetValue componentFlows(1, Distributed(m));
  for (VQ_IntegerSetIter i(componentFlows); i.Next();)
    for (VQ_StringSetIter c(m.ComponentList().Components().v()); c.Next();)
      A.val(64, m.FC(i.v(), c.v()).HIGHESTORDERXDERIVATIVE, 1);
  const VQ_IntSetValue enthalpyFlows(1, Distributed(m));
  for (VQ_IntegerSetIter i(enthalpyFlows); i.Next();) A.val(65, m.FH(i.v()).HIGHESTORDERXDERIVATIVE, 1);
  if (Is(m.CVALIDPHASES, "Vapor-Only") || Is(m.TRUECOMPS, "No")) return;
  const char* chemistry = (*m.CHEMISTRYNAME).v().v();
  const bool liquid = Is(m.CVALIDPHASES, "Liquid-Only");
  if (!liquid && !Is(m.CVALIDPHASES, "Vapor-Liquid")) return;
  VQ_ARRAY_I<VQ_PROPS_EFLASH>& flashes = liquid ? m.PELIQ : m.PEFLASH2;
  const int n = liquid ? 66 : 68;
  for (VQ_IntegerSetIter i(m.NRANGE.v()); i.Next();) {
    A.val(n, flashes(i.v()).VALIDPHASES, m.CVALIDPHASES.v());
    A.val(n + 1, flashes(i.v()).CHEMISTRYNAME, chemistry);
  }
}
}  // namespace

void VQ_TUBRX_COOLANT1::AssignValues(Assigner& A) {
  A.val(1, *EPS, 1e-5);
  A.val(2, *P_MIN, 1e-5);
  A.val(3, *PI, 3.141593);
  A.val(4, *T_MAX, 9726.85);
  A.val(5, *T_MIN, -253.15);
  A.val(6, *UCF1, 3600.0);
  A.val(7, *UCF12, 273.15);
  A.val(8, *UCF13, 1e-4);
  A.val(9, *UCF3, 1e5);
  A.val(10, *UCF6, 0.0036);
  A.TwoPass([&] { IndexSets(A, *this); },
            [&] {
              Grid(A, *this);
              Settings(A, *this);
              Electrolyte(A, *this);
            });
}
