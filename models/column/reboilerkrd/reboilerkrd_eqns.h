// The side-stripper reboiler's equation script, one function per block of its groups, in the
// order Eqns calls them. The statements it states alike with the refinery stage come from the
// vessel rows; the feed flashes, draws and heat loss from the column's shared rows.
#pragma once
#include "models/column/krd_vessel_eqns.h"
#include "reboilerkrd.h"

namespace vq_reboilerkrd {

using Reb = VQ_REBOILERKRD;

void EquilibriumTies(Reb& m, EquationSink& s);     // groups 1 to 22
void EnteringVapour(Reb& m, EquationSink& s);      // group 23
void HoldupsAndBalances(Reb& m, EquationSink& s);  // groups 24 to 28
void BypassAndVapour(Reb& m, EquationSink& s);     // groups 29 to 43
void LiquidAndBottoms(Reb& m, EquationSink& s);    // groups 44 to 60
void LevelAndLimits(Reb& m, EquationSink& s);      // group 61
void DutyAndHeatLoss(Reb& m, EquationSink& s);     // groups 62 to 64
void Draws(Reb& m, EquationSink& s);               // groups 65 to 73
void FeedFlashes(Reb& m, EquationSink& s);         // groups 74 to 83

}  // namespace vq_reboilerkrd
