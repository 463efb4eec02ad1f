// Lookups over the call-site tables: the first row whose conditions hold.
#include "call_sites.h"

namespace vq_sites {
namespace {
// An option's text against a row's: equal without regard to case; a row without one takes any.
bool Is(const char* value, const char* row) { return !row || (value && WVValue::CompareCI(value, row) == 0); }

template <class Row, class Holds>
const Row* First(std::span<const Row> rows, Holds holds) {
  for (const Row& r : rows)
    if (holds(r)) return &r;
  return nullptr;
}
}  // namespace

bool Texts::Holds(const char* value) const {
  if (!a) return true;
  return Is(value, a) || (b && Is(value, b));
}

const CompressorCurveSite* FindCompressorCurve(const char* flowVariable, const char* option, const char* curve,
                                               const char* headCalculation, const char* fanLaws) {
  return First<CompressorCurveSite>(kCompressorCurves, [&](const CompressorCurveSite& r) {
    return Is(flowVariable, r.flowVariable) && Is(option, r.option) && Is(curve, r.curve) &&
           Is(headCalculation, r.headCalculation) && Is(fanLaws, r.fanLaws);
  });
}

const UserRateSite* FindUserRate(std::span<const UserRateSite> sites, bool flash, const char* validPhases) {
  return First<UserRateSite>(sites, [&](const UserRateSite& r) { return r.flash == flash && (flash || r.validPhases.Holds(validPhases)); });
}

const StageRateSite* FindStageRate(const char* validPhases, const char* trueComponents) {
  return First<StageRateSite>(kStageRates, [&](const StageRateSite& r) {
    return r.validPhases.Holds(validPhases) && r.trueComponents.Holds(trueComponents);
  });
}

}  // namespace vq_sites
