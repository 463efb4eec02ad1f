// The vessel's equations after the mixer's: group 1, the stirred vessel's balances, holdups and
// volumes or the plug flow's volume, delays and inlet density; then the groups that follow.
#include "reactorbase_eqns.h"

#include <iterator>

namespace reactorbase_eqns {

// The number alone sets both the name and the group, so a renumbered equation may change group: 58
// has passed the group starts 10 and 57 and lands in group 2.
void Eq(EquationSink& s, int number, const Expr& residual) {
  s.eq(GroupOffset(number), EquationName(number), residual);
}

// The || chain stops at the first match, so later texts are not tested then, and a null b or c is
// skipped before s.Is could see it.
bool PhasesIn(EquationSink& s, Vessel& m, const char* a, const char* b, const char* c) {
  return s.Is(m.VALIDPHASES, a) || (b && s.Is(m.VALIDPHASES, b)) || (c && s.Is(m.VALIDPHASES, c));
}

bool TypeIs(EquationSink& s, Vessel& m, const char* type) { return s.Is(m.RTYPE, type); }

namespace {

constexpr bool CallTableHolds() {
  int previous = 0;
  for (const CallSite& c : kCallSites) {
    // Strictly rising statements also rule out duplicates. The stated group must match the derived
    // one: statement 78 passes 10, 57, 71 and 78, so its row must say 4.
    if (c.statement <= previous || c.group != GroupOffset(c.statement)) return false;
    previous = c.statement;
    // Rows are compared by address, so a row is not taken for a duplicate of itself.
    for (const CallSite& d : kCallSites)
      if (&d != &c && d.id == c.id) return false;
  }
  return true;
}
// Adding or removing a call row means changing this count too, or the build stops.
static_assert(std::size(kCallSites) == 11, "eleven call statements");
static_assert(CallTableHolds(), "call statements in order, each in its statement's group, ids unique");

// The component balances: what leaves with the tank's composition, less the feed.
void Balances(Vessel& m, EquationSink& s) {
  // The single-phase cases differ just in their statement number and in which overflow leaves
  // beside FOUT; all components share that one number.
  auto balance = [&](int number, VQ_VarParam& overflow) {
    ForComponents(s, m, [&](const char* i) {
      Eq(s, number,
         vq_reactor::Accumulation(m, m.MC(i)) + (overflow * m.ZTANK(i) + (m.FOUT * m.ZTANK(i) - m.FIN * m.ZIN(i))));
    });
  };
  if (PhasesIn(s, m, "Vapor-Only")) {
    balance(11, m.FV_OVERFLOW);
  } else if (PhasesIn(s, m, "Liquid-Only")) {
    balance(12, m.FL_OVERFLOW);
  } else if (PhasesIn(s, m, "Liquid-FreeWater")) {
    balance(13, m.FL_OVERFLOW);
  } else if (PhasesIn(s, m, "Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater")) {
    // With vapour and liquid both present, the two draws and both overflows stand in place of FOUT
    // and the single overflow.
    ForComponents(s, m, [&](const char* i) {
      Eq(s, 14,
         vq_reactor::Accumulation(m, m.MC(i)) +
             ((m.FV_OUT + m.FL_OUT + (m.FV_OVERFLOW + m.FL_OVERFLOW)) * m.ZTANK(i) - m.FIN * m.ZIN(i)));
    });
  }
}

using vq_reactor::Holdup;
using vq_reactor::Share;

void Holdups(Vessel& m, EquationSink& s) {
  if (PhasesIn(s, m, "Vapor-Only")) {
    // Vapour alone fills the whole vessel, hence V here and VL for a lone liquid.
    Eq(s, 16, Holdup(m.M, m.RHOV, m.V));
  } else if (PhasesIn(s, m, "Liquid-Only")) {
    Eq(s, 17, Holdup(m.M, m.RHOL, m.VL));
  } else if (PhasesIn(s, m, "Liquid-FreeWater")) {
    Eq(s, 18, Holdup(m.ML1, m.RHOL1, m.VL1));
    Eq(s, 19, Holdup(m.ML2, m.RHOL2, m.VL2));
    Eq(s, 20, Share(m.ML1, m.LF1, m));
    Eq(s, 21, Share(m.ML2, m.LF2, m));
    Eq(s, 22, m.VL - (m.VL1 + m.VL2));
  } else if (PhasesIn(s, m, "Vapor-Liquid")) {
    Eq(s, 23, Holdup(m.ML, m.RHOL, m.VL));
    Eq(s, 24, Holdup(m.MV, m.RHOV, m.VV));
    // Without vapour, VL is the sum of the two liquid volumes, and no row here ties it to V.
    Eq(s, 25, m.V - (m.VL + m.VV));
    Eq(s, 26, Share(m.ML, m.LF, m));
    Eq(s, 27, Share(m.MV, m.VF, m));
  } else if (PhasesIn(s, m, "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater")) {
    // Here the total liquid has its own holdup and share rows beside those of the two liquids, and
    // VV takes what VL leaves of V.
    Eq(s, 28, Holdup(m.ML, m.RHOL, m.VL));
    Eq(s, 29, Holdup(m.MV, m.RHOV, m.VV));
    Eq(s, 30, m.V - (m.VL + m.VV));
    Eq(s, 31, Holdup(m.ML1, m.RHOL1, m.VL1));
    Eq(s, 32, Holdup(m.ML2, m.RHOL2, m.VL2));
    Eq(s, 33, Share(m.ML1, m.LF1, m));
    Eq(s, 34, Share(m.ML2, m.LF2, m));
    Eq(s, 35, Share(m.MV, m.VF, m));
    Eq(s, 36, Share(m.ML, m.LF, m));
  }
}

// The inlet's volumetric flow from its molar density, that of one phase or of the feed's phases.
void InletDensity(Vessel& m, EquationSink& s) {
  // A single-phase feed uses that phase's density directly, so RHOIN gets no equation here.
  if (PhasesIn(s, m, "Vapor-Only")) {
    Eq(s, 49, m.FIN - m.FVOL * m.RHOVIN);
  } else if (PhasesIn(s, m, "Liquid-Only")) {
    Eq(s, 50, m.FIN - m.FVOL * m.RHOLIN);
  } else if (PhasesIn(s, m, "Liquid-FreeWater")) {
    Eq(s, 51, R(1.0) - m.RHOIN * (m.LF1IN / m.RHOL1IN + m.LF2IN / m.RHOL2IN));
    Eq(s, 52, m.FIN - m.FVOL * m.RHOIN);
  } else if (PhasesIn(s, m, "Vapor-Liquid")) {
    // Molar volumes add by fraction, so RHOIN is the reciprocal of their sum: halves at densities
    // 10 and 0.1 give 0.05 + 5 = 5.05, thus RHOIN is about 0.198. Each phase density is a divisor
    // and must not be zero, even where its fraction is.
    Eq(s, 53, R(1.0) - m.RHOIN * (m.LFIN / m.RHOLIN + m.VFIN / m.RHOVIN));
    Eq(s, 54, m.FIN - m.FVOL * m.RHOIN);
  } else if (PhasesIn(s, m, "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater")) {
    Eq(s, 55, R(1.0) - m.RHOIN * (m.LF1IN / m.RHOL1IN + m.LF2IN / m.RHOL2IN + m.VFIN / m.RHOVIN));
    Eq(s, 56, m.FIN - m.FVOL * m.RHOIN);
  }
}

}  // namespace

void StirredVessel(Vessel& m, EquationSink& s) {
  Eq(s, 10, R(-1.0) + Vessel::kTankFractions.List(s, m));
  Balances(m, s);
  // Summed over the components, with the fractions adding to 1 by equation 10, this makes M the
  // total of MC, so no separate total balance is written.
  ForComponents(s, m, [&](const char* i) { Eq(s, 15, m.MC(i) - m.M * m.ZTANK(i)); });
  Holdups(m, s);
}

void PlugFlow(Vessel& m, EquationSink& s) {
  // The shared block numbers its statements from 37, and the next one written here is 46.
  vq_reactor::CumulativeVolume<Shared, 37>(s, m, {"VQ_If22", "VQ_If23", "VQ_If24"});
  Eq(s, 46, m.TDELAY - vq_reactor::Delayed(m, m.TIN));
  ForComponents(s, m, [&](const char* i) { Eq(s, 47, m.ZDELAY(i) - vq_reactor::Delayed(m, m.ZIN(i))); });
  Eq(s, 48, m.HDELAY - vq_reactor::Delayed(m, m.HIN));
  InletDensity(m, s);
}

}  // namespace reactorbase_eqns

void VQ_REACTORBASE::Eqns(EquationSink& s) {
  namespace re = reactorbase_eqns;
  // RTYPE is tested for PFR just when it is not CSTR; any other type, such as Instantaneous, gets
  // no group 1 equations but still runs every block below.
  if (re::TypeIs(s, *this, "CSTR")) re::StirredVessel(*this, s);
  else if (re::TypeIs(s, *this, "PFR")) re::PlugFlow(*this, s);
  re::Outlet(*this, s);
  re::Energy(*this, s);
  // The shared heat block starts at 78, right after Energy ends at 77 and before the pressure
  // block's 93, which keeps the statements in number order.
  vq_reactor::HeatOptions<re::Shared, 78>(s, *this);
  re::PressureAndGeometry(*this, s);
}
