/*
 * Sets a reaction model's defaults and emits its four groups of equations: concentrations,
 * reaction rates, component rates and duty. The concentration forms are rows of a table from which
 * the basis option picks one. Two shared sum objects serve both Eqns, which lists their terms in
 * an equation, and the Sigma methods, which evaluate them on current values, so the two uses
 * cannot drift apart. AssignValues has to fill REACTIONS from NR before anything indexed by
 * reaction is specified.
 */
#include "customreaction.h"

using CR = VQ_CUSTOMREACTION;

namespace {
VQ_Set& Reactions(CR& m) { return m.REACTIONS; }

// The concentration of component i in the basis; w is the water component.
using Basis = kinetics::BasisRow<Expr (*)(CR& m, const char* i, const char* w)>;
// Only molality divides by the water component's terms, hence its needsWater flag. With Z(i) 0.02,
// Z(w) 0.9 and MWC(w) 18 it gives 1000 * 0.02 / (0.9 * 18), about 1.23.
const Basis kBases[] = {
    {"Mole fraction", nullptr, "VQ_Eqn1", false, [](CR& m, const char* i, const char*) { return Expr(m.Z(i)); }},
    {"Mass fraction", nullptr, "VQ_Eqn2", false, [](CR& m, const char* i, const char*) { return m.Z(i) * m.MWC(i) / m.MW; }},
    {"Molarity", nullptr, "VQ_Eqn3", false, [](CR& m, const char* i, const char*) { return m.Z(i) * m.RHO; }},
    {"Molality", nullptr, "VQ_Eqn4", true,
     [](CR& m, const char* i, const char* w) { return 1000.0 * m.Z(i) / (m.Z(w) * m.MWC(w)); }},
    {"Partial pressure", nullptr, "VQ_Eqn5", false, [](CR& m, const char* i, const char*) { return m.Z(i) * m.P * *m.UCF3; }},
    {"Mass concentration", nullptr, "VQ_Eqn6", false,
     [](CR& m, const char* i, const char*) { return m.Z(i) * m.RHO * m.MWC(i); }},
};

using ComponentSum = vq_frame::Sum<CR, int, const char*>;  // over reactions, one component
// Rates of 2 and 3 with coefficients -1 and 1 give a component rate of 1.
const ComponentSum kComponentRate{Reactions, [](CR& m, const char*, int r) -> VQ_REALVARIABLE& { return m.RATERXN(r); },
                                  [](CR& m, const char* i, int r) -> VQ_REALVARIABLE& { return m.COEF(i, r); }};
const vq_frame::Sum<CR, int> kDuty{Reactions, [](CR& m, int r) -> VQ_REALVARIABLE& { return m.QH(r); },
                                   [](CR& m, int r) -> VQ_REALVARIABLE& { return m.RATERXN(r); }};
}  // namespace

double CR::Sigma239644496(VQ_StringSetIter& i) { return kComponentRate.Value(*this, i.v()); }
double CR::Sigma239644896() { return kDuty.Value(*this); }

// NR is the user's; the coefficients and heats are fixed at zero until he gives them.
void CR::AssignValues(Assigner& A) {
  A.val(1, *T_MAX, 9726.85);
  A.val(2, *T_MIN, -253.15);
  A.val(3, *UCF12, 273.15);
  A.val(4, *UCF3, 100000.0);
  A.val(5, *UEC4, 8.31433);
  A.val(6, *WATERID, "Water");
  // The bounds read back what statements 1 and 2 have just set, so they must come after them.
  A.val(7, T.UPPER(), (*T_MAX).v());
  A.val(8, T.LOWER(), (*T_MIN).v());
  A.val(9, REACTIONS, VQ_IntSetValue(1, NR.v()));
  // Takes statements 10 and 11, so the heats go on at 12.
  kinetics::FixedCoefficients(A, *this, 10);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.spec(12, QH(r.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter r(REACTIONS.v()); r.Next();) A.val(13, QH(r.v()), 0);
}

void CR::Eqns(EquationSink& s) {
  const WVValue& components = s.Value(static_cast<VQ_STRINGSET&>(ComponentList()));
  const std::string water = s.Value(*WATERID);
  // A basis that matches no row, or molality without water in the list, gives null and so no
  // concentration equations.
  if (const Basis* b = kinetics::ChosenBasis(s, CBASIS, kBases, false, components, water))
    for (VQ_StringSetIter i(components); i.Next();) s.eq(1, b->name, CONC(s.Value(i)) - b->conc(*this, s.Value(i), water.c_str()));
  for (VQ_IntegerSetIter r(s.Value(REACTIONS)); r.Next();) s.eq(2, "VQ_Eqn7", Zero(RATERXN(s.Value(r))));
  for (VQ_StringSetIter i(components); i.Next();) s.eq(3, "VQ_Eqn8", RATE(s.Value(i)) - kComponentRate.List(s, *this, s.Value(i)));
  s.eq(4, "VQ_Eqn9", QTOT - kDuty.List(s, *this));
}
