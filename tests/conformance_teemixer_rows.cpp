// The pipe tees' conformance rows. The mixer's: every phase text and one of none of them, against the
// four settings of reverse flow and pressure driving, and the polymer and catalyst switches of
// both feeds; with each, one mix of the distribution, sites or none and the second moments
// selected or not, and ports that list the tee's components or lists of their own.
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_teemixer_rows {

using Sets = std::vector<std::pair<std::string, std::string>>;
using Texts = std::vector<std::string>;

// Ports whose lists differ from the tee's: the feeds list more, in another order; the product
// lists fewer, but where reverse flow reads its reverse-flow composition at each of the tee's
// components it lists them all.
std::vector<std::pair<std::string, Texts>> OwnPortLists(bool reverse) {
  return {{"IN_F", {"CAT", "PS", "B", "A", "X"}},
          {"IN_LEG", {"A", "B", "PS", "CAT", "Y"}},
          {"OUT_P", reverse ? Texts{"B", "A", "PS", "CAT", "Z"} : Texts{"PS", "A", "Z"}}};
}

std::vector<Setting> TeeMixerSettings() {
  const char* const phases[] = {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid", "Liquid-FreeWater"};
  auto truth = [](int bit) -> std::string { return bit ? "true" : "false"; };
  auto yes = [](int bit) -> std::string { return bit ? "Yes" : "No"; };
  std::vector<Setting> rows;
  for (int phase = 0; phase < 5; ++phase)
    for (int flow = 0; flow < 4; ++flow)
      for (int switches = 0; switches < 16; ++switches)
        for (bool own : {false, true}) {
          // One of the eight mixes of the distribution, sites and second moments for each switch
          // setting, another for each phase and flow, so that every setting meets all eight.
          const int mix = (switches + 5 * phase + 3 * flow) % 8;
          const bool sites = mix & 2, second = mix & 4;
          const bool catalyst = (switches & 12) != 0;
          Setting s{"TEEMIXER",
                    {{"VALIDPHASES", phases[phase]},
                     {"GLOBALRFLOW", truth(flow & 1)},
                     {"PDRIVEN", truth(flow >> 1 & 1)},
                     {"POLYMER_IN_FEED", yes(switches & 1)},
                     {"POLYMER_IN_LEG", yes(switches >> 1 & 1)},
                     {"CATALYST_IN_FEED", yes(switches >> 2 & 1)},
                     {"CATALYST_IN_LEG", yes(switches >> 3 & 1)},
                     {"DISTRIBUTION", mix & 1 ? "On" : "Off"},
                     {"NPTSMWD", "5"}},
                    {"A", "B", "PS", "CAT"}};
          // Without catalyst in either feed the feeds have no catalyst attributes, so none is
          // selected: the mixed catalyst rows would read attributes no feed holds.
          s.componentOptions = {{"POLYMER", "PS"},
                                {"CATALYST", "CAT"},
                                {"SEGMENTS", "STY,BD"},
                                {"SITES", sites ? "2" : "0"},
                                {"POLY-ATT", second ? "ZMOM,SFLOW,SMOM,SZMOM,SSFLOW,SSMOM"
                                                    : "ZMOM,SFLOW,SZMOM,SSFLOW"}};
          if (catalyst) s.componentOptions.push_back({"CATA-ATT", "CDSFLOW,P0FLOW"});
          if (own) s.portComponents = OwnPortLists(flow == 3);
          rows.push_back(std::move(s));
        }
  return rows;
}

// The tee splitter's: every phase text and one of none, forward, pressure driven alone and with
// reverse flow, the feed's polymer and catalyst switches and the distribution; with each, sites or
// none and the second moments selected or not.
std::vector<Setting> TeeSplitterSettings() {
  const char* const phases[] = {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid", "Liquid-FreeWater"};
  const Sets flows[] = {{}, {{"PDRIVEN", "true"}}, {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}}};
  auto yes = [](int bit) -> std::string { return bit ? "Yes" : "No"; };
  std::vector<Setting> rows;
  for (int phase = 0; phase < 5; ++phase)
    for (int flow = 0; flow < 3; ++flow)
      for (int switches = 0; switches < 4; ++switches)
        for (bool distribution : {false, true}) {
          const int mix = (switches + phase + flow) % 4;
          const bool sites = mix & 1, second = mix & 2;
          Setting s{"TEESPLITTER",
                    {{"VALIDPHASES", phases[phase]},
                     {"POLYMER_IN_FEED", yes(switches & 1)},
                     {"CATALYST_IN_FEED", yes(switches >> 1 & 1)},
                     {"DISTRIBUTION", distribution ? "On" : "Off"},
                     {"NPTSMWD", "5"}},
                    {"A", "B", "PS", "CAT"}};
          s.sets.insert(s.sets.end(), flows[flow].begin(), flows[flow].end());
          s.componentOptions = {{"POLYMER", "PS"},
                                {"CATALYST", "CAT"},
                                {"SEGMENTS", "STY,BD"},
                                {"SITES", sites ? "2" : "0"},
                                {"POLY-ATT", second ? "ZMOM,SFLOW,SMOM,SZMOM,SSFLOW,SSMOM" : "ZMOM,SFLOW,SZMOM,SSFLOW"},
                                {"CATA-ATT", "CDSFLOW,P0FLOW"}};
          rows.push_back(std::move(s));
        }
  return rows;
}

const Rows kRows{TeeMixerSettings, TeeSplitterSettings};

}  // namespace conformance_teemixer_rows
}  // namespace

}  // namespace conformance
