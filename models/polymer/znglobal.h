// The data of a multi-site catalyst polymerisation scheme, held once per named instance: the
// components in each role, segments, sites, the 28 reaction switches and every rate parameter.
#pragma once
#include "polymer_global.h"

// The ten component roles: count, its description, default, the names, their description, the
// set of the names and the union that builds it.
#define VQ_ZN_ROLES(R, X)                                                                                    \
  R(X, NCAT, "Number of catalysts", 1, CATALYST, "Catalyst Name", CATSET, UnionFn110589864)                   \
  R(X, NCOCAT, "Number of co-catalysts", 0, COCATALYST, "Co-catalyst Name", COCATSET, UnionFn110593584)       \
  R(X, NMON, "Number of Monomers", 1, MONOMER, "Monomer Name", MONSET, UnionFn110595184)                      \
  R(X, NH2, "Number of hydrogens", 0, HYDROGEN, "Hydrogen Name", H2SET, UnionFn110598024)                     \
  R(X, NPOI, "Number of poisons", 0, POISON, "Poison Name", POISET, UnionFn110600504)                         \
  R(X, NPRECAT, "Number of pre-catalysts", 0, PRECATALYST, "Pre-catalyst Name", PRECATSET, UnionFn110603024)  \
  R(X, NSOL, "Number of Solvents", 0, SOLVENT, "Solvent Name", SOLSET, UnionFn110604584)                      \
  R(X, NAG, "Number of Agents", 0, AGENT, "Agent Name", AGSET, UnionFn110608224)                              \
  R(X, NDONOR, "Number of donors", 0, DONOR, "Donor Name", DONSET, UnionFn110608984)                          \
  R(X, NBYP, "Number of byproducts", 0, BYPRODUCT, "Byproduct Name", BYPSET, UnionFn110611064)

// The 28 reaction types in the order of their codes: code, keyword, the words of the rate
// parameters' descriptions, the arrays' kind, which arrays it has, and the index sets after its
// subset. STD: K0_, AE_, ORD_, TR_; CT adds TDBF_; SSD has no ORD_; SAC writes "Co-cat" in two.
// Four parts, so that the rate statements of each make one function of about forty.
#define VQ_ZN_REACTIONS_A(R, X) \
  R(X, SSA, "ACT-SPON", "spont site act", SIS, STD, SITES, CATSET)                 \
  R(X, SAC, "ACT-COCAT", "site act by co-cat", SISS, SAC, SITES, CATSET, COCATSET) \
  R(X, SAE, "ACT-EDONOR", "site act by edonor", SISS, STD, SITES, CATSET, DONSET)  \
  R(X, SAH, "ACT-H2", "site act by hydrogen", SISS, STD, SITES, CATSET, H2SET)     \
  R(X, SAM, "ACT-MON", "site act by monomer", SISS, STD, SITES, CATSET, MONSET)    \
  R(X, CI, "CHAIN-INI", "chain-init", SIS, STD, SITES, MONSET)                     \
  R(X, CP, "PROPAGATION", "chain prop", SISS, STD, SITES, MONSET, MONSET)         
// Every row here has the CT shape and so five arrays, 35 in all, against 28 in part A. A row's
// place also counts: RatesB starts at the number RatesA returns, so moving a row renumbers the
// rate statements after it.
#define VQ_ZN_REACTIONS_B(R, X) \
  R(X, CTM, "CHAT-MON", "chain tran monomer", SISS, CT, SITES, MONSET, MONSET)    \
  R(X, CTA, "CHAT-AGENT", "chain tran agent", SISS, CT, SITES, MONSET, AGSET)     \
  R(X, CTS, "CHAT-SOL", "chain tran solvent", SISS, CT, SITES, MONSET, SOLSET)    \
  R(X, CTC, "CHAT-COCAT", "chain tran co-cat", SISS, CT, SITES, MONSET, COCATSET) \
  R(X, CTH, "CHAT-H2", "chain tran hydrogen", SISS, CT, SITES, MONSET, H2SET)     \
  R(X, CTE, "CHAT-EDONOR", "chain tran donor", SISS, CT, SITES, MONSET, DONSET)   \
  R(X, SCT, "CHAT-SPON", "spont chain tran", SIS, CT, SITES, MONSET)             
// SSD has kind SI: its arrays run over SSDSET and SITES alone, with no component set. With its
// three arrays beside the other five rows' four, this part holds 23.
#define VQ_ZN_REACTIONS_C(R, X) \
  R(X, SDP, "DEACT-POISON", "site deact poison", SIS, STD, SITES, POISET)  \
  R(X, SDC, "DEACT-COCAT", "site deact co-cat", SIS, STD, SITES, COCATSET) \
  R(X, SDM, "DEACT-MON", "site deact monomer", SIS, STD, SITES, MONSET)    \
  R(X, SDE, "DEACT-EDONOR", "site deact donor", SIS, STD, SITES, DONSET)   \
  R(X, SDH, "DEACT-H2", "site deact hydrogen", SIS, STD, SITES, H2SET)     \
  R(X, SSD, "DEACT-SPON", "spont site deact", SI, SSD, SITES)             
#define VQ_ZN_REACTIONS_D(R, X) \
  R(X, CCP, "COCAT-POISON", "co-cat poison", SSS, STD, COCATSET, POISET)                  \
  R(X, SIH, "FSINH-H2", "site inhib by hydrogen", SIS, STD, SITES, H2SET)                 \
  R(X, SRH, "RSINH-H2", "reverse site inhib by hydrogen", SIS, STD, SITES, H2SET)         \
  R(X, SIP, "FSINH-POISON", "site inhib by poison", SIS, STD, SITES, POISET)              \
  R(X, SRP, "RSINH-POISON", "reverse site inhib by poison", SIS, STD, SITES, POISET)      \
  R(X, TDB, "TDB-POLY", "term double bond propagation", SISS, STD, SITES, MONSET, TDBSEG) \
  R(X, ATA, "ATACT-PROP", "atactic prop", SISS, STD, SITES, MONSET, MONSET)               \
  R(X, ACC, "CAT-ACTIVATE", "catalyst activation", SSS, STD, PRECATSET, CATSET)          
// The parts stand in the order AssignValues chains RatesA to RatesD. The 28 rows also fix the
// numbers before the rates: codes start at 48 and switches at 76, subsets at 80 and rates at 108.
// A new row shifts all of these, and the 288 the static_assert checks.
#define VQ_ZN_REACTIONS(R, X) VQ_ZN_REACTIONS_A(R, X) VQ_ZN_REACTIONS_B(R, X) VQ_ZN_REACTIONS_C(R, X) VQ_ZN_REACTIONS_D(R, X)

// DEFAULT and UNION make no member; the assignments take them from the same row.
#define VQ_ZN_ROLE_MEMBERS(X, COUNT, COUNT_DESC, DEFAULT, NAMES, NAMES_DESC, SET, UNION) \
  VQ_POLYMER_ROLE_ROWS(X, COUNT, COUNT_DESC, NAMES, NAMES_DESC, SET)
// The pasted name, such as SACSET, is the first index set of that type's rate arrays, and the
// assignments pair it with the text "SAC" from the same row.
#define VQ_ZN_SUBSET_MEMBER(X, CODE, KEYWORD, WORDS, KIND, SHAPE, ...) X(MEMBER, VQ_STRINGSET, CODE##SET, nullptr)

// A rate-parameter array over the type's subset and its further index sets.
#define VQ_ZN_RATE(X, PREFIX, TYPE, CODE, KIND, DESC, ...) \
  X(ARRAY, VQ_ARRAY_##KIND<TYPE>, PREFIX##CODE, DESC, CODE##SET, __VA_ARGS__)
// WORDS must be a string literal, since it is joined to the prefix by literal concatenation. For
// SSA the first line gives K0_SSA, a VQ_ARRAY_SIS<VQ_POS_LARGE> described "Pre-exp spont site act"
// over SSASET, SITES and CATSET. The order of the lines is the order of the rate statements.
#define VQ_ZN_RATES_STD(X, CODE, KIND, WORDS, ...)                                  \
  VQ_ZN_RATE(X, K0_, VQ_POS_LARGE, CODE, KIND, "Pre-exp " WORDS, __VA_ARGS__)       \
  VQ_ZN_RATE(X, AE_, VQ_ENERGY_ACT, CODE, KIND, "Eact " WORDS, __VA_ARGS__)         \
  VQ_ZN_RATE(X, ORD_, VQ_POS_LARGE, CODE, KIND, "Order " WORDS, __VA_ARGS__)        \
  VQ_ZN_RATE(X, TR_, VQ_REFTEMP, CODE, KIND, "Tref " WORDS, __VA_ARGS__)
#define VQ_ZN_RATES_CT(X, CODE, KIND, WORDS, ...)  \
  VQ_ZN_RATES_STD(X, CODE, KIND, WORDS, __VA_ARGS__) \
  VQ_ZN_RATE(X, TDBF_, VQ_POS_LARGE, CODE, KIND, "Fraction of this reaction generating TDBs", __VA_ARGS__)
// With no ORD_SSD declared, the kinetics' lists for SSD use the forms without an order.
#define VQ_ZN_RATES_SSD(X, CODE, KIND, WORDS, ...)                            \
  VQ_ZN_RATE(X, K0_, VQ_POS_LARGE, CODE, KIND, "Pre-exp " WORDS, __VA_ARGS__) \
  VQ_ZN_RATE(X, AE_, VQ_ENERGY_ACT, CODE, KIND, "Eact " WORDS, __VA_ARGS__)   \
  VQ_ZN_RATE(X, TR_, VQ_REFTEMP, CODE, KIND, "Tref " WORDS, __VA_ARGS__)
// The last two descriptions are written out, so a change to the row's WORDS reaches only K0_ and
// AE_.
#define VQ_ZN_RATES_SAC(X, CODE, KIND, WORDS, ...)                                            \
  VQ_ZN_RATE(X, K0_, VQ_POS_LARGE, CODE, KIND, "Pre-exp " WORDS, __VA_ARGS__)                 \
  VQ_ZN_RATE(X, AE_, VQ_ENERGY_ACT, CODE, KIND, "Eact " WORDS, __VA_ARGS__)                   \
  VQ_ZN_RATE(X, ORD_, VQ_POS_LARGE, CODE, KIND, "Order site act by Co-cat", __VA_ARGS__)      \
  VQ_ZN_RATE(X, TR_, VQ_REFTEMP, CODE, KIND, "Tref site act by Co-cat", __VA_ARGS__)
// SHAPE picks the macro by name, so a new shape needs its own VQ_ZN_RATES_ macro. X decides what
// each array becomes: a member, a term of the statement count or a rate statement, all from the
// same rows.
#define VQ_ZN_RATE_MEMBERS(X, CODE, KEYWORD, WORDS, KIND, SHAPE, ...) \
  VQ_ZN_RATES_##SHAPE(X, CODE, KIND, WORDS, __VA_ARGS__)

// The sets named here come before the arrays indexed by them: MONSET before SEGMON, ALLZNREACTIONS
// before the reaction arrays, the subsets before the rates.
#define VQ_ZNGLOBAL_MEMBERS(X)                                                          \
  VQ_ZN_ROLES(VQ_ZN_ROLE_MEMBERS, X)                                                    \
  X(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                                            \
  X(ARRAY, VQ_ARRAY_S<VQ_COMPONENTS>, SEGMON, "Monomer-Segment mapping", MONSET)        \
  X(MEMBER, VQ_COMPONENTS, TDB, "Terminal double bond segment")                         \
  X(MEMBER, VQ_STRINGSET, TDBSEG, nullptr)                                              \
  X(MEMBER, VQ_INTEGERPARAMETER, NSITES, nullptr)                                       \
  X(MEMBER, VQ_INTEGERSET, SITES, nullptr)                                              \
  X(MEMBER, VQ_STRINGSET, ALLZNREACTIONS, nullptr)                                      \
  X(ARRAY, VQ_ARRAY_S<VQ_STRINGPARAMETER>, RXNCODE, nullptr, ALLZNREACTIONS)            \
  X(ARRAY, VQ_ARRAY_S<VQ_STRINGPARAMETER>, RXNARRAY, nullptr, ALLZNREACTIONS)           \
  X(ARRAY, VQ_ARRAY_S<VQ_YESNOHIDE>, REACTION, nullptr, ALLZNREACTIONS)                 \
  X(MEMBER, VQ_STRINGSET, RXNSET, nullptr)                                              \
  VQ_ZN_REACTIONS(VQ_ZN_SUBSET_MEMBER, X)                                               \
  VQ_ZN_REACTIONS(VQ_ZN_RATE_MEMBERS, X)

class VQ_ZNGLOBAL : public VQ_Frame<VQ_ZNGLOBAL, VQ_GENERICSTRUCTURE> {
  VQ_CONTAINER(VQ_ZNGLOBAL, "Structure", "ZNGLOBAL", VQ_ZNGLOBAL_MEMBERS)
  void AssignValues(Assigner& A);
  // The structure states no equations; it only holds assigned data that the kinetics read.
  void Eqns(EquationSink&) {}

// Each union returns a reference to a function-local static, shared by all instances: use or copy
// the result before calling the same union again.
#define VQ_ZN_UNION_DECL(X, COUNT, COUNT_DESC, DEFAULT, NAMES, NAMES_DESC, SET, UNION) VQ_SetValue& UNION();
  VQ_ZN_ROLES(VQ_ZN_UNION_DECL, )
#undef VQ_ZN_UNION_DECL
  VQ_SetValue& UnionFn110627024();

 private:
  // Role k, counted from 0, starts at statement 11 + 3k, so the tenth takes 38 to 40. The union is
  // passed as a callable and is built when asked for, not beforehand.
  void Roles(Assigner& A);
  // Runs after Roles because it loops over MONSET. SEGMENTS is set before it becomes the valid
  // names of SEGMON and TDB, and NSITES before SITES: 3 sites give 1 to 3.
  void SegmentsAndSites(Assigner& A);
  // The order matters: the keywords index the switches, the switches give RXNSET at 79, and RXNSET
  // is split into the subsets from 80 on. A keyword must stand both in its row and in kKeywords.
  void Reactions(Assigner& A);
  // Reactions and UnionFn110627024 both get their switches here, so they work on the same five
  // members.
  vq_polymer::Switches ReactionSwitches();
  // Takes the number of its first statement and returns the one after its last, which the next
  // part starts from. An array takes two numbers if it has a value, otherwise one: 63 of the 118
  // arrays take two, which makes 181 statements, 108 to 288.
  int RatesA(Assigner& A, int n);
  int RatesB(Assigner& A, int n);
  int RatesC(Assigner& A, int n);
  int RatesD(Assigner& A, int n);
};
