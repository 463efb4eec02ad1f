// Routines of the standard model library's procedures. Each reads its inputs at their offsets in
// the argument buffer and writes its outputs at theirs (offsets count words from 1), clears the
// failure flag on success, and on a call with derivatives (type 4) fills one row per output of
// derivatives by input column.
#include <cmath>
#include <strings.h>

#define ROUTINE extern "C" __attribute__((visibility("default"))) void
#define ARGUMENTS                                                                                      \
  double *in, int *inDims, double *out, int *, int *inOffsets, int *outOffsets, int *ifail, int *, double *, \
      int *, double *derivatives, int *, int *nInColumns, int *type

// The compatibility level the library serves: 4, which the NC solids' procedures need.
extern "C" __attribute__((visibility("default"))) int ProcedureLibraryLevel() { return 4; }

namespace {
constexpr int kWithDerivatives = 4;

// The heat capacities of the stand-in: each component of a phase adds a + b T (T absolute, in K)
// in proportion to its mole fraction, so every result is linear in its inputs. The vapour is an
// ideal gas; the pressure changes nothing.
struct Linear {
  double a, b;
};
constexpr double kCelsiusZero = 273.15;
constexpr double kGasConstant = 8.314;  // kJ/kmol/K
constexpr Linear kVapourCp{29.0, 0.01};
constexpr Linear kVapourCv{kVapourCp.a - kGasConstant, kVapourCp.b};
constexpr Linear kLiquidCp{50.0, 0.1};
constexpr double kSegmentCp = 0.5;  // what each unit of segment flow adds to the liquid's
// Viscosities (cP) in the same form: the vapour's rises with temperature, the liquid's falls;
// segment flow thickens a liquid that holds polymer.
constexpr Linear kVapourViscosity{0.008, 3.0e-5};
constexpr Linear kLiquidViscosity{2.0, -0.004};
constexpr double kSegmentViscosity = 0.2;
// Liquid molar densities (kmol/m3), falling with temperature; segment flow makes a polymer-bearing
// liquid denser.
constexpr Linear kLiquidDensity{20.0, -0.02};
constexpr double kSegmentDensity = 0.05;
constexpr double kComponentWeight = 30.0;  // every component's molar weight, kg/kmol
constexpr double kSteadyState = 0.0;       // the solution mode the stand-in always runs in

// a + b T weighted by the n mole fractions x; with a row, its derivatives by the input columns of
// T (0), P (1) and the fractions (2 on).
void Mixture(const Linear& c, double t, const double* x, int n, double* value, double* row) {
  const double per = c.a + c.b * (t + kCelsiusZero);
  double sum = 0.0;
  for (int k = 0; k < n; ++k) sum += x[k];
  *value = per * sum;
  if (row) {
    row[0] = c.b * sum;
    row[1] = 0.0;
    for (int k = 0; k < n; ++k) row[2 + k] = per;
  }
}

void StateProperty(const Linear& c, const double* in, const int* inDims, double* out, const int* inOffsets,
                   const int* outOffsets, int* ifail, double* derivatives, const int* type) {
  const int n = inDims[0];
  Mixture(c, in[inOffsets[0] - 1], in + inOffsets[2] - 1, n, &out[outOffsets[0] - 1],
          *type == kWithDerivatives ? derivatives : nullptr);
  *ifail = 0;
}

// A liquid property with the polymer's share: the mixture's c plus perSegment for each unit of
// segment flow (inputs T, P, fractions, zeroth moment, segment flows, second moment).
void PolymerLiquid(const Linear& c, double perSegment, const double* in, const int* inDims, double* out,
                   const int* inOffsets, const int* outOffsets, int* ifail, double* derivatives, const int* nInColumns,
                   const int* type) {
  const int n = inDims[0], segments = inDims[1];
  double* row = *type == kWithDerivatives ? derivatives : nullptr;
  double& y = out[outOffsets[0] - 1];
  Mixture(c, in[inOffsets[0] - 1], in + inOffsets[2] - 1, n, &y, row);
  const double* flows = in + inOffsets[4] - 1;
  for (int s = 0; s < segments; ++s) y += perSegment * flows[s];
  if (row) {
    for (int m = 2 + n; m < *nInColumns; ++m) row[m] = 0.0;
    for (int s = 0; s < segments; ++s) row[2 + n + 1 + s] = perSegment;
  }
  *ifail = 0;
}
}  // namespace

// y = min(max(x, lower), upper); limits out of order are a failure.
ROUTINE WV55IF_splimit(ARGUMENTS) {
  const double x = in[inOffsets[0] - 1], lower = in[inOffsets[1] - 1], upper = in[inOffsets[2] - 1];
  (void)inDims, (void)nInColumns;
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

// y = x.
ROUTINE WV55IF_spcopy1(ARGUMENTS) {
  (void)inDims, (void)nInColumns;
  out[outOffsets[0] - 1] = in[inOffsets[0] - 1];
  if (*type == kWithDerivatives) derivatives[0] = 1.0;
  *ifail = 0;
}

// Heat capacities from temperature, pressure and the phase's mole fractions.
ROUTINE WV55IF_spcpv(ARGUMENTS) {
  (void)nInColumns;
  StateProperty(kVapourCp, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, type);
}

ROUTINE WV55IF_spcvv(ARGUMENTS) {
  (void)nInColumns;
  StateProperty(kVapourCv, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, type);
}

ROUTINE WV55IF_spcpl(ARGUMENTS) {
  (void)nInColumns;
  StateProperty(kLiquidCp, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, type);
}

// The liquid's heat capacity with the polymer's share: each unit of segment flow adds kSegmentCp.
// The moments take no part in this stand-in; their columns hold zeros.
ROUTINE WV55IF_spcplp(ARGUMENTS) {
  PolymerLiquid(kLiquidCp, kSegmentCp, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, nInColumns, type);
}

// The viscosity of a liquid that holds polymer, from the inputs of its heat capacity.
ROUTINE WV55IF_spvisclp(ARGUMENTS) {
  PolymerLiquid(kLiquidViscosity, kSegmentViscosity, in, inDims, out, inOffsets, outOffsets, ifail, derivatives,
                nInColumns, type);
}

// The molar density of a liquid that holds polymer, from the same inputs.
ROUTINE WV55IF_spdenslp(ARGUMENTS) {
  PolymerLiquid(kLiquidDensity, kSegmentDensity, in, inDims, out, inOffsets, outOffsets, ifail, derivatives,
                nInColumns, type);
}

// The solution mode: always steady state here; no inputs, so no derivatives.
ROUTINE WV55IF_spsolmode(ARGUMENTS) {
  (void)in, (void)inDims, (void)inOffsets, (void)derivatives, (void)nInColumns, (void)type;
  out[outOffsets[0] - 1] = kSteadyState;
  *ifail = 0;
}

// The mixture's molar weight: kComponentWeight for each unit of mole fraction.
ROUTINE WV55IF_spmolweight(ARGUMENTS) {
  (void)nInColumns;
  const int n = inDims[0];
  const double* z = in + inOffsets[0] - 1;
  double& y = out[outOffsets[0] - 1];
  y = 0.0;
  for (int k = 0; k < n; ++k) y += kComponentWeight * z[k];
  if (*type == kWithDerivatives)
    for (int k = 0; k < n; ++k) derivatives[k] = kComponentWeight;
  *ifail = 0;
}


// Liquid activity coefficients: the stand-in's liquid is an ideal solution, so every coefficient
// is 1 whatever the state, and no derivative is other than 0.
ROUTINE WV55IF_spgammal(ARGUMENTS) {
  (void)in, (void)inOffsets;
  const int n = inDims[0];
  for (int k = 0; k < n; ++k) out[outOffsets[0] - 1 + k] = 1.0;
  if (*type == kWithDerivatives)
    for (int k = 0; k < n * *nInColumns; ++k) derivatives[k] = 0.0;
  *ifail = 0;
}

// The same arguments with the number of components of the caller's list named (0 without a list).
#define LISTED_ARGUMENTS                                                                                   \
  double *in, int *inDims, double *out, int *outDims, int *inOffsets, int *outOffsets, int *ifail,          \
      int *listSize, double *, int *, double *derivatives, int *, int *nInColumns, int *type

namespace {
// Liquid mass density (kg/m3) and surface tension (N/m), both falling with temperature.
constexpr Linear kLiquidMassDensity{1150.0, -0.5};
constexpr Linear kSurfaceTension{0.12, -2.0e-4};
// Liquid molar enthalpy (kJ/kmol), zero at 25 C with a heat capacity of 75; liquid thermal
// conductivity (W/m/K), rising with temperature as water's does below its maximum.
constexpr Linear kLiquidEnthalpy{-75.0 * 298.15, 75.0};
constexpr Linear kLiquidConductivity{0.2, 1.3e-3};
}  // namespace

// The molar weight of each component of the list, kComponentWeight each. An output that is not
// one per component of the list fails the call.
ROUTINE WV55IF_spmolweights(LISTED_ARGUMENTS) {
  (void)in, (void)inDims, (void)inOffsets, (void)derivatives, (void)nInColumns, (void)type;
  const int n = outDims[0];
  if (n != *listSize) return;
  for (int k = 0; k < n; ++k) out[outOffsets[0] - 1 + k] = kComponentWeight;
  *ifail = 0;
}

// The liquid's mass density, falling with temperature; fractions over the caller's list.
ROUTINE WV55IF_spdensml(LISTED_ARGUMENTS) {
  (void)outDims, (void)nInColumns;
  if (inDims[0] != *listSize) return;
  StateProperty(kLiquidMassDensity, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, type);
}

// The liquid's molar density, falling with temperature; fractions over the caller's list.
ROUTINE WV55IF_spdensl(LISTED_ARGUMENTS) {
  (void)outDims, (void)nInColumns;
  if (inDims[0] != *listSize) return;
  StateProperty(kLiquidDensity, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, type);
}

// The molar weight of each segment the caller names, kComponentWeight each; no inputs.
ROUTINE WV55IF_spmolweightsseg(LISTED_ARGUMENTS) {
  (void)in, (void)inDims, (void)inOffsets, (void)listSize, (void)derivatives, (void)nInColumns, (void)type;
  for (int k = 0; k < outDims[0]; ++k) out[outOffsets[0] - 1 + k] = kComponentWeight;
  *ifail = 0;
}

namespace {
// Every component's vapour pressure (bar): exp(a - b / T), T absolute.
constexpr Linear kVapourPressure{10.0, 3000.0};
}  // namespace

// The vapour pressure of each component of the list at the one input, the temperature; an output
// that is not one per component of the list fails the call.
ROUTINE WV55IF_spvappressures(LISTED_ARGUMENTS) {
  (void)inDims;
  const int n = outDims[0];
  if (n != *listSize) return;
  const double t = in[inOffsets[0] - 1] + kCelsiusZero;
  const double p = std::exp(kVapourPressure.a - kVapourPressure.b / t);
  for (int k = 0; k < n; ++k) {
    out[outOffsets[0] - 1 + k] = p;
    if (*type == kWithDerivatives) derivatives[k * *nInColumns] = p * kVapourPressure.b / (t * t);
  }
  *ifail = 0;
}

// Viscosities from temperature, pressure and the phase's mole fractions over the caller's list;
// fractions that are not one per component of the list fail the call.
ROUTINE WV55IF_spviscv(LISTED_ARGUMENTS) {
  (void)outDims, (void)nInColumns;
  if (inDims[0] != *listSize) return;
  StateProperty(kVapourViscosity, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, type);
}

ROUTINE WV55IF_spviscl(LISTED_ARGUMENTS) {
  (void)outDims, (void)nInColumns;
  if (inDims[0] != *listSize) return;
  StateProperty(kLiquidViscosity, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, type);
}

namespace {
// The vapour is an ideal gas: kmol/m3 from bar and K.
constexpr double kGasConstantBar = 0.08314;  // m3 bar/kmol/K
// The stand-in's flash: every phase holds the mixture's composition, so the pressure is the
// components' one vapour pressure; the liquid splits evenly into its two phases, and each phase's
// enthalpy is its heat capacity times the temperature, the liquids' less a heat of vaporisation.
constexpr double kVaporisation = 20000.0;  // kJ/kmol
}  // namespace

// The vapour's molar density, P / (R T), whatever its composition over the caller's list.
ROUTINE WV55IF_spdensmv(LISTED_ARGUMENTS) {
  (void)outDims, (void)nInColumns;
  const int n = inDims[0];
  if (n != *listSize) return;
  const double t = in[inOffsets[0] - 1] + kCelsiusZero, p = in[inOffsets[1] - 1];
  out[outOffsets[0] - 1] = p / (kGasConstantBar * t);
  if (*type == kWithDerivatives) {
    derivatives[0] = -p / (kGasConstantBar * t * t);
    derivatives[1] = 1.0 / (kGasConstantBar * t);
    for (int k = 0; k < n; ++k) derivatives[2 + k] = 0.0;
  }
  *ifail = 0;
}

// The flash of T, VF and Z (the rigour text read by no stand-in): P, Y, X1, X2, LF2, HV, HL1,
// HL2. Compositions that are not one per component of the list fail the call.
ROUTINE WV55IF_spflash3tv(LISTED_ARGUMENTS) {
  (void)derivatives, (void)nInColumns, (void)type;
  const int n = inDims[0];
  if (n != *listSize || outDims[0] != n || outDims[1] != n || outDims[2] != n) return;
  const double t = in[inOffsets[0] - 1], vf = in[inOffsets[1] - 1];
  const double* z = in + inOffsets[2] - 1;
  auto at = [&](int output) -> double* { return out + outOffsets[output] - 1; };
  *at(0) = std::exp(kVapourPressure.a - kVapourPressure.b / (t + kCelsiusZero));
  for (int phase = 1; phase <= 3; ++phase)
    for (int k = 0; k < n; ++k) at(phase)[k] = z[k];
  *at(4) = 0.5 * (1.0 - vf);
  *at(5) = kVapourCp.a * t;
  *at(6) = kLiquidCp.a * t - kVaporisation;
  *at(7) = kLiquidCp.a * t - kVaporisation;
  *ifail = 0;
}

// The liquid's molar enthalpy and conductivity, over the caller's list as the viscosities.
ROUTINE WV55IF_spenthl(LISTED_ARGUMENTS) {
  (void)outDims, (void)nInColumns;
  if (inDims[0] != *listSize) return;
  StateProperty(kLiquidEnthalpy, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, type);
}

ROUTINE WV55IF_spcondl(LISTED_ARGUMENTS) {
  (void)outDims, (void)nInColumns;
  if (inDims[0] != *listSize) return;
  StateProperty(kLiquidConductivity, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, type);
}

// The phase term: the flow times its phase factor.
ROUTINE WV55IF_spphasefac(ARGUMENTS) {
  (void)inDims, (void)nInColumns;
  const double flow = in[inOffsets[0] - 1], factor = in[inOffsets[1] - 1];
  out[outOffsets[0] - 1] = flow * factor;
  if (*type == kWithDerivatives) derivatives[0] = factor, derivatives[1] = flow;
  *ifail = 0;
}

// Surface tension from the liquid's fractions, falling with temperature; the vapour's fractions
// take no part in this stand-in (their columns hold zeros). Both arrays are over the list.
ROUTINE WV55IF_spsurftensy(LISTED_ARGUMENTS) {
  (void)outDims;
  const int n = inDims[0];
  if (n != *listSize || inDims[1] != *listSize) return;
  double* row = *type == kWithDerivatives ? derivatives : nullptr;
  if (row)
    for (int m = 0; m < *nInColumns; ++m) row[m] = 0.0;
  Mixture(kSurfaceTension, in[inOffsets[0] - 1], in + inOffsets[2] - 1, n, &out[outOffsets[0] - 1], row);
  *ifail = 0;
}

// Surface tension from one phase's fractions over the caller's list, as the two-phase form reads
// the liquid's.
ROUTINE WV55IF_spsurftens(LISTED_ARGUMENTS) {
  (void)outDims, (void)nInColumns;
  if (inDims[0] != *listSize) return;
  StateProperty(kSurfaceTension, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, type);
}

// The log-mean temperature difference of a process side (in, out) and a medium (in, out); the
// fifth input names the flow direction ("Counter-current" pairs the process inlet with the
// medium outlet). Differences of opposite signs, or a zero one, have no log mean: the call fails.
ROUTINE WV55IF_splmtd(ARGUMENTS) {
  (void)inDims, (void)derivatives, (void)nInColumns, (void)type;
  const double processIn = in[inOffsets[0] - 1], mediumIn = in[inOffsets[1] - 1];
  const double processOut = in[inOffsets[2] - 1], mediumOut = in[inOffsets[3] - 1];
  const char* direction = reinterpret_cast<const char*>(in + inOffsets[4] - 1);
  const bool counter = strncasecmp(direction, "Counter", 7) == 0;
  const double d1 = mediumIn - (counter ? processOut : processIn);
  const double d2 = mediumOut - (counter ? processIn : processOut);
  if (!(d1 * d2 > 0.0)) return;
  out[outOffsets[0] - 1] = std::fabs(d1 - d2) < 1e-12 * std::fabs(d1) ? d1 : (d1 - d2) / std::log(d1 / d2);
  *ifail = 0;
}

namespace {
// The solids of the stand-in: the NC mass enthalpy (kJ/kg) and density (kg/m3) and the CI molar
// enthalpy (kJ/kmol) and density (kmol/m3), each a + b T weighted by the substream's fractions.
// The NC analyses take no part; their columns hold zeros.
constexpr Linear kNcEnthalpy{0.0, 1.0};
constexpr Linear kNcDensity{1500.0, 0.0};
constexpr Linear kCiEnthalpy{0.0, 60.0};
constexpr Linear kCiDensity{40.0, -0.005};

void NcSolid(const Linear& c, const double* in, const int* inDims, double* out, const int* inOffsets,
             const int* outOffsets, int* ifail, double* derivatives, const int* nInColumns, const int* type) {
  double* row = *type == kWithDerivatives ? derivatives : nullptr;
  if (row)
    for (int m = 0; m < *nInColumns; ++m) row[m] = 0.0;
  Mixture(c, in[inOffsets[0] - 1], in + inOffsets[2] - 1, inDims[0], &out[outOffsets[0] - 1], row);
  *ifail = 0;
}
}  // namespace

// The NC solids' mass enthalpy and density: fractions that are not one per component of the
// caller's list fail the call.
ROUTINE WV55IF_spenthmnc(LISTED_ARGUMENTS) {
  (void)outDims;
  if (inDims[0] != *listSize) return;
  NcSolid(kNcEnthalpy, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, nInColumns, type);
}

ROUTINE WV55IF_spdensmnc(LISTED_ARGUMENTS) {
  (void)outDims;
  if (inDims[0] != *listSize) return;
  NcSolid(kNcDensity, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, nInColumns, type);
}

// The CI solids' molar enthalpy and density from temperature, pressure and their mole fractions.
ROUTINE WV55IF_spenthci(LISTED_ARGUMENTS) {
  (void)outDims, (void)nInColumns;
  if (inDims[0] != *listSize) return;
  StateProperty(kCiEnthalpy, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, type);
}

ROUTINE WV55IF_spdensci(LISTED_ARGUMENTS) {
  (void)outDims, (void)nInColumns;
  if (inDims[0] != *listSize) return;
  StateProperty(kCiDensity, in, inDims, out, inOffsets, outOffsets, ifail, derivatives, type);
}

namespace {
// The stand-in's polymerisation kinetics: every quantity decays at first order with the rate
// constant k = kDecay (T + 273.15) / 298.15. The component rates are the mole fractions'
// (on a mass basis through kComponentWeight), each attribute's rate its attribute's.
constexpr double kDecay = 1.0e-3;

// The ranks of a procedure's arguments, and for each output the input it is the rate of.
struct Reactions {
  int nin, nout;
  const int* inRanks;
  const int* outRanks;
  const int* rateOf;
};

long Elements(const int* dims, int rank) {
  long n = 1;
  for (int d = 0; d < rank; ++d) n *= dims[d];
  return n;
}

void Decay(const Reactions& r, const double* in, const int* inDims, double* out, const int* outDims,
           const int* inOffsets, const int* outOffsets, int* ifail) {
  const double k = kDecay * (in[inOffsets[0] - 1] + kCelsiusZero) / 298.15;
  const int* dims = inDims;
  const int* inDimsOf[8] = {};
  for (int i = 0; i < r.nin; ++i) {
    inDimsOf[i] = dims;
    dims += r.inRanks[i];
  }
  dims = outDims;
  for (int o = 0; o < r.nout; ++o) {
    const int from = r.rateOf[o];
    const long n = Elements(dims, r.outRanks[o]);
    // An output that is not the shape of its input is a call the routine cannot serve.
    for (int d = 0; d < r.outRanks[o]; ++d)
      if (dims[d] != inDimsOf[from][d]) return;
    const double scale = o == 0 ? -k * kComponentWeight : -k;
    for (long e = 0; e < n; ++e) out[outOffsets[o] - 1 + e] = scale * in[inOffsets[from] - 1 + e];
    dims += r.outRanks[o];
  }
  *ifail = 0;
}

// Inputs T, P, Z, the attributes, the reaction texts; outputs the component rates, then one rate
// array for each attribute input.
constexpr int kPIn[] = {0, 0, 1, 1, 2, 1}, kPOut[] = {1, 1, 2}, kPRate[] = {2, 3, 4};
constexpr int kZnIn[] = {0, 0, 1, 2, 3, 1, 2, 1}, kZnOut[] = {1, 2, 3, 1, 2}, kZnRate[] = {2, 3, 4, 5, 6};
constexpr int kIoIn[] = {0, 0, 1, 2, 3, 2, 1}, kIoOut[] = {1, 2, 3, 2}, kIoRate[] = {2, 3, 4, 5};
constexpr Reactions kP{6, 3, kPIn, kPOut, kPRate}, kZn{8, 5, kZnIn, kZnOut, kZnRate}, kIo{7, 4, kIoIn, kIoOut, kIoRate};
}  // namespace

// Polymer and segment attributes.
ROUTINE WV55IF_spreactionp(LISTED_ARGUMENTS) {
  (void)listSize, (void)derivatives, (void)nInColumns, (void)type;
  Decay(kP, in, inDims, out, outDims, inOffsets, outOffsets, ifail);
}

// Site, site-segment, catalyst and catalyst-site attributes.
ROUTINE WV55IF_spreactionpzn(LISTED_ARGUMENTS) {
  (void)listSize, (void)derivatives, (void)nInColumns, (void)type;
  Decay(kZn, in, inDims, out, outDims, inOffsets, outOffsets, ifail);
}

// Site, site-segment and catalyst-site attributes.
ROUTINE WV55IF_spreactionpio(LISTED_ARGUMENTS) {
  (void)listSize, (void)derivatives, (void)nInColumns, (void)type;
  Decay(kIo, in, inDims, out, outDims, inOffsets, outOffsets, ifail);
}
