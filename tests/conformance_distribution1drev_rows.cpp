// The reversible distribution's conformance rows: every method on its own default domain of one,
// two and three sections, with no, first and second derivatives, with and without integrals, with
// and without smoothing.
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_distribution1drev_rows {

std::vector<Setting> Distributions() {
  std::vector<Setting> rows;
  for (const char* method : {"BFD1", "BFD2", "FFD1", "FFD2", "CFD2", "CFD4", "UBFD4", "OCFE2", "OCFE3", "OCFE4"})
    for (const char* sections : {"1", "2", "3"})
      for (const char* order : {"0", "1", "2"})
        for (const char* integrals : {"None", "idx"})
          for (const char* smoothing : {"Yes", "No"})
            rows.push_back({"DISTRIBUTION1DREV",
                            {{"XDOMAIN.DISCRETIZATIONMETHOD", method},
                             {"XDOMAIN.NUMSECTIONS", sections},
                             {"HIGHESTORDERXDERIVATIVEUSED", order},
                             {"INTEGRALS", integrals},
                             {"XDOMAIN.USESMOOTHING", smoothing}}});
  return rows;
}

const Rows kRows{Distributions};

}  // namespace conformance_distribution1drev_rows
}  // namespace

}  // namespace conformance
