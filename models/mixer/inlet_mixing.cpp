/*
 * Builds the equations that turn any number of feeds into one total flow, composition and
 * enthalpy, with two alternative rules for the inlet pressure. The small accessors are handed to
 * the Sum and Minimum constants, so the equations (through List) and the lists that the mixer
 * classes export (through Value) read the feeds the same way. Nothing is kept between calls: each
 * function reads the Inlet references and writes to the sink.
 */
#include "inlet_mixing.h"

#include "helpers.h"

namespace vq_inlet {

namespace {
VQ_Set& Feeds(const Inlet& m) { return m.IN_F.ConnectionSet(); }
VQ_QXPORT& Feed(const Inlet& m, const char* c) { return m.IN_F.CONNECTION(c); }
VQ_REALVARIABLE& Flow(const Inlet& m, const char* c) { return Feed(m, c).flow(); }
VQ_REALVARIABLE& Enthalpy(const Inlet& m, const char* c) { return Feed(m, c).enth(); }
VQ_REALVARIABLE& Pressure(const Inlet& m, const char* c) { return Feed(m, c).pres(); }
// The unnamed argument is the component. A feed's flow does not depend on it, but the signature
// has to match Fraction's for both to serve in one ComponentSum.
VQ_REALVARIABLE& FlowOf(const Inlet& m, const char*, const char* c) { return Feed(m, c).flow(); }
VQ_REALVARIABLE& Fraction(const Inlet& m, const char* i, const char* c) { return Feed(m, c).z()(i); }

// FIN > EPS by code 9 (whether it holds at equality is the host's): the first block, the mean
// weighted by the feeds' flows, while it holds; the second, the plain mean over NC feeds, else.
void Mean(EquationSink& s, const Inlet& m, int group, const char* label, const char* weighted, const char* plain,
          const Expr& mean, const Expr& flows, const Expr& items) {
  s.If(label, Cmp(9, m.FIN, *m.EPS));
  // Multiplied out, so FIN is never a divisor. Feed flows 2 and 6 with fractions 0.5 and 0.1 give
  // 8 * mean = 1.6, a mean of 0.2; the plain mean below would give 0.6 / 2 = 0.3.
  s.eq(group, weighted, m.FIN * mean - flows);
  s.Else();
  s.eq(group, plain, m.NC * mean - items);
  s.EndIf();
}
}  // namespace

const FeedSum kFlow{Feeds, Flow}, kHeat{Feeds, Flow, Enthalpy, Feeds}, kEnthalpy{Feeds, Enthalpy};
const ComponentSum kComponentFlow{Feeds, FlowOf, Fraction, Feeds}, kFraction{Feeds, Fraction};
const vq_frame::Minimum<const Inlet, const char*> kLowestPressure{Feeds, Pressure};

void Mix(EquationSink& s, const Inlet& m, const Sites& at) {
  s.eq(at.flow, "VQ_Eqn1", m.FIN - kFlow.List(s, m));
  // Decided once, ahead of the component loop, so every component and the enthalpy take the same
  // form.
  const bool one = s.Decide("IN_F.ConnectionSet", SizeOfSet(s.Value(Feeds(m))) == 1);
  for (VQ_StringSetIter k(s.Value(m.comps)); k.Next();) {
    const char* i = s.Value(k);
    if (one) {
      // The set holds one name here, so the loop runs once; it serves to fetch that name.
      for (VQ_StringSetIter c(s.Value(Feeds(m))); c.Next();)
        s.eq(at.composition, "VQ_Eqn2", m.ZIN(i) - Fraction(m, i, s.Value(c)));
    } else {
      Mean(s, m, at.composition, at.compositionIf, "VQ_Eqn3", "VQ_Eqn4", m.ZIN(i), kComponentFlow.List(s, m, i),
           kFraction.List(s, m, i));
    }
  }
  if (one) {
    for (VQ_StringSetIter c(s.Value(Feeds(m))); c.Next();)
      s.eq(at.enthalpy, "VQ_Eqn5", m.HIN - Enthalpy(m, s.Value(c)));
  } else {
    Mean(s, m, at.enthalpy, at.enthalpyIf, "VQ_Eqn6", "VQ_Eqn7", m.HIN, kHeat.List(s, m), kEnthalpy.List(s, m));
  }
}

void FeedPressures(EquationSink& s, const Inlet& m, int group, const char* name) {
  // States as many equations as there are feeds, where LowestPressure states a single one.
  for (VQ_StringSetIter c(s.Value(Feeds(m))); c.Next();) s.eq(group, name, Pressure(m, s.Value(c)) - m.PIN);
}

void LowestPressure(EquationSink& s, const Inlet& m, int group, const char* name) {
  s.eq(group, name, m.PIN - kLowestPressure.List(s, m));
}

}  // namespace vq_inlet
