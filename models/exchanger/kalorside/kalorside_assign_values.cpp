// The side's options and their defaults, its states' bounds and initial compositions (28 to 74),
// its electrolyte settings (75 to 82) and its flow bound and polymer sets (95 to 97).
#include "electrolyte.h"
#include "kalorside_assign.h"

namespace kalorside {

namespace {
// Every element over the component list starts at 1/N, N read for each element; an empty list
// assigns nothing and divides by nothing.
void EvenOverComponents(Assigner& A, int n, VQ_ARRAY_S<VQ_MOLEFRACTION>& x, K& m) {
  const WVValue& components = m.ComponentList().Components().v();
  for (VQ_StringSetIter c(components); c.Next();) A.val(n, x(c.v()), 1.0 / SizeOfSet(components));
}

// A temperature held within the simulation's bounds, read from the globals at each statement.
void Bounded(Assigner& A, int n, VQ_TEMPERATURE& t, K& m) {
  A.val(n, t.UPPER(), (*m.T_MAX).v());
  A.val(n + 1, t.LOWER(), (*m.T_MIN).v());
}
}  // namespace

void Options(Assigner& A, K& m) {
  A.val(28, m.BLOCKVERSION, "13.2");
  A.val(29, m.PDRIVEN, (*m.GLOBALPDRIVEN).v());
  A.val(30, m.MAINMODEL, "Kalor");
  A.val(31, m.PRESOPT, "Fixed");
  A.val(32, m.VALIDPHASES, "Vapor-Liquid");
  A.val(33, m.DECANT, false);
  A.val(34, m.FRAC_MIN, 0.0001);
  A.spec(35, m.C0, VQ_SPEC_FIXED);
  A.val(36, m.C0, 1e-10);
  Bounded(A, 37, m.TIN, m);
  VQ_ARRAY_S<VQ_MOLEFRACTION>* const inlet[] = {&m.X_IN, &m.X1_IN, &m.X2_IN, &m.Y_IN, &m.Z_IN};
  for (int k = 0; k < 5; ++k) EvenOverComponents(A, 39 + k, *inlet[k], m);
  Bounded(A, 44, m.T, m);
  VQ_ARRAY_S<VQ_MOLEFRACTION>* const outlet[] = {&m.X, &m.X1, &m.X2, &m.Y, &m.Z};
  for (int k = 0; k < 5; ++k) EvenOverComponents(A, 46 + k, *outlet[k], m);
}

// The inlet, product and decant connections, each its temperature's bounds, its composition and
// its fraction (four statements from the first), the other side's temperature, the solids switch
// and the generation rates.
void Connections(Assigner& A, K& m) {
  struct Connection {
    int first;
    VQ_TEMPERATURE& t;
    VQ_ARRAY_S<VQ_MOLEFRACTION>& z;
    VQ_FRACTION& av;
  };
  const Connection connections[] = {{51, m.IN_F_T, m.IN_F_Z, m.IN_F_AV},
                                    {55, m.IN_F_TREV, m.IN_F_ZREV, m.IN_F_AVREV},
                                    {59, m.OUT_P_T, m.OUT_P_Z, m.OUT_P_AV},
                                    {63, m.OUT_P_TREV, m.OUT_P_ZREV, m.OUT_P_AVREV},
                                    {67, m.OUT_WD_T, m.OUT_WD_Z, m.OUT_WD_AV}};
  for (const Connection& c : connections) {
    Bounded(A, c.first, c.t, m);
    EvenOverComponents(A, c.first + 2, c.z, m);
    A.val(c.first + 3, c.av, 1.0);
  }
  Bounded(A, 71, m.OTHERSIDEOUTT, m);
  A.val(73, m.SOLIDSPRESENT.VALUE(), "No");
  const WVValue& components = m.ComponentList().Components().v();
  for (VQ_StringSetIter c(components); c.Next();) A.val(74, m.GEN(c.v()), 0.0);
}

void Electrolyte(Assigner& A, K& m) {
  AssignElectrolyte(A, m.ComponentList(),
                    {m.GLOBALCHEM, m.SIMAPP, m.CHEMID, m.CHEMISTRYNAME, m.SSIMAPP, m.TRUECOMPS, m.VALIDPHASES},
                    {75, 76, 78, 79, 80, 81, 82}, "Liquid-Only\"Vapor-Liquid\"", {},
                    [&] { A.val(77, m.TRUECOMPS, "No"); });
  ElectrolyteFlashes(A, m);
}

// The flow may turn only in a reverse-flow simulation that is pressure driven.
void Flow(Assigner& A, K& m) {
  if (Not((*m.GLOBALRFLOW).v() && m.PDRIVEN.v())) A.val(95, m.F.LOWER(), 0.0);
  A.val(96, m.POLYMERPROP, false);
  A.option(97, m.SEGMENTS, m.ComponentList(), "SEGMENTS");
  if (m.POLYMERPROP.v()) Polymer(A, m);
}

}  // namespace kalorside
