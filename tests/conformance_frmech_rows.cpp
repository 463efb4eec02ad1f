// The free-radical mechanism's conformance rows: every reaction type off, in use, hidden or hidden
// in lower case, over no, one or two monomers, with the component roles empty or each filled,
// the structure being the model's own dummy set through FR.
#include <string>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_frmech_rows {

const char* const kKeywords[] = {"B-SCISSION", "CHAIN-INI", "CHAT-AGENT", "CHAT-MON",    "CHAT-POL",  "CHAT-SOL",  "INHIBITION",
                                 "INIT-CAT",   "INIT-DEC",  "INIT-SP",    "PROPAGATION", "SC-BRANCH", "TERM-COMB", "TERM-DIS"};

std::vector<Setting> Mechanism() {
  std::vector<Setting> rows;
  for (const char* value : {"No", "Yes", "Hide", "hide"})
    for (int monomers : {0, 1, 2})
      for (bool filled : {false, true}) {
        Setting s{"FRMECH", {}, {"INERT", "POL"}};
        std::string segments;
        s.sets.push_back({"FR.NMON", std::to_string(monomers)});
        for (int k = 1; k <= monomers; ++k) {
          const std::string m = "M" + std::to_string(k), seg = "S" + std::to_string(k);
          s.sets.push_back({"FR.MONOMER(" + std::to_string(k) + ")", m});
          s.sets.push_back({"FR.SEGMON(" + m + ")", seg});
          s.components.push_back(m);
          s.components.push_back(seg);
          segments += (segments.empty() ? "" : ",") + seg;
        }
        if (filled) {
          const char* const roles[][3] = {{"NINI", "INITIATOR", "I"},   {"NCINI", "COINITIATOR", "C"}, {"NAG", "AGENT", "G"},
                                          {"NINH", "INHIBITOR", "H"},   {"NSOL", "SOLVENT", "V"},      {"NCAT", "CATALYST", "K"}};
          for (const auto& r : roles) {
            s.sets.push_back({std::string("FR.") + r[0], "1"});
            s.sets.push_back({std::string("FR.") + r[1] + "(1)", r[2]});
            s.components.push_back(r[2]);
          }
          if (monomers > 0) {
            s.sets.push_back({"FR.N_SI", "1"});
            s.sets.push_back({"FR.MONSI(1)", "M1"});
            s.sets.push_back({"FR.A_SI(M1)", "1"});
          }
        }
        for (const char* k : kKeywords) s.sets.push_back({std::string("FR.REACTION(") + k + ")", value});
        s.componentOptions = {{"POLYMER", "POL"}, {"POLY-ATT", "SFLOW,ZMOM"}};
        if (!segments.empty()) s.componentOptions.push_back({"SEGMENTS", segments});
        rows.push_back(std::move(s));
      }
  return rows;
}

const Rows kRows{Mechanism};

}  // namespace conformance_frmech_rows
}  // namespace

}  // namespace conformance
