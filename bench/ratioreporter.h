// The console table of Google Benchmark, plus each run's time per iteration kept by its full
// benchmark name, so that a program can print how it compares with its peer after the table.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pim {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            for (const auto &[counter, value] : run.counters) counters_[run.benchmark_name() + "#" + counter] = value;
        }
    }

    // Time per iteration of the named run. With repetitions the median stands for the
    // benchmark; empty when the run was filtered out or skipped.
    std::optional<double> time(const std::string &name) const
    {
        auto found = times_.find(name + "_median");
        if (found == times_.end()) found = times_.find(name);
        if (found == times_.end()) return std::nullopt;
        return found->second;
    }

    // time(name) / time(peer); empty unless both ran.
    std::optional<double> ratio(const std::string &name, const std::string &peer) const
    {
        std::optional<double> mine = time(name);
        std::optional<double> theirs = time(peer);
        if (!mine || !theirs || *theirs <= 0) return std::nullopt;
        return *mine / *theirs;
    }

    // counter(name) / counter(peer) of one user counter of both runs (medians with
    // repetitions); empty unless both ran and reported it.
    std::optional<double> counterRatio(const std::string &name, const std::string &peer,
                                       const std::string &counter) const
    {
        std::optional<double> mine = counterOf(name, counter);
        std::optional<double> theirs = counterOf(peer, counter);
        if (!mine || !theirs || *theirs <= 0) return std::nullopt;
        return *mine / *theirs;
    }

private:
    std::optional<double> counterOf(const std::string &name, const std::string &counter) const
    {
        auto found = counters_.find(name + "_median#" + counter);
        if (found == counters_.end()) found = counters_.find(name + "#" + counter);
        if (found == counters_.end()) return std::nullopt;
        return found->second;
    }

    std::map<std::string, double> times_;
    std::map<std::string, double> counters_;
};

// benchmark::Initialize for a machine that may be shared: the runs of both sides alternate in
// random order and the median of nine runs stands for each, so that a stretch of load weighs on
// both alike. Flags of the command line come after these and win.
inline void initializeAlternating(int argc, char **argv)
{
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string repeat = "--benchmark_repetitions=9";
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, {interleave.data(), repeat.data()});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
}

// A benchmark's main against its peer: both run (in milliseconds), then the ratio of their times
// printed as "label = ratio", with " (goal: goal)" when there is one, unless either was filtered
// out.
inline void runAgainstPeer(int argc, char **argv, const char *name, void (*mine)(benchmark::State &), const char *peer,
                           void (*theirs)(benchmark::State &), const char *label, const char *goal = nullptr)
{
    benchmark::RegisterBenchmark(name, mine)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(peer, theirs)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (auto ratio = reporter.ratio(name, peer)) {
        std::printf("%s = %.2f", label, *ratio);
        if (goal) std::printf(" (goal: %s)", goal);
        std::printf("\n");
    }
    benchmark::Shutdown();
}

// The goals of a repository benchmark's two ratios, as printed after them; empty for none.
struct XdrmemGoals {
    const char *unpack = "";
    const char *write = "";
};

// The repository benchmarks' main: unpacking and writing by the broker and by plain xdrmem
// code, then the two ratios with their goals.
inline int runAgainstXdrmem(int argc, char **argv, void (*brokerUnpack)(benchmark::State &),
                            void (*plainUnpack)(benchmark::State &), void (*brokerWrite)(benchmark::State &),
                            void (*plainWrite)(benchmark::State &), const XdrmemGoals &goals)
{
    benchmark::RegisterBenchmark("broker/unpack", brokerUnpack)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("xdrmem/unpack", plainUnpack)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("broker/write", brokerWrite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("xdrmem/write", plainWrite)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char *directions[][2] = {{"unpack", goals.unpack}, {"write", goals.write}};
    for (const auto &[direction, goal] : directions) {
        if (auto ratio = reporter.ratio(std::string("broker/") + direction, std::string("xdrmem/") + direction))
            std::printf("%s: repository proxies / plain xdrmem = %.2f%s\n", direction, *ratio, goal);
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace pim
