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
// The polymer attributes every site reads, and all of them.
const char* const kSiteNeeds = "LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM";
const char* const kSiteAll = "LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM,LSSMOM,STMOM,SATFLOW,SLCB,SSCB,ASEFLOW,DSSFLOW";

// The roles of a row, every one but the catalysts and monomers with one member, and monomer k
// forming segment SEGk, beside a free segment and the terminal-double-bond one.
void Roles(Setting& s, int catalysts, int monomers) {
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
  std::string segments = "SEGX,TDBS";
  for (int k = 1; k <= monomers; ++k) {
    s.sets.push_back({"ZN.SEGMON(M" + std::to_string(k) + ")", "SEG" + std::to_string(k)});
    segments += ",SEG" + std::to_string(k);
  }
  const char* const others[][3] = {{"NH2", "HYDROGEN", "H"},     {"NCOCAT", "COCATALYST", "K"},
                                   {"NPOI", "POISON", "P"},      {"NPRECAT", "PRECATALYST", "Q"},
                                   {"NSOL", "SOLVENT", "S"},     {"NAG", "AGENT", "G"},
                                   {"NDONOR", "DONOR", "D"},     {"NBYP", "BYPRODUCT", "B"}};
  for (const auto& o : others) {
    s.sets.push_back({std::string("ZN.") + o[0], "1"});
    s.sets.push_back({std::string("ZN.") + o[1] + "(1)", o[2]});
  }
  s.componentOptions.push_back({"SEGMENTS", segments});
}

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
            Roles(s, catalysts, monomers);
            if (selection != kNone)
              for (int k = 0; k < 28; ++k) {
                const bool hide = selection == kAllHide || (selection == kMixed && k % 2 == 1);
                s.sets.push_back({std::string("ZN.REACTION(") + kKeywords[k] + ")", hide ? "Hide" : "Yes"});
              }
            // The structure's sites from its own count, the model's from its list.
            s.sets.push_back({"ZN.NSITES", std::to_string(sites)});
            s.componentOptions.insert(s.componentOptions.end(),
                                      {{"SITES", std::to_string(sites)}, {"POLYMER", "POL"}, {"POLY-ATT", kSiteNeeds}});
            if (*attributes) s.componentOptions.push_back({"CATA-ATT", attributes});
            s.components.push_back("POL");
            rows.push_back(std::move(s));
          }
  return rows;
}

// The attribute selections, from the list's options or set by the user, with the terminal double
// bonds and every reaction in use, over sites, catalysts and the distribution switch in any case.
std::vector<Setting> Attributes() {
  struct Selection {
    const char* polymer;
    const char* catalyst;
    bool user;
  };
  const Selection selections[] = {{kSiteNeeds, "CPSFLOW,CDSFLOW,CVSFLOW", false},
                                  {"LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM,LSSMOM,SLCB", "CPSFLOW,CDSFLOW,CVSFLOW", false},
                                  {kSiteAll, "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW,CIONFLOW,P0FLOW,PT0FLOW", false},
                                  {kSiteAll, "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW", true},
                                  {"", "", false},
                                  {"", "", true}};
  std::vector<Setting> rows;
  for (const Selection& a : selections)
    for (int sites : {0, 1, 2})
      for (int catalysts : {0, 1, 2})
        for (const char* distribution : {"On", "oN", "Off"}) {
          // A site reads the polymer attributes, a catalyst the catalyst attributes: the empty
          // selections go with neither.
          if ((sites > 0 && !*a.polymer) || (catalysts > 0 && !*a.catalyst)) continue;
          Setting s{"ZIEGLERNATTA4", {}, {"H", "K", "P", "Q", "S", "G", "D", "B", "POL"}};
          Roles(s, catalysts, 2);
          for (const char* k : kKeywords) s.sets.push_back({std::string("ZN.REACTION(") + k + ")", "Yes"});
          s.sets.push_back({"ZN.NSITES", std::to_string(sites)});
          // The terminal double bonds' count reads the polymer attributes even without sites.
          if (*a.polymer) s.sets.push_back({"ZN.TDB", "TDBS"});
          s.sets.push_back({"DISTRIBUTION", distribution});
          s.componentOptions.insert(s.componentOptions.end(), {{"SITES", std::to_string(sites)}, {"POLYMER", "POL"}});
          if (a.user) {
            s.sets.push_back({"POLYATTSEL", a.polymer});
            s.sets.push_back({"CATATTSEL", a.catalyst});
          } else {
            if (*a.polymer) s.componentOptions.push_back({"POLY-ATT", a.polymer});
            if (*a.catalyst) s.componentOptions.push_back({"CATA-ATT", a.catalyst});
          }
          rows.push_back(std::move(s));
        }
  return rows;
}

const Rows kRows{Kinetics, Attributes};

}  // namespace conformance_zieglernatta_rows
}  // namespace

}  // namespace conformance
