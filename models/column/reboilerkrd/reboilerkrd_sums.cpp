// The reboiler's sums as rows of the summation engine: each gives an exported list function its
// value on current values, and an equation may take the same row's SIGMA list.
#include "reboilerkrd.h"

using Reb = VQ_REBOILERKRD;
using Var = VQ_REALVARIABLE&;

namespace {
VQ_Set& Components(Reb& m) { return m.ComponentList(); }
VQ_Set& FeedPorts(Reb& m) { return m.FON.CONNECTIONS(); }
VQ_Set& Flashed(Reb& m) { return m.ONS; }
VQ_Set& Vapour(Reb& m) { return m.ONSVAP; }
VQ_Set& All(Reb& m) { return m.ONS_TOT; }
VQ_Set& Above(Reb& m) { return m.ABOVES; }
VQ_Set& Reliefs(Reb& m) { return m.RELIEF.CONNECTIONS(); }
VQ_Set& VapourOut(Reb& m) { return m.VAPDRAW.CONNECTIONS(); }
VQ_Set& LiquidOut(Reb& m) { return m.LIQDRAW.CONNECTIONS(); }
VQ_Set& Heats(Reb& m) { return m.IN_HS.CONNECTIONS(); }

// Var is a reference type, so the accessors from here down hand back the model's own variable, not
// a number read from it. A row therefore follows the value as it stands when the sum is taken.
Var Holdup(Reb& m, const char* c) { return m.MC(c); }
Var FeedFlow(Reb& m, const char* j) { return m.FON.CONNECTION(j).F; }
Var FeedEnthalpy(Reb& m, const char* j) { return m.FON.CONNECTION(j).H; }
// The component goes unnamed because a port's total flow is the same for every component. The
// parameter must stay: a ComponentSum row calls both its accessors with a component and a member
// name, so the one-name FeedFlow would not fit.
Var FeedFlowAt(Reb& m, const char*, const char* j) { return m.FON.CONNECTION(j).F; }
Var FeedFraction(Reb& m, const char* c, const char* j) { return m.FON.CONNECTION(j).Z(c); }
Var ReliefFlow(Reb& m, const char* j) { return m.RELIEF.CONNECTION(j).F; }
Var ReliefFlowAt(Reb& m, const char*, const char* j) { return m.RELIEF.CONNECTION(j).F; }
Var ReliefFraction(Reb& m, const char* c, const char* j) { return m.RELIEF.CONNECTION(j).Z(c); }
Var VapourDrawFlow(Reb& m, const char* j) { return m.VAPDRAW.CONNECTION(j).F; }
Var LiquidDrawFlow(Reb& m, const char* j) { return m.LIQDRAW.CONNECTION(j).F; }
// Indexed by the names of the LIQDRAW connections, though the value comes from the model's own
// FL_OVER and not from the port.
Var Overflow(Reb& m, const char* j) { return m.FL_OVER(j); }
Var HeatIn(Reb& m, const char* j) { return m.IN_HS.CONNECTION(j).Q; }
Var FvOn(Reb& m, const char* j) { return m.FV_ON(j); }
Var HvOn(Reb& m, const char* j) { return m.HV_ON(j); }
Var FlOn(Reb& m, const char* j) { return m.FL_ON(j); }
Var HlOn(Reb& m, const char* j) { return m.HL_ON(j); }
Var FvOnAt(Reb& m, const char*, const char* j) { return m.FV_ON(j); }
Var FlOnAt(Reb& m, const char*, const char* j) { return m.FL_ON(j); }
Var YOn(Reb& m, const char* c, const char* j) { return m.Y_ON(c, j); }
Var XOn(Reb& m, const char* c, const char* j) { return m.X_ON(c, j); }
Var FlAb(Reb& m, const char* j) { return m.FL_AB(j); }
Var HlAb(Reb& m, const char* j) { return m.HL_AB(j); }
Var FvAb(Reb& m, const char* j) { return m.FV_AB(j); }
Var HvAb(Reb& m, const char* j) { return m.HV_AB(j); }
Var FlAbAt(Reb& m, const char*, const char* j) { return m.FL_AB(j); }
Var FvAbAt(Reb& m, const char*, const char* j) { return m.FV_AB(j); }
Var XAb(Reb& m, const char* c, const char* j) { return m.X_AB(c, j); }
Var YAb(Reb& m, const char* c, const char* j) { return m.Y_AB(c, j); }
}  // namespace

// Fields go by position: the set to walk, a flow, an optional second factor, then the ports. The
// nullptr in kVapourFeed keeps FeedPorts in fourth place. The vapour and liquid feed rows need it
// because their names come from ONSVAP or ONS_TOT while the accessors look them up in FON. With
// FV_ON of 10 and 5 and HV_ON of 2 and 4, kFlashVapourHeat comes to 10*2 + 5*4 = 40.
const Reb::PlainSum Reb::kFlashVapourFlow{Flashed, FvOn}, Reb::kFlashVapourHeat{Flashed, FvOn, HvOn},
    Reb::kFlashLiquid{Flashed, FlOn}, Reb::kFlashLiquidHeat{Flashed, FlOn, HlOn},
    Reb::kVapourFeed{Vapour, FeedFlow, nullptr, FeedPorts}, Reb::kVapourFeedHeat{Vapour, FeedFlow, FeedEnthalpy, FeedPorts},
    Reb::kLiquidFeed{All, FeedFlow, nullptr, FeedPorts, nullptr, {Flashed, Vapour}},
    Reb::kLiquidFeedHeat{All, FeedFlow, FeedEnthalpy, FeedPorts, nullptr, {Flashed, Vapour}},
    Reb::kFeedHeat{FeedPorts, FeedFlow, FeedEnthalpy, FeedPorts}, Reb::kRelief{Reliefs, ReliefFlow},
    Reb::kAboveLiquid{Above, FlAb}, Reb::kAboveLiquidHeat{Above, FlAb, HlAb}, Reb::kAboveVapour{Above, FvAb},
    Reb::kAboveVapourHeat{Above, FvAb, HvAb}, Reb::kHoldups{Components, Holdup},
    Reb::kVapourDraws{VapourOut, VapourDrawFlow}, Reb::kOverLiquid{LiquidOut, Overflow},
    Reb::kLiquidDraws{LiquidOut, LiquidDrawFlow}, Reb::kHeatIn{Heats, HeatIn};
// The second factor here is the fraction of the one component asked for. With FV_ON of 10 and 5
// and Y_ON of 0.2 and 0.6 for it, kFlashVapourAt gives 2 + 3 = 5.
const Reb::ComponentSum Reb::kFlashVapourAt{Flashed, FvOnAt, YOn}, Reb::kFlashLiquidAt{Flashed, FlOnAt, XOn},
    Reb::kVapourFeedAt{Vapour, FeedFlowAt, FeedFraction, FeedPorts},
    Reb::kLiquidFeedAt{All, FeedFlowAt, FeedFraction, FeedPorts, nullptr, {Flashed, Vapour}},
    Reb::kFeedAt{FeedPorts, FeedFlowAt, FeedFraction, FeedPorts}, Reb::kReliefAt{Reliefs, ReliefFlowAt, ReliefFraction, Reliefs},
    Reb::kAboveLiquidAt{Above, FlAbAt, XAb}, Reb::kAboveVapourAt{Above, FvAbAt, YAb};

#define VQ_REBOILERKRD_DEFINE_PLAIN(N, ROW) \
  double Reb::Sigma##N() { return ROW.Value(*this); }
// i.v() is the component the caller's iterator stands on, so the caller must have stepped it onto
// an element first.
#define VQ_REBOILERKRD_DEFINE_AT(N, ROW) \
  double Reb::Sigma##N(VQ_StringSetIter& i) { return ROW.Value(*this, i.v()); }
// The iterator is accepted but ignored: the sum does not depend on a component, so every position
// gives the same value.
#define VQ_REBOILERKRD_DEFINE_ANY(N, ROW) \
  double Reb::Sigma##N(VQ_StringSetIter&) { return ROW.Value(*this); }
VQ_REBOILERKRD_LISTS(VQ_REBOILERKRD_DEFINE_PLAIN, VQ_REBOILERKRD_DEFINE_AT, VQ_REBOILERKRD_DEFINE_ANY)
