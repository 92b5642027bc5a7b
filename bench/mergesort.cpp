// mergeSort (a comparison function) and mergeSortBy (an inlined lambda) against std::stable_sort
// on the same data; prints the time ratios per case. mergeSort is also set against
// std::stable_sort calling the same comparison function through a pointer, so that the ratio
// measures the sort and not the call.
#include "bench/ratioreporter.h"
#include "foundation/containers/mergesort.h"
#include "foundation/containers/mergesortby.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Only the key takes part in comparisons; the four payload integers make each element costlier to
// move.
struct Row {  // a 20-byte element, sorted by the general variant
    int key;
    int payload[4];
};

// Three-way result: 3 against 5 gives -1, 5 against 3 gives 1, equal values give 0. A plain x - y
// could overflow for values far apart. The last parameter is unused, and the callers here pass
// null for it.
int compareInts(const void *a, const void *b, void *)
{
    int x = *static_cast<const int *>(a), y = *static_cast<const int *>(b);
    return x < y ? -1 : x > y;
}

// Rows with the same key compare equal whatever their payload, so a stable sort has to leave them
// in input order.
int compareRows(const void *a, const void *b, void *)
{
    int x = static_cast<const Row *>(a)->key, y = static_cast<const Row *>(b)->key;
    return x < y ? -1 : x > y;
}

// The same seed on every call, so all the sorts of a case get identical data.
template <class T> std::vector<T> randomData(std::size_t count, bool presorted)
{
    std::mt19937 random(42);
    std::vector<T> data(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Presorted keys are 0, 1, 2 and so on without repeats. Random ones are drawn from 0 to
        // count / 4: for 100,000 elements that is 25,001 possible keys, about four elements to
        // each, so ties are common.
        int key = presorted ? static_cast<int>(i) : static_cast<int>(random() % (count / 4 + 1));
        // Has to be decided at compile time, because assigning a Row to an int element would not
        // compile.
        if constexpr (std::is_same_v<T, int>)
            data[i] = key;
        else
            data[i] = Row{key, {static_cast<int>(i), 0, 0, 0}};
    }
    return data;
}

// The two overloads let the templates below write one comparison for both element types.
int keyOf(int v)
{
    return v;
}
int keyOf(const Row &r)
{
    return r.key;
}

template <class T> void pimMergeSort(benchmark::State &state, bool presorted)
{
    auto source = randomData<T>(state.range(0), presorted);
    // Both functions have the same type, so the choice yields a plain function pointer, which is
    // what mergeSort takes.
    auto compare = std::is_same_v<T, int> ? compareInts : compareRows;
    for (auto _ : state) {
        // The sort works in place, so each round needs a fresh copy; without it, every round after
        // the first would sort data already in order. Pausing keeps the copying out of the time.
        // Freeing the copy at the end of the round is timed, but alike in all four functions.
        state.PauseTiming();
        auto data = source;
        state.ResumeTiming();
        pim::mergeSort(data.data(), data.size(), sizeof(T), compare, nullptr);
        benchmark::DoNotOptimize(data.data());
    }
}

template <class T> void pimMergeSortBy(benchmark::State &state, bool presorted)
{
    auto source = randomData<T>(state.range(0), presorted);
    // A lambda has a type of its own, so mergeSortBy is instantiated for it and the compiler can
    // inline the comparison. It takes untyped pointers because the sort is handed only an address,
    // a count and an element size.
    auto compare = [](const void *a, const void *b) {
        int x = keyOf(*static_cast<const T *>(a)), y = keyOf(*static_cast<const T *>(b));
        return x < y ? -1 : x > y;
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto data = source;
        state.ResumeTiming();
        pim::mergeSortBy(data.data(), data.size(), sizeof(T), compare);
        benchmark::DoNotOptimize(data.data());
    }
}

template <class T> void stdStableSort(benchmark::State &state, bool presorted)
{
    auto source = randomData<T>(state.range(0), presorted);
    for (auto _ : state) {
        state.PauseTiming();
        auto data = source;
        state.ResumeTiming();
        // std::stable_sort wants a yes or no to "comes before", not a three-way result.
        std::stable_sort(data.begin(), data.end(), [](const T &a, const T &b) { return keyOf(a) < keyOf(b); });
        benchmark::DoNotOptimize(data.data());
    }
}

template <class T> void stdStableSortThroughPointer(benchmark::State &state, bool presorted)
{
    auto source = randomData<T>(state.range(0), presorted);
    pim::MergeSortCompare compare = std::is_same_v<T, int> ? compareInts : compareRows;
    benchmark::DoNotOptimize(compare);  // a pointer known only at run time, as mergeSort's
    for (auto _ : state) {
        state.PauseTiming();
        auto data = source;
        state.ResumeTiming();
        // The test for below zero turns the three-way result into a strict order: equal elements
        // give 0 and so false, as std::stable_sort requires.
        std::stable_sort(data.begin(), data.end(),
                         [compare](const T &a, const T &b) { return compare(&a, &b, nullptr) < 0; });
        benchmark::DoNotOptimize(data.data());
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // Each name also selects its case: the part before the slash gives the element type, the part
    // after it the order of the data.
    const char *cases[] = {"int/random", "int/sorted", "row20/random", "row20/sorted"};
    for (const char *name : cases) {
        bool presorted = std::string(name).find("sorted") != std::string::npos &&
                         std::string(name).find("random") == std::string::npos;
        // A search back from position 0 can match only at the very start, so this is a prefix
        // test: true for "int/random", false for "row20/random".
        bool ints = std::string(name).rfind("int", 0) == 0;
        std::string pim = std::string("mergeSort/") + name;
        std::string inlined = std::string("mergeSortBy/") + name;
        std::string peer = std::string("std::stable_sort/") + name;
        std::string pointerPeer = std::string("std::stable_sort through pointer/") + name;
        if (ints) {
            // The extra argument is stored and passed after the state on each run. Arg(100000)
            // adds "/100000" to the reported name; the ratio lookups below spell that suffix out,
            // so a new size must be changed there too.
            benchmark::RegisterBenchmark(pim.c_str(), pimMergeSort<int>, presorted)->Arg(100000);
            benchmark::RegisterBenchmark(inlined.c_str(), pimMergeSortBy<int>, presorted)->Arg(100000);
            benchmark::RegisterBenchmark(peer.c_str(), stdStableSort<int>, presorted)->Arg(100000);
            benchmark::RegisterBenchmark(pointerPeer.c_str(), stdStableSortThroughPointer<int>, presorted)->Arg(100000);
        } else {
            benchmark::RegisterBenchmark(pim.c_str(), pimMergeSort<Row>, presorted)->Arg(100000);
            benchmark::RegisterBenchmark(inlined.c_str(), pimMergeSortBy<Row>, presorted)->Arg(100000);
            benchmark::RegisterBenchmark(peer.c_str(), stdStableSort<Row>, presorted)->Arg(100000);
            benchmark::RegisterBenchmark(pointerPeer.c_str(), stdStableSortThroughPointer<Row>, presorted)->Arg(100000);
        }
    }
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Looks up two ratios per case, up to eight rows in all; a case left out by a filter prints
    // none.
    for (const char *name : cases)
        for (const char *ours : {"mergeSort", "mergeSortBy"})
            if (auto ratio = reporter.ratio(std::string(ours) + "/" + name + "/100000",
                                            std::string("std::stable_sort/") + name + "/100000"))
                std::printf("%-14s %-11s / std::stable_sort = %.2f\n", name, ours, *ratio);
    // Up to four more rows, with mergeSort alone: mergeSortBy makes no call through a pointer, so
    // this peer would not suit it.
    for (const char *name : cases)
        if (auto ratio = reporter.ratio(std::string("mergeSort/") + name + "/100000",
                                        std::string("std::stable_sort through pointer/") + name + "/100000"))
            std::printf("%-14s mergeSort   / std::stable_sort with the same comparison function = %.2f\n", name,
                        *ratio);
    benchmark::Shutdown();
    return 0;
}
