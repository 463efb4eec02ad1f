// The relief-valve containers' conformance rows: a listed table and the generators of the relief
// block's option tables.
#include <iterator>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_relief_rows {

// Option settings beyond each container's defaults. Every exported container also runs with its
// defaults alone; containers join the table as they land.
const Setting kSettings[] = {
    {"PSV_VAP", {}, {"WATER", "NITROGEN"}},
    {"PSV_VAP", {{"ETA_A.SPEC", "Fixed"}, {"T.SPEC", "Fixed"}}, {"WATER"}},
    // The relief models that choose equations by their phases and polymer options, over each pair
    // the equations tell apart, with components and segments to give the calls array arguments.
    {"PSV_SUBCOOLED", {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "No"}}, {"WATER", "ETHANOL"}},
    {"PSV_SUBCOOLED", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "No"}}, {"WATER", "ETHANOL", "OIL"}},
    {"PSV_SUBCOOLED", {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "yes"}, {"SEGMENTS", "STY,BD"}}, {"WATER"}},
    {"PSV_SUBCOOLED", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "STY"}}, {"A", "B"}},
    {"PSV_SUBCOOLED", {{"VALIDPHASES", "Vapor-Only"}, {"POLYMERPROP", "Yes"}}, {"WATER"}},
    {"PSV_SW", {{"VALIDPHASES", "Vapor-Only"}}, {"WATER", "ETHANOL"}},
    {"PSV_SW", {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "No"}}, {"WATER", "ETHANOL"}},
    {"PSV_SW", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "No"}}, {"WATER", "ETHANOL", "OIL"}},
    {"PSV_SW", {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "yes"}, {"SEGMENTS", "STY,BD"}}, {"WATER"}},
    {"PSV_SW", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "STY,BD"}}, {"A", "B"}},
    {"PSV_SW", {{"VALIDPHASES", "Vapor-Only"}, {"POLYMERPROP", "Yes"}}, {"WATER"}},
    {"PSV_SW", {{"VALIDPHASES", "Liquid-Only"}}, {"WATER"}},
    {"PSV_SPECVOLC", {}, {"A", "B"}},
    {"PSV_SPECVOLC", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"}}, {"A", "B"}},
    {"PSV_SPECVOLC", {{"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}}, {"A", "B", "C"}},
    {"PSV_SPECVOLC", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}, {"A"}},
    {"PSV_SPECVOLC", {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}}, {"A", "B"}},
    // The frozen-flow and closed-form equilibrium models over their phases, true components,
    // polymer and initialisation options. Polymer with true components and "Vapor-Liquid" fails
    // by design (its flash does not exist) and is tested apart.
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"}, {"INITIALIZE", "No"}},
     {"A", "B", "C"}},
    {"PSV_HFF", {{"VALIDPHASES", "vapor-liquid"}, {"TRUECOMPS", "No"},
      {"POLYMERPROP", "yes"}, {"SEGMENTS", "S1,S2"}, {"INITIALIZE", "Stage1"}},
     {"A", "B"}},
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "No"}, {"INITIALIZE", "stage1"}},
     {"A", "B"}},
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"},
      {"POLYMERPROP", "No"}, {"INITIALIZE", "Stage1"}},
     {"A", "B", "C"}},
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}, {"INITIALIZE", "No"}},
     {"A"}},
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"},
      {"POLYMERPROP", "Yes"}, {"INITIALIZE", "No"}},
     {"A", "B"}},
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}, {"INITIALIZE", "Stage1"}},
     {"A", "B"}},
    {"PSV_HFF", {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"}, {"INITIALIZE", "No"}},
     {"A"}},
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "No"}, {"INITIALIZE", "Stage1"}},
     {"A", "B"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"}, {"INITIALIZE", "No"}},
     {"A", "B", "C"}},
    {"PSV_HEMD", {{"VALIDPHASES", "vapor-liquid"}, {"TRUECOMPS", "No"},
      {"POLYMERPROP", "yes"}, {"SEGMENTS", "S1,S2"}, {"INITIALIZE", "Stage1"}},
     {"A", "B"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "No"}, {"INITIALIZE", "stage1"}},
     {"A", "B"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"},
      {"POLYMERPROP", "No"}, {"INITIALIZE", "Stage1"}},
     {"A", "B", "C"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}, {"INITIALIZE", "No"}},
     {"A"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"},
      {"POLYMERPROP", "Yes"}, {"INITIALIZE", "No"}},
     {"A", "B"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}, {"INITIALIZE", "Stage1"}},
     {"A", "B"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"}, {"INITIALIZE", "No"}},
     {"A"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "No"}, {"INITIALIZE", "Stage1"}},
     {"A", "B"}},
    // The two models that hold the specific-volume fit, over their phases, true components and
    // polymer (and the Diener model's area ratio); the fit runs as their sub-model. Polymer with
    // true components and "Vapor-Liquid" fails by design (its flash does not exist), tested apart.
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"}}, {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}},
     {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "yes"}, {"POLYMERPROP", "No"}}, {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"}}, {"A", "B", "C"}},
    {"PSV_HEMS", {{"VALIDPHASES", "vapor-liquid-liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}},
     {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "yes"}, {"POLYMERPROP", "No"}}, {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}},
     {"A"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"}}, {"A", "B", "C"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "no"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"}},
     {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "vapor-only"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "No"}}, {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "no"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "No"}},
     {"A", "B", "C"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "No"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "No"}},
     {"A"}},
    {"PSV_DIENER", {{"VALIDPHASES", "vapor-liquid-liquid"}, {"TRUECOMPS", "no"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "No"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "No"}},
     {"A", "B", "C"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "No"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "yes"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "No"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "No"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "vapor-only"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"},
      {"CONSTANTSIGMA", "No"}},
     {"A", "B", "C"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "yes"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "No"}},
     {"A"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "No"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "no"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "Yes"}},
     {"A", "B", "C"}},
    {"PSV_DIENER", {{"VALIDPHASES", "vapor-liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "no"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B", "C"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "vapor-only"}, {"TRUECOMPS", "no"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B", "C"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "yes"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"FIRECALCS", {{"ORIENTATION", "Horizontal"}}},
    {"FIRECALCS", {{"ORIENTATION", "Horizontal"}, {"FIRESTANDARD", "API-2000"}, {"DRAINCREDIT", "Yes"}}},
    {"FIRECALCS", {{"FIRESTANDARD", "NFPA-30"}, {"H_TYPE", "Flat"}, {"INSULCREDIT", "Yes"}}, {"A", "B"}},
    {"FIRECALCS", {{"FIRESTANDARD", "API-2000"}, {"H_TYPE", "Hemispherical"}, {"INSULCREDIT", "Yes"}}},
    {"BBH", {{"THETA", "-0.2"}}},
};

std::vector<Setting> Listed() { return {std::begin(kSettings), std::end(kSettings)}; }

// The relief-valve block over its eight flow methods and four phase cases; each pair takes one of
// the eight combinations of a static inlet, the Simpson stagnation variant and reverse flow, so
// that every phase case meets all eight. Odd methods carry N2 (the purge), some a polymer feed;
// the viscosity correction, the user's viscosities and the entropy flash vary across them.
std::vector<Setting> BlockSettings() {
  const char* const methods[] = {"Compressible Fluid", "Diener", "Henry-Fauske Frozen", "Ideal HEM (DIERS)",
                                 "Ideal HEM (Simpson)", "Incompressible Fluid", "Leung-Grolmes", "Schmidt-Westphal"};
  const char* const phases[] = {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"};
  std::vector<Setting> out;
  for (int f = 0; f < 8; ++f)
    for (int v = 0; v < 4; ++v) {
      const int k = (f + v) % 8;
      Setting s{"PSV_BASE",
                {{"FLOW_CALC", methods[f]},
                 {"VALIDPHASES", phases[v]},
                 {"INLETSTAGPRESSURE", k & 1 ? "No" : "Yes"},
                 {"STAGCALC", k & 2 ? "Ideal HEM (Simpson)" : "Shortcut"}},
                f % 2 ? std::vector<std::string>{"WATER", "N2"} : std::vector<std::string>{"WATER", "ETHANOL"}};
      if (k & 4) s.sets.insert(s.sets.end(), {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
      else if (f == 2) s.sets.push_back({"GLOBALRFLOW", "true"});  // reverse flow needs both flags
      if (v == 2 && f % 3 == 0) s.sets.insert(s.sets.end(), {{"POLYMER_IN_FEED", "Yes"}, {"POLYATTSEL", "ZMOM,SFLOW"}});
      // The viscosity correction in half the cases, with the user's viscosities in half of those.
      if (f % 2 == v % 2) s.sets.push_back({"VISCCORR", "Yes"});
      if (f % 2 == v % 2 && f >= 4) s.sets.insert(s.sets.end(), {{"PROPUSER_LIQVISC", "Yes"}, {"PROPUSER_VAPVISC", "Yes"}});
      if (f % 4 == 1 || v == 3) s.sets.push_back({"FLASH_CALC", "Constant Entropy"});
      out.push_back(std::move(s));
    }
  return out;
}

// The block's methods and phases against its switches for true components, polymer, catalyst
// and the distribution, so that every pair of values meets: each switch is the parity of its own
// bits of the method's and the phase's numbers, no two alike. A polymer feed with true components
// and a liquid or two-phase flash names models that never exist (a fault tested on its own), so
// those rows go without polymer; every pair still meets.
std::vector<Setting> BlockOptionPairs() {
  const char* const methods[] = {"Compressible Fluid", "Diener", "Henry-Fauske Frozen", "Ideal HEM (DIERS)",
                                 "Ideal HEM (Simpson)", "Incompressible Fluid", "Leung-Grolmes", "Schmidt-Westphal"};
  const char* const phases[] = {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"};
  auto yes = [](int bit) { return bit ? "Yes" : "No"; };
  std::vector<Setting> out;
  for (int f = 0; f < 8; ++f)
    for (int v = 0; v < 4; ++v) {
      const int f0 = f & 1, f1 = f >> 1 & 1, f2 = f >> 2 & 1, v0 = v & 1, v1 = v >> 1 & 1;
      const int trueComps = f0 ^ v0, catalyst = f2 ^ v0, distribution = f0 ^ f1 ^ v1;
      const int polymer = (f1 ^ v1) && !(trueComps && (v == 1 || v == 2));
      Setting s{"PSV_BASE",
                {{"FLOW_CALC", methods[f]},
                 {"VALIDPHASES", phases[v]},
                 {"TRUECOMPS", yes(trueComps)},
                 {"POLYMER_IN_FEED", yes(polymer)},
                 {"CATALYST_IN_FEED", yes(catalyst)},
                 {"DISTRIBUTION", distribution ? "On" : "Off"},
                 {"NPTSMWD", "5"},
                 {"INLETSTAGPRESSURE", v0 ? "No" : "Yes"},
                 {"SEGMENTS", "STY,BD"},
                 {"POLYATTSEL", "ZMOM,SFLOW,SMOM,SZMOM,SSFLOW"},
                 {"CATATTSEL", "CDSFLOW,P0FLOW"}},
                v1 ? std::vector<std::string>{"WATER", "N2"} : std::vector<std::string>{"WATER", "ETHANOL", "N2"}};
      if (catalyst) s.sets.push_back({"SITES", "1,2"});
      out.push_back(std::move(s));
    }
  return out;
}

const Rows kRows{Listed, BlockSettings, BlockOptionPairs};

}  // namespace conformance_relief_rows
}  // namespace

}  // namespace conformance
