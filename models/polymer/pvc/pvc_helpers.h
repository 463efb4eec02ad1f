// The reactor's exported helpers as tables: its 18 sums, each a row of its lists (the same
// row gives the SIGMA list of the equation that holds it), and its 6 unions over counted ranges.
// The class declares them with VQ_PVC_HELPERS.
#pragma once
#include "sums.h"

// X(number, (iterators), row); the rows are pvc_sums::kLists. Equal rows are separate members.
#define VQ_PVC_SUMS(X)                                                                                       \
  X(263045584, (), kLists[SEG_SFRAC_MW]) X(263048464, (S), kLists[FEED_Z]) X(263054984, (), kLists[FEED_H]) \
  X(263069264, (), kLists[SEG_MW_SFRAC]) X(263122128, (S), kLists[MON_MMC]) X(263122160, (), kLists[MC])     \
  X(263128208, (), kLists[MMC]) X(263128368, (S), kLists[SIDE_RATE]) X(263129296, (), kLists[ZM])           \
  X(263136656, (), kLists[MSG]) X(263137424, (), kLists[MSG]) X(263139696, (), kLists[XP])                  \
  X(263140784, (), kLists[ZM]) X(263140880, (), kLists[MMC]) X(263783424, (S), kLists[SFLOWC])              \
  X(263784064, (), kLists[SFLOWC]) X(263784480, (), kLists[MSG_SFLOW]) X(263785472, (), kLists[SFLOWC])

// X(number, count, names): the union of the texts of names(1..count).
#define VQ_PVC_NAME_UNIONS(X) \
  X(231852048, NINI, INITIATOR) X(231853928, NAG, AGENT) X(231854168, NINH, INHIBITOR) X(231856688, NMON, MONOMER) \
  X(232467088, DBNINI, DBINITIATOR)
#define VQ_PVC_UNION_DECLARE(N, ...) VQ_SetValue& UnionFn##N();

// The chain lengths' union, of the integers of RARRAY, stands beside the five of names.
#define VQ_PVC_HELPERS                              \
  VQ_PVC_SUMS(VQ_SIGMA_DECLARE)                     \
  VQ_PVC_NAME_UNIONS(VQ_PVC_UNION_DECLARE)          \
  VQ_SetValue& UnionFn232148408();
