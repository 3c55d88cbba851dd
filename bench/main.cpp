// Measures the engine and the game on the offscreen GL driver at 1080 x 1920. --benchmark_filter=NAME picks some;
// --fill-census instead tells where the pixels that a battle frame blends go.

#include <spdlog/spdlog.h>

#include <cstdlib>

#include "engine/resources/resource_files.h"
#include "fill_census.h"
#include "measure.h"
#include "support/temp_folder.h"

namespace {

// The benchmarks print their own lines.
class SilentReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>&) override {}
};

}  // namespace

int main(int argc, char** argv) try {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    spdlog::set_level(spdlog::level::err);
    Engine::ResourceFiles::SetOverlay(QUELLSTAR_BENCH_RESOURCES);
    if (argc == 3 && argv[1] == Bench::KProbeOption) Bench::Probe::Run(argv[2]);

    // Keeps every run, a probe's too, away from the player's own files.
    const TempFolder dataFolder;
    setenv("XDG_DATA_HOME", dataFolder.Path().c_str(), 1);
    setenv("TMPDIR", dataFolder.Path().c_str(), 1);

    if (argc == 2 && argv[1] == Bench::KFillCensusOption) return Bench::PrintCascadeFillCensus();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    SilentReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Bench::PrintHeadlines();
    return Bench::IsAllWithinLimits() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    spdlog::error("{}", error.what());
    return EXIT_FAILURE;
}
