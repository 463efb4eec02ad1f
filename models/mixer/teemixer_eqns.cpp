// The tee mixer's statements 1 to 98: the property sub-models tied to the mixed stream and the leg
// feed, the balances of the mixing point in their reverse-flow and forward-only forms, the
// mixture properties, the product's flows, the pressures, and the leg's fluid and hydraulics.
// Statement 99, the polymer attributes, has a source of its own.
#include "tee_blocks.h"
#include "teemixer.h"

namespace vq_teemixer_eqns {
namespace {
using TEE = VQ_TEEMIXER;
using Port = VQ_MATERIALPORTTBXREV;
using vq_tee::Eq;
using Ties = vq_tee::PropertyTies<TEE, vq_tee::PathTo<&TEE::P>, vq_tee::PathTo<&TEE::IN_LEG, &Port::P>>;

const WVValue& Components(EquationSink& s, TEE& m) { return s.Value(m.ComponentList().Components()); }
const WVValue& Listed(EquationSink& s, Port& p) { return s.Value(p.ComponentList().Components()); }

// The inflows of the reverse-flow balances, each kept off zero and written out wherever it stands:
// a feed's at least EPS / NS, the product's (a flow out of the tee) at most -EPS / NS.
Expr FeedInflow(TEE& m, Port& feed) { return Max(*m.EPS / m.NS, feed.F); }
Expr ProductInflow(TEE& m) { return Min(-(*m.EPS / m.NS), m.OUT_P.F); }
Expr Inflows(TEE& m) { return FeedInflow(m, m.IN_F) + FeedInflow(m, m.IN_LEG) - ProductInflow(m); }
}  // namespace
}  // namespace vq_teemixer_eqns

// The statement blocks in order; both passes run them, so their counts agree.
void VQ_TEEMIXER::Eqns(EquationSink& s) {
  using namespace vq_teemixer_eqns;
  Ties::Walk(s, *this);
  MaterialBalance(s);
  EnergyAndAvailability(s);
  PropertiesFlowsAndPressures(s);
  LegAndTemperatures(s);
  PolymerAttributes(s);
}

// Statement 77. The feeds' compositions are read at the tee's own components, which every port is
// expected to list: one a port lacks fails the pass naming it.
void VQ_TEEMIXER::MaterialBalance(EquationSink& s) {
  using namespace vq_teemixer_eqns;
  const WVValue& components = Components(s, *this);
  if (vq_tee::ReverseFlow(s, *this)) {
    // The tee's composition is the mean of the three streams that may enter it, by their inflows;
    // every stream that may leave it carries that composition.
    for (VQ_StringSetIter c(components); c.Next();) {
      const char* i = s.Value(c);
      VQ_MOLEFRACTION *back = s.Element(OUT_P.ZREV, i), *feed = s.Element(IN_F.Z, i), *leg = s.Element(IN_LEG.Z, i);
      if (back && feed && leg)
        Eq(s, 77, 77,
           Z(i) * Inflows(*this) +
               (ProductInflow(*this) * *back - (FeedInflow(*this, IN_F) * *feed + FeedInflow(*this, IN_LEG) * *leg)));
    }
    Eq(s, 77, 78, IN_F.F + IN_LEG.F - OUT_P.F);
    for (VQ_StringSetIter c = Common(Listed(s, OUT_P), components); c.Next();)
      Eq(s, 77, 79, OUT_P.Z(s.Value(c)) - Z(s.Value(c)));
    for (VQ_StringSetIter c = Common(Listed(s, IN_F), components); c.Next();)
      Eq(s, 77, 80, IN_F.ZREV(s.Value(c)) - Z(s.Value(c)));
    for (VQ_StringSetIter c = Common(Listed(s, IN_LEG), components); c.Next();)
      Eq(s, 77, 81, IN_LEG.ZREV(s.Value(c)) - Z(s.Value(c)));
    return;
  }
  Eq(s, 77, 82, F_IN - (IN_F.F + IN_LEG.F));
  // Without flow the inlet composition is the plain mean of the feeds'.
  for (VQ_StringSetIter c(components); c.Next();) {
    const char* i = s.Value(c);
    VQ_MOLEFRACTION *feed = s.Element(IN_F.Z, i), *leg = s.Element(IN_LEG.Z, i);
    s.If("VQ_If12", Cmp(9, F_IN, *EPS));
    if (feed && leg) Eq(s, 77, 83, F_IN * Z_IN(i) - (IN_F.F * *feed + IN_LEG.F * *leg));
    s.Else();
    if (feed && leg) Eq(s, 77, 84, I(2) * Z_IN(i) - (*feed + *leg));
    s.EndIf();
  }
  Eq(s, 77, 85, OUT_P.F - F_IN);
  for (VQ_StringSetIter c(components); c.Next();) Eq(s, 77, 86, Z(s.Value(c)) - Z_IN(s.Value(c)));
  for (VQ_StringSetIter c = Common(Listed(s, OUT_P), components); c.Next();)
    Eq(s, 77, 87, OUT_P.Z(s.Value(c)) - Z_IN(s.Value(c)));
}

// Statements 78 to 80.
void VQ_TEEMIXER::EnergyAndAvailability(EquationSink& s) {
  using namespace vq_teemixer_eqns;
  if (vq_tee::ReverseFlow(s, *this)) {
    Eq(s, 78, 88,
       H * Inflows(*this) + (ProductInflow(*this) * OUT_P.HREV -
                             (FeedInflow(*this, IN_F) * IN_F.H + FeedInflow(*this, IN_LEG) * IN_LEG.H)));
    Eq(s, 78, 89, OUT_P.H - H);
    Eq(s, 78, 90, IN_F.HREV - H);
    Eq(s, 78, 91, IN_LEG.HREV - H);
  } else {
    s.If("VQ_If14", Cmp(9, F_IN, *EPS));
    Eq(s, 78, 92, F_IN * H_IN - (IN_F.F * IN_F.H + IN_LEG.F * IN_LEG.H));
    s.Else();
    Eq(s, 78, 93, I(2) * H_IN - (IN_F.H + IN_LEG.H));
    s.EndIf();
    Eq(s, 78, 94, H_IN - H);
    Eq(s, 78, 95, OUT_P.H - H_IN);
  }
  // The tee's availability is the largest of the streams that may enter it, and passes to those
  // that may leave it.
  if (vq_tee::ReverseFlow(s, *this)) {
    Eq(s, 79, 96, IN_F_AV - IN_F.AV);
    Eq(s, 79, 97, IN_LEG_AV - IN_LEG.AV);
    Eq(s, 79, 98, OUT_P_AVREV - OUT_P.AVREV);
    Eq(s, 79, 99, AV - Max(Max(IN_F_AV, IN_LEG_AV), OUT_P_AVREV));
    Eq(s, 79, 100, IN_F.AVREV - AV);
    Eq(s, 79, 101, IN_LEG.AVREV - AV);
    Eq(s, 79, 102, OUT_P.AV - AV);
  } else {
    Eq(s, 79, 103, OUT_P.AV - Max(IN_F.AV, IN_LEG.AV));
  }
  Eq(s, 80, 104, R(-1.0) + OUT_P.SLIP);
}

// Statements 81 to 90. A pressure-driven tee gives both feeds its inlet pressure, the leg's higher
// by the leg's drop; a flow-driven one takes the lower of the two feeds' pressures less the drop.
void VQ_TEEMIXER::PropertiesFlowsAndPressures(EquationSink& s) {
  static constexpr const char* kMixed[12] = {"MwVeq",     "RhoVeq",  "MwLeq",   "RhoLeq",
                                             "RhomLeq",   "RhoVLeq", "MwVLeq",  "RhomlVLeq",
                                             "RhoVLLeq",  "MwVLLeq", "Rhoml1VLLeq", "Rhoml2VLLeq"};
  static constexpr const char* kLeg[12] = {"MwlegV",     "RholegV",  "MwlegL",   "RholegL",
                                           "RhomlegL",   "RholegVL", "MwlegVL",  "RhomllegVL",
                                           "RholegVLL",  "MwlegVLL", "Rhoml1legVLL", "Rhoml2legVLL"};
  vq_tee::MixtureProperties(s, 81, VALIDPHASES, vq_tee::MixedPhases(*this), kMixed);
  vq_tee::MixtureProperties(s, 82, VALIDPHASES, vq_tee::LegPhases(*this), kLeg);
  s.eq(83, "OutPFvol", OUT_P.F - FVOL * RHO);
  s.eq(84, "OutPFout", OUT_P.F - FOUT);
  s.eq(85, "OutPFmass", OUT_P.F * MW - FMASS);
  // The standard liquid volume of the normalised composition.
  s.eq(86, "OutFvlstd", FVLSTD - FOUT * (kVLSTD.List(s, *this) / kZ.List(s, *this)));
  s.eq(87, "OutFmass", FVLSTD * RHOML_STD - FMASS);
  if (s.Decide("PDRIVEN", s.Value(PDRIVEN))) {
    s.eq(88, "PDInP", IN_F.P - P_IN);
    s.eq(88, "PDInlegP", IN_LEG.P - (P_IN + P_DROP));
  } else {
    s.eq(88, "FDPleg", PLEG + (P_DROP - IN_LEG.P));
    s.eq(88, "FDPstraight", PSTRAIGHT - IN_F.P);
    s.eq(88, "FDPin", P_IN - Min(PLEG, PSTRAIGHT));
  }
  s.eq(89, "Pintee", P - P_IN);
  s.eq(90, "straightP", OUT_P.P - P);
}

// Statements 91 to 98. With reverse flow the leg's drop is the computed one; otherwise it passes
// through PMINRAMP, and the reverse-flow temperatures have no equation.
void VQ_TEEMIXER::LegAndTemperatures(EquationSink& s) {
  static constexpr vq_tee::LegFluidNames kLegFluid{"VQ_If26",
                                                   {"Khforw", "zlegforw", "hlegforw"},
                                                   {"Khrev", "zlegrev", "hlegrev"},
                                                   {"khflow", "VQ_Eqn148", "VQ_Eqn149"}};
  vq_tee::LegFluid(s, 91, *this, IN_LEG, vq_tee::ReverseFlow(s, *this), kLegFluid);
  vq_tee::LegHydraulics(s, 92, *this, IN_LEG);
  if (vq_tee::ReverseFlow(s, *this)) s.eq(95, "P_dropC_eq_rflow", P_DROPC - P_DROP);
  else vq_tee::RampedPressureDrop(s, 95, "P_dropC_eq", 261473720, *this);
  vq_tee::Eq(s, 96, 155, OUT_P.T - T);
  if (vq_tee::ReverseFlow(s, *this)) {
    s.eq(97, "inTrev", IN_F.TREV - T);
    s.eq(97, "inlegTrev", IN_LEG.TREV - T);
  }
  s.eq(98, "molarvol", R(1.0) - OUT_P.V * RHO);
}
