/*
 * Supplies a furnace's defaults and limits and the sums over its feeds. Small accessors reach into
 * the inlet's connections, and four constant objects combine them into total flow, heat, component
 * flow and the pressure maximum; the numbered members only evaluate those objects on this furnace.
 * AssignValues sets the limits before the two passes, because the bounds on T and the PDRIVEN
 * default read them.
 */
#include "furnace.h"

using Furnace = VQ_FURNACE;

namespace {
VQ_Set& Feeds(Furnace& m) { return m.IN_F.CONNECTIONS(); }
VQ_REALVARIABLE& Flow(Furnace& m, const char* s) { return m.IN_F.CONNECTION(s).F; }
VQ_REALVARIABLE& Enthalpy(Furnace& m, const char* s) { return m.IN_F.CONNECTION(s).H; }
VQ_REALVARIABLE& Pressure(Furnace& m, const char* s) { return m.IN_F.CONNECTION(s).P; }
// The component goes unused, since a feed has one flow; the parameter is there to give this
// accessor the same form as Fraction, with which it is paired.
VQ_REALVARIABLE& ComponentFlow(Furnace& m, const char*, const char* s) { return m.IN_F.CONNECTION(s).F; }
VQ_REALVARIABLE& Fraction(Furnace& m, const char* c, const char* s) { return m.IN_F.CONNECTION(s).Z(c); }
VQ_REALPARAMETER& Floor(Furnace& m) { return *m.EPS; }
}  // namespace

// Each feed's flow; (flow + EPS) * enthalpy; flow * mole fraction of the component; the pressure.
const Furnace::FeedSum Furnace::kFeedFlow{Feeds, Flow};
// With EPS added, a feed at zero flow still counts its enthalpy with a small weight, 1e-05 by
// default.
const Furnace::FeedSum Furnace::kFeedHeat{Feeds, Flow, Enthalpy, nullptr, Floor};
const Furnace::FeedComponentSum Furnace::kFeedComponent{Feeds, ComponentFlow, Fraction};
const Furnace::FeedMaximum Furnace::kFeedPressure{Feeds, Pressure};

double Furnace::Sigma240737680(VQ_StringSetIter&) { return kFeedFlow.Value(*this); }
double Furnace::Sigma240738040(VQ_StringSetIter& c) { return kFeedComponent.Value(*this, c.v()); }
double Furnace::Sigma240739440() { return kFeedHeat.Value(*this); }
double Furnace::Sigma240766880() { return kFeedFlow.Value(*this); }
double Furnace::Sigma240767456() { return kFeedFlow.Value(*this); }
double Furnace::Sigma240768384() { return kFeedFlow.Value(*this); }
double Furnace::Sigma240772576() { return kFeedFlow.Value(*this); }
double Furnace::Max240772672(int n, double x) { return kFeedPressure.Value(*this, n, x); }

void Furnace::AssignValues(Assigner& A) {
  A.val(1, *DELTA_T, 5.0);
  A.val(2, *DPMAX, 5000.0);
  A.val(3, *DPMIN, 0.0);
  A.val(4, *EPS, 1e-05);
  A.val(5, *GLOBALPDRIVEN, false);
  A.val(6, *P_MAX, 500.0);
  A.val(7, *P_MIN, 1e-05);
  A.val(8, *T_MAX, 9726.85);
  A.val(9, *T_MIN, -253.15);
  A.TwoPass(
      [&] {
        // The set is 1 to 1 when the phases match and the empty 1 to 0 otherwise, so at most one
        // of the two sets has a member.
        A.set(10, VQ_PFLASH2_SET1, VQ_IntSetValue(1, SameText(VALIDPHASES.v(), "Vapor-Liquid") ? 1 : 0));
        A.set(11, VQ_PFLASH2W_SET1, VQ_IntSetValue(1, SameText(VALIDPHASES.v(), "Vapor-Liquid-FreeWater") ? 1 : 0));
      },
      [&] {
        A.val(12, PDRIVEN, static_cast<bool>((*GLOBALPDRIVEN).v()));
        A.val(13, VALIDPHASES, "Vapor-Liquid");
        A.spec(14, C0, VQ_SpecType(4));
        A.val(15, P_DROP, 0.0);
        A.val(16, EFFTYPE, "Vaporization");
        A.val(17, P_DROPR, 0.0);
        A.spec(18, P_DROPR, VQ_SpecType(4));
        A.val(19, QR, 0.0);
        A.spec(20, QR, VQ_SpecType(4));
        const WVValue& components = ComponentList().Components().v();
        int n = 21;
        for (VQ_ARRAY_S<VQ_MOLEFRACTION>* fractions : {&Z, &X, &X1, &X2, &Y}) {
          // An equal split: four components get 0.25 each. The number rises per array, not per
          // component, so the five arrays take 21 to 25.
          for (VQ_StringSetIter c(components); c.Next();) A.val(n, (*fractions)(c.v()), 1.0 / components.SetSize());
          ++n;
        }
        A.val(26, T.UPPER(), (*T_MAX).v());
        A.val(27, T.LOWER(), (*T_MIN).v());
      });
}
