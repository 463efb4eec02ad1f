// The structure's assignments: the first free-radical structure's 160 statements, then the gel
// numbers, the numbered correlations and the gel block by category under new numbers.
#include "frglobal2.h"

#include "free_radical_assign.h"

namespace {
namespace frglobal2 {

// Fills the structure through numbered statements: helpers shared with the first structure come
// first, and the gel part goes on from 161. The helpers reach this class's set unions through
// kUnions, a table of pointers to the member functions defined at the end. The pointers share one
// type, so an entry in the wrong place would still compile.
const vq_polymer::FreeRadicalUnions<VQ_FRGLOBAL2> kUnions{
    {&VQ_FRGLOBAL2::UnionFn116662608, &VQ_FRGLOBAL2::UnionFn116665888, &VQ_FRGLOBAL2::UnionFn116668528,
     &VQ_FRGLOBAL2::UnionFn116671288, &VQ_FRGLOBAL2::UnionFn109109704, &VQ_FRGLOBAL2::UnionFn111471160,
     &VQ_FRGLOBAL2::UnionFn111472360},
    &VQ_FRGLOBAL2::UnionFn111433120,
    &VQ_FRGLOBAL2::UnionFn111483800,
    &VQ_FRGLOBAL2::UnionFn110584624};

}  // namespace frglobal2
}  // namespace

void VQ_FRGLOBAL2::AssignValues(Assigner& A) {
  A.TwoPass([&] { vq_polymer::FreeRadicalIndexSets(A, *this); },
            [&] {
              vq_polymer::FreeRadicalRolesAndReactions(A, *this, frglobal2::kUnions);
              vq_polymer::FreeRadicalRates(A, *this, frglobal2::kUnions);
              // Uses one number for GEL_EFF and fourteen for the reaction lists, so the next free
              // one is 161 + 15 = 176. The returned number is not read, so the literals below must
              // move by hand if a list grows.
              GelNumbers(A, 161);
              A.val(176, GELIDSET, VQ_IntSetValue(1, NGEL.v()));
              A.val(177, GELPARAMSET, VQ_StrSetValue(vq_polymer::kGelParameters));
              // Stands after both index sets because the parameters are laid out over them.
              // Numbers 178 and 179 are kept for this call, hence 180 next.
              vq_polymer::RateStatements(A, 178, true, GELPARAMETERS, GELIDSET, GELPARAMSET);
              A.val(180, ALLGELSET, VQ_StrSetValue(vq_polymer::kGelCategories));
              vq_polymer::GelCategories(A, 181, *this, frglobal2::kUnions);
            });
}

VQ_FR_RATE_FUNCTIONS(VQ_FRGLOBAL2)

// Statements 161 to 175: every gel number starts at 0, no gel effect.
#define VQ_FR_GEL_STATEMENT(X, CODE, KIND, WORDS, SUFFIX, ...) \
  vq_polymer::ZeroStatement(A, n++, GEL_##CODE, CODE##SET, __VA_ARGS__);
int VQ_FRGLOBAL2::GelNumbers(Assigner& A, int n) {
  vq_polymer::ZeroStatement(A, n++, GEL_EFF, IDSET, INISET);
  // The row macro ignores its first argument, so it is left empty here; the rows rely on the names
  // A and n of this function.
  VQ_FR_ID_RATES(VQ_FR_GEL_STATEMENT, )
  VQ_FR_SI_RATES(VQ_FR_GEL_STATEMENT, )
  VQ_FR_MAIN_RATES(VQ_FR_GEL_STATEMENT, )
  return n;
}

VQ_FR_UNION_DEF(VQ_FRGLOBAL2, NINI, 1, INITIATOR, INISET, UnionFn116662608)
VQ_FR_UNION_DEF(VQ_FRGLOBAL2, NAG, 0, AGENT, AGSET, UnionFn116665888)
VQ_FR_UNION_DEF(VQ_FRGLOBAL2, NINH, 0, INHIBITOR, INHSET, UnionFn116668528)
VQ_FR_UNION_DEF(VQ_FRGLOBAL2, NCINI, 0, COINITIATOR, CINISET, UnionFn116671288)
VQ_FR_UNION_DEF(VQ_FRGLOBAL2, NMON, 0, MONOMER, MONSET, UnionFn109109704)
VQ_FR_UNION_DEF(VQ_FRGLOBAL2, NCAT, 0, CATALYST, CATSET, UnionFn111471160)
VQ_FR_UNION_DEF(VQ_FRGLOBAL2, NSOL, 0, SOLVENT, SOLSET, UnionFn111472360)
VQ_FR_UNION_DEF(VQ_FRGLOBAL2, N_SI, 0, MONSI, MONSISET, UnionFn111433120)

VQ_FR_SELECTED_UNIONS(VQ_FRGLOBAL2, UnionFn111483800, UnionFn110584624)
