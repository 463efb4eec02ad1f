// The vessel's instances, its assignments in the order they run, its two unions and its globals.
#include "reactorbase2_assign.h"

VQ_REACTORBASE2_ARRAYS(VQ_INSTANTIATE_ARRAY)

void VQ_REACTORBASE2::AssignValues(Assigner& A) {
  namespace ra = reactorbase2_assign;
  ra::Globals(A, *this);
  A.TwoPass([&] { ra::IndexSets(A, *this); },
            [&] {
              ra::Locals(A, *this);
              ra::Feeds(A, *this);
              ra::Electrolyte(A, *this);
              ra::Heat(A, *this);
              if (!ra::Is(SOLIDSPRESENT, "Yes")) return;
              ra::Substreams(A, *this);
              ra::NcHoldups(A, *this);
              if (ra::NotEmpty(CISOLID) && ra::Is(RTYPE, "CSTR")) ra::CiHoldups(A, *this);
            });
}

VQ_SetValue& VQ_REACTORBASE2::UnionFn169049640() {
  static VQ_SetValue result(WVValue::kSet);
  return vq_frame::UniteRange(result, IN_F.ConnectionSet().v(), [&](const char* c) { return NCARRAY(c).v(); });
}

VQ_SetValue& VQ_REACTORBASE2::UnionFn169051080() {
  static VQ_SetValue result(WVValue::kSet);
  return vq_frame::UniteRange(result, IN_F.ConnectionSet().v(), [&](const char* c) { return CIARRAY(c).v(); });
}

namespace reactorbase2_assign {

// The element lists of the attribute sets are in text order ("ELEM10" before "ELEM2").
void Globals(Assigner& A, S& m) {
  A.val(1, *m.CAUSR1COMPS, VQ_StrSetValue(""));
  A.val(2, *m.CAUSR2COMPS, VQ_StrSetValue(""));
  A.val(3, *m.CAUSR3COMPS, VQ_StrSetValue(""));
  A.val(4, *m.CAUSR4COMPS, VQ_StrSetValue(""));
  A.val(5, *m.CAUSR5COMPS, VQ_StrSetValue(""));
  A.val(6, *m.CAUSRACOMPS, VQ_StrSetValue(""));
  A.val(7, *m.CAUSRATTS,
        VQ_StrSetValue("ELEM1\"ELEM10\"ELEM2\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\""));
  A.val(8, *m.CAUSRBCOMPS, VQ_StrSetValue(""));
  A.val(9, *m.CAUSRCCOMPS, VQ_StrSetValue(""));
  A.val(10, *m.CAUSRDCOMPS, VQ_StrSetValue(""));
  A.val(11, *m.CAUSRECOMPS, VQ_StrSetValue(""));
  A.val(12, *m.DEL_PL, 0.0001);
  A.val(13, *m.DEL_PU, 5.0);
  A.val(14, *m.DELTA_T, 5.0);
  A.val(15, *m.F_MAX, 1000000.0);
  A.val(16, *m.GENANALATTS,
        VQ_StrSetValue("ELEM1\"ELEM10\"ELEM11\"ELEM12\"ELEM13\"ELEM14\"ELEM15\"ELEM16\"ELEM17\"ELEM18\"ELEM19\"ELEM2\""
                       "ELEM20\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\""));
  A.val(17, *m.GENANALCOMPS, VQ_StrSetValue(""));
  A.val(18, *m.GLOBALSTREAMCLASS, "CONVEN");
  A.val(19, *m.GLOBALTIMESCALER, 3600.0);
  A.val(20, *m.KTC, 100.0);
  A.val(21, *m.NINTERVALSCI, 10);
  A.val(22, *m.NINTERVALSNC, 10);
  A.val(23, *m.P_MAX, 500.0);
  A.val(24, *m.P_MIN, 1e-05);
  A.val(25, *m.PI, 3.141593);
  A.val(26, *m.PROXANALATTS, VQ_StrSetValue("ASH\"FC\"MOISTURE\"VM\""));
  A.val(27, *m.PROXANALCOMPS, VQ_StrSetValue(""));
  A.val(28, *m.STRAVAIL, VQ_StrSetValue("Liquid\"Solid\"Vapor\""));
  A.val(29, *m.STREAMCLASSSET,
        VQ_StrSetValue("CONVEN\"MCINCPSD\"MIXCINC\"MIXCIPSD\"MIXCISLD\"MIXNC\"MIXNCPSD\""));
  A.val(30, *m.SULFANALATTS, VQ_StrSetValue("ORGANIC\"PYRITIC\"SULFATE\""));
  A.val(31, *m.SULFANALCOMPS, VQ_StrSetValue(""));
  A.val(32, *m.T_MAX, 9726.85);
  A.val(33, *m.T_MIN, -253.15);
  A.val(34, *m.TOL_MCP, 1e-10);
  A.val(35, *m.UCF13, 0.0001);
  A.val(36, *m.UCF18, 1000000.0);
  A.val(37, *m.UCF6, 0.0036);
  A.val(38, *m.ULTANALATTS, VQ_StrSetValue("ASH\"CARBON\"CHLORINE\"HYDROGEN\"NITROGEN\"OXYGEN\"SULFUR\""));
  A.val(39, *m.ULTANALCOMPS, VQ_StrSetValue(""));
  A.val(40, *m.V_HEEL, -0.001);
}

}  // namespace reactorbase2_assign
