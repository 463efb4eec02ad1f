// The stream's assignments: the globals, the inlet model's index sets in both passes, the options
// and the zone numbering, the defaults of its connections, the electrolyte block, what every zone
// is told, and the polymer attributes.
#include <algorithm>
#include <string>

#include "electrolyte.h"
#include "mkalorstream_assign.h"

namespace mkalorstream {

namespace {
bool Is(const VQ_STRINGPARAMETER& option, const char* text) { return SameText(option.v(), text); }
}  // namespace

const Selection kSelections[9] = {
    {11, &M::VQ_PSOL_IN_SET1, "Solid-Only", nullptr},
    {12, &M::VQ_PVAP_IN_SET1, "Vapor-Only", nullptr},
    {13, &M::VQ_PLIQ_IN_SET1, "Liquid-Only", "No"},
    {14, &M::VQ_PELIQ_IN_SET1, "Liquid-Only", "Yes"},
    {15, &M::VQ_PLIQW_IN_SET1, "Liquid-FreeWater", nullptr},
    {16, &M::VQ_PFLASH2_IN_SET1, "Vapor-Liquid", "No"},
    {17, &M::VQ_PEFLASH2_IN_SET1, "Vapor-Liquid", "Yes"},
    {18, &M::VQ_PFLASH2W_IN_SET1, "Vapor-Liquid-FreeWater", nullptr},
    {19, &M::VQ_PFLASH3_IN_SET1, "Vapor-Liquid-Liquid", nullptr},
};

// A stream run alone reads the default object of FEEDFLASH, which the host gives it.
bool Gate(M& m) {
  if ((*m.GLOBALRFLOW).v() && m.PDRIVEN.v()) return true;
  if (Is(*m.FEEDFLASH, "Yes")) return true;
  return StringToInt(m.BLOCKVERSION.v()) < 20;
}

bool Inlet(M& m, const char* phases, const char* trueComps) {
  if (!Is(m.VALIDPHASES, phases) || !Is(m.PRESOPT, "Calculated")) return false;
  if (trueComps && !Is(m.TRUECOMPS, trueComps)) return false;
  return Gate(m);
}

void Globals(Assigner& A, M& m) {
  A.val(1, *m.DPMAX, 5000.0);
  A.val(2, *m.DPMIN, 0.0);
  A.val(3, *m.EPS, 1e-05);
  A.val(4, *m.GLOBALPDRIVEN, false);
  A.val(5, *m.GLOBALRFLOW, false);
  A.val(6, *m.KTC, 100.0);
  A.val(7, *m.P_MAX, 500.0);
  A.val(8, *m.P_MIN, 1e-05);
  A.val(9, *m.T_MAX, 9726.85);
  A.val(10, *m.T_MIN, -253.15);
}

void IndexSets(Assigner& A, M& m) {
  for (const Selection& r : kSelections)
    A.set(r.n, m.*r.set, VQ_IntSetValue(1, Inlet(m, r.phases, r.trueComps) ? 1 : 0));
}

// The zones run between N0 and NZ, stored from the smaller number up whichever end is the inlet.
void Options(Assigner& A, M& m) {
  A.val(20, m.BLOCKVERSION, "13.2");
  A.val(21, m.N0, 1);
  A.val(22, m.NZ, 1);
  // Zones are numbered from 1: a lower number is refused as a count below zero would be, and the
  // zones stay as they were.
  const int low = std::min(m.N0.v(), m.NZ.v());
  if (low < 1)
    m.Error("statement " + std::string(m.N0.v() <= m.NZ.v() ? "23" : "24") + ": zones are numbered from 1, not " +
            std::to_string(low) + " (N0 " + std::to_string(m.N0.v()) + ", NZ " + std::to_string(m.NZ.v()) + ")");
  else if (m.N0.v() <= m.NZ.v()) A.val(23, m.ZONES, VQ_IntSetValue(m.N0.v(), m.NZ.v()));
  else A.val(24, m.ZONES, VQ_IntSetValue(m.NZ.v(), m.N0.v()));
  A.val(25, m.PDRIVEN, (*m.GLOBALPDRIVEN).v());
  A.val(26, m.PRESOPT, "Fixed");
  A.val(27, m.VALIDPHASES, "Vapor-Liquid");
  A.val(28, m.DECANT, false);
  A.spec(29, m.C0, VQ_SPEC_FIXED);
  A.val(30, m.C0, 1e-10);
  m.DP_RATIO.ForEachOver(m.ZONES.v(), [&](VQ_FRACTION& share) { A.spec(31, share, VQ_SPEC_FIXED); });
  A.val(32, m.PDROPR, 0.0);
  A.spec(33, m.PDROPR, VQ_SPEC_FIXED);
  A.val(34, m.TIN.UPPER(), (*m.T_MAX).v());
  A.val(35, m.TIN.LOWER(), (*m.T_MIN).v());
}

namespace {
// Every element over the component list starts at 1/N, N read for each element; an empty list
// assigns nothing and divides by nothing.
void Even(Assigner& A, int n, VQ_ARRAY_S<VQ_MOLEFRACTION>& x, M& m) {
  const WVValue& components = m.ComponentList().Components().v();
  for (VQ_StringSetIter c(components); c.Next();) A.val(n, x(c.v()), 1.0 / SizeOfSet(components));
}
}  // namespace

// The inlet compositions, then the inlet, product and decant connections: each its temperature's
// bounds, its composition and its fraction, four statements from the first (the decant has no
// reverse-flow pair).
void Defaults(Assigner& A, M& m) {
  VQ_ARRAY_S<VQ_MOLEFRACTION>* const inlet[] = {&m.X_IN, &m.X1_IN, &m.X2_IN, &m.Y_IN, &m.Z_IN};
  for (int k = 0; k < 5; ++k) Even(A, 36 + k, *inlet[k], m);
  struct Connection {
    int first;
    VQ_TEMPERATURE& t;
    VQ_ARRAY_S<VQ_MOLEFRACTION>& z;
    VQ_FRACTION& av;
  };
  const Connection connections[] = {{41, m.IN_F_T, m.IN_F_Z, m.IN_F_AV},
                                    {45, m.IN_F_TREV, m.IN_F_ZREV, m.IN_F_AVREV},
                                    {49, m.OUT_P_T, m.OUT_P_Z, m.OUT_P_AV},
                                    {53, m.OUT_P_TREV, m.OUT_P_ZREV, m.OUT_P_AVREV},
                                    {57, m.OUT_WD_T, m.OUT_WD_Z, m.OUT_WD_AV}};
  for (const Connection& c : connections) {
    A.val(c.first, c.t.UPPER(), (*m.T_MAX).v());
    A.val(c.first + 1, c.t.LOWER(), (*m.T_MIN).v());
    Even(A, c.first + 2, c.z, m);
    A.val(c.first + 3, c.av, 1.0);
  }
  const WVValue& components = m.ComponentList().Components().v();
  for (VQ_StringSetIter c(components); c.Next();) A.val(61, m.GEN(c.v()), 0.0);
}

void Electrolyte(Assigner& A, M& m) {
  AssignElectrolyte(A, m.ComponentList(),
                    {m.GLOBALCHEM, m.SIMAPP, m.CHEMID, m.CHEMISTRYNAME, m.SSIMAPP, m.TRUECOMPS, m.VALIDPHASES},
                    {62, 63, 65, 66, 67, 68, 69}, "Liquid-Only\"Vapor-Liquid\"", {},
                    [&] { A.val(64, m.TRUECOMPS, "No"); });
}

namespace {
// The electrolyte inlet models take the valid phases and the chemistry's name: each loop asks its
// inlet test again, so an element that the first pass did not make is the array's stand-in,
// which refuses the record, and the next round sets it.
void ElectrolyteInlets(Assigner& A, M& m) {
  const char* chemistry = (*m.CHEMISTRYNAME).v().v();
  struct Flash {
    VQ_ARRAY_I<VQ_PROPS_EFLASH>& array;
    const char* phases;
    int first;
  };
  for (const Flash& f : {Flash{m.PELIQ_IN, "Liquid-Only", 74}, Flash{m.PEFLASH2_IN, "Vapor-Liquid", 76}}) {
    for (int k : OneTo(Inlet(m, f.phases, "Yes") ? 1 : 0)) A.val(f.first, f.array(k).VALIDPHASES, m.VALIDPHASES.v());
    for (int k : OneTo(Inlet(m, f.phases, "Yes") ? 1 : 0)) A.val(f.first + 1, f.array(k).CHEMISTRYNAME, chemistry);
  }
}
}  // namespace

// Every zone shares the stream's list and phases, takes its pressure as the stream gives it and
// the multi-stream form of its balances; only the outlet zone decants.
void Zones(Assigner& A, M& m) {
  const WVValue& zones = m.ZONES.v();
  m.ZONE.ForEachOver(zones, [&](VQ_KALORSIDE& z) { A.list(70, z.ComponentList(), m.ComponentList()); });
  m.ZONE.ForEachOver(zones, [&](VQ_KALORSIDE& z) { A.val(71, z.VALIDPHASES, m.VALIDPHASES.v()); });
  m.ZONE.ForEachOver(zones, [&](VQ_KALORSIDE& z) { A.val(72, z.PRESOPT, "Fixed"); });
  m.ZONE.ForEachOver(zones, [&](VQ_KALORSIDE& z) { A.val(73, z.MAINMODEL, "MKalor"); });
  ElectrolyteInlets(A, m);
  if (m.DECANT.v()) A.val(78, m.ZONE(m.NZ.v()).DECANT, true);
  VQ_IntSetValue index(m.ZONES.v());
  if (m.N0.v() <= m.NZ.v()) {
    index -= m.N0.v();
    A.val(79, m.INDEX, index);
  } else {
    index -= m.NZ.v();
    A.val(80, m.INDEX, index);
  }
  A.val(81, m.POLYMERPROP, false);
  A.option(82, m.SEGMENTS, m.ComponentList(), "SEGMENTS");
  if (m.POLYMERPROP.v()) Polymer(A, m);
}

// The branch tests ask no true-components answer: with "Yes" the liquid and two-phase branches
// address element 1 of an array the assignments left empty, whose stand-in refuses the records.
void Polymer(Assigner& A, M& m) {
  const WVValue& segments = m.SEGMENTS.v();
  auto hand = [&](int n, auto& model) {
    A.val(n, model.POLYMERPROP, "yes");
    A.val(n + 1, model.SEGMENTS, segments);
  };
  if (Inlet(m, "Vapor-Only")) hand(83, m.PVAP_IN(1));
  else if (Inlet(m, "Liquid-Only")) hand(85, m.PLIQ_IN(1));
  else if (Inlet(m, "Liquid-FreeWater")) hand(87, m.PLIQW_IN(1));
  else if (Inlet(m, "Vapor-Liquid")) hand(89, m.PFLASH2_IN(1));
  else if (Inlet(m, "Vapor-Liquid-FreeWater")) hand(91, m.PFLASH2W_IN(1));
  else if (Inlet(m, "Vapor-Liquid-Liquid")) hand(93, m.PFLASH3_IN(1));
  m.ZONE.ForEachOver(m.ZONES.v(), [&](VQ_KALORSIDE& z) {
    A.val(95, z.POLYMERPROP, true);
    A.val(96, z.SEGMENTS, segments);
  });
}

}  // namespace mkalorstream
