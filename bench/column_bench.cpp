// What a host feels most of the column stage: a column of many stages, each created through the
// library's factory and walked by the driver's host through its dims, the assignment rounds, the
// counting and the building of its equations, against the bare cost of writing the same number
// of 16-byte token records into a preallocated vector. The library is loaded as a host loads it,
// and only the factory, the driver's walk and the tokens the stand-in received are used, so the
// benchmark measures the stage as it stands.
//
// Rows column/STAGES/COMPONENTS; every iteration walks the whole column, creation included, and
// reports the walk's time. Counters, PHASE being create, assign, count, build, destroy or walk:
//   PHASE_ns_per_token   the phase's time over the tokens of the column (count, build)
//   PHASE_ratio_bare16   that over the bare write's time a token, measured in the same iteration
//   PHASE_ns_per_stage_component  the phase's time over stages x components, for the scaling
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bare16.h"
#include "warm_heap.h"
#include "host.h"

namespace {

using Clock = std::chrono::steady_clock;

enum Phase { Create, Assign, Count, Build, Destroy, Walk, kPhases };
const char* const kPhaseNames[kPhases] = {"create", "assign", "count", "build", "destroy", "walk"};

struct Column {
  double seconds[kPhases] = {};
  long tokens = 0;
  std::string error;
};

RunOptions StageOptions(int k, int stages, int components) {
  RunOptions o;
  o.settings.push_back({"STAGENUMBER", std::to_string(k)});
  o.settings.push_back({"NSTAGE", std::to_string(stages)});
  for (int i = 1; i <= components; ++i) o.components.push_back((i < 10 ? "C0" : "C") + std::to_string(i));
  o.haveComponents = true;
  return o;
}

// One column's life: every stage through each phase before the next phase begins.
Column Live(const ModelLibrary& lib, int stages, int components) {
  Column c;
  std::vector<std::unique_ptr<HostRun>> runs;
  runs.reserve(static_cast<std::size_t>(stages));
  auto timed = [&](Phase phase, auto&& step) {
    const Clock::time_point t0 = Clock::now();
    step();
    c.seconds[phase] = std::chrono::duration<double>(Clock::now() - t0).count();
  };
  timed(Create, [&] {
    for (int k = 1; k <= stages; ++k)
      runs.push_back(std::make_unique<HostRun>(lib.Create("STAGE"), StageOptions(k, stages, components)));
  });
  timed(Assign, [&] {
    for (auto& r : runs) r->Assign();
  });
  timed(Count, [&] {
    for (auto& r : runs) r->Count();
  });
  timed(Build, [&] {
    for (auto& r : runs) r->Build();
  });
  for (const auto& r : runs) {
    for (const Driven& d : r->Containers()) c.tokens += static_cast<long>(d.model->Tokens().size());
    if (c.error.empty() && !r->Errors().empty()) c.error = r->Errors().front();
  }
  timed(Destroy, [&] {
    while (!runs.empty()) runs.pop_back();  // the last stage first: the first one made goes last
  });
  for (int p = 0; p < Walk; ++p) c.seconds[Walk] += c.seconds[p];
  return c;
}

// One row a column: the iteration's time is the whole walk; the counters give each phase.
void ColumnRow(benchmark::State& state, const ModelLibrary* lib, int stages, int components) {
  double seconds[kPhases] = {}, bareSeconds = 0;
  long tokens = 0;
  warm_heap::WarmUp([&] { Live(*lib, stages, components); }, 2, 0.0);
  for (auto _ : state) {
    const Column c = Live(*lib, stages, components);
    if (!c.error.empty()) {
      state.SkipWithError(c.error.c_str());
      return;
    }
    state.SetIterationTime(c.seconds[Walk]);
    for (int p = 0; p < kPhases; ++p) seconds[p] += c.seconds[p];
    bareSeconds += bare16::SecondsPerToken(c.tokens) * static_cast<double>(c.tokens);
    tokens = c.tokens;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["tokens"] = static_cast<double>(tokens);
  for (int p = 0; p < kPhases; ++p)
    state.counters[std::string(kPhaseNames[p]) + "_ns_per_stage_component"] =
        seconds[p] / iterations * 1e9 / (stages * components);
  for (Phase p : {Count, Build}) {
    state.counters[std::string(kPhaseNames[p]) + "_ns_per_token"] =
        seconds[p] / iterations * 1e9 / static_cast<double>(tokens);
    state.counters[std::string(kPhaseNames[p]) + "_ratio_bare16"] = seconds[p] / bareSeconds;
  }
}

}  // namespace

int main(int argc, char** argv) {
  warm_heap::Keep();
  const ModelLibrary lib(TARVOS_LIBRARY);
  warm_heap::StayOnFastestCore([&] { Live(lib, 25, 10); });
  for (int stages : {25, 50, 100})
    for (int components : {10, 40})
      benchmark::RegisterBenchmark(("column/" + std::to_string(stages) + "/" + std::to_string(components)).c_str(),
                                   ColumnRow, &lib, stages, components)
          ->UseManualTime()
          ->ComputeStatistics("min", warm_heap::Least)
          ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
