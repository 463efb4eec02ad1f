// The general reactor vessel's conformance rows: each reactor type over the phases (with true
// components where the phases take them), with and without solids in each stream class, over
// none to three feeds, the first of which carries NC solids and the second CI solids.
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_reactor_rows {

std::vector<Setting> Reactors() {
  struct Phases {
    const char* phases;
    const char* trueComps;
  };
  const Phases kPhases[] = {{"Solid-Only", "No"},   {"Vapor-Only", "No"},          {"Liquid-Only", "No"},
                            {"Liquid-Only", "Yes"}, {"Liquid-FreeWater", "No"},    {"Vapor-Liquid", "No"},
                            {"Vapor-Liquid", "Yes"}, {"Vapor-Liquid-Liquid", "No"}, {"Vapor-Liquid-FreeWater", "No"}};
  const char* const kClasses[] = {"CONVEN", "MCINCPSD", "MIXCINC", "MIXCIPSD", "MIXCISLD", "MIXNC", "MIXNCPSD"};
  std::vector<Setting> rows;
  for (const char* type : {"CSTR", "Instantaneous", "PFR"})
    for (const Phases& p : kPhases)
      for (int solids = 0; solids <= 7; ++solids)
        for (int feeds = 0; feeds <= 3; ++feeds) {
          Setting s{"REACTORBASE2",
                    {{"RTYPE", type}, {"VALIDPHASES", p.phases}, {"TRUECOMPS", p.trueComps}},
                    {"A", "B"},
                    {},
                    {},
                    {{"NC1", {"COAL"}}, {"CI1", {"SAND", "GRIT"}}}};
          if (solids > 0)
            s.sets.insert(s.sets.end(), {{"SOLIDSPRESENT", "Yes"}, {"STREAMCLASS", kClasses[solids - 1]}});
          for (int k = 1; k <= feeds; ++k) s.connections.push_back("IN_F(F" + std::to_string(k) + ")");
          if (feeds >= 1) s.sets.push_back({"NC_IN_FEED(F1)", "Yes"});
          if (feeds >= 2) s.sets.push_back({"CI_IN_FEED(F2)", "Yes"});
          rows.push_back(std::move(s));
        }
  return rows;
}

// The property-model ties over every phase setting the host's option takes, "Liquid-Liquid" (none
// of the vessel's) among them, each with either TRUECOMPS, reactor type and number of feeds.
std::vector<Setting> PropertyTies() {
  const char* const kPhases[] = {"Solid-Only",   "Vapor-Only",          "Liquid-Only",
                                 "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-Liquid",
                                 "Vapor-Liquid-FreeWater", "Liquid-Liquid"};
  std::vector<Setting> rows;
  for (const char* phases : kPhases)
    for (const char* trueComps : {"No", "Yes"})
      for (const char* type : {"CSTR", "Instantaneous", "PFR"})
        for (int feeds = 0; feeds <= 3; ++feeds) {
          Setting s{"REACTORBASE2",
                    {{"RTYPE", type}, {"VALIDPHASES", phases}, {"TRUECOMPS", trueComps}},
                    {"A", "B", "C"}};
          for (int k = 1; k <= feeds; ++k) s.connections.push_back("IN_F(F" + std::to_string(k) + ")");
          rows.push_back(std::move(s));
        }
  return rows;
}

// The equation section's own choices over every reactor type and phase setting: the heat option,
// PDRIVEN, PFLAG, the specification of P_DROPR, the decant and heat outlets connected or not, none
// to two feeds and heat streams; over the six rows of a setting each value of each choice appears,
// and one row gives the outlet ports lists of their own.
std::vector<Setting> BalancesAndPorts() {
  const char* const kHeat[] = {"Constant duty", "Constant temperature", "LMTD", "Condensing", "Evaporating", "Dynamic"};
  const char* const kPhases[][2] = {{"Solid-Only", "No"},   {"Vapor-Only", "No"},          {"Liquid-Only", "No"},
                                    {"Liquid-Only", "Yes"}, {"Liquid-FreeWater", "No"},    {"Vapor-Liquid", "No"},
                                    {"Vapor-Liquid", "Yes"}, {"Vapor-Liquid-Liquid", "No"}, {"Vapor-Liquid-FreeWater", "No"},
                                    {"Liquid-Liquid", "No"}};
  std::vector<Setting> rows;
  for (const char* type : {"CSTR", "Instantaneous", "PFR"})
    for (const auto& p : kPhases)
      for (int k = 0; k < 6; ++k) {
        Setting s{"REACTORBASE2",
                  {{"RTYPE", type},
                   {"VALIDPHASES", p[0]},
                   {"TRUECOMPS", p[1]},
                   {"HEATOPT", kHeat[k]},
                   {"PDRIVEN", k % 2 ? "true" : "false"},
                   {"PFLAG", k / 2 % 2 ? "true" : "false"},
                   {"P_DROPR.SPEC", k % 3 == 0 ? "Fixed" : "Free"}},
                  {"A", "B"}};
        for (int f = 1; f <= k % 3; ++f) s.connections.push_back("IN_F(F" + std::to_string(f) + ")");
        for (int h = 1; h <= (k + 1) % 3; ++h) s.connections.push_back("IN_HS(H" + std::to_string(h) + ")");
        if (k < 3) s.connections.push_back("OUT_WD");
        if (k % 4 < 2) s.connections.push_back("OUT_HS");
        // Outlet ports over lists of their own, which share one component with the vessel or none.
        if (k == 2) s.portComponents = {{"OUT_P", {"B", "C"}}, {"OUT_WD", {"C"}}};
        rows.push_back(std::move(s));
      }
  return rows;
}

// The solids statement: with and without solids, each reactor type and stream class, none to two
// feeds that carry both substreams, the analyses and user attributes defined, and the NC
// component's analyses fixed by the block or not.
std::vector<Setting> SolidsStatement() {
  const char* const kClasses[] = {"CONVEN", "MIXNC", "MIXCISLD", "MCINCPSD", "MIXCIPSD"};
  std::vector<Setting> rows;
  for (const char* present : {"No", "Yes"})
    for (const char* type : {"CSTR", "Instantaneous", "PFR"})
      for (const char* streamClass : kClasses)
        for (int feeds = 0; feeds <= 2; ++feeds)
          for (const char* fixed : {"", "COAL"}) {
            Setting s{"REACTORBASE2",
                      {{"RTYPE", type}, {"VALIDPHASES", "Vapor-Liquid"}, {"SOLIDSPRESENT", present},
                       {"STREAMCLASS", streamClass}, {"PROXANALCOMPS", "COAL,COKE"},
                       {"PROXANALATTS", "ASH,FC,MOISTURE,VM"}, {"ULTANALCOMPS", "COAL,COKE"},
                       {"ULTANALATTS", "ASH,CARBON,SULFUR"}, {"SULFANALCOMPS", "COAL,COKE"},
                       {"SULFANALATTS", "PYRITIC,SULFATE"}, {"GENANALCOMPS", "COKE"}, {"GENANALATTS", "ELEM1,ELEM2"},
                       {"NINTERVALSNC", "2"}, {"NINTERVALSCI", "3"}, {"CAUSR1COMPS", "SAND"},
                       {"CAUSRECOMPS", "SAND,GRIT"}, {"CAUSRATTS", "U1,U2"}},
                      {"A", "B"},
                      {},
                      {},
                      {{"NC1", {"COAL", "COKE"}}, {"CI1", {"SAND", "GRIT"}}}};
            if (*fixed) s.sets.push_back({"BLKNCATTR", fixed});
            for (int k = 1; k <= feeds; ++k) {
              const std::string feed = "F" + std::to_string(k);
              s.connections.push_back("IN_F(" + feed + ")");
              s.sets.push_back({"NC_IN_FEED(" + feed + ")", "Yes"});
              s.sets.push_back({"CI_IN_FEED(" + feed + ")", "Yes"});
            }
            rows.push_back(std::move(s));
          }
  return rows;
}

const Rows kRows{Reactors, PropertyTies, BalancesAndPorts, SolidsStatement};

}  // namespace conformance_reactor_rows
}  // namespace

}  // namespace conformance
