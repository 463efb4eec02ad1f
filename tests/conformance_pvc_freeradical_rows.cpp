// The PVC kinetics' conformance rows: each gel category, and all eight at once, over every gel
// switch and correlation, on a holder's data that hold the propagation code "CP" and the monomer
// "VCM", so that termination on the user's correlation builds its branch.
#include <string>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_pvc_freeradical_rows {

const char* const kCategories[] = {"CHAT-AGENT", "CHAT-MON",   "CHAT-POL",    "CHAT-SOL",
                                   "INIT-EFF",   "INITIATION", "PROPAGATION", "TERMINATION"};

std::vector<Setting> Kinetics() {
  std::vector<Setting> rows;
  for (const char* effect : {"No", "Yes", "Hide"})
    for (const char* correlation : {"Correlation 1", "Correlation 2", "User Correlation"})
      for (int only = -1; only < 8; ++only) {
        // A category that is off has no correlation to choose.
        if (std::string(effect) == "No" && std::string(correlation) != "Correlation 1") continue;
        Setting s{"PVC_FREERADICAL",
                  {{"POLYATTSEL", "SFLOW,ZMOM"}, {"ATTS", "ZMOM"}, {"SEGATTS", "SFLOW"}, {"MONSET", "VCM"},
                   {"SEGMENTS", "S1"}, {"SEGMON(VCM)", "S1"}, {"REACTION(CHAIN-INI)", "Yes"},
                   {"REACTION(PROPAGATION)", "Yes"}},
                  {"VCM"}};
        // One category alone, or (only = -1) all of them.
        for (int k = 0; k < 8; ++k) {
          if (only >= 0 && k != only) continue;
          s.sets.push_back({std::string("GELEFFECT(") + kCategories[k] + ")", effect});
          if (std::string(effect) != "No")
            s.sets.push_back({std::string("GELCORR(") + kCategories[k] + ")", correlation});
        }
        // Transfer to monomer makes the propagation's parameters needed; without them the
        // equations cannot be set up, which the kinetics' own tests show.
        if (only >= 0 && std::string(kCategories[only]) == "CHAT-MON" && std::string(effect) != "No")
          s.sets.push_back({"GELEFFECT(PROPAGATION)", "Hide"});
        rows.push_back(std::move(s));
      }
  return rows;
}

const Rows kRows{Kinetics};

}  // namespace conformance_pvc_freeradical_rows
}  // namespace

}  // namespace conformance
