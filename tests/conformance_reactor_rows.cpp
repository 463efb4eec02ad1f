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

const Rows kRows{Reactors, PropertyTies};

}  // namespace conformance_reactor_rows
}  // namespace

}  // namespace conformance
