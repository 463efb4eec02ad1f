// The multi-site catalyst kinetics' conformance rows: no reaction, all in use, all hidden and
// half of each, over sites, catalysts, monomers and the selected catalyst attributes, every other role with one member, the
// structure being the model's own dummy set through ZN.
#include <string>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_zieglernatta_rows {

const char* const kKeywords[] = {
    "ACT-SPON",     "ACT-COCAT",    "ACT-EDONOR",   "ACT-H2",       "ACT-MON",      "CHAIN-INI",    "PROPAGATION",
    "CHAT-MON",     "CHAT-AGENT",   "CHAT-SOL",     "CHAT-COCAT",   "CHAT-H2",      "CHAT-EDONOR",  "CHAT-SPON",
    "DEACT-POISON", "DEACT-COCAT",  "DEACT-MON",    "DEACT-EDONOR", "DEACT-H2",     "DEACT-SPON",   "COCAT-POISON",
    "FSINH-H2",     "RSINH-H2",     "FSINH-POISON", "RSINH-POISON", "TDB-POLY",     "ATACT-PROP",   "CAT-ACTIVATE"};

enum Selection { kNone, kAllYes, kAllHide, kMixed };

// The catalyst attributes selected: none, some, those the sites need, all with inhibited sites.
const char* const kAttributes[] = {"", "CPSFLOW,CISFLOW", "CPSFLOW,CDSFLOW,CVSFLOW", "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW,P0FLOW"};

std::vector<Setting> Kinetics() {
  std::vector<Setting> rows;
  for (Selection selection : {kNone, kAllYes, kAllHide, kMixed})
    for (int sites : {0, 1, 2})
      for (int catalysts : {0, 1, 2})
        for (int monomers : {1, 2})
          for (const char* attributes : kAttributes) {
            // Every catalyst's sites read the first three catalyst attributes.
            if (catalysts > 0 && std::string(attributes).find("CVSFLOW") == std::string::npos) continue;
            Setting s{"ZIEGLERNATTA4", {}, {"H", "K", "P", "Q", "S", "G", "D", "B", "INERT"}};
            auto role = [&](const char* count, const char* names, const char* prefix, int n) {
              s.sets.push_back({std::string("ZN.") + count, std::to_string(n)});
              for (int k = 1; k <= n; ++k) {
                const std::string name = prefix + std::to_string(k);
                s.sets.push_back({std::string("ZN.") + names + "(" + std::to_string(k) + ")", name});
                s.components.push_back(name);
              }
            };
            role("NCAT", "CATALYST", "C", catalysts);
            role("NMON", "MONOMER", "M", monomers);
            const char* const others[][3] = {{"NH2", "HYDROGEN", "H"},     {"NCOCAT", "COCATALYST", "K"},
                                             {"NPOI", "POISON", "P"},      {"NPRECAT", "PRECATALYST", "Q"},
                                             {"NSOL", "SOLVENT", "S"},     {"NAG", "AGENT", "G"},
                                             {"NDONOR", "DONOR", "D"},     {"NBYP", "BYPRODUCT", "B"}};
            for (const auto& o : others) {
              s.sets.push_back({std::string("ZN.") + o[0], "1"});
              s.sets.push_back({std::string("ZN.") + o[1] + "(1)", o[2]});
            }
            if (selection != kNone)
              for (int k = 0; k < 28; ++k) {
                const bool hide = selection == kAllHide || (selection == kMixed && k % 2 == 1);
                s.sets.push_back({std::string("ZN.REACTION(") + kKeywords[k] + ")", hide ? "Hide" : "Yes"});
              }
            // The structure's sites from its own count, the model's from its list.
            s.sets.push_back({"ZN.NSITES", std::to_string(sites)});
            s.componentOptions = {{"SITES", std::to_string(sites)}, {"POLYMER", "POL"}};
            if (*attributes) s.componentOptions.push_back({"CATA-ATT", attributes});
            s.components.push_back("POL");
            rows.push_back(std::move(s));
          }
  return rows;
}

const Rows kRows{Kinetics};

}  // namespace conformance_zieglernatta_rows
}  // namespace

}  // namespace conformance
