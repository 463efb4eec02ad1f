// The sums of the rigorous column's condenser on current values, each a row over its set.
#include "condenser.h"

using Cond = VQ_CONDENSER;

namespace {
using FeedSum = vq_frame::Sum<Cond, const char*>;
using FeedComponentSum = vq_frame::Sum<Cond, const char*, const char*>;

VQ_Set& Feeds(Cond& m) { return m.FON.CONNECTIONS(); }
VQ_Set& Components(Cond& m) { return m.ComponentList().Components(); }
VQ_Set& Heats(Cond& m) { return m.IN_HS.CONNECTIONS(); }
VQ_REALVARIABLE& Flow(Cond& m, const char* s) { return m.FON.CONNECTION(s).F; }
VQ_REALVARIABLE& Enthalpy(Cond& m, const char* s) { return m.FON.CONNECTION(s).H; }
VQ_REALVARIABLE& FeedFlow(Cond& m, const char*, const char* s) { return m.FON.CONNECTION(s).F; }
VQ_REALVARIABLE& Fraction(Cond& m, const char* c, const char* s) { return m.FON.CONNECTION(s).Z(c); }
VQ_REALVARIABLE& Generated(Cond& m, const char* c) { return m.GEN(c); }
VQ_REALVARIABLE& PortHeat(Cond& m, const char* s) { return m.IN_HS.CONNECTION(s).Q; }

const FeedSum kFeedFlow{Feeds, Flow}, kFeedHeat{Feeds, Flow, Enthalpy, Feeds}, kGeneration{Components, Generated},
    kIncomingHeat{Heats, PortHeat};
const FeedComponentSum kFeedComponent{Feeds, FeedFlow, Fraction, Feeds};
}  // namespace

double Cond::Sigma241651704(VQ_StringSetIter& c) { return kFeedComponent.Value(*this, c.v()); }
double Cond::Sigma241653024(VQ_StringSetIter& c) { return kFeedComponent.Value(*this, c.v()); }
double Cond::Sigma241654944() { return kFeedHeat.Value(*this); }
double Cond::Sigma242114336() { return kFeedFlow.Value(*this); }
double Cond::Sigma242114944() { return kFeedFlow.Value(*this); }
double Cond::Sigma242115616() { return kGeneration.Value(*this); }
double Cond::Sigma242119584() { return kIncomingHeat.Value(*this); }
double Cond::Sigma242120576() { return kIncomingHeat.Value(*this); }
double Cond::Sigma242121376() { return kIncomingHeat.Value(*this); }
double Cond::Sigma242122976() { return kIncomingHeat.Value(*this); }
