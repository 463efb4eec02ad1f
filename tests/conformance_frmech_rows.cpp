// The free-radical mechanisms' conformance rows: every reaction type off, in use, hidden or hidden
// in lower case, over no, one or two monomers, with the component roles empty or each filled,
// the structure being the model's own dummy set through FR, and both mechanisms' attributes'
// choices; the second mechanism also with a propagation and an initiator taking the gel
// correlation of number 1 instead of none; the PVC mechanism on its externals' default objects,
// with its own attributes' choices.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_frmech_rows {

const char* const kKeywords[] = {"B-SCISSION", "CHAIN-INI", "CHAT-AGENT", "CHAT-MON",    "CHAT-POL",  "CHAT-SOL",  "INHIBITION",
                                 "INIT-CAT",   "INIT-DEC",  "INIT-SP",    "PROPAGATION", "SC-BRANCH", "TERM-COMB", "TERM-DIS"};

// A row of the container over the monomers M1.. with their segments, the roles each filled when
// asked, every reaction type switched to `value` and the polymer attributes given; with a gel
// number, a propagation and an initiator in use take that gel correlation.
Setting Row(const char* container, int monomers, bool filled, const char* value, const char* attributes, int gel = 0) {
  Setting s{container, {}, {"INERT", "POL"}};
  if (gel) {
    const bool enabled = std::string(value) != "No";
    s.sets.push_back({"FR.NGEL", "1"});
    if (enabled && monomers > 0) s.sets.push_back({"FR.GEL_CP(CP,M1,M1)", std::to_string(gel)});
    if (enabled && filled) s.sets.push_back({"FR.GEL_ID(ID,I)", std::to_string(gel)});
  }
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
  // The free-radical mechanisms' formation rates read the chain-initiation constant: it is on
  // wherever there are monomers.
  const bool chain = monomers > 0 && std::string(container) != "PVC_FRMECH" && std::string(value) == "No";
  for (const char* k : kKeywords)
    s.sets.push_back({std::string("FR.REACTION(") + k + ")", chain && std::string(k) == "CHAIN-INI" ? "Yes" : value});
  s.componentOptions = {{"POLYMER", "POL"}, {"POLY-ATT", attributes}};
  if (!segments.empty()) s.componentOptions.push_back({"SEGMENTS", segments});
  return s;
}

std::vector<Setting> Mechanisms() {
  std::vector<Setting> rows;
  const struct {
    const char* container;
    int gel;
  } mechanisms[] = {{"FRMECH", 0}, {"FRMECH2", 0}, {"FRMECH2", 1}};
  for (const auto& k : mechanisms)
    for (const char* value : {"No", "Yes", "Hide", "hide"})
      for (int monomers : {0, 1, 2})
        for (bool filled : {false, true}) rows.push_back(Row(k.container, monomers, filled, value, "SFLOW,ZMOM", k.gel));
  return rows;
}

// The moments' and attribute rates' choices of both mechanisms: each attribute carried or not,
// the distribution switch, zero to three monomers and AMON naming one of them or none, every
// reaction in use.
std::vector<Setting> Attributes() {
  const char* const optional[] = {"LEFLOW", "LSFLOW", "SMOM", "TMOM", "LSMOM", "LCB", "SCB"};
  std::vector<Setting> rows;
  for (const char* container : {"FRMECH", "FRMECH2"})
    for (int monomers = 0; monomers <= 3; ++monomers)
      for (int carried = 0; carried < 1 << 7; ++carried)
        for (const char* distribution : {"Off", "On"})
          for (bool named : {false, true}) {
            if (named && monomers == 0) continue;  // no monomer to name
            std::string attributes = "SFLOW,ZMOM";
            for (int k = 0; k < 7; ++k)
              if (carried & 1 << k) attributes += std::string(",") + optional[k];
            Setting s = Row(container, monomers, true, "Yes", attributes.c_str());
            s.sets.push_back({"DISTRIBUTION", distribution});
            s.sets.push_back({"FR.AMON", named ? "M" + std::to_string(monomers) : "NONE"});
            rows.push_back(std::move(s));
          }
  return rows;
}


// The PVC mechanism on its externals' default objects: the code sets filled while a type is not
// "No", the co-initiator exponent below, at or above RMIN.
const char* const kCodes[] = {"BS", "CI", "CTA", "CTM", "CTP", "CTS", "CX", "IDC", "ID", "SI", "CP", "SCB", "TC", "TD"};
static_assert(std::size(kCodes) == std::size(kKeywords));

// A row of the PVC mechanism on its externals' default objects over the monomers M1.. (one
// segment), its polymers, the roles each filled when asked and every reaction type switched to
// `value`: the code sets filled while a type is not "No".
Setting PvcRow(const char* value, const char* exponent, int monomers, bool filled, const char* polymers = "POL") {
  Setting s{"PVC_FRMECH", {{"POLYATTSEL", "SFLOW,ZMOM"}, {"ATTS", "ZMOM"}, {"SEGATTS", "SFLOW"}, {"A_SI", exponent}}, {"INERT"}};
  std::string names;
  for (int k = 1; k <= monomers; ++k) {
    const std::string m = "M" + std::to_string(k);
    s.sets.push_back({"SEGMON(" + m + ")", "S1"});
    s.components.push_back(m);
    names += (names.empty() ? "" : ",") + m;
  }
  if (monomers > 0) {
    s.sets.push_back({"MONSET", names});
    s.sets.push_back({"SEGMENTS", "S1"});
  }
  s.sets.push_back({"POLYMER", polymers});
  for (std::string rest = polymers; !rest.empty();) {
    const std::size_t comma = std::min(rest.find(','), rest.size());
    s.components.push_back(rest.substr(0, comma));
    rest.erase(0, comma + 1);
  }
  if (filled) {
    const char* const roles[][2] = {{"INISET", "I"}, {"CINISET", "C"}, {"AGSET", "G"},
                                    {"INHSET", "H"}, {"SOLSET", "V"},  {"CATSET", "K"}};
    for (const auto& r : roles) {
      s.sets.push_back({r[0], r[1]});
      s.components.push_back(r[1]);
    }
  }
  // The segments' formation rates read the chain-initiation constant: it is on wherever there
  // are monomers.
  for (std::size_t k = 0; k < std::size(kKeywords); ++k) {
    const bool on = std::string(value) != "No" || (monomers > 0 && std::string(kCodes[k]) == "CI");
    s.sets.push_back({std::string("REACTION(") + kKeywords[k] + ")", on && std::string(value) == "No" ? "Yes" : value});
    if (on) s.sets.push_back({std::string(kCodes[k]) + "SET", kCodes[k]});
  }
  return s;
}

std::vector<Setting> PvcMechanism() {
  std::vector<Setting> rows;
  for (const char* value : {"No", "Yes", "Hide", "hide"})
    for (const char* exponent : {"0", "0.00001", "1"})
      for (int monomers : {0, 1, 2})
        for (bool filled : {false, true}) rows.push_back(PvcRow(value, exponent, monomers, filled));
  return rows;
}

// The PVC mechanism's moments and attribute rates: each attribute carried or not, over zero to
// three monomers, every reaction in use; along the rows, the distribution switch in any case,
// AMON naming a monomer or none, transfer to polymer on or off and one or two polymers.
std::vector<Setting> PvcAttributes() {
  const char* const optional[] = {"LEFLOW", "LSFLOW", "SMOM", "TMOM", "LSMOM", "LCB", "SCB"};
  const char* const distribution[] = {"Off", "On", "on"};
  std::vector<Setting> rows;
  int i = 0;
  for (int monomers = 0; monomers <= 3; ++monomers)
    for (int carried = 0; carried < 1 << 7; ++carried, ++i) {
      std::string selected = "SFLOW,ZMOM", atts = "ZMOM", segatts = "SFLOW";
      for (int k = 0; k < 7; ++k)
        if (carried & 1 << k) {
          selected += std::string(",") + optional[k];
          (k < 2 ? segatts : atts) += std::string(",") + optional[k];
        }
      Setting s = PvcRow("Yes", "1", monomers, true, i % 2 ? "POL" : "POL,POL2");
      auto put = [&](const std::string& path, const std::string& value) {
        auto same = std::find_if(s.sets.begin(), s.sets.end(), [&](const auto& x) { return x.first == path; });
        if (same != s.sets.end()) same->second = value;
        else s.sets.push_back({path, value});
      };
      put("POLYATTSEL", selected);
      put("ATTS", atts);
      put("SEGATTS", segatts);
      put("DISTRIBUTION", distribution[i % 3]);
      put("AMON", monomers > 0 && i % 4 < 2 ? "M" + std::to_string(monomers) : "NONE");
      if (i % 5 == 0) put("CTPSET", "");
      rows.push_back(std::move(s));
    }
  return rows;
}

const Rows kRows{Mechanisms, PvcMechanism};
const Rows kAttributeRows{Attributes, PvcAttributes};

}  // namespace conformance_frmech_rows
}  // namespace

}  // namespace conformance
