// The seeding of the property sub-model that the options choose with the holdup's state (101 to
// 192): one row a statement, its sub-model, the member of element i it assigns and the holdup's
// member it takes. Each statement asks its selection again on current values; element 1 of a
// sub-model that the first pass did not make (the options changed in the call) is the array's
// stand-in, which refuses the record, and the next round, sized by the second pass, sets it.
#include "kalordynvol_assign.h"

namespace kalordynvol {

namespace {
using Var = VQ_REALVARIABLE&;
using Fractions = VQ_ARRAY_S<VQ_MOLEFRACTION>&;

// A composition is seeded from Z over the components that the sub-model's list and the holdup's
// both hold, in the sub-model's order.
struct Composition {
  VQ_GENERICMODEL& sub;
  Fractions x;
};

struct Seed {
  int n;
  Sub sub;
  Var (*to)(K& m, int i);                   // a real member of element i, from the holdup's member;
  Var (*from)(K& m);
  Composition (*mix)(K& m, int i);          // or a composition, from Z;
  Assigner::Target (*textTo)(K& m, int i);  // or a text
  const char* (*text)(K& m);
};

const char* Phases(K& m) { return m.VALIDPHASES.v(); }
const char* Chemistry(K& m) { return (*m.CHEMISTRYNAME).v().v(); }

#define VQ_SEED(N, SUB, TO, FROM) \
  {N, SUB, [](K& m, int i) -> Var { return TO; }, [](K& m) -> Var { return m.FROM; }, nullptr, nullptr, nullptr}
#define VQ_SEED_MIX(N, SUB, ARRAY, X) \
  {N, SUB, nullptr, nullptr, [](K& m, int i) { return Composition{m.ARRAY(i), X}; }, nullptr, nullptr}
#define VQ_SEED_TEXT(N, SUB, TO, TEXT) \
  {N, SUB, nullptr, nullptr, nullptr, [](K& m, int i) -> Assigner::Target { return TO; }, TEXT}
#define VQ_SEED_STATE(N, SUB, ARRAY)                     \
  VQ_SEED(N, SUB, m.ARRAY(i).T, T), VQ_SEED(N + 1, SUB, m.ARRAY(i).P, P)

// The free-water and the three-phase flash take the same sixteen rows.
#define VQ_SEED_TWO_LIQUIDS(N, SUB, ARRAY)                                                                       \
  VQ_SEED_STATE(N, SUB, ARRAY), VQ_SEED_MIX(N + 2, SUB, ARRAY, m.ARRAY(i).Z),                                   \
      VQ_SEED_MIX(N + 3, SUB, ARRAY, m.ARRAY(i).X1), VQ_SEED_MIX(N + 4, SUB, ARRAY, m.ARRAY(i).X2),             \
      VQ_SEED_MIX(N + 5, SUB, ARRAY, m.ARRAY(i).Y), VQ_SEED(N + 6, SUB, m.ARRAY(i).H, H),                        \
      VQ_SEED(N + 7, SUB, m.ARRAY(i).VF, VF), VQ_SEED(N + 8, SUB, m.ARRAY(i).LF1, LF1),                          \
      VQ_SEED(N + 9, SUB, m.ARRAY(i).LF2, LF2), VQ_SEED(N + 10, SUB, m.ARRAY(i).HV, HV),                         \
      VQ_SEED(N + 11, SUB, m.ARRAY(i).HL1, HL1), VQ_SEED(N + 12, SUB, m.ARRAY(i).HL2, HL2),                      \
      VQ_SEED(N + 13, SUB, m.ARRAY(i).RHOV, RHOV), VQ_SEED(N + 14, SUB, m.ARRAY(i).RHOL1, RHOL1),                \
      VQ_SEED(N + 15, SUB, m.ARRAY(i).RHOL2, RHOL2)

ElectrolyteView Liquid(K& m, int i) { return ElectrolyteView(m.PELIQ(i)); }
ElectrolyteView Mixture(K& m, int i) { return ElectrolyteView(m.PEFLASH2(i)); }

const Seed kSeeds[] = {
    VQ_SEED_STATE(101, kSolid, PSOL),
    VQ_SEED_MIX(103, kSolid, PSOL, m.PSOL(i).Z),
    VQ_SEED(104, kSolid, m.PSOL(i).H, H),
    VQ_SEED(105, kSolid, m.PSOL(i).RHO, RHO),
    VQ_SEED_STATE(106, kVapour, PVAP),
    VQ_SEED_MIX(108, kVapour, PVAP, m.PVAP(i).Z),
    VQ_SEED(109, kVapour, m.PVAP(i).H, H),
    VQ_SEED(110, kVapour, m.PVAP(i).RHO, RHOV),
    VQ_SEED_STATE(111, kLiquid, PLIQ),
    VQ_SEED_MIX(113, kLiquid, PLIQ, m.PLIQ(i).Z),
    VQ_SEED(114, kLiquid, m.PLIQ(i).H, H),
    VQ_SEED(115, kLiquid, m.PLIQ(i).RHO, RHOL),
    VQ_SEED_TEXT(116, kElectrolyteLiquid, m.PELIQ(i).VALIDPHASES, Phases),
    VQ_SEED_TEXT(117, kElectrolyteLiquid, m.PELIQ(i).CHEMISTRYNAME, Chemistry),
    VQ_SEED_STATE(118, kElectrolyteLiquid, PELIQ),
    VQ_SEED_MIX(120, kElectrolyteLiquid, PELIQ, Liquid(m, i).Z),
    VQ_SEED(121, kElectrolyteLiquid, Liquid(m, i).H, H),
    VQ_SEED(122, kElectrolyteLiquid, Liquid(m, i).RHO, RHOL),
    VQ_SEED_STATE(123, kFreeWater, PLIQW),
    VQ_SEED_MIX(125, kFreeWater, PLIQW, m.PLIQW(i).Z),
    VQ_SEED_MIX(126, kFreeWater, PLIQW, m.PLIQW(i).X1),
    VQ_SEED_MIX(127, kFreeWater, PLIQW, m.PLIQW(i).X2),
    VQ_SEED(128, kFreeWater, m.PLIQW(i).H, H),
    VQ_SEED(129, kFreeWater, m.PLIQW(i).LF1, LF1),
    VQ_SEED(130, kFreeWater, m.PLIQW(i).LF2, LF2),
    VQ_SEED(131, kFreeWater, m.PLIQW(i).HL1, HL1),
    VQ_SEED(132, kFreeWater, m.PLIQW(i).HL2, HL2),
    VQ_SEED(133, kFreeWater, m.PLIQW(i).RHOL1, RHOL1),
    VQ_SEED(134, kFreeWater, m.PLIQW(i).RHOL2, RHOL2),
    VQ_SEED_STATE(135, kFlash, PFLASH2),
    VQ_SEED_MIX(137, kFlash, PFLASH2, m.PFLASH2(i).Z),
    VQ_SEED_MIX(138, kFlash, PFLASH2, m.PFLASH2(i).Y),
    VQ_SEED_MIX(139, kFlash, PFLASH2, m.PFLASH2(i).X),
    VQ_SEED(140, kFlash, m.PFLASH2(i).H, H),
    VQ_SEED(141, kFlash, m.PFLASH2(i).VF, VF),
    VQ_SEED(142, kFlash, m.PFLASH2(i).LF, LF),
    VQ_SEED(143, kFlash, m.PFLASH2(i).HV, HV),
    VQ_SEED(144, kFlash, m.PFLASH2(i).HL, HL),
    VQ_SEED(145, kFlash, m.PFLASH2(i).RHOV, RHOV),
    VQ_SEED(146, kFlash, m.PFLASH2(i).RHOL, RHOL),
    VQ_SEED_TEXT(147, kElectrolyteFlash, m.PEFLASH2(i).VALIDPHASES, Phases),
    VQ_SEED_TEXT(148, kElectrolyteFlash, m.PEFLASH2(i).CHEMISTRYNAME, Chemistry),
    VQ_SEED_STATE(149, kElectrolyteFlash, PEFLASH2),
    VQ_SEED_MIX(151, kElectrolyteFlash, PEFLASH2, Mixture(m, i).ZMIX),
    VQ_SEED_MIX(152, kElectrolyteFlash, PEFLASH2, m.PEFLASH2(i).Y),
    VQ_SEED_MIX(153, kElectrolyteFlash, PEFLASH2, Mixture(m, i).Z),
    VQ_SEED(154, kElectrolyteFlash, Mixture(m, i).HMIX, H),
    VQ_SEED(155, kElectrolyteFlash, m.PEFLASH2(i).VF, VF),
    VQ_SEED(156, kElectrolyteFlash, m.PEFLASH2(i).LF, LF),
    VQ_SEED(157, kElectrolyteFlash, m.PEFLASH2(i).HV, HV),
    VQ_SEED(158, kElectrolyteFlash, Mixture(m, i).H, HL),
    VQ_SEED(159, kElectrolyteFlash, m.PEFLASH2(i).RHOV, RHOV),
    VQ_SEED(160, kElectrolyteFlash, Mixture(m, i).RHO, RHOL),
    VQ_SEED_TWO_LIQUIDS(161, kFlashWater, PFLASH2W),
    VQ_SEED_TWO_LIQUIDS(177, kFlash3, PFLASH3),
};

}  // namespace

void Seeding(Assigner& A, K& m) {
  for (const Seed& s : kSeeds)
    for (int i : OneTo(Selected(s.sub, m) ? 1 : 0)) {
      if (s.to) {
        A.val(s.n, s.to(m, i), s.from(m).v());
      } else if (s.mix) {
        const Composition x = s.mix(m, i);
        for (VQ_StringSetIter c = Common(x.sub.ComponentList().Components().v(), m.ComponentList().Components().v());
             c.Next();)
          A.val(s.n, x.x(c.v()), m.Z(c.v()).v());
      } else {
        A.val(s.n, s.textTo(m, i), s.text(m));
      }
    }
}

}  // namespace kalordynvol
