// The mechanism's lists of its radical balance, moments, attribute rates and distribution
// parameters, each a row that gives the exported sum of it now and the SIGMA list of its
// equation when those are built. Lists alike in loops, item and enclosing members share a row.
#include <optional>

#include "frmech2_rows.h"

namespace frmech2_rows {

// x[0] and x[1] are the list's enclosing members (e1, e2), at[k] its own loop members (i1 ...).
#define FR2_K(CODE, ...) FRM_AT(m.K_##CODE, __VA_ARGS__)
#define FR2_1(ARRAY, I) FRM_AT(m.ARRAY, I)
#define FR2_I1 at[0].name
#define FR2_I2 at[1].name
#define FR2_I3 at[2].name
#define FR2_I4 at[3].name
#define FR2_E1 x[0].name
#define FR2_E2 x[1].name
#define FR2_SUB(CODE) FRM_ROLE(CODE##SET)
#define FR2_UNPACK(...) __VA_ARGS__
// (K(r, a, b) * P) * Q over the reaction and two monomers, and the same with the reaction and one
// further set (a, b the element's indexes after the reaction).
#define FR2_KPQ(CODE, KI, P, Q) \
  List{{FR2_SUB(CODE), FRM_MON, FRM_MON}, 3, "**abc", {FR2_K(CODE, FR2_I1, FR2_UNPACK KI), FR2_UNPACK P, FR2_UNPACK Q}}
#define FR2_KPQ_OVER(CODE, SET, KI, P, Q) \
  List{{FR2_SUB(CODE), FRM_MON, FRM_ROLE(SET)}, 3, "**abc", {FR2_K(CODE, FR2_I1, FR2_UNPACK KI), FR2_UNPACK P, FR2_UNPACK Q}}
// (K * P) * (Q * R) over the reaction and two monomers.
#define FR2_KPQR(CODE, KI, P, Q, R) \
  List{{FR2_SUB(CODE), FRM_MON, FRM_MON}, 3, "**ab*cd", {FR2_K(CODE, FR2_I1, FR2_UNPACK KI), FR2_UNPACK P, FR2_UNPACK Q, FR2_UNPACK R}}
// K(r, e1, b) * P over the reaction and one set, for the monomer e1 of the loop around the list.
#define FR2_KP_OF(CODE, SET, P) List{{FR2_SUB(CODE), FRM_ROLE(SET)}, 2, "*ab", {FR2_K(CODE, FR2_I1, FR2_E1, FR2_I2), P}}
// One array summed over the monomers.
#define FR2_EACH(ARRAY) List{{FRM_MON}, 1, "a", {FR2_1(ARRAY, FR2_I1)}}
// The two products of the first moments that propagation shares between the chain ends j (i2) and
// k (i4), i (i3) the radical end: K_CP(r, i, k) stands in the second.
#define FR2_SHARES                                                                                                  \
  FR2_K(CP, FR2_I1, FR2_I3, FR2_I2), FR2_1(CONC, FR2_I2), FR2_1(MU1, FR2_I4), FR2_1(FEG, FR2_I3),                  \
      FR2_K(CP, FR2_I1, FR2_I3, FR2_I4), FR2_1(CONC, FR2_I4), FR2_1(MU1, FR2_I2), FR2_1(FEG, FR2_I3)
#define FR2_MON_LESS(K) Loop<M>{[](M& m) -> VQ_Set& { return (*m.FR).MONSET; }, false, K}

const List kMoments[] = {
    // Radical balance and chain-stopping frequencies of the monomer e1.
    List{{FR2_SUB(CI), FRM_MON}, 2, "*a+bc", {FR2_K(CI, FR2_I1, FR2_I2), FR2_1(CONC, FR2_I2), FRM_ONE(m.EPSMON)}},
    List{{FR2_SUB(ID), FRM_ROLE(INISET)}, 2, "**ab**cde",
         {FRM_AT((*m.FR).NRAD, FR2_I2), FRM_AT((*m.FR).EFF, FR2_I2),
          [](M& m, const Index*, const Index* at, Finder& f) -> VQ_VarParam* {
            const std::optional<int> n = f.Integer((*m.FR).GEL_EFF, FR2_I1, FR2_I2);
            return n ? f(*m.GF, *n) : nullptr;
          },
          FR2_K(ID, FR2_I1, FR2_I2), FR2_1(CONC, FR2_I2)}},
    FR2_KPQ_OVER(CTA, AGSET, (FR2_I2, FR2_I3), (FR2_1(CONC, FR2_I3)), (FR2_1(MU0, FR2_I2))),
    FR2_KPQ_OVER(CTS, SOLSET, (FR2_I2, FR2_I3), (FR2_1(CONC, FR2_I3)), (FR2_1(MU0, FR2_I2))),
    List{{FR2_SUB(BS), FRM_MON}, 2, "*ab", {FR2_K(BS, FR2_I1, FR2_I2), FR2_1(MU0, FR2_I2)}},
    FR2_KP_OF(CTM, MONSET, FR2_1(CONC, FR2_I2)),
    FR2_KP_OF(CTA, AGSET, FR2_1(CONC, FR2_I2)),
    FR2_KP_OF(CX, INHSET, FR2_1(CONC, FR2_I2)),
    List{{FR2_SUB(BS)}, 1, "a", {FR2_K(BS, FR2_I1, FR2_E1)}},
    FR2_KP_OF(CTS, SOLSET, FR2_1(CONC, FR2_I2)),
    FR2_KP_OF(CTP, MONSET, FR2_1(LAM1, FR2_I2)),
    // Sums of one array over the monomers.
    FR2_EACH(LAM1), FR2_EACH(MU0), FR2_EACH(FEG), FR2_EACH(CONC), FR2_EACH(MU1),
    // The live chains of the monomer e1.
    List{{FR2_SUB(CP), FRM_MON}, 2, "**abc", {FR2_K(CP, FR2_I1, FR2_E1, FR2_I2), FR2_1(CONC, FR2_I2), FR2_1(MU0, FR2_E1)}},
    List{{FR2_SUB(TC), FRM_MON}, 2, "**abc", {FR2_K(TC, FR2_I1, FR2_E1, FR2_I2), FR2_1(MU0, FR2_E1), FR2_1(MU0, FR2_I2)}},
    List{{FR2_SUB(TD), FRM_MON}, 2, "**abc", {FR2_K(TD, FR2_I1, FR2_E1, FR2_I2), FR2_1(MU0, FR2_E1), FR2_1(MU0, FR2_I2)}},
    List{{FR2_SUB(CTP), FRM_MON}, 2, "**abc", {FR2_K(CTP, FR2_I1, FR2_I2, FR2_E1), FR2_1(MU0, FR2_I2), FR2_1(LAM1, FR2_E1)}},
    List{{FR2_SUB(SCB), FRM_MON}, 2, "*ab", {FR2_K(SCB, FR2_I1, FR2_I2, FR2_E1), FR2_1(MU0, FR2_I2)}},
    List{{FR2_SUB(SCB), FRM_MON}, 2, "*ab", {FR2_K(SCB, FR2_I1, FR2_E1, FR2_I2), FR2_1(MU0, FR2_E1)}},
    // The active-segment fractions: e1 a monomer, e2 the propagation reaction.
    List{{FRM_MON}, 1, "*ab", {FR2_K(CP, FR2_E2, FR2_E1, FR2_I1), FR2_1(F, FR2_I1)}},
    List{{FRM_SET(MONSET, Loop<M>::kLessOuter)}, 1, "**abc", {FR2_K(CP, FR2_E2, FR2_I1, FR2_E1), FR2_1(F, FR2_E1), FR2_1(FEG, FR2_I1)}},
    // The radical distribution.
    List{{FR2_SUB(CX), FRM_MON, FRM_ROLE(INHSET)}, 3, "**abc", {FR2_K(CX, FR2_I1, FR2_I2, FR2_I3), FR2_1(FEG, FR2_I2), FR2_1(CONC, FR2_I3)}},
    FR2_KPQ(TC, (FR2_I2, FR2_I3), (FR2_1(FEG, FR2_I3)), (FR2_1(FEG, FR2_I2))),
    FR2_KPQ(TD, (FR2_I2, FR2_I3), (FR2_1(FEG, FR2_I3)), (FR2_1(FEG, FR2_I2))),
    List{{FR2_SUB(SI), FRM_ROLE(MONSISET), FRM_ROLE(CINISET)}, 3, kSpecial, {FRM_SPECIAL(FR2_I1, FR2_I2, FR2_I3)}},
    // The first moments of the monomer e1, and their total.
    List{{FRM_MON}, 1, "**abc", {FR2_1(FEG, FR2_I1), FR2_1(MU1, FR2_E1), FR2_1(ALPHA, FR2_I1)}},
    List{{FR2_SUB(CTP), FRM_MON}, 2, "**ab*cd",
         {FR2_K(CTP, FR2_I1, FR2_I2, FR2_E1), FRM_ONE(m.LAM2), FR2_1(SFRAC, FR2_E1), FR2_1(MU0, FR2_I2)}},
    List{{FR2_SUB(TC), FRM_MON, FRM_MON}, 3, "**ab*cd",
         {FR2_1(FEG, FR2_I2), FR2_1(MU1, FR2_E1), FR2_1(MU0, FR2_I3), FR2_K(TC, FR2_I1, FR2_I2, FR2_I3)}},
    List{{FR2_SUB(TD), FRM_MON, FRM_MON}, 3, "**ab*cd",
         {FR2_1(FEG, FR2_I2), FR2_1(MU1, FR2_E1), FR2_1(MU0, FR2_I3), FR2_K(TD, FR2_I1, FR2_I2, FR2_I3)}},
    List{{FRM_SET(MONSET, Loop<M>::kItself)}, 1, "*ab", {FR2_1(ALPHA, FR2_I1), FR2_1(FEG, FR2_I1)}},
    List{{FR2_SUB(CI), FRM_MON}, 2, "*ab", {FR2_K(CI, FR2_I1, FR2_I2), FR2_1(CONC, FR2_I2)}},
    FR2_KPQ(CTM, (FR2_I2, FR2_I3), (FR2_1(MU0, FR2_I2)), (FR2_1(CONC, FR2_I3))),
    FR2_KPQ(CP, (FR2_I2, FR2_I3), (FR2_1(MU0, FR2_I2)), (FR2_1(CONC, FR2_I3))),
    FR2_KPQR(CTP, (FR2_I2, FR2_I3), (FR2_1(MU0, FR2_I2)), (FRM_ONE(m.LAM2)), (FR2_1(SFRAC, FR2_I3))),
    FR2_KPQ(CP, (FR2_I2, FR2_I3), (FR2_1(FEG, FR2_I2)), (FR2_1(CONC, FR2_I3))),
    List{{FR2_SUB(CP), FRM_MON}, 2, "**abc", {FR2_K(CP, FR2_I1, FR2_I2, FR2_E1), FR2_1(FEG, FR2_I2), FR2_1(CONC, FR2_E1)}},
    // The second moment.
    List{{FRM_MON, FR2_SUB(CI)}, 2, "**abc", {FR2_K(CI, FR2_I2, FR2_I1), FRM_ONE(m.CONR), FR2_1(CONC, FR2_I1)}},
    List{{FR2_SUB(CP), FRM_MON, FRM_MON}, 3, "**ab+c*2*de",
         {FR2_K(CP, FR2_I1, FR2_I3, FR2_I2), FR2_1(CONC, FR2_I2), FR2_1(MU0, FR2_I3), FR2_1(MU1, FR2_I2), FR2_1(FEG, FR2_I3)}},
    List{{FR2_SUB(CP), FRM_MON, FRM_MON, FR2_MON_LESS(1), FRM_MON}, 5, "*r+**ab*cd**ef*gh", {FR2_SHARES}, {}, 0.5},
    List{{FRM_MON}, 1, "**abc", {FR2_1(FEG, FR2_I1), FR2_1(ALPHA, FR2_I1), FRM_ONE(m.MU2)}},
    FR2_KPQR(CTP, (FR2_I2, FR2_I3), (FR2_1(SFRAC, FR2_I2)), (FRM_ONE(m.LAM3)), (FR2_1(MU0, FR2_I3))),
    // The attribute rates.
    List{{FR2_SUB(CP), FRM_MON, FRM_MON}, 3, "*2**abc", {FR2_K(CP, FR2_I1, FR2_I2, FR2_I3), FR2_1(MU1, FR2_I2), FR2_1(CONC, FR2_I3)}},
    List{{FR2_SUB(CI), FRM_MON}, 2, "**abc", {FR2_K(CI, FR2_I1, FR2_I2), FRM_ONE(m.CONR), FR2_1(CONC, FR2_I2)}},
    List{{FR2_SUB(TC), FRM_MON, FRM_MON}, 3, "*r**abc", {FR2_K(TC, FR2_I1, FR2_I3, FR2_I2), FR2_1(MU0, FR2_I3), FR2_1(MU0, FR2_I2)}, {}, 0.5},
    List{{FR2_SUB(CP), FRM_MON, FRM_MON, FR2_MON_LESS(1)}, 4, "+**ab*cd**ef*gh", {FR2_SHARES}},
    List{{FR2_SUB(TC), FRM_MON, FRM_MON}, 3, "**ab**cde",
         {FR2_K(TC, FR2_I1, FR2_I3, FR2_I2), FR2_1(FEG, FR2_I2), FR2_1(FEG, FR2_I3), FRM_ONE(m.SMU1), FRM_ONE(m.SMU1)}},
    List{{FR2_SUB(CP), FRM_MON, FRM_MON}, 3, "**ab++c*3*de*3*fg",
         {FR2_K(CP, FR2_I1, FR2_I3, FR2_I2), FR2_1(CONC, FR2_I2), FR2_1(MU0, FR2_I3), FRM_ONE(m.MU2), FR2_1(FEG, FR2_I3),
          FR2_1(MU1, FR2_I2), FR2_1(FEG, FR2_I3)}},
    List{{FR2_SUB(CP), FRM_MON, FRM_MON, FR2_MON_LESS(1)}, 4, "*3**ab*cd",
         {FR2_K(CP, FR2_I1, FR2_I3, FR2_I2), FR2_1(CONC, FR2_I2), FR2_1(MU1, FR2_I4), FR2_1(FEG, FR2_I3)}},
    List{{FR2_SUB(TC), FRM_MON, FRM_MON}, 3, "*3**ab**cde",
         {FR2_K(TC, FR2_I1, FR2_I3, FR2_I2), FR2_1(FEG, FR2_I2), FR2_1(FEG, FR2_I3), FRM_ONE(m.SMU1), FRM_ONE(m.MU2)}},
    FR2_KPQ(CTP, (FR2_I2, FR2_I3), (FR2_1(MU0, FR2_I2)), (FR2_1(LAM1, FR2_I3))),
    List{{FR2_SUB(SCB), FRM_MON, FRM_MON}, 3, "*ab", {FR2_K(SCB, FR2_I1, FR2_I2, FR2_I3), FR2_1(MU0, FR2_I2)}},
    // The distribution parameters.
    FR2_KPQ(CP, (FR2_I2, FR2_I3), (FR2_1(CONC, FR2_I3)), (FR2_1(MU0, FR2_I2))),
    FR2_KPQ(TD, (FR2_I3, FR2_I2), (FR2_1(MU0, FR2_I2)), (FR2_1(MU0, FR2_I3))),
    FR2_KPQ(CTM, (FR2_I2, FR2_I3), (FR2_1(CONC, FR2_I3)), (FR2_1(MU0, FR2_I2))),
    List{{FR2_SUB(CX), FRM_MON, FRM_ROLE(INHSET)}, 3, "**abc", {FR2_K(CX, FR2_I1, FR2_I2, FR2_I3), FR2_1(CONC, FR2_I3), FR2_1(MU0, FR2_I2)}},
    FR2_KPQ(TC, (FR2_I3, FR2_I2), (FR2_1(MU0, FR2_I2)), (FR2_1(MU0, FR2_I3))),
};
static_assert(std::size(kMoments) == kMomentCount);

}  // namespace frmech2_rows
