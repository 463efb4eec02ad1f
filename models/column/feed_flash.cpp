/*
 * Turns the step tables of a holder into equations for its flashed feeds. SplitFeeds ties each
 * feed's port to its flows, enthalpy and pressure, and FlashFeeds ties those same family members
 * to the feed's own flash element, so the two meet only through the arrays in FeedFamily. Both
 * choose between the holder's own components and true components by the same test, which keeps the
 * split and the flash on one basis. Rows are written in table order, and each statement's name
 * comes from the number in its step.
 */
#include "feed_flash.h"

#include <string>

#include "catalogue.h"
#include "helpers.h"

namespace column {
namespace {

// Number 12 gives "VQ_Eqn12". The result is a temporary string, so code that needs its characters
// beyond one expression keeps it in a local first.
std::string Name(int number) { return "VQ_Eqn" + std::to_string(number); }

// The null test must come first, since it guards the dereference. A value other than "NO" selects
// true components.
bool OwnComponents(EquationSink& s, const FeedHolder& h) {
  return !h.trueComponents || s.Is(*h.trueComponents, "NO");
}

// The feed's port. A name that is no connection of the multiport fails the pass naming both.
VQ_MATERIALPORT* Port(EquationSink& s, const FeedFamily& f, const char* feed) {
  return s.Element(f.port.Connection(), feed);
}

// With feeds named F3, F1 and connections F1, F2, F3, NamedConnected gives F3, F1 and
// ConnectedNamed gives F1, F3. Named keeps unconnected names too, and those fail in Port if the
// row needs one.
VQ_StringSetIter Feeds(EquationSink& s, const FeedFamily& f, FeedSet over) {
  const WVValue& named = s.Value(f.feeds);
  switch (over) {
    case FeedSet::NamedConnected: return Common(named, s.Value(f.port.ConnectionSet()));
    case FeedSet::ConnectedNamed: return Common(s.Value(f.port.ConnectionSet()), named);
    case FeedSet::Named: break;
  }
  return VQ_StringSetIter(named);
}

// Statements n to n + 3 for one feed on the true-component basis.
void TrueFlows(EquationSink& s, const FeedFamily& f, const FeedHolder& h, int g, int n, const char* feed) {
  VQ_MATERIALPORT* port = Port(s, f, feed);
  if (!port) return;
  // FT, GEN and ZT are dereferenced without a test, so a holder that can flash on true components
  // must set all three.
  VQ_FLOW_MOL_LIQ& ft = (*f.FT)(feed);
  const WVValue& components = s.Value(h.components);
  // The generations change the total flow: with FT = 100 and GEN summing to -0.05, F is 105.
  s.eq(g, Name(n).c_str(),
       port->F - ft * (R(1.0) - ListOver(EOP_SIGMA, VQ_StringSetIter(components),
                                         [&](VQ_StringSetIter& c) { return Expr((*f.GEN)(s.Value(c), feed)); })));
  const std::string name = Name(n + 1);
  for (VQ_StringSetIter c(components); c.Next();) {
    const char* i = s.Value(c);
    s.eq(g, name.c_str(), port->F * port->Z(i) - ft * ((*f.ZT)(i, feed) - (*f.GEN)(i, feed)));
  }
  // LF and VF are fractions of the true flow here, so they multiply ft and not port->F.
  s.eq(g, Name(n + 2).c_str(), f.FL(feed) - f.LF(feed) * ft);
  s.eq(g, Name(n + 3).c_str(), f.FV(feed) - f.VF(feed) * ft);
}

void Split(EquationSink& s, const FeedFamily& f, const FeedHolder& h, const SplitStep& step) {
  const std::string name = Name(step.number);
  const int g = step.group;
  for (VQ_StringSetIter it = Feeds(s, f, step.over); it.Next();) {
    const char* feed = s.Value(it);
    // This row is handled before the port lookup because it reads no port, so it also works for a
    // feed that is not connected. A ratio of 1.1 at a holder pressure of 10 gives 11.
    if (step.row == SplitRow::Pressure) {
      s.eq(g, name.c_str(), f.P(feed) - f.P_RAT(feed) * h.pressure);
      continue;
    }
    if (step.row == SplitRow::TrueFlows) {
      TrueFlows(s, f, h, g, step.number, feed);
      continue;
    }
    VQ_MATERIALPORT* port = Port(s, f, feed);
    if (!port) continue;
    switch (step.row) {
      case SplitRow::LiquidFlow: s.eq(g, name.c_str(), f.FL(feed) - f.LF(feed) * port->F); break;
      case SplitRow::VapourFlow: s.eq(g, name.c_str(), f.FV(feed) - f.VF(feed) * port->F); break;
      case SplitRow::Enthalpy: s.eq(g, name.c_str(), port->H - f.H(feed)); break;
      // Flows must multiply both enthalpies because F and FT differ: with F = 105, FT = 100 and H
      // = -210, the port's H is -200.
      case SplitRow::TrueEnthalpy: s.eq(g, name.c_str(), port->F * port->H - (*f.FT)(feed) * f.H(feed)); break;
      // Both were dealt with above; they are listed so that the switch names every row.
      case SplitRow::TrueFlows:
      case SplitRow::Pressure: break;
    }
  }
}

// Pressure yields false although it belongs to both bases, so the caller has to exempt it before
// using this answer.
bool TrueRow(SplitRow row) { return row == SplitRow::TrueFlows || row == SplitRow::TrueEnthalpy; }

// The rows of one feed's flash element E, in the table's order. The holder's tables are checked
// against the kinds of flash as they compile, so no row reaches a kind without the members it ties.
template <class E>
void FlashRows(EquationSink& s, const FeedFamily& f, const FeedHolder& h, int g, std::span<const FlashStep> steps,
               E& e, const char* feed) {
  constexpr bool twoLiquids = requires { e.LF1; };
  const WVValue& components = s.Value(h.components);
  for (const FlashStep& step : steps) {
    const std::string name = Name(step.number);
    const char* n = name.c_str();
    switch (step.row) {
      case FlashRow::Temperature: s.eq(g, n, e.T - f.T(feed)); break;
      case FlashRow::Pressure: s.eq(g, n, e.P - f.P(feed)); break;
      case FlashRow::FeedComposition:
        if constexpr (requires { e.Z; }) {
          VQ_MATERIALPORT* port = Port(s, f, feed);
          if (!port) break;
          const WVValue& own = s.Value(static_cast<VQ_STRINGSET&>(e.ComponentList()));
          // The feed may carry a different component list from the flash, so only components
          // present in both are tied.
          for (VQ_StringSetIter c = Common(own, s.Value(port->ComponentList().Components())); c.Next();)
            s.eq(g, n, e.Z(s.Value(c)) - port->Z(s.Value(c)));
        }
        break;
      case FlashRow::Compositions: {
        // Numbers run on from the step's: 30 also uses 31, and with ZT 32 and 33 as well, so
        // tables must leave them free. The rows are interleaved, all of one component before the
        // next.
        const std::string more[] = {Name(step.number + 1), Name(step.number + 2), Name(step.number + 3)};
        VQ_FRACTION* beta = nullptr;
        if constexpr (twoLiquids) beta = &f.BETA(feed);
        for (VQ_StringSetIter c(components); c.Next();) {
          const char* i = s.Value(c);
          if constexpr (requires { e.ZT; }) {
            s.eq(g, n, e.ZT(i) - (*f.ZT)(i, feed));
            s.eq(g, more[0].c_str(), e.Y(i) - f.Y(i, feed));
            s.eq(g, more[1].c_str(), e.X(i) - f.X(i, feed));
            s.eq(g, more[2].c_str(), e.GEN(i) - (*f.GEN)(i, feed));
          } else if constexpr (twoLiquids) {
            s.eq(g, n, e.Y(i) - f.Y(i, feed));
            // A share of 0.25 with X1 = 0.8 and X2 = 0.4 gives X = 0.5.
            s.eq(g, more[0].c_str(), *beta * e.X1(i) + (1 - *beta) * e.X2(i) - f.X(i, feed));
          } else {
            s.eq(g, n, e.Y(i) - f.Y(i, feed));
            s.eq(g, more[0].c_str(), e.X(i) - f.X(i, feed));
          }
        }
        break;
      }
      case FlashRow::LiquidEnthalpy:
        if constexpr (twoLiquids) s.eq(g, n, f.BETA(feed) * e.HL1 + (1 - f.BETA(feed)) * e.HL2 - f.HL(feed));
        else s.eq(g, n, e.HL - f.HL(feed));
        break;
      case FlashRow::VapourEnthalpy: s.eq(g, n, e.HV - f.HV(feed)); break;
      case FlashRow::Enthalpy: s.eq(g, n, e.H - f.H(feed)); break;
      case FlashRow::LiquidFraction:
        if constexpr (twoLiquids) s.eq(g, n, e.LF1 + e.LF2 - f.LF(feed));
        else s.eq(g, n, e.LF - f.LF(feed));
        break;
      case FlashRow::VapourFraction: s.eq(g, n, e.VF - f.VF(feed)); break;
      case FlashRow::ShareByEquation:
        // With LF1 = 0.3 and LF2 = 0.1 BETA is 0.75. The small constant keeps the divisor from
        // zero when there is no liquid, and BETA is then 1.
        if constexpr (twoLiquids) s.eq(g, n, f.BETA(feed) + (R(-1.0) + e.LF2 / (R(1.0E-10) + (e.LF1 + e.LF2))));
        break;
      case FlashRow::ShareByDivision:
        // The arguments go numerator, denominator, result. LF is the feed's total liquid, which
        // the LiquidFraction row ties to LF1 + LF2.
        if constexpr (twoLiquids)
          s.call(g, n, step.id, 0, Proc<VQProc_PDIVIDE>(20), [&](ProcedureArgs& a) {
            a.Argument(e.LF1);
            a.Argument(f.LF(feed));
            a.Argument(f.BETA(feed));
          });
        break;
    }
  }
}

// Each feed's rows on element (1, feed) of a flash array.
template <class A>
void FlashOne(EquationSink& s, const FeedFamily& f, const FeedHolder& h, int g, A& array,
              std::span<const FlashStep> steps, const char* feed) {
  if (auto* e = s.Element(array, 1, feed)) FlashRows(s, f, h, g, steps, *e, feed);
}

}  // namespace

void SplitFeeds(EquationSink& s, const FeedFamily& f, const FeedHolder& h, std::span<const SplitStep> steps) {
  for (const SplitStep& step : steps) {
    // A row is skipped when its basis is not the holder's: on own components TrueFlows compares
    // true with true and is dropped, while LiquidFlow compares false with true and is built.
    if (step.row != SplitRow::Pressure && TrueRow(step.row) == OwnComponents(s, h)) continue;
    Split(s, f, h, step);
  }
}

void FlashFeeds(EquationSink& s, const FeedFamily& f, const FeedHolder& h, const FlashSteps& steps) {
  const int g = steps.group;
  auto each = [&](auto& array, std::span<const FlashStep> rows) {
    for (VQ_StringSetIter it(s.Value(f.feeds)); it.Next();) FlashOne(s, f, h, g, array, rows, s.Value(it));
  };
  // The electrolyte flash sits behind the flash2 test as well, so it is reached only in a holder
  // that has both arrays. If no branch matches, no flash rows are written.
  if (f.flash2 && s.Is(h.phases, "Vapor-Liquid")) {
    for (VQ_StringSetIter it(s.Value(f.feeds)); it.Next();) {
      const char* feed = s.Value(it);
      if (OwnComponents(s, h)) FlashOne(s, f, h, g, *f.flash2, steps.twoPhase, feed);
      else if (f.eflash) FlashOne(s, f, h, g, *f.eflash, steps.electrolyte, feed);
    }
  } else if (f.flash3 && s.Is(h.phases, "Vapor-Liquid-Liquid")) {
    each(*f.flash3, steps.threePhase);
  } else if (f.flash2w && s.Is(h.phases, "Vapor-Liquid-FreeWater")) {
    each(*f.flash2w, steps.freeWater);
  }
}

}  // namespace column
