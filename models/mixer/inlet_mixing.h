// What the forward-flow inlet mixer and its reverse-flow twin state alike: their members after the
// globals, the mixing of the feeds on IN_F into FIN, ZIN and HIN, the two pressure rules, and the
// lists of those equations on current values. Each block takes the container's own groups, labels
// and names, so one block serves both.
#pragma once
#include "kelbrin_models.h"
#include "sink.h"
#include "sums.h"

// The members both mixers declare after their globals, in this order.
#define VQ_INLET_MIXING_MEMBERS(ROW)                                                                 \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NC, nullptr)                                                      \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, "Model is pressure driven")                              \
  ROW(MEMBER, VQ_FLOW_MOL, FIN, "Total molar flow rate of inlet streams")                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZIN, "Mean composition of inlet streams", ComponentList()) \
  ROW(MEMBER, VQ_ENTH_MOL, HIN, "Mean molar enthalpy of inlet streams")                              \
  ROW(MEMBER, VQ_PRESSURE, PIN, "Inlet pressure")                                                    \
  ROW(INLET, VQ_VQ_MIQXPORT, IN_F, "Feed (Required; one or more)")

namespace vq_inlet {

// The members a mixer states its mixing with, by the names both classes give them.
struct Inlet {
  VQ_Global<VQ_REALPARAMETER>& EPS;
  VQ_INTEGERPARAMETER& NC;
  VQ_FLOW_MOL& FIN;
  VQ_ARRAY_S<VQ_MOLEFRACTION>& ZIN;
  VQ_ENTH_MOL& HIN;
  VQ_PRESSURE& PIN;
  VQ_VQ_MIQXPORT& IN_F;
  VQ_STRINGSET& comps;  // the model's own component list
};
template <class M>
Inlet InletOf(M& m) {
  return {m.EPS, m.NC, m.FIN, m.ZIN, m.HIN, m.PIN, m.IN_F, m.ComponentList().Components()};
}

// The lists over the feeds (those weighed by a feed's flow over the connections intersected with
// themselves); the component ones take the component first.
using FeedSum = vq_frame::Sum<const Inlet, const char*>;
using ComponentSum = vq_frame::Sum<const Inlet, const char*, const char*>;
extern const FeedSum kFlow, kHeat, kEnthalpy;
extern const ComponentSum kComponentFlow, kFraction;
extern const vq_frame::Minimum<const Inlet, const char*> kLowestPressure;

// A mixer's lists on current values, under the names its class exports them by: the lowest feed
// pressure (n = -1; else whether the feed at position n has pressure x exactly), then the sums of
// the flows, of flow times fraction, of the fractions, of flow times enthalpy and of the
// enthalpies; the component ones read the iterator's member. Declared in the class, defined once.
#define VQ_INLET_LISTS(MIN, FLOW, COMPONENT_FLOW, FRACTION, HEAT, ENTHALPY) \
  double MIN(int n, double x);                                            \
  double FLOW();                                                          \
  double COMPONENT_FLOW(VQ_StringSetIter& i);                             \
  double FRACTION(VQ_StringSetIter& i);                                   \
  double HEAT();                                                          \
  double ENTHALPY();
#define VQ_INLET_LIST_BODIES(CLASS, MIN, FLOW, COMPONENT_FLOW, FRACTION, HEAT, ENTHALPY)                             \
  double CLASS::MIN(int n, double x) {                                                                               \
    return vq_inlet::kLowestPressure.Value(vq_inlet::InletOf(*this), n, x);                                          \
  }                                                                                                                  \
  double CLASS::FLOW() { return vq_inlet::kFlow.Value(vq_inlet::InletOf(*this)); }                                   \
  double CLASS::COMPONENT_FLOW(VQ_StringSetIter& i) {                                                                \
    return vq_inlet::kComponentFlow.Value(vq_inlet::InletOf(*this), i.v());                                          \
  }                                                                                                                  \
  double CLASS::FRACTION(VQ_StringSetIter& i) { return vq_inlet::kFraction.Value(vq_inlet::InletOf(*this), i.v()); } \
  double CLASS::HEAT() { return vq_inlet::kHeat.Value(vq_inlet::InletOf(*this)); }                                   \
  double CLASS::ENTHALPY() { return vq_inlet::kEnthalpy.Value(vq_inlet::InletOf(*this)); }

// Where a mixer states its mixing: the groups of the total flow, the composition and the enthalpy,
// and the labels of the two conditional blocks.
struct Sites {
  int flow, composition, enthalpy;
  const char* compositionIf;
  const char* enthalpyIf;
};
// "VQ_Eqn1" to "VQ_Eqn7": FIN is the sum of the feeds' flows; one feed gives ZIN and HIN its own,
// any other number the flow-weighted means while FIN exceeds EPS and the plain means over the NC
// feeds otherwise (with no feed both lists are empty).
void Mix(EquationSink& s, const Inlet& m, const Sites& at);
// Every feed's pressure is the inlet pressure, one equation `name` a feed.
void FeedPressures(EquationSink& s, const Inlet& m, int group, const char* name);
// The inlet pressure is the lowest feed pressure.
void LowestPressure(EquationSink& s, const Inlet& m, int group, const char* name);

}  // namespace vq_inlet
