// The mechanism's lists of its moments, transfer frequencies, attribute rates and distribution
// parameters, each a row that gives the SIGMA list of its equation and the exported sum of it.
#include "frmech_rows.h"

namespace frmech_rows {

// x[0] and x[1] are the list's enclosing members (e1, e2), at[k] its own loop members (i1 ...).
#define FRS_K(CODE, ...) FRM_AT(m.K_##CODE, __VA_ARGS__)
#define FRS_1(ARRAY, I) FRM_AT(m.ARRAY, I)
#define FRS_I1 at[0].name
#define FRS_I2 at[1].name
#define FRS_I3 at[2].name
#define FRS_I4 at[3].name
#define FRS_E1 x[0].name
#define FRS_E2 x[1].name
#define FRS_SUB(CODE) FRM_ROLE(CODE##SET)
// A monomer loop less the member of this list's loop at position K, or less the enclosing member,
// or intersected with itself.
#define FRS_MON_LESS(K) Loop<M>{[](M& m) -> VQ_Set& { return (*m.FR).MONSET; }, false, K}
#define FRS_MON_LESS_OUTER FRM_SET(MONSET, Loop<M>::kLessOuter)
#define FRS_MON_SELF FRM_SET(MONSET, Loop<M>::kItself)

// (K(r, a, b) * P) * Q over the reaction and two monomers, each element at the given members.
#define FRS_KPQ(CODE, KI, P, Q) \
  List{{FRS_SUB(CODE), FRM_MON, FRM_MON}, 3, "**abc", {FRS_K(CODE, FRS_I1, FRS_UNPACK KI), FRS_UNPACK P, FRS_UNPACK Q}}
#define FRS_UNPACK(...) __VA_ARGS__
// The two products of the first moments that propagation shares between chain ends i2 and i4.
#define FRS_SHARES                                                                                                       \
  FRS_K(CP, FRS_I1, FRS_I3, FRS_I2), FRS_1(CONC, FRS_I2), FRS_1(MU1, FRS_I4), FRS_1(FEG, FRS_I3), FRS_K(CP, FRS_I1, FRS_I3, FRS_I4), \
      FRS_1(CONC, FRS_I4), FRS_1(MU1, FRS_I2), FRS_1(FEG, FRS_I3)

const List kMoments[] = {
    // Radical balance and transfer frequencies.
    List{{FRS_SUB(CI), FRM_MON}, 2, "*ab", {FRS_K(CI, FRS_I1, FRS_I2), FRS_1(CONC, FRS_I2)}},
    List{{FRS_SUB(ID), FRM_ROLE(INISET)}, 2, "**ab**cde",
         {FRM_AT((*m.FR).NRAD, FRS_I2), FRM_AT((*m.FR).EFF, FRS_I2), FRM_AT(*m.GF, "INIT-EFF"), FRS_K(ID, FRS_I1, FRS_I2),
          FRS_1(CONC, FRS_I2)}},
    List{{FRS_SUB(CTA), FRM_MON, FRM_ROLE(AGSET)}, 3, "**abc", {FRS_K(CTA, FRS_I1, FRS_I2, FRS_I3), FRS_1(CONC, FRS_I3), FRS_1(MU0, FRS_I2)}},
    List{{FRS_SUB(CTS), FRM_MON, FRM_ROLE(SOLSET)}, 3, "**abc", {FRS_K(CTS, FRS_I1, FRS_I2, FRS_I3), FRS_1(CONC, FRS_I3), FRS_1(MU0, FRS_I2)}},
    List{{FRS_SUB(BS), FRM_MON}, 2, "*ab", {FRS_K(BS, FRS_I1, FRS_I2), FRS_1(MU0, FRS_I2)}},
    List{{FRS_SUB(CTM), FRM_MON}, 2, "*ab", {FRS_K(CTM, FRS_I1, FRS_E1, FRS_I2), FRS_1(CONC, FRS_I2)}},
    List{{FRS_SUB(CTA), FRM_ROLE(AGSET)}, 2, "*ab", {FRS_K(CTA, FRS_I1, FRS_E1, FRS_I2), FRS_1(CONC, FRS_I2)}},
    List{{FRS_SUB(CX), FRM_ROLE(INHSET)}, 2, "*ab", {FRS_K(CX, FRS_I1, FRS_E1, FRS_I2), FRS_1(CONC, FRS_I2)}},
    List{{FRS_SUB(BS)}, 1, "a", {FRS_K(BS, FRS_I1, FRS_E1)}},
    List{{FRS_SUB(CTS), FRM_ROLE(SOLSET)}, 2, "*ab", {FRS_K(CTS, FRS_I1, FRS_E1, FRS_I2), FRS_1(CONC, FRS_I2)}},
    List{{FRS_SUB(CTP), FRM_MON}, 2, "*ab", {FRS_K(CTP, FRS_I1, FRS_E1, FRS_I2), FRS_1(LAM1, FRS_I2)}},
    // Sums of one array over the monomers.
    List{{FRM_MON}, 1, "a", {FRS_1(LAM1, FRS_I1)}},
    List{{FRM_MON}, 1, "a", {FRS_1(MU0, FRS_I1)}},
    List{{FRM_MON}, 1, "a", {FRS_1(FEG, FRS_I1)}},
    List{{FRM_MON}, 1, "a", {FRS_1(CONC, FRS_I1)}},
    List{{FRM_MON}, 1, "a", {FRS_1(MU1, FRS_I1)}},
    // The zeroth moment of the chains that end in e1.
    FRM_PROPAGATION_OUT,
    List{{FRS_SUB(TC), FRM_MON}, 2, "**abc", {FRS_K(TC, FRS_I1, FRS_E1, FRS_I2), FRS_1(MU0, FRS_E1), FRS_1(MU0, FRS_I2)}},
    List{{FRS_SUB(TD), FRM_MON}, 2, "**abc", {FRS_K(TD, FRS_I1, FRS_E1, FRS_I2), FRS_1(MU0, FRS_E1), FRS_1(MU0, FRS_I2)}},
    List{{FRS_SUB(CTP), FRM_MON}, 2, "**abc", {FRS_K(CTP, FRS_I1, FRS_I2, FRS_E1), FRS_1(MU0, FRS_I2), FRS_1(LAM1, FRS_E1)}},
    List{{FRS_SUB(SCB), FRM_MON}, 2, "*ab", {FRS_K(SCB, FRS_I1, FRS_I2, FRS_E1), FRS_1(MU0, FRS_I2)}},
    List{{FRS_SUB(SCB), FRM_MON}, 2, "*ab", {FRS_K(SCB, FRS_I1, FRS_E1, FRS_I2), FRS_1(MU0, FRS_E1)}},
    // The active-segment fractions: e1 a monomer, e2 the propagation reaction.
    List{{FRM_MON}, 1, "*ab", {FRS_K(CP, FRS_E2, FRS_E1, FRS_I1), FRS_1(F, FRS_I1)}},
    List{{FRS_MON_LESS_OUTER}, 1, "**abc", {FRS_K(CP, FRS_E2, FRS_I1, FRS_E1), FRS_1(F, FRS_E1), FRS_1(FEG, FRS_I1)}},
    List{{FRS_SUB(CX), FRM_MON, FRM_ROLE(INHSET)}, 3, "**abc", {FRS_K(CX, FRS_I1, FRS_I2, FRS_I3), FRS_1(FEG, FRS_I2), FRS_1(CONC, FRS_I3)}},
    FRS_KPQ(TC, (FRS_I2, FRS_I3), (FRS_1(FEG, FRS_I3)), (FRS_1(FEG, FRS_I2))),
    FRS_KPQ(TD, (FRS_I2, FRS_I3), (FRS_1(FEG, FRS_I3)), (FRS_1(FEG, FRS_I2))),
    List{{FRS_SUB(SI), FRM_ROLE(MONSISET), FRM_ROLE(CINISET)}, 3, kSpecial, {FRM_SPECIAL(FRS_I1, FRS_I2, FRS_I3)}},
    // The first moments.
    List{{FRM_MON}, 1, "**abc", {FRS_1(FEG, FRS_I1), FRS_1(MU1, FRS_E1), FRS_1(ALPHA, FRS_I1)}},
    List{{FRS_SUB(CTP), FRM_MON}, 2, "**ab*cd",
         {FRS_K(CTP, FRS_I1, FRS_I2, FRS_E1), FRM_ONE(m.LAM2), FRS_1(SFRAC, FRS_E1), FRS_1(MU0, FRS_I2)}},
    List{{FRS_SUB(TC), FRM_MON, FRM_MON}, 3, "**ab*cd",
         {FRS_1(FEG, FRS_I2), FRS_1(MU1, FRS_E1), FRS_1(MU0, FRS_I3), FRS_K(TC, FRS_I1, FRS_I2, FRS_I3)}},
    List{{FRS_SUB(TD), FRM_MON, FRM_MON}, 3, "**ab*cd",
         {FRS_1(FEG, FRS_I2), FRS_1(MU1, FRS_E1), FRS_1(MU0, FRS_I3), FRS_K(TD, FRS_I1, FRS_I2, FRS_I3)}},
    List{{FRS_MON_SELF}, 1, "*ab", {FRS_1(ALPHA, FRS_I1), FRS_1(FEG, FRS_I1)}},
    FRS_KPQ(CTM, (FRS_I2, FRS_I3), (FRS_1(MU0, FRS_I2)), (FRS_1(CONC, FRS_I3))),
    FRS_KPQ(CP, (FRS_I2, FRS_I3), (FRS_1(MU0, FRS_I2)), (FRS_1(CONC, FRS_I3))),
    List{{FRS_SUB(CTP), FRM_MON, FRM_MON}, 3, "**ab*cd",
         {FRS_K(CTP, FRS_I1, FRS_I2, FRS_I3), FRS_1(MU0, FRS_I2), FRM_ONE(m.LAM2), FRS_1(SFRAC, FRS_I3)}},
    FRS_KPQ(CP, (FRS_I2, FRS_I3), (FRS_1(FEG, FRS_I2)), (FRS_1(CONC, FRS_I3))),
    List{{FRS_SUB(CP), FRM_MON}, 2, "**abc", {FRS_K(CP, FRS_I1, FRS_I2, FRS_E1), FRS_1(FEG, FRS_I2), FRS_1(CONC, FRS_E1)}},
    // The second moment.
    List{{FRM_MON, FRS_SUB(CI)}, 2, "**abc", {FRS_K(CI, FRS_I2, FRS_I1), FRM_ONE(m.CONR), FRS_1(CONC, FRS_I1)}},
    List{{FRS_SUB(CP), FRM_MON, FRM_MON}, 3, "**ab+c*2*de",
         {FRS_K(CP, FRS_I1, FRS_I3, FRS_I2), FRS_1(CONC, FRS_I2), FRS_1(MU0, FRS_I3), FRS_1(MU1, FRS_I2), FRS_1(FEG, FRS_I3)}},
    List{{FRS_SUB(CP), FRM_MON, FRM_MON, FRS_MON_LESS(1), FRM_MON}, 5, "*r+**ab*cd**ef*gh", {FRS_SHARES}, {}, 0.5},
    List{{FRM_MON}, 1, "**abc", {FRS_1(FEG, FRS_I1), FRS_1(ALPHA, FRS_I1), FRM_ONE(m.MU2)}},
    FRM_TERM_MU2(&kMoments[TC_PAIR], &kMoments[TD_PAIR]),
    List{{FRS_SUB(CTP), FRM_MON, FRM_MON}, 3, "**ab*cd",
         {FRS_K(CTP, FRS_I1, FRS_I2, FRS_I3), FRS_1(SFRAC, FRS_I2), FRM_ONE(m.LAM3), FRS_1(MU0, FRS_I3)}},
    List{{FRS_SUB(CP), FRM_MON, FRM_MON}, 3, "*2**abc", {FRS_K(CP, FRS_I1, FRS_I2, FRS_I3), FRS_1(MU1, FRS_I2), FRS_1(CONC, FRS_I3)}},
    // The attribute rates.
    List{{FRS_SUB(CI), FRM_MON}, 2, "**abc", {FRS_K(CI, FRS_I1, FRS_I2), FRM_ONE(m.CONR), FRS_1(CONC, FRS_I2)}},
    List{{FRS_SUB(TC), FRM_MON, FRM_MON}, 3, "*r**abc", {FRS_K(TC, FRS_I1, FRS_I3, FRS_I2), FRS_1(MU0, FRS_I3), FRS_1(MU0, FRS_I2)}, {}, 0.5},
    List{{FRS_SUB(CP), FRM_MON, FRM_MON, FRS_MON_LESS(1)}, 4, "+**ab*cd**ef*gh", {FRS_SHARES}},
    List{{FRS_SUB(TC), FRM_MON, FRM_MON}, 3, "**ab**cde",
         {FRS_K(TC, FRS_I1, FRS_I3, FRS_I2), FRS_1(FEG, FRS_I2), FRS_1(FEG, FRS_I3), FRM_ONE(m.SMU1), FRM_ONE(m.SMU1)}},
    List{{FRS_SUB(CP), FRM_MON, FRM_MON}, 3, "**ab++c*3*de*3*fg",
         {FRS_K(CP, FRS_I1, FRS_I3, FRS_I2), FRS_1(CONC, FRS_I2), FRS_1(MU0, FRS_I3), FRM_ONE(m.MU2), FRS_1(FEG, FRS_I3),
          FRS_1(MU1, FRS_I2), FRS_1(FEG, FRS_I3)}},
    List{{FRS_SUB(CP), FRM_MON, FRM_MON, FRS_MON_LESS(1)}, 4, "*3**ab*cd",
         {FRS_K(CP, FRS_I1, FRS_I3, FRS_I2), FRS_1(CONC, FRS_I2), FRS_1(MU1, FRS_I4), FRS_1(FEG, FRS_I3)}},
    List{{FRS_SUB(TC), FRM_MON, FRM_MON}, 3, "*3**ab**cde",
         {FRS_K(TC, FRS_I1, FRS_I3, FRS_I2), FRS_1(FEG, FRS_I2), FRS_1(FEG, FRS_I3), FRM_ONE(m.SMU1), FRM_ONE(m.MU2)}},
    FRS_KPQ(CTP, (FRS_I2, FRS_I3), (FRS_1(MU0, FRS_I2)), (FRS_1(LAM1, FRS_I3))),
    List{{FRS_SUB(SCB), FRM_MON, FRM_MON}, 3, "*ab", {FRS_K(SCB, FRS_I1, FRS_I2, FRS_I3), FRS_1(MU0, FRS_I2)}},
    // The distribution parameters.
    FRS_KPQ(CP, (FRS_I2, FRS_I3), (FRS_1(CONC, FRS_I3)), (FRS_1(MU0, FRS_I2))),
    FRS_KPQ(TD, (FRS_I3, FRS_I2), (FRS_1(MU0, FRS_I2)), (FRS_1(MU0, FRS_I3))),
    FRS_KPQ(CTM, (FRS_I2, FRS_I3), (FRS_1(CONC, FRS_I3)), (FRS_1(MU0, FRS_I2))),
    List{{FRS_SUB(CX), FRM_MON, FRM_ROLE(INHSET)}, 3, "**abc", {FRS_K(CX, FRS_I1, FRS_I2, FRS_I3), FRS_1(CONC, FRS_I3), FRS_1(MU0, FRS_I2)}},
    FRS_KPQ(TC, (FRS_I3, FRS_I2), (FRS_1(MU0, FRS_I2)), (FRS_1(MU0, FRS_I3))),
    // The sums of the termination constants at the pair (e1, e2), inside the second moment's list.
    FRM_TERM_PAIR(TC),
    FRM_TERM_PAIR(TD),
};
static_assert(std::size(kMoments) == kMomentCount);

}  // namespace frmech_rows
