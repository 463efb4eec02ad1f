// The choice lists and the preset tables (240 to 381): agitators column by column, then each
// vessel column in the data sheets' units turned into the base units by the factors as they
// stand, the initiator grades, and the jacket area of the vessel chosen.
#include "pvc_presets.h"

#include "pvc_assign.h"

namespace pvc_assign {

using namespace pvc_presets;

void Choices(Assigner& A, P& m) {
  A.val(240, m.IMPELLERSET, VQ_StrSetValue(kImpellers));
  A.val(241, m.REACTORSIZESET, VQ_StrSetValue(kReactorSizes));
  A.val(242, m.REACTORSIZE.VALID(), m.REACTORSIZESET.v());
  A.val(243, m.REACTORSIZE, "Custom");
  A.val(244, m.IMPELLERTYPE.VALID(), m.IMPELLERSET.v());
  A.val(245, m.IMPELLERTYPE, "Custom");
  A.val(246, m.HEATTRANSFERMODEL.VALID(), VQ_StrSetValue(kHeatTransferModels));
  A.val(247, m.HEATTRANSFERMODEL, "Duty Only");
  A.val(248, m.BAFFLES, "No");
  A.val(249, m.JACKETMODEL.VALID(), VQ_StrSetValue(kJacketModels));
  A.val(250, m.JACKETMODEL, "Instantaneous");
}

// The elements are named in capitals; the arrays find them whatever the case of their sets.
void Presets(Assigner& A, P& m) {
  for (int k = 0; k < kAgitatorCount; ++k) A.val(kFimp + k, m.DBFIMP(kAgitators[k].name), kAgitators[k].f);
  for (int k = 0; k < kAgitatorCount; ++k) A.val(kAimp + k, m.DBAIMP(kAgitators[k].name), kAgitators[k].a);
  for (int k = 0; k < kAgitatorCount; ++k) A.val(kBimp + k, m.DBBIMP(kAgitators[k].name), kAgitators[k].b);
  A.val(kGalToM3, m.GAL_TO_M3, 0.0037854118);
  for (int k = 0; k < kVesselCount; ++k)
    A.val(kVolume + k, m.DBVSTD(kVessels[k].name), m.GAL_TO_M3.v() * kVessels[k].gallons);
  A.val(kFtToM, m.FT_TO_M, 0.3048);
  for (int k = 0; k < kVesselCount; ++k)
    A.val(kDiameter + k, m.DBDSTD(kVessels[k].name), m.FT_TO_M.v() * kVessels[k].diameter);
  for (int k = 0; k < kVesselCount; ++k)
    A.val(kHeight + k, m.DBHSTD(kVessels[k].name), m.FT_TO_M.v() * kVessels[k].height);
  for (int k = 0; k < kVesselCount; ++k) A.val(kSpeed + k, m.DBRPM(kVessels[k].name), kVessels[k].rpm);
  for (int k = 0; k < kVesselCount; ++k)
    A.val(kImpeller + k, m.DBDIMP(kVessels[k].name), m.FT_TO_M.v() * kVessels[k].impeller);
  // A grade the database does not list has no element: the host refuses and records its two.
  for (int k = 0; k < kGradeCount; ++k) {
    A.val(kGrade + 2 * k, m.DBAINI(kGrades[k].name), kGrades[k].a);
    A.val(kGrade + 2 * k + 1, m.DBEINI(kGrades[k].name), kGrades[k].e);
  }
  const char* vessel = m.REACTORSIZE.v();
  const double d = m.DBDSTD(vessel).v(), h = m.DBHSTD(vessel).v();
  A.val(kJacketArea, m.JAREA, 2.16335 * (d * d) + m.PI.v() * d * (h - 0.5 * d));
}

}  // namespace pvc_assign
