// Orthogonal collocation on finite elements, "OCFE2" to "OCFE4": every derivative and integral
// of an element is a weighted sum of its node values, with the weights as the fixed decimal
// constants below (never computed from the domain's POLYPOINT values).
#include "distribution1drev_eqns.h"

namespace dist1d {
namespace {

constexpr Lhs D1 = Lhs::First, D2 = Lhs::Second, Int = Lhs::Integral;
constexpr Shape kMinus = Shape::kMinus, kPulled = Shape::kPulled;

// Each method's rows in the order of its steps: the left end of the domain, the first
// derivatives at n+1 .. n+P+1, the continuity at n, the second derivatives at n+1 .. n+P, the
// integrals over the intervals ending at n+1 .. n+P+1.
const Collocation kOcfe2[] = {
    {"VQ_Eqn80", D1, 0, kPulled, 3, {{2, 1}, {0, -3.0}, {1, 4.0}}},
    {"VQ_Eqn81", D1, 1, kPulled, 2, {{0, 1}, {2, 1}}},
    {"VQ_Eqn82", D1, 2, kMinus, 3, {{0, 1}, {1, -4.0}, {2, 3.0}}},
    {"VQ_Eqn83", D1, 0, kPulled, 3, {{2, 1}, {0, -3.0}, {1, 4.0}}},
    {"VQ_Eqn84", D2, 1, kMinus, 3, {{0, 4.0}, {1, -8.0}, {2, 4.0}}},
    {"VQ_Eqn85", Int, 1, kMinus, 3, {{0, 0.20833}, {1, 0.33333}, {2, -0.04166}}},
    {"VQ_Eqn86", Int, 2, kMinus, 3, {{0, -0.04166}, {1, 0.33333}, {2, 0.20833}}},
};
const Collocation kOcfe3[] = {
    {"VQ_Eqn87", D1, 0, kMinus, 4, {{0, -7.0}, {1, 8.19615}, {2, -2.19615}, {3, 1}}},
    {"VQ_Eqn88", D1, 1, kPulled, 4, {{3, 0.73205}, {0, -2.73205}, {1, 1.73205}, {2, 1.73205}}},
    {"VQ_Eqn89", D1, 2, kMinus, 4, {{0, 0.73205}, {1, -1.73205}, {2, -1.73205}, {3, 2.73205}}},
    {"VQ_Eqn90", D1, 3, kMinus, 4, {{1, 2.19615}, {0, -1}, {2, -8.19615}, {3, 7.0}}},
    {"VQ_Eqn91", D1, 0, kMinus, 4, {{0, -7.0}, {1, 8.19615}, {2, -2.19615}, {3, 1}}},
    {"VQ_Eqn92", D2, 1, kPulled, 4, {{3, 4.3923}, {0, 16.3923}, {1, -24.0}, {2, 12.0}}},
    {"VQ_Eqn93", D2, 2, kMinus, 4, {{0, -4.3923}, {1, 12.0}, {2, -24.0}, {3, 16.3923}}},
    {"VQ_Eqn94", Int, 1, kMinus, 4, {{0, 0.08978}, {1, 0.12972}, {2, -0.01462}, {3, 0.00645}}},
    {"VQ_Eqn95", Int, 2, kMinus, 4, {{0, -0.09623}, {1, 0.3849}, {2, 0.3849}, {3, -0.09623}}},
    {"VQ_Eqn96", Int, 3, kMinus, 4, {{0, 0.00645}, {1, -0.01462}, {2, 0.12972}, {3, 0.08978}}},
};
const Collocation kOcfe4[] = {
    {"VQ_Eqn97", D1, 0, kPulled, 5, {{4, 1}, {0, -13.0}, {1, 14.78831}, {2, -2.66667}, {3, 1.87836}}},
    {"VQ_Eqn98", D1, 1, kMinus, 5, {{0, -5.32379}, {1, 3.87298}, {2, 2.06559}, {3, -1.29099}, {4, 0.67621}}},
    {"VQ_Eqn99", D1, 2, kPulled, 4, {{4, 1.5}, {0, 1.5}, {1, -3.22749}, {3, 3.22749}}},
    {"VQ_Eqn100", D1, 3, kMinus, 5, {{0, -0.67621}, {1, 1.29099}, {2, -2.06559}, {3, -3.87298}, {4, 5.32379}}},
    {"VQ_Eqn101", D1, 4, kMinus, 5, {{0, 1}, {1, -1.87836}, {2, 2.66667}, {3, -14.78831}, {4, 13.0}}},
    {"VQ_Eqn102", D1, 0, kPulled, 5, {{4, 1}, {0, -13.0}, {1, 14.78831}, {2, -2.66667}, {3, 1.87836}}},
    {"VQ_Eqn103", D2, 1, kMinus, 5, {{0, 53.2379}, {1, -73.33333}, {2, 26.66666}, {3, -13.33333}, {4, 6.7621}}},
    {"VQ_Eqn104", D2, 2, kPulled, 5, {{4, 6.0}, {0, -6.0}, {1, 16.66667}, {2, -21.33334}, {3, 16.66667}}},
    {"VQ_Eqn105", D2, 3, kMinus, 5, {{0, 6.7621}, {1, -13.33333}, {2, 26.66666}, {3, -73.33333}, {4, 53.2379}}},
    {"VQ_Eqn106", Int, 1, kMinus, 5, {{0, 0.04824}, {1, 0.06788}, {2, -0.00499}, {3, 0.00333}, {4, -0.00176}}},
    {"VQ_Eqn107", Int, 2, kMinus, 5, {{0, -0.07949}, {1, 0.27272}, {2, 0.22722}, {3, -0.06616}, {4, 0.03301}}},
    {"VQ_Eqn108", Int, 3, kMinus, 5, {{0, 0.03301}, {1, -0.06616}, {2, 0.22722}, {3, 0.27272}, {4, -0.07949}}},
    {"VQ_Eqn109", Int, 4, kMinus, 5, {{0, -0.00176}, {1, 0.00333}, {2, -0.00499}, {3, 0.06788}, {4, 0.04824}}},
};
// Rows per method: the left end, P + 1 first derivatives, the continuity, P second derivatives
// and P + 1 integrals.
static_assert(std::size(kOcfe2) == 3 * 1 + 4 && std::size(kOcfe3) == 3 * 2 + 4 && std::size(kOcfe4) == 3 * 3 + 4);
const Collocation* const kMethods[] = {kOcfe2, kOcfe3, kOcfe4};
}  // namespace

void OrthogonalCollocation(Pass& p, int points) {
  const Collocation* rows = kMethods[points - 1];
  const Collocation* firsts = rows + 1;
  const Collocation& continuity = rows[points + 2];
  const Collocation* seconds = rows + points + 3;
  const Collocation* integrals = rows + 2 * points + 3;
  const int group = 8 + points;
  Section sec;
  for (VQ_IntegerSetIter i(VQ_IntSetValue(1, p.Sections())); i.Next();) {
    if (!p.Read(p.s.Value(i), sec)) continue;
    if (p.FirstDerivatives()) {
      if (sec.s == 1) p.Collocate(sec, group, rows[0], sec.F);
      for (VQ_IntegerSetIter e(VQ_IntSetValue(1, sec.E)); e.Next();)
        p.Collocate(sec, group, firsts, points + 1, sec.F + (p.s.Value(e) - 1) * (points + 1));
    }
    if (p.SecondDerivatives()) {
      for (VQ_IntegerSetIter e(VQ_IntSetValue(1, sec.E)); e.Next();) {
        const int n = sec.F + (p.s.Value(e) - 1) * (points + 1);
        if (n != 0 && p.s.Decide("HIGHESTORDERXDERIVATIVE", p.s.Value(p.m.HIGHESTORDERXDERIVATIVE) == 2))
          p.Collocate(sec, group, continuity, n);
        p.Collocate(sec, group, seconds, points, n);
      }
    }
    if (p.Integrals())
      for (VQ_IntegerSetIter e(VQ_IntSetValue(1, sec.E)); e.Next();)
        p.Collocate(sec, group, integrals, points + 1, sec.F + (p.s.Value(e) - 1) * (points + 1));
  }
}

}  // namespace dist1d
