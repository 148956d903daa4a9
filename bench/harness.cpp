// What the benchmark programs share whichever host they run on: the scratch
// directory, the pairs, the reporter and main.
#include "bench/harness.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace ko_bench {

const std::string& scratch_dir() {
    static const std::string path = [] {
        char dir[] = "/tmp/ko_bench_XXXXXX";
        if (mkdtemp(dir) == nullptr) {
            std::perror("ko_bench: mkdtemp");
            std::exit(1);
        }
        return std::string(dir);
    }();
    static const bool removed_at_exit = std::atexit([] {
                                            std::error_code ec;
                                            std::filesystem::remove_all(path, ec);
                                        }) == 0;
    (void)removed_at_exit;
    return path;
}

namespace {

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(mid), values.end());
    return values[mid];
}

void run_pair(benchmark::State& state, const Pair& pair) {
    if (pair.setup) pair.setup();
    std::vector<double> ratios, measured_ns, baseline_ns;
    bool measured_first = true;
    for (auto _ : state) {
        double m = 0.0, b = 0.0;
        if (measured_first) {
            m = pair.measured.run();
            b = pair.baseline.run();
        } else {
            b = pair.baseline.run();
            m = pair.measured.run();
        }
        measured_first = !measured_first;
        measured_ns.push_back(m / pair.measured.units);
        baseline_ns.push_back(b / pair.baseline.units);
        ratios.push_back(measured_ns.back() / baseline_ns.back());
        state.SetIterationTime((m + b) * 1e-9);
    }
    if (pair.teardown) pair.teardown();
    state.counters["ratio"] = median(ratios);
    state.counters["goal"] = pair.goal;
    state.counters["ns"] = median(measured_ns);
    state.counters["base_ns"] = median(baseline_ns);
}

// The console report, followed by one line per pair: its ratio against its
// goal.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            const auto ratio = run.counters.find("ratio");
            const auto goal = run.counters.find("goal");
            if (ratio == run.counters.end() || goal == run.counters.end()) continue;
            // with repetitions, each one's line and their median
            std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "median") continue;
                name += " (median)";
            }
            lines_.push_back({name, ratio->second.value, goal->second.value, run.counters.at("ns").value,
                              run.counters.at("base_ns").value});
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (lines_.empty()) return;
        std::FILE* out = stdout;
        std::fflush(out);
        std::fprintf(out, "\nfigures taken on the %s\n", host_name());
        std::fprintf(out, "%-44s %8s %6s %10s %10s  %s\n", "figure", "ratio", "goal", "ns", "base_ns", "");
        int missed = 0;
        for (const Line& line : lines_) {
            const bool met = line.ratio <= line.goal;
            missed += met ? 0 : 1;
            std::fprintf(out, "%-44s %8.2f %6.2f %10.1f %10.1f  %s\n", line.name.c_str(), line.ratio, line.goal,
                         line.ns, line.base_ns, met ? "met" : "MISSED");
        }
        std::fprintf(out, "%zu figures, %d over their goal\n", lines_.size(), missed);
    }

private:
    struct Line {
        std::string name;
        double ratio, goal, ns, base_ns;
    };
    std::vector<Line> lines_;
};

}  // namespace

void register_pair(Pair pair) {
    auto shared = std::make_shared<Pair>(std::move(pair));
    auto* b = benchmark::RegisterBenchmark(shared->name.c_str(),
                                           [shared](benchmark::State& state) { run_pair(state, *shared); });
    b->UseManualTime();
    if (shared->rounds > 0) b->Iterations(shared->rounds);
}

}  // namespace ko_bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ko_bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
