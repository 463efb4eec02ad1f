// What the mechanism's equation sources share: the rate rows of the species whose rates hang on
// their constants, the loops and elements of its lists, and the lists as rows, each giving the
// SIGMA list of its equation and the exported sum of the same list.
#pragma once
#include <iterator>

#include "frmech.h"
#include "models/polymer/rate_constants.h"

namespace frmech_rows {

using M = VQ_FRMECH;
using vq_frame::Finder;
using vq_frame::Index;
using vq_frame::Loop;
using Row = vq_polymer::RateRow<M>;
using List = vq_frame::ListRow<M>;

// A set of the mechanism's roles as a loop; the same holding only the member of the loop around
// the list, less that member, or intersected with itself. A mechanism whose roles are not a
// structure's says where they are by its own vq_polymer::Roles.
#define FRM_SET(SET, ...) \
  Loop<M>{[](M& m) -> VQ_Set& { return vq_polymer::Held(vq_polymer::Roles(m).SET); }, false, -1 __VA_OPT__(, ) __VA_ARGS__}
#define FRM_ROLE(SET) FRM_SET(SET)
#define FRM_OWN(SET) FRM_SET(SET, Loop<M>::kOnlyOuter)
#define FRM_MON FRM_ROLE(MONSET)
#define FRM_AT VQ_ROW_AT
#define FRM_ONE VQ_ROW_ONE
// Special initiation, K_SI(r, m, c) * (CONC(c) + EPS)^A_SI(m) * ((CONC(m) + EPS)^B_SI(m) * (HNU_SI + EPS)^C_SI(m)).
inline constexpr const char* kSpecial = "**a^+bcd*^+efg^+hij";
#define FRM_SPECIAL(R, MON, CINI)                                                                                     \
  FRM_AT(m.K_SI, R, MON, CINI), FRM_AT(m.CONC, CINI), FRM_ONE(m.EPS), FRM_AT((*m.FR).A_SI, MON), FRM_AT(m.CONC, MON), \
      FRM_ONE(m.EPS), FRM_AT((*m.FR).B_SI, MON), FRM_ONE((*m.FR).HNU_SI), FRM_ONE(m.EPS), FRM_AT((*m.FR).C_SI, MON)

// The lists that recur in this mechanism and its sisters over the same members, each a row of the
// mechanism's own M: x[0] is the monomer (or species) of the enclosing equation, x[1] a second one.
#define FRM_K(CODE, ...) FRM_AT(m.K_##CODE, __VA_ARGS__)
#define FRM_CONC(I) FRM_AT(m.CONC, I)
#define FRM_MU0(I) FRM_AT(m.MU0, I)
#define FRM_X x[0].name
// A species consumed by the live chains: (K(r, m, x) * CONC(x)) * MU0(m) over the reaction and m;
// a monomer so by the chains of every active end.
#define FRM_CHAIN(SUBSET, CODE) \
  List{{FRM_ROLE(SUBSET), FRM_MON}, 2, "**abc", {FRM_K(CODE, at[0].name, at[1].name, FRM_X), FRM_CONC(FRM_X), FRM_MU0(at[1].name)}}
#define FRM_CHAIN_INITIATION \
  List{{FRM_ROLE(CISET)}, 1, "**abc", {FRM_K(CI, at[0].name, FRM_X), FRM_ONE(m.CONR), FRM_CONC(FRM_X)}}
// Special initiation of the enclosing monomer, none when it is no monomer of special initiation.
#define FRM_SPECIAL_INITIATION \
  List{{FRM_ROLE(SISET), FRM_ROLE(CINISET), FRM_OWN(MONSISET)}, 3, kSpecial, {FRM_SPECIAL(at[0].name, at[2].name, at[1].name)}}
#define FRM_TRANSFER_TO_MONOMER FRM_CHAIN(CTMSET, CTM)
#define FRM_PROPAGATION_IN FRM_CHAIN(CPSET, CP)
// The chains ending in x[0] that add any monomer.
#define FRM_PROPAGATION_OUT                            \
  List{{FRM_ROLE(CPSET), FRM_MON}, 2, "**abc",         \
       {FRM_K(CP, at[0].name, FRM_X, at[1].name), FRM_CONC(at[1].name), FRM_MU0(FRM_X)}}
// The mass rate of a role's members, RATES(x) * MWS(x) each, over the role intersected with itself.
#define FRM_MASS(SET) List{{FRM_SET(SET, Loop<M>::kItself)}, 1, "*ab", {FRM_AT(*m.RATES, at[0].name), FRM_AT(*m.MWS, at[0].name)}}
// The lists of the rates of groups 3 to 19 and the test of the co-initiators, as the rows of a
// table of List over M: x[0] is the rate's own species. The monomers' mass into the polymer,
// MWS(m) * RSEG(SEGMON(m), "SFLOW"), fails the pass naming a segment without its element.
#define FRM_RATE_LISTS \
    List{{FRM_ROLE(IDSET)}, 1, "*ab", {FRM_K(ID, at[0].name, FRM_X), FRM_CONC(FRM_X)}}, \
    List{{FRM_ROLE(IDCSET), FRM_ROLE(CATSET)}, 2, "**abc", {FRM_K(IDC, at[0].name, FRM_X, at[1].name), FRM_CONC(FRM_X), FRM_CONC(at[1].name)}}, \
    List{{FRM_ROLE(SISET), FRM_ROLE(MONSISET)}, 2, kSpecial, {FRM_SPECIAL(at[0].name, at[1].name, FRM_X)}}, \
    FRM_CHAIN(CTASET, CTA), \
    FRM_CHAIN(CXSET, CX), \
    FRM_CHAIN(CTSSET, CTS), \
    FRM_SPECIAL_INITIATION, \
    FRM_CHAIN_INITIATION, \
    FRM_PROPAGATION_IN, \
    FRM_TRANSFER_TO_MONOMER, \
    List{{FRM_MON}, 1, "*ab", \
         {FRM_AT(*m.MWS, at[0].name), [](M& m, const Index*, const Index* at, Finder& f) -> VQ_VarParam* { \
            const char* segment = f.Text((*m.FR).SEGMON, at[0].name); \
            return vq_polymer::AtSegment(f, m, *m.RSEG, at[0].name, segment, "SFLOW"); \
          }}}, \
    FRM_MASS(INISET), \
    FRM_MASS(CINISET), \
    FRM_MASS(AGSET), \
    FRM_MASS(SOLSET), \
    FRM_MASS(INHSET), \
    List{{FRM_ROLE(MONSISET)}, 1, "a", {FRM_AT((*m.FR).A_SI, at[0].name)}},

// A termination constant at the pair (x[0], x[1]) summed over its reaction set, and the second
// moment's termination (FEG(i) * MU2) * (MU0(j) * (TC + TD)) with those two nested.
#define FRM_TERM_PAIR(CODE) List{{FRM_ROLE(CODE##SET)}, 1, "a", {FRM_K(CODE, at[0].name, x[0].name, x[1].name)}}
#define FRM_TERM_MU2(TC, TD) \
  List{{FRM_MON, FRM_MON}, 2, "**ab*c+AB", {FRM_AT(m.FEG, at[0].name), FRM_ONE(m.MU2), FRM_MU0(at[1].name)}, {TC, TD}}

// In the rows of the moments' lists, x[0] and x[1] are the list's enclosing members (e1, e2),
// at[k] its own loop members (i1 ...).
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
#define FRS_MON_LESS(K) Loop<M>{[](M& m) -> VQ_Set& { return vq_polymer::Held(vq_polymer::Roles(m).MONSET); }, false, K}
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

// An array of the roles' data, the mechanism's own through a handle where it has no structure.
#define FRM_HELD(NAME) vq_polymer::Held(vq_polymer::Roles(m).NAME)
// The gel factor of initiator efficiency by its category, and special initiation over the
// reaction, the monomers of special initiation and the co-initiators, as the structure has them.
#define FRM_INIT_EFF FRM_AT(*m.GF, "INIT-EFF")
#define FRM_SPECIAL_ALL List{{FRS_SUB(SI), FRM_ROLE(MONSISET), FRM_ROLE(CINISET)}, 3, kSpecial, {FRM_SPECIAL(FRS_I1, FRS_I2, FRS_I3)}}
// Every list of the moments, frequencies, attribute rates and distribution parameters, in the
// order of Moments, for every mechanism that states them; GEL the term of the gel factor that the
// initiators' decomposition takes, SPECIAL the row of all special initiation.
#define FRM_MOMENT_ROWS(GEL, SPECIAL)                                                                                                                    \
    List{{FRS_SUB(CI), FRM_MON}, 2, "*ab", {FRS_K(CI, FRS_I1, FRS_I2), FRS_1(CONC, FRS_I2)}},                                                   \
    List{{FRS_SUB(ID), FRM_ROLE(INISET)}, 2, "**ab**cde",                                                                                       \
         {FRM_AT(FRM_HELD(NRAD), FRS_I2), FRM_AT(FRM_HELD(EFF), FRS_I2), GEL, FRS_K(ID, FRS_I1, FRS_I2),                                            \
          FRS_1(CONC, FRS_I2)}},                                                                                                                \
    List{{FRS_SUB(CTA), FRM_MON, FRM_ROLE(AGSET)}, 3, "**abc", {FRS_K(CTA, FRS_I1, FRS_I2, FRS_I3), FRS_1(CONC, FRS_I3), FRS_1(MU0, FRS_I2)}},  \
    List{{FRS_SUB(CTS), FRM_MON, FRM_ROLE(SOLSET)}, 3, "**abc", {FRS_K(CTS, FRS_I1, FRS_I2, FRS_I3), FRS_1(CONC, FRS_I3), FRS_1(MU0, FRS_I2)}}, \
    List{{FRS_SUB(BS), FRM_MON}, 2, "*ab", {FRS_K(BS, FRS_I1, FRS_I2), FRS_1(MU0, FRS_I2)}},                                                    \
    List{{FRS_SUB(CTM), FRM_MON}, 2, "*ab", {FRS_K(CTM, FRS_I1, FRS_E1, FRS_I2), FRS_1(CONC, FRS_I2)}},                                         \
    List{{FRS_SUB(CTA), FRM_ROLE(AGSET)}, 2, "*ab", {FRS_K(CTA, FRS_I1, FRS_E1, FRS_I2), FRS_1(CONC, FRS_I2)}},                                 \
    List{{FRS_SUB(CX), FRM_ROLE(INHSET)}, 2, "*ab", {FRS_K(CX, FRS_I1, FRS_E1, FRS_I2), FRS_1(CONC, FRS_I2)}},                                  \
    List{{FRS_SUB(BS)}, 1, "a", {FRS_K(BS, FRS_I1, FRS_E1)}},                                                                                   \
    List{{FRS_SUB(CTS), FRM_ROLE(SOLSET)}, 2, "*ab", {FRS_K(CTS, FRS_I1, FRS_E1, FRS_I2), FRS_1(CONC, FRS_I2)}},                                \
    List{{FRS_SUB(CTP), FRM_MON}, 2, "*ab", {FRS_K(CTP, FRS_I1, FRS_E1, FRS_I2), FRS_1(LAM1, FRS_I2)}},                                         \
    List{{FRM_MON}, 1, "a", {FRS_1(LAM1, FRS_I1)}},                                                                                             \
    List{{FRM_MON}, 1, "a", {FRS_1(MU0, FRS_I1)}},                                                                                              \
    List{{FRM_MON}, 1, "a", {FRS_1(FEG, FRS_I1)}},                                                                                              \
    List{{FRM_MON}, 1, "a", {FRS_1(CONC, FRS_I1)}},                                                                                             \
    List{{FRM_MON}, 1, "a", {FRS_1(MU1, FRS_I1)}},                                                                                              \
    FRM_PROPAGATION_OUT,                                                                                                                        \
    List{{FRS_SUB(TC), FRM_MON}, 2, "**abc", {FRS_K(TC, FRS_I1, FRS_E1, FRS_I2), FRS_1(MU0, FRS_E1), FRS_1(MU0, FRS_I2)}},                      \
    List{{FRS_SUB(TD), FRM_MON}, 2, "**abc", {FRS_K(TD, FRS_I1, FRS_E1, FRS_I2), FRS_1(MU0, FRS_E1), FRS_1(MU0, FRS_I2)}},                      \
    List{{FRS_SUB(CTP), FRM_MON}, 2, "**abc", {FRS_K(CTP, FRS_I1, FRS_I2, FRS_E1), FRS_1(MU0, FRS_I2), FRS_1(LAM1, FRS_E1)}},                   \
    List{{FRS_SUB(SCB), FRM_MON}, 2, "*ab", {FRS_K(SCB, FRS_I1, FRS_I2, FRS_E1), FRS_1(MU0, FRS_I2)}},                                          \
    List{{FRS_SUB(SCB), FRM_MON}, 2, "*ab", {FRS_K(SCB, FRS_I1, FRS_E1, FRS_I2), FRS_1(MU0, FRS_E1)}},                                          \
    List{{FRM_MON}, 1, "*ab", {FRS_K(CP, FRS_E2, FRS_E1, FRS_I1), FRS_1(F, FRS_I1)}},                                                           \
    List{{FRS_MON_LESS_OUTER}, 1, "**abc", {FRS_K(CP, FRS_E2, FRS_I1, FRS_E1), FRS_1(F, FRS_E1), FRS_1(FEG, FRS_I1)}},                          \
    List{{FRS_SUB(CX), FRM_MON, FRM_ROLE(INHSET)}, 3, "**abc", {FRS_K(CX, FRS_I1, FRS_I2, FRS_I3), FRS_1(FEG, FRS_I2), FRS_1(CONC, FRS_I3)}},   \
    FRS_KPQ(TC, (FRS_I2, FRS_I3), (FRS_1(FEG, FRS_I3)), (FRS_1(FEG, FRS_I2))),                                                                  \
    FRS_KPQ(TD, (FRS_I2, FRS_I3), (FRS_1(FEG, FRS_I3)), (FRS_1(FEG, FRS_I2))),                                                                  \
    SPECIAL,                                                                                                                                    \
    List{{FRM_MON}, 1, "**abc", {FRS_1(FEG, FRS_I1), FRS_1(MU1, FRS_E1), FRS_1(ALPHA, FRS_I1)}},                                                \
    List{{FRS_SUB(CTP), FRM_MON}, 2, "**ab*cd",                                                                                                 \
         {FRS_K(CTP, FRS_I1, FRS_I2, FRS_E1), FRM_ONE(m.LAM2), FRS_1(SFRAC, FRS_E1), FRS_1(MU0, FRS_I2)}},                                      \
    List{{FRS_SUB(TC), FRM_MON, FRM_MON}, 3, "**ab*cd",                                                                                         \
         {FRS_1(FEG, FRS_I2), FRS_1(MU1, FRS_E1), FRS_1(MU0, FRS_I3), FRS_K(TC, FRS_I1, FRS_I2, FRS_I3)}},                                      \
    List{{FRS_SUB(TD), FRM_MON, FRM_MON}, 3, "**ab*cd",                                                                                         \
         {FRS_1(FEG, FRS_I2), FRS_1(MU1, FRS_E1), FRS_1(MU0, FRS_I3), FRS_K(TD, FRS_I1, FRS_I2, FRS_I3)}},                                      \
    List{{FRS_MON_SELF}, 1, "*ab", {FRS_1(ALPHA, FRS_I1), FRS_1(FEG, FRS_I1)}},                                                                 \
    FRS_KPQ(CTM, (FRS_I2, FRS_I3), (FRS_1(MU0, FRS_I2)), (FRS_1(CONC, FRS_I3))),                                                                \
    FRS_KPQ(CP, (FRS_I2, FRS_I3), (FRS_1(MU0, FRS_I2)), (FRS_1(CONC, FRS_I3))),                                                                 \
    List{{FRS_SUB(CTP), FRM_MON, FRM_MON}, 3, "**ab*cd",                                                                                        \
         {FRS_K(CTP, FRS_I1, FRS_I2, FRS_I3), FRS_1(MU0, FRS_I2), FRM_ONE(m.LAM2), FRS_1(SFRAC, FRS_I3)}},                                      \
    FRS_KPQ(CP, (FRS_I2, FRS_I3), (FRS_1(FEG, FRS_I2)), (FRS_1(CONC, FRS_I3))),                                                                 \
    List{{FRS_SUB(CP), FRM_MON}, 2, "**abc", {FRS_K(CP, FRS_I1, FRS_I2, FRS_E1), FRS_1(FEG, FRS_I2), FRS_1(CONC, FRS_E1)}},                     \
    List{{FRM_MON, FRS_SUB(CI)}, 2, "**abc", {FRS_K(CI, FRS_I2, FRS_I1), FRM_ONE(m.CONR), FRS_1(CONC, FRS_I1)}},                                \
    List{{FRS_SUB(CP), FRM_MON, FRM_MON}, 3, "**ab+c*2*de",                                                                                     \
         {FRS_K(CP, FRS_I1, FRS_I3, FRS_I2), FRS_1(CONC, FRS_I2), FRS_1(MU0, FRS_I3), FRS_1(MU1, FRS_I2), FRS_1(FEG, FRS_I3)}},                 \
    List{{FRS_SUB(CP), FRM_MON, FRM_MON, FRS_MON_LESS(1), FRM_MON}, 5, "*r+**ab*cd**ef*gh", {FRS_SHARES}, {}, 0.5},                             \
    List{{FRM_MON}, 1, "**abc", {FRS_1(FEG, FRS_I1), FRS_1(ALPHA, FRS_I1), FRM_ONE(m.MU2)}},                                                    \
    FRM_TERM_MU2(&kMoments[frmech_rows::TC_PAIR], &kMoments[frmech_rows::TD_PAIR]),                                                             \
    List{{FRS_SUB(CTP), FRM_MON, FRM_MON}, 3, "**ab*cd",                                                                                        \
         {FRS_K(CTP, FRS_I1, FRS_I2, FRS_I3), FRS_1(SFRAC, FRS_I2), FRM_ONE(m.LAM3), FRS_1(MU0, FRS_I3)}},                                      \
    List{{FRS_SUB(CP), FRM_MON, FRM_MON}, 3, "*2**abc", {FRS_K(CP, FRS_I1, FRS_I2, FRS_I3), FRS_1(MU1, FRS_I2), FRS_1(CONC, FRS_I3)}},          \
    List{{FRS_SUB(CI), FRM_MON}, 2, "**abc", {FRS_K(CI, FRS_I1, FRS_I2), FRM_ONE(m.CONR), FRS_1(CONC, FRS_I2)}},                                \
    List{{FRS_SUB(TC), FRM_MON, FRM_MON}, 3, "*r**abc", {FRS_K(TC, FRS_I1, FRS_I3, FRS_I2), FRS_1(MU0, FRS_I3), FRS_1(MU0, FRS_I2)}, {}, 0.5},  \
    List{{FRS_SUB(CP), FRM_MON, FRM_MON, FRS_MON_LESS(1)}, 4, "+**ab*cd**ef*gh", {FRS_SHARES}},                                                 \
    List{{FRS_SUB(TC), FRM_MON, FRM_MON}, 3, "**ab**cde",                                                                                       \
         {FRS_K(TC, FRS_I1, FRS_I3, FRS_I2), FRS_1(FEG, FRS_I2), FRS_1(FEG, FRS_I3), FRM_ONE(m.SMU1), FRM_ONE(m.SMU1)}},                        \
    List{{FRS_SUB(CP), FRM_MON, FRM_MON}, 3, "**ab++c*3*de*3*fg",                                                                               \
         {FRS_K(CP, FRS_I1, FRS_I3, FRS_I2), FRS_1(CONC, FRS_I2), FRS_1(MU0, FRS_I3), FRM_ONE(m.MU2), FRS_1(FEG, FRS_I3),                       \
          FRS_1(MU1, FRS_I2), FRS_1(FEG, FRS_I3)}},                                                                                             \
    List{{FRS_SUB(CP), FRM_MON, FRM_MON, FRS_MON_LESS(1)}, 4, "*3**ab*cd",                                                                      \
         {FRS_K(CP, FRS_I1, FRS_I3, FRS_I2), FRS_1(CONC, FRS_I2), FRS_1(MU1, FRS_I4), FRS_1(FEG, FRS_I3)}},                                     \
    List{{FRS_SUB(TC), FRM_MON, FRM_MON}, 3, "*3**ab**cde",                                                                                     \
         {FRS_K(TC, FRS_I1, FRS_I3, FRS_I2), FRS_1(FEG, FRS_I2), FRS_1(FEG, FRS_I3), FRM_ONE(m.SMU1), FRM_ONE(m.MU2)}},                         \
    FRS_KPQ(CTP, (FRS_I2, FRS_I3), (FRS_1(MU0, FRS_I2)), (FRS_1(LAM1, FRS_I3))),                                                                \
    List{{FRS_SUB(SCB), FRM_MON, FRM_MON}, 3, "*ab", {FRS_K(SCB, FRS_I1, FRS_I2, FRS_I3), FRS_1(MU0, FRS_I2)}},                                 \
    FRS_KPQ(CP, (FRS_I2, FRS_I3), (FRS_1(CONC, FRS_I3)), (FRS_1(MU0, FRS_I2))),                                                                 \
    FRS_KPQ(TD, (FRS_I3, FRS_I2), (FRS_1(MU0, FRS_I2)), (FRS_1(MU0, FRS_I3))),                                                                  \
    FRS_KPQ(CTM, (FRS_I2, FRS_I3), (FRS_1(CONC, FRS_I3)), (FRS_1(MU0, FRS_I2))),                                                                \
    List{{FRS_SUB(CX), FRM_MON, FRM_ROLE(INHSET)}, 3, "**abc", {FRS_K(CX, FRS_I1, FRS_I2, FRS_I3), FRS_1(CONC, FRS_I3), FRS_1(MU0, FRS_I2)}},   \
    FRS_KPQ(TC, (FRS_I3, FRS_I2), (FRS_1(MU0, FRS_I2)), (FRS_1(MU0, FRS_I3))),                                                                  \
    FRM_TERM_PAIR(TC),                                                                                                                          \
    FRM_TERM_PAIR(TD),

// A rate row of a reaction type over the structure's data of it.
#define FRM_FR(NAME) (*m.FR).NAME
#define FRM_RATE(...) VQ_RATE_ROW(FRM_FR, __VA_ARGS__)

// The species rows in the order of their groups 3, 4, 8, 9, 14.
enum Species { ID, SI, CTA, CX, CTS, kSpeciesCount };
extern const Row kSpeciesRates[];
vq_polymer::RateCommon Common(M& m);

// The lists of the rates of groups 3 to 19 and the test of the co-initiators; x[0] is the rate's
// own species.
enum Lists { DEC, CAT, SPECIAL, AGENT, INHIBITOR, SOLVENT, MON_SPECIAL, MON_INI, MON_PROP, MON_TRANSFER, SEGMENT_MASS,
             INI_MASS, CINI_MASS, AG_MASS, SOL_MASS, INH_MASS, EXPONENTS, kListCount };
extern const List kLists[];

// The lists of the moments, frequencies, attribute rates and distribution parameters.
enum Moments {
  CI_CONC, RADICALS, CTA_ALL, CTS_ALL, BS_ALL, CTM_E, CTA_E, CX_E, BS_E, CTS_E, CTP_E, LAM1_SUM, MU0_SUM, FEG_SUM,
  CONC_SUM, MU1_SUM, CP_E, TC_E, TD_E, CTP_INTO, SCB_INTO, SCB_FROM, FRAC_INTO, FRAC_FROM, CX_FEG, TC_FEG, TD_FEG,
  SI_ALL, ALPHA_E, CTP_MU1, TC_MU1, TD_MU1, ALPHA_FEG, CTM_ALL, CP_ALL, CTP_LAM2, CP_FEG, CP_FEG_E, CI_MON, CP_MU0,
  CP_HALF_SHARES, ALPHA_MU2, TERM_MU2, CTP_LAM3, CP_MU1, CI_CONR, TC_HALF, CP_SHARES, TC_SMU1, CP_MU2,
  CP_SHARES_3, TC_SMU1_3, CTP_LAM1, SCB_ALL, CP_CONC, TD_MU0, CTM_CONC, CX_CONC, TC_MU0, TC_PAIR, TD_PAIR, kMomentCount
};
extern const List kMoments[];

}  // namespace frmech_rows
