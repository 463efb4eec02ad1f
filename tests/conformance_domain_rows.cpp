// The domains' conformance rows: each alone over every method, on one, two and three sections,
// with and without smoothing; the distribution's rows reach them only as its XDOMAIN.
#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_domain_rows {

std::vector<Setting> Domains() {
  std::vector<Setting> rows;
  for (const char* domain : {"DOMAINREV", "LENGTHDOMAINREV"})
    for (const char* method : {"BFD1", "BFD2", "FFD1", "FFD2", "CFD2", "CFD4", "UBFD4", "OCFE2", "OCFE3", "OCFE4"})
      for (const char* sections : {"1", "2", "3"})
        for (const char* smoothing : {"Yes", "No"})
          rows.push_back(
              {domain, {{"DISCRETIZATIONMETHOD", method}, {"NUMSECTIONS", sections}, {"USESMOOTHING", smoothing}}});
  return rows;
}

const Rows kRows{Domains};

}  // namespace conformance_domain_rows
}  // namespace

}  // namespace conformance
