// The kinetics containers' conformance rows: a listed table and the generator of the
// adsorption-limited and custom kinetics' option tables.
#include <iterator>
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_kinetics_rows {

const Setting kSettings[] = {
    // The kinetics: every concentration basis across two reactions, the reference switch, the
    // heat options; each reactor kind, flash and phase option, holdup bases and the exported model.
    {"POWERLAW", {{"NR", "2"}, {"CBASIS(1)", "Mass fraction"}, {"CBASIS(2)", "Mole gamma"}, {"TOTERM(1)", "Yes"}}, {"A", "B"}},
    {"POWERLAW", {{"NR", "2"}, {"CBASIS(1)", "Molarity"}, {"CBASIS(2)", "Molal gamma"}}, {"A", "WATER"}},
    {"POWERLAW", {{"NR", "2"}, {"CBASIS(1)", "Molality"}, {"CBASIS(2)", "Partial pressure"}}, {"A", "B"}},
    {"POWERLAW", {{"NR", "1"}, {"CBASIS(1)", "Mass concentration"}, {"RPHASE(1)", "V"}, {"USERHOR(1)", "Yes"}}, {"A"}},
    {"USERREACTION", {{"NR", "2"}, {"DOFLASH", "true"}, {"NBINT", "2"}, {"NREL", "1"}}, {"A", "B"}},
    {"USERREACTION", {{"NR", "1"}, {"VALIDPHASES", "Vapor-Only"}}, {"A", "B"}},
    {"USERREACTION", {{"NR", "1"}, {"VALIDPHASES", "Liquid-Liquid"}, {"NBREL", "3"}}, {"A", "B"}},
    {"USERREACTION", {{"NR", "1"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"NINT", "1"}}, {"A", "B", "C"}},
    {"USERREACTION", {{"NR", "2"}, {"MODTYPE", "TUBRX"}, {"RPHASE(2)", "V"}}, {"A", "B"}},
    {"USERREACTION", {{"NR", "1"}, {"MODTYPE", "TOWRIG"}, {"DISTI_IHLBAS", "2"}, {"DISTI_IHVBAS", "1"}}, {"A", "B"}},
    {"USERREACTION", {{"NR", "1"}, {"MODTYPE", "TOWRIG"}, {"DISTI_IHLBAS", "3"}, {"DISTI_IHVBAS", "2"}}, {"A"}},
    {"USERREACTION", {{"NR", "1"}, {"ISEXPORTEDSSMODEL", "Yes"}}, {"A", "B"}},
};

std::vector<Setting> Listed() { return {std::begin(kSettings), std::end(kSettings)}; }

// The adsorption-limited kinetics over NR, NTERM, each basis (and one that names no equation),
// TOTERM, USERHOR, RPHASE and KBASE: two reactions a row, so that every pair of values meets; the
// water component only in the first four rows, so that a molality meets it and goes without it.
// The custom set over its bases.
std::vector<Setting> Settings() {
  const char* const bases[] = {"Mole fraction",    "Mass fraction",      "Molarity",  "Molality",
                               "Partial pressure", "Mass concentration", "Mole gamma"};
  struct Reaction {
    int basis, toterm, userhor, vapour;
  };
  struct Row {
    Reaction r[2];
    int nterm, kbase;
  };
  const Row rows[] = {{{{0, 0, 0, 1}, {1, 0, 1, 0}}, 0, 1}, {{{2, 0, 1, 1}, {3, 1, 0, 0}}, 0, 0},
                      {{{4, 1, 0, 0}, {5, 1, 0, 1}}, 0, 0}, {{{6, 0, 1, 1}, {0, 1, 1, 1}}, 0, 0},
                      {{{1, 1, 1, 0}, {2, 1, 0, 0}}, 2, 1}, {{{3, 0, 1, 1}, {4, 0, 1, 1}}, 2, 1},
                      {{{5, 0, 1, 0}, {6, 1, 0, 0}}, 2, 1}, {{{0, 0, 0, 0}, {1, 1, 0, 1}}, 2, 0}};
  auto yes = [](int bit) { return bit ? "Yes" : "No"; };
  std::vector<Setting> out;
  int i = 0;
  for (const Row& row : rows) {
    Setting s{"LHHW", {{"NR", "2"}, {"NTERM", std::to_string(row.nterm)}},
              i++ < 4 ? std::vector<std::string>{"A", "Water"} : std::vector<std::string>{"A", "B", "C"},
              {},
              {{"KBASE", std::to_string(row.kbase)}}};
    for (int k = 0; k < 2; ++k) {
      const std::string at = "(" + std::to_string(k + 1) + ")";
      const Reaction& r = row.r[k];
      s.sets.insert(s.sets.end(), {{"CBASIS" + at, bases[r.basis]},
                                   {"TOTERM" + at, yes(r.toterm)},
                                   {"USERHOR" + at, yes(r.userhor)},
                                   {"RPHASE" + at, r.vapour ? "V" : "L"}});
    }
    out.push_back(std::move(s));
  }
  out.push_back({"LHHW", {{"NR", "0"}, {"NTERM", "2"}}, {"A", "B"}, {}, {{"KBASE", "1"}}});
  out.push_back({"LHHW", {{"NR", "0"}, {"NTERM", "0"}}, {"A"}, {}, {{"KBASE", "0"}}});
  for (const char* basis : bases) out.push_back({"CUSTOMREACTION", {{"NR", "2"}, {"CBASIS", basis}}, {"A", "Water", "B"}});
  out.push_back({"CUSTOMREACTION", {{"NR", "1"}, {"CBASIS", "Molality"}}, {"A", "B"}});
  return out;
}

const Rows kRows{Listed, Settings};

}  // namespace conformance_kinetics_rows
}  // namespace

}  // namespace conformance
