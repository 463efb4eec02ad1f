// The discretised pipe's conformance rows: every phase text it knows, one in other letter case and
// one it does not know, at 2 and 10 elements, against each case of the heat options, and one run
// with no components.
#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_pipe_int_rows {

const char* const kPhases[] = {"Vapor-Only",   "Liquid-Only",         "Vapor-Liquid",
                               "Vapor-Liquid-Liquid", "vapor-liquid", "Liquid-FreeWater"};
// HTOPT, HTSPEC, HFLUX: the three equations of the thermal case, its limiter case, nothing, and
// the limiter alone for the other options.
const char* const kHeat[][3] = {{"Thermal", "Yes", "Yes"},  {"Thermal", "Yes", "No"},
                                {"Thermal", "No", "Yes"},   {"Thermal", "No", "No"},
                                {"Adiabatic", "Yes", "Yes"}, {"Constant temperature", "No", "No"},
                                {"Linear temperature profile", "No", "Yes"}};

std::vector<Setting> PipeIntSettings() {
  std::vector<Setting> rows;
  for (const char* phases : kPhases)
    for (const char* npts : {"2", "10"})
      for (const auto& heat : kHeat)
        rows.push_back({"PIPE_INT",
                        {{"VALIDPHASES", phases}, {"NPTS", npts}, {"HTOPT", heat[0]}, {"HTSPEC", heat[1]},
                         {"HFLUX", heat[2]}, {"PDRIVEN", "true"}},
                        {"A", "B", "C"}});
  rows.push_back({"PIPE_INT", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"NPTS", "3"}}, {}});
  return rows;
}

const Rows kRows{PipeIntSettings};

}  // namespace conformance_pipe_int_rows
}  // namespace

}  // namespace conformance
