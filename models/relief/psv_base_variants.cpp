#include "helpers.h"
#include "psv_base.h"
#include "relief_shared.h"

using PSV = VQ_PSV_BASE;

namespace {
constexpr int kInletFlow = 498, kPolymer = 499;

// A port's component list as the pass reads it.
const WVValue& ListOf(EquationSink& s, VQ_MATERIALPORTTBXREV& port) {
  return s.Value(static_cast<VQ_STRINGSET&>(port.ComponentList()));
}

// The call sites of the procedure statements.
constexpr int kBetaSite = 244176616, kViscositySite[] = {244181032, 244181224};
}  // namespace

// A component tie runs over the variant's list as far as the block's list holds it.
PropertyTies PSV::Ties(EquationSink& s, VQ_GENERICMODEL& v, int n) {
  return PropertyTies(s, relief::Components(s, v), relief::Components(s, *this), Group(n), n, PropertyTies::kOneGroup);
}

// One branch per method, the first whose text FLOW_CALC holds; a branch addresses element 1 of
// its variant, the one element the assignments give the array under the same text.
void PSV::VariantLinks(EquationSink& s) {
  static const struct {
    const char* method;
    void (PSV::*links)(EquationSink&);
  } kBranches[] = {{"Incompressible Fluid", &PSV::SimpleLinks},
                   {"Compressible Fluid", &PSV::VapourLinks},
                   {"Schmidt-Westphal", &PSV::SchmidtWestphalLinks},
                   {"Ideal HEM (DIERS)", &PSV::HemDiersLinks},
                   {"Henry-Fauske Frozen", &PSV::FrozenFlowLinks},
                   {"Ideal HEM (Simpson)", &PSV::HemSimpsonLinks},
                   {"Diener", &PSV::DienerLinks},
                   {"Leung-Grolmes", &PSV::SubcooledLinks}};
  for (const auto& b : kBranches)
    if (s.Is(FLOW_CALC, b.method)) {
      (this->*b.links)(s);
      break;
    }
  InletFlowAndPolymer(s);
  VariantPolymer(s);
  ProductAttributes(s);
}

void PSV::SimpleLinks(EquationSink& s) {
  VQ_PSV_SIMPLE& v = FSIMPLE(1);
  Ties(s, v, 321)(v.P_DROP, P_DROPABS)(v.RHO, RHO)(v.MW, MW)(v.FLUX, FLUXABS)(v.AREA_RATIO, AREA_RATIO);
}

// The compressible variant's vapour is the block's inlet mixture.
void PSV::VapourLinks(EquationSink& s) {
  VQ_PSV_VAP& v = FVAP(1);
  Ties(s, v, 326)(v.RHO, RHO)(v.MW, MW)(v.FLUX, FLUXABS)(v.AREA_RATIO, AREA_RATIO)(v.Y, Z)(v.T, T0)(v.P, P0)(
      v.ETA_A, ETA_A)(v.CRITICAL_FLOW, CRITICAL_FLOW);
}

// A vapour alone: both phases of the variant take the mixture, the vapour fraction 1, the liquid
// fraction 0, and both enthalpies the outlet mixture's.
void PSV::SchmidtWestphalLinks(EquationSink& s) {
  VQ_PSV_SW& v = FSW(1);
  if (s.Is(VALIDPHASES, "Vapor-Only")) {
    Ties(s, v, 335)(v.Y, Z)(v.X, Z)
        .Equation(Fix(v.VF, 1.0))
        .Equation(Zero(v.LF))(v.HV, H_OUT)(v.HL, H_OUT)(v.MWV, MW)(v.MWL, MW)(v.RHOV, RHO)(v.RHOL, RHO);
  } else {
    Ties(s, v, 345)(v.Y, Y)(v.VF, VF)(v.VFACTOR, VFACTOR)(v.HV, HV)(v.HL, HL)(v.MWV, MWV)(v.MWL, MWL)(v.RHOV, RHOV)(
        v.RHOL, RHOL);
    if (s.Is(VALIDPHASES, "Vapor-Liquid"))
      Ties(s, v, 354)(v.LFACTOR, LFACTOR)(v.X, X)(v.LF, LF);
    else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid"))
      Ties(s, v, 357)(v.L1FACTOR, L1FACTOR)(v.L2FACTOR, L2FACTOR)(v.X1, X1)(v.X2, X2)(v.LF1, LF1)(v.LF2, LF2)(v.LF, LF)(
          v.BETA, BETA);
  }
  Ties(s, v, 365)(v.T, T0)(v.P, P0)(v.ETA_A, ETA_A)(v.E0, E0)(v.CRITICAL_FLOW, CRITICAL_FLOW)(v.FLUX, FLUXABS);
}

// The variant takes the feed through the true flow: F S_IN = FTVC S_IN(variant) with its side
// first or second, F = FTVC (1 - sum of GENVC) over the block's whole list, and the composition
// over the components that the feed, the variant and the block all hold.
template <class V>
void PSV::ElectrolyteLinks(EquationSink& s, V& v, int n, bool variantFirst) {
  const int g = Group(n);
  Ties(s, v, n)(v.GENVC, GENVC);
  const std::string entropy = relief::EqnName(n + 1), total = relief::EqnName(n + 2), share = relief::EqnName(n + 3);
  if (variantFirst)
    s.eq(g, entropy.c_str(), v.S_IN * FTVC - IN_F.F * S_IN);
  else
    s.eq(g, entropy.c_str(), IN_F.F * S_IN - FTVC * v.S_IN);
  s.eq(g, total.c_str(), IN_F.F - FTVC * (R(1.0) - kGENVC.List(s, *this)));
  for (VQ_StringSetIter c = Common(ListOf(s, IN_F), relief::Components(s, v), relief::Components(s, *this)); c.Next();)
    s.eq(g, share.c_str(), IN_F.F * IN_F.Z(s.Value(c)) - FTVC * (v.Z(s.Value(c)) - GENVC(s.Value(c))));
}

// With two liquids, or a single phase, nothing here ties the variant's LF, which its vapour mass
// fraction reads; its value is left to the variant's user.
void PSV::HemDiersLinks(EquationSink& s) {
  VQ_PSV_HEMD& v = FHEMD(1);
  if (s.Is(TRUECOMPS, "Yes"))
    ElectrolyteLinks(s, v, 371, false);
  else
    Ties(s, v, 375)(v.S_IN, S_IN)(v.Z, Z);
  Ties(s, v, 377)(v.Y, Y)(v.VF, VF);
  if (s.Is(VALIDPHASES, "Vapor-Liquid"))
    Ties(s, v, 379)(v.X, X)(v.LF, LF);
  else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid"))
    Ties(s, v, 381)(v.X1, X1)(v.X2, X2)(v.LF1, LF1)(v.LF2, LF2)(v.BETA, BETA);
  Ties(s, v, 386)(v.MWV, MWV)(v.MWL, MWL)(v.MW, MW)(v.RHOV, RHOV)(v.RHOL, RHOL)(v.T, T0)(v.P, P0)(v.ETA_A, ETA_A)(
      v.HEM_ETA, HEM_ETA)(v.CRITICAL_FLOW, CRITICAL_FLOW)(v.FLUX, FLUXABS);
}

void PSV::FrozenFlowLinks(EquationSink& s) {
  VQ_PSV_HFF& v = FHFF(1);
  if (s.Is(TRUECOMPS, "Yes"))
    ElectrolyteLinks(s, v, 397, false);
  else
    Ties(s, v, 401)(v.Z, Z)(v.S_IN, S_IN);
  Ties(s, v, 403)(v.Y, Y)(v.VF, VF)(v.SV0, SV_IN);
  if (s.Is(VALIDPHASES, "Vapor-Liquid"))
    Ties(s, v, 406)(v.X, X)(v.LF, LF)(v.SL0, SL_IN);
  else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid"))
    Ties(s, v, 409)(v.X1, X1)(v.X2, X2)(v.LF1, LF1)(v.LF2, LF2)(v.LF, LF)(v.BETA, BETA)(v.SL10, SL1_IN)(v.SL20, SL2_IN);
  Ties(s, v, 417)(v.MWV, MWV)(v.MWL, MWL)(v.MW, MW)(v.RHOV, RHOV)(v.RHOL, RHOL)(v.T, T0)(v.P, P0)(v.ETA_A, ETA_A)(
      v.CRITICAL_FLOW, CRITICAL_FLOW)(v.FLUX, FLUXABS);
}

// The integrating variants also take the true inlet: the feed's flow, the entropy and the
// composition as the flash's inputs.
void PSV::HemSimpsonLinks(EquationSink& s) {
  VQ_PSV_HEMS& v = FHEMS(1);
  if (s.Is(TRUECOMPS, "Yes")) {
    ElectrolyteLinks(s, v, 427, true);
    Ties(s, v, 431)(v.FIN, IN_F.F)(v.S_INO, S_IN)(v.ZIN, Z);
  } else {
    Ties(s, v, 434)(v.Z, Z)(v.S_IN, S_IN);
  }
  Ties(s, v, 436)(v.VFACTOR, VFACTOR);
  if (s.Is(VALIDPHASES, "Vapor-Liquid"))
    Ties(s, v, 437)(v.LFACTOR, LFACTOR);
  else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid"))
    Ties(s, v, 438)(v.L1FACTOR, L1FACTOR)(v.L2FACTOR, L2FACTOR);
  Ties(s, v, 440)(v.MW, MW)(v.P, P0)(v.POUT, P_OUT)(v.INTEGRATION_POINTS, INTEGRATION_POINTS)(v.FLUX, FLUXABS);
}

// With two liquids the block mixes its outlet liquids for the variant: their sum, the first's
// share by the division procedure, the liquid's density and molar weight in that share. The
// variant's RHOLO, which it reads in every case, is tied only with two or three phases.
void PSV::DienerLinks(EquationSink& s) {
  VQ_PSV_DIENER& v = FDIENER(1);
  const int g = Group(463);
  if (s.Is(TRUECOMPS, "Yes")) {
    ElectrolyteLinks(s, v, 445, false);
    Ties(s, v, 449)(v.FIN, IN_F.F)(v.S_INO, S_IN)(v.ZIN, Z);
  } else {
    Ties(s, v, 452)(v.Z, Z)(v.S_IN, S_IN);
  }
  Ties(s, v, 454)(v.VFACTOR, VFACTOR)(v.VFO, VFO);
  if (s.Is(VALIDPHASES, "Vapor-Liquid")) {
    Ties(s, v, 456)(v.LFACTOR, LFACTOR)(v.LFO, LFO)(v.RHOLO, RHOLO);
  } else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
    Ties(s, v, 459)(v.L1FACTOR, L1FACTOR)(v.L2FACTOR, L2FACTOR).Equation(LFO - (LF1O + LF2O))(v.LFO, LFO);
    s.call(g, "VQ_Eqn463", kBetaSite, 0, Proc<VQProc_PDIVIDE>(20), [&](ProcedureArgs& a) {
      a.Argument(LF1O);
      a.Argument(LFO);
      a.Argument(BETAO);
    });
    s.eq(g, "VQ_Eqn464", R(1.0) - v.RHOLO * (BETAO / RHOL1O + (1 - BETAO) / RHOL2O));
    s.eq(g, "VQ_Eqn465", MWLO - (BETAO * MWL1O + (1 - BETAO) * MWL2O));
  }
  Ties(s, v, 466)(v.MWVO, MWVO)(v.MWLO, MWLO)(v.MW, MW)(v.P, P0)(v.A0, A0)(v.AREA_RATIO, AREA_RATIO)(v.POUT, P_OUT)(
      v.RHOVO, RHOVO)(v.C_DIENER, C_DIENER)(v.KV, KV_DIENER)(v.INTEGRATION_POINTS, INTEGRATION_POINTS)(v.FLUX, FLUXABS);
}

void PSV::SubcooledLinks(EquationSink& s) {
  VQ_PSV_SUBCOOLED& v = FSC(1);
  Ties(s, v, 478)(v.T, T0)(v.P, P0)(v.VFACTOR, VFACTOR)(v.MWL, MWL)(v.RHOL, RHOL)(v.MWV, MWV)(v.RHOV, RHOV)(v.HL, HL)(
      v.HV, HV)(v.FLUX, FLUXABS)(v.P_OUT, P_OUT)(v.ETA, ETA_A)(v.CRITICAL_FLOW, CRITICAL_FLOW);
  if (s.Is(VALIDPHASES, "Vapor-Liquid"))
    Ties(s, v, 491)(v.X, X)(v.LFACTOR, LFACTOR);
  else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid"))
    Ties(s, v, 493)(v.X1, X1)(v.X2, X2)(v.BETA, BETA)(v.L1FACTOR, L1FACTOR)(v.L2FACTOR, L2FACTOR);
}

void PSV::PolymerTriple(EquationSink& s, int n, VQ_STRINGSET& segments, VQ_VarParam& zmom,
                        VQ_ARRAY_S<VQ_SEG_MASS>& flows, VQ_VarParam& smom) {
  PropertyTies(s, s.Value(segments), s.Value(SEGMENTS), Group(n), n, PropertyTies::kOneGroup)(zmom, ZMOMC)(
      flows, SFLOWC)(smom, SMOMC);
}

void PSV::CatalystTies(EquationSink& s, int n) {
  const std::string sites = relief::EqnName(n), alone = relief::EqnName(n + 1);
  for (VQ_IntegerSetIter i = CommonIntegers(s.Value(OUT_P.SITES), s.Value(IN_F.SITES)); i.Next();)
    for (VQ_StringSetIter a = Common(s.Value(OUT_P.CATSITEATTS), s.Value(IN_F.CATSITEATTS)); a.Next();)
      s.eq(Group(n), sites.c_str(), OUT_P.CATSITE(s.Value(i), s.Value(a)) - IN_F.CATSITE(s.Value(i), s.Value(a)));
  for (VQ_StringSetIter a = Common(s.Value(OUT_P.CATATTS), s.Value(IN_F.CATATTS)); a.Next();)
    s.eq(Group(n), alone.c_str(), OUT_P.CATSCALAR(s.Value(a)) - IN_F.CATSCALAR(s.Value(a)));
}

// Element 1 of the property models that the phases and the inlet state choose. With true
// components the liquid and two-phase models do not exist (the electrolyte ones stand in their
// place): their element 1 is the array's stand-in, and both passes fail naming it.
void PSV::InletFlowAndPolymer(EquationSink& s) {
  if (s.Is(FLOW_CONNECTED, "Connected")) s.eq(Group(kInletFlow), "Inlet_flow", IN_F.F - FM / MW);
  if (s.Is(POLYMER_IN_FEED, "No")) {
    if (s.Is(CATALYST_IN_FEED, "Yes")) CatalystTies(s, kPolymer);
    return;
  }
  auto model = [&](int n, auto& e) { PolymerTriple(s, n, e.SegmentSet(), e.ZMoment(), e.SegmentFlow(), e.SMoment()); };
  if (s.Is(VALIDPHASES, "Liquid-Only") && s.Is(INLETSTAGPRESSURE, "No"))
    model(501, PLIQIN(1));
  else if (s.Is(VALIDPHASES, "Vapor-Liquid") && s.Is(INLETSTAGPRESSURE, "No"))
    model(504, PFLASH2IN(1));
  else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid") && s.Is(INLETSTAGPRESSURE, "No"))
    model(507, PFLASH3IN(1));
  if (s.Is(VALIDPHASES, "Liquid-Only")) {
    model(510, PLIQ(1));
    model(513, PLIQO(1));
  } else if (s.Is(VALIDPHASES, "Vapor-Liquid")) {
    model(516, PFLASH2(1));
    model(519, PFLASH2O(1));
  } else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
    model(522, PFLASH3(1));
    model(525, PFLASH3O(1));
  }
}

// The variants in an order of their own (not the chain's); the incompressible and compressible
// ones carry no polymer. The viscosity takes the feed's composition for a liquid alone, the
// liquid's with a vapour.
void PSV::VariantPolymer(EquationSink& s) {
  if (s.Is(POLYMER_IN_FEED, "No")) return;
  auto variant = [&](int n, auto& v) { PolymerTriple(s, n, v.SEGMENTS, v.ZMOMC, v.SFLOWC, v.SMOMC); };
  if (s.Is(FLOW_CALC, "Ideal HEM (DIERS)"))
    variant(528, FHEMD(1));
  else if (s.Is(FLOW_CALC, "Schmidt-Westphal"))
    variant(531, FSW(1));
  else if (s.Is(FLOW_CALC, "Henry-Fauske Frozen"))
    variant(534, FHFF(1));
  else if (s.Is(FLOW_CALC, "Ideal HEM (Simpson)"))
    variant(537, FHEMS(1));
  else if (s.Is(FLOW_CALC, "Diener"))
    variant(540, FDIENER(1));
  else if (s.Is(FLOW_CALC, "Leung-Grolmes"))
    variant(543, FSC(1));
  if (s.Is(INLETSTAGPRESSURE, "No") && s.Is(STAGCALC, "Ideal HEM (Simpson)") &&
      (s.Is(VALIDPHASES, "Vapor-Liquid") || s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")))
    variant(546, FHEMS_STAG(1));

  if (s.Is(VISCCORR, "Yes") && s.Is(PROPUSER_LIQVISC, "No")) {
    const bool alone = s.Is(VALIDPHASES, "Liquid-Only");
    if (alone || s.Is(VALIDPHASES, "Vapor-Liquid") || s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
      const WVValue& components = relief::Components(s, *this);
      s.call(Group(549), alone ? "VQ_Eqn549" : "VQ_Eqn550", kViscositySite[alone ? 0 : 1], 0,
             Proc<VQProc_PVISC_MOL_LIQP>(0, ComponentList()), [&](ProcedureArgs& a) {
               relief::StateInputs(a, T, P0, alone ? Z : X, components);
               relief::PolymerInputs(a, ZMOMC, SFLOWC, s.Value(SEGMENTS), SMOMC);
               a.Argument(VISL);
             });
    }
  }
  if (s.Is(*DISTRIBUTION, "On"))
    for (VQ_IntegerSetIter n = CommonIntegers(s.Value(OUT_P.RSET), s.Value(IN_F.RSET)); n.Next();)
      s.eq(Group(551), "VQ_Eqn551", OUT_P.W(s.Value(n)) - IN_F.W(s.Value(n)));
}

// The product's attributes are the feed's, and its moments the block's scaled: by the attributes
// alone without sites, summed over the sites with them. A second moment that is not among the
// selected attributes is zero.
void PSV::ProductAttributes(EquationSink& s) {
  if (s.Is(POLYMER_IN_FEED, "No")) return;
  const int g = Group(kPolymer);
  const WVValue& segments = s.Value(SEGMENTS);
  if (s.Decide("SITES", SizeOfSet(s.Value(SITES)) == 0)) {
    for (VQ_StringSetIter seg = Common(s.Value(OUT_P.SEGMENTS), s.Value(IN_F.SEGMENTS)); seg.Next();)
      for (VQ_StringSetIter a = Common(s.Value(OUT_P.SEGATTS), s.Value(IN_F.SEGATTS)); a.Next();)
        s.eq(g, "VQ_Eqn552", OUT_P.POLSEG(s.Value(seg), s.Value(a)) - IN_F.POLSEG(s.Value(seg), s.Value(a)));
    for (VQ_StringSetIter a = Common(s.Value(OUT_P.ATTS), s.Value(IN_F.ATTS)); a.Next();)
      s.eq(g, "VQ_Eqn553", OUT_P.POLSCALAR(s.Value(a)) - IN_F.POLSCALAR(s.Value(a)));
    s.eq(g, "VQ_Eqn554", 0.001 * ZMOMC / POLSCALES("ZMOM") - OUT_P.POLSCALAR("ZMOM"));
    for (VQ_StringSetIter seg(segments); seg.Next();)
      s.eq(g, "VQ_Eqn555", 0.001 * SFLOWC(s.Value(seg)) / POLSCALES("SFLOW") - OUT_P.POLSEG(s.Value(seg), "SFLOW"));
    if (s.Decide("SMOM in ATTS", InSet("SMOM", s.Value(ATTS))))
      s.eq(g, "VQ_Eqn556", SMOMC / POLSCALES("SMOM") - OUT_P.POLSCALAR("SMOM"));
    else
      s.eq(g, "VQ_Eqn557", Zero(SMOMC));
    return;
  }
  for (VQ_StringSetIter seg = Common(s.Value(OUT_P.SEGMENTS), s.Value(IN_F.SEGMENTS)); seg.Next();)
    for (VQ_IntegerSetIter i = CommonIntegers(s.Value(OUT_P.SITES), s.Value(IN_F.SITES)); i.Next();)
      for (VQ_StringSetIter a = Common(s.Value(OUT_P.SITESEGATTS), s.Value(IN_F.SITESEGATTS)); a.Next();)
        s.eq(g, "VQ_Eqn558",
             OUT_P.POLSITESEG(s.Value(seg), s.Value(i), s.Value(a)) -
                 IN_F.POLSITESEG(s.Value(seg), s.Value(i), s.Value(a)));
  for (VQ_IntegerSetIter i = CommonIntegers(s.Value(OUT_P.SITES), s.Value(IN_F.SITES)); i.Next();)
    for (VQ_StringSetIter a = Common(s.Value(OUT_P.SITEATTS), s.Value(IN_F.SITEATTS)); a.Next();)
      s.eq(g, "VQ_Eqn559", OUT_P.POLSITE(s.Value(i), s.Value(a)) - IN_F.POLSITE(s.Value(i), s.Value(a)));
  CatalystTies(s, 560);
  s.eq(g, "VQ_Eqn562", 0.001 * ZMOMC / POLSCALES("SZMOM") - kSZMOM.List(s, *this));
  for (VQ_StringSetIter seg(segments); seg.Next();)
    s.eq(g, "VQ_Eqn563", 0.001 * SFLOWC(s.Value(seg)) / POLSCALES("SSFLOW") - kSSFLOW.List(s, *this, s.Value(seg)));
  if (s.Decide("SSMOM in SITEATTS", InSet("SSMOM", s.Value(SITEATTS))))
    s.eq(g, "VQ_Eqn564", SMOMC / POLSCALES("SSMOM") - kSSMOM.List(s, *this));
  else
    s.eq(g, "VQ_Eqn565", Zero(SMOMC));
}
