// The third lumped pipe's 113 assignments and its sums: the globals' defaults, the index sets of
// the property models (an electrolyte pair where the flashes work on true components) and the
// pressure-drop elements, the starting values and bounds, the electrolyte set-up, the packed bed
// of both elements, the polymer sets and the property models' polymer switches.
#include "pipe_cdp3.h"


#include "electrolyte.h"
#include "helpers.h"
#include "models/relief/relief_shared.h"

using Pipe3 = VQ_PIPE_CDP3;

namespace vq_pipe_cdp3 {
namespace {
using namespace vq_pipe;

VQ_Set& Segments(Pipe3& m) { return m.SEGMENTS; }
VQ_Set& Components(Pipe3& m) { return m.ComponentList().Components(); }
VQ_REALPARAMETER& Parachor(Pipe3& m, const char* s) { return m.PS(s); }
VQ_REALVARIABLE& FlowIn(Pipe3& m, const char* s) { return m.SFLOWC_IN(s); }
VQ_REALVARIABLE& FlowOut(Pipe3& m, const char* s) { return m.SFLOWC_OUT(s); }

// Statements 15 to 30: each property model's index set holds 1 when the phases name its pair;
// the liquid and two-phase pairs also ask which form TRUECOMPS chose.
constexpr Selection<Pipe3> kSelections[] = {
    {15, &Pipe3::VQ_PVAPI_SET1, kVapourOnly},
    {16, &Pipe3::VQ_PVAPO_SET1, kVapourOnly},
    {17, &Pipe3::VQ_PLIQI_SET1, kLiquidOnly, "No"},
    {18, &Pipe3::VQ_PELIQI_SET1, kLiquidOnly, "Yes"},
    {19, &Pipe3::VQ_PLIQO_SET1, kLiquidOnly, "No"},
    {20, &Pipe3::VQ_PELIQO_SET1, kLiquidOnly, "Yes"},
    {21, &Pipe3::VQ_PLIQWI_SET1, kLiquidFreeWater},
    {22, &Pipe3::VQ_PLIQWO_SET1, kLiquidFreeWater},
    {23, &Pipe3::VQ_PFLASH2I_SET1, kVapourLiquid, "No"},
    {24, &Pipe3::VQ_PEFLASH2I_SET1, kVapourLiquid, "Yes"},
    {25, &Pipe3::VQ_PFLASH2O_SET1, kVapourLiquid, "No"},
    {26, &Pipe3::VQ_PEFLASH2O_SET1, kVapourLiquid, "Yes"},
    {27, &Pipe3::VQ_PFLASH2WI_SET1, kVapourLiquidFreeWater},
    {28, &Pipe3::VQ_PFLASH2WO_SET1, kVapourLiquidFreeWater},
    {29, &Pipe3::VQ_PFLASH3I_SET1, kThreePhase},
    {30, &Pipe3::VQ_PFLASH3O_SET1, kThreePhase},
};

// Statements 69 to 78: an electrolyte pair's phase text and chemistry name, and the inlet's
// yes/no option, from `first`, for the phases that use the pair.
struct ElectrolytePair {
  int first;
  const char* phases;
  VQ_ARRAY_I<VQ_PROPS_EFLASH> Pipe3::*in;
  VQ_ARRAY_I<VQ_PROPS_EFLASH> Pipe3::*out;
};
constexpr ElectrolytePair kElectrolytePairs[] = {{69, kLiquidOnly, &Pipe3::PELIQI, &Pipe3::PELIQO},
                                                 {74, kVapourLiquid, &Pipe3::PEFLASH2I, &Pipe3::PEFLASH2O}};

}  // namespace
}  // namespace vq_pipe_cdp3

const Pipe3::SegmentSum Pipe3::kFlowIn{vq_pipe_cdp3::Segments, vq_pipe_cdp3::FlowIn};
const Pipe3::SegmentSum Pipe3::kFlowOut{vq_pipe_cdp3::Segments, vq_pipe_cdp3::FlowOut};
const Pipe3::SegmentSum Pipe3::kParachorIn{
    .over = vq_pipe_cdp3::Segments, .term = vq_pipe_cdp3::FlowIn, .weight = vq_pipe_cdp3::Parachor};
const Pipe3::SegmentSum Pipe3::kParachorOut{
    .over = vq_pipe_cdp3::Segments, .term = vq_pipe_cdp3::FlowOut, .weight = vq_pipe_cdp3::Parachor};
const Pipe3::SegmentSum Pipe3::kGeneration{vq_pipe_cdp3::Components,
                                           [](Pipe3& m, const char* c) -> VQ_REALVARIABLE& { return m.GEN(c); }};

// The sums read their own walk of their set; the caller's iterator is left where it stands.
double Pipe3::Sigma141441312(VQ_StringSetIter&) { return kParachorIn.Value(*this); }
double Pipe3::Sigma141443672(VQ_StringSetIter&) { return kFlowIn.Value(*this); }
double Pipe3::Sigma141444552(VQ_StringSetIter&) { return kFlowOut.Value(*this); }
double Pipe3::Sigma141444712(VQ_StringSetIter&) { return kParachorOut.Value(*this); }
double Pipe3::Sigma141445112(VQ_StringSetIter&) { return kFlowIn.Value(*this); }
double Pipe3::Sigma141445392(VQ_StringSetIter&) { return kParachorIn.Value(*this); }
double Pipe3::Sigma141446632(VQ_StringSetIter&) { return kFlowOut.Value(*this); }
double Pipe3::Sigma141447352(VQ_StringSetIter&) { return kParachorOut.Value(*this); }
double Pipe3::Sigma141876720() { return kGeneration.Value(*this); }

void Pipe3::AssignValues(Assigner& A) {
  vq_pipe::ReversibleGlobals(A, *this);
  A.TwoPass(
      [&] {
        vq_pipe::SelectModels(A, *this, (*VALIDPHASES).v(), vq_pipe_cdp3::kSelections, TRUECOMPS.v());
        A.set(31, VQ_PCALC_SET1, VQ_IntSetValue("1\":2\""));
      },
      [&] {
        Settings(A);
        Electrolyte(A);
        PackedBed(A);
        PolymerSwitches(A);
      });
}

void Pipe3::Settings(Assigner& A) {
  A.val(32, TIMESCALER, (*GLOBALTIMESCALER).v());
  A.val(33, POLYMERPROP, "No");
  A.val(34, PFREFFECT, "No");
  // The integer zeros are the host's integer records, not real ones.
  A.val(35, Q, 0);
  A.spec(36, QR, VQ_SPEC_FIXED);
  A.val(37, QR, 0);
  A.val(38, REYNO_ABS.LOWER(), 0.0);
  A.val(39, REYNO_IN_ABS.LOWER(), 0.0);
  A.val(40, T_IN.UPPER(), (*T_MAX).v());
  A.val(41, T_IN.LOWER(), (*T_MIN).v());
  A.val(42, T_OUT.UPPER(), (*T_MAX).v());
  A.val(43, T_OUT.LOWER(), (*T_MIN).v());
  A.val(44, TAU.UPPER(), 1.0e20);
  A.spec(45, VCUM, VQ_SPEC_INITIAL);
  A.val(46, VCUM, 0.0);
  A.val(47, VEL_ABS.LOWER(), 0.0);
  A.val(48, VEL_IN_ABS.LOWER(), 0.0);
  const WVValue& components = ComponentList().Components().v();
  int n = 49;
  for (auto* x : {&X_IN, &X1_IN, &X2_IN, &Y_IN, &X_OUT, &X1_OUT, &X2_OUT, &Y_OUT, &ZDELAY, &Z_IN, &Z_OUT})
    relief::EvenComposition(A, n++, *x, components);
  A.val(60, TRUECOMPS, "No");
  for (VQ_StringSetIter c(components); c.Next();) A.val(61, GEN(c.v()), 0.0);
}

// Statements 62 to 78. The pairs' statements address element 1 of the pair the decision picks;
// after a change of decision that element is made only by this call's second pass, so the
// array's stand-in refuses the record and the host's next round sets it.
void Pipe3::Electrolyte(Assigner& A) {
  AssignElectrolyte(A, ComponentList(),
                    {GLOBALCHEM, SIMAPP, CHEMID, CHEMISTRYNAME, SSIMAPP, TRUECOMPS, *VALIDPHASES},
                    {62, 63, 64, 65, 66, 67, 68}, "Liquid-Only\"Vapor-Liquid\"");
  const char* chemistry = (*CHEMISTRYNAME).v().v();
  for (const vq_pipe_cdp3::ElectrolytePair& p : vq_pipe_cdp3::kElectrolytePairs) {
    // Asked anew before each statement, as TRUECOMPS stands after 67 or 68.
    auto uses = [&] { return SameText((*VALIDPHASES).v(), p.phases) && SameText(TRUECOMPS.v(), "Yes") ? 1 : 0; };
    for (int i : OneTo(uses())) A.val(p.first, (this->*p.in)(i).VALIDPHASES, (*VALIDPHASES).v());
    for (int i : OneTo(uses())) A.val(p.first + 1, (this->*p.in)(i).CHEMISTRYNAME, chemistry);
    for (int i : OneTo(uses())) A.val(p.first + 2, (this->*p.in)(i).TRUECOMPS, "Yes");
    for (int i : OneTo(uses())) A.val(p.first + 3, (this->*p.out)(i).VALIDPHASES, (*VALIDPHASES).v());
    for (int i : OneTo(uses())) A.val(p.first + 4, (this->*p.out)(i).CHEMISTRYNAME, chemistry);
  }
}

// Statements 79 to 93: both elements' packed bed, their vapour density bound where the flashes
// work on true components, the flow bounds and the polymer sets.
void Pipe3::PackedBed(Assigner& A) {
  for (int i : OneTo(2)) A.val(79, PCALC(i).VOIDAGE, (*VOIDAGE).v());
  for (int i : OneTo(2)) A.val(80, PCALC(i).SPHERICITY, (*SPHERICITY).v());
  for (int i : OneTo(2)) A.val(81, PCALC(i).DIA_PART, (*DIA_PART).v());
  if (SameText(TRUECOMPS.v(), "Yes")) {
    A.val(82, PCALC(1).RHOV.UPPER(), 1000.0);
    A.val(83, PCALC(2).RHOV.UPPER(), 1000.0);
  }
  vq_pipe::FlowSignsAndPolymer(A, *this, 84, (*OUT_P).F, (*IN_F).F);
}

// The switches go to element 1 of the pair the phases chose; where the electrolyte twin holds
// the element instead, the stand-in refuses the record.
void Pipe3::PolymerSwitches(Assigner& A) { vq_pipe::PolymerSwitches(A, *this, 94); }
