// String against std::string in one run: copying, comparing and hashing short and long texts;
// prints the time ratio per case, and the goal of the comparisons.
#include "bench/ratioreporter.h"
#include "foundation/text/string.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A short name as used for keys (fits std::string's inline buffer) and a long path-like text.
const std::map<std::string, std::string> texts = {
    {"short", "itemName"},
    {"long", std::string(40, 'd') + "/" + std::string(100, 'n') + ".extension"},
};

template <class S> void copy(benchmark::State &state, const std::string &text)
{
    const S source(text.c_str());
    for (auto _ : state) {
        S copied(source);
        benchmark::DoNotOptimize(copied);
    }
}

// A String copy only counts a reference, so its fair peer also shares one immutable text.
void sharedCopy(benchmark::State &state, const std::string &text)
{
    const auto source = std::make_shared<const std::string>(text);
    for (auto _ : state) {
        std::shared_ptr<const std::string> copied(source);
        benchmark::DoNotOptimize(copied);
    }
}

// Equal texts in separate buffers: the comparison must look at every character.
template <class S> void compare(benchmark::State &state, const std::string &text)
{
    const S a(text.c_str());
    const S b(text.c_str());
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        bool equal = a == b;
        benchmark::DoNotOptimize(equal);
    }
}

std::size_t hashOf(const pim::String &s)
{
    return s.hash();
}
std::size_t hashOf(const std::string &s)
{
    return std::hash<std::string>()(s);
}

template <class S> void hash(benchmark::State &state, const std::string &text)
{
    const S s(text.c_str());
    for (auto _ : state) {
        benchmark::DoNotOptimize(s);
        std::size_t h = hashOf(s);
        benchmark::DoNotOptimize(h);
    }
}

using Bench = void (*)(benchmark::State &, const std::string &);

struct Operation {
    const char *name;
    Bench pim;
    Bench peer;
};

const Operation operations[] = {
    {"copy", copy<pim::String>, copy<std::string>},
    {"compare", compare<pim::String>, compare<std::string>},
    {"hash", hash<pim::String>, hash<std::string>},
};

}  // namespace

int main(int argc, char **argv)
{
    for (const Operation &operation : operations)
        for (const auto &[length, text] : texts) {
            const std::string suffix = std::string(operation.name) + "/" + length;
            benchmark::RegisterBenchmark(("String/" + suffix).c_str(), operation.pim, text);
            benchmark::RegisterBenchmark(("std::string/" + suffix).c_str(), operation.peer, text);
        }
    for (const auto &[length, text] : texts)
        benchmark::RegisterBenchmark(("shared std::string/copy/" + length).c_str(), sharedCopy, text);
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Operation &operation : operations)
        for (const auto &entry : texts) {
            const std::string suffix = std::string(operation.name) + "/" + entry.first;
            // The comparisons are the rows with a goal.
            const char *goal = std::string(operation.name) == "compare" ? " (goal: 1.0)" : "";
            if (auto ratio = reporter.ratio("String/" + suffix, "std::string/" + suffix))
                std::printf("%-14s String / std::string = %.2f%s\n", suffix.c_str(), *ratio, goal);
        }
    for (const auto &entry : texts)
        if (auto ratio = reporter.ratio("String/copy/" + entry.first, "shared std::string/copy/" + entry.first))
            std::printf("copy/%-9s String / shared std::string = %.2f\n", entry.first.c_str(), *ratio);
    benchmark::Shutdown();
    return 0;
}
