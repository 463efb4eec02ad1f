// The first- and second-order differences: "BFD1", "FFD1" (trapezoidal integrals) and "BFD2",
// "FFD2", "CFD2" (integrals over parabolas of two intervals). Each statement is a row: its name,
// its node range in the section, the sections it runs in and its residual at node n.
#include "distribution1drev_eqns.h"

namespace dist1d {
namespace {

Expr Dh(const At& a) { return a.D() * a.h(); }
Expr Dh2(const At& a) { return 2 * (a.D() * a.h()); }

// Forward formulas at a section's first node, which the joint statements repeat.
Expr Forward1(const At& a) { return Dh(a) + (a.V(0) - a.V(1)); }
Expr Forward2(const At& a) { return Dh2(a) + (a.V(2) - ((-3 * a.V(0)) + (4 * a.V(1)))); }
Expr Backward2(const At& a) { return Dh2(a) - ((a.V(-2) - (4 * a.V(-1))) + (3 * a.V(0))); }
Expr Central2(const At& a) { return Dh2(a) + (a.V(-1) - a.V(1)); }
Expr Second(const At& a) { return (a.D2() * sq(a.h())) - ((a.V(-1) - (2 * a.V(0))) + a.V(1)); }

const Row kBfd1[] = {
    {"VQ_Eqn2", F(), F(), When::FirstSection, Forward1},
    {"VQ_Eqn3", F(1), FN(-1), When::Always,
     [](const At& a) {
       return -((a.Dir() * ((a.V(0) - Dh(a)) - a.V(-1))) + ((1 - a.Dir()) * ((a.V(1) - Dh(a)) - a.V(0))));
     },
     "VQ_If7", "VQ_Eqn4", [](const At& a) { return a.V(-1) + (Dh(a) - a.V(0)); },
     "VQ_Eqn5", [](const At& a) { return a.V(0) + (Dh(a) - a.V(1)); }},
    {"VQ_Eqn6", FN(), FN(), When::Always, [](const At& a) { return Dh(a) + (a.V(-1) - a.V(0)); }},
};
const Row kFfd1[] = {
    {"VQ_Eqn25", F(), F(), When::FirstSection, Forward1},
    {"VQ_Eqn26", F(1), FN(-1), When::Always, Forward1},
    {"VQ_Eqn27", FN(), FN(), When::Always, [](const At& a) { return Dh(a) + (a.V(-1) - a.V(0)); }},
};

// BFD2's pairs: central against forward at F+1, backward against forward inside, backward
// against central at F+N-1.
Expr Bfd2Central(const At& a) { return (Dh2(a) + a.V(-1)) - a.V(1); }
Expr Bfd2Forward(const At& a) { return (3 * a.V(0)) + ((Dh2(a) + a.V(2)) - (4 * a.V(1))); }
Expr Bfd2Backward(const At& a) { return -(((a.V(-2) - Dh2(a)) - (4 * a.V(-1))) + (3 * a.V(0))); }
Expr Bfd2LeanForward(const At& a) { return ((4 * a.V(1)) - (Dh2(a) + a.V(2))) - (3 * a.V(0)); }
Expr Bfd2LeanBack(const At& a) { return ((a.V(-2) - Dh2(a)) - (4 * a.V(-1))) + (3 * a.V(0)); }

const Row kBfd2[] = {
    {"VQ_Eqn10", F(), F(), When::FirstSection,
     [](const At& a) { return Dh2(a) + ((3 * a.V(0)) + (a.V(2) - (4 * a.V(1)))); }},
    {"VQ_Eqn11", F(1), F(1), When::Always,
     [](const At& a) {
       return -((a.Dir() * (a.V(1) - (Dh2(a) + a.V(-1)))) + ((1 - a.Dir()) * Bfd2LeanForward(a)));
     },
     "VQ_If15", "VQ_Eqn12", Bfd2Central, "VQ_Eqn13", Bfd2Forward},
    {"VQ_Eqn14", F(2), FN(-2), When::Always,
     [](const At& a) { return -((a.Dir() * Bfd2LeanBack(a)) + ((1 - a.Dir()) * Bfd2LeanForward(a))); },
     "VQ_If17", "VQ_Eqn15", Bfd2Backward, "VQ_Eqn16", Bfd2Forward},
    {"VQ_Eqn17", FN(-1), FN(-1), When::Always,
     [](const At& a) {
       return -((a.Dir() * Bfd2LeanBack(a)) + ((1 - a.Dir()) * (a.V(1) - (Dh2(a) + a.V(-1)))));
     },
     "VQ_If19", "VQ_Eqn18", Bfd2Backward, "VQ_Eqn19", Bfd2Central},
    {"VQ_Eqn20", FN(), FN(), When::Always, Backward2},
};
const Row kFfd2[] = {
    {"VQ_Eqn31", F(), F(), When::FirstSection, Forward2},
    {"VQ_Eqn32", F(1), FN(-2), When::Always, Forward2},
    {"VQ_Eqn33", FN(-1), FN(-1), When::Always, Central2},
    {"VQ_Eqn34", FN(), FN(), When::Always, Backward2},
};
const Row kCfd2[] = {
    {"VQ_Eqn39", F(), F(), When::FirstSection, Forward2},
    {"VQ_Eqn40", F(1), FN(-1), When::Always, Central2},
    {"VQ_Eqn41", FN(), FN(), When::Always, Backward2},
};

// Block B: the second derivative inside the section, then the joint with the section before.
const Row kSecond1[][2] = {
    {{"VQ_Eqn7", F(1), FN(-1), When::Always, Second}, {"VQ_Eqn8", F(), F(), When::LaterSection, Forward1}},
    {{"VQ_Eqn28", F(1), FN(-1), When::Always, Second}, {"VQ_Eqn29", F(), F(), When::LaterSection, Forward1}},
};
const Row kSecond2[][2] = {
    {{"VQ_Eqn21", F(1), FN(-1), When::Always, Second}, {"VQ_Eqn22", F(), F(), When::LaterSection, Forward2}},
    {{"VQ_Eqn35", F(1), FN(-1), When::Always, Second}, {"VQ_Eqn36", F(), F(), When::LaterSection, Forward2}},
    {{"VQ_Eqn42", F(1), FN(-1), When::Always, Second}, {"VQ_Eqn43", F(), F(), When::LaterSection, Forward2}},
};

// Block C: the trapezoidal rule over each interval, or the parabola through an element's three
// nodes over its first and its second interval.
Expr Trapezoid(const At& a) { return a.Idx(1) - (a.h() * ((0.5 * a.V(0)) + (0.5 * a.V(1)))); }
Expr Twelfth(const At& a) { return 0.08333333333333333 * a.h(); }
Expr Parabola1(const At& a) { return (a.Idx(1) / Twelfth(a)) + (a.V(2) - ((5 * a.V(0)) + (8 * a.V(1)))); }
Expr Parabola2(const At& a) { return (a.Idx(2) / Twelfth(a)) - (((8 * a.V(1)) - a.V(0)) + (5 * a.V(2))); }
const Row kTrapezoids[][1] = {{{"VQ_Eqn9", F(), FN(-1), When::Always, Trapezoid}},
                              {{"VQ_Eqn30", F(), FN(-1), When::Always, Trapezoid}}};
const Row kParabolas[][2] = {
    {{"VQ_Eqn23", F(), F(), When::Always, Parabola1}, {"VQ_Eqn24", F(), F(), When::Always, Parabola2}},
    {{"VQ_Eqn37", F(), F(), When::Always, Parabola1}, {"VQ_Eqn38", F(), F(), When::Always, Parabola2}},
    {{"VQ_Eqn44", F(), F(), When::Always, Parabola1}, {"VQ_Eqn45", F(), F(), When::Always, Parabola2}},
};

}  // namespace

void FirstOrder(Pass& p, int group, bool backward) {
  const int k = backward ? 0 : 1;
  p.Blocks(group, backward ? std::span<const Row>(kBfd1) : kFfd1, kSecond1[k], kTrapezoids[k], false);
}

void SecondOrder(Pass& p, int method) {
  constexpr int kGroups[] = {3, 5, 6};
  const int group = kGroups[method];
  const std::span<const Row> first[] = {kBfd2, kFfd2, kCfd2};
  p.Blocks(group, first[method], kSecond2[method], kParabolas[method], true);
}

}  // namespace dist1d
