// The stage cooler's conformance rows: every phase text with and without the list's chemistry
// (which moves the flash to the electrolyte model), both pressure-drop options, with and without
// the knockout, and no, one or two incoming heat streams with the outgoing one open or connected.
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_quadelcooler_rows {

std::vector<Setting> Coolers() {
  std::vector<Setting> out;
  for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Only"})
    for (bool chemistry : {false, true})
      for (const char* presopt : {"Fixed", "Calculated"})
        for (bool knockout : {false, true})
          for (int heat : {0, 1, 2}) {
            Setting s{"QUADELCOOLER", {{"VALIDPHASES", phases}, {"PRESOPT", presopt}}, {"A", "B", "C"},
                      {"IN_F(F1)", "IN_F(F2)"}};
            if (chemistry) s.componentOptions = {{"TRUE-COMP", "Yes"}, {"CHEMISTRY", "C1"}};
            if (knockout) s.connections.push_back("OUT_LK");
            for (int k = 1; k <= heat; ++k) s.connections.push_back("IN_HS(H" + std::to_string(k) + ")");
            if (heat == 2) s.connections.push_back("OUT_HS");
            out.push_back(std::move(s));
          }
  // The product's list lacks a component that the cooler has.
  out.push_back({"QUADELCOOLER", {}, {"A", "B"}, {"OUT_LK"}, {}, {}, {{"OUT_P", {"B"}}}});
  return out;
}

const Rows kRows{Coolers};

}  // namespace conformance_quadelcooler_rows
}  // namespace

}  // namespace conformance
