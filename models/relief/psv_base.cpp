/*
 * Sets up a relief valve model: it sizes the arrays of property and flow sub-models from the
 * chosen options, gives defaults and bounds, and passes options and polymer data down to the
 * sub-models in use. Two tables tie numbered statements to the options that select them, and
 * Selected evaluates them both for sizing the arrays and for later walks over their elements.
 * AssignValues sets the global defaults first, then gives the index sets and the remaining
 * assignments to TwoPass as separate steps. Eqns and Group handle the equations and their
 * numbering, and the Sigma functions compute the sums.
 */
#include "psv_base.h"

#include <iterator>

#include "relief_shared.h"

// Applies VQ_INSTANTIATE_ARRAY to the array types in the list, so the list itself is kept in one
// place.
VQ_PSV_BASE_VARIANT_ARRAYS(VQ_INSTANTIATE_ARRAY)

using relief::Is;
using PSV = VQ_PSV_BASE;

namespace {
// Returns a reference to the model's own list, so a sum walks the components as they stand when it
// is evaluated.
VQ_Set& Components(PSV& m) { return static_cast<VQ_STRINGSET&>(m.ComponentList()); }
}  // namespace

// The sums of the equations; the four over GENVC are one row.
const PSV::Sum PSV::kGEN{Components, [](PSV& m, const char* c) -> VQ_REALVARIABLE& { return m.GEN(c); }};
// A sum pairs the set to walk with a function from a member to its term. The lambdas capture
// nothing and get the model as an argument, so one constant serves all instances.
const PSV::Sum PSV::kZ_PURGE{Components, [](PSV& m, const char* c) -> VQ_REALVARIABLE& { return m.Z_PURGE(c); }};
const PSV::Sum PSV::kGENVCS{Components, [](PSV& m, const char* c) -> VQ_REALVARIABLE& { return m.GENVCS(c); }};
const PSV::Sum PSV::kGENVC{Components, [](PSV& m, const char* c) -> VQ_REALVARIABLE& { return m.GENVC(c); }};
// Walks the sites by number and reads the moments from the outlet port.
const PSV::SiteSum PSV::kSZMOM{[](PSV& m) -> VQ_Set& { return m.SITES; },
                           [](PSV& m, int site) -> VQ_REALVARIABLE& { return m.OUT_P.POLSITE(site, "SZMOM"); }};
const PSV::SiteSum PSV::kSSMOM{[](PSV& m) -> VQ_Set& { return m.SITES; },
                           [](PSV& m, int site) -> VQ_REALVARIABLE& { return m.OUT_P.POLSITE(site, "SSMOM"); }};
// Has two indices: the caller holds the segment fixed and the sum runs over the sites.
const PSV::SiteSegmentSum PSV::kSSFLOW{
    [](PSV& m) -> VQ_Set& { return m.SITES; },
    [](PSV& m, const char* segment, int site) -> VQ_REALVARIABLE& { return m.OUT_P.POLSITESEG(segment, site, "SSFLOW"); }};

double PSV::Sigma243658800() { return kGEN.Value(*this); }
double PSV::Sigma243658832() { return kZ_PURGE.Value(*this); }
double PSV::Sigma244144200() { return kGENVCS.Value(*this); }
double PSV::Sigma244156680() { return kGENVC.Value(*this); }
double PSV::Sigma244160264() { return kGENVC.Value(*this); }
double PSV::Sigma244164776() { return kGENVC.Value(*this); }
double PSV::Sigma244167784() { return kGENVC.Value(*this); }
double PSV::Sigma244186568() { return kSZMOM.Value(*this); }
// The iterator must already stand on a segment, because its current value picks the terms.
double PSV::Sigma244186728(VQ_StringSetIter& segment) { return kSSFLOW.Value(*this, segment.v()); }
double PSV::Sigma244187272() { return kSSMOM.Value(*this); }

// The distribution is sampled while it is on and the feed holds polymer.
bool PSV::Sampling() { return Is(*DISTRIBUTION, "On") && Is(POLYMER_IN_FEED, "Yes"); }

VQ_SetValue& PSV::UnionFn168325080() {
  // Static so that the returned reference outlives the call. The buffer is shared by all instances
  // and reused by the next call, so take what is needed from the result before calling again.
  static VQ_SetValue result(WVValue::kSet);
  return vq_polymer::Unite(result, vq_polymer::MembersOf(*this), Sampling());
}

namespace {
// The property sub-models by their index-set statement (27 to 44): the phases, whether the static
// inlet state is in use (INLETSTAGPRESSURE "No"), and the true-component switch that it needs.
struct PropertyRule {
  // A pointer to member, so one table serves every instance; it is resolved against this in
  // IndexSets.
  VQ_INTEGERSET PSV::*set;
  const char* phases;
  // false sets no condition at all: such a row applies whatever INLETSTAGPRESSURE says.
  bool inlet;
  // nullptr means the switch does not matter. The vapor-only and three-phase rows have it, since
  // they have no separate true-component model.
  const char* trueComps;
};
// A row's position is its statement number less 27, so rows must not be reordered. They form three
// runs of six: 27 to 32 for the static inlet, 33 to 38 for the second state and 39 to 44 for the
// outlet. Other functions use these numbers directly, such as 29 for PELIQIN.
const PropertyRule kProperties[] = {
    {&PSV::VQ_PVAPIN_SET1, "Vapor-Only", true, nullptr},
    {&PSV::VQ_PLIQIN_SET1, "Liquid-Only", true, "No"},
    {&PSV::VQ_PELIQIN_SET1, "Liquid-Only", true, "Yes"},
    {&PSV::VQ_PFLASH2IN_SET1, "Vapor-Liquid", true, "No"},
    {&PSV::VQ_PEFLASH2IN_SET1, "Vapor-Liquid", true, "Yes"},
    {&PSV::VQ_PFLASH3IN_SET1, "Vapor-Liquid-Liquid", true, nullptr},
    {&PSV::VQ_PVAP_SET1, "Vapor-Only", false, nullptr},
    {&PSV::VQ_PLIQ_SET1, "Liquid-Only", false, "No"},
    {&PSV::VQ_PELIQ_SET1, "Liquid-Only", false, "Yes"},
    {&PSV::VQ_PFLASH2_SET1, "Vapor-Liquid", false, "No"},
    {&PSV::VQ_PEFLASH2_SET1, "Vapor-Liquid", false, "Yes"},
    {&PSV::VQ_PFLASH3_SET1, "Vapor-Liquid-Liquid", false, nullptr},
    {&PSV::VQ_PVAPO_SET1, "Vapor-Only", false, nullptr},
    {&PSV::VQ_PLIQO_SET1, "Liquid-Only", false, "No"},
    {&PSV::VQ_PELIQO_SET1, "Liquid-Only", false, "Yes"},
    {&PSV::VQ_PFLASH2O_SET1, "Vapor-Liquid", false, "No"},
    {&PSV::VQ_PEFLASH2O_SET1, "Vapor-Liquid", false, "Yes"},
    {&PSV::VQ_PFLASH3O_SET1, "Vapor-Liquid-Liquid", false, nullptr},
};
constexpr int kFirstProperty = 27, kPurge = 45, kFirstFlow = 46, kStagnation = 54, kDistribution = 55;

// The flow variants by their index-set statement (46 to 53) and the method that selects each.
struct FlowRule {
  VQ_INTEGERSET PSV::*set;
  const char* method;
};
// Here the position is the statement number less 46: FSW is 48 and FSC is 53, the numbers
// VariantOptions passes on.
const FlowRule kFlows[] = {
    {&PSV::VQ_FSIMPLE_SET1, "Incompressible Fluid"}, {&PSV::VQ_FVAP_SET1, "Compressible Fluid"},
    {&PSV::VQ_FSW_SET1, "Schmidt-Westphal"},         {&PSV::VQ_FHFF_SET1, "Henry-Fauske Frozen"},
    {&PSV::VQ_FHEMD_SET1, "Ideal HEM (DIERS)"},      {&PSV::VQ_FHEMS_SET1, "Ideal HEM (Simpson)"},
    {&PSV::VQ_FDIENER_SET1, "Diener"},               {&PSV::VQ_FSC_SET1, "Leung-Grolmes"},
};
// Ties the tables to the numbering: 18 rows for 45 - 27 and 8 for 54 - 46. A row added without
// moving the constants stops the build.
static_assert(std::size(kProperties) == kPurge - kFirstProperty && std::size(kFlows) == kStagnation - kFirstFlow);

// A flag of 1 gives the range 1 to 1, hence one element; 0 gives 1 to 0, hence none. A larger
// count gives that many elements.
VQ_IntSetValue UpTo(int flag) { return VQ_IntSetValue(1, flag); }
}  // namespace

// Returns 1 or 0 from the options as they stand at the call; nothing is cached, so a call made
// before an option is assigned can answer differently from one made after.
int PSV::Selected(int n) {
  if (n >= kFirstProperty && n < kPurge) {
    // For n = 31 the row is PEFLASH2IN, which needs "Vapor-Liquid", INLETSTAGPRESSURE "No" and
    // TRUECOMPS "Yes".
    const PropertyRule& r = kProperties[n - kFirstProperty];
    return Is(VALIDPHASES, r.phases) && (!r.inlet || Is(INLETSTAGPRESSURE, "No")) &&
           (!r.trueComps || Is(TRUECOMPS, r.trueComps));
  }
  // The purge sub-model needs nitrogen among the components and a phase option other than
  // liquid-only.
  if (n == kPurge)
    return InSet("N2", relief::Components(*this)) &&
           !Is(VALIDPHASES, "Liquid-Only");
  if (n >= kFirstFlow && n < kStagnation) return Is(FLOW_CALC, kFlows[n - kFirstFlow].method);
  if (n == kStagnation)
    return Is(INLETSTAGPRESSURE, "No") && Is(STAGCALC, "Ideal HEM (Simpson)") &&
           (Is(VALIDPHASES, "Vapor-Liquid") || Is(VALIDPHASES, "Vapor-Liquid-Liquid"));
  // Other numbers select nothing; that includes kDistribution, whose set is sized by a point count
  // instead.
  return 0;
}

// Runs before the index sets because they depend on two of these values: DISTRIBUTION decides
// whether the distribution is sampled, and NPTSMWD goes into the number of sample points.
void PSV::GlobalDefaults(Assigner& A) {
  A.val(1, *ATTSET, VQ_StrSetValue(vq_polymer::kScalarAttributes));
  A.val(2, *C_TO_K, 273.15);
  A.val(3, *CATATTSET, VQ_StrSetValue(vq_polymer::kCatalystAttributes));
  A.val(4, *CATSITEATTSET, VQ_StrSetValue(vq_polymer::kCatalystSiteAttributes));
  A.val(5, *DISTRIBUTION, "Off");
  A.val(6, *DPMAX, 5000.0);
  A.val(7, *DPMIN, 0.0);
  A.val(8, *EPS, 1.0e-5);
  A.val(9, *GLOBALPDRIVEN, false);
  A.val(10, *GLOBALRFLOW, false);
  A.val(11, *HR_TO_S, 3600.0);
  A.val(12, *LARGE, 1.0e30);
  A.val(13, *NPTSMWD, 100);
  A.val(14, *ONE, 1.0);
  A.val(15, *PI, 3.141593);
  A.val(16, *SEGATTSET, VQ_StrSetValue(vq_polymer::kSegmentAttributes));
  A.val(17, *SFLOW_SCALE, 0.001);
  A.val(18, *SITEATTSET, VQ_StrSetValue(vq_polymer::kSiteAttributes));
  A.val(19, *SITESEGATTSET, VQ_StrSetValue(vq_polymer::kSiteSegmentAttributes));
  A.val(20, *SMOM_SCALE, 1.0);
  A.val(21, *T_MAX, 9726.85);
  A.val(22, *T_MIN, -253.15);
  A.val(23, *UCF8, 1.0e-5);
  A.val(24, *UPPER, 100000);
  A.val(25, *ZERO, 0.0);
  A.val(26, *ZMOM_SCALE, 0.001);
}

// The statement number is also the rule number given to Selected, so each set gets one element or
// none by its own table row.
void PSV::IndexSets(Assigner& A) {
  for (int n = kFirstProperty; n < kPurge; ++n) A.set(n, this->*kProperties[n - kFirstProperty].set, UpTo(Selected(n)));
  A.set(kPurge, VQ_PPURGE_SET1, UpTo(Selected(kPurge)));
  for (int n = kFirstFlow; n < kStagnation; ++n) A.set(n, this->*kFlows[n - kFirstFlow].set, UpTo(Selected(n)));
  A.set(kStagnation, VQ_FHEMS_STAG_SET1, UpTo(Selected(kStagnation)));
  // An absurd NPTSMWD is sent as it is: the host refuses the range and says why.
  A.set(kDistribution, VQ_RARRAY_SET1, UpTo(vq_polymer::SamplePoints(vq_polymer::MembersOf(*this), Sampling())));
}

void PSV::OptionDefaults(Assigner& A) {
  A.val(56, VALIDPHASES.VALUE(), "Vapor-Liquid");
  A.val(57, POLYMER_IN_FEED, "No");
  A.val(58, VISCCORR, "No");
  A.val(59, PROPUSER_LIQVISC, "No");
  A.val(60, PROPUSER_VAPVISC, "No");
  A.val(61, CONSTANTSIGMA, "No");
  // Takes over the global flag, which GlobalDefaults has set by now; FlowBounds later reads
  // PDRIVEN.
  A.val(62, PDRIVEN, (*GLOBALPDRIVEN).v());
  // With "Yes" neither the six inlet sub-models nor the stagnation variant are selected; "No"
  // makes them available.
  A.val(63, INLETSTAGPRESSURE, "Yes");
  A.val(64, STAGCALC, "Shortcut");
  // Uses two statement numbers, 65 and 66, for the two bounds, so the next statement is 67.
  relief::TemperatureBounds(A, 65, T0, *this);
  A.val(67, P0.RECORD(), true);
  A.val(68, ETA_A.LOWER(), 0.0001);
  // A small positive floor that keeps the value away from zero.
  A.val(69, FM.RECORD(), true);
  A.spec(70, D0, VQ_SPEC_FIXED);
  A.val(71, D0, 0.125);
  A.spec(72, DI, VQ_SPEC_FIXED);
  A.val(73, DI, 0.125);
  A.spec(74, D_O, VQ_SPEC_FIXED);
  A.val(75, D_O, 0.125);
  A.val(76, AREA_RATIO, 0.8);
  A.spec(77, HEM_ETA, VQ_SPEC_FIXED);
  A.val(78, HEM_ETA, 0.7);
  A.spec(79, ALPHA_V, VQ_SPEC_FIXED);
  A.val(80, ALPHA_V, 0.81);
  A.spec(81, ALPHA_L, VQ_SPEC_FIXED);
  A.val(82, ALPHA_L, 0.57);
  A.spec(83, C_DIENER, VQ_SPEC_FIXED);
  A.val(84, C_DIENER, 3.858e-10);
  A.spec(85, KV_DIENER, VQ_SPEC_FIXED);
  A.val(86, KV_DIENER, 1);
  A.spec(87, INTEGRATION_POINTS, VQ_SPEC_FIXED);
  A.val(88, INTEGRATION_POINTS, 40);
}

void PSV::FixedQuantities(Assigner& A) {
  const WVValue& components = relief::Components(*this);
  relief::TemperatureBounds(A, 89, T, *this);
  relief::EvenComposition(A, 91, Z, components);
  relief::TemperatureBounds(A, 92, T_OUT, *this);
  relief::EvenComposition(A, 94, Z_OUT, components);
  A.spec(95, VISCA, VQ_SPEC_FIXED);
  A.spec(96, VISCB, VQ_SPEC_FIXED);
  A.spec(97, VAPVISC, VQ_SPEC_FIXED);
  relief::EvenComposition(A, 98, X, components);
  relief::EvenComposition(A, 99, X1, components);
  relief::EvenComposition(A, 100, X2, components);
  relief::EvenComposition(A, 101, Y, components);
  A.val(102, F_PURGE, 0.0001);
  A.spec(103, F_PURGE, VQ_SPEC_FIXED);
  A.val(104, T_PURGE, 25);
  A.spec(105, T_PURGE, VQ_SPEC_FIXED);
  relief::TemperatureBounds(A, 106, T_PURGE, *this);
  relief::EvenComposition(A, 108, Z_PURGE, components);
  relief::EvenComposition(A, 109, Z_TRACE, components);
  A.val(110, FLUXABS.LOWER(), 0.0);
  A.val(111, CP_V, 1);
  A.val(112, CV_V, 1);
  A.val(113, K.LOWER(), 1.00001);
  // The whole loop is one statement, so its elements share the number 114. The same holds for the
  // next two loops.
  GEN.ForEachOver(components, [&](VQ_NOTYPE& e) { A.val(114, e, 0.0); });
  GENVC.ForEachOver(components, [&](VQ_NOTYPE& e) { A.val(115, e, 0.0); });
  GENVCS.ForEachOver(components, [&](VQ_NOTYPE& e) { A.val(116, e, 0.0); });
}

void PSV::ElectrolyteSwitch(Assigner& A) {
  VQ_COMPONENTLISTNAME& list = ComponentList();
  A.val(117, GLOBALCHEM, list.Option("CHEMISTRY").v());
  A.val(118, SIMAPP, list.Option("TRUE-COMP").v());
  // Starts from "No"; the test further down decides the final value.
  A.val(119, TRUECOMPS, "No");
  // The loop leaves the last member's name in CHEMID, with the prefix in front, so a member X
  // gives "Chemistry.X". An empty set leaves CHEMID untouched.
  for (VQ_StringSetIter g(GLOBALCHEM.v()); g.Next();) A.val(120, CHEMID, (std::string("Chemistry.") + g.v()).c_str());
  A.name(121, CHEMISTRYNAME, CHEMID.v());
  for (VQ_StringSetIter s(SIMAPP.v()); s.Next();) A.val(122, SSIMAPP, s.v());
  const bool chemistry = Is(SSIMAPP, "Yes") && !(GLOBALCHEM.v() == VQ_StrSetValue("<none>\"")) &&
                         SizeOfSet(GLOBALCHEM.v()) > 0 &&
                         InSet(VALIDPHASES.v(), VQ_StrSetValue("Liquid-Only\"Vapor-Liquid\""));
  if (chemistry) A.val(123, TRUECOMPS, "Yes");
  else A.val(124, TRUECOMPS, "No");
}

// The electrolyte property sub-models take the valid phases, the chemistry and their switches:
// all three yes/no options at the inlet and stagnation states, the first alone at the outlet.
void PSV::ElectrolyteFlashes(Assigner& A) {
  struct Row {
    // The array to fill; rule is its index-set statement and n the first of its own statement
    // numbers.
    VQ_ARRAY_I<VQ_PROPS_EFLASH> PSV::*array;
    int rule, n;
    bool allThree;
  };
  // The numbers leave room for what is written: five statements where allThree is set (125 to
  // 129), three at the outlet (145 to 147).
  static const Row kRows[] = {{&PSV::PELIQIN, 29, 125, true}, {&PSV::PEFLASH2IN, 31, 130, true},
                              {&PSV::PELIQ, 35, 135, true},   {&PSV::PEFLASH2, 37, 140, true},
                              {&PSV::PELIQO, 41, 145, false}, {&PSV::PEFLASH2O, 43, 148, false}};
  for (const Row& r : kRows)
    for (VQ_IntegerSetIter i(UpTo(Selected(r.rule))); i.Next();) {
      VQ_PROPS_EFLASH& e = (this->*r.array)(i.v());
      relief::ElectrolyteOptions(A, r.n, e, *this);
      // The outlet models end here, so YESNO2 and YESNO3 are left as they are.
      if (!r.allThree) continue;
      A.val(r.n + 3, e.YESNO2, "Yes");
      A.val(r.n + 4, e.YESNO3, "Yes");
    }
}

void PSV::FlowBounds(Assigner& A) {
  // Unless the simulation both allows reverse flow and is pressure driven, the flows may not go
  // below zero. Otherwise this function leaves the lower bounds as they are.
  if (!((*GLOBALRFLOW).v() && PDRIVEN.v())) {
    A.val(151, FLUX.LOWER(), 0.0);
    A.val(152, FM.LOWER(), 0.0);
    A.val(153, IN_F.F.LOWER(), 0.0);
    A.val(154, OUT_P.F.LOWER(), 0.0);
    // The feed's reverse-flow state is fixed where the connection matched it.
    if (IN_F.CONNECTED.v()) {
      auto fix = [&](int n, VQ_REALVARIABLE& v) {
        // A quantity the connection did not match keeps its specification.
        if (v.ISMATCHED().v()) A.spec(n, v, VQ_SPEC_FIXED);
      };
      fix(155, IN_F.TREV);
      fix(156, IN_F.HREV);
      fix(157, IN_F.AVREV);
      IN_F.ZREV.ForEachOver(relief::Components(*this), [&](VQ_MOLEFRACTION& z) { fix(158, z); });
    }
  }
  // CD is fixed for both single-phase options and free for the others.
  if (Is(VALIDPHASES, "Vapor-Only")) A.spec(159, CD, VQ_SPEC_FIXED);
  else if (Is(VALIDPHASES, "Liquid-Only")) A.spec(160, CD, VQ_SPEC_FIXED);
  else A.spec(161, CD, VQ_SPEC_FREE);
}

// With true components the switch and the chemistry's name (n, n + 1), then the valid phases
// (n + 2), to each element the variant's index-set rule gives.
template <bool TrueComponents, class V>
void PSV::HandOptions(Assigner& A, int n, VQ_ARRAY_I<V>& variant, int rule) {
  // Walks the same range that sized the array, so a variant that is not selected has no element to
  // visit and nothing is written.
  for (VQ_IntegerSetIter i(UpTo(Selected(rule))); i.Next();) {
    V& v = variant(i.v());
    // Decided at compile time, so a variant type without TRUECOMPS and CHEMISTRYNAME can still use
    // this template with false.
    if constexpr (TrueComponents) {
      if (Is(TRUECOMPS, "Yes")) {
        A.val(n, v.TRUECOMPS, TRUECOMPS.v());
        A.name(n + 1, v.CHEMISTRYNAME, (*CHEMISTRYNAME).v().v());
      }
    }
    A.val(n + 2, v.VALIDPHASES, VALIDPHASES.v());
  }
}

void PSV::VariantOptions(Assigner& A) {
  // Independent of FLOW_CALC: the stagnation variant can be in use next to any flow method.
  if (Selected(kStagnation)) HandOptions<true>(A, 162, FHEMS_STAG, kStagnation);
  if (Is(FLOW_CALC, "Schmidt-Westphal")) {
    // With false only n + 2 is written, so 163 here yields statement 165 and 177 for Leung-Grolmes
    // yields 179.
    HandOptions<false>(A, 163, FSW, 48);
  } else if (Is(FLOW_CALC, "Ideal HEM (DIERS)")) {
    HandOptions<true>(A, 166, FHEMD, 50);
  } else if (Is(FLOW_CALC, "Henry-Fauske Frozen")) {
    HandOptions<true>(A, 169, FHFF, 49);
  } else if (Is(FLOW_CALC, "Ideal HEM (Simpson)")) {
    HandOptions<true>(A, 172, FHEMS, 51);
  } else if (Is(FLOW_CALC, "Diener")) {
    HandOptions<true>(A, 175, FDIENER, 52);
    // Diener alone takes this extra option, under its own number 178, after the three that
    // HandOptions writes.
    for (VQ_IntegerSetIter i(UpTo(Selected(52))); i.Next();) A.val(178, FDIENER(i.v()).CONSTANTSIGMA, CONSTANTSIGMA.v());
  } else if (Is(FLOW_CALC, "Leung-Grolmes")) {
    HandOptions<false>(A, 177, FSC, 53);
  }
  // A connected inlet gets its flow from the connection, so it is left free; without a connection
  // it is fixed as an input.
  if (Is(FLOW_CONNECTED, "Connected")) A.spec(180, IN_F.F, VQ_SPEC_FREE);
  else A.spec(181, IN_F.F, VQ_SPEC_FIXED);
}

void PSV::PolymerSets(Assigner& A) {
  // Set before PortPolymer runs, which reads it to choose what the ports receive.
  A.val(182, CATALYST_IN_FEED, "No");
  // The union is passed as a lambda, so it is formed when AssignPolymerSets asks for it and not
  // while the arguments are being prepared.
  vq_polymer::AssignPolymerSets(A, 183, *this, vq_polymer::MembersOf(*this), Sampling(),
                                [&]() -> VQ_SetValue& { return UnionFn168325080(); });
}

void PSV::PortPolymer(Assigner& A) {
  const vq_polymer::Members p = vq_polymer::MembersOf(*this);
  if (Is(POLYMER_IN_FEED, "Yes")) vq_polymer::HandPolymerToPort(A, 206, IN_F, p);
  if (Is(CATALYST_IN_FEED, "Yes")) vq_polymer::HandCatalystToFeed(A, 213, IN_F, p);
  // Without polymer the product gets at most the catalyst data, and the return skips the
  // sub-models, so their polymer switch is not written.
  if (Is(POLYMER_IN_FEED, "No")) {
    if (Is(CATALYST_IN_FEED, "Yes")) vq_polymer::HandCatalystToProduct(A, 216, OUT_P, p);
    return;
  }
  vq_polymer::HandPolymerToProduct(A, 219, OUT_P, p);
  SubModelPolymer(A);
}

// The polymer switch, in lower case as the block writes it, and the segments (n, n + 1).
template <class V>
void PSV::HandPolymer(Assigner& A, int n, V& model) {
  A.val(n, model.POLYMERPROP, "yes");
  A.val(n + 1, model.SEGMENTS, SEGMENTS.v());
}

// Element 1 of the property sub-models and variants in use. With true components the apparent
// property arrays are empty: their element 1 is the array's stand-in, which refuses the records.
void PSV::SubModelPolymer(Assigner& A) {
  // The inlet models are included only for a static inlet state, the same condition as in the
  // property table. Vapor-only has no branch here or below, so its models receive no segments.
  const bool staticInlet = Is(INLETSTAGPRESSURE, "No");
  if (Is(VALIDPHASES, "Liquid-Only") && staticInlet) HandPolymer(A, 228, PLIQIN(1));
  else if (Is(VALIDPHASES, "Vapor-Liquid") && staticInlet) HandPolymer(A, 230, PFLASH2IN(1));
  else if (Is(VALIDPHASES, "Vapor-Liquid-Liquid") && staticInlet) HandPolymer(A, 232, PFLASH3IN(1));

  // These two states do not depend on the static inlet, so the model and its outlet counterpart
  // are handled together.
  if (Is(VALIDPHASES, "Liquid-Only")) {
    HandPolymer(A, 234, PLIQ(1));
    HandPolymer(A, 236, PLIQO(1));
  } else if (Is(VALIDPHASES, "Vapor-Liquid")) {
    HandPolymer(A, 238, PFLASH2(1));
    HandPolymer(A, 240, PFLASH2O(1));
  } else if (Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
    HandPolymer(A, 242, PFLASH3(1));
    HandPolymer(A, 244, PFLASH3O(1));
  }

  // The incompressible and compressible methods have no branch and receive no polymer data.
  if (Is(FLOW_CALC, "Ideal HEM (DIERS)")) HandPolymer(A, 246, FHEMD(1));
  else if (Is(FLOW_CALC, "Schmidt-Westphal")) HandPolymer(A, 248, FSW(1));
  else if (Is(FLOW_CALC, "Henry-Fauske Frozen")) HandPolymer(A, 250, FHFF(1));
  else if (Is(FLOW_CALC, "Ideal HEM (Simpson)")) HandPolymer(A, 252, FHEMS(1));
  else if (Is(FLOW_CALC, "Diener")) HandPolymer(A, 254, FDIENER(1));
  else if (Is(FLOW_CALC, "Leung-Grolmes")) HandPolymer(A, 256, FSC(1));

  if (Selected(kStagnation)) HandPolymer(A, 258, FHEMS_STAG(1));
}

void PSV::AssignValues(Assigner& A) {
  GlobalDefaults(A);
  // Sizing the sets needs options such as VALIDPHASES and TRUECOMPS that the second step assigns;
  // one plain run in this order would size them before those options have their defaults.
  A.TwoPass([&] { IndexSets(A); },
            [&] {
              // The order carries dependencies: ElectrolyteSwitch settles TRUECOMPS before
              // ElectrolyteFlashes and VariantOptions test it, and PolymerSets runs before
              // PortPolymer hands the polymer data on.
              OptionDefaults(A);
              FixedQuantities(A);
              ElectrolyteSwitch(A);
              ElectrolyteFlashes(A);
              FlowBounds(A);
              VariantOptions(A);
              PolymerSets(A);
              PortPolymer(A);
            });
}

int PSV::Group(int k) {
  // The first statement of each run from 194 on; its offset is 194 plus the run's place.
  static constexpr int kRuns[] = {194, 224, 235, 239, 254, 274, 275, 276, 277, 278, 279, 313, 315, 321, 498, 499};
  // Up to 193 each statement is a group of its own.
  if (k <= 193) return k;
  int g = 193;
  // Counts the runs that start at or before k, so the list must stay in ascending order for the
  // break to be right. For k = 230 the starts 194 and 224 count, giving 195; from 499 on all 16
  // count, giving 209.
  for (int first : kRuns) {
    if (k < first) break;
    ++g;
  }
  return g;
}

// Posts the links to the property sub-models first, then ports and balances, then the links to the
// flow variants, all into the same sink.
void PSV::Eqns(EquationSink& s) {
  PropertyLinks(s);
  PortsAndBalances(s);
  VariantLinks(s);
}
