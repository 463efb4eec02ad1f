// The second discretised pipe's statements 144 to 193: the pipe's drops summed over the elements
// inside it for the flow direction, the erosion velocities, the sonic limits at its ends, and each
// node's liquid volume fraction, phase flows, velocities and slip.
#include "pipe_int2_late.h"

namespace vq_pipe_int2::flows {
namespace {

// Three totals from statement `first`: the acceleration, friction and elevation drops of the
// pipe over one range of points.
void Totals(EquationSink& s, P& m, int first, const P::PointSum (&drops)[3]) {
  VQ_VarParam* totals[] = {&m.DPACC, &m.DPFRC, &m.DPELV};
  for (int k = 0; k < 3; ++k) Eq(s, 27, first + k, Expr(*totals[k]) - drops[k].List(s, m));
}

// A sonic velocity at node k.
template <int N>
void Sonic(EquationSink& s, P& m, int k, VQ_VarParam& out) {
  Call<N>(s, m, [&](ProcedureArgs& a) {
    SonicInputs(a, s, m, k);
    a.Argument(out);
  });
}

// The pressure at an end raised steeply once its velocity fraction passes 0.99.
Expr SonicLimit(P& m, VQ_VarParam& fraction) {
  return I(100) * ((R(-0.99) + Max(fraction, R(0.99))) * *m.P_MAX);
}

// Statements 173 to 177 in group 30: the liquid volume fraction, each statement over every node.
void VolumeFractions(EquationSink& s, P& m) {
  auto each = [&](auto&& statement) {
    for (VQ_IntegerSetIter i(s.Value(m.NRANGE)); i.Next();) statement(s.Value(i));
  };
  auto none = [&](int number, auto& array) {
    return [&, number](int i) { ZeroAt(s, 30, number, array, i); };
  };
  auto all = [&](int number, auto& array) {
    return [&, number](int i) { Eq(s, 30, number, R(-1.0) + At(s, array, i)); };
  };
  if (Phases(s, m, vq_pipe::kVapourOnly)) {
    each(none(173, m.LFVOL_));
    each(all(174, m.VF_));
  } else if (Liquids(s, m)) {
    each(all(175, m.LFVOL_));
    each(none(176, m.VF_));
  } else {
    each([&](int i) {
      Eq(s, 30, 177, At(s, m.LFVOL_, i) * At(s, m.RHOL_, i) - At(s, m.LF_, i) * At(s, m.RHO_, i));
    });
  }
}

// The weight of the blend of a phase's flow near a vanishing phase volume: the double just below
// 1e5, the quotient 1/1e-05 as the model computes it.
constexpr double kBlend = 99999.99999999999;

// Statements 185 to 193 of node i in group 31: the phases at their own velocities.
void Separated(EquationSink& s, P& m, int i) {
  const Expr lfvol = At(s, m.LFVOL_, i), f = At(s, m.F_, i), fl = At(s, m.FL_, i), fv = At(s, m.FV_, i),
             vell = At(s, m.VELL_, i), velv = At(s, m.VELV_, i), area = At(s, m.AREA_, i);
  Eq(s, 31, 185, At(s, m.XDOT_, i) - abs(fv) * At(s, m.MWV_, i) / (abs(At(s, m.FM_, i)) + *m.EPS));
  Eq(s, 31, 186, velv - At(s, m.SLIP_, i) * vell);
  Eq(s, 31, 187, At(s, m.VEL_, i) - (vell * lfvol + velv * (I(1) - lfvol)));
  Eq(s, 31, 188, f - (fv + fl));
  s.If("VQ_If90", Cmp(10, lfvol, R(1e-05)));
  Eq(s, 31, 189,
     fl - (R(kBlend) * ((R(1e-05) - lfvol) * f * At(s, m.LF_, i)) +
           R(kBlend) * (lfvol * *m.UCF1 * (vell * area * (At(s, m.RHOL_, i) * lfvol)))));
  s.Else();
  Eq(s, 31, 190, fl - *m.UCF1 * vell * (area * At(s, m.RHOL_, i) * lfvol));
  s.EndIf();
  s.If("VQ_If91", Cmp(9, lfvol, R(0.99999)));
  Eq(s, 31, 191,
     fv - (R(kBlend) * ((R(-0.99999) + lfvol) * f * At(s, m.VF_, i)) +
           R(kBlend) * ((I(1) - lfvol) * *m.UCF1 * (velv * area * (At(s, m.RHOV_, i) * (I(1) - lfvol))))));
  s.Else();
  Eq(s, 31, 192, fv - *m.UCF1 * velv * (area * At(s, m.RHOV_, i) * (I(1) - lfvol)));
  s.EndIf();
  Eq(s, 31, 193, At(s, m.SLIP_, i) - Max(I(0), I(1) + I(10000) * (At(s, m.ML_FAC1_, i) - lfvol)));
}

// Statements 178 to 184 of node i in group 31: one velocity for the mixture.
void Together(EquationSink& s, P& m, int i) {
  if (Liquids(s, m)) {
    ZeroAt(s, 31, 178, m.XDOT_, i);
  } else {
    Eq(s, 31, 179, At(s, m.XDOT_, i) - At(s, m.VF_, i) * At(s, m.MWV_, i) / At(s, m.MW_, i));
  }
  const Expr vel = At(s, m.VEL_, i), f = At(s, m.F_, i);
  Eq(s, 31, 180, f / *m.UCF1 - vel * At(s, m.AREA_, i) * At(s, m.RHO_, i));
  if (!VapourAndLiquids(s, m)) return;
  Eq(s, 31, 181, At(s, m.FL_, i) - At(s, m.LF_, i) * f);
  Eq(s, 31, 182, At(s, m.FV_, i) - At(s, m.VF_, i) * f);
  Eq(s, 31, 183, At(s, m.VELL_, i) - vel);
  Eq(s, 31, 184, At(s, m.VELV_, i) - vel);
}

}  // namespace
}  // namespace vq_pipe_int2::flows

void VQ_PIPE_INT2::PhaseFlows(EquationSink& s) {
  using namespace vq_pipe_int2;
  using namespace vq_pipe_int2::flows;
  const int n = s.Value(*NPTS);
  // Group 27: element 0 is summed when the flow there runs forward, element NPTS when the flow
  // there does not; every branch holds the same three equations.
  if (Reversible(s, *this)) {
    s.If("VQ_If77", Forward(s, *this, 0));
    s.If("VQ_If78", Forward(s, *this, n));
    Totals(s, *this, 144, kDrops[0]);
    s.Else();
    Totals(s, *this, 147, kDrops[1]);
    s.EndIf();
    s.Else();
    s.If("VQ_If79", Forward(s, *this, n));
    Totals(s, *this, 150, kDrops[2]);
    s.Else();
    Totals(s, *this, 153, kDrops[3]);
    s.EndIf();
    s.EndIf();
  } else {
    Totals(s, *this, 156, kDrops[0]);
  }
  for (VQ_IntegerSetIter j(s.Value(NPOINTS)); j.Next();)
    Eq(s, 28, 159, At(s, ERO_VEL_, s.Value(j)) * sqrt(At(s, RHOM_, s.Value(j))) - *CERO_VEL);

  // Group 29: the sonic limits where the regular balances stand; only a reversible pipe limits its inlet.
  auto outletFraction = [&](int number) { Eq(s, 29, number, VELFRACOUT - At(s, VEL_, n) / SONIC_VEL_OUT); };
  auto inletPressure = [&](int number) { Eq(s, 29, number, At(s, P_, 0) + (DPIN - IN_F_P)); };
  auto outletPressure = [&](int number, bool limited) {
    Eq(s, 29, number, limited ? At(s, P_, n) - (OUT_P_P + SonicLimit(*this, VELFRACOUT)) : At(s, P_, n) - OUT_P_P);
  };
  if (Reversible(s, *this)) {
    if (Balanced(s, *this)) {
      Sonic<160>(s, *this, 0, SONIC_VEL_IN);
      Sonic<161>(s, *this, n, SONIC_VEL_OUT);
      Eq(s, 29, 162, VELFRACIN + At(s, VEL_, 0) / SONIC_VEL_IN);
      outletFraction(163);
      outletPressure(164, true);
      Eq(s, 29, 165, At(s, P_, 0) + (DPIN - (IN_F_P + SonicLimit(*this, VELFRACIN))));
    } else {
      outletPressure(166, false);
      inletPressure(167);
    }
  } else {
    if (Balanced(s, *this)) {
      // With polymer the polymer block's own procedure gives the outlet's sonic velocity.
      if (s.Is(POLYMERPROP, "No")) Sonic<168>(s, *this, n, SONIC_VEL_OUT);
      outletFraction(169);
      outletPressure(170, true);
    } else {
      outletPressure(171, false);
    }
    inletPressure(172);
  }

  VolumeFractions(s, *this);
  const bool together = Homogeneous(s, *this);
  for (VQ_IntegerSetIter i(s.Value(NRANGE)); i.Next();) {
    if (together) Together(s, *this, s.Value(i));
    else Separated(s, *this, s.Value(i));
  }
}
