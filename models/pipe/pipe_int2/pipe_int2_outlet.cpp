// The second discretised pipe's statements 339 to 363: each node's Reynolds number, the last
// interval closed by the forward or the reverse form, the outlet stream's values from the last
// node, the ties of the streams' fractions and the length profile.
#include "pipe_int2_late.h"

void VQ_PIPE_INT2::Outlet(EquationSink& s) {
  using namespace vq_pipe_int2;
  const int n = s.Value(*NPTS);
  // The constant is the double nearest 1/999.89.
  for (VQ_IntegerSetIter it(s.Value(NRANGE)); it.Next();) {
    const int i = s.Value(it);
    Eq(s, 35, 339,
       0.0010001100121013312 * (At(s, REYNO_, i) * At(s, VISMX_, i)) -
           At(s, RHOM_, i) * At(s, VEL_, i) * At(s, DIAM_, i));
  }

  // Group 36: node NPTS - 1 feeds the last node in forward flow; in reverse flow the stream that
  // enters through the outlet does, and the momentum balance closes the interval.
  const WVValue& own = s.Value(ComponentList().Components());
  auto carried = [&](int number) {
    for (VQ_StringSetIter c(own); c.Next();)
      Eq(s, 36, number, At(s, Z_, n - 1, s.Value(c)) - At(s, Z_, n, s.Value(c)));
  };
  auto heated = [&](int number) {
    Eq(s, 36, number, At(s, H_, n) - At(s, H_, n - 1) - At(s, Q_, n) / (At(s, F_, n) + *EPS));
  };
  auto continuity = [&](int number) { Eq(s, 36, number, At(s, FM_, n - 1) - At(s, FM_, n)); };
  const bool reversible = Reversible(s, *this);
  if (reversible) {
    if (Balanced(s, *this)) Eq(s, 36, 340, OUT_P_F - At(s, F_, n));
    s.If("VQ_If125", Forward(s, *this, n - 1));
    carried(341);
    heated(342);
    continuity(343);
    s.Else();
    for (VQ_StringSetIter c(own); c.Next();)
      Eq(s, 36, 344, At(s, Z_, n, s.Value(c)) - At(s, OUT_P_ZREV, s.Value(c)));
    Eq(s, 36, 345, At(s, H_, n) - OUT_P_HREV);
    const Expr change = MomentumFlow(s, *this, Phase::Mixture, n - 1) - MomentumFlow(s, *this, Phase::Mixture, n);
    Eq(s, 36, 346,
       -(0.001 * (change / Section(s, *this, n) + At(s, P_DROP_, n) - At(s, DP_ELV_, n) - At(s, DP_FR_, n))));
    s.EndIf();
  } else {
    // The outlet flow follows the last node's, never below ZERO.
    if (Balanced(s, *this)) {
      vq_pipe_int2::Call<347>(s, *this, [&](ProcedureArgs& a) {
        vq_pipe::Arg(a, s, F_, n);
        a.Argument(*ZERO);
        a.Argument(*LARGE);
        a.Argument(OUT_P_F);
      });
    }
    continuity(348);
    carried(349);
    heated(350);
  }

  // Groups 37 to 45: the outlet stream, the mixture's at one velocity, else flow-weighted phases.
  const bool together = Homogeneous(s, *this);
  auto weighted = [&](const Expr& vapour, const Expr& liquid) {
    return (abs(At(s, FV_, n)) * vapour + abs(At(s, FL_, n)) * liquid) / abs(At(s, F_, n) + *EPS);
  };
  for (VQ_StringSetIter c(own); c.Next();) {
    const char* k = s.Value(c);
    if (together) Eq(s, 37, 351, At(s, OUT_P_Z, k) - At(s, Z_, n, k));
    else Eq(s, 37, 353, At(s, OUT_P_Z, k) - weighted(At(s, Y_, n, k), At(s, X_, n, k)));
  }
  if (together) Eq(s, 37, 352, OUT_P_H - At(s, H_, n));
  else Eq(s, 37, 354, OUT_P_H - weighted(At(s, HV_, n), At(s, HL_, n)));
  Eq(s, 38, 355, OUT_P_T - At(s, T_, n));
  if (s.Is(*INITIALIZE, "Stage1")) Eq(s, 39, 356, At(s, P_, n) - IN_F_P);
  if (reversible) Eq(s, 40, 357, At(s, P_DROP_, n) + (At(s, P_, n) - At(s, P_, n - 1)));
  Eq(s, 41, 358, IN_F_AV - OUT_P_AV);
  if (reversible) Eq(s, 42, 359, IN_F_AVREV - OUT_P_AVREV);
  Eq(s, 43, 360, 1.0 - OUT_P_V * At(s, RHO_, n));
  if (Homogeneous(s, *this)) Eq(s, 44, 361, R(-1.0) + OUT_P_SLIP);
  else Eq(s, 44, 362, OUT_P_SLIP - At(s, SLIP_, n));
  for (VQ_IntegerSetIter i(s.Value(NRANGE)); i.Next();) Eq(s, 45, 363, At(s, L_PROF, s.Value(i)) - DX * Iter(i));
}
