// The second discretised pipe's 118 assignments: the globals' defaults, the node sets and the
// property model the valid phases select at every node, even start compositions and stream
// values, the holdups', duties' and inlet's specifications by the holder's options, and the
// polymer sets and switches.
#include "pipe_int2.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "helpers.h"
#include "models/pipe/pipe_shared.h"
#include "models/relief/relief_shared.h"

VQ_PIPE_INT2_ARRAYS(VQ_INSTANTIATE_ARRAY)

using PipeInt2 = VQ_PIPE_INT2;

namespace vq_pipe_int2 {
namespace {

// Table B: each property-model set holds the nodes 0 to NPTS where the phases name its model.
struct NodeSelection {
  int number;
  VQ_INTEGERSET PipeInt2::*set;
  const char* phases;
};
constexpr NodeSelection kSelections[] = {
    {22, &PipeInt2::VQ_PVAP__SET1, vq_pipe::kVapourOnly},
    {23, &PipeInt2::VQ_PLIQ__SET1, vq_pipe::kLiquidOnly},
    {24, &PipeInt2::VQ_PLIQW__SET1, vq_pipe::kLiquidFreeWater},
    {25, &PipeInt2::VQ_PFLASH2__SET1, vq_pipe::kVapourLiquid},
    {26, &PipeInt2::VQ_PFLASH2W__SET1, vq_pipe::kVapourLiquidFreeWater},
    {27, &PipeInt2::VQ_PFLASH3__SET1, vq_pipe::kThreePhase},
};

// Statements 43 to 45: the node duties start at 0.
constexpr struct {
  int number;
  VQ_ARRAY_I<VQ_ENTHFLOW> PipeInt2::*duty;
} kDuties[] = {{43, &PipeInt2::Q_}, {44, &PipeInt2::QENV_}, {45, &PipeInt2::QR_}};

// Statements 54 to 58: even compositions at every node.
constexpr struct {
  int number;
  VQ_ARRAY_IS<VQ_MOLEFRACTION> PipeInt2::*x;
} kNodeCompositions[] = {{54, &PipeInt2::X_}, {55, &PipeInt2::X1_}, {56, &PipeInt2::X2_}, {57, &PipeInt2::Y_},
                         {58, &PipeInt2::Z_}};

bool Steady(const char* initialize) { return SameText(initialize, "No") || SameText(initialize, "Stage3"); }

// A homogeneous momentum model or a single phase numbers a holdup's specification apart.
bool OnePhaseMomentum(PipeInt2& m) {
  static const VQ_StrSetValue singlePhases("Liquid-FreeWater\"Liquid-Only\"Vapor-Only\"");
  return SameText((*m.MOMCALC).v(), "Homogeneous") || InSet((*m.VALIDPHASES).v(), singlePhases);
}

// D2, D3: a holdup is integrated from its start (kind 8) in a steady run, numbered `first` or
// `first` + 1 by the momentum model, and free (kind 1) under `first` + 2 in a staged start.
void Holdup(Assigner& A, PipeInt2& m, int first, VQ_Variable& v) {
  if (Steady((*m.INITIALIZE).v()))
    A.spec(OnePhaseMomentum(m) ? first : first + 1, v, VQ_SPEC_RATEINITIAL);
  else
    A.spec(first + 2, v, VQ_SPEC_FREE);
}

}  // namespace
}  // namespace vq_pipe_int2

int PipeInt2::Elements() {
  const int n = (*NPTS).v();
  if (n < 1)
    throw std::invalid_argument("PIPE_INT2: NPTS " + std::to_string(n) +
                                ": the pipe needs at least 1 element; set NPTS to its number of elements");
  if (n > kMostElements)
    throw std::invalid_argument("PIPE_INT2: NPTS " + std::to_string(n) + " is above " +
                                std::to_string(kMostElements) + " elements");
  return n;
}

void PipeInt2::AssignValues(Assigner& A) {
  A.val(1, *DELTA_T, 5.0);
  A.val(2, *EPS, 1e-05);
  A.val(3, *GLOBALPDRIVEN, false);
  A.val(4, *GLOBALRFLOW, false);
  A.val(5, *GLOBALTIMESCALER, 3600.0);
  A.val(6, *LARGE, 1e30);
  A.val(7, *ONE, 1.0);
  A.val(8, *P_MAX, 500.0);
  A.val(9, *PI, 3.141593);
  A.val(10, *T_MAX, 9726.85);
  A.val(11, *T_MIN, -253.15);
  A.val(12, *UCF1, 3600.0);
  A.val(13, *UCF12, 273.15);
  A.val(14, *UCF13, 1e-4);
  A.val(15, *UCF15, 1000.0);
  A.val(16, *UCF18, 1e6);
  A.val(17, *UCF3, 1e5);
  A.val(18, *UCF5, 1e-9);
  A.val(19, *UCF6, 0.0036);
  A.val(20, *UEC1, 9.80665);
  A.val(21, *ZERO, 0.0);
  // Refused before the first property model is made: 0 would give every set the node 0.
  Elements();
  A.TwoPass(
      [&] {
        const int n = Elements();
        const char* phases = (*VALIDPHASES).v();
        for (const vq_pipe_int2::NodeSelection& r : vq_pipe_int2::kSelections)
          A.set(r.number, this->*r.set, VQ_IntSetValue(0, (SameText(phases, r.phases) ? 1 : -1) * n));
      },
      [&] {
        Settings(A);
        Specifications(A);
        Polymer(A);
      });
}

void PipeInt2::Settings(Assigner& A) {
  A.val(28, TIMESCALER, (*GLOBALTIMESCALER).v());
  A.val(29, POLYMERPROP, "No");
  A.val(30, PROPUSER_LIQVISC, "No");
  A.val(31, PROPUSER_VAPVISC, "No");
  A.val(32, UOM, 1);
  const int n = Elements();
  A.val(33, NPOINTS, VQ_IntSetValue(1, n - 1));
  A.val(34, NRANGE, VQ_IntSetValue(0, n));
  A.spec(35, DPIN, VQ_SPEC_FIXED);
  A.val(36, DPIN, 0.0);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) A.spec(37, E_(i.v()), VQ_SPEC_RATEINITIAL);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) A.val(38, E_(i.v()), 0.0);
  const WVValue& components = ComponentList().Components().v();
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();)
    for (VQ_StringSetIter c(components); c.Next();) A.spec(39, MC_(i.v(), c.v()), VQ_SPEC_RATEINITIAL);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();)
    for (VQ_StringSetIter c(components); c.Next();) A.val(40, MC_(i.v(), c.v()), 0.0);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) A.spec(41, MOM_(i.v()), VQ_SPEC_RATEINITIAL);
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) A.val(42, P_(i.v()).RECORD(), true);
  for (const auto& r : vq_pipe_int2::kDuties)
    for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) A.val(r.number, (this->*r.duty)(i.v()), 0.0);
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) A.val(46, SLIP_(i.v()).LOWER(), 0.0);
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) A.val(47, SLIP_(i.v()).UPPER(), 1e6);
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) A.val(48, T_(i.v()).RECORD(), true);
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) A.spec(49, TWALL_(i.v()), VQ_SPEC_INITIAL);
  A.spec(50, VAPVISC, VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) A.val(51, VEL_(i.v()).RECORD(), true);
  A.spec(52, VISCA, VQ_SPEC_FIXED);
  A.spec(53, VISCB, VQ_SPEC_FIXED);
  // The number of components is read anew for every element assigned.
  for (const auto& r : vq_pipe_int2::kNodeCompositions)
    for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();)
      for (VQ_StringSetIter c(components); c.Next();)
        A.val(r.number, (this->*r.x)(i.v(), c.v()), 1.0 / SizeOfSet(components));
  relief::EvenComposition(A, 59, IN_F_Z, components);
  A.val(60, IN_F_AV, 1.0);
  A.val(61, IN_F_SLIP, 1.0);
  relief::EvenComposition(A, 62, IN_F_ZREV, components);
  A.val(63, IN_F_AVREV, 1.0);
  relief::EvenComposition(A, 64, OUT_P_Z, components);
  A.val(65, OUT_P_AV, 1.0);
  A.val(66, OUT_P_SLIP, 1.0);
  relief::EvenComposition(A, 67, OUT_P_ZREV, components);
  A.val(68, OUT_P_AVREV, 1.0);
}

// D1 to D8. Options are read anew wherever a condition is evaluated, as the holder may share them.
void PipeInt2::Specifications(Assigner& A) {
  if (Not((*GLOBALRFLOW).v() && (*PDRIVEN).v())) {
    for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) {
      const int k = i.v();
      int n = 69;
      for (VQ_REALVARIABLE* v :
           std::initializer_list<VQ_REALVARIABLE*>{&F_(k), &FL_(k), &FM_(k), &FV_(k), &VEL_(k), &VELL_(k), &VELV_(k)})
        A.val(n++, v->LOWER(), 0.0);
    }
    A.val(76, IN_F_F.LOWER(), 0.0);
    A.val(77, OUT_P_F.LOWER(), 0.0);
  }
  const WVValue& components = ComponentList().Components().v();
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();)
    for (VQ_StringSetIter c(components); c.Next();) vq_pipe_int2::Holdup(A, *this, 78, MC_(i.v(), c.v()));
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) vq_pipe_int2::Holdup(A, *this, 81, E_(i.v()));
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();)
    if (SameText((*EQHEATCAP).v(), "Yes") && SameText((*HTOPT).v(), "Thermal") && SameText((*HTSPEC).v(), "Yes"))
      A.val(84, TWALL_(i.v()).VALUE(), T_(i.v()).v());
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) {
    const bool thermal = SameText((*HTOPT).v(), "Thermal");
    const bool ambient = SameText((*HTSPEC).v(), "Yes"), flux = SameText((*HFLUX).v(), "Yes");
    if (SameText((*HTOPT).v(), "Adiabatic")) continue;
    if (thermal && ambient && flux) A.spec(85, QR_(i.v()), VQ_SPEC_FREE);
    else if (thermal && ambient) A.spec(86, QR_(i.v()), VQ_SPEC_FREE);
    else if (thermal && flux) A.spec(87, QR_(i.v()), VQ_SPEC_FREE);
    else A.spec(88, QR_(i.v()), VQ_SPEC_FIXED);
  }
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) {
    VQ_MOMENTUM& mom = MOM_(i.v());
    if (!vq_pipe_int2::Steady((*INITIALIZE).v())) A.spec(93, mom, VQ_SPEC_FREE);
    else if (SameText((*MOMTYPE).v(), "Dynamic")) A.spec(vq_pipe_int2::OnePhaseMomentum(*this) ? 89 : 90, mom, VQ_SPEC_RATEINITIAL);
    else A.spec(vq_pipe_int2::OnePhaseMomentum(*this) ? 91 : 92, mom, VQ_SPEC_FREE);
  }
  // A record of 95/96 that a later run no longer sends is withdrawn by the host.
  if ((*PDRIVEN).v()) {
    A.spec(94, DPIN, VQ_SPEC_FIXED);
  } else {
    A.spec(95, DPIN, VQ_SPEC_FREE);
    A.spec(96, OUT_P_P, VQ_SPEC_FIXED);
  }
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) {
    const char* phases = (*VALIDPHASES).v();
    if (SameText(phases, vq_pipe::kVapourOnly)) A.val(97, RHOML_(i.v()).UPPER(), 1000);
    else if (SameText(phases, vq_pipe::kLiquidOnly)) A.val(98, RHOMV_(i.v()).UPPER(), 500000.0);
    else if (SameText(phases, vq_pipe::kLiquidFreeWater)) A.val(99, RHOMV_(i.v()).UPPER(), 500000.0);
  }
}

// D9, D10: the polymer sets always; the moments' specifications and the switches of the node
// models only with polymer properties.
void PipeInt2::Polymer(Assigner& A) {
  A.val(100, POLYMER, ComponentList().Option("POLYMER").v());
  A.option(101, SEGMENTS, ComponentList(), "SEGMENTS");
  PS.ForEachOver(SEGMENTS.v(), [&](VQ_REALPARAMETER& e) { A.val(102, e, 181.8); });
  if (!SameText(POLYMERPROP.v(), "Yes")) return;
  const bool steady = vq_pipe_int2::Steady((*INITIALIZE).v());
  const int first = steady ? 103 : 106;
  const VQ_SpecType kind = steady ? VQ_SPEC_RATEINITIAL : VQ_SPEC_FREE;
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) A.spec(first, MZMOM_(i.v()), kind);
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) A.spec(first + 1, MSMOM_(i.v()), kind);
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();)
    for (VQ_StringSetIter s(SEGMENTS.v()); s.Next();) A.spec(first + 2, MSEG_(i.v(), s.v()), kind);
  const char* phases = (*VALIDPHASES).v();
  auto each = [&](int n, auto& models) {
    for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) {
      A.val(n, models(i.v()).POLYATTR(), "yes");
      A.val(n + 1, models(i.v()).SEGSET(), SEGMENTS.v());
    }
  };
  if (SameText(phases, vq_pipe::kLiquidOnly)) each(109, PLIQ_);
  else if (SameText(phases, vq_pipe::kLiquidFreeWater)) each(111, PLIQW_);
  else if (SameText(phases, vq_pipe::kVapourLiquid)) each(113, PFLASH2_);
  else if (SameText(phases, vq_pipe::kVapourLiquidFreeWater)) each(115, PFLASH2W_);
  else if (SameText(phases, vq_pipe::kThreePhase)) each(117, PFLASH3_);
}
