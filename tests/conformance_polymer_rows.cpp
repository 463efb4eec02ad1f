// The polymer data structures' conformance rows: role counts up and down, every reaction switch
// on alone and all together, sites and segments given or not, and an empty component list.
#include <string>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_polymer_rows {

using Sets = std::vector<std::pair<std::string, std::string>>;

const char* const kZnKeywords[] = {
    "ACT-COCAT",   "ACT-EDONOR",   "ACT-H2",       "ACT-MON",      "ACT-SPON",     "ATACT-PROP",   "CAT-ACTIVATE",
    "CHAIN-INI",   "CHAT-AGENT",   "CHAT-COCAT",   "CHAT-EDONOR",  "CHAT-H2",      "CHAT-MON",     "CHAT-SOL",
    "CHAT-SPON",   "COCAT-POISON", "DEACT-COCAT",  "DEACT-EDONOR", "DEACT-H2",     "DEACT-MON",    "DEACT-POISON",
    "DEACT-SPON",  "FSINH-H2",     "FSINH-POISON", "PROPAGATION",  "RSINH-H2",     "RSINH-POISON", "TDB-POLY"};

// Two of each role, so that every rate array of a selected type has elements.
Sets ZnRoles() {
  Sets s;
  for (const char* count : {"NCAT", "NCOCAT", "NMON", "NH2", "NPOI", "NPRECAT", "NSOL", "NAG", "NDONOR", "NBYP"})
    s.push_back({count, "2"});
  return s;
}

std::vector<Setting> ZnGlobals() {
  std::vector<Setting> rows;
  rows.push_back(Setting{"ZNGLOBAL", {}, {}});  // no components at all
  for (bool sites : {false, true}) {
    // Each switch alone, over roles of two names each, with and without sites.
    for (const char* keyword : kZnKeywords) {
      Setting s{"ZNGLOBAL", ZnRoles(), {"A", "B", "C"}};
      s.sets.push_back({std::string("REACTION(") + keyword + ")", sites ? "Yes" : "Hide"});
      s.sets.push_back({"TDB", "SA"});
      s.componentOptions = {{"SEGMENTS", "SA,SB"}};
      if (sites) s.componentOptions.push_back({"SITES", "2"});
      rows.push_back(std::move(s));
    }
    // Every switch on, the counts at their defaults and at zero.
    for (bool none : {false, true}) {
      Setting s{"ZNGLOBAL", {}, {"A", "B"}};
      for (const char* keyword : kZnKeywords) s.sets.push_back({std::string("REACTION(") + keyword + ")", "Yes"});
      if (none) s.sets.insert(s.sets.end(), {{"NCAT", "0"}, {"NMON", "0"}});
      if (sites) s.componentOptions = {{"SITES", "3"}};
      rows.push_back(std::move(s));
    }
  }
  return rows;
}

const char* const kFrKeywords[] = {"B-SCISSION", "CHAIN-INI",   "CHAT-AGENT", "CHAT-MON",  "CHAT-POL",
                                   "CHAT-SOL",   "INHIBITION",  "INIT-CAT",   "INIT-DEC",  "INIT-SP",
                                   "PROPAGATION", "SC-BRANCH",  "TERM-COMB",  "TERM-DIS"};

// Each reaction alone and all together, over one or two names a role, with a gel category on;
// the second structure the same with no numbered correlation and with two.
std::vector<Setting> FrGlobals() {
  std::vector<Setting> rows;
  rows.push_back(Setting{"FRGLOBAL", {}, {}});
  for (const char* count : {"1", "2"}) {
    Sets roles;
    for (const char* role : {"NINI", "NAG", "NINH", "NCINI", "NMON", "NCAT", "NSOL", "N_SI"}) roles.push_back({role, count});
    for (const char* keyword : kFrKeywords) {
      Setting s{"FRGLOBAL", roles, {"A", "B"}};
      s.sets.push_back({std::string("REACTION(") + keyword + ")", "Yes"});
      s.sets.push_back({"GELEFFECT(PROPAGATION)", "Hide"});
      s.componentOptions = {{"SEGMENTS", "SA,SB"}};
      rows.push_back(std::move(s));
    }
    Setting all{"FRGLOBAL", roles, {"A", "B", "C"}};
    for (const char* keyword : kFrKeywords) all.sets.push_back({std::string("REACTION(") + keyword + ")", "Yes"});
    all.sets.push_back({"GELEFFECT(TERMINATION)", "Yes"});
    rows.push_back(all);
    all.container = "FRGLOBAL2";
    all.sets.push_back({"NGEL", count});
    rows.push_back(std::move(all));
  }
  rows.push_back(Setting{"FRGLOBAL2", {}, {}});
  return rows;
}

const Rows kRows{ZnGlobals, FrGlobals};

}  // namespace conformance_polymer_rows
}  // namespace

}  // namespace conformance
