// The fourth-order differences: "CFD4" (central inside a section) and "UBFD4" (leaning to the
// side that DIRECTION picks), both with integrals over the polynomial through an element's five
// nodes.
#include "distribution1drev_eqns.h"

namespace dist1d {
namespace {

// Multiplying each derivative by its formula's denominator, 24h for the first and 12h² for the
// second, keeps the node weights whole and leaves no division by the spacing in a difference row.
Expr Dh24(const At& a) { return 24 * (a.D() * a.h()); }
Expr D2h12(const At& a) { return 12 * (a.D2() * sq(a.h())); }

// The first-derivative formulas of five nodes, by the side they lean to.
Expr Forward(const At& a) {
  // Solved, this is 24hD = -50V(0) + 96V(1) - 72V(2) + 32V(3) - 6V(4). With V = x and h = 1 the
  // right side is 96 - 144 + 96 - 24 = 24, so D is 1. The weights sum to zero, so a constant V
  // gives a zero slope.
  return Dh24(a) + ((6 * a.V(4)) - ((((-50 * a.V(0)) + (96 * a.V(1))) - (72 * a.V(2))) + (32 * a.V(3))));
}
Expr LeanHigh(const At& a) {
  return Dh24(a) - (((((-6 * a.V(-1)) - (20 * a.V(0))) + (36 * a.V(1))) - (12 * a.V(2))) + (2 * a.V(3)));
}
// The mirror image of Forward: the same weights on the nodes below, with their signs turned. A
// change to one needs the same change in the other.
Expr Backward(const At& a) {
  return Dh24(a) - (((((6 * a.V(-4)) - (32 * a.V(-3))) + (72 * a.V(-2))) - (96 * a.V(-1))) + (50 * a.V(0)));
}
Expr SecondNearFirst(const At& a) {
  // The weights are 11, -20, 6, 4 and -1. For V = x² around node 0 with h = 1 they give 11 + 6 +
  // 16 - 9 = 24, which is 12 times the second derivative 2. SecondLeanLow has the same weights in
  // reverse order.
  return D2h12(a) + (a.V(3) - ((((11 * a.V(-1)) - (20 * a.V(0))) + (6 * a.V(1))) + (4 * a.V(2))));
}
Expr SecondCentral(const At& a) {
  return D2h12(a) + (a.V(2) - ((((16 * a.V(-1)) - a.V(-2)) - (30 * a.V(0))) + (16 * a.V(1))));
}
Expr SecondLeanLow(const At& a) {
  return D2h12(a) - (((((4 * a.V(-2)) - a.V(-3)) + (6 * a.V(-1))) - (20 * a.V(0))) + (11 * a.V(1)));
}

// Each range stops where its formula's furthest node would leave the section. The first row serves
// the first section only: a later section starts on the last node of the one before, where
// Backward already states D.
const Row kCfd4First[] = {
    {"VQ_Eqn46", F(), F(), When::FirstSection, Forward},
    {"VQ_Eqn47", F(1), F(1), When::Always, LeanHigh},
    {"VQ_Eqn48", F(2), FN(-2), When::Always,
     [](const At& a) { return Dh24(a) + ((2 * a.V(2)) - (((2 * a.V(-2)) - (16 * a.V(-1))) + (16 * a.V(1)))); }},
    {"VQ_Eqn49", FN(-1), FN(-1), When::Always,
     [](const At& a) {
       return Dh24(a) - (((((-2 * a.V(-3)) + (12 * a.V(-2))) - (36 * a.V(-1))) + (20 * a.V(0))) + (6 * a.V(1)));
     }},
    {"VQ_Eqn50", FN(), FN(), When::Always, Backward},
};
// The last row holds a first derivative. At a shared node Backward has already given D from the
// left, so Forward ties the slope on the right to it.
const Row kCfd4Second[] = {
    {"VQ_Eqn51", F(1), F(1), When::Always, SecondNearFirst},
    {"VQ_Eqn52", F(2), FN(-2), When::Always, SecondCentral},
    {"VQ_Eqn53", FN(-1), FN(-1), When::Always, SecondLeanLow},
    {"VQ_Eqn54", F(), F(), When::LaterSection, Forward},
};

// UBFD4's candidates at the inner nodes, as the residuals write them.
Expr CentralPart(const At& a) {
  return (((2 * a.V(-2)) - Dh24(a)) - (16 * a.V(-1))) + (16 * a.V(1));
}
Expr LeanLowPart(const At& a) {
  return ((((12 * a.V(-2)) - (Dh24(a) + (2 * a.V(-3)))) - (36 * a.V(-1))) + (20 * a.V(0))) + (6 * a.V(1));
}
Expr LeanHighPart(const At& a) {
  return ((((2 * a.V(3)) - Dh24(a)) - (12 * a.V(2))) + (36 * a.V(1)));
}
// The parts are residuals with the sign turned and some node terms left out. Whoever uses one must
// supply the rest: 2V(2) for CentralPart, 20V(0) and 6V(-1) for LeanHighPart, nothing for
// LeanLowPart.
Expr Central(const At& a) { return (2 * a.V(2)) - CentralPart(a); }
Expr LeanLow(const At& a) { return -LeanLowPart(a); }
Expr High(const At& a) { return (6 * a.V(-1)) + ((20 * a.V(0)) - LeanHighPart(a)); }

// LeanLow reads three nodes back and High three ahead, so both fit only from F(3) to FN(-3). At
// F(2) and FN(-2) Central replaces the one that would leave the section.
const Row kUbfd4First[] = {
    {"VQ_Eqn59", F(), F(), When::FirstSection, Forward},
    {"VQ_Eqn60", F(1), F(1), When::Always, LeanHigh},
    {"VQ_Eqn61", F(2), F(2), When::Always,
     [](const At& a) {
       // A direction of 1 leaves Central and 0 leaves High, the same two residuals as the branches
       // named below. A value of 0.25 weighs them one quarter to three quarters.
       return -((a.Dir() * (CentralPart(a) - (2 * a.V(2)))) +
                ((1 - a.Dir()) * ((LeanHighPart(a) - (20 * a.V(0))) - (6 * a.V(-1)))));
     },
     "VQ_If51", "VQ_Eqn62", Central, "VQ_Eqn63", High},
    {"VQ_Eqn64", F(3), FN(-3), When::Always,
     [](const At& a) {
       return -((a.Dir() * LeanLowPart(a)) + ((1.0 - a.Dir()) * ((LeanHighPart(a) - (20 * a.V(0))) - (6 * a.V(-1)))));
     },
     "VQ_If53", "VQ_Eqn65", LeanLow, "VQ_Eqn66", High},
    {"VQ_Eqn67", FN(-2), FN(-2), When::Always,
     [](const At& a) {
       return -((a.Dir() * LeanLowPart(a)) + ((1 - a.Dir()) * (CentralPart(a) - (2 * a.V(2)))));
     },
     "VQ_If55", "VQ_Eqn68", LeanLow, "VQ_Eqn69", Central},
    {"VQ_Eqn70", FN(-1), FN(-1), When::Always,
     [](const At& a) {
       return Dh24(a) + ((2 * a.V(-3)) - ((((6 * a.V(1)) + (20 * a.V(0))) - (36 * a.V(-1))) + (12 * a.V(-2))));
     }},
    {"VQ_Eqn71", FN(), FN(), When::Always, Backward},
};
// The direction plays no part in the second derivatives. SecondLeanLow starts at F(3) because it
// reads three nodes back.
const Row kUbfd4Second[] = {
    {"VQ_Eqn72", F(1), F(1), When::Always, SecondNearFirst},
    {"VQ_Eqn73", F(2), F(2), When::Always, SecondCentral},
    {"VQ_Eqn74", F(3), FN(-1), When::Always, SecondLeanLow},
    {"VQ_Eqn75", F(), F(), When::LaterSection, Forward},
};

// The polynomial through an element's five nodes over each of its four intervals, times h/720.
Expr Fifth(const At& a, int k, Expr weighted) { return a.Idx(k) - (0.001388888888888889 * (a.h() * std::move(weighted))); }
Expr Fifth1(const At& a) {
  return Fifth(a, 1, ((((251 * a.V(0)) + (646 * a.V(1))) - (264 * a.V(2))) + (106 * a.V(3))) - (19 * a.V(4)));
}
Expr Fifth2(const At& a) {
  return Fifth(a, 2, ((((-19 * a.V(0)) + (346 * a.V(1))) + (456 * a.V(2))) - (74 * a.V(3))) + (11 * a.V(4)));
}
Expr Fifth3(const At& a) {
  return Fifth(a, 3, ((((11 * a.V(0)) - (74 * a.V(1))) + (456 * a.V(2))) + (346 * a.V(3))) - (19 * a.V(4)));
}
Expr Fifth4(const At& a) {
  return Fifth(a, 4, ((((-19 * a.V(0)) + (106 * a.V(1))) - (264 * a.V(2))) + (646 * a.V(3))) + (251 * a.V(4)));
}
const Row kFifths[][4] = {
    {{"VQ_Eqn55", F(), F(), When::Always, Fifth1},
     {"VQ_Eqn56", F(), F(), When::Always, Fifth2},
     {"VQ_Eqn57", F(), F(), When::Always, Fifth3},
     {"VQ_Eqn58", F(), F(), When::Always, Fifth4}},
    {{"VQ_Eqn76", F(), F(), When::Always, Fifth1},
     {"VQ_Eqn77", F(), F(), When::Always, Fifth2},
     {"VQ_Eqn78", F(), F(), When::Always, Fifth3},
     {"VQ_Eqn79", F(), F(), When::Always, Fifth4}},
};
}  // namespace

void FourthOrder(Pass& p, bool upwind) {
  if (upwind) p.Blocks(8, kUbfd4First, kUbfd4Second, kFifths[1], true);
  else p.Blocks(7, kCfd4First, kCfd4Second, kFifths[0], true);
}

}  // namespace dist1d
