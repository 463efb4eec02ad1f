// Statements that the pipe tees state alike, the mixer and the splitter: the ties of the phase
// property sub-models, the mixture's molar weight and densities, the leg's velocity heads, fluid,
// area, velocity and pressure drop, and the polymer and catalyst attributes that pass between the
// ports and the tee's own inlet values; the member rows and assignments the two hold alike. Each
// block takes the container's own statement names, numbers, groups and ports; members that both
// tees name alike are reached through the container.
#pragma once
#include <span>

#include "assign.h"
#include "catalogue.h"
#include "helpers.h"
#include "kelbrin_models.h"
#include "models/column/column_shared.h"
#include "polymer_sets.h"
#include "sink.h"
#include "tee_members.h"
#include "ties.h"

namespace vq_tee {

constexpr char kVapourOnly[] = "Vapor-Only", kLiquidOnly[] = "Liquid-Only", kVapourLiquid[] = "Vapor-Liquid",
               kThreePhase[] = "Vapor-Liquid-Liquid";

void Eq(EquationSink& s, int g, int number, const Expr& residual);

// Reverse flow is on when the simulation supports it and the tee is pressure driven; the global is
// read first, the tee's flag only when the global holds.
template <class M>
bool ReverseFlow(EquationSink& s, M& m) {
  return s.Decide("GLOBALRFLOW", s.Value(*m.GLOBALRFLOW)) && s.Decide("PDRIVEN", s.Value(m.PDRIVEN));
}

// Statements 1 to 76: element 1 of the property sub-model that the phases choose, its members tied
// to the tee's, for the mixed stream (1 to 45) and the leg (46 to 76). The two tees differ only in
// the pressure each state takes, a path to it from the tee: PathTo<&M::P> or PathTo<&M::OUT_P,
// &VQ_MATERIALPORTTBXREV::P>. Statement n is "VQ_Eqn<n>" in group n.
template <auto... Path>
struct PathTo {};
template <class M, class MixedPressure, class LegPressure>
struct PropertyTies;
template <class M, auto... Mixed, auto... Leg>
struct PropertyTies<M, PathTo<Mixed...>, PathTo<Leg...>> {
  using Row = vq_frame::TieRow<M>;
  using Vap = VQ_PROPS_VAPOR;
  using Liq = VQ_PROPS_LIQUID;
  using F2 = VQ_PROPS_FLASH2;
  using F3 = VQ_PROPS_FLASH3;
  static constexpr typename Row::Holds kVap = &vq_column::FlashHolds<M, kVapourOnly, nullptr>,
                                       kLiq = &vq_column::FlashHolds<M, kLiquidOnly, nullptr>,
                                       kFlash = &vq_column::FlashHolds<M, kVapourLiquid, nullptr>,
                                       kFlash3 = &vq_column::FlashHolds<M, kThreePhase, nullptr>;
  static constexpr Row kRows[] = {
      vq_frame::Tie<&M::PVAP, &Vap::H, &M::H>(1, kVap),
      vq_frame::Tie<&M::PVAP, &Vap::P, Mixed...>(2, kVap),
      vq_frame::Tie<&M::PVAP, &Vap::Z, &M::Z>(3, kVap),
      vq_frame::Tie<&M::PVAP, &Vap::T, &M::T>(4, kVap),
      vq_frame::Tie<&M::PVAP, &Vap::RHO, &M::RHOV>(5, kVap),
      vq_frame::Tie<&M::PVAP, &Vap::MW, &M::MWV>(6, kVap),
      vq_frame::Tie<&M::PLIQ, &Liq::H, &M::H>(7, kLiq),
      vq_frame::Tie<&M::PLIQ, &Liq::P, Mixed...>(8, kLiq),
      vq_frame::Tie<&M::PLIQ, &Liq::Z, &M::Z>(9, kLiq),
      vq_frame::Tie<&M::PLIQ, &Liq::T, &M::T>(10, kLiq),
      vq_frame::Tie<&M::PLIQ, &Liq::RHO, &M::RHOL>(11, kLiq),
      vq_frame::Tie<&M::PLIQ, &Liq::MW, &M::MWL>(12, kLiq),
      vq_frame::Tie<&M::PFLASH2, &F2::H, &M::H>(13, kFlash),
      vq_frame::Tie<&M::PFLASH2, &F2::P, Mixed...>(14, kFlash),
      vq_frame::Tie<&M::PFLASH2, &F2::Z, &M::Z>(15, kFlash),
      vq_frame::Tie<&M::PFLASH2, &F2::X, &M::X>(16, kFlash),
      vq_frame::Tie<&M::PFLASH2, &F2::Y, &M::Y>(17, kFlash),
      vq_frame::Tie<&M::PFLASH2, &F2::LF, &M::LF>(18, kFlash),
      vq_frame::Tie<&M::PFLASH2, &F2::VF, &M::VF>(19, kFlash),
      vq_frame::Tie<&M::PFLASH2, &F2::T, &M::T>(20, kFlash),
      vq_frame::Tie<&M::PFLASH2, &F2::HL, &M::HL>(21, kFlash),
      vq_frame::Tie<&M::PFLASH2, &F2::RHOL, &M::RHOL>(22, kFlash),
      vq_frame::Tie<&M::PFLASH2, &F2::MWL, &M::MWL>(23, kFlash),
      vq_frame::Tie<&M::PFLASH2, &F2::HV, &M::HV>(24, kFlash),
      vq_frame::Tie<&M::PFLASH2, &F2::RHOV, &M::RHOV>(25, kFlash),
      vq_frame::Tie<&M::PFLASH2, &F2::MWV, &M::MWV>(26, kFlash),
      vq_frame::Tie<&M::PFLASH3, &F3::H, &M::H>(27, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::P, Mixed...>(28, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::Z, &M::Z>(29, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::X1, &M::X1>(30, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::X2, &M::X2>(31, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::Y, &M::Y>(32, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::LF1, &M::LF1>(33, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::LF2, &M::LF2>(34, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::VF, &M::VF>(35, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::T, &M::T>(36, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::HL1, &M::HL1>(37, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::HL2, &M::HL2>(38, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::RHOL1, &M::RHOL1>(39, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::RHOL2, &M::RHOL2>(40, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::MWL1, &M::MWL1>(41, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::MWL2, &M::MWL2>(42, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::HV, &M::HV>(43, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::RHOV, &M::RHOV>(44, kFlash3),
      vq_frame::Tie<&M::PFLASH3, &F3::MWV, &M::MWV>(45, kFlash3),
      vq_frame::Tie<&M::PVAPLEG, &Vap::H, &M::HLEG>(46, kVap),
      vq_frame::Tie<&M::PVAPLEG, &Vap::P, Leg...>(47, kVap),
      vq_frame::Tie<&M::PVAPLEG, &Vap::Z, &M::ZLEG>(48, kVap),
      vq_frame::Tie<&M::PVAPLEG, &Vap::RHO, &M::RHOV_LEG>(49, kVap),
      vq_frame::Tie<&M::PVAPLEG, &Vap::MW, &M::MWV_LEG>(50, kVap),
      vq_frame::Tie<&M::PLIQLEG, &Liq::H, &M::HLEG>(51, kLiq),
      vq_frame::Tie<&M::PLIQLEG, &Liq::P, Leg...>(52, kLiq),
      vq_frame::Tie<&M::PLIQLEG, &Liq::Z, &M::ZLEG>(53, kLiq),
      vq_frame::Tie<&M::PLIQLEG, &Liq::RHO, &M::RHOL_LEG>(54, kLiq),
      vq_frame::Tie<&M::PLIQLEG, &Liq::MW, &M::MWL_LEG>(55, kLiq),
      vq_frame::Tie<&M::PFLASH2LEG, &F2::H, &M::HLEG>(56, kFlash),
      vq_frame::Tie<&M::PFLASH2LEG, &F2::P, Leg...>(57, kFlash),
      vq_frame::Tie<&M::PFLASH2LEG, &F2::Z, &M::ZLEG>(58, kFlash),
      vq_frame::Tie<&M::PFLASH2LEG, &F2::LF, &M::LF_LEG>(59, kFlash),
      vq_frame::Tie<&M::PFLASH2LEG, &F2::VF, &M::VF_LEG>(60, kFlash),
      vq_frame::Tie<&M::PFLASH2LEG, &F2::RHOL, &M::RHOL_LEG>(61, kFlash),
      vq_frame::Tie<&M::PFLASH2LEG, &F2::RHOV, &M::RHOV_LEG>(62, kFlash),
      vq_frame::Tie<&M::PFLASH2LEG, &F2::MWL, &M::MWL_LEG>(63, kFlash),
      vq_frame::Tie<&M::PFLASH2LEG, &F2::MWV, &M::MWV_LEG>(64, kFlash),
      vq_frame::Tie<&M::PFLASH3LEG, &F3::H, &M::HLEG>(65, kFlash3),
      vq_frame::Tie<&M::PFLASH3LEG, &F3::P, Leg...>(66, kFlash3),
      vq_frame::Tie<&M::PFLASH3LEG, &F3::Z, &M::ZLEG>(67, kFlash3),
      vq_frame::Tie<&M::PFLASH3LEG, &F3::LF1, &M::LF1_LEG>(68, kFlash3),
      vq_frame::Tie<&M::PFLASH3LEG, &F3::LF2, &M::LF2_LEG>(69, kFlash3),
      vq_frame::Tie<&M::PFLASH3LEG, &F3::VF, &M::VF_LEG>(70, kFlash3),
      vq_frame::Tie<&M::PFLASH3LEG, &F3::RHOL1, &M::RHOL1_LEG>(71, kFlash3),
      vq_frame::Tie<&M::PFLASH3LEG, &F3::RHOL2, &M::RHOL2_LEG>(72, kFlash3),
      vq_frame::Tie<&M::PFLASH3LEG, &F3::RHOV, &M::RHOV_LEG>(73, kFlash3),
      vq_frame::Tie<&M::PFLASH3LEG, &F3::MWL1, &M::MWL1_LEG>(74, kFlash3),
      vq_frame::Tie<&M::PFLASH3LEG, &F3::MWL2, &M::MWL2_LEG>(75, kFlash3),
      vq_frame::Tie<&M::PFLASH3LEG, &F3::MWV, &M::MWV_LEG>(76, kFlash3),
  };
  static_assert(vq_frame::NumberedFrom(1, kRows) && std::size(kRows) == 76);
  static int Group(int number) { return number; }
  static void Walk(EquationSink& s, M& m) { vq_frame::WalkTies(s, m, kRows, &Group); }
};

// One state's phase members, by the roles the mixture statements give them.
struct PhaseMembers {
  VQ_VarParam &MW, &MWV, &MWL, &MWL1, &MWL2;
  VQ_VarParam &RHO, &RHOV, &RHOL, &RHOL1, &RHOL2, &RHOML, &RHOML1, &RHOML2;
  VQ_VarParam &LF, &LF1, &LF2, &VF;
};
template <class M>
PhaseMembers MixedPhases(M& m) {
  return {m.MW, m.MWV, m.MWL, m.MWL1, m.MWL2, m.RHO, m.RHOV, m.RHOL, m.RHOL1,
          m.RHOL2, m.RHOML, m.RHOML1, m.RHOML2, m.LF, m.LF1, m.LF2, m.VF};
}
template <class M>
PhaseMembers LegPhases(M& m) {
  return {m.MW_LEG, m.MWV_LEG, m.MWL_LEG, m.MWL1_LEG, m.MWL2_LEG, m.RHO_LEG,
          m.RHOV_LEG, m.RHOL_LEG, m.RHOL1_LEG, m.RHOL2_LEG, m.RHOML_LEG, m.RHOML1_LEG,
          m.RHOML2_LEG, m.LF_LEG, m.LF1_LEG, m.LF2_LEG, m.VF_LEG};
}
// The names of the twelve mixture statements in the order they are stated: vapour (molar weight,
// density), liquid (molar weight, density, mass density), two phases (density, molar weight, mass
// density), three phases (density, molar weight, the two liquids' mass densities).
using MixtureNames = const char* const (&)[12];
// The state's molar weight and densities from its phases, by the first phase text that the
// option holds in that order; another text states nothing.
void MixtureProperties(EquationSink& s, int g, const VQ_STRINGPARAMETER& phases, const PhaseMembers& p,
                       MixtureNames names);

// The fluid in the leg and its velocity heads: the leg port's forward state and KHEAD; with
// reverse flow one run-time block under `label` that takes, while the leg's flow is at least 0
// (code 11), the forward state and KHEAD, and otherwise the reverse-flow state and KHEADREV. The
// compositions run over the tee's components that the leg port also lists.
struct LegFluidNames {
  const char* label;
  const char* forward[3];  // velocity heads, composition, enthalpy
  const char* reverse[3];
  const char* plain[3];    // without reverse flow
};
template <class M>
void LegFluid(EquationSink& s, int g, M& m, VQ_MATERIALPORTTBXREV& leg, bool reverse, const LegFluidNames& n) {
  auto state = [&](const char* const (&names)[3], VQ_VarParam& heads, VQ_ARRAY_S<VQ_MOLEFRACTION>& z, VQ_VarParam& h) {
    s.eq(g, names[0], m.KH - heads);
    const WVValue& own = s.Value(m.ComponentList().Components());
    for (VQ_StringSetIter c = Common(own, s.Value(leg.ComponentList().Components())); c.Next();)
      s.eq(g, names[1], m.ZLEG(s.Value(c)) - z(s.Value(c)));
    s.eq(g, names[2], m.HLEG - h);
  };
  if (!reverse) return state(n.plain, m.KHEAD, leg.Z, leg.H);
  s.If(n.label, Cmp(11, leg.F, I(0)));
  state(n.forward, m.KHEAD, leg.Z, leg.H);
  s.Else();
  state(n.reverse, m.KHEADREV, leg.ZREV, leg.HREV);
  s.EndIf();
}

// Statements g to g + 2: the leg's flow area, its velocity from the leg port's molar flow, and the
// pressure drop of KH velocity heads of the leg fluid, in bar, with the sign of the velocity.
template <class M>
void LegHydraulics(EquationSink& s, int g, M& m, VQ_MATERIALPORTTBXREV& leg) {
  s.eq(g, "Area", m.A - R(0.25) * (*m.PI * sq(m.DIAM)));
  s.eq(g + 1, "Vel_eq", leg.F - m.VEL * m.A * (m.RHO_LEG * *m.UCF1));
  s.eq(g + 2, "Pdrop_corr",
       I(2) * m.P_DROPC - m.RHO_LEG * m.MW_LEG * (m.KH * m.VEL * ((abs(m.VEL) + *m.EPS) * *m.UCF8)));
}

// The pressure drop the pressures use, P_DROPC passed through PMINRAMP with the tee's pressure and
// the lower pressure limit.
template <class M>
void RampedPressureDrop(EquationSink& s, int g, const char* name, int id, M& m) {
  s.call(g, name, id, 0, Proc<VQProc_PMINRAMP>(0), [&](ProcedureArgs& a) {
    a.Argument(m.P_DROPC);
    a.Argument(m.P);
    a.Argument(*m.P_MIN);
    a.Argument(m.P_DROP);
  });
}

// Polymer and catalyst attributes -----------------------------------------------------------------

// The attribute sets and values on one side of a statement: a port's, or the tee's own inlet
// values, each with the flow and composition that weigh it.
struct Attributes {
  VQ_STRINGSET& SEGMENTS;
  VQ_INTEGERSET& SITES;
  VQ_STRINGSET &ATTS, &SEGATTS, &SITEATTS, &SITESEGATTS, &CATATTS, &CATSITEATTS;
  VQ_INTEGERSET& RSET;
  VQ_ARRAY_S<VQ_POLATTRIBUTES>& POLSCALAR;
  VQ_POLSEGARRAY& POLSEG;
  VQ_POLSITEARRAY& POLSITE;
  VQ_POLSITESEGARRAY& POLSITESEG;
  VQ_ARRAY_S<VQ_POLATTRIBUTES>& CATSCALAR;
  VQ_POLSITEARRAY& CATSITE;
  VQ_ARRAY_I<VQ_POS_LARGE>& W;
  VQ_VarParam& F;
  VQ_ARRAY_S<VQ_MOLEFRACTION>& Z;
};
Attributes OfPort(VQ_MATERIALPORTTBXREV& p);
template <class M>
Attributes OfTee(M& m) {
  return {m.SEGMENTS, m.SITES, m.ATTS, m.SEGATTS, m.SITEATTS, m.SITESEGATTS,
          m.CATATTS, m.CATSITEATTS, m.RSET, m.POLSCALAR_IN, m.POLSEG_IN, m.POLSITE_IN,
          m.POLSITESEG_IN, m.CATSCALAR_IN, m.CATSITE_IN, m.W, m.F_IN, m.Z_IN};
}

// What a row states, by the attribute values it reaches: polymer scalar (ATTS), segment (SEGMENTS,
// SEGATTS), site (SITES, SITEATTS), site-segment (SEGMENTS, SITES, SITESEGATTS), catalyst scalar
// (CATATTS), catalyst site (SITES, CATSITEATTS), and the distribution (RSET).
enum class Attr : unsigned char { Scalar, Segment, Site, SiteSegment, Catalyst, CatalystSite, Distribution };
// In: the tee's values are a port's, over the tee's sets narrowed by the port's. Out: a port's
// values are the tee's, over the port's sets narrowed by the tee's. Mix: the tee's values are the
// means of the two feeds' (ports 0 and 1), weighted by their flows of each polymer component (of
// each catalyst component for catalyst values), over the tee's own sets; a site mix states the
// site-segment values under the next number after each site's site values.
enum class Form : unsigned char { In, Out, Mix };
struct AttributeRow {
  int number;
  Form form;
  Attr attr;
  int port;  // of In and Out, which of the ports the caller gives
};
using Rows = std::span<const AttributeRow>;

// The tee, its ports in the order its rows count them, and the components that weigh a mix.
struct Sides {
  const Attributes& tee;
  const Attributes* ports[3];
  const WVValue& polymer;
  const WVValue& catalyst;
};
void Statements(EquationSink& s, int g, const Sides& at, Rows rows);

// Rows chosen by where a substance enters: the feed alone (its option "Yes", the leg's "No"), the
// leg alone, or both (every other pair of values).
struct Sources {
  Rows feed, leg, both;
};
void BySource(EquationSink& s, int g, const Sides& at, const VQ_STRINGPARAMETER& feed, const VQ_STRINGPARAMETER& leg,
              const Sources& rows);

// The moments of element 1 of the outlet sub-model that the phases choose are the tee's: the
// zeroth moment, the segment flows over the element's segments that the tee also holds, and the
// second moment, three statements from `first` on for "Vapor-Only", the next three for
// "Vapor-Liquid", then "Vapor-Liquid-Liquid" and "Liquid-Only"; another text states nothing.
template <class M>
void OutletMoments(EquationSink& s, int g, M& m, int first) {
  auto moments = [&](int n, auto& array) {
    auto* e = s.Element(array, 1);
    if (!e) return;
    Eq(s, g, n, e->ZMOM - m.ZMOMC);
    for (VQ_StringSetIter seg = Common(s.Value(e->SEGMENTS), s.Value(m.SEGMENTS)); seg.Next();)
      Eq(s, g, n + 1, e->SFLOW(s.Value(seg)) - m.SFLOWC(s.Value(seg)));
    Eq(s, g, n + 2, e->SMOM - m.SMOMC);
  };
  if (s.Is(m.VALIDPHASES, kVapourOnly)) moments(first, m.PVAP);
  else if (s.Is(m.VALIDPHASES, kVapourLiquid)) moments(first + 3, m.PFLASH2);
  else if (s.Is(m.VALIDPHASES, kThreePhase)) moments(first + 6, m.PFLASH3);
  else if (s.Is(m.VALIDPHASES, kLiquidOnly)) moments(first + 9, m.PLIQ);
}

// The tee's moments as its attribute values, statements first to first + 3: without sites its
// scalar "ZMOM", segment "SFLOW" and scalar "SMOM" (the last only where ATTS holds it, SMOMC = 0
// otherwise); with sites the sums over the sites of "SZMOM", "SSFLOW" and "SSMOM" (SITEATTS). The
// zeroth moment and the segment flows are taken by 0.001 before their scale. An attribute that the
// selection does not hold has no scale or value: the pass fails naming the element.
struct Moments {
  VQ_VarParam& ZMOMC;
  VQ_ARRAY_S<VQ_SEG_MASS>& SFLOWC;
  VQ_VarParam& SMOMC;
  VQ_ARRAY_S<VQ_REALPARAMETER>& POLSCALES;
};
template <class M>
Moments MomentsOf(M& m) {
  return {m.ZMOMC, m.SFLOWC, m.SMOMC, m.POLSCALES};
}
void AttributeMoments(EquationSink& s, int g, const Moments& m, const Attributes& tee, bool sites, int first);

// Assignments ----------------------------------------------------------------------------------------

// Statements 1 to 39: the globals' values, the ambient temperature fixed.
template <class M>
void GlobalDefaults(Assigner& A, M& m) {
  A.val(1, *m.ATTSET, VQ_StrSetValue(vq_polymer::kScalarAttributes));
  A.val(2, *m.CATATTSET, VQ_StrSetValue(vq_polymer::kCatalystAttributes));
  A.val(3, *m.CATSITEATTSET, VQ_StrSetValue(vq_polymer::kCatalystSiteAttributes));
  A.val(4, *m.DEL_PL, 0.0001);
  A.val(5, *m.DEL_PU, 5.0);
  A.val(6, *m.DEL_VL, -0.005);
  A.val(7, *m.DEL_VU, -0.005);  // the same as DEL_VL, as the model gives it
  A.val(8, *m.DELTA_T, 5.0);
  A.val(9, *m.DISTRIBUTION, "Off");
  A.val(10, *m.DPMAX, 5000.0);
  A.val(11, *m.DPMIN, 0.0);
  A.val(12, *m.EPS, 1.0e-5);
  A.val(13, *m.F_MAX, 1.0e6);
  A.val(14, *m.GLOBALPDRIVEN, false);
  A.val(15, *m.GLOBALRFLOW, false);
  A.val(16, *m.NPTSMWD, 100);
  A.val(17, *m.ONE, 1.0);
  A.val(18, *m.P_MAX, 500.0);
  A.val(19, *m.P_MIN, 1.0e-5);
  A.val(20, *m.PI, 3.141593);  // rounded as the model gives it
  A.val(21, *m.SEGATTSET, VQ_StrSetValue(vq_polymer::kSegmentAttributes));
  A.val(22, *m.SFLOW_SCALE, 0.001);
  A.val(23, *m.SITEATTSET, VQ_StrSetValue(vq_polymer::kSiteAttributes));
  A.val(24, *m.SITESEGATTSET, VQ_StrSetValue(vq_polymer::kSiteSegmentAttributes));
  A.val(25, *m.SMOM_SCALE, 1.0);
  A.val(26, *m.STRAVAIL, VQ_StrSetValue("Liquid\"Solid\"Vapor\""));
  A.val(27, *m.T_MAX, 9726.85);
  A.val(28, *m.T_MIN, -253.15);
  A.val(29, *m.TAMB, 10.0);
  A.spec(30, *m.TAMB, VQ_SPEC_FIXED);
  A.val(31, *m.UCF1, 3600.0);
  A.val(32, *m.UCF13, 0.0001);
  A.val(33, *m.UCF18, 1.0e6);
  A.val(34, *m.UCF6, 0.0036);
  A.val(35, *m.UCF8, 1.0e-5);
  A.val(36, *m.UEC1, 9.80665);
  A.val(37, *m.UPPER, 100000);
  A.val(38, *m.ZERO, 0.0);
  A.val(39, *m.ZMOM_SCALE, 0.001);
}

// Index-set statements first to first + 7: element 1 of the mixed stream's property sub-model
// (PVAP, PLIQ, PFLASH2, PFLASH3) and of the leg's, in that order, each while the phases are its own.
template <class M>
void PropertyModelSets(Assigner& A, int first, M& m) {
  VQ_INTEGERSET* const sets[] = {&m.VQ_PVAP_SET1,    &m.VQ_PLIQ_SET1,    &m.VQ_PFLASH2_SET1,    &m.VQ_PFLASH3_SET1,
                                 &m.VQ_PVAPLEG_SET1, &m.VQ_PLIQLEG_SET1, &m.VQ_PFLASH2LEG_SET1, &m.VQ_PFLASH3LEG_SET1};
  const char* const phases[] = {kVapourOnly, kLiquidOnly, kVapourLiquid, kThreePhase};
  for (int k = 0; k < 8; ++k)
    A.set(first + k, *sets[k], VQ_IntSetValue(1, SameText(m.VALIDPHASES.v(), phases[k % 4])));
}

// Statements first to first + 7: element 1 of the outlet sub-model that the phases chose takes the
// polymer switch, in lower case as the model writes it, and the segments: "Vapor-Only" first,
// then "Vapor-Liquid", "Vapor-Liquid-Liquid" and "Liquid-Only", two statements each. Where pass 0
// chose another sub-model the element does not exist yet: the host refuses and records the two,
// and its next round sets them.
template <class M>
void HandPolymerToOutletModel(Assigner& A, int first, M& m) {
  auto hand = [&](int n, auto& model) {
    A.val(n, model.POLYMER_PRESENT(), "yes");
    A.val(n + 1, model.SEGMENTS, m.SEGMENTS.v());
  };
  if (SameText(m.VALIDPHASES.v(), kVapourOnly)) hand(first, m.PVAP(1));
  else if (SameText(m.VALIDPHASES.v(), kVapourLiquid)) hand(first + 2, m.PFLASH2(1));
  else if (SameText(m.VALIDPHASES.v(), kThreePhase)) hand(first + 4, m.PFLASH3(1));
  else if (SameText(m.VALIDPHASES.v(), kLiquidOnly)) hand(first + 6, m.PLIQ(1));
}

}  // namespace vq_tee
