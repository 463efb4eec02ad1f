// The listed conformance rows and the generators of the relief-valve and kinetics option tables.
#include <iterator>

#include "conformance_rows.h"

namespace conformance {

namespace {

// Option settings beyond each container's defaults. Every exported container also runs with its
// defaults alone; containers join the table as they land.
const Setting kSettings[] = {
    {"FIXBASE", {{"MODE", "Global"}}},
    {"FIXDERIVED", {{"TAIL", "No"}, {"SEGMENTS", ""}}},
    {"FIXDERIVED", {{"POINTS", "7"}, {"FLUX.SPEC", "Fixed"}}},
    {"PSV_VAP", {}, {"WATER", "NITROGEN"}},
    {"PSV_VAP", {{"ETA_A.SPEC", "Fixed"}, {"T.SPEC", "Fixed"}}, {"WATER"}},
    // The relief models that choose equations by their phases and polymer options, over each pair
    // the equations tell apart, with components and segments to give the calls array arguments.
    {"PSV_SUBCOOLED", {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "No"}}, {"WATER", "ETHANOL"}},
    {"PSV_SUBCOOLED", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "No"}}, {"WATER", "ETHANOL", "OIL"}},
    {"PSV_SUBCOOLED", {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "yes"}, {"SEGMENTS", "STY,BD"}}, {"WATER"}},
    {"PSV_SUBCOOLED", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "STY"}}, {"A", "B"}},
    {"PSV_SUBCOOLED", {{"VALIDPHASES", "Vapor-Only"}, {"POLYMERPROP", "Yes"}}, {"WATER"}},
    {"PSV_SW", {{"VALIDPHASES", "Vapor-Only"}}, {"WATER", "ETHANOL"}},
    {"PSV_SW", {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "No"}}, {"WATER", "ETHANOL"}},
    {"PSV_SW", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "No"}}, {"WATER", "ETHANOL", "OIL"}},
    {"PSV_SW", {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "yes"}, {"SEGMENTS", "STY,BD"}}, {"WATER"}},
    {"PSV_SW", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "STY,BD"}}, {"A", "B"}},
    {"PSV_SW", {{"VALIDPHASES", "Vapor-Only"}, {"POLYMERPROP", "Yes"}}, {"WATER"}},
    {"PSV_SW", {{"VALIDPHASES", "Liquid-Only"}}, {"WATER"}},
    {"PSV_SPECVOLC", {}, {"A", "B"}},
    {"PSV_SPECVOLC", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"}}, {"A", "B"}},
    {"PSV_SPECVOLC", {{"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}}, {"A", "B", "C"}},
    {"PSV_SPECVOLC", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}, {"A"}},
    {"PSV_SPECVOLC", {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}}, {"A", "B"}},
    // The frozen-flow and closed-form equilibrium models over their phases, true components,
    // polymer and initialisation options. Polymer with true components and "Vapor-Liquid" fails
    // by design (its flash does not exist) and is tested apart.
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"}, {"INITIALIZE", "No"}},
     {"A", "B", "C"}},
    {"PSV_HFF", {{"VALIDPHASES", "vapor-liquid"}, {"TRUECOMPS", "No"},
      {"POLYMERPROP", "yes"}, {"SEGMENTS", "S1,S2"}, {"INITIALIZE", "Stage1"}},
     {"A", "B"}},
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "No"}, {"INITIALIZE", "stage1"}},
     {"A", "B"}},
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"},
      {"POLYMERPROP", "No"}, {"INITIALIZE", "Stage1"}},
     {"A", "B", "C"}},
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}, {"INITIALIZE", "No"}},
     {"A"}},
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"},
      {"POLYMERPROP", "Yes"}, {"INITIALIZE", "No"}},
     {"A", "B"}},
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}, {"INITIALIZE", "Stage1"}},
     {"A", "B"}},
    {"PSV_HFF", {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"}, {"INITIALIZE", "No"}},
     {"A"}},
    {"PSV_HFF", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "No"}, {"INITIALIZE", "Stage1"}},
     {"A", "B"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"}, {"INITIALIZE", "No"}},
     {"A", "B", "C"}},
    {"PSV_HEMD", {{"VALIDPHASES", "vapor-liquid"}, {"TRUECOMPS", "No"},
      {"POLYMERPROP", "yes"}, {"SEGMENTS", "S1,S2"}, {"INITIALIZE", "Stage1"}},
     {"A", "B"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "No"}, {"INITIALIZE", "stage1"}},
     {"A", "B"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"},
      {"POLYMERPROP", "No"}, {"INITIALIZE", "Stage1"}},
     {"A", "B", "C"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}, {"INITIALIZE", "No"}},
     {"A"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"},
      {"POLYMERPROP", "Yes"}, {"INITIALIZE", "No"}},
     {"A", "B"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}, {"INITIALIZE", "Stage1"}},
     {"A", "B"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"}, {"INITIALIZE", "No"}},
     {"A"}},
    {"PSV_HEMD", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"TRUECOMPS", "Yes"},
      {"POLYMERPROP", "No"}, {"INITIALIZE", "Stage1"}},
     {"A", "B"}},
    // The two models that hold the specific-volume fit, over their phases, true components and
    // polymer (and the Diener model's area ratio); the fit runs as their sub-model. Polymer with
    // true components and "Vapor-Liquid" fails by design (its flash does not exist), tested apart.
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"}}, {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}},
     {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "yes"}, {"POLYMERPROP", "No"}}, {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"}}, {"A", "B", "C"}},
    {"PSV_HEMS", {{"VALIDPHASES", "vapor-liquid-liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}},
     {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "yes"}, {"POLYMERPROP", "No"}}, {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}},
     {"A"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"}}, {"A", "B", "C"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "no"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"}},
     {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "vapor-only"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "No"}}, {"A", "B"}},
    {"PSV_HEMS", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "no"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "No"}},
     {"A", "B", "C"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "No"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "No"}},
     {"A"}},
    {"PSV_DIENER", {{"VALIDPHASES", "vapor-liquid-liquid"}, {"TRUECOMPS", "no"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "No"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "No"}},
     {"A", "B", "C"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "No"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "yes"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "No"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "No"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "vapor-only"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"},
      {"CONSTANTSIGMA", "No"}},
     {"A", "B", "C"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "yes"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "No"}},
     {"A"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "No"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "no"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "Yes"}},
     {"A", "B", "C"}},
    {"PSV_DIENER", {{"VALIDPHASES", "vapor-liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "no"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B", "C"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "vapor-only"}, {"TRUECOMPS", "no"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "No"},
      {"CONSTANTSIGMA", "Yes"}},
     {"A", "B", "C"}},
    {"PSV_DIENER", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "yes"}, {"POLYMERPROP", "Yes"},
      {"SEGMENTS", "S1,S2"}, {"CONSTANTSIGMA", "Yes"}},
     {"A", "B"}},
    {"FIRECALCS", {{"ORIENTATION", "Horizontal"}}},
    {"FIRECALCS", {{"ORIENTATION", "Horizontal"}, {"FIRESTANDARD", "API-2000"}, {"DRAINCREDIT", "Yes"}}},
    {"FIRECALCS", {{"FIRESTANDARD", "NFPA-30"}, {"H_TYPE", "Flat"}, {"INSULCREDIT", "Yes"}}, {"A", "B"}},
    {"FIRECALCS", {{"FIRESTANDARD", "API-2000"}, {"H_TYPE", "Hemispherical"}, {"INSULCREDIT", "Yes"}}},
    {"BBH", {{"THETA", "-0.2"}}},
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
}  // namespace

// kSettings sits in an unnamed namespace, so this function is the only way other files reach the
// listed rows. Each call builds a fresh vector by copying the whole array in table order, and a
// caller may change or move from the result without touching the table. The array is filled by
// run-time initialisation because its rows own vectors, so a static initialiser in another file
// must not count on the rows being there yet.
std::vector<Setting> ListedSettings() { return {std::begin(kSettings), std::end(kSettings)}; }

// The relief-valve block over its eight flow methods and four phase cases; each pair takes one of
// the eight combinations of a static inlet, the Simpson stagnation variant and reverse flow, so
// that every phase case meets all eight. Odd methods carry N2 (the purge), some a polymer feed;
// the viscosity correction, the user's viscosities and the entropy flash vary across them.
std::vector<Setting> ReliefBlockSettings() {
  // A method's position matters as well as its name, since the tests on f below pick the
  // components, polymer, viscosity and flash settings from it. Odd positions, such as Diener at 1
  // and Incompressible Fluid at 5, take N2 as their second component. Inserting or reordering a
  // name therefore moves those settings to other methods, and the loop bound of 8 has to follow
  // the length of this list.
  const char* const methods[] = {"Compressible Fluid", "Diener", "Henry-Fauske Frozen", "Ideal HEM (DIERS)",
                                 "Ideal HEM (Simpson)", "Incompressible Fluid", "Leung-Grolmes", "Schmidt-Westphal"};
  // The positions count here too: v == 2 below means Vapor-Liquid and v == 3 means
  // Vapor-Liquid-Liquid. The inner loop's bound of 4 is the length of this list.
  const char* const phases[] = {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"};
  // Rows are appended with the phase running fastest, so the row for method f and phase v lands at
  // index 4 * f + v; Henry-Fauske Frozen with Liquid-Only, f = 2 and v = 1, is row 9.
  std::vector<Setting> out;
  // The full product of methods and phases gives 32 rows, one for each pair. The remaining options
  // are not multiplied in as further loops; they are derived from f and v, which keeps the number
  // of rows at 32.
  for (int f = 0; f < 8; ++f)
    for (int v = 0; v < 4; ++v) {
      // The three bits of k are three independent switches: bit 0 for the inlet, bit 1 for the
      // stagnation calculation and bit 2 for reverse flow. With v held fixed, f from 0 to 7 shifts
      // k through all eight values once. With f held fixed only four consecutive values appear,
      // wrapping at 8, so f = 6 gives 6, 7, 0 and 1. The 8 here is the number of switch
      // combinations, and merely happens to equal the number of methods.
      const int k = (f + v) % 8;
      // For f = 3 and v = 2, k is 5, binary 101: the inlet option becomes No, the stagnation
      // calculation stays Shortcut, and the reverse-flow flags follow below. The & binds tighter
      // than the conditional operator, so k & 1 needs no parentheses. The vector type is spelled
      // out on both branches of the component choice because a bare braced list cannot be an
      // operand of the conditional operator.
      Setting s{"PSV_BASE",
                {{"FLOW_CALC", methods[f]},
                 {"VALIDPHASES", phases[v]},
                 {"INLETSTAGPRESSURE", k & 1 ? "No" : "Yes"},
                 {"STAGCALC", k & 2 ? "Ideal HEM (Simpson)" : "Shortcut"}},
                f % 2 ? std::vector<std::string>{"WATER", "N2"} : std::vector<std::string>{"WATER", "ETHANOL"}};
      // Bit 2 is set in 16 of the 32 rows, and those get both flags. The else branch adds the
      // global flag alone, for Henry-Fauske Frozen where k is 2 or 3, that is for its Vapor-Only
      // and Liquid-Only rows. These two rows show the block with one flag on and the other left at
      // its default; the method's two remaining rows, with k at 4 and 5, take both flags.
      if (k & 4) s.sets.insert(s.sets.end(), {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
      else if (f == 2) s.sets.push_back({"GLOBALRFLOW", "true"});  // reverse flow needs both flags
      // Only the Vapor-Liquid rows of methods 0, 3 and 6 meet this test: Compressible Fluid, Ideal
      // HEM (DIERS) and Leung-Grolmes. The attribute selection is set together with the polymer
      // switch and left out of the other rows. TRUECOMPS is not set anywhere in this function, so
      // crossing polymer with true components is left to ReliefBlockOptionPairs.
      if (v == 2 && f % 3 == 0) s.sets.insert(s.sets.end(), {{"POLYMER_IN_FEED", "Yes"}, {"POLYATTSEL", "ZMOM,SFLOW"}});
      // The viscosity correction in half the cases, with the user's viscosities in half of those.
      if (f % 2 == v % 2) s.sets.push_back({"VISCCORR", "Yes"});
      // This repeats the parity test of the line above and narrows it to methods 4 to 7, so the
      // user's viscosities never appear without the correction. Eight rows qualify: f = 5 with v =
      // 1 does, f = 5 with v = 2 fails on parity, and f = 1 with v = 1 gets the correction alone.
      // A change to the parity test must be made on both lines to keep the one inside the other.
      if (f % 2 == v % 2 && f >= 4) s.sets.insert(s.sets.end(), {{"PROPUSER_LIQVISC", "Yes"}, {"PROPUSER_VAPVISC", "Yes"}});
      // Methods 1 and 5, Diener and Incompressible Fluid, take the entropy flash in all their
      // phases, and Vapor-Liquid-Liquid takes it for every method. That is 8 rows plus 8, less the
      // 2 counted twice, so 14 rows in all. The other 18 leave FLASH_CALC unset and run with the
      // container's default.
      if (f % 4 == 1 || v == 3) s.sets.push_back({"FLASH_CALC", "Constant Entropy"});
      // Moving hands the row's vectors over instead of copying them. It has to be the last use of
      // s in the loop body, after all the conditional settings have been added.
      out.push_back(std::move(s));
    }
  // The result holds 32 rows whatever the switches did, because the conditions above only add
  // settings to a row and never skip one.
  return out;
}

// The block's methods and phases against its switches for true components, polymer, catalyst
// and the distribution, so that every pair of values meets: each switch is the parity of its own
// bits of the method's and the phase's numbers, no two alike. A polymer feed with true components
// and a liquid or two-phase flash names models that never exist (a fault tested on its own), so
// those rows go without polymer; every pair still meets.
std::vector<Setting> ReliefBlockOptionPairs() {
  // The names stand in the same order as in ReliefBlockSettings, and here the binary form of the
  // position drives the switches. Diener at 1 is 001 and Leung-Grolmes at 6 is 110. Moving a name
  // changes which options its rows carry, though the pattern of options over the whole table stays
  // the same.
  const char* const methods[] = {"Compressible Fluid", "Diener", "Henry-Fauske Frozen", "Ideal HEM (DIERS)",
                                 "Ideal HEM (Simpson)", "Incompressible Fluid", "Leung-Grolmes", "Schmidt-Westphal"};
  // The two bits of the position are used below. Bit 0 separates Vapor-Only and Vapor-Liquid from
  // Liquid-Only and Vapor-Liquid-Liquid, and bit 1 separates the two single-phase cases from the
  // two with vapour and liquid together.
  const char* const phases[] = {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"};
  // Turns a computed bit into the option text. It returns a pointer to a string literal, which
  // lives as long as the program, so nothing dangles once the lambda returns. DISTRIBUTION does
  // not go through it, as that option is spelled On and Off.
  auto yes = [](int bit) { return bit ? "Yes" : "No"; };
  // As in ReliefBlockSettings, the phase runs fastest and the row for f and v lands at index 4 * f
  // + v.
  std::vector<Setting> out;
  // Every method still meets every phase here, so the pairs of those two need no further care;
  // only the switches have to be spread over the 32 rows.
  for (int f = 0; f < 8; ++f)
    for (int v = 0; v < 4; ++v) {
      // The shift binds tighter than the mask, so f >> 1 & 1 reads as (f >> 1) & 1. For f = 6 the
      // method bits f0, f1, f2 are 0, 1, 1, and for v = 1 the phase bits v0, v1 are 1, 0. Three
      // bits cover exactly the eight methods and two the four phases; a longer list would need
      // another bit here, or two entries would share the same options.
      const int f0 = f & 1, f1 = f >> 1 & 1, f2 = f >> 2 & 1, v0 = v & 1, v1 = v >> 1 & 1;
      // Each switch mixes method bits with a phase bit, so it takes both values within every
      // method and within every phase. Two switches stay independent because their own exclusive
      // or still varies: trueComps ^ catalyst is f0 ^ f2, which is 0 for some methods and 1 for
      // others. Giving two switches the same bits would lock them together, and the rows with one
      // on and the other off would vanish. Each of these three is on in 16 rows.
      const int trueComps = f0 ^ v0, catalyst = f2 ^ v0, distribution = f0 ^ f1 ^ v1;
      // The parity f1 ^ v1 alone would put polymer in 16 rows; the second factor removes 4 of
      // them. Take f = 2 and v = 1: the parity is 1, but trueComps is 0 ^ 1 = 1 and the phase is
      // Liquid-Only, so polymer becomes 0. The others dropped are f = 6 with v = 1, and f = 1 and
      // 5 with v = 2. Polymer and true components still meet in four rows, f = 3 and 7 with
      // Vapor-Only and f = 0 and 4 with Vapor-Liquid-Liquid.
      const int polymer = (f1 ^ v1) && !(trueComps && (v == 1 || v == 2));
      // The segment list, the attribute selections and the point count are set in every row, even
      // where the switch they go with is off, so the block also meets them unneeded.
      // INLETSTAGPRESSURE follows v0 alone and is therefore tied to the phase here: No goes with
      // Liquid-Only and Vapor-Liquid-Liquid. Its crossing with the phases comes from
      // ReliefBlockSettings. The v1 test leaves ETHANOL out of the two phase cases with vapour and
      // liquid together, so both two and three components occur.
      Setting s{"PSV_BASE",
                {{"FLOW_CALC", methods[f]},
                 {"VALIDPHASES", phases[v]},
                 {"TRUECOMPS", yes(trueComps)},
                 {"POLYMER_IN_FEED", yes(polymer)},
                 {"CATALYST_IN_FEED", yes(catalyst)},
                 {"DISTRIBUTION", distribution ? "On" : "Off"},
                 {"NPTSMWD", "5"},
                 {"INLETSTAGPRESSURE", v0 ? "No" : "Yes"},
                 {"SEGMENTS", "STY,BD"},
                 {"POLYATTSEL", "ZMOM,SFLOW,SMOM,SZMOM,SSFLOW"},
                 {"CATATTSEL", "CDSFLOW,P0FLOW"}},
                v1 ? std::vector<std::string>{"WATER", "N2"} : std::vector<std::string>{"WATER", "ETHANOL", "N2"}};
      // Unlike the attribute lists above, the sites are named only when the catalyst switch is on.
      // That happens in 16 rows, for methods 0 to 3 with odd v and methods 4 to 7 with even v; the
      // rest leave SITES at its default.
      if (catalyst) s.sets.push_back({"SITES", "1,2"});
      // The row is complete only after the sites have been added, so the move comes last.
      out.push_back(std::move(s));
    }
  // Of the 32 rows returned, 12 have polymer in the feed and 16 have catalyst. Reverse flow, the
  // viscosity correction and the flash option are not set in any of them and stay at the block's
  // defaults, as ReliefBlockSettings varies those.
  return out;
}

// The adsorption-limited kinetics over NR, NTERM, each basis (and one that names no equation),
// TOTERM, USERHOR, RPHASE and KBASE: two reactions a row, so that every pair of values meets; the
// water component only in the first four rows, so that a molality meets it and goes without it.
// The custom set over its bases.
std::vector<Setting> KineticsSettings() {
  // The first number of each reaction in the table below is an index into this list, so the order
  // is part of that table: 3 means Molality and 6 means Mole gamma. A basis added at the end is
  // picked up by the CUSTOMREACTION loop further down, but reaches LHHW only when a row of the
  // table uses its index.
  const char* const bases[] = {"Mole fraction",    "Mass fraction",      "Molarity",  "Molality",
                               "Partial pressure", "Mass concentration", "Mole gamma"};
  // One reaction of an LHHW row, filled by position from the table below.
  struct Reaction {
    // The first field is an index into bases, from 0 to 6. The other three are flags of 0 or 1:
    // the first two become Yes or No, and vapour chooses between V and L. All four are plain ints,
    // so swapping two columns in the table compiles without complaint and silently changes what is
    // covered.
    int basis, toterm, userhor, vapour;
  };
  // One LHHW container: two reactions, followed by the two values that hold for the container as a
  // whole.
  struct Row {
    // The size matches both the NR of 2 set for each row and the loop over k below; the three have
    // to change together.
    Reaction r[2];
    // NTERM is passed on among the ordinary settings, while KBASE goes into the separate last list
    // of the Setting.
    int nterm, kbase;
  };
  // The first four rows have NTERM 0 and the last four NTERM 2, and each half uses all seven
  // bases. Every basis also meets both values of TOTERM, USERHOR, RPHASE and KBASE: Molality,
  // index 3, appears as {3, 1, 0, 0} with KBASE 0 and as {3, 0, 1, 1} with KBASE 1. The first and
  // last rows are the only ones that pair NTERM 0 with KBASE 1 and NTERM 2 with KBASE 0. Changing
  // a single digit can therefore lose a pair, and the whole table should be checked again after an
  // edit.
  const Row rows[] = {{{{0, 0, 0, 1}, {1, 0, 1, 0}}, 0, 1}, {{{2, 0, 1, 1}, {3, 1, 0, 0}}, 0, 0},
                      {{{4, 1, 0, 0}, {5, 1, 0, 1}}, 0, 0}, {{{6, 0, 1, 1}, {0, 1, 1, 1}}, 0, 0},
                      {{{1, 1, 1, 0}, {2, 1, 0, 0}}, 2, 1}, {{{3, 0, 1, 1}, {4, 0, 1, 1}}, 2, 1},
                      {{{5, 0, 1, 0}, {6, 1, 0, 0}}, 2, 1}, {{{0, 0, 0, 0}, {1, 1, 0, 1}}, 2, 0}};
  // Used for the two flags that are spelled Yes and No; the phase flag has its own spelling below.
  auto yes = [](int bit) { return bit ? "Yes" : "No"; };
  // Collects 18 rows in all: 8 from the table, 2 of LHHW without reactions, and 8 of
  // CUSTOMREACTION.
  std::vector<Setting> out;
  // Counts the rows of the table, because the range-based loop gives no index and the choice of
  // components depends on the row's position.
  int i = 0;
  // The order of the rows matters, as the first four are the ones that get the water component.
  for (const Row& row : rows) {
    // The counter is compared before it is raised, so rows 0 to 3 get Water and rows 4 to 7 get A,
    // B and C. Molality stands once in each half, in the second and the sixth row, and so runs
    // both with and without water. The empty braces hold the place of the connections, so that
    // KBASE falls into the fifth list, the one the listed condenser rows use for CHEMISTRY and
    // TRUE-COMP, and not among the settings.
    Setting s{"LHHW", {{"NR", "2"}, {"NTERM", std::to_string(row.nterm)}},
              i++ < 4 ? std::vector<std::string>{"A", "Water"} : std::vector<std::string>{"A", "B", "C"},
              {},
              {{"KBASE", std::to_string(row.kbase)}}};
    // Adds the settings that belong to a single reaction. They follow NR and NTERM in the list,
    // and the listed POWERLAW rows put NR ahead of their indexed names in the same way.
    for (int k = 0; k < 2; ++k) {
      // The options are indexed from 1 while the array counts from 0, so k = 0 yields the suffix
      // (1) and k = 1 the suffix (2). Both lie within the NR of 2 set above.
      const std::string at = "(" + std::to_string(k + 1) + ")";
      // A reference is enough, since the table outlives the loop and the strings made from it are
      // separate.
      const Reaction& r = row.r[k];
      // For the second reaction of the second row, {3, 1, 0, 0}, this adds CBASIS(2) as Molality,
      // TOTERM(2) as Yes, USERHOR(2) as No and RPHASE(2) as L. Both phase letters are written out,
      // so no reaction here depends on the default of RPHASE.
      s.sets.insert(s.sets.end(), {{"CBASIS" + at, bases[r.basis]},
                                   {"TOTERM" + at, yes(r.toterm)},
                                   {"USERHOR" + at, yes(r.userhor)},
                                   {"RPHASE" + at, r.vapour ? "V" : "L"}});
    }
    // Done after the loop over the reactions, once all eight indexed settings are in the row.
    out.push_back(std::move(s));
  }
  // The empty case: with NR at 0 there is no reaction to index, so no CBASIS(1) or similar name is
  // set. NTERM and KBASE are still given, to run the container with terms but without reactions.
  out.push_back({"LHHW", {{"NR", "0"}, {"NTERM", "2"}}, {"A", "B"}, {}, {{"KBASE", "1"}}});
  // The same empty case with NTERM and KBASE both at 0 and a single component, so that neither
  // reactions nor terms are left.
  out.push_back({"LHHW", {{"NR", "0"}, {"NTERM", "0"}}, {"A"}, {}, {{"KBASE", "0"}}});
  // CUSTOMREACTION takes one CBASIS without an index, for the whole set, so the bases cannot be
  // paired two to a row as they are for LHHW, and each needs a row of its own. All seven rows
  // include Water, placed between the other two components and not at either end.
  for (const char* basis : bases) out.push_back({"CUSTOMREACTION", {{"NR", "2"}, {"CBASIS", basis}}, {"A", "Water", "B"}});
  // Completes the loop above, where Molality ran with Water present: here it runs without it, and
  // with one reaction in place of two.
  out.push_back({"CUSTOMREACTION", {{"NR", "1"}, {"CBASIS", "Molality"}}, {"A", "B"}});
  // The rows come out in a fixed order, the LHHW ones first and the CUSTOMREACTION ones after
  // them, and each call builds them anew.
  return out;
}

}  // namespace conformance
