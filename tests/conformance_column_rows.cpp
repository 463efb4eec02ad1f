// The column containers' conformance rows: a listed table and the generators of the stages' and
// the reboilers' option tables.
#include <iterator>
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_column_rows {

const Setting kSettings[] = {
    {"TRAY_FLOOD", {{"FLOOD_CALC_METH", "Fair"}}},
    {"TRAY_FLOOD", {{"FLOOD_CALC_METH", "kister-haas"}}},
    {"PACK_FLOOD", {{"FLOOD_CALC_METH", "Eckert"}, {"CALC_RHOM_H2O", "No"}}, {"Water", "Methanol"}},
    {"PACK_FLOOD", {{"FLOOD_CALC_METH", "Eckert"}, {"CALC_RHOM_H2O", "Yes"}}, {"Methanol", "Water"}},
    {"PACK_FLOOD", {{"FLOOD_CALC_METH", "Kister-Gill"}, {"PRESSFLOW", "AD"}, {"CALC_RHOM_H2O", "Yes"}}, {"Water"}},
    {"PACK_FLOOD", {{"FLOOD_CALC_METH", "Kister-Gill"}, {"PRESSFLOW", "Leva"}}},
    // The stream block with none, one or both ports connected, over its three flow cases.
    {"MATERIALSTREAMTWG", {}, {"A", "B", "C"}},
    {"MATERIALSTREAMTWG", {}, {"A", "B", "C"}, {"IN_F"}},
    {"MATERIALSTREAMTWG", {{"FR.SPEC", "Fixed"}}, {"A", "B"}, {"OUT_P"}},
    {"MATERIALSTREAMTWG", {{"FMR.SPEC", "Fixed"}}, {"A"}, {"IN_F", "OUT_P"}},
    {"MATERIALSTREAMTWG", {{"FR.SPEC", "Fixed"}, {"FMR.SPEC", "Fixed"}}, {}, {"IN_F"}},
    // The column stage with components and its main ports connected: created, bound, destroyed.
    {"STAGE", {}, {"A", "B"}, {"LIQIN", "VAPOUT"}},
    // The stage's reaction, heat-transfer and draw statements over their options, heat streams and
    // draws. The kinetics sub-models exist only once the stage's assignments size them, so the
    // branches that need them wait for those.
    {"STAGE",
     {{"NR", "2"}, {"RTYPE", "USER"}, {"REACTIONS", "1,2"}, {"TRUECOMPS", "No"}, {"NINT", "0"}, {"NREAL", "0"},
      {"NINTB", "0"}, {"NREALB", "0"}, {"HEATOPT", "Constant duty"}, {"ENVHTTRANS", "Yes"}, {"H_TYPE", "Flat"},
      {"STAGENUMBER", "1"}, {"NSTAGE", "5"}, {"STAGETYPE", "1"}, {"LIQDRAWS", "D1"}, {"VAPDRAWS", "V1"}},
     {"A", "B"},
     {"IN_HS(H1)", "LIQDRAW(D1)", "VAPDRAW(V1)", "RELIEF(R1)"}},
    {"STAGE",
     {{"NR", "2"}, {"RTYPE", "user"}, {"REACTIONS", "1,2"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"},
      {"TRUECOMPS", "No"}, {"COMP3PHASE", "A"}, {"COMPSUB", "A,B"}, {"NINT", "0"}, {"NREAL", "0"}, {"NINTB", "0"},
      {"NREALB", "0"}, {"LHOLDBASIS", "2"}, {"VHOLDBASIS", "3"}, {"HEATOPT", "LMTD"}, {"ENVHTTRANS", "No"},
      {"DECONE", "1"}, {"SCOPT", "Reflux-and-Distillate"}, {"REFLUX_NAME", "R"}, {"DISTL_NAME", "D"},
      {"LIQDRAWS", "distl,R,D"}, {"LIQ1DRAWS", "L1"}, {"LIQ2DRAWS", "W1"}},
     {"A", "B"},
     {"IN_HS(H1)", "IN_HS(H2)", "OUT_HS", "LIQDRAW(distl)", "LIQDRAW(R)", "LIQDRAW(D)", "LIQ1DRAW(L1)", "LIQ2DRAW(W1)"}},
    {"STAGE",
     {{"NR", "1"}, {"RTYPE", "USER"}, {"REACTIONS", "1"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"},
      {"COMP3PHASE", "A,B"}, {"NINT", "0"}, {"NREAL", "0"}, {"NINTB", "0"}, {"NREALB", "0"}, {"HEATOPT", "Condensing"},
      {"ENVHTTRANS", "Yes"}, {"H_TYPE", "Elliptical"}, {"STAGENUMBER", "5"}, {"NSTAGE", "5"}, {"STAGETYPE", "3"},
      {"SCOPT", "Reflux"}, {"REFLUX_NAME", "R1"}, {"LIQDRAWS", "R1,D1"}, {"LIQ1DRAWS", "L1"}},
     {"A", "B", "C"},
     {"IN_HS(H1)", "IN_HS(H2)", "LIQDRAW(R1)", "LIQDRAW(D1)", "LIQ1DRAW(L1)", "RELIEF(R1)", "RELIEF(R2)"}},
    {"STAGE",
     {{"NR", "0"}, {"RTYPE", "POWERLAW"}, {"FLOWOPT", "Total"}, {"HEATOPT", "Evaporating"}, {"ENVHTTRANS", "Yes"},
      {"H_TYPE", "Hemispherical"}, {"STAGENUMBER", "1"}, {"NSTAGE", "1"}, {"STAGETYPE", "1"}, {"VAPDRAWS", "V1,V2"}},
     {"A", "B"},
     {"VAPDRAW(V1)", "VAPDRAW(V2)", "OUT_HS"}},
    {"STAGE",
     {{"NR", "-1"}, {"RTYPE", "USER"}, {"TRUECOMPS", "Yes"}, {"HEATOPT", "Dynamic"}, {"ENVHTTRANS", "Yes"},
      {"STAGENUMBER", "3"}, {"NSTAGE", "5"}, {"DECONE", "1"}, {"LIQ2DRAWS", "W1"}},
     {"A"},
     {"IN_HS(H1)", "LIQ2DRAW(W1)"}},
    {"STAGE",
     {{"NR", "0"}, {"RTYPE", "USERREACTION"}, {"HEATOPT", "Constant temperature"}, {"STAGENUMBER", "3"},
      {"NSTAGE", "5"}, {"SCOPT", "Reflux-and-Distillate"}, {"COMPSUB", "B"}, {"LIQDRAWS", "D1"}, {"DISTL_NAME", "d1"}},
     {"A", "B"},
     {"LIQDRAW(D1)"}},
    {"DECANTERTWG", {{"VALIDPHASES", "Liquid-Liquid"}, {"GLOBALLIQHEAD", "No"}, {"GLOBALPDRIVEN", "false"}, {"MAXRET", "1"}},
     {"A", "B", "C"}, {"LIQDRAW"}},
    {"DECANTERTWG", {{"VALIDPHASES", "Liquid-Liquid"}, {"GLOBALLIQHEAD", "Yes"}, {"GLOBALPDRIVEN", "true"}, {"MAXRET", "2"}},
     {"A", "B", "C"}, {"LIQDRAW", "FON(S1)", "FON(S2)"}},
    {"DECANTERTWG", {{"VALIDPHASES", "Liquid-Liquid"}, {"GLOBALLIQHEAD", "No"}, {"GLOBALPDRIVEN", "true"}, {"MAXRET", "3"}},
     {"A", "B", "C"}, {"FON(S1)", "FON(S2)"}},
    {"DECANTERTWG", {{"VALIDPHASES", "Liquid-Liquid"}, {"GLOBALLIQHEAD", "Yes"}, {"GLOBALPDRIVEN", "false"}, {"MAXRET", "2"}},
     {"A", "B", "C"}, {}},
    {"DECANTERTWG", {{"VALIDPHASES", "liquid-freewater"}, {"GLOBALLIQHEAD", "No"}, {"GLOBALPDRIVEN", "false"}, {"MAXRET", "3"}},
     {"A", "B", "C"}, {"LIQDRAW", "FON(S1)", "FON(S2)"}},
    {"DECANTERTWG", {{"VALIDPHASES", "Liquid-FreeWater"}, {"GLOBALLIQHEAD", "Yes"}, {"GLOBALPDRIVEN", "true"}, {"MAXRET", "1"}},
     {"A", "B", "C"}, {"LIQDRAW"}},
    {"DECANTERTWG", {{"VALIDPHASES", "Liquid-FreeWater"}, {"GLOBALLIQHEAD", "No"}, {"GLOBALPDRIVEN", "true"}, {"MAXRET", "2"}},
     {"A", "B", "C"}, {}},
    {"DECANTERTWG", {{"VALIDPHASES", "Liquid-FreeWater"}, {"GLOBALLIQHEAD", "Yes"}, {"GLOBALPDRIVEN", "false"}, {"MAXRET", "1"}},
     {"A", "B", "C"}, {"FON(S1)", "FON(S2)"}},
    // The rigorous column's condenser over its phases, true components (by the list's chemistry
    // or the user's switch), the external-condenser and pressure-driven switches, none or two
    // feeds, every duty and coefficient option on both bases and sides, and heat on its three ports.
    {"CONDENSER", {{"VALIDPHASES", "Vapor-Liquid"}, {"HEATOPT", "Constant duty"}, {"HTCOPT", "Fixed"}},
     {"A", "B", "C"}, {"IN_HS(H1)"}},
    {"CONDENSER", {{"VALIDPHASES", "Vapor-Liquid"}, {"ISEXTERNAL", "true"}, {"GLOBALPDRIVEN", "true"},
      {"HEATOPT", "LMTD"}, {"HTCOPT", "Power-Law Process"}, {"HTCBASIS", "Mole"}},
     {"A", "B"}, {"FON(S1)", "FON(S2)", "OUT_CHS", "OUT_HS"}, {{"CHEMISTRY", "C1"}, {"TRUE-COMP", "Yes"}}},
    {"CONDENSER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"ISEXTERNAL", "true"}, {"HEATOPT", "Constant temperature"},
      {"HTCOPT", "Power-Law Medium"}, {"CALCTYPE", "Process on tube-side"}},
     {"A", "B", "C"}, {"IN_HS(H1)", "OUT_CHS"}},
    {"CONDENSER", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"GLOBALPDRIVEN", "true"}, {"HEATOPT", "Evaporating"},
      {"HTCOPT", "Film Coefficient"}, {"HTCBASIS", "Mole"}},
     {"A", "WATER"}, {"FON(S1)", "FON(S2)", "OUT_HS"}},
    {"CONDENSER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"HEATOPT", "LMTD"}, {"HTCOPT", "Film Coefficient"},
      {"CALCTYPE", "Process on tube-side"}},
     {"A", "B"}, {"FON(S1)", "FON(S2)", "IN_HS(H1)", "IN_HS(H2)"}},
    {"CONDENSER", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"ISEXTERNAL", "true"}, {"GLOBALPDRIVEN", "true"},
      {"HEATOPT", "LMTD"}, {"HTCOPT", "Power-Law Medium"}, {"HTCBASIS", "Mole"}},
     {"A", "B"}, {"OUT_CHS", "IN_HS(H1)"}},
    {"CONDENSER", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}, {"ISEXTERNAL", "true"},
      {"HEATOPT", "Evaporating"}, {"HTCOPT", "Power-Law Process"}},
     {"A", "B", "C"}, {"FON(S1)", "FON(S2)"}},
    {"CONDENSER", {{"VALIDPHASES", "Vapor-Liquid"}, {"GLOBALPDRIVEN", "true"}, {"HEATOPT", "Constant temperature"},
      {"HTCOPT", "Film Coefficient"}, {"CALCTYPE", "Process on tube-side"}},
     {"A"}, {"OUT_HS"}, {{"CHEMISTRY", "<none>"}, {"TRUE-COMP", "Yes"}}},
    // The refinery column's condenser over phases, thermal efficiency, subcooling, efficiency type,
    // every duty and coefficient option, both outlets connected or not, and three feeds shared
    // among the flashed, the vapour and the liquid ones.
    {"CONDENSERKRD", {{"HEATOPT", "Constant duty"}}, {"A", "B", "C"}},
    {"CONDENSERKRD", {{"VALIDPHASES", "Vapor-Liquid"}, {"THERMALEFFTYPE", "Vapor"}, {"SUBCOOLED", "Yes"},
      {"EFFTYPE", "Murphree"}, {"HEATOPT", "LMTD"}, {"HTCOPT", "Film Coefficient"}, {"ONS", "F1"}, {"ONSVAP", "F2"}},
     {"A", "B"}, {"FON(F1)", "FON(F2)", "FON(F3)", "OUT_VAP", "OUT_HS", "IN_HS(H1)"}},
    {"CONDENSERKRD", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}, {"SUBCOOLED", "No"},
      {"EFFTYPE", "Murphree"}, {"HEATOPT", "Constant temperature"}, {"HTCOPT", "Power-Law Process"},
      {"ONS", "F1,F3"}, {"ONSVAP", "F2"}},
     {"A", "WATER"}, {"FON(F1)", "FON(F2)", "FON(F3)", "OUT_VAP"}},
    {"CONDENSERKRD", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "None"}, {"SUBCOOLED", "Yes"},
      {"EFFTYPE", "Murphree"}, {"HEATOPT", "Evaporating"}, {"HTCOPT", "Power-Law Medium"}, {"ONS", "F2"}},
     {"A", "B", "WATER"}, {"FON(F1)", "FON(F2)", "FON(F3)", "OUT_HS"}},
    {"CONDENSERKRD", {{"VALIDPHASES", "Vapor-Liquid"}, {"THERMALEFFTYPE", "None"}, {"SUBCOOLED", "Yes"},
      {"EFFTYPE", "Vaporization"}, {"HEATOPT", "LMTD"}, {"HTCOPT", "Power-Law Medium"}, {"HTCBASIS", "Mole"},
      {"ONS", "F1,F2"}},
     {"A", "B"}, {"FON(F1)", "FON(F2)", "FON(F3)", "OUT_VAP", "IN_HS(H1)"}},
    {"CONDENSERKRD", {{"VALIDPHASES", "Vapor-Liquid"}, {"THERMALEFFTYPE", "vapor"}, {"SUBCOOLED", "No"},
      {"EFFTYPE", "MURPHREE"}, {"HEATOPT", "Evaporating"}, {"HTCOPT", "Fixed"}, {"ONSVAP", "F1,F2,F3"}},
     {"A"}, {"FON(F1)", "FON(F2)", "FON(F3)", "OUT_HS"}},
    {"CONDENSERKRD", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}, {"SUBCOOLED", "Yes"},
      {"EFFTYPE", "Vaporization"}, {"HEATOPT", "Constant duty"}, {"HTCOPT", "Film Coefficient"},
      {"CALCTYPE", "Process on tube-side"}, {"ONS", "F3"}, {"ONSVAP", "F1"}},
     {"A", "WATER"}, {"FON(F1)", "FON(F2)", "FON(F3)", "OUT_VAP", "OUT_HS", "IN_HS(H1)"}},
    // The side-stripper reboiler over its phases, feed phases, thermal efficiency and duty option, with
    // feeds above and on the vessel, draws, relief and heat ports or none.
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid"}, {"FEEDVALIDPHASES", "Vapor-Liquid"}, {"THERMALEFFTYPE", "None"},
      {"HEATOPT", "Constant duty"}, {"ONS", "F1"}, {"ONSVAP", "F2"}, {"EFFTYPE", "Murphree"}},
     {"A", "B"},
     {"FAB(B1)", "FAB(B2)", "FON(F1)", "FON(F2)", "FON(F3)", "IN_HS(H1)", "LIQDRAW(L1)", "VAPDRAW(V1)", "RELIEF(R1)"}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid"}, {"FEEDVALIDPHASES", "Vapor-Liquid"}, {"THERMALEFFTYPE", "Vapor"},
      {"HEATOPT", "Constant temperature"}, {"ONSVAP", "F1"}, {"EFFTYPE", "Murphree"}},
     {"A", "B"}, {"FON(F1)", "FON(F2)", "OUT_HS", "IN_HS(H1)"}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid"}, {"FEEDVALIDPHASES", "Vapor-Liquid"}, {"THERMALEFFTYPE", "Liquid"},
      {"HEATOPT", "LMTD"}},
     {"A", "B"}, {}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid"}, {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"},
      {"THERMALEFFTYPE", "None"}, {"HEATOPT", "Dynamic"}, {"ONS", "F1"}, {"ONSVAP", "F2"}, {"EFFTYPE", "Murphree"}},
     {"A", "WATER"},
     {"FAB(B1)", "FAB(B2)", "FON(F1)", "FON(F2)", "FON(F3)", "IN_HS(H1)", "LIQDRAW(L1)", "VAPDRAW(V1)", "RELIEF(R1)"}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid"}, {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"},
      {"THERMALEFFTYPE", "Vapor"}, {"HEATOPT", "Condensing"}, {"ONSVAP", "F1"}, {"EFFTYPE", "Murphree"}},
     {"A", "WATER"}, {"FON(F1)", "FON(F2)", "OUT_HS", "IN_HS(H1)"}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid"}, {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"},
      {"THERMALEFFTYPE", "Liquid"}, {"HEATOPT", "Constant duty"}},
     {"A", "WATER"}, {}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"FEEDVALIDPHASES", "Vapor-Liquid"},
      {"THERMALEFFTYPE", "None"}, {"HEATOPT", "Constant temperature"}, {"ONS", "F1"}, {"ONSVAP", "F2"}, {"EFFTYPE", "Murphree"}},
     {"A", "WATER"},
     {"FAB(B1)", "FAB(B2)", "FON(F1)", "FON(F2)", "FON(F3)", "IN_HS(H1)", "LIQDRAW(L1)", "VAPDRAW(V1)", "RELIEF(R1)"}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"FEEDVALIDPHASES", "Vapor-Liquid"},
      {"THERMALEFFTYPE", "Vapor"}, {"HEATOPT", "LMTD"}, {"ONSVAP", "F1"}, {"EFFTYPE", "Murphree"}},
     {"A", "WATER"}, {"FON(F1)", "FON(F2)", "OUT_HS", "IN_HS(H1)"}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"FEEDVALIDPHASES", "Vapor-Liquid"},
      {"THERMALEFFTYPE", "Liquid"}, {"HEATOPT", "Dynamic"}},
     {"A", "WATER"}, {}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"},
      {"THERMALEFFTYPE", "None"}, {"HEATOPT", "Condensing"}, {"ONS", "F1"}, {"ONSVAP", "F2"}, {"EFFTYPE", "Murphree"}},
     {"A", "WATER"},
     {"FAB(B1)", "FAB(B2)", "FON(F1)", "FON(F2)", "FON(F3)", "IN_HS(H1)", "LIQDRAW(L1)", "VAPDRAW(V1)", "RELIEF(R1)"}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"},
      {"THERMALEFFTYPE", "Vapor"}, {"HEATOPT", "Constant duty"}, {"ONSVAP", "F1"}, {"EFFTYPE", "Murphree"}},
     {"A", "WATER"}, {"FON(F1)", "FON(F2)", "OUT_HS", "IN_HS(H1)"}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"},
      {"THERMALEFFTYPE", "Liquid"}, {"HEATOPT", "Constant temperature"}},
     {"A", "WATER"}, {}},
    // The side-stripper reboiler over its phases, efficiencies, feed phases, duty and heat-loss
    // options, with feeds above and on the vessel, draws, relief and heat streams.
    {"REBOILERKRD", {}, {"A", "B"}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid"}, {"THERMALEFFTYPE", "Vapor"}, {"FEEDVALIDPHASES", "Vapor-Liquid"},
      {"HEATOPT", "Constant duty"}, {"ENVHTTRANS", "Yes"}, {"H_TYPE", "Flat"}, {"EQHEATCAP", "Yes"},
      {"LIQUIDHEAD", "Yes"}, {"EFFTYPE", "Murphree"}, {"ONS", "F1"}, {"ONSVAP", "F2"}},
     {"A", "B", "C"},
     {"FAB(A1)", "FAB(A2)", "FON(F1)", "FON(F2)", "FON(F3)", "LIQDRAW(D1)", "VAPDRAW(V1)", "RELIEF(R1)",
      "RELIEF(R2)", "IN_HS(H1)", "IN_HS(H2)"}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Liquid"},
      {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"}, {"HEATOPT", "LMTD"}, {"ENVHTTRANS", "Yes"},
      {"H_TYPE", "Elliptical"}, {"EQHEATCAP", "No"}, {"LIQUIDHEAD", "No"}, {"EFFTYPE", "Murphree"},
      {"ONS", "F1,F2"}},
     {"A", "WATER"},
     {"FAB(A1)", "FON(F1)", "FON(F2)", "FON(F3)", "LIQDRAW(D1)", "LIQDRAW(D2)", "OUT_WD", "OUT_HS", "IN_HS(H1)"}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"},
      {"FEEDVALIDPHASES", "Vapor-Liquid"}, {"HEATOPT", "Dynamic"}, {"ENVHTTRANS", "Yes"},
      {"H_TYPE", "Hemispherical"}, {"EFFTYPE", "Murphree"}, {"ONSVAP", "F1"}},
     {"A", "B"},
     {"FON(F1)", "VAPDRAW(V1)", "VAPDRAW(V2)", "OUT_WD", "RELIEF(R1)", "OUT_HS"}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid"}, {"THERMALEFFTYPE", "Liquid"},
      {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"}, {"HEATOPT", "Condensing"}, {"ENVHTTRANS", "No"},
      {"EQHEATCAP", "Yes"}, {"LIQUIDHEAD", "Yes"}, {"EFFTYPE", "Vaporization"}, {"ONS", "F1"}},
     {"A"},
     {"FAB(A1)", "FON(F1)", "LIQDRAW(D1)", "IN_HS(H1)", "IN_HS(H2)"}},
    {"REBOILERKRD", {{"VALIDPHASES", "Vapor-Liquid"}, {"THERMALEFFTYPE", "None"}, {"HEATOPT", "Constant temperature"},
      {"ENVHTTRANS", "Yes"}, {"H_TYPE", "Elliptical"}, {"EFFTYPE", "Murphree"}, {"ONS", "F1"}},
     {"A", "B"},
     {"FON(F1)", "OUT_WD", "LIQDRAW(D1)", "OUT_HS"}},
};

std::vector<Setting> Listed() { return {std::begin(kSettings), std::end(kSettings)}; }

// The column stage: every valid-phases option with and without a chemistry against every
// subcooling option, and every hydraulics option (panels, flooding, stage type) with and without
// feeds on the stage; the decanter, reactions, external condenser and heat option turn over
// within each block, so that each of their values meets both blocks.
std::vector<Setting> StageSettings() {
  const char* const phases[] = {"Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"};
  const char* const subcooling[] = {"None", "Reflux", "Reflux-and-Distillate"};
  const char* const panels[] = {"0", "3", "7"};
  const char* const heat[] = {"Constant duty", "Constant temperature", "LMTD", "Condensing", "Evaporating", "Dynamic"};
  const char* const reactions[][2] = {{"0", "POWERLAW"}, {"2", "POWERLAW"}, {"2", "USERREACTION"}, {"1", "USER"}};
  auto turning = [&](int i, Setting& s) {
    s.sets.insert(s.sets.end(), {{"DECONE", std::to_string(i % 2)},
                                 {"NR", reactions[i % 4][0]},
                                 {"RTYPE", reactions[i % 4][1]},
                                 {"HEATOPT", heat[i % 6]}});
    // The stage hands its power-law sub-model nothing: the user gives it its reactions.
    if (i % 4 == 1) s.sets.push_back({"POW(1).NR", reactions[i % 4][0]});
    if (i % 5 < 2) {
      s.sets.push_back({"ISEXTERNAL", "true"});
      s.connections.insert(s.connections.end(), {"OUT_LD", "OUT_VD"});
      if (i % 5 == 1) s.connections.pop_back();
    }
    if (i % 3 == 0) s.connections.push_back("IN_HS(H1)");
  };
  std::vector<Setting> out;
  int i = 0;
  for (const char* v : phases)
    for (int chemistry = 0; chemistry < 2; ++chemistry)
      for (const char* sc : subcooling) {
        Setting s{"STAGE", {{"VALIDPHASES", v}, {"SCOPT", sc}}, {"A", "B"}};
        if (chemistry) s.componentOptions = {{"CHEMISTRY", "GLYCOL"}, {"TRUE-COMP", "Yes"}};
        // Feeds on the stage are connections of FON, and the hydraulic vapour then needs every
        // component named.
        if (i % 2) {
          s.sets.insert(s.sets.end(), {{"ONS", "F1,F2"}, {"COMPKOVEL", "A,B"}});
          s.connections.insert(s.connections.end(), {"FON(F1)", "FON(F2)"});
        }
        turning(i++, s);
        out.push_back(std::move(s));
      }
  for (const char* n : panels)
    for (const char* flood : {"No", "Yes"})
      for (int type = 0; type < 3; ++type)
        for (int feeds = 0; feeds < 2; ++feeds) {
          Setting s{"STAGE", {{"NHYPASS", n}, {"FLOOD_CALC", flood}, {"STAGETYPE", std::to_string(type)}}, {"A", "B", "C"}};
          if (feeds) {
            s.sets.insert(s.sets.end(), {{"ONS", "F1"}, {"COMPKOVEL", "A,B,C"}});
            s.connections.push_back("FON(F1)");
          }
          if (i % 4 == 0) s.componentOptions = {{"CHEMISTRY", "GLYCOL"}, {"TRUE-COMP", "Yes"}};
          s.sets.push_back({"VALIDPHASES", phases[i % 3]});
          turning(i++, s);
          out.push_back(std::move(s));
        }
  return out;
}

// The stage's balances and property ties: reverse flow, feeds above and 0, 1 or 2 feeds on the
// stage make twelve cases, run twice; the second run turns the other switches over, so that each
// case meets both values of each: true components (with two phases only, where their flash
// exists), the decanter and subcooling options, Murphree efficiency, the last stage, the phases
// and a fixed volume. Draws, relief streams and the external condenser come and go with the cases.
std::vector<Setting> StageBalanceSettings() {
  const char* const phases[] = {"Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"};
  const std::pair<const char*, const char*> decanter[] = {
      {"0", "None"}, {"1", "Reflux-and-Distillate"}, {"1", "None"}, {"0", "Reflux"}};
  std::vector<Setting> out;
  for (int flip = 0; flip < 2; ++flip)
    for (int k = 0; k < 12; ++k) {
      const int reverse = k & 1, above = k >> 1 & 1, feeds = k / 4, r = 12 * flip + k;
      const char* phase = phases[(k + flip) % 3];
      const bool trueComps = phase == phases[0] && (k + flip) % 4 >= 2;
      Setting s{"STAGE",
                {{"REVERSEFLOW", reverse ? "true" : "false"},
                 {"TRUECOMPS", trueComps ? "Yes" : "No"},
                 {"DECONE", decanter[(k / 2 + flip) % 4].first},
                 {"SCOPT", decanter[(k / 2 + flip) % 4].second},
                 {"EFFTYPE", (k / 2 + flip + (feeds == 2)) % 2 ? "Murphree" : "Vaporization"},
                 {"STAGENUMBER", (k + flip) % 3 ? "2" : "5"},
                 {"NSTAGE", "5"},
                 {"VALIDPHASES", phase},
                 {"COMPSUB", r % 3 ? "B" : ""},
                 {"COMPKOVEL", "A,B"},
                 {"V.SPEC", r % 5 ? "Free" : "Fixed"}},
                {"A", "B"},
                {"LIQIN", "LIQOUT", "VAPIN", "VAPOUT"}};
      if (above) s.connections.push_back("FAB(F1)");
      std::string ons;
      for (int f = 1; f <= feeds; ++f) {
        ons += (f > 1 ? "," : "") + std::string("S") + std::to_string(f);
        s.connections.push_back("FON(S" + std::to_string(f) + ")");
      }
      s.sets.push_back({"ONS", ons});
      if (r % 4 == 3) {  // the external-condenser arrangement with its distillate ports
        s.sets.push_back({"ISEXTERNAL", "true"});
        s.connections.insert(s.connections.end(), {"OUT_VD", "OUT_LD"});
      }
      if (r % 2) s.connections.insert(s.connections.end(), {"LIQDRAW(D1)", "LIQ1DRAW(W1)"});
      if (r % 3 == 1) s.connections.insert(s.connections.end(), {"VAPDRAW(V1)", "RELIEF(R1)"});
      out.push_back(std::move(s));
    }
  return out;
}

// The column stage over what its feeds and vapour outlet branch on: none, one or two feeds from
// above (their names come from the connections) and on the stage (named by the user), reverse
// flow with each of the hydraulics options 0, 3 and 7, stage 1 or another; the feed flash by the
// phases and true components cycles through them so that each of its values meets every other
// axis's values.
std::vector<Setting> StageFeedSettings() {
  const char* const flashes[][2] = {{"Vapor-Liquid", "No"},
                                    {"Vapor-Liquid", "Yes"},
                                    {"Vapor-Liquid-Liquid", "No"},
                                    {"Vapor-Liquid-FreeWater", "No"}};
  // The stage holds an electrolyte flash for the vapour-liquid option alone: true components go
  // with it only.
  const char* const hypass[] = {"0", "3", "7"};
  std::vector<Setting> out;
  for (int above = 0; above <= 2; ++above)
    for (int on = 0; on <= 2; ++on)
      for (int r = 0; r < 6; ++r)
        for (int stage = 1; stage <= 2; ++stage) {
          const int f = (above + 2 * on + r + stage) % 4;
          Setting s{"STAGE",
                    {{"VALIDPHASES", flashes[f][0]},
                     {"TRUECOMPS", flashes[f][1]},
                     {"REVERSEFLOW", r < 3 ? "false" : "true"},
                     {"NHYPASS", hypass[r % 3]},
                     {"STAGENUMBER", std::to_string(stage)}},
                    {"A", "B", "C"},
                    {"LIQIN", "VAPOUT"}};
          std::string ons;
          for (int k = 1; k <= above; ++k) s.connections.push_back("FAB(F" + std::to_string(k) + ")");
          for (int k = 1; k <= on; ++k) {
            s.connections.push_back("FON(G" + std::to_string(k) + ")");
            ons += (k > 1 ? ",G" : "G") + std::to_string(k);
          }
          if (on) s.sets.insert(s.sets.end(), {{"ONS", ons}, {"COMPKOVEL", "A,B,C"}});
          out.push_back(std::move(s));
        }
  return out;
}

// The refinery stage's liquid outflow, heat and draws: hydraulics options 0, 3, 5 and 7 on the
// first, an inner and the last of three stages, twice, the second time with every switch turned
// over; the heat option, the head type and both phase options turn with the row. Draws, relief,
// heat inlets and feeds of each kind (flashed, all vapour, taken whole) are always connected,
// the free-water and heat outlets every third row.
std::vector<Setting> StageKrdHeatAndDrawSettings() {
  const char* const heat[] = {"Constant duty", "Constant temperature", "LMTD", "Dynamic"};
  const char* const heads[] = {"Flat", "Elliptical", "Hemispherical"};
  const char* const phases[] = {"Vapor-Liquid", "Vapor-Liquid-FreeWater"};
  auto yes = [](int bit) { return bit ? "Yes" : "No"; };
  std::vector<Setting> out;
  for (int flip = 0; flip < 2; ++flip) {
    int k = 0;
    for (int n : {0, 3, 5, 7})
      for (int stage = 1; stage <= 3; ++stage, ++k) {
        const int bits = k ^ (flip ? 0xf : 0);
        Setting s{"STAGEKRD",
                  {{"NHYPASS", std::to_string(n)},
                   {"STAGENUMBER", std::to_string(stage)},
                   {"NSTAGE", "3"},
                   {"TOTALLIQDRAW", yes(bits & 1)},
                   {"REVERSEFLOW", bits & 2 ? "true" : "false"},
                   {"ENVHTTRANS", yes(bits & 4)},
                   {"FLOOD_CALC", yes(bits & 8)},
                   {"HEATOPT", heat[(k + flip) % 4]},
                   {"H_TYPE", heads[(k + flip) % 3]},
                   {"VALIDPHASES", phases[(k + flip) % 2]},
                   {"FEEDVALIDPHASES", phases[(k / 2 + flip) % 2]},
                   {"ONS", "G1"},
                   {"ONSVAP", "G2"},
                   {"COMPKOVEL", "A,B"}},
                  {"A", "B"},
                  {"LIQDRAW(D1)", "VAPDRAW(V1)", "RELIEF(R1)", "RELIEF(R2)", "FAB(F1)", "FON(G1)", "FON(G2)", "FON(G3)",
                   "IN_HS(H1)", "IN_HS(H2)"}};
        if (k % 3 == flip) s.connections.insert(s.connections.end(), {"OUT_WD", "OUT_HS"});
        out.push_back(std::move(s));
      }
  }
  return out;
}

// The stage's hydraulics: every pair of its hydraulics option and stage type twice, the second
// time with every switch turned over, so that each pair meets both values of each switch; the
// phases and the stage's place in the column turn with the pair. With feeds on the stage the
// user names every component for the hydraulic vapour.
std::vector<Setting> StageHydraulicsSettings() {
  const int passes[] = {-1, 0, 1, 3, 5, 7, 8};
  const char* const phases[] = {"Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"};
  auto yes = [](int bit) { return bit ? "Yes" : "No"; };
  std::vector<Setting> out;
  for (int flip = 0; flip < 2; ++flip) {
    int k = 0;
    for (int n : passes)
      for (int type = 0; type < 4; ++type, ++k) {
        const int bits = k ^ (flip ? 0x3f : 0);
        std::string panels;
        for (int p = 1; p <= n; ++p) panels += (p > 1 ? "," : "") + std::to_string(p);
        Setting s{"STAGE",
                  {{"NHYPASS", std::to_string(n)},
                   {"HYPASS", panels},
                   {"STAGETYPE", std::to_string(type)},
                   {"FLOOD_CALC", yes(bits & 1)},
                   {"EVALUATEMASSFRACTIONS", yes(bits & 2)},
                   {"LATESTVERSION", bits & 4 ? "13" : "11"},
                   {"REVERSEFLOW", bits & 16 ? "true" : "false"},
                   {"TRUECOMPS", yes((bits & 32) && (k + flip) % 3 == 0)},
                   {"VALIDPHASES", phases[(k + flip) % 3]},
                   {"STAGENUMBER", std::to_string(1 + (k / 3 + flip) % 3)},
                   {"NSTAGE", "3"}},
                  {"A", "B"},
                  {"LIQIN", "LIQOUT", "VAPIN", "VAPOUT", "LIQDRAW(D1)"}};
        if (bits & 8) {
          s.sets.insert(s.sets.end(), {{"ONS", "F1"}, {"COMPKOVEL", "A,B"}, {"PUMPAB", "P1"}});
          s.connections.insert(s.connections.end(), {"FON(F1)", "FON(P1)"});
        }
        out.push_back(std::move(s));
      }
  }
  return out;
}

// The thermosyphon reboiler: every phase option with and without a chemistry against every duty
// option; the coefficient method, its flow basis and the heat ports turn over with them, so that
// each of their values meets every phase option and every duty option.
std::vector<Setting> ThermosyphonSettings() {
  const char* const phases[] = {"Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater", "Liquid-Only"};
  const char* const heat[] = {"Constant duty", "Constant temperature", "LMTD", "Condensing", "Dynamic"};
  const char* const htc[] = {"Fixed", "Power-Law Process", "Power-Law Medium", "Film Coefficient"};
  const std::vector<std::string> ports[] = {{}, {"IN_HS"}, {"OUT_HS"}, {"IN_HS", "OUT_HS"}};
  std::vector<Setting> out;
  int i = 0;
  for (const char* v : phases)
    for (int chemistry = 0; chemistry < 2; ++chemistry)
      for (const char* h : heat) {
        Setting s{"THERMOSYPHON",
                  {{"VALIDPHASES", v}, {"HEATOPT", h}, {"HTCOPT", htc[(i + chemistry) % 4]},
                   {"HTCBASIS", (i / 4) % 2 ? "Mole" : "Mass"}},
                  {"A", "B"},
                  ports[(i / 2) % 4]};
        if (chemistry) s.componentOptions = {{"CHEMISTRY", "GLYCOL"}, {"TRUE-COMP", "Yes"}};
        ++i;
        out.push_back(std::move(s));
      }
  return out;
}

// The refinery stage over panels 0 to 7, flooding or not, and its place (first, inner, last),
// with the phases, the thermal efficiency and the feed phases turning with the index so that
// each of their values meets every panel count; feeds above and on the stage, heat inlets, the
// Murphree efficiency and the draws come and go.
std::vector<Setting> StageKrdSettings() {
  const char* const phases[] = {"Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"};
  const char* const thermal[] = {"None", "Vapor", "Liquid"};
  const char* const feeds[] = {"Vapor-Liquid", "Vapor-Liquid-FreeWater"};
  std::vector<Setting> out;
  int i = 0;
  for (int panels = 0; panels <= 7; ++panels)
    for (const char* flood : {"No", "Yes"})
      for (int stage = 1; stage <= 3; ++stage, ++i) {
        Setting s{"STAGEKRD",
                  {{"NHYPASS", std::to_string(panels)},
                   {"FLOOD_CALC", flood},
                   {"STAGENUMBER", std::to_string(stage)},
                   {"NSTAGE", "3"},
                   {"VALIDPHASES", phases[i % 3]},
                   {"THERMALEFFTYPE", thermal[i / 3 % 3]},
                   {"FEEDVALIDPHASES", feeds[i / 2 % 2]},
                   // Murphree reads a free-water flash that two liquids do not have.
                   {"EFFTYPE", i % 5 == 2 && i % 3 != 2 ? "Murphree" : "Vaporization"}},
                  {"A", "B"}};
        if (i % 2) s.connections.push_back("FAB(F1)");
        if (i % 3 == 1) {
          s.sets.push_back({"ONS", "G1"});
          s.connections.insert(s.connections.end(), {"FON(G1)", "LIQDRAW(D1)"});
        }
        if (i % 4 == 3) s.connections.insert(s.connections.end(), {"IN_HS(H1)", "VAPDRAW(V1)"});
        out.push_back(std::move(s));
      }
  return out;
}

// The refinery stage's first statements: every triple of its phases, thermal efficiency and
// hydraulics option (0, 3, 7) on the first, an inner and the last stage; the switches (Murphree,
// mass fractions, heat capacity, reverse flow) and the streams (feeds above, feeds flashed on the
// stage and all vapour, draws, relief, free water) turn with the row so that each meets each
// triple. Murphree goes with the phases whose flash it reads.
std::vector<Setting> StageKrdEquationSettings() {
  const char* const phases[] = {"Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"};
  const char* const efficiencies[] = {"None", "Vapor", "Liquid"};
  const char* const hypass[] = {"0", "3", "7"};
  const char* const stages[] = {"1", "3", "5"};
  auto yes = [](int bit) { return bit ? "Yes" : "No"; };
  std::vector<Setting> out;
  int k = 0;
  for (const char* phase : phases)
    for (const char* efficiency : efficiencies)
      for (const char* n : hypass)
        for (const char* stage : stages) {
          const int bits = k++ * 7 % 32;
          Setting s{"STAGEKRD",
                    {{"VALIDPHASES", phase},
                     {"THERMALEFFTYPE", efficiency},
                     {"NHYPASS", n},
                     {"STAGENUMBER", stage},
                     {"NSTAGE", "5"},
                     {"EFFTYPE", (bits & 1) && phase != phases[1] ? "Murphree" : "Vaporization"},
                     {"EVALUATEMASSFRACTIONS", yes(bits & 2)},
                     {"EQHEATCAP", yes(bits & 4)},
                     {"REVERSEFLOW", bits & 8 ? "true" : "false"},
                     {"COMPKOVEL", "A,B"}},
                    {"A", "B"},
                    {"LIQDRAW(D1)", "RELIEF(R1)"}};
          if (bits & 16) s.connections.insert(s.connections.end(), {"FAB(F1)", "VAPDRAW(V1)", "OUT_WD"});
          if ((bits ^ k) & 2) {
            s.sets.insert(s.sets.end(), {{"ONS", "S1"}, {"ONSVAP", "S2"}});
            s.connections.insert(s.connections.end(), {"FON(S1)", "FON(S2)", "FON(S3)"});
          }
          out.push_back(std::move(s));
        }
  return out;
}

// The side stripper over 2, 3 and 5 stages, without a reboiler and with one under each of its
// heat options; pressure driven or not, and its feeds, overhead, relief and heat ports connected
// or not, turning with the row so that each meets every stage count.
std::vector<Setting> StripperSettings() {
  const char* const heat[] = {nullptr, "Constant duty", "Constant temperature", "LMTD", "Dynamic", "Condensing"};
  std::vector<Setting> out;
  int k = 0;
  for (int n : {2, 3, 5})
    for (const char* h : heat) {
      Setting s{"STRIPPER", {{"NSTAGE", std::to_string(n)}, {"PDRIVEN", k % 2 ? "true" : "false"}}, {"A", "B"}};
      if (h) s.sets.insert(s.sets.end(), {{"REBOILERTYPE", "Kettle"}, {"REBOILER(1).HEATOPT", h}});
      for (int f = 1; f <= k % 4; ++f) s.connections.push_back("IN_SF(S" + std::to_string(f) + ")");
      if (k % 3 != 1) s.connections.push_back("OUT_OVERHEAD");
      if (k % 3 != 2) s.connections.insert(s.connections.end(), {"IN_RHS", "OUT_RELIEF(R1)"});
      if (k % 2 == 0) s.connections.push_back("OUT_RHS");
      ++k;
      out.push_back(std::move(s));
    }
  return out;
}

// The reflux drum over its options: reflux, the host's three phase texts, vessel heat, head, heat
// loss by head type, no, one or two heat inlets and the heat outlet connected or not.
std::vector<Setting> RefluxDrumSettings() {
  std::vector<Setting> out;
  for (const char* reflux : {"Yes", "No"})
    for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"})
      for (const char* heat : {"No", "Yes"})
        for (const char* head : {"No", "Yes"})
          for (const char* loss : {"No", "Yes"})
            for (const char* type : {"Flat", "Elliptical", "Hemispherical"})
              for (int inlets = 0; inlets <= 2; ++inlets)
                for (bool outlet : {false, true}) {
                  Setting s{"REFLUXDRUM",
                            {{"TOTALREFLUX", reflux}, {"VALIDPHASES", phases}, {"EQHEATCAP", heat},
                             {"LIQUIDHEAD", head}, {"ENVHTTRANS", loss}, {"H_TYPE", type}},
                            {"A", "B"}};
                  for (int k = 1; k <= inlets; ++k) s.connections.push_back("IN_HS(H" + std::to_string(k) + ")");
                  if (outlet) s.connections.push_back("OUT_HS");
                  out.push_back(std::move(s));
                }
  return out;
}

// The pumparound over the six phase texts and one the host lists besides, with and without a
// chemistry on true components, and each heat port connected or not.
std::vector<Setting> PumparoundSettings() {
  std::vector<Setting> out;
  for (const char* phases : {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-Liquid",
                             "Vapor-Liquid-FreeWater", "Liquid-Liquid"})
    for (bool chemistry : {false, true})
      for (bool in : {false, true})
        for (bool outlet : {false, true}) {
          Setting s{"PUMPAROUND", {{"VALIDPHASES", phases}}, {"A", "B"}};
          if (chemistry) s.componentOptions = {{"CHEMISTRY", "GLYCOL"}, {"TRUE-COMP", "Yes"}};
          if (in) s.connections.push_back("IN_HS");
          if (outlet) s.connections.push_back("OUT_HS");
          out.push_back(std::move(s));
        }
  return out;
}

const Rows kRows{Listed,
                 StageSettings,
                 StageBalanceSettings,
                 StageFeedSettings,
                 StageKrdHeatAndDrawSettings,
                 StageHydraulicsSettings,
                 ThermosyphonSettings,
                 StageKrdSettings,
                 StageKrdEquationSettings,
                 StripperSettings,
                 RefluxDrumSettings,
                 PumparoundSettings};

}  // namespace conformance_column_rows
}  // namespace

}  // namespace conformance
