// The reactor's exported helpers as tables: its 18 sums, each a row of its lists (the same
// row gives the SIGMA list of the equation that holds it), and its 6 unions over counted ranges.
// The class declares them with VQ_PVC_HELPERS.
#pragma once
#include "sums.h"

// X(number, (iterators), row); the rows are pvc_sums::kLists. Equal rows are separate members.
#define VQ_PVC_SUMS(X)                                  \
  X(263045584, (), kLists[kSegmentFractionWeight])      \
  X(263048464, (S), kLists[kFeedFraction])              \
  X(263054984, (), kLists[kFeedEnthalpy])               \
  X(263069264, (), kLists[kSegmentWeightFraction])      \
  X(263122128, (S), kLists[kMonomerMasses])             \
  X(263122160, (), kLists[kHoldups])                    \
  X(263128208, (), kLists[kMasses])                     \
  X(263128368, (S), kLists[kSideRates])                 \
  X(263129296, (), kLists[kMassFractions])              \
  X(263136656, (), kLists[kSegmentAttributes])          \
  X(263137424, (), kLists[kSegmentAttributes])          \
  X(263139696, (), kLists[kPolymerFractions])           \
  X(263140784, (), kLists[kMassFractions])              \
  X(263140880, (), kLists[kMasses])                     \
  X(263783424, (S), kLists[kSegmentFlows])              \
  X(263784064, (), kLists[kSegmentFlows])               \
  X(263784480, (), kLists[kSegmentFlowAttribute])       \
  X(263785472, (), kLists[kSegmentFlows])

// X(number, count, names): the union of the texts of names(1..count).
#define VQ_PVC_NAME_UNIONS(X)                                                             \
  X(231852048, NINI, INITIATOR) X(231853928, NAG, AGENT) X(231854168, NINH, INHIBITOR) \
  X(231856688, NMON, MONOMER) X(232467088, DBNINI, DBINITIATOR)
#define VQ_PVC_UNION_DECLARE(N, ...) VQ_SetValue& UnionFn##N();

// The chain lengths' union, of the integers of RARRAY, stands beside the five of names.
#define VQ_PVC_HELPERS                              \
  VQ_PVC_SUMS(VQ_SIGMA_DECLARE)                     \
  VQ_PVC_NAME_UNIONS(VQ_PVC_UNION_DECLARE)          \
  VQ_SetValue& UnionFn232148408();
