#include <benchmark/benchmark.h>

#include "sandbox/server/HttpsServer.h"
#include "support/TempFolder.h"

namespace {

/// What the in-process server adds to every launch but the first, and to quitting.
void SandboxStartAndStop(benchmark::State& state) {
    const TempFolder folder;
    const auto run = [&] { const sandbox::HttpsServer https({.folder = folder.Path()}); };
    run();
    for (auto _ : state) run();
}
BENCHMARK(SandboxStartAndStop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
