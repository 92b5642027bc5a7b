// The level configuration's merge of a part (the variables of a level's "q5env") into the
// configuration, against building a std::unordered_map of the same pairs, for parts of up to the
// 200,000 variables a hostile repository's file may hold; prints the time ratio per size.
#include "bench/ratioreporter.h"
#include "foundation/configuration/q5ubenvironment.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int kSizes[] = {10000, 40000, 200000};

// A level's part as read from its file.
class LevelPart : public pim::Q5Environment {
public:
    explicit LevelPart(int count)
    {
        std::string text;
        for (int i = 0; i < count; i++)
            text += "Q5_level_setting_" + std::to_string(i) + " = value " + std::to_string(i) + "\n";
        defineLines(text);
    }
    int load() override { return 0; }
};

void pimMerge(benchmark::State &state)
{
    const LevelPart part(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto configuration = std::make_unique<pim::Q5UBEnvironment>();
        state.ResumeTiming();
        configuration->merge(part);
        benchmark::DoNotOptimize(configuration->count());
        state.PauseTiming();
        configuration.reset();
        state.ResumeTiming();
    }
}

// The same pairs, in the part's order, into a map that grows as it goes.
void stdMapOfPairs(benchmark::State &state)
{
    const LevelPart part(static_cast<int>(state.range(0)));
    std::vector<std::pair<std::string, std::string>> pairs;
    pim::Q5EnvIter iter(part);
    for (pim::Q5Var *var = iter.first(); var; var = iter.next())
        pairs.emplace_back(std::string(var->name().view()), std::string(var->value().view()));
    for (auto _ : state) {
        state.PauseTiming();
        auto map = std::make_unique<std::unordered_map<std::string, std::string>>();
        state.ResumeTiming();
        for (const auto &[name, value] : pairs) map->insert_or_assign(name, value);
        benchmark::DoNotOptimize(map->size());
        state.PauseTiming();
        map.reset();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char **argv)
{
    for (int size : kSizes) {
        benchmark::RegisterBenchmark("Q5UBEnvironment/merge", pimMerge)->Arg(size)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("std::unordered_map/pairs", stdMapOfPairs)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int size : kSizes) {
        const std::string suffix = "/" + std::to_string(size);
        const char *goal = size == 200000 ? " (goal: 2.0)" : "";
        if (auto ratio = reporter.ratio("Q5UBEnvironment/merge" + suffix, "std::unordered_map/pairs" + suffix))
            std::printf("level part of %-7d Q5UBEnvironment::merge / std::unordered_map = %.2f%s\n", size, *ratio,
                        goal);
    }
    benchmark::Shutdown();
    return 0;
}
