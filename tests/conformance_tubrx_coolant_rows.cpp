// The lumped coolant's conformance rows: every flow arrangement over both driving forces and
// every phase type, on one, two and five cells.
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_tubrx_coolant_rows {

std::vector<Setting> LumpedCoolants() {
  std::vector<Setting> rows;
  for (const char* arrangement : {"Adiabatic", "Co-Cool", "Counter-Cool", "TCool-Spec"})
    for (const char* force : {"LMTD", "Point"})
      for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid", "Solid-Only"})
        for (const char* cells : {"1", "2", "5"})
          rows.push_back({"TUBRX_COOLANT",
                          {{"NPTS", cells}, {"CTYPE", arrangement}, {"TEMPDIFFMODEL", force}, {"CVALIDPHASES", phases}},
                          {"A", "B", "C"}});
  return rows;
}

const Rows kRows{LumpedCoolants};

}  // namespace conformance_tubrx_coolant_rows
}  // namespace

}  // namespace conformance
