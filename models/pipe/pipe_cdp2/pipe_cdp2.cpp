// The second lumped pipe's 91 assignments and its segment sums: the globals' defaults, the index
// sets of the property models and the pressure-drop elements, the starting values and bounds
// between the two passes, the polymer sets and the property models' polymer switches.
#include "pipe_cdp2.h"


#include "helpers.h"
#include "models/relief/relief_shared.h"

using Pipe2 = VQ_PIPE_CDP2;

namespace vq_pipe_cdp2 {
namespace {
using namespace vq_pipe;

VQ_Set& Segments(Pipe2& m) { return m.SEGMENTS; }
VQ_REALPARAMETER& Parachor(Pipe2& m, const char* s) { return m.PS(s); }

// Statements 15 to 26: each property model's index set holds 1 when the phases name its pair.
constexpr Selection<Pipe2> kSelections[] = {
    {15, &Pipe2::VQ_PVAPI_SET1, kVapourOnly},
    {16, &Pipe2::VQ_PVAPO_SET1, kVapourOnly},
    {17, &Pipe2::VQ_PLIQI_SET1, kLiquidOnly},
    {18, &Pipe2::VQ_PLIQO_SET1, kLiquidOnly},
    {19, &Pipe2::VQ_PLIQWI_SET1, kLiquidFreeWater},
    {20, &Pipe2::VQ_PLIQWO_SET1, kLiquidFreeWater},
    {21, &Pipe2::VQ_PFLASH2I_SET1, kVapourLiquid},
    {22, &Pipe2::VQ_PFLASH2O_SET1, kVapourLiquid},
    {23, &Pipe2::VQ_PFLASH2WI_SET1, kVapourLiquidFreeWater},
    {24, &Pipe2::VQ_PFLASH2WO_SET1, kVapourLiquidFreeWater},
    {25, &Pipe2::VQ_PFLASH3I_SET1, kThreePhase},
    {26, &Pipe2::VQ_PFLASH3O_SET1, kThreePhase},
};

}  // namespace
}  // namespace vq_pipe_cdp2

const Pipe2::SegmentSum Pipe2::kFlowIn{vq_pipe_cdp2::Segments,
                                       [](Pipe2& m, const char* s) -> VQ_REALVARIABLE& { return m.SFLOWC_IN(s); }};
const Pipe2::SegmentSum Pipe2::kFlowOut{vq_pipe_cdp2::Segments,
                                        [](Pipe2& m, const char* s) -> VQ_REALVARIABLE& { return m.SFLOWC_OUT(s); }};
const Pipe2::SegmentSum Pipe2::kParachorIn{
    .over = vq_pipe_cdp2::Segments,
    .term = [](Pipe2& m, const char* s) -> VQ_REALVARIABLE& { return m.SFLOWC_IN(s); },
    .weight = vq_pipe_cdp2::Parachor};
const Pipe2::SegmentSum Pipe2::kParachorOut{
    .over = vq_pipe_cdp2::Segments,
    .term = [](Pipe2& m, const char* s) -> VQ_REALVARIABLE& { return m.SFLOWC_OUT(s); },
    .weight = vq_pipe_cdp2::Parachor};

// The sums read their own walk of SEGMENTS; the caller's iterator is left where it stands.
double Pipe2::Sigma141405472(VQ_StringSetIter&) { return kFlowIn.Value(*this); }
double Pipe2::Sigma141406072(VQ_StringSetIter&) { return kParachorIn.Value(*this); }
double Pipe2::Sigma141406792(VQ_StringSetIter&) { return kFlowOut.Value(*this); }
double Pipe2::Sigma141407432(VQ_StringSetIter&) { return kParachorOut.Value(*this); }
double Pipe2::Sigma141408352(VQ_StringSetIter&) { return kFlowIn.Value(*this); }
double Pipe2::Sigma141409112(VQ_StringSetIter&) { return kParachorIn.Value(*this); }
double Pipe2::Sigma141410312(VQ_StringSetIter&) { return kParachorOut.Value(*this); }
double Pipe2::Sigma141411552(VQ_StringSetIter&) { return kFlowOut.Value(*this); }

void Pipe2::AssignValues(Assigner& A) {
  vq_pipe::ReversibleGlobals(A, *this);
  A.TwoPass(
      [&] {
        vq_pipe::SelectModels(A, *this, (*VALIDPHASES).v(), vq_pipe_cdp2::kSelections);
        A.set(27, VQ_PCALC_SET1, VQ_IntSetValue("1\":2\""));
      },
      [&] {
        Settings(A);
        PolymerSwitches(A);
      });
}

void Pipe2::Settings(Assigner& A) {
  A.val(28, TIMESCALER, (*GLOBALTIMESCALER).v());
  A.val(29, POLYMERPROP, "No");
  A.val(30, PFREFFECT, "No");
  // The integer zeros are the host's integer records, not real ones.
  A.val(31, Q, 0);
  A.spec(32, QR, VQ_SPEC_FIXED);
  A.val(33, QR, 0);
  A.val(34, REYNO_ABS.LOWER(), 0.0);
  A.val(35, REYNO_IN_ABS.LOWER(), 0.0);
  A.val(36, TAU.UPPER(), 1.0e20);
  A.spec(37, VCUM, VQ_SPEC_INITIAL);
  A.val(38, VCUM, 0.0);
  A.val(39, VEL_ABS.LOWER(), 0.0);
  A.val(40, VEL_IN_ABS.LOWER(), 0.0);
  const WVValue& components = ComponentList().Components().v();
  int n = 41;
  for (auto* x : {&X_IN, &X1_IN, &X2_IN, &Y_IN, &X_OUT, &X1_OUT, &X2_OUT, &Y_OUT, &ZDELAY, &Z_IN, &Z_OUT, &IN_F_Z})
    relief::EvenComposition(A, n++, *x, components);
  A.val(53, IN_F_AV, 1.0);
  A.val(54, IN_F_SLIP, 1.0);
  relief::EvenComposition(A, 55, IN_F_ZREV, components);
  A.val(56, IN_F_AVREV, 1.0);
  relief::EvenComposition(A, 57, OUT_P_Z, components);
  A.val(58, OUT_P_AV, 1.0);
  A.val(59, OUT_P_SLIP, 1.0);
  relief::EvenComposition(A, 60, OUT_P_ZREV, components);
  A.val(61, OUT_P_AVREV, 1.0);
  vq_pipe::FlowSignsAndPolymer(A, *this, 62, OUT_P_F, IN_F_F);
}

// The switches go to element 1 of the pair the phases chose, which pass 0 has just made.
void Pipe2::PolymerSwitches(Assigner& A) { vq_pipe::PolymerSwitches(A, *this, 72); }
