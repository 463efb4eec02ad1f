// The feed sums of the refinery column's condenser, each a row that gives both the SIGMA list of
// its equations and the exported Sigma functions on current values.
#include "condenserkrd.h"

using Krd = VQ_CONDENSERKRD;

namespace {
// Each set accessor takes the model as an argument, so one constant row can serve every condenser
// instead of being bound to a single instance.
VQ_Set& Feeds(Krd& m) { return m.FON.CONNECTIONS(); }
VQ_Set& Flashed(Krd& m) { return m.ONS; }
VQ_Set& Vapour(Krd& m) { return m.ONSVAP; }
VQ_Set& All(Krd& m) { return m.ONS_TOT; }
VQ_Set& Heats(Krd& m) { return m.IN_HS.CONNECTIONS(); }

VQ_REALVARIABLE& Flow(Krd& m, const char* s) { return m.FON.CONNECTION(s).F; }
VQ_REALVARIABLE& Enthalpy(Krd& m, const char* s) { return m.FON.CONNECTION(s).H; }
VQ_REALVARIABLE& Fraction(Krd& m, const char* c, const char* s) { return m.FON.CONNECTION(s).Z(c); }
// Returns the same flow as Flow. The unused component argument gives it the signature that the
// component rows need, since a flow does not depend on the component.
VQ_REALVARIABLE& FeedFlow(Krd& m, const char*, const char* s) { return m.FON.CONNECTION(s).F; }
// FV_ON and FL_ON are defined by FeedFlashes as the flashed fractions times the feed's flow: a
// feed of 50 with VFON of 0.4 has FV_ON of 20, and with LFON of 0.6 has FL_ON of 30.
VQ_REALVARIABLE& VapourFlow(Krd& m, const char* s) { return m.FV_ON(s); }
VQ_REALVARIABLE& LiquidFlow(Krd& m, const char* s) { return m.FL_ON(s); }
VQ_REALVARIABLE& VapourEnthalpy(Krd& m, const char* s) { return m.HV_ON(s); }
VQ_REALVARIABLE& LiquidEnthalpy(Krd& m, const char* s) { return m.HL_ON(s); }
VQ_REALVARIABLE& FlashVapourFlow(Krd& m, const char*, const char* s) { return m.FV_ON(s); }
VQ_REALVARIABLE& FlashLiquidFlow(Krd& m, const char*, const char* s) { return m.FL_ON(s); }
// Y_ON and X_ON come from the feed's own flash in group 80, not from the port. With free water,
// X_ON is already the BETAON-weighted mix of the two liquids, so these sums need no case for the
// phases.
VQ_REALVARIABLE& VapourFraction(Krd& m, const char* c, const char* s) { return m.Y_ON(c, s); }
VQ_REALVARIABLE& LiquidFraction(Krd& m, const char* c, const char* s) { return m.X_ON(c, s); }
// Already a heat, so kIncomingHeat gives it no enthalpy to be paired with.
VQ_REALVARIABLE& PortHeat(Krd& m, const char* s) { return m.IN_HS.CONNECTION(s).Q; }
}  // namespace

// The feeds that enter as liquid: those of ONS_TOT neither flashed nor vapour.
const Krd::FeedSum Krd::kFeedFlow{Feeds, Flow}, Krd::kFeedHeat{Feeds, Flow, Enthalpy, Feeds},
    Krd::kVapourFeedFlow{Vapour, Flow}, Krd::kVapourFeedHeat{Vapour, Flow, Enthalpy},
    Krd::kLiquidFeedFlow{All, Flow, nullptr, nullptr, nullptr, {Flashed, Vapour}},
    Krd::kLiquidFeedHeat{All, Flow, Enthalpy, nullptr, nullptr, {Flashed, Vapour}},
    Krd::kFlashVapourFlow{Flashed, VapourFlow}, Krd::kFlashVapourHeat{Flashed, VapourFlow, VapourEnthalpy},
    Krd::kFlashLiquidFlow{Flashed, LiquidFlow}, Krd::kFlashLiquidHeat{Flashed, LiquidFlow, LiquidEnthalpy},
    Krd::kIncomingHeat{Heats, PortHeat};
// Leaving flashed and vapour feeds out of kLiquidFeedComponent keeps them from being counted
// twice, because EfficiencyBalances adds the flashed and vapour rows beside it. The two liquid
// rows above exclude the same sets, and all three must stay in step or flow, component and heat
// balances would cover different feeds.
const Krd::FeedComponentSum Krd::kFeedComponent{Feeds, FeedFlow, Fraction, Feeds},
    Krd::kVapourFeedComponent{Vapour, FeedFlow, Fraction},
    Krd::kLiquidFeedComponent{All, FeedFlow, Fraction, nullptr, nullptr, {Flashed, Vapour}},
    Krd::kFlashVapourComponent{Flashed, FlashVapourFlow, VapourFraction},
    Krd::kFlashLiquidComponent{Flashed, FlashLiquidFlow, LiquidFraction};

// Several of these functions return the same row, one for each exported number. A change to a row
// therefore reaches all of its functions as well as the equations that list it.
double Krd::Sigma232691872() { return kFeedFlow.Value(*this); }
double Krd::Sigma242151456() { return kFeedFlow.Value(*this); }
// The iterator is accepted but not used: the total feed flow is the same for whichever component
// it stands at.
double Krd::Sigma242223520(VQ_StringSetIter&) { return kFeedFlow.Value(*this); }
// Here the iterator matters, since c.v() names the component whose feed contributions are summed.
double Krd::Sigma242225480(VQ_StringSetIter& c) { return kFeedComponent.Value(*this, c.v()); }
double Krd::Sigma242227640() { return kFeedHeat.Value(*this); }
double Krd::Sigma242228640() { return kFeedHeat.Value(*this); }
double Krd::Sigma242230840(VQ_StringSetIter& c) { return kVapourFeedComponent.Value(*this, c.v()); }
double Krd::Sigma242231800(VQ_StringSetIter& c) { return kFlashVapourComponent.Value(*this, c.v()); }
double Krd::Sigma242232640(VQ_StringSetIter& c) { return kLiquidFeedComponent.Value(*this, c.v()); }
double Krd::Sigma242234640(VQ_StringSetIter& c) { return kVapourFeedComponent.Value(*this, c.v()); }
double Krd::Sigma242235480(VQ_StringSetIter& c) { return kFlashVapourComponent.Value(*this, c.v()); }
double Krd::Sigma242237240() { return kFlashVapourHeat.Value(*this); }
double Krd::Sigma242237800() { return kLiquidFeedHeat.Value(*this); }
double Krd::Sigma242238080() { return kVapourFeedHeat.Value(*this); }
double Krd::Sigma242238600() { return kFlashLiquidHeat.Value(*this); }
double Krd::Sigma242241080() { return kFlashVapourHeat.Value(*this); }
double Krd::Sigma242241520() { return kVapourFeedHeat.Value(*this); }
double Krd::Sigma242243600(VQ_StringSetIter& c) { return kFlashVapourComponent.Value(*this, c.v()); }
double Krd::Sigma242243800(VQ_StringSetIter& c) { return kVapourFeedComponent.Value(*this, c.v()); }
// The heat arriving through the IN_HS connections is exported four times and is not used by the
// balances, which take Q.
double Krd::Sigma242348728() { return kIncomingHeat.Value(*this); }
double Krd::Sigma242349336() { return kIncomingHeat.Value(*this); }
double Krd::Sigma242351928() { return kIncomingHeat.Value(*this); }
double Krd::Sigma242352760() { return kIncomingHeat.Value(*this); }
double Krd::Sigma242393336() { return kFeedFlow.Value(*this); }
double Krd::Sigma242393944() { return kFeedFlow.Value(*this); }
double Krd::Sigma242395352() { return kLiquidFeedFlow.Value(*this); }
double Krd::Sigma242395384() { return kFlashVapourFlow.Value(*this); }
double Krd::Sigma242395864() { return kFlashLiquidFlow.Value(*this); }
double Krd::Sigma242396216() { return kVapourFeedFlow.Value(*this); }
double Krd::Sigma242402808() { return kFlashVapourFlow.Value(*this); }
double Krd::Sigma242403224() { return kVapourFeedFlow.Value(*this); }
