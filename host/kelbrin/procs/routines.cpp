// Routines of the standard model library's procedures. Each reads its inputs at their offsets in
// the argument buffer and writes its outputs at theirs (offsets count words from 1), clears the
// failure flag on success, and on a call with derivatives (type 4) fills one row per output of
// derivatives by input column.
#define ROUTINE extern "C" __attribute__((visibility("default"))) void

// The compatibility level the library serves.
extern "C" __attribute__((visibility("default"))) int ProcedureLibraryLevel() { return 2; }

namespace {
constexpr int kWithDerivatives = 4;
}

// y = min(max(x, lower), upper); limits out of order are a failure.
ROUTINE WV55IF_splimit(double* in, int*, double* out, int*, int* inOffsets, int* outOffsets, int* ifail, int*, double*,
                       int*, double* derivatives, int*, int*, int* type) {
  const double x = in[inOffsets[0] - 1], lower = in[inOffsets[1] - 1], upper = in[inOffsets[2] - 1];
  if (lower > upper) return;
  double& y = out[outOffsets[0] - 1];
  int active = 0;  // the input that y follows
  y = x;
  if (x < lower) y = lower, active = 1;
  if (x > upper) y = upper, active = 2;
  if (*type == kWithDerivatives)
    for (int m = 0; m < 3; ++m) derivatives[m] = m == active ? 1.0 : 0.0;
  *ifail = 0;
}
