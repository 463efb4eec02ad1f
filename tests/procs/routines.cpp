// Routines of the tests' own procedure library. They follow the entry contract of the real ones
// (inputs and outputs at their offsets, counted in words from 1; failure flag cleared on success;
// derivatives by output row and input column on a call of type 4) and keep a log of their calls
// that the tests read.
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "catalogue_lists.h"
#include "recorder.h"

#define EXPORT extern "C" __attribute__((visibility("default")))
#define ROUTINE(NAME)                                                                                   \
  EXPORT void NAME(double* in, int* inDims, double* out, int* outDims, int* inOffsets, int* outOffsets, \
                   int* ifail, int*, double*, int*, double* derivatives, int* nOut, int* nInColumns, int* type)

// The compatibility level the library serves.
EXPORT int ProcedureLibraryLevel() { return 2; }

namespace {
constexpr int kWithDerivatives = 4;
struct Log {
  int calls = 0;
  int lastType = -1;
  std::vector<double> linearInputs;  // every input column of every call of WV55IF_tlin
  std::string lastText;
};
Log g_log;
std::vector<RecordedCall> g_records;

void Note(int type) {
  ++g_log.calls;
  g_log.lastType = type;
}
}  // namespace

EXPORT int TestProcsCalls() { return g_log.calls; }
EXPORT int TestProcsLastType() { return g_log.lastType; }
EXPORT int TestProcsLinearInputs(const double** values) {
  *values = g_log.linearInputs.data();
  return static_cast<int>(g_log.linearInputs.size());
}
EXPORT const char* TestProcsLastText() { return g_log.lastText.c_str(); }
EXPORT void TestProcsReset() {
  g_log = Log();
  g_records.clear();
}

// y = a / b, with its derivatives; b = 0 is a failure.
ROUTINE(WV55IF_tquot) {
  (void)inDims, (void)outDims, (void)nOut, (void)nInColumns;
  Note(*type);
  const double a = in[inOffsets[0] - 1], b = in[inOffsets[1] - 1];
  if (b == 0.0) return;
  out[outOffsets[0] - 1] = a / b;
  if (*type == kWithDerivatives) {
    derivatives[0] = 1.0 / b;
    derivatives[1] = -a / (b * b);
  }
  *ifail = 0;
}

// Output k is (k + 1) times the sum of (m + 1) x_m over the input columns, all of them reals.
ROUTINE(WV55IF_tlin) {
  (void)inDims, (void)outDims, (void)derivatives;
  Note(*type);
  double sum = 0.0;
  for (int m = 0; m < *nInColumns; ++m) {
    const double x = in[inOffsets[0] - 1 + m];
    g_log.linearInputs.push_back(x);
    sum += (m + 1) * x;
  }
  for (int k = 0; k < *nOut; ++k) out[outOffsets[0] - 1 + k] = (k + 1) * sum;
  *ifail = 0;
}

// Inputs: a real x and an integer k. Every output element j is x (j + 1) + k.
ROUTINE(WV55IF_tarr) {
  (void)inDims, (void)outDims, (void)nInColumns, (void)derivatives;
  Note(*type);
  const double x = in[inOffsets[0] - 1];
  int k;
  std::memcpy(&k, in + inOffsets[1] - 1, sizeof k);
  for (int j = 0; j < *nOut; ++j) out[outOffsets[0] - 1 + j] = x * (j + 1) + k;
  *ifail = 0;
}

// Inputs: a text and a real x. y = x + the characters of the text slot up to its first NUL.
ROUTINE(WV55IF_ttext) {
  (void)inDims, (void)outDims, (void)nOut, (void)nInColumns, (void)derivatives;
  Note(*type);
  const char* slot = reinterpret_cast<const char*>(in + inOffsets[0] - 1);
  g_log.lastText.assign(slot, strnlen(slot, 40));
  out[outOffsets[0] - 1] = in[inOffsets[1] - 1] + static_cast<double>(g_log.lastText.size());
  *ifail = 0;
}

// Inputs a, b, c; y = b. The routine sets a to 2 b and c to -1 in the buffer.
ROUTINE(WV55IF_tchange) {
  (void)inDims, (void)outDims, (void)nOut, (void)nInColumns, (void)derivatives;
  Note(*type);
  const double b = in[inOffsets[1] - 1];
  in[inOffsets[0] - 1] = 2.0 * b;
  in[inOffsets[2] - 1] = -1.0;
  out[outOffsets[0] - 1] = b;
  *ifail = 0;
}

// y = the sum of the real inputs; any input above 100 makes the routine fail, a first input below
// -100 makes it return a value that is not a number.
ROUTINE(WV55IF_tfail) {
  (void)inDims, (void)outDims, (void)nOut, (void)derivatives;
  Note(*type);
  double sum = 0.0;
  for (int m = 0; m < *nInColumns; ++m) {
    const double x = in[inOffsets[0] - 1 + m];
    if (x > 100.0) return;
    sum += x;
  }
  out[outOffsets[0] - 1] = in[inOffsets[0] - 1] < -100.0 ? std::nan("") : sum;
  *ifail = 0;
}

// Stand-ins for the routines of the procedure catalogue, each under its entry name and reading
// its own argument kinds and dimensions from the catalogue's rows.
namespace {
struct Shape {
  int nin, nout;
  vq_catalogue::List types, dims;
};

namespace shapes {
using namespace vq_catalogue::notation;
#define X(NAME, LIB, ENTRY, NIN, NOUT, NDIM, COMPAT, OWN, ALWAYS, LIST, PRE, POST, TYPES, DIMS, VARS) \
  constexpr Shape NAME{NIN, NOUT, TYPES, DIMS};
#include "catalogue.def"
#undef X
}  // namespace shapes

// Sizes of the dimension entries of arguments [from, to) of a shape.
int SizesOf(const Shape& s, int from, int to) {
  int n = 0;
  for (int i = from; i < to; ++i) n += s.dims.codes[i];
  return n;
}

void Record(const char* entry, const Shape& s, double* in, int* inDims, double* out, int* outDims, int* inOffsets,
            int* outOffsets, int* ifail, double* derivatives, int* nOut, int* nInColumns, int* type) {
  Note(*type);
  RecordedCall c{entry, *type, *nOut, *nInColumns, {}, {}, {}, {}, {}};
  c.inputSizes.assign(inDims, inDims + SizesOf(s, 0, s.nin));
  c.outputSizes.assign(outDims, outDims + SizesOf(s, s.nin, s.nin + s.nout));
  c.inputOffsets.assign(inOffsets, inOffsets + s.nin);
  c.outputOffsets.assign(outOffsets, outOffsets + s.nout);
  c.inputWords.assign(in, in + outOffsets[0] - 1);
  // The real input columns: a scalar is one column, an array one per element.
  std::vector<bool> real;
  double sum = 0.0;
  const int* size = inDims;
  for (int i = 0; i < s.nin; ++i) {
    long n = 1;
    for (int d = 0; d < s.dims.codes[i]; ++d) n *= *size++;
    for (long e = 0; e < n; ++e) {
      real.push_back(s.types.codes[i] == 4);
      if (real.back()) sum += in[inOffsets[i] - 1 + e];
    }
  }
  for (int j = 0; j < *nOut; ++j) out[outOffsets[0] - 1 + j] = (j + 1) * sum;
  if (*type == kWithDerivatives)
    for (int j = 0; j < *nOut; ++j)
      for (int m = 0; m < *nInColumns; ++m)
        derivatives[j * *nInColumns + m] = m < static_cast<int>(real.size()) && real[static_cast<std::size_t>(m)] ? j + 1 : 0;
  g_records.push_back(std::move(c));
  *ifail = 0;
}
}  // namespace

const std::vector<RecordedCall>& TestProcsRecords() { return g_records; }

#define X(NAME, LIB, ENTRY, ...)                                                                                   \
  EXPORT void Catalogue_##NAME(double* in, int* inDims, double* out, int* outDims, int* inOffsets, int* outOffsets, \
                               int* ifail, int*, double*, int*, double* derivatives, int* nOut, int* nInColumns,     \
                               int* type) __asm__(ENTRY);                                                           \
  void Catalogue_##NAME(double* in, int* inDims, double* out, int* outDims, int* inOffsets, int* outOffsets,         \
                        int* ifail, int*, double*, int*, double* derivatives, int* nOut, int* nInColumns, int* type) { \
    Record(ENTRY, shapes::NAME, in, inDims, out, outDims, inOffsets, outOffsets, ifail, derivatives, nOut,          \
           nInColumns, type);                                                                                        \
  }
#include "catalogue.def"
#undef X
