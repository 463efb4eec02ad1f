// The free-radical data with numbered gel correlations: the members of the first free-radical
// structure, a gel number for every reaction, the correlations by number and one switch for all.
#pragma once
#include "frglobal.h"

// A reaction's gel number has the index sets of its type's rate parameters.
#define VQ_FR_GEL_NUMBER(X, CODE, KIND, WORDS, SUFFIX, ...) \
  X(ARRAY, VQ_ARRAY_##KIND<VQ_INTEGERPARAMETER>, GEL_##CODE, "Gel effect term", CODE##SET, __VA_ARGS__)
#define VQ_FR_GEL_NUMBERS(X)                                                                     \
  X(ARRAY, VQ_ARRAY_SS<VQ_INTEGERPARAMETER>, GEL_EFF, "Gel effect term", IDSET, INISET)         \
  VQ_FR_ID_RATES(VQ_FR_GEL_NUMBER, X)                                                            \
  VQ_FR_SI_RATES(VQ_FR_GEL_NUMBER, X)                                                            \
  VQ_FR_MAIN_RATES(VQ_FR_GEL_NUMBER, X)

#define VQ_FRGLOBAL2_MEMBERS(X)                                                                          \
  VQ_FR_COMMON_MEMBERS(X)                                                                                \
  VQ_FR_GEL_NUMBERS(X)                                                                                   \
  X(MEMBER, VQ_INTEGERPARAMETER, NGEL, "Number of gel effect correlations")                              \
  X(MEMBER, VQ_INTEGERSET, GELIDSET, nullptr)                                                            \
  X(MEMBER, VQ_STRINGSET, GELPARAMSET, nullptr)                                                          \
  X(ARRAY, VQ_ARRAY_I<VQ_CORRTYPES>, GELCORRELATION, "Correlation type for Gel effect", GELIDSET)        \
  X(ARRAY, VQ_ARRAY_IS<VQ_NOTYPE>, GELPARAMETERS, "Gel effect parameter", GELIDSET, GELPARAMSET)         \
  X(MEMBER, VQ_YESNO, GELEFFECTS, "Include gel effects")                                                 \
  X(MEMBER, VQ_STRINGSET, ALLGELSET, nullptr)                                                            \
  VQ_FR_GEL_CATEGORY_MEMBERS(X, VQ_CORRTYPES)

class VQ_FRGLOBAL2 : public VQ_Frame<VQ_FRGLOBAL2, VQ_GENERICSTRUCTURE> {
  VQ_CONTAINER(VQ_FRGLOBAL2, "Structure", "FRGLOBAL2", VQ_FRGLOBAL2_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink&) {}

  // The unions, each the counterpart of the first structure's in the same place.
  VQ_SetValue& UnionFn116662608();
  VQ_SetValue& UnionFn116665888();
  VQ_SetValue& UnionFn116668528();
  VQ_SetValue& UnionFn116671288();
  VQ_SetValue& UnionFn109109704();
  VQ_SetValue& UnionFn111471160();
  VQ_SetValue& UnionFn111472360();
  VQ_SetValue& UnionFn111483800();  // the selected reaction codes
  VQ_SetValue& UnionFn111433120();  // the monomers of special initiation
  VQ_SetValue& UnionFn110584624();  // the selected gel categories
  VQ_FR_RATE_DECLS
  int GelNumbers(Assigner& A, int n);
};
