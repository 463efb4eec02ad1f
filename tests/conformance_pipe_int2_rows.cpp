// The second discretised pipe's conformance rows: every phase text it knows and one it does not,
// each start stage, flow driven or reversible, the momentum options, one and four elements; the
// heat options of the wall at one and four elements; the reverse-flow switches apart; polymer
// properties; the fitted length or not; no components; the property sources by the phases, with
// and without polymer.
#include <string>
#include <utility>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_pipe_int2_rows {

const char* const kPhases[] = {"Vapor-Only",   "Liquid-Only",           "Liquid-FreeWater",   "Vapor-Liquid",
                               "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Liquid-Liquid"};
const char* const kStages[] = {"No", "Stage1", "Stage2", "Stage3"};
// MOMCALC, MOMTYPE; the other two pairs matter only where the balances are built.
const char* const kMomentum[][2] = {{"Homogeneous", "Dynamic"}, {"Separated", "Steady"}};
const char* const kCrossedMomentum[][2] = {{"Homogeneous", "Steady"}, {"Separated", "Dynamic"}};
// HTOPT, HTSPEC, HFLUX, EQHEATCAP: every duty statement, with and without a wall balance.
const char* const kHeat[][4] = {{"Thermal", "Yes", "Yes", "Yes"},  {"Thermal", "Yes", "No", "No"},
                                {"Thermal", "No", "Yes", "No"},    {"Thermal", "No", "No", "Yes"},
                                {"Thermal", "Yes", "No", "Yes"},   {"Thermal", "Yes", "Yes", "No"},
                                {"Thermal", "No", "Yes", "Yes"},   {"Adiabatic", "Yes", "Yes", "Yes"},
                                {"Constant temperature", "No", "No", "No"},
                                {"Linear temperature profile", "No", "Yes", "No"}};
// A wall balance needs two elements: one is refused.
bool Refused(const char* const (&heat)[4], const char* npts) {
  return std::string(npts) == "1" && std::string(heat[0]) == "Thermal" && std::string(heat[1]) == "Yes" &&
         std::string(heat[3]) == "Yes";
}

std::vector<Setting> PipeInt2Settings() {
  std::vector<Setting> rows;
  for (const char* phases : kPhases)
    for (const char* stage : kStages)
      for (const char* reversible : {"false", "true"})
        for (const auto& momentum : kMomentum)
          for (const char* npts : {"1", "4"})
            rows.push_back({"PIPE_INT2",
                            {{"VALIDPHASES", phases}, {"INITIALIZE", stage}, {"GLOBALRFLOW", reversible},
                             {"PDRIVEN", reversible}, {"MOMCALC", momentum[0]}, {"MOMTYPE", momentum[1]},
                             {"NPTS", npts}},
                            {"A", "B"}});
  for (const char* phases : kPhases)
    for (const char* reversible : {"false", "true"})
      for (const auto& momentum : kCrossedMomentum)
        rows.push_back({"PIPE_INT2",
                        {{"VALIDPHASES", phases}, {"INITIALIZE", "No"}, {"GLOBALRFLOW", reversible},
                         {"PDRIVEN", reversible}, {"MOMCALC", momentum[0]}, {"MOMTYPE", momentum[1]}, {"NPTS", "4"}},
                        {"A", "B"}});
  for (const auto& heat : kHeat)
    for (const char* npts : {"1", "4"})
      if (!Refused(heat, npts))
        rows.push_back({"PIPE_INT2",
                        {{"HTOPT", heat[0]}, {"HTSPEC", heat[1]}, {"HFLUX", heat[2]}, {"EQHEATCAP", heat[3]}, {"NPTS", npts}},
                        {"A", "B"}});
  // Reverse flow in a pipe that is not pressure driven, and pressure driven alone.
  for (const auto& [reversible, pdriven] : {std::pair{"true", "false"}, std::pair{"false", "true"}})
    rows.push_back({"PIPE_INT2",
                    {{"GLOBALRFLOW", reversible}, {"PDRIVEN", pdriven}, {"INITIALIZE", "No"}, {"NPTS", "4"}},
                    {"A", "B"}});
  for (const char* phases : kPhases)
    rows.push_back({"PIPE_INT2", {{"VALIDPHASES", phases}, {"POLYMERPROP", "Yes"}, {"NPTS", "4"}}, {"A", "B"}});
  // The property sources with and without polymer (two segments of the polymer A), each flow
  // form and a start stage that states the balances or one that does not.
  const char* const users[][2] = {{"No", "No"}, {"Yes", "No"}, {"no", "yes"}};
  for (const char* phases : kPhases)
    for (const char* polymer : {"No", "Yes"})
      for (const auto& user : users)
        for (const char* reversible : {"false", "true"})
          for (const char* stage : {"No", "Stage1"})
            rows.push_back({"PIPE_INT2",
                            {{"VALIDPHASES", phases}, {"POLYMERPROP", polymer}, {"PROPUSER_LIQVISC", user[0]},
                             {"PROPUSER_VAPVISC", user[1]}, {"GLOBALRFLOW", reversible}, {"PDRIVEN", reversible},
                             {"INITIALIZE", stage}, {"MOMCALC", "Separated"}, {"NPTS", "2"}},
                            {"A", "B"},
                            {},
                            {{"POLYMER", "A"}, {"SEGMENTS", "S1,S2"}}});
  for (const char* fitted : {"No", "yes"})
    rows.push_back({"PIPE_INT2", {{"FITCALC", fitted}, {"NPTS", "4"}}, {"A", "B"}});
  rows.push_back({"PIPE_INT2", {{"NPTS", "3"}}, {}});
  return rows;
}

const Rows kRows{PipeInt2Settings};

}  // namespace conformance_pipe_int2_rows
}  // namespace

}  // namespace conformance
