// The free-radical mechanism's conformance rows: every reaction type off, in use, hidden or hidden
// in lower case, over no, one or two monomers, with the component roles empty or each filled,
// the structure being the model's own dummy set through FR; and the attributes' choices.
#include <string>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_frmech_rows {

const char* const kKeywords[] = {"B-SCISSION", "CHAIN-INI", "CHAT-AGENT", "CHAT-MON",    "CHAT-POL",  "CHAT-SOL",  "INHIBITION",
                                 "INIT-CAT",   "INIT-DEC",  "INIT-SP",    "PROPAGATION", "SC-BRANCH", "TERM-COMB", "TERM-DIS"};

// A row over the monomers M1.. with their segments, the roles each filled when asked, every
// reaction type switched to `value` (chain initiation on with monomers) and the polymer
// attributes given.
Setting Row(int monomers, bool filled, const char* value, const char* attributes) {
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
  // Monomers' formation rates read the chain-initiation constant: it is on wherever there are monomers.
  for (const char* k : kKeywords)
    s.sets.push_back({std::string("FR.REACTION(") + k + ")",
                      monomers > 0 && std::string(k) == "CHAIN-INI" && std::string(value) == "No" ? "Yes" : value});
  s.componentOptions = {{"POLYMER", "POL"}, {"POLY-ATT", attributes}};
  if (!segments.empty()) s.componentOptions.push_back({"SEGMENTS", segments});
  return s;
}

std::vector<Setting> Mechanism() {
  std::vector<Setting> rows;
  for (const char* value : {"No", "Yes", "Hide", "hide"})
    for (int monomers : {0, 1, 2})
      for (bool filled : {false, true}) rows.push_back(Row(monomers, filled, value, "SFLOW,ZMOM"));
  return rows;
}

// The moments' and attribute rates' choices: each attribute carried or not, the distribution
// switch, zero to three monomers and AMON naming one of them or none, every reaction in use.
std::vector<Setting> Attributes() {
  const char* const optional[] = {"LEFLOW", "LSFLOW", "SMOM", "TMOM", "LSMOM", "LCB", "SCB"};
  std::vector<Setting> rows;
  for (int monomers = 0; monomers <= 3; ++monomers)
    for (int carried = 0; carried < 1 << 7; ++carried)
      for (const char* distribution : {"Off", "On"})
        for (bool named : {false, true}) {
          if (named && monomers == 0) continue;  // no monomer to name
          std::string attributes = "SFLOW,ZMOM";
          for (int k = 0; k < 7; ++k)
            if (carried & 1 << k) attributes += std::string(",") + optional[k];
          Setting s = Row(monomers, true, "Yes", attributes.c_str());
          s.sets.push_back({"DISTRIBUTION", distribution});
          s.sets.push_back({"FR.AMON", named ? "M" + std::to_string(monomers) : "NONE"});
          rows.push_back(std::move(s));
        }
  return rows;
}

const Rows kRows{Mechanism};
const Rows kAttributeRows{Attributes};

}  // namespace conformance_frmech_rows
}  // namespace

}  // namespace conformance
