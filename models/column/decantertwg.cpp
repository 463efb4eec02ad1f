/*
 * Sets the values and writes the equations of a vessel that holds up two liquids and lets each
 * leave through a series of draws and overflows. AssignValues fixes the constants, then the sets
 * that decide which property sub-model and how many draws exist. Eqns writes statements 1 to 49 in
 * order: the property ties, the dynamic balances, the split of the holdup, the combined draw, the
 * draws of each liquid and the vessel procedures. These are solved together, so volumes found from
 * the holdup give levels, levels give heads, and heads enter the draw pressures. The sums in the
 * balances are constant rows shared with the exported Sigma functions.
 */
#include "decantertwg.h"

#include <string>

#include "catalogue.h"
#include "ties.h"

VQ_INSTANTIATE_ARRAY(VQ_ARRAY_I<VQ_FLOW_MOL_LIQ>)
VQ_INSTANTIATE_ARRAY(VQ_ARRAY_I<VQ_MATERIALPORT>)

using Dec = VQ_DECANTERTWG;

namespace {
VQ_Set& Components(Dec& m) { return m.ComponentList(); }
VQ_Set& Returns(Dec& m) { return m.SMAXRET; }
VQ_Set& Inlets(Dec& m) { return m.FON.CONNECTIONS(); }
// The component argument is unused; it lets a flow and a fraction share one signature, so that a
// component row can pair them.
VQ_REALVARIABLE& Over1(Dec& m, const char*, int k) { return m.FL1_OVER(k); }
VQ_REALVARIABLE& Over2(Dec& m, const char*, int k) { return m.FL2_OVER(k); }
VQ_REALVARIABLE& Flow1(Dec& m, const char*, int k) { return m.LIQ1DRAW(k).F; }
VQ_REALVARIABLE& Flow2(Dec& m, const char*, int k) { return m.LIQ2DRAW(k).F; }
VQ_REALVARIABLE& Fraction1(Dec& m, const char* c, int k) { return m.LIQ1DRAW(k).Z(c); }
VQ_REALVARIABLE& Fraction2(Dec& m, const char* c, int k) { return m.LIQ2DRAW(k).Z(c); }
VQ_REALVARIABLE& InletFlow(Dec& m, const char*, const char* n) { return m.FON.CONNECTION(n).F; }
VQ_REALVARIABLE& InletFraction(Dec& m, const char* c, const char* n) { return m.FON.CONNECTION(n).Z(c); }
// Returns the overflow's flow, not a heat. The heat arises when the row pairs it with Enthalpy1.
VQ_REALVARIABLE& OverHeat1(Dec& m, int k) { return m.FL1_OVER(k); }
VQ_REALVARIABLE& OverHeat2(Dec& m, int k) { return m.FL2_OVER(k); }
VQ_REALVARIABLE& DrawFlow1(Dec& m, int k) { return m.LIQ1DRAW(k).F; }
VQ_REALVARIABLE& DrawFlow2(Dec& m, int k) { return m.LIQ2DRAW(k).F; }
VQ_REALVARIABLE& Enthalpy1(Dec& m, int k) { return m.LIQ1DRAW(k).H; }
VQ_REALVARIABLE& Enthalpy2(Dec& m, int k) { return m.LIQ2DRAW(k).H; }
VQ_REALVARIABLE& InletHeatFlow(Dec& m, const char* n) { return m.FON.CONNECTION(n).F; }
VQ_REALVARIABLE& InletEnthalpy(Dec& m, const char* n) { return m.FON.CONNECTION(n).H; }
VQ_REALVARIABLE& Holdup(Dec& m, const char* c) { return m.MC(c); }

constexpr int kVolume = 241933360, kLevel = 241933424, kLevel2 = 241934000, kDuty = 241934192, kPressureDrop = 241935792;

}  // namespace

// An overflow has no composition of its own: it is paired with the fractions of the draw port of
// the same number, just as its heat below uses that port's enthalpy.
const Dec::ComponentSum Dec::kOver1{Returns, Over1, Fraction1};
const Dec::ComponentSum Dec::kOver2{Returns, Over2, Fraction2};
const Dec::ComponentSum Dec::kDraw2{Returns, Flow2, Fraction2};
const Dec::ComponentSum Dec::kDraw1{Returns, Flow1, Fraction1};
// Covers the FON connections and not LIQIN, which the balances add separately.
const Dec::InletComponentSum Dec::kInlets{Inlets, InletFlow, InletFraction};
const Dec::DrawSum Dec::kOverHeat1{Returns, OverHeat1, Enthalpy1};
const Dec::DrawSum Dec::kOverHeat2{Returns, OverHeat2, Enthalpy2};
const Dec::DrawSum Dec::kDrawHeat2{Returns, DrawFlow2, Enthalpy2};
const Dec::DrawSum Dec::kDrawHeat1{Returns, DrawFlow1, Enthalpy1};
const Dec::InletSum Dec::kInletHeat{Inlets, InletHeatFlow, InletEnthalpy};
// No second factor: this adds up the component holdups MC.
const Dec::InletSum Dec::kHoldups{Components, Holdup};

// These evaluate the same rows that Balances lists, so a change to a row alters the equation and
// the exported sum together.
double Dec::Sigma242256320(VQ_StringSetIter& c) { return kOver1.Value(*this, c.v()); }
double Dec::Sigma242256720(VQ_StringSetIter& c) { return kOver2.Value(*this, c.v()); }
double Dec::Sigma242257600(VQ_StringSetIter& c) { return kDraw2.Value(*this, c.v()); }
double Dec::Sigma242257720(VQ_StringSetIter& c) { return kDraw1.Value(*this, c.v()); }
double Dec::Sigma242259800(VQ_StringSetIter& c) { return kInlets.Value(*this, c.v()); }
double Dec::Sigma242260360() { return kOverHeat1.Value(*this); }
double Dec::Sigma242261320() { return kOverHeat2.Value(*this); }
double Dec::Sigma242262120() { return kDrawHeat2.Value(*this); }
double Dec::Sigma242262480() { return kDrawHeat1.Value(*this); }
double Dec::Sigma242263840() { return kInletHeat.Value(*this); }
double Dec::Sigma242366456() { return kHoldups.Value(*this); }

// The largest MAXRET taken: each return makes two draw ports, and more than this is a typing slip.
constexpr int kMostReturns = 1000;

// The constants come first because later values are copied from them, such as TIMESCALER, PDRIVEN,
// LIQUIDHEAD and the bounds on T.
void Dec::AssignValues(Assigner& A) {
  A.val(1, *DEL_VL, -0.005);
  A.val(2, *DEL_VU, -0.005);
  A.val(3, *DELTA_T, 5.0);
  A.val(4, *F_MAX, 1000000.0);
  A.val(5, *GLOBALLIQHEAD, "No");
  A.val(6, *GLOBALPDRIVEN, false);
  A.val(7, *GLOBALTIMESCALER, 3600.0);
  A.val(8, *P_MIN, 1e-05);
  A.val(9, *T_MAX, 9726.85);
  A.val(10, *T_MIN, -253.15);
  A.val(11, *UCF13, 0.0001);
  A.val(12, *UCF8, 1e-05);
  A.val(13, *UEC1, 9.80665);
  A.TwoPass(
      [&] {
        // The set runs from 1 to 1 or from 1 to 0, the latter being empty. As VALIDPHASES can
        // match at most one of the two names, at most one property sub-model gets an element;
        // PropertyStatements repeats the same choice.
        A.set(14, VQ_PLLE_SET1, VQ_IntSetValue(1, SameText(VALIDPHASES.v(), "Liquid-Liquid") ? 1 : 0));
        A.set(15, VQ_PLWE_SET1, VQ_IntSetValue(1, SameText(VALIDPHASES.v(), "Liquid-FreeWater") ? 1 : 0));
      },
      [&] {
        A.val(16, TIMESCALER, (*GLOBALTIMESCALER).v());
        A.val(17, PDRIVEN, static_cast<bool>((*GLOBALPDRIVEN).v()));
        A.val(18, MAXRET, 2);
        // The check comes before SMAXRET is built from MAXRET, so an oversized count throws before
        // it can size the set. 1000 is accepted and 1001 is refused.
        if (MAXRET.v() > kMostReturns)
          throw std::invalid_argument("DECANTERTWG: MAXRET " + std::to_string(MAXRET.v()) + " is above " +
                                      std::to_string(kMostReturns) + " return streams");
        // MAXRET of 2 gives the set {1, 2}. This set drives the draw loops, the overflow values
        // and the return sums alike.
        A.val(19, SMAXRET, VQ_IntSetValue(1, MAXRET.v()));
        A.val(20, DEL_VL1, (*DEL_VL).v());
        A.val(21, DEL_VL2, (*DEL_VL).v());
        A.val(22, ORIENTATION, "Vertical");
        A.val(23, H_TYPE, "Elliptical");
        A.val(24, LIQUIDHEAD, (*GLOBALLIQHEAD).v());
        A.val(25, P_DROPR, 0.0);
        A.spec(26, P_DROPR, VQ_SpecType(4));
        A.val(27, QR, 0.0);
        A.spec(28, QR, VQ_SpecType(4));
        A.val(29, T.UPPER(), (*T_MAX).v());
        A.val(30, T.LOWER(), (*T_MIN).v());
        // The lower bounds keep both liquid heads from going negative.
        A.val(31, PHEAD.LOWER(), 0);
        A.val(32, PHEAD2.LOWER(), 0);
        A.spec(33, VESHEAD, VQ_SpecType(4));
        A.val(34, VESHEAD.VALUE(), 0);
        A.spec(35, VESHEAD2, VQ_SpecType(4));
        A.val(36, VESHEAD2.VALUE(), 0);
        const WVValue& components = Components(*this).v();
        // The component holdups and, below, E share this specification type; they are the
        // quantities whose time derivatives appear in Balances.
        for (VQ_StringSetIter c(components); c.Next();) A.spec(37, MC(c.v()), VQ_SpecType(2));
        // Starts from equal fractions that sum to one, 0.25 each for four components. With an
        // empty list the loop body does not run, so there is no division by a size of zero.
        for (VQ_StringSetIter c(components); c.Next();) A.val(38, Z(c.v()), 1.0 / components.SetSize());
        A.spec(39, E, VQ_SpecType(2));
        A.spec(40, DIAM, VQ_SpecType(4));
        A.spec(41, HT, VQ_SpecType(4));
        for (VQ_StringSetIter c(components); c.Next();) A.val(42, X1(c.v()), 1.0 / components.SetSize());
        A.spec(43, FL1_DRAWR, VQ_SpecType(4));
        for (VQ_StringSetIter c(components); c.Next();) A.val(44, X2(c.v()), 1.0 / components.SetSize());
        A.spec(45, FL2_DRAWR, VQ_SpecType(4));
        A.spec(46, LF1_OUT, VQ_SpecType(4));
        for (VQ_IntegerSetIter k(SMAXRET.v()); k.Next();) A.val(47, FL1_OVER(k.v()), 0.0);
        for (VQ_IntegerSetIter k(SMAXRET.v()); k.Next();) A.val(48, FL2_OVER(k.v()), 0.0);
      });
}

namespace {
// Statements 1 to 13 (or 14 to 26): the ties of the one sub-model that the phases option selects.
template <class Props>
void Ties(EquationSink& s, Dec& m, Props& e, int first) {
  // The chained pairs take consecutive statement numbers from first. There are 13, giving 1 to 13
  // or 14 to 26, so adding or reordering a pair shifts the numbers of those after it.
  PropertyTies(s, s.Value(static_cast<VQ_STRINGSET&>(e.ComponentList())), s.Value(m.ComponentList().Components()),
               first, first)(e.T, m.T)(e.P, m.P)(e.X1, m.X1)(e.X2, m.X2)(e.Z, m.Z)(e.LF1, m.LF1)(e.LF2, m.LF2)(
      e.HL1, m.HL1)(e.RHOL1, m.RHOL1)(e.MWL1, m.MWL1)(e.HL2, m.HL2)(e.RHOL2, m.RHOL2)(e.MWL2, m.MWL2);
}
}  // namespace

void Dec::PropertyStatements(EquationSink& s) {
  // The loop runs once or not at all, so PLLE(1) is touched only when the option selects it.
  for (int i : OneTo(s.Is(VALIDPHASES, "Liquid-Liquid") ? 1 : 0))
    Ties(s, *this, PLLE(i), 1);
  for (int i : OneTo(s.Is(VALIDPHASES, "Liquid-FreeWater") ? 1 : 0))
    Ties(s, *this, PLWE(i), 14);
}

// Statements 27 to 29: the holdups and their balances, outflows first as the residual reads.
void Dec::Balances(EquationSink& s) {
  const WVValue& components = s.Value(ComponentList().Components());
  s.eq(27, "VQ_Eqn27", ML - kHoldups.List(s, *this));
  for (VQ_StringSetIter c(components); c.Next();) {
    const char* i = s.Value(c);
    // The residual is overflows plus accumulation plus draws minus inlets. The factor 3600 /
    // TIMESCALER scales the derivative: 1 at the assigned global value of 3600, 60 at a TIMESCALER
    // of 60.
    s.eq(28, "VQ_Eqn28",
         (kOver1.List(s, *this, i) + kOver2.List(s, *this, i)) +
             ((der(MC(i)) * (I(3600) / TIMESCALER)) +
              (kDraw2.List(s, *this, i) +
               (kDraw1.List(s, *this, i) - ((LIQIN.F * LIQIN.Z(i)) + kInlets.List(s, *this, i))))));
  }
  // Has the same shape as the component balance, with enthalpies in place of fractions. Q stands
  // beside the inlets, so a positive duty raises E.
  s.eq(29, "VQ_Eqn29",
       (kOverHeat1.List(s, *this) + kOverHeat2.List(s, *this)) +
           ((der(E) * (I(3600) / TIMESCALER)) +
            (kDrawHeat2.List(s, *this) +
             (kDrawHeat1.List(s, *this) - ((Q + (LIQIN.F * LIQIN.H)) + kInletHeat.List(s, *this))))));
}

// Statements 30 to 41: densities, the split of the holdup, the pressure and the heads.
void Dec::Holdups(EquationSink& s) {
  const WVValue& components = s.Value(ComponentList().Components());
  s.eq(30, "VQ_Eqn30", RHOML1 - (RHOL1 * MWL1));
  s.eq(31, "VQ_Eqn31", RHOML2 - (RHOL2 * MWL2));
  s.eq(32, "VQ_Eqn32", R(1.0) - (RHOML * ((LF1 / RHOML1) + (LF2 / RHOML2))));
  s.eq(33, "VQ_Eqn33", ML1 - (VL1 * RHOL1));
  s.eq(34, "VQ_Eqn34", ML2 - (VL2 * RHOL2));
  s.eq(35, "VQ_Eqn35", VL - (VL1 + VL2));
  for (VQ_StringSetIter c(components); c.Next();)
    s.eq(36, "VQ_Eqn36", MC(s.Value(c)) - ((ML1 * X1(s.Value(c))) + (ML2 * X2(s.Value(c)))));
  // E is the enthalpy of both liquids less the scaled product of pressure and volume, which makes
  // it an internal energy rather than an enthalpy.
  s.eq(37, "VQ_Eqn37", E + (((*UCF13 * P) * VL) - ((ML1 * HL1) + (ML2 * HL2))));
  s.eq(38, "VQ_Eqn38", ML - (ML1 + ML2));
  // Together with the sum above this fixes both parts: ML of 100 and LF1 of 0.7 give ML1 of 70 and
  // ML2 of 30.
  s.eq(39, "VQ_Eqn39", ML1 - (LF1 * ML));
  s.eq(40, "VQ_Eqn40", P + (P_DROP - LIQIN.P));
  if (s.Is(LIQUIDHEAD, "Yes")) {
    // The first head uses the mixed density and LEVEL, which comes from the total volume VL; the
    // second uses the second liquid's density and its own level. For RHOML of 1000, VESHEAD of 0
    // and LEVEL of 2, PHEAD is 1000 * 9.80665 * 2 * 1e-05, about 0.196.
    s.eq(41, "VQ_Eqn41", PHEAD - ((RHOML * *UEC1) * ((VESHEAD + LEVEL) * *UCF8)));
    s.eq(41, "VQ_Eqn42", PHEAD2 - ((RHOML2 * *UEC1) * ((VESHEAD2 + LEVELL2) * *UCF8)));
  } else {
    // With heads switched off both are held at zero, so the draw ports leave at the vessel
    // pressure P.
    s.eq(41, "VQ_Eqn43", Zero(PHEAD));
    s.eq(41, "VQ_Eqn44", Zero(PHEAD2));
  }
}

// Statement 42: the combined draw is the first draw of each liquid. Without a first draw (MAXRET
// below 1) the stand-in element fails the pass and names it.
void Dec::CombinedDraw(EquationSink& s) {
  if (!s.Decide("LIQDRAW.CONNECTED", s.Value(LIQDRAW.CONNECTED))) return;
  VQ_MATERIALPORT& d1 = LIQ1DRAW(1);
  VQ_MATERIALPORT& d2 = LIQ2DRAW(1);
  // The larger of the two fractions makes the combined port count as open when either draw is.
  s.eq(42, "VQ_Eqn45", LIQDRAW.FRAC - Max(d1.FRAC, d2.FRAC));
  s.eq(42, "VQ_Eqn46", LIQDRAW.F - (d1.F + d2.F));
  for (VQ_StringSetIter c = Common(s.Value(LIQDRAW.ComponentList().Components()),
                                   s.Value(d1.ComponentList().Components()), s.Value(d2.ComponentList().Components()));
       c.Next();) {
    const char* i = s.Value(c);
    // Flow times fraction on both sides avoids dividing by the combined flow, which may be zero.
    s.eq(42, "VQ_Eqn47", (LIQDRAW.F * LIQDRAW.Z(i)) - ((d1.F * d1.Z(i)) + (d2.F * d2.Z(i))));
  }
  s.eq(42, "VQ_Eqn48", LIQDRAW.T - T);
  // The combined port takes the first liquid's head, PHEAD, and not PHEAD2.
  s.eq(42, "VQ_Eqn49", LIQDRAW.P - (P + PHEAD));
  s.eq(42, "VQ_Eqn50", (LIQDRAW.F * LIQDRAW.H) - ((d1.F * d1.H) + (d2.F * d2.H)));
  s.eq(42, "VQ_Eqn51", (LIQDRAW.V * LIQDRAW.F) - ((d1.F / RHOL1) + (d2.F / RHOL2)));
  if (s.Decide("PDRIVEN", s.Value(PDRIVEN))) {
    // The bracket gives the first liquid's share of the flow. With both FRACs at 1 it is LF1_OUT;
    // with the first at 1 and the second at 0 it is 2 - 0 - 1 = 1; with the first at 0 it is 0.
    s.eq(42, "VQ_Eqn52",
         d1.F - (LIQDRAW.F * (((LF1_OUT * d1.FRAC) * d2.FRAC) + (d1.FRAC * ((R(2.0) - d2.FRAC) - d1.FRAC)))));
  } else {
    // When not pressure driven, each draw's flow is its requested rate times its FRAC, so a FRAC
    // of zero stops the flow.
    s.eq(42, "VQ_Eqn53", (FL1_DRAWR * d1.FRAC) - d1.F);
    s.eq(42, "VQ_Eqn54", (FL2_DRAWR * d2.FRAC) - d2.F);
  }
}

namespace {
// Callers pass c_str() of the returned temporary, a pointer that stays valid only until the end of
// the calling statement.
std::string EqnName(int n) { return "VQ_Eqn" + std::to_string(n); }
}  // namespace

// Describes one liquid through pointers to members, so that Draws is written once and applied to
// either liquid of whichever instance calls it.
struct Dec::Liquid {
  int group, name, id;  // name: the number of the call's name; the ties take the five after it
  VQ_ARRAY_I<VQ_MATERIALPORT> Dec::*draws;
  VQ_ARRAY_I<VQ_FLOW_MOL_LIQ> Dec::*overflows;
  // The liquid's own volume and the other liquid's. The two descriptors in Eqns hold them in
  // opposite order.
  VQ_VOLUME Dec::*own, Dec::*other;
  VQ_REALPARAMETER Dec::*lowest;
  VQ_ARRAY_S<VQ_MOLEFRACTION> Dec::*x;
  VQ_PRESS_RISE Dec::*head;
  VQ_ENTH_MOL_LIQ Dec::*enthalpy;
  VQ_DENS_MOL_LIQ Dec::*density;
};

// Statement 43 or 44: per draw, the overflow procedure, then the draw port's state.
void Dec::Draws(EquationSink& s, const Liquid& l) {
  const WVValue& components = s.Value(ComponentList().Components());
  for (VQ_IntegerSetIter k(s.Value(SMAXRET)); k.Next();) {
    VQ_MATERIALPORT& d = (this->*l.draws)(s.Value(k));
    VQ_FLOW_MOL_LIQ& over = (this->*l.overflows)(s.Value(k));
    // Arguments go by position, so their order is part of the call. The liquid's own volume must
    // precede the other's, and the overflow comes last.
    s.call(l.group, EqnName(l.name).c_str(), l.id, 0, Proc<VQProc_PL12CHAIRX>(5), [&](ProcedureArgs& a) {
      a.Argument(1.0);
      a.Argument(this->*l.own);
      a.Argument(this->*l.other);
      a.Argument(*F_MAX);
      a.Argument(V);
      a.Argument(this->*l.lowest);
      a.Argument(*DEL_VU);
      a.Argument(d.FRAC);
      a.Argument(over);
    });
    for (VQ_StringSetIter c = Common(s.Value(d.ComponentList().Components()), components); c.Next();)
      s.eq(l.group, EqnName(l.name + 1).c_str(), d.Z(s.Value(c)) - (this->*l.x)(s.Value(c)));
    s.eq(l.group, EqnName(l.name + 2).c_str(), d.T - T);
    // The ->* operator binds more tightly than +, so this is P plus the selected head.
    s.eq(l.group, EqnName(l.name + 3).c_str(), d.P - (P + this->*l.head));
    s.eq(l.group, EqnName(l.name + 4).c_str(), d.H - this->*l.enthalpy);
    s.eq(l.group, EqnName(l.name + 5).c_str(), R(1.0) - (d.V * this->*l.density));
  }
}

// Statements 45 to 49: the vessel's volume, the two levels, the duty and the pressure drop.
void Dec::Vessel(EquationSink& s) {
  // Gives the vessel volume V from its height, diameter and head type; Draws passes the same V to
  // the overflow procedure.
  s.call(45, "VQ_Eqn67", kVolume, 0, Proc<VQProc_PVTVOL>(0, ComponentList()), [&](ProcedureArgs& a) {
    a.Argument(HT);
    a.Argument(DIAM);
    a.Argument(H_TYPE);
    a.Argument(V);
  });
  auto level = [&](int g, const char* name, int id, VQ_LENGTH& height, VQ_VOLUME& volume) {
    s.call(g, name, id, 0, Proc<VQProc_PLEVVES>(0), [&](ProcedureArgs& a) {
      a.Argument(height);
      a.Argument(HT);
      a.Argument(DIAM);
      a.Argument(ORIENTATION);
      a.Argument(H_TYPE);
      a.Argument(volume);
    });
  };
  // LEVEL is found from the volume of both liquids and LEVELL2 from the second liquid alone.
  // Holdups turns them into PHEAD and PHEAD2.
  level(46, "VQ_Eqn68", kLevel, LEVEL, VL);
  level(47, "VQ_Eqn69", kLevel2, LEVELL2, VL2);
  // Links the requested duty QR to Q, the duty in the energy balance. The temperature limits are
  // the same two that bound T in AssignValues.
  s.call(48, "VQ_Eqn70", kDuty, 0, Proc<VQProc_PQSPEC>(5), [&](ProcedureArgs& a) {
    a.Argument(QR);
    a.Argument(T);
    a.Argument(*T_MIN);
    a.Argument(*T_MAX);
    a.Argument(*DELTA_T);
    a.Argument(Q);
  });
  // Links the requested drop P_DROPR to P_DROP, the drop that statement 40 places between LIQIN
  // and the vessel.
  s.call(49, "VQ_Eqn71", kPressureDrop, 0, Proc<VQProc_PMINRAMP>(0), [&](ProcedureArgs& a) {
    a.Argument(P_DROPR);
    a.Argument(P);
    a.Argument(*P_MIN);
    a.Argument(P_DROP);
  });
}

void Dec::Eqns(EquationSink& s) {
  // Built once and shared by all instances, which works because it holds member pointers and
  // numbers but no instance data. The name number 55 makes the call VQ_Eqn55 and its ties VQ_Eqn56
  // to VQ_Eqn60.
  static const Liquid kLiquid1{43, 55, 241934384, &Dec::LIQ1DRAW, &Dec::FL1_OVER, &Dec::VL1, &Dec::VL2,
                               &Dec::DEL_VL1, &Dec::X1, &Dec::PHEAD, &Dec::HL1, &Dec::RHOL1};
  // Starts at 61 and so ends at VQ_Eqn66, just before the 67 used in Vessel. Adding an equation to
  // Draws would make these ranges overlap.
  static const Liquid kLiquid2{44, 61, 241933872, &Dec::LIQ2DRAW, &Dec::FL2_OVER, &Dec::VL2, &Dec::VL1,
                               &Dec::DEL_VL2, &Dec::X2, &Dec::PHEAD2, &Dec::HL2, &Dec::RHOL2};
  PropertyStatements(s);
  Balances(s);
  Holdups(s);
  CombinedDraw(s);
  Draws(s, kLiquid1);
  Draws(s, kLiquid2);
  Vessel(s);
}
