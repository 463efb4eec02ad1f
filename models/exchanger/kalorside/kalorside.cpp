// The side's instances, its assignments in the order they run, its sums and its globals.
#include "kalorside_assign.h"

VQ_KALORSIDE_ARRAYS(VQ_INSTANTIATE_ARRAY)

void VQ_KALORSIDE::AssignValues(Assigner& A) {
  namespace ka = kalorside;
  ka::Globals(A, *this);
  A.TwoPass([&] { ka::IndexSets(A, *this); },
            [&] {
              ka::Options(A, *this);
              ka::Connections(A, *this);
              ka::Electrolyte(A, *this);
              ka::Flow(A, *this);
            });
}

namespace {
using K = VQ_KALORSIDE;
using Var = VQ_REALVARIABLE&;
VQ_Set& NcSolid(K& m) { return m.NCSOLID; }
VQ_Set& CiSolid(K& m) { return m.CISOLID; }
VQ_Set& Components(K& m) { return m.ComponentList(); }
}  // namespace

// The NC solids carry mass flows and mass enthalpies: their product is scaled by 0.001 into the
// molar solids' energy unit, as the equations' lists scale it.
const K::SolidSum K::kNcOutHeat{NcSolid, [](K& m, int i) -> Var { return m.OUT_F_FM_NC(i); },
                                [](K& m, int i) -> Var { return m.OUT_F_HM_NC(i); }, nullptr, nullptr,
                                {nullptr, nullptr}, nullptr, nullptr, false, 0.001};
const K::SolidSum K::kCiOutHeat{CiSolid, [](K& m, int i) -> Var { return m.OUT_F_F_CI(i); },
                                [](K& m, int i) -> Var { return m.OUT_F_H_CI(i); }};
const K::SolidSum K::kNcInHeat{NcSolid, [](K& m, int i) -> Var { return m.IN_F_FM_NC(i); },
                               [](K& m, int i) -> Var { return m.IN_F_HM_NC(i); }, nullptr, nullptr,
                               {nullptr, nullptr}, nullptr, nullptr, false, 0.001};
const K::SolidSum K::kCiInHeat{CiSolid, [](K& m, int i) -> Var { return m.IN_F_F_CI(i); },
                               [](K& m, int i) -> Var { return m.IN_F_H_CI(i); }};
const K::ComponentSum K::kGeneration{Components, [](K& m, const char* c) -> Var { return m.GEN(c); }};

namespace kalorside {

void Globals(Assigner& A, K& m) {
  A.val(1, *m.DPMAX, 5000.0);
  A.val(2, *m.DPMIN, 0.0);
  A.val(3, *m.EPS, 1e-05);
  A.val(4, *m.GLOBALPDRIVEN, false);
  A.val(5, *m.GLOBALRFLOW, false);
  A.val(6, *m.KTC, 100.0);
  A.val(7, *m.P_MIN, 1e-05);
  A.val(8, *m.T_MAX, 9726.85);
  A.val(9, *m.T_MIN, -253.15);
}

}  // namespace kalorside
