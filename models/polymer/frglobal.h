// The data of a free-radical polymerisation scheme, held once per named instance: the components
// in each role, the segments, the fourteen reaction switches with their rate parameters, special
// initiation and the gel effect by category.
#pragma once
#include "polymer_global.h"
#include "shared_types.h"

// The seven component roles: count, its description, default, the names, their description, the
// set of the names and the union that builds it.
#define VQ_FR_ROLES(R, X)                                                                                      \
  R(X, NINI, "Number of initiators", 1, INITIATOR, "Initiator Name", INISET, UnionFn123188312)                 \
  R(X, NAG, "Number of Agents", 0, AGENT, "Agent Name", AGSET, UnionFn123189992)                               \
  R(X, NINH, "Number of Inhibitors", 0, INHIBITOR, "Inhibitor Name", INHSET, UnionFn123190592)                 \
  R(X, NCINI, "Number of co-initiators", 0, COINITIATOR, "Co-initiator Name", CINISET, UnionFn123192352)       \
  R(X, NMON, "Number of Monomers", 0, MONOMER, "Monomer Name", MONSET, UnionFn123193352)                       \
  R(X, NCAT, "Number of Catalysts", 0, CATALYST, "Catalyst Name", CATSET, UnionFn123194792)                    \
  R(X, NSOL, "Number of Solvents", 0, SOLVENT, "Solvent Name", SOLSET, UnionFn123130992)
// The monomers of special initiation, a count block of the same shape whose names are monomers.
#define VQ_FR_SPECIAL(R, X) \
  R(X, N_SI, "Number of special initiation reactions", 0, MONSI, "Monomer Name", MONSISET, UnionFn123144992)

// The reaction keywords in the order of their codes.
#define VQ_FR_CODES(R)                                                                                 \
  R(CI, "CHAIN-INI") R(CP, "PROPAGATION") R(CTA, "CHAT-AGENT") R(CX, "INHIBITION") R(CTM, "CHAT-MON") \
  R(ID, "INIT-DEC") R(SI, "INIT-SP") R(TC, "TERM-COMB") R(TD, "TERM-DIS") R(IDC, "INIT-CAT")          \
  R(CTP, "CHAT-POL") R(CTS, "CHAT-SOL") R(BS, "B-SCISSION") R(SCB, "SC-BRANCH")
// The type sets in the order of their declaration and statements.
#define VQ_FR_SUBSETS(R, X) \
  R(X, ID) R(X, SI) R(X, CI) R(X, CP) R(X, CTM) R(X, CTA) R(X, CX) R(X, TC) R(X, TD) R(X, IDC) R(X, CTP) R(X, CTS) R(X, BS) R(X, SCB)

// The four rate parameters of a type over its set and further index sets; the descriptions of the
// pre-exponential factor and activation energy of most three-index types name the active segment.
#define VQ_FR_ACTIVE ", 1st dimension is active segment"
#define VQ_FR_PLAIN ""
#define VQ_FR_RATE(X, PREFIX, TYPE, CODE, KIND, DESC, ...) \
  X(ARRAY, VQ_ARRAY_##KIND<TYPE>, PREFIX##CODE, DESC, CODE##SET, __VA_ARGS__)
#define VQ_FR_RATES(X, CODE, KIND, WORDS, SUFFIX, ...)                                   \
  VQ_FR_RATE(X, K0_, VQ_POS_LARGE, CODE, KIND, WORDS " pre-exp" SUFFIX, __VA_ARGS__)     \
  VQ_FR_RATE(X, AE_, VQ_ENERGY_ACT, CODE, KIND, WORDS " Act energy" SUFFIX, __VA_ARGS__) \
  VQ_FR_RATE(X, AV_, VQ_VOL_ACT, CODE, KIND, WORDS " Act volume", __VA_ARGS__)           \
  VQ_FR_RATE(X, TR_, VQ_REFTEMP, CODE, KIND, WORDS " Tref", __VA_ARGS__)
// Initiator decomposition, special initiation, and the twelve types after it, in declaration order.
#define VQ_FR_ID_RATES(R, X) R(X, ID, SS, "ID", VQ_FR_PLAIN, INISET)
#define VQ_FR_SI_RATES(R, X) R(X, SI, SSS, "SI", VQ_FR_PLAIN, MONSISET, CINISET)
#define VQ_FR_MAIN_RATES(R, X)                                               \
  R(X, CI, SS, "CI", VQ_FR_PLAIN, MONSET)                                   \
  R(X, CP, SSS, "CP", VQ_FR_ACTIVE, MONSET, MONSET)                         \
  R(X, CTM, SSS, "CTM", VQ_FR_ACTIVE, MONSET, MONSET)                       \
  R(X, TC, SSS, "TC", VQ_FR_ACTIVE, MONSET, MONSET)                         \
  R(X, TD, SSS, "TD", VQ_FR_ACTIVE, MONSET, MONSET)                         \
  R(X, CTA, SSS, "CTA", VQ_FR_ACTIVE, MONSET, AGSET)                        \
  R(X, CX, SSS, "Inhibition", VQ_FR_ACTIVE, MONSET, INHSET)                 \
  R(X, IDC, SSS, "Catalyzed initiation", VQ_FR_ACTIVE, INISET, CATSET)      \
  R(X, CTP, SSS, "CTP", VQ_FR_ACTIVE, MONSET, MONSET)                       \
  R(X, CTS, SSS, "CTS", VQ_FR_ACTIVE, MONSET, SOLSET)                       \
  R(X, BS, SS, "Beta Scission", VQ_FR_PLAIN, MONSET)                        \
  R(X, SCB, SSS, "Short Chain Branching", VQ_FR_ACTIVE, MONSET, MONSET)

#define VQ_FR_ROLE_MEMBERS(X, COUNT, COUNT_DESC, DEFAULT, NAMES, NAMES_DESC, SET, UNION) \
  VQ_POLYMER_ROLE_ROWS(X, COUNT, COUNT_DESC, NAMES, NAMES_DESC, SET)
#define VQ_FR_SUBSET_MEMBER(X, CODE) X(MEMBER, VQ_STRINGSET, CODE##SET, nullptr)

// The reaction table, its switches and the one-code type sets, which every free-radical data
// holder declares alike.
#define VQ_FR_REACTION_TABLE_MEMBERS(X)                                      \
  X(MEMBER, VQ_STRINGPARAMETER, AMON, nullptr)                               \
  X(MEMBER, VQ_STRINGSET, ALLREACTIONS, nullptr)                             \
  X(ARRAY, VQ_ARRAY_S<VQ_STRINGPARAMETER>, RXNCODE, nullptr, ALLREACTIONS)   \
  X(ARRAY, VQ_ARRAY_S<VQ_YESNOHIDE>, REACTION, nullptr, ALLREACTIONS)        \
  X(ARRAY, VQ_ARRAY_S<VQ_STRINGPARAMETER>, RXNARRAY, nullptr, ALLREACTIONS)  \
  X(MEMBER, VQ_STRINGSET, RXNSET, nullptr)                                   \
  VQ_FR_SUBSETS(VQ_FR_SUBSET_MEMBER, X)

// The initiators' data over the set of initiators INI.
#define VQ_FR_INITIATOR_MEMBERS(X, INI)                                                           \
  X(ARRAY, VQ_ARRAY_S<VQ_INTEGERPARAMETER>, NRAD, "Number of radicals formed by initiator", INI) \
  X(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, EFF, "Efficiency factor for initiator decomposition", INI)

// Members 1 to 116, which both free-radical structures declare alike.
#define VQ_FR_COMMON_MEMBERS(X)                                                                            \
  VQ_FR_ROLES(VQ_FR_ROLE_MEMBERS, X)                                                                       \
  X(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                                                               \
  X(ARRAY, VQ_ARRAY_S<VQ_COMPONENTS>, SEGMON, "Monomer-Segment mapping", MONSET)                           \
  VQ_FR_REACTION_TABLE_MEMBERS(X)                                                                          \
  VQ_FR_INITIATOR_MEMBERS(X, INISET)                                                                       \
  VQ_FR_ID_RATES(VQ_FR_RATES, X)                                                                           \
  VQ_FR_SPECIAL(VQ_FR_ROLE_MEMBERS, X)                                                                     \
  VQ_FR_SI_RATES(VQ_FR_RATES, X)                                                                           \
  X(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, A_SI, "SI cini exponent", MONSISET)                               \
  X(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, B_SI, "SI mon exponent", MONSISET)                                \
  X(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, C_SI, "SI hnu exponent", MONSISET)                                \
  X(MEMBER, VQ_POS_LARGE, HNU_SI, "SI radiation")                                                          \
  VQ_FR_MAIN_RATES(VQ_FR_RATES, X)

// The gel effect by category; CORR is the option type of a category's correlation.
#define VQ_FR_GEL_CATEGORY_MEMBERS(X, CORR)                                                 \
  X(ARRAY, VQ_ARRAY_S<VQ_YESNOHIDE>, GELEFFECT, "Diffusion limited reaction?", ALLGELSET) \
  X(ARRAY, VQ_ARRAY_S<VQ_STRINGPARAMETER>, GELARRAY, nullptr, ALLGELSET)                  \
  X(MEMBER, VQ_STRINGSET, GELSET, nullptr)                                                \
  X(ARRAY, VQ_ARRAY_S<CORR>, GELCORR, "Correlation type for Gel effect", GELSET)          \
  X(ARRAY, VQ_ARRAY_SS<VQ_NOTYPE>, GELPARAMS, "Gel effect parameter", GELSET, GELPARAMSET)

#define VQ_FRGLOBAL_MEMBERS(X)                       \
  VQ_FR_COMMON_MEMBERS(X)                            \
  X(MEMBER, VQ_STRINGSET, ALLGELSET, nullptr)        \
  X(MEMBER, VQ_STRINGSET, GELPARAMSET, nullptr)      \
  VQ_FR_GEL_CATEGORY_MEMBERS(X, VQ_GELCORRELATION)

// The rate statements' members, which both free-radical structures declare alike.
#define VQ_FR_RATE_DECLS               \
  int IdRates(Assigner& A, int n);     \
  int SiRates(Assigner& A, int n);     \
  int MainRates(Assigner& A, int n);

class VQ_FRGLOBAL : public VQ_Frame<VQ_FRGLOBAL, VQ_GENERICSTRUCTURE> {
  VQ_CONTAINER(VQ_FRGLOBAL, "Structure", "FRGLOBAL", VQ_FRGLOBAL_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink&) {}

#define VQ_FR_UNION_DECL(X, COUNT, COUNT_DESC, DEFAULT, NAMES, NAMES_DESC, SET, UNION) VQ_SetValue& UNION();
  VQ_FR_ROLES(VQ_FR_UNION_DECL, )
  VQ_FR_SPECIAL(VQ_FR_UNION_DECL, )
#undef VQ_FR_UNION_DECL
  VQ_SetValue& UnionFn123135752();  // the selected reaction codes
  VQ_SetValue& UnionFn116658208();  // the selected gel categories
  VQ_FR_RATE_DECLS
};
