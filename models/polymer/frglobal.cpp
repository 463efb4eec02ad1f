// The structure's assignments: its 168 statements, the role index sets in two passes around them.
#include "frglobal.h"

#include "free_radical_assign.h"

namespace {
namespace frglobal {

// The seven roles stand in the order of VQ_FR_ROLES, because role k is paired with roles[k] by
// position alone; a swap would still compile and fill a set from another role's names.
const vq_polymer::FreeRadicalUnions<VQ_FRGLOBAL> kUnions{
    {&VQ_FRGLOBAL::UnionFn123188312, &VQ_FRGLOBAL::UnionFn123189992, &VQ_FRGLOBAL::UnionFn123190592,
     &VQ_FRGLOBAL::UnionFn123192352, &VQ_FRGLOBAL::UnionFn123193352, &VQ_FRGLOBAL::UnionFn123194792,
     &VQ_FRGLOBAL::UnionFn123130992},
    &VQ_FRGLOBAL::UnionFn123144992,
    &VQ_FRGLOBAL::UnionFn123135752,
    &VQ_FRGLOBAL::UnionFn116658208};

}  // namespace frglobal
}  // namespace

void VQ_FRGLOBAL::AssignValues(Assigner& A) {
  A.TwoPass([&] { vq_polymer::FreeRadicalIndexSets(A, *this); },
            [&] {
              vq_polymer::FreeRadicalRolesAndReactions(A, *this, frglobal::kUnions);
              vq_polymer::FreeRadicalRates(A, *this, frglobal::kUnions);
              // Both sets come before GelCategories, whose switches run over ALLGELSET: three
              // switch statements from 163, the selected set at 166, then the parameters.
              A.val(161, ALLGELSET, VQ_StrSetValue(vq_polymer::kGelCategories));
              A.val(162, GELPARAMSET, VQ_StrSetValue(vq_polymer::kGelParameters));
              vq_polymer::GelCategories(A, 163, *this, frglobal::kUnions);
            });
}

// Each member counts on from the n it is given, but FreeRadicalRates passes fixed starts 69, 78
// and 89, so another parameter per type would overlap the numbers that follow.
VQ_FR_RATE_FUNCTIONS(VQ_FRGLOBAL)

#define VQ_FR_UNION(X, COUNT, COUNT_DESC, DEFAULT, NAMES, NAMES_DESC, SET, UNION) \
  VQ_FR_UNION_DEF(VQ_FRGLOBAL, COUNT, DEFAULT, NAMES, SET, UNION)
VQ_FR_ROLES(VQ_FR_UNION, )
VQ_FR_SPECIAL(VQ_FR_UNION, )
#undef VQ_FR_UNION

VQ_FR_SELECTED_UNIONS(VQ_FRGLOBAL, UnionFn123135752, UnionFn116658208)
