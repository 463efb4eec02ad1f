// The free-radical kinetics of the PVC reactor, held once per phase: the catalogue of the fourteen
// reaction types with their rate parameters, the initiator data and the gel effect by category,
// whose factors it computes itself. It holds the mechanism FRM, whose handles name its members;
// the species sets, conditions and properties are the reactor's, reached by name.
#pragma once
#include "models/polymer/frglobal.h"
#include "models/polymer/pvc_frmech/pvc_frmech.h"

// A rate family's four arrays over its type set and the holder's sets after it.
#define VQ_PVC_FR_HELD1(a) *a
// The holder's sets are EXTERNAL rows, reached through a handle, so the star is added here and the
// rate lists below can give bare set names.
#define VQ_PVC_FR_HELD2(a, b) *a, *b
// Returns its third argument whatever it is; the selection rests wholly on how far the caller's
// arguments push the candidates to the right.
#define VQ_PVC_FR_PICK(_1, _2, N, ...) N
// Chooses the helper by argument count. With (INISET) the third argument of the pick is
// VQ_PVC_FR_HELD1; with (MONSET, CINISET) both candidates move one place and it is
// VQ_PVC_FR_HELD2, giving *MONSET, *CINISET. A third set would itself land in the third place and
// be taken for the macro name, so a family with three holder's sets needs another helper and a
// longer pick.
#define VQ_PVC_FR_HELD(...) VQ_PVC_FR_PICK(__VA_ARGS__, VQ_PVC_FR_HELD2, VQ_PVC_FR_HELD1)(__VA_ARGS__)
// X is applied to the family's arrays, which lets one list serve twice: the member table passes
// ROW to declare them, and the rate methods pass VQ_FR_RATE_STATEMENT to give them values. An edit
// to a family therefore changes both the members and the statement numbers.
#define VQ_PVC_FR_RATES(X, CODE, KIND, WORDS, SUFFIX, ...) \
  VQ_FR_RATES(X, CODE, KIND, WORDS, SUFFIX, VQ_PVC_FR_HELD(__VA_ARGS__))
// Initiator decomposition, spontaneous initiation (over the monomers, not those of special
// initiation) and the twelve types after it, in declaration order.
#define VQ_PVC_FR_ID_RATES(X) VQ_FR_ID_RATES(VQ_PVC_FR_RATES, X)
// Three indexes, hence SSS: the name within the type's own set, the monomer and the member of
// CINISET. VQ_PVC_FRMECH declares AE_SI, AV_SI, K0_SI and TR_SI with the same rank, so the two
// must change together. The family stands apart from the main list because A_SI, B_SI, C_SI and
// HNU_SI follow it, both in the table and in the assignments.
#define VQ_PVC_FR_SI_RATES(X) VQ_PVC_FR_RATES(X, SI, SSS, "SI", VQ_FR_PLAIN, MONSET, CINISET)
// At six statements a family, the twelve types take 56 to 127, and AssignValues goes on with a
// literal 128 for ALLGELSET. A type added here would run into that number unless the later ones
// are moved up.
#define VQ_PVC_FR_MAIN_RATES(X) VQ_FR_MAIN_RATES(VQ_PVC_FR_RATES, X)

// EXTERNAL rows are used with a star in the methods (*T, *PHIP), this class's own members without
// (TK, XP). Many names are also EXTERNAL rows of VQ_PVC_FRMECH, such as TK, TAU, BETA, GF and
// RATES, so a rename or a change of type has to be made in both tables. GF is dimensioned over
// ALLGELSET, not over the selection, so an unselected category still has an element for Eqns to
// fix at 1.
#define VQ_PVC_FREERADICAL_MEMBERS(ROW)                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, XPC, nullptr)                                             \
  ROW(EXTERNAL, VQ_STRINGSET, AGSET)                                                      \
  ROW(EXTERNAL, VQ_STRINGSET, ATTS)                                                       \
  ROW(EXTERNAL, VQ_STRINGSET, CATSET)                                                     \
  ROW(EXTERNAL, VQ_POS_LARGE, CHI)                                                        \
  ROW(EXTERNAL, VQ_STRINGSET, CINISET)                                                    \
  ROW(EXTERNAL, VQ_PERCENT, CONVERSION)                                                   \
  ROW(EXTERNAL, VQ_STRINGSET, INHSET)                                                     \
  ROW(EXTERNAL, VQ_STRINGSET, INISET)                                                     \
  ROW(EXTERNAL, VQ_POS_LARGE, KTC)                                                        \
  ROW(EXTERNAL, VQ_LIQFRACTION, LF1)                                                      \
  ROW(EXTERNAL, VQ_HOLDUP_MOL_LIQ, MLP)                                                   \
  ROW(EXTERNAL, VQ_STRINGSET, MONSET)                                                     \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS)                                            \
  ROW(EXTERNAL, VQ_PRESSURE, P)                                                           \
  ROW(EXTERNAL, VQ_FRACTION, PHIP)                                                        \
  ROW(EXTERNAL, VQ_FRACTION, PHIPC)                                                       \
  ROW(EXTERNAL, VQ_STRINGSET, POLYATTSEL)                                                 \
  ROW(EXTERNAL, VQ_STRINGSET, POLYMER)                                                    \
  ROW(EXTERNAL, VQ_DENS_MOL_LIQ, RHOL)                                                    \
  ROW(EXTERNAL, VQ_DENS_MOL, RHOP)                                                        \
  ROW(EXTERNAL, VQ_STRINGSET, SEGATTS)                                                    \
  ROW(EXTERNAL, VQ_STRINGSET, SEGMENTS)                                                   \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_STRINGPARAMETER>, SEGMON)                                   \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_SEG_MASS>, SFLOWC)                                          \
  ROW(EXTERNAL, VQ_SMOM_MASS, SMOMC)                                                      \
  ROW(EXTERNAL, VQ_STRINGSET, SOLSET)                                                     \
  ROW(EXTERNAL, VQ_TEMPERATURE, T)                                                        \
  ROW(EXTERNAL, VQ_VOLUME, VP)                                                            \
  ROW(EXTERNAL, VQ_ARRAY_S<VQ_MOLEFRACTION>, X)                                           \
  ROW(EXTERNAL, VQ_ZMOM_MASS, ZMOMC)                                                      \
  VQ_FR_REACTION_TABLE_MEMBERS(ROW)                                                       \
  VQ_FR_INITIATOR_MEMBERS(ROW, *INISET)                                                   \
  VQ_PVC_FR_ID_RATES(ROW)                                                                 \
  VQ_PVC_FR_SI_RATES(ROW)                                                                 \
  ROW(MEMBER, VQ_REALPARAMETER, A_SI, "SI cini exponent")                                 \
  ROW(MEMBER, VQ_REALPARAMETER, B_SI, "SI mon exponent")                                  \
  ROW(MEMBER, VQ_REALPARAMETER, C_SI, "SI hnu exponent")                                  \
  ROW(MEMBER, VQ_POS_LARGE, HNU_SI, "SI radiation")                                       \
  VQ_PVC_FR_MAIN_RATES(ROW)                                                               \
  ROW(MEMBER, VQ_STRINGSET, ALLGELSET, nullptr)                                           \
  ROW(MEMBER, VQ_STRINGSET, GELPARAMSET, nullptr)                                         \
  VQ_FR_GEL_CATEGORY_MEMBERS(ROW, VQ_GELCORRELATION)                                      \
  ROW(MEMBER, VQ_MASSFRACTION, XP, nullptr)                                               \
  ROW(MEMBER, VQ_POS_LARGE, TAU, nullptr)                                                 \
  ROW(MEMBER, VQ_POS_LARGE, BETA, nullptr)                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REACTION>, RATES, nullptr, ComponentList())                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRATES>, RSCALAR, nullptr, *ATTS)                         \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRATES>, RSEG, nullptr, *SEGMENTS, *SEGATTS)             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, POLSCALAR, nullptr, *ATTS)                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRIBUTES>, POLSEG, nullptr, *SEGMENTS, *SEGATTS)         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, GF, "Gel effect factor", ALLGELSET)                 \
  ROW(MEMBER, VQ_POS_LARGE, GFCALC, nullptr)                                              \
  ROW(MEMBER, VQ_TEMPERATURE_ABS, TK, nullptr)                                            \
  ROW(MEMBER, VQ_PVC_FRMECH, FRM, nullptr)                                                \
  ROW(MEMBER, VQ_FRACTION, PHIPMAX, nullptr)                                              \
  ROW(MEMBER, VQ_FRACTION, PHIPMIN, nullptr)                                              \
  ROW(MEMBER, VQ_FRACTION, PHIPLIM, nullptr)                                              \
  ROW(MEMBER, VQ_FRACTION, AV, nullptr)                                                   \
  ROW(MEMBER, VQ_FRACTION, VFMAX, nullptr)                                                \
  ROW(MEMBER, VQ_FRACTION, VFP_, nullptr)                                                 \
  ROW(MEMBER, VQ_REALPARAMETER, VFBW, nullptr)                                            \
  ROW(MEMBER, VQ_REALPARAMETER, PI, nullptr)                                              \
  ROW(MEMBER, VQ_REALPARAMETER, TGM, nullptr)                                             \
  ROW(MEMBER, VQ_POS_LARGE, TGP, nullptr)                                                 \
  ROW(MEMBER, VQ_POS_LARGE, GF1, nullptr)                                                 \
  ROW(MEMBER, VQ_POS_LARGE, GF2, nullptr)                                                 \
  ROW(MEMBER, VQ_POS_LARGE, GF3, nullptr)                                                 \
  ROW(MEMBER, VQ_POS_LARGE, GFD, nullptr)                                                 \
  ROW(MEMBER, VQ_POS_LARGE, GFRD, nullptr)                                                \
  ROW(MEMBER, VQ_VOLUME, VPP, nullptr)                                                    \
  ROW(MEMBER, VQ_REALPARAMETER, ALPHA_M, nullptr)                                         \
  ROW(MEMBER, VQ_REALPARAMETER, ALPHA_P, nullptr)                                         \
  ROW(MEMBER, VQ_POS_LARGE, ASTAR, nullptr)                                               \
  ROW(MEMBER, VQ_POS_LARGE, BSTAR, nullptr)                                               \
  ROW(MEMBER, VQ_POS_LARGE, VFM, nullptr)                                                 \
  ROW(MEMBER, VQ_POS_LARGE, VFP, nullptr)                                                 \
  ROW(MEMBER, VQ_POS_LARGE, VFCT, nullptr)                                                \
  ROW(MEMBER, VQ_POS_LARGE, VFCP, nullptr)                                                \
  ROW(MEMBER, VQ_REALPARAMETER, EPS, nullptr)                                             \
  ROW(MEMBER, VQ_MOLEFRACTION, XCALC, nullptr)                                            \
  ROW(MEMBER, VQ_REALPARAMETER, A_RD, nullptr)

// Kinetics and mechanism depend on each other: FRM takes TK, GF and the rate parameters from here,
// while the termination gel effect reads FRM's K_CP and CONC back to form GFRD. Neither side can
// be changed without checking the other.
class VQ_PVC_FREERADICAL : public VQ_Frame<VQ_PVC_FREERADICAL, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_PVC_FREERADICAL, "Model", "PVC_FREERADICAL", VQ_PVC_FREERADICAL_MEMBERS)
  void SetDims() override;
  // Statement numbers are partly literal and partly counted: IdRates starts at 39 and returns 45,
  // SiRates takes that and ends before 51, where the literals resume. HNU_SI is given 0 and then
  // marked fixed, so it counts as an input and not as an unknown.
  void AssignValues(Assigner& A);
  // Each equation is written as a residual that is zero when the relation holds. With T at 70, TK
  // is 343.15; the free volume is then 0.025 + 0.0009981 * (343.15 - 70), about 0.298, for the
  // monomer and 0.025 + 0.000547 * (343.15 - 360.25), about 0.0156, for the polymer, weighted by
  // PHIP. Groups 3 and 4 are stated only when a selected category needs them, and must come with
  // GelFactor's use of VFP, GF2 and VFCP.
  void Eqns(EquationSink& s);

  // Passed to ReactionTable inside a lambda, so the union is formed when ReactionTable asks for it
  // and not while AssignValues is still building the arguments.
  VQ_SetValue& UnionFn183374616();  // the codes of the selected reaction types
  // Passed to GelCategories in the same deferred way. The split between selected and unselected
  // categories decides which GF elements Eqns fixes at 1 and which go to GelFactor, so each
  // category name must be spelt as in ALLGELSET, letter case aside.
  VQ_SetValue& UnionFn183466048();  // the selected gel categories

 private:
  // Brings in IdRates, SiRates and MainRates. Each takes the number of its first statement and
  // returns the one after its last, so calls can be chained; the result of MainRates is dropped
  // because a literal number follows it.
  VQ_FR_RATE_DECLS
  void GelFactor(EquationSink& s, const char* category);
};

// The reactor holds the kinetics in arrays of one element per phase; it makes their handles.
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_PVC_FREERADICAL>)
