// What a host pays on the equation path: each phase of a fresh container's life, driven by the
// driver's own host walk, against the bare cost of writing the same number of 16-byte token
// records into a preallocated vector.
//
// Rows MODEL/COMPONENTS/PHASE time one phase per life (every iteration lives a whole life):
//   ns_per_token     the phase's time over the tokens the building pass sent (count, build)
//   ratio_bare16     that over the bare write's time a token, measured in the same iteration
//   ns_per_varparam  the phase's time over the registered variables and parameters (construct, assign)
//   bytes_per_varparam  the heap the construction and the assignments keep (malloc's chunks) over
//                       the same (assign)
// Rows walk/MODEL/COMPONENTS time every phase of one life, as ns per component, for the scaling.
// Rows connections/MODEL/N time a life with N connections on a multiport, as ns per connection.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bare16.h"
#include "warm_heap.h"
#include "host.h"
#include "models/column/pumparound/pumparound.h"
#include "models/domain/distribution1drev/distribution1drev.h"
#include "models/exchanger/kalordynvol/kalordynvol.h"
#include "models/exchanger/kalorside/kalorside.h"
#include "models/exchanger/mkalorstream/mkalorstream.h"
#include "models/mixer/teemixer.h"
#include "models/mixer/teesplitter.h"
#include "models/pipe/pipe_cdp/pipe_cdp.h"
#include "models/pipe/pipe_cdp2/pipe_cdp2.h"
#include "models/pipe/pipe_cdp3/pipe_cdp3.h"
#include "models/pipe/pipe_int/pipe_int.h"
#include "models/pipe/pipe_int2/pipe_int2.h"
#include "models/polymer/pvc.h"
#include "models/polymer/zieglernatta/zieglernatta4.h"
#include "models/pressure/comprintegration/comprintegration.h"
#include "models/pressure/pumpperfcurve/pumpperfcurve.h"
#include "models/pressure/quadelcooler/quadelcooler.h"
#include "models/reactor/reactorbase2/reactorbase2.h"
#include "models/reactor/tubular/coolant1/tubrx_coolant1.h"
#include "models/relief/psv_specvolc.h"
#include "models/relief/psv_sw.h"
#include "registry.h"
#include "tests/pvc_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

enum Phase { Construct, Assign, Count, Build, Destroy, kPhases };
const char* const kPhaseNames[kPhases] = {"construct", "assign", "count", "build", "destroy"};

struct Model {
  const char* label;
  VQ_Container* (*create)();
  std::vector<std::pair<std::string, std::string>> settings;
  // A model whose size is not its component list: the sizes of its rows, and the settings that
  // give it each (its component list stays at two).
  std::vector<int> sizes = {};
  std::vector<std::pair<std::string, std::string>> (*sized)(int size) = nullptr;
  // Options of the component list ("CHEMISTRY", "C1").
  std::vector<std::pair<std::string, std::string>> listOptions = {};
  // Ports and multiport connections to make, and the simulation's named component lists.
  std::vector<std::string> connections = {};
  std::vector<std::pair<std::string, std::vector<std::string>>> componentLists = {};
  // The components a sized model's list holds.
  int sizedList = 2;
  // A model whose settings grow with its component list: what they are at a count.
  void (*grown)(RunOptions& o, int components) = nullptr;
};

// A pump curve of n curves of ten points, the tables of its default blocks free (curve data
// fitted as unknowns), so that every table element is a term of its call.
std::vector<std::pair<std::string, std::string>> PumpCurves(int n) {
  std::vector<std::pair<std::string, std::string>> out{{"NCURVE", std::to_string(n)}};
  for (const char* table : {"HEADTAB", "VOLFLOWTAB", "EFFTAB", "VOLFLOWTABE"})
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= 10; ++j)
        out.push_back({std::string(table) + "(" + std::to_string(i) + "," + std::to_string(j) + ").SPEC", "Free"});
  return out;
}

// A discretised pipe of n elements.
std::vector<std::pair<std::string, std::string>> Elements(int n) { return {{"NPTS", std::to_string(n)}}; }

// Multi-site kinetics over the list C1..Cn: catalysts, monomers (each forming a segment of its
// own) and sites that grow with it, one of each further role while the list has room, the last
// component the polymer; every reaction in use, the terminal double bonds, every site attribute.
void Kinetics(RunOptions& o, int n) {
  const int catalysts = 1 + n / 40, monomers = 1 + n / 80, sites = 1 + n / 20;
  int next = 1;
  auto set = [&](const std::string& path, const std::string& value) { o.settings.push_back({path, value}); };
  auto role = [&](const char* count, const char* names, int members) {
    set(std::string("ZN.") + count, std::to_string(members));
    for (int k = 1; k <= members; ++k)
      set(std::string("ZN.") + names + "(" + std::to_string(k) + ")", "C" + std::to_string(next++));
  };
  role("NCAT", "CATALYST", catalysts);
  std::string segments = "TDBS";
  for (int k = 1; k <= monomers; ++k) {
    set("ZN.SEGMON(C" + std::to_string(next + k - 1) + ")", "SEG" + std::to_string(k));
    segments += ",SEG" + std::to_string(k);
  }
  role("NMON", "MONOMER", monomers);
  const char* const others[][2] = {{"NH2", "HYDROGEN"},    {"NCOCAT", "COCATALYST"}, {"NPOI", "POISON"},
                                   {"NPRECAT", "PRECATALYST"}, {"NSOL", "SOLVENT"},  {"NAG", "AGENT"},
                                   {"NDONOR", "DONOR"},     {"NBYP", "BYPRODUCT"}};
  for (const auto& r : others)
    if (next < n) role(r[0], r[1], 1);
  for (const char* k : {"ACT-SPON", "ACT-COCAT", "ACT-EDONOR", "ACT-H2", "ACT-MON", "CHAIN-INI", "PROPAGATION", "CHAT-MON",
                        "CHAT-AGENT", "CHAT-SOL", "CHAT-COCAT", "CHAT-H2", "CHAT-EDONOR", "CHAT-SPON", "DEACT-POISON",
                        "DEACT-COCAT", "DEACT-MON", "DEACT-EDONOR", "DEACT-H2", "DEACT-SPON", "COCAT-POISON", "FSINH-H2",
                        "RSINH-H2", "FSINH-POISON", "RSINH-POISON", "TDB-POLY", "ATACT-PROP", "CAT-ACTIVATE"})
    set(std::string("ZN.REACTION(") + k + ")", "Yes");
  set("ZN.NSITES", std::to_string(sites));
  set("ZN.TDB", "TDBS");
  set("DISTRIBUTION", "On");
  o.componentOptions = {{"SITES", std::to_string(sites)},
                        {"SEGMENTS", segments},
                        {"POLY-ATT", "LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM,LSSMOM,STMOM,SATFLOW,SLCB"},
                        {"CATA-ATT", "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW"}};
  if (next <= n) o.componentOptions.push_back({"POLYMER", "C" + std::to_string(n)});
}

// The VCM fixture, its five components followed by inert ones up to n.
void VcmCharge(RunOptions& o, int n) {
  o.components = pvc_fixture::kComponents;
  for (int i = static_cast<int>(o.components.size()) + 1; i <= n; ++i) o.components.push_back("C" + std::to_string(i));
  for (const auto& [path, value] : pvc_fixture::Settings()) o.settings.push_back({path, value});
  o.componentOptions = pvc_fixture::kOptions;
  o.componentLists = pvc_fixture::kLists;
}

// A domain of n intervals over its unit length.
std::vector<std::pair<std::string, std::string>> Intervals(int n) {
  return {{"XDOMAIN.SPACINGPREFERENCE", std::to_string(1.0 / n)}};
}

const Model kModels[] = {
    {"PSV_SPECVOLC_TRUECOMPS_No", vq_frame::Create<VQ_PSV_SPECVOLC>, {{"TRUECOMPS", "No"}}},
    {"PSV_SPECVOLC_TRUECOMPS_Yes", vq_frame::Create<VQ_PSV_SPECVOLC>, {{"TRUECOMPS", "Yes"}}},
    {"PSV_SW", vq_frame::Create<VQ_PSV_SW>, {}},
    {"PUMPAROUND", vq_frame::Create<VQ_PUMPAROUND>, {{"VALIDPHASES", "Vapor-Liquid"}}},
    {"PIPE_CDP", vq_frame::Create<VQ_PIPE_CDP>, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
    {"TEEMIXER_forward", vq_frame::Create<VQ_TEEMIXER>, {{"VALIDPHASES", "Vapor-Liquid"}}},
    {"TEEMIXER_reverse", vq_frame::Create<VQ_TEEMIXER>,
     {{"VALIDPHASES", "Vapor-Liquid"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}}},
    {"TEESPLITTER_forward", vq_frame::Create<VQ_TEESPLITTER>, {{"VALIDPHASES", "Vapor-Liquid"}}},
    {"TEESPLITTER_reverse", vq_frame::Create<VQ_TEESPLITTER>,
     {{"VALIDPHASES", "Vapor-Liquid"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}}},
    {"PUMPPERFCURVE_curves", vq_frame::Create<VQ_PUMPPERFCURVE>, {}, {1, 4, 16, 64}, PumpCurves},
    {"PIPE_CDP2", vq_frame::Create<VQ_PIPE_CDP2>,
     {{"VALIDPHASES", "Vapor-Liquid"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"PFREFFECT", "Yes"}}},
    {"PIPE_CDP3_true_components", vq_frame::Create<VQ_PIPE_CDP3>,
     {{"VALIDPHASES", "Vapor-Liquid"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"PFREFFECT", "Yes"}},
     {},
     nullptr,
     {{"CHEMISTRY", "C1"}, {"TRUE-COMP", "Yes"}}},
    {"KALORSIDE", vq_frame::Create<VQ_KALORSIDE>,
     {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}, {"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20"},
      {"FEEDFLASH", "No"}}},
    // A stirred vessel with two feeds that both carry NC and CI solids.
    {"REACTORBASE2_solids", vq_frame::Create<VQ_REACTORBASE2>,
     {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}, {"SOLIDSPRESENT", "Yes"}, {"STREAMCLASS", "MCINCPSD"},
      {"NC_IN_FEED(F1)", "Yes"}, {"NC_IN_FEED(F2)", "Yes"}, {"CI_IN_FEED(F1)", "Yes"}, {"CI_IN_FEED(F2)", "Yes"},
      {"PROXANALCOMPS", "COAL"}, {"PROXANALATTS", "ASH,FC,MOISTURE,VM"}, {"ULTANALCOMPS", "COAL"},
      {"ULTANALATTS", "ASH,CARBON,HYDROGEN,SULFUR"}, {"SULFANALCOMPS", "COAL"}, {"SULFANALATTS", "PYRITIC,SULFATE"},
      {"NINTERVALSNC", "5"}, {"NINTERVALSCI", "5"}, {"CAUSR1COMPS", "SAND"}, {"CAUSRATTS", "U1,U2"}},
     {},
     nullptr,
     {},
     {"IN_F(F1)", "IN_F(F2)"},
     {{"NC1", {"COAL"}}, {"CI1", {"SAND"}}}},
    // The stage cooler on its two-phase flash with the calculated drop.
    {"QUADELCOOLER", vq_frame::Create<VQ_QUADELCOOLER>, {{"VALIDPHASES", "Vapor-Liquid"}, {"PRESOPT", "Calculated"}}},
    // The coolant on its two-phase flash at 11 nodes, co-current.
    {"TUBRX_COOLANT1", vq_frame::Create<VQ_TUBRX_COOLANT1>, {{"CTYPE", "Co-Cool"}, {"CVALIDPHASES", "Vapor-Liquid"}}},
    // A stream through three zones on its three-phase inlet flash with the calculated drop.
    {"MKALORSTREAM_three_zones", vq_frame::Create<VQ_MKALORSTREAM>,
     {{"NZ", "3"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PRESOPT", "Calculated"}, {"FEEDFLASH", "Yes"}}},
    // The compression path in five intervals on its two-phase flash at the interior points.
    {"COMPRINTEGRATION", vq_frame::Create<VQ_COMPRINTEGRATION>, {{"VALIDPHASES", "Vapor-Liquid"}}},
    // A distribution on its own domain of 8 to 800 intervals, upwind fourth-order differences
    // with both derivatives and the integrals.
    {"DISTRIBUTION1DREV_UBFD4", vq_frame::Create<VQ_DISTRIBUTION1DREV>,
     {{"XDOMAIN.DISCRETIZATIONMETHOD", "UBFD4"}, {"HIGHESTORDERXDERIVATIVEUSED", "2"}, {"INTEGRALS", "idx"}},
     {8, 40, 160, 800},
     Intervals},
    // The discretised pipe on its two-phase flashes, at 10 elements over the component series, and
    // at 10 components over 10 to 200 elements.
    {"PIPE_INT", vq_frame::Create<VQ_PIPE_INT>, {{"VALIDPHASES", "Vapor-Liquid"}, {"NPTS", "10"}}},
    {"PIPE_INT_elements", vq_frame::Create<VQ_PIPE_INT>, {{"VALIDPHASES", "Vapor-Liquid"}}, {10, 40, 200}, Elements,
     {}, {}, {}, 10},
    // The exchanger's holdup on its two-phase flash with a polymer of two sites (its distribution
    // at three chain lengths) and one NC and one CI substream of five intervals each.
    {"KALORDYNVOL", vq_frame::Create<VQ_KALORDYNVOL>,
     {{"POLYMERPROP", "true"}, {"DISTRIBUTION", "On"}, {"RSET", "1,2,3"}, {"SITES", "1,2"}, {"ATTS", "SMOM,ZMOM"},
      {"SEGATTS", "SFLOW"}, {"SITEATTS", "SSMOM,SZMOM"}, {"SITESEGATTS", "SSFLOW"},
      {"POLSCALESET", "SFLOW,SMOM,SSFLOW,SSMOM,SZMOM,ZMOM"}, {"SOLIDSPRESENT", "Yes"}, {"NCSOLID", "1"},
      {"CISOLID", "1"}, {"NCSOLIDS", "NC1"}, {"CISOLIDS", "CI1"}, {"PROXANALCOMPS", "COAL"}, {"ULTANALCOMPS", "COAL"},
      {"SULFANALCOMPS", "COAL"}, {"PSDNC", "1"}, {"PSDCI", "1"}, {"NINTERVALSNC", "5"}, {"NINTERVALSCI", "5"},
      {"CAUSR1COMPS", "SAND"}, {"CAUSRATTS", "U1,U2"}},
     {},
     nullptr,
     {{"POLYMER", "C1"}, {"SEGMENTS", "S1,S2"}},
     {},
     {{"NC1", {"COAL"}}, {"CI1", {"SAND"}}}},
    // The second discretised pipe, separated two-phase flow that may reverse, the same two series.
    {"PIPE_INT2", vq_frame::Create<VQ_PIPE_INT2>,
     {{"VALIDPHASES", "Vapor-Liquid"}, {"MOMCALC", "Separated"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"},
      {"NPTS", "10"}}},
    {"PIPE_INT2_elements", vq_frame::Create<VQ_PIPE_INT2>,
     {{"VALIDPHASES", "Vapor-Liquid"}, {"MOMCALC", "Separated"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}},
     {10, 40, 200}, Elements, {}, {}, {}, 10},
    // The multi-site kinetics, its roles and sites growing with the list.
    {"ZIEGLERNATTA4", vq_frame::Create<VQ_ZIEGLERNATTA4>, {}, {}, nullptr, {}, {}, {}, 2, Kinetics},
    // The PVC reactor on the VCM fixture, the list grown with inert components.
    {"PVC", vq_frame::Create<VQ_PVC>, {}, {5, 10, 40, 200}, nullptr, {}, {}, {}, 2, VcmCharge},
};

// What one life took, and what it made.
struct Life {
  double seconds[kPhases] = {};
  long tokens = 0;
  long varParams = 0;
  long heapBytes = 0;  // what the construction and the assignments keep in use
  std::string error;
};

// Registered variables and parameters of the whole tree, array elements and sub-models included.
long VarParams(VQ_Type& top) {
  long n = 0;
  std::vector<VQ_Type*> stack{&top};
  std::vector<VQ_Type*> children;
  while (!stack.empty()) {
    VQ_Type* t = stack.back();
    stack.pop_back();
    n += dynamic_cast<VQ_VarParam*>(t) != nullptr;
    children.clear();
    t->Children(children);
    stack.insert(stack.end(), children.begin(), children.end());
  }
  return n;
}

RunOptions Options(const Model& model, int components) {
  RunOptions o;
  for (const auto& [path, value] : model.settings) o.settings.push_back({path, value});
  if (model.sized)
    for (const auto& [path, value] : model.sized(components)) o.settings.push_back({path, value});
  const int listed = model.sized ? model.sizedList : components;
  for (int i = 1; i <= listed; ++i) o.components.push_back("C" + std::to_string(i));
  o.haveComponents = true;
  o.componentOptions = model.listOptions;
  o.connections = model.connections;
  o.componentLists = model.componentLists;
  if (model.grown) model.grown(o, components);
  return o;
}

// The heap figure costs two walks of malloc's free lists and empties its cache: only a life that
// gives it and times nothing asks for it.
Life Live(const Model& model, int components, bool heap = false) {
  Life life;
  RunOptions options = Options(model, components);
  std::optional<warm_heap::HeapKept> kept;
  if (heap) kept.emplace();
  std::optional<HostRun> run;
  auto timed = [&](Phase phase, auto&& step) {
    Clock::time_point t0 = Clock::now();
    step();
    life.seconds[phase] = std::chrono::duration<double>(Clock::now() - t0).count();
  };
  timed(Construct, [&] { run.emplace(model.create(), std::move(options)); });
  timed(Assign, [&] { run->Assign(); });
  if (kept) life.heapBytes = kept->Bytes();
  kept.reset();
  timed(Count, [&] { run->Count(); });
  timed(Build, [&] { run->Build(); });
  for (const Driven& d : run->Containers()) life.tokens += static_cast<long>(d.model->Tokens().size());
  life.varParams = VarParams(run->Top());
  std::vector<std::string> errors = run->Errors();
  if (!errors.empty()) life.error = errors.front();
  timed(Destroy, [&] { run.reset(); });
  return life;
}

using bare16::BareWrite;
using bare16::WriteBare;


void PhaseRow(benchmark::State& state, const Model& model, int components, Phase phase) {
  double phaseSeconds = 0, bareSeconds = 0;
  long tokens = 0, varParams = 0, heapBytes = 0;
  warm_heap::WarmUp([&] { Live(model, components); }, 2, 0.02);
  for (auto _ : state) {
    Life life = Live(model, components);
    if (!life.error.empty()) {
      state.SkipWithError(life.error.c_str());
      return;
    }
    state.SetIterationTime(life.seconds[phase]);
    phaseSeconds += life.seconds[phase];
    tokens = life.tokens;
    varParams = life.varParams;
  }
  // The heap figure from one more life of its own: emptying malloc's cache would slow the phases.
  if (phase == Assign) heapBytes = Live(model, components, true).heapBytes;
  // The bare write of the same tokens, once a row: its cost a token does not vary by iteration.
  if (phase == Build)
    bareSeconds = bare16::SecondsPerToken(tokens) * static_cast<double>(tokens) * static_cast<double>(state.iterations());
  const double perLife = phaseSeconds / static_cast<double>(state.iterations()) * 1e9;
  state.counters["tokens"] = static_cast<double>(tokens);
  state.counters["varparams"] = static_cast<double>(varParams);
  if (phase == Count || phase == Build) state.counters["ns_per_token"] = perLife / static_cast<double>(tokens);
  if (phase == Build) state.counters["ratio_bare16"] = phaseSeconds / bareSeconds;
  if (phase == Construct || phase == Assign)
    state.counters["ns_per_varparam"] = perLife / static_cast<double>(varParams);
  if (phase == Assign) state.counters["bytes_per_varparam"] = static_cast<double>(heapBytes) / static_cast<double>(varParams);
}

// The bare write alone, for the table. An iteration is one whole bare write, so the row's
// iterations cost what they report.
void BareRow(benchmark::State& state, const Model& model, int components) {
  Life life = Live(model, components);
  double seconds = 0, records = 0;
  for (auto _ : state) {
    const BareWrite w = WriteBare(life.tokens);
    state.SetIterationTime(w.seconds);
    seconds += w.seconds;
    records += w.records;
  }
  state.counters["tokens"] = static_cast<double>(life.tokens);
  state.counters["ns_per_token"] = seconds / records * 1e9;
}

// Every phase of one life at a large component count, as ns per component.
void WalkRow(benchmark::State& state, const Model& model, int components) {
  double seconds[kPhases] = {};
  warm_heap::WarmUp([&] { Live(model, components); }, 1, 0.0);
  for (auto _ : state) {
    Life life = Live(model, components);
    if (!life.error.empty()) {
      state.SkipWithError(life.error.c_str());
      return;
    }
    double total = 0;
    for (int p = 0; p < kPhases; ++p) {
      seconds[p] += life.seconds[p];
      total += life.seconds[p];
    }
    state.SetIterationTime(total);
  }
  for (int p = 0; p < kPhases; ++p)
    state.counters[std::string(kPhaseNames[p]) + "_ns_per_component"] =
        seconds[p] / static_cast<double>(state.iterations()) * 1e9 / components;
}

// A stirred vessel with n feeds on its inlet multiport, each by --connect, over a whole life:
// ns_per_connection is the time the connections add to a life without them, over their number.
Model Feeds(int n) {
  Model m{"REACTORBASE2_feeds", vq_frame::Create<VQ_REACTORBASE2>, {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}}};
  for (int k = 1; k <= n; ++k) m.connections.push_back("IN_F(F" + std::to_string(k) + ")");
  return m;
}

double LifeSeconds(const Life& life) {
  double total = 0;
  for (double s : life.seconds) total += s;
  return total;
}

void ConnectionRow(benchmark::State& state, int n) {
  const Model none = Feeds(0), fed = Feeds(n);
  warm_heap::WarmUp([&] { Live(fed, 2); }, 1, 0.0);
  double without = 1e9;
  for (int k = 0; k < 5; ++k) without = std::min(without, LifeSeconds(Live(none, 2)));
  double seconds = 0;
  for (auto _ : state) {
    Life life = Live(fed, 2);
    if (!life.error.empty()) {
      state.SkipWithError(life.error.c_str());
      return;
    }
    state.SetIterationTime(LifeSeconds(life));
    seconds += LifeSeconds(life);
  }
  const double perLife = seconds / static_cast<double>(state.iterations());
  state.counters["ns_per_connection"] = (perLife - without) * 1e9 / n;
}

}  // namespace

int main(int argc, char** argv) {
  warm_heap::Keep();
  warm_heap::StayOnFastestCore([] { Live(kModels[0], 2); });
  const std::vector<int> componentCounts{2, 10, 40, 200};
  for (const Model& model : kModels)
    for (int components : model.sizes.empty() ? componentCounts : model.sizes) {
      std::string row = std::string(model.label) + "/" + std::to_string(components) + "/";
      for (int p = 0; p < kPhases; ++p)
        benchmark::RegisterBenchmark((row + kPhaseNames[p]).c_str(), PhaseRow, model, components, static_cast<Phase>(p))
            ->UseManualTime()
            ->ComputeStatistics("min", warm_heap::Least)
            ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark((row + "bare16").c_str(), BareRow, model, components)
          ->UseManualTime()
          ->ComputeStatistics("min", warm_heap::Least)
          ->Unit(benchmark::kMicrosecond);
    }
  for (int components : {1000, 4000, 16000})
    benchmark::RegisterBenchmark(("walk/" + std::string(kModels[1].label) + "/" + std::to_string(components)).c_str(),
                                 WalkRow, kModels[1], components)
        ->UseManualTime()
        ->ComputeStatistics("min", warm_heap::Least)
        ->Unit(benchmark::kMillisecond);
  for (int n : {1000, 10000})
    benchmark::RegisterBenchmark(("connections/REACTORBASE2/" + std::to_string(n)).c_str(), ConnectionRow, n)
        ->UseManualTime()
        ->ComputeStatistics("min", warm_heap::Least)
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
