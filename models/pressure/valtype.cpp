// The valve characteristic's 28 assignments and its 13 equation statements: the table calls of
// FL and XT (group base + 1) by formulation and flags, then the characteristic (+ 2).
#include "valtype.h"

#include "catalogue.h"
#include "helpers.h"

VQ_INSTANTIATE_ARRAY(VQ_ARRAY_I<VQ_PERCENT>)

using Vt = VQ_VALTYPE;

namespace vq_valtype {

// 100 and 4 travel as integers, every other constant as a real.
const Characteristic kCharacteristics[6] = {
    {"VQ_Eqn7", "LINEAR", [](Vt& m) { return I(100) * m.CV - m.CVMAX * m.POS; }},
    {"VQ_Eqn8", "PARABOLIC", [](Vt& m) { return I(100) * m.CV - R(0.01) * (m.CVMAX * sq(m.POS)); }},
    {"VQ_Eqn9", "HYPERBOLIC",
     [](Vt& m) { return I(100) * m.CV - m.CVMAX * (R(0.1) * m.POS) / sqrt(R(1.0) - R(9.9e-05) * sq(m.POS)); }},
    {"VQ_Eqn10", "SQUARE-ROOT", [](Vt& m) { return I(100) * m.CV - R(10.0) * (m.CVMAX * sqrt(m.POS)); }},
    {"VQ_Eqn11", "QUICK-OPENING",
     [](Vt& m) { return I(100) * m.CV - m.CVMAX * (R(10.0) * m.POS) / sqrt(R(1.0) + R(0.0099) * sq(m.POS)); }},
    {"VQ_Eqn12", "EQUAL-PERCENTAGE",
     [](Vt& m) {
       return I(100) * m.CV - m.CVMAX * (R(0.01) * sq(m.POS)) / sqrt(R(2.0) - R(1e-08) * pow(m.POS, I(4)));
     }},
};

const TableCall kTableCalls[7] = {
    {"VQ_Eqn1", 1, 245087992, "XTVAL", "XTLOW", "XTUP", "XTOPT", "XT"},
    {"VQ_Eqn2", 1, 245088120, "FLVAL", "FLLOW", "FLUP", "FLOPT", "FL"},
    {"VQ_Eqn3", 1, 245086520, "FLVAL", "FLLOW", "FLUP", "FLOPT", "FL"},
    {"VQ_Eqn4", 1, 245086584, "XTVAL", "XTLOW", "XTUP", "XTOPT", "XT"},
    {"VQ_Eqn5", 1, 245090488, "FLVAL", "FLLOW", "FLUP", "FLOPT", "FL"},
    {"VQ_Eqn6", 1, 245089464, "XTVAL", "XTLOW", "XTUP", "XTOPT", "XT"},
    {"VQ_Eqn13", 2, 245089272, "CVAL", "CVLOW", "CVUP", "CVOPT", "CV"},
};

}  // namespace vq_valtype

namespace valtype {
namespace {

// A BLOCKVERSION whose leading integer is 20 or more selects the new formulation.
bool NewFormulation(const char* version) { return StringToInt(version) >= 20; }

// The table procedure over the user points: the count, the openings, the table, the opening,
// the limits, the option integer and the output. Statement k of kTableCalls, counted from 1.
void Table(Vt& m, EquationSink& s, int k) {
  using namespace vq_curves;
  const vq_valtype::TableCall& c = vq_valtype::kTableCalls[k - 1];
  const Argument arguments[] = {Scalar("NPTS"),  Over("POSX", "NPOINTS"), Over(c.table, "NPOINTS"),
                                Scalar("POS"),   Scalar(c.lower),         Scalar(c.upper),
                                Scalar(c.option), Scalar(c.output)};
  CurveCall(s, m, c.group, c.name, c.id, Proc<VQProc_PUSRVAL>(0), arguments);
}

}  // namespace
}  // namespace valtype

void Vt::AssignValues(Assigner& A) {
  A.val(1, BLOCKVERSION, "13.2");
  // No user points until the user gives them: a table call until then hands over empty tables.
  A.val(2, NPTS.VALUE(), 0);
  A.val(3, NPOINTS, VQ_IntSetValue(1, NPTS.v()));
  A.spec(4, CVMAX, VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) A.spec(5, POSX(i.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) A.spec(6, CVAL(i.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) A.spec(7, FLVAL(i.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) A.spec(8, XTVAL(i.v()), VQ_SPEC_FIXED);
  A.spec(9, CVLOW, VQ_SPEC_FIXED);
  A.spec(10, CVUP, VQ_SPEC_FIXED);
  A.spec(11, FLLOW, VQ_SPEC_FIXED);
  A.spec(12, FLUP, VQ_SPEC_FIXED);
  A.spec(13, XTLOW, VQ_SPEC_FIXED);
  A.spec(14, XTUP, VQ_SPEC_FIXED);
  A.val(15, FL_DAT, "No");
  A.val(16, XT_DAT, "No");
  // A factor that a table call computes is free, one the user gives is fixed. The "Yes" of XT_DAT
  // is tested in lower case, as the valve's model writes it; the test ignores case.
  VQ_CONSTANT& fl = *FL;
  VQ_FRACTION& xt = *XT;
  if (valtype::NewFormulation(BLOCKVERSION.v())) {
    if (SameText(XT_DAT.v(), "No") && SameText(FL_DAT.v(), "No")) {
      A.spec(17, fl, VQ_SPEC_FIXED);
      A.spec(18, xt, VQ_SPEC_FIXED);
    } else if (SameText(XT_DAT.v(), "yes") && SameText(FL_DAT.v(), "No")) {
      A.spec(19, fl, VQ_SPEC_FIXED);
      A.spec(20, xt, VQ_SPEC_FREE);
    } else if (SameText(XT_DAT.v(), "No") && SameText(FL_DAT.v(), "Yes")) {
      A.spec(21, fl, VQ_SPEC_FREE);
      A.spec(22, xt, VQ_SPEC_FIXED);
    } else {
      A.spec(23, fl, VQ_SPEC_FREE);
      A.spec(24, xt, VQ_SPEC_FREE);
    }
  } else if (SameText(CHAR_EQN.v(), "USRTAB")) {
    A.spec(25, fl, VQ_SPEC_FREE);
    A.spec(26, xt, VQ_SPEC_FREE);
  } else {
    A.spec(27, fl, VQ_SPEC_FIXED);
    A.spec(28, xt, VQ_SPEC_FIXED);
  }
}

void Vt::Eqns(EquationSink& s) {
  using valtype::Table;
  if (!s.Linked(FL) || !s.Linked(XT)) return;
  if (s.Decide("BLOCKVERSION", valtype::NewFormulation(s.Value(BLOCKVERSION)))) {
    if (s.Is(XT_DAT, "No") && s.Is(FL_DAT, "No")) {
      // Both factors are the user's: nothing to build.
    } else if (s.Is(XT_DAT, "yes") && s.Is(FL_DAT, "No")) {
      Table(*this, s, 1);
    } else if (s.Is(XT_DAT, "No") && s.Is(FL_DAT, "Yes")) {
      Table(*this, s, 2);
    } else {
      Table(*this, s, 3);
      Table(*this, s, 4);
    }
  } else if (s.Is(CHAR_EQN, "USRTAB")) {
    Table(*this, s, 5);
    Table(*this, s, 6);
  }
  for (const vq_valtype::Characteristic& c : vq_valtype::kCharacteristics)
    if (s.Is(CHAR_EQN, c.option)) return s.eq(2, c.name, c.residual(*this));
  if (s.Is(CHAR_EQN, "USRTAB")) Table(*this, s, 7);
}
