// The HashTable-based ValueDict against std::unordered_map: building a dictionary of N keys and
// looking every key up, with int and String keys; prints the time ratio per case and size. For
// String keys, whose std::hash is another function, the map is also measured with our hash
// (StringBuffer::hash), so that ratio compares the tables alone.
#include "bench/ratioreporter.h"
#include "foundation/containers/hashfunctions.h"
#include "foundation/text/string.h"
#include "foundation/containers/valuedict.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Tables of the program hold tens to thousands of entries.
constexpr int kSizes[] = {100, 1000, 10000};

// The fixed seed makes each call with the same count return the same keys, so both tables are
// built from identical data. The generator's unsigned 32-bit values are cast to int, so about half
// the keys are negative, and nothing here rules out a repeated key.
std::vector<int> intKeys(int count)
{
    std::mt19937 random(42);
    std::vector<int> keys(count);
    for (int &key : keys) key = static_cast<int>(random());
    return keys;
}

// Names of the length and shape the program keys its tables with (variables, members, files).
std::vector<std::string> textKeys(int count)
{
    std::mt19937 random(42);
    std::vector<std::string> keys(count);
    // The index at the end keeps the names distinct even when the random part repeats: two draws
    // of 500 at i = 3 and i = 8 give "Q5_name_500_3" and "Q5_name_500_8".
    for (int i = 0; i < count; i++) keys[i] = "Q5_name_" + std::to_string(random() % 1000000) + "_" + std::to_string(i);
    return keys;
}

// Keeps the order, so that index i names the same text in both vectors.
std::vector<pim::String> asStrings(const std::vector<std::string> &keys)
{
    std::vector<pim::String> strings;
    for (const std::string &key : keys) strings.emplace_back(key.c_str());
    return strings;
}

// The dictionary is constructed and destroyed inside the timed loop, so growing from empty and
// freeing count as part of an insert run. The keys are made before it and are not timed.
void pimIntInsert(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    auto keys = intKeys(count);
    for (auto _ : state) {
        pim::ValueDict<int, int> dictionary(pim::hashInteger<int>, 0);
        for (int i = 0; i < count; i++) dictionary.set(keys[i], i);
        // The table is otherwise unused; reading its count through DoNotOptimize keeps the
        // compiler from dropping the work being measured.
        benchmark::DoNotOptimize(dictionary.count());
    }
}

void stdIntInsert(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    auto keys = intKeys(count);
    for (auto _ : state) {
        // No reserve() here, so that the map pays for its rehashing as it grows, within the timed
        // part.
        std::unordered_map<int, int> map;
        for (int i = 0; i < count; i++) map[keys[i]] = i;
        benchmark::DoNotOptimize(map.size());
    }
}

// Fills the table once, outside the timing, then finds every key in insertion order. Each probe is
// a hit; the cost of a miss is not measured.
void pimIntLookup(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    auto keys = intKeys(count);
    pim::ValueDict<int, int> dictionary(pim::hashInteger<int>, 0);
    for (int i = 0; i < count; i++) dictionary.set(keys[i], i);
    for (auto _ : state) {
        long sum = 0;
        // The result is dereferenced unchecked, which holds only because every probed key was
        // inserted above. The sum stays small: for 10,000 keys it is at most 0 + 1 + ... + 9,999 =
        // 49,995,000.
        for (int key : keys) sum += *dictionary.find(key);
        benchmark::DoNotOptimize(sum);
    }
}

void stdIntLookup(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    auto keys = intKeys(count);
    std::unordered_map<int, int> map;
    for (int i = 0; i < count; i++) map[keys[i]] = i;
    for (auto _ : state) {
        long sum = 0;
        // As above, the key must be present: find() would otherwise return end(), which may not be
        // dereferenced.
        for (int key : keys) sum += map.find(key)->second;
        benchmark::DoNotOptimize(sum);
    }
}

void pimStringInsert(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    // Converted before the loop, so that building the Strings does not count as insertion time.
    auto keys = asStrings(textKeys(count));
    for (auto _ : state) {
        pim::ValueDict<pim::String, int> dictionary(pim::hashString, 0);
        for (int i = 0; i < count; i++) dictionary.set(keys[i], i);
        benchmark::DoNotOptimize(dictionary.count());
    }
}

// The hash of String keys, for std::unordered_map.
struct ProgramHash {
    // Replaces the hash alone; the map still compares keys with std::equal_to. Data and size are
    // passed, so no terminator has to be searched for.
    std::size_t operator()(const std::string &key) const { return pim::StringBuffer::hash(key.data(), key.size()); }
};

// Instantiated twice by main: with the default std::hash, and with ProgramHash.
template <class Hash = std::hash<std::string>> void stdStringInsert(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    auto keys = textKeys(count);
    for (auto _ : state) {
        std::unordered_map<std::string, int, Hash> map;
        for (int i = 0; i < count; i++) map[keys[i]] = i;
        benchmark::DoNotOptimize(map.size());
    }
}

// Looks up with separate copies of the texts, as a caller holding its own name would.
void pimStringLookup(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    auto texts = textKeys(count);
    auto stored = asStrings(texts);
    // Built from the texts a second time instead of copied from stored, so the comparison does not
    // depend on what copying a String does.
    auto probes = asStrings(texts);
    pim::ValueDict<pim::String, int> dictionary(pim::hashString, 0);
    for (int i = 0; i < count; i++) dictionary.set(stored[i], i);
    for (auto _ : state) {
        long sum = 0;
        for (const pim::String &key : probes) sum += *dictionary.find(key);
        benchmark::DoNotOptimize(sum);
    }
}

template <class Hash = std::hash<std::string>> void stdStringLookup(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    auto keys = textKeys(count);
    std::unordered_map<std::string, int, Hash> map;
    for (int i = 0; i < count; i++) map[keys[i]] = i;
    // Copying the vector gives each probe a std::string of its own, the counterpart of the
    // separate probes on the other side.
    auto probes = keys;
    for (auto _ : state) {
        long sum = 0;
        for (const std::string &key : probes) sum += map.find(key)->second;
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // One row of the comparison. The name is used both to register the runs and to find their
    // times again, so the two loops below must compose it alike.
    struct Case {
        const char *name;
        void (*pim)(benchmark::State &);
        void (*peer)(benchmark::State &);
        void (*peerWithOurHash)(benchmark::State &);  // null where the peer's hash is ours already
    };
    const Case cases[] = {
        {"int/insert", pimIntInsert, stdIntInsert, nullptr},
        {"int/lookup", pimIntLookup, stdIntLookup, nullptr},
        {"String/insert", pimStringInsert, stdStringInsert<>, stdStringInsert<ProgramHash>},
        {"String/lookup", pimStringLookup, stdStringLookup<>, stdStringLookup<ProgramHash>},
    };
    const std::string ourHash = "std::unordered_map+our hash/";
    for (const Case &c : cases) {
        for (int size : kSizes) {
            // The library appends the argument to the name: "ValueDict/int/insert" with Arg(100)
            // is reported as "ValueDict/int/insert/100". It keeps its own copy of the name, so the
            // temporary string may go.
            benchmark::RegisterBenchmark((std::string("ValueDict/") + c.name).c_str(), c.pim)->Arg(size);
            benchmark::RegisterBenchmark((std::string("std::unordered_map/") + c.name).c_str(), c.peer)->Arg(size);
            // A null function must not be registered, as the library would call it.
            if (c.peerWithOurHash)
                benchmark::RegisterBenchmark((ourHash + c.name).c_str(), c.peerWithOurHash)->Arg(size);
        }
    }
    // Takes the library's own options, such as a filter, out of argv, so it has to come before the
    // run.
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Case &c : cases) {
        for (int size : kSizes) {
            std::string suffix = std::string(c.name) + "/" + std::to_string(size);
            // The int insert of 10,000 keys is the row with a goal.
            const char *goal = suffix == "int/insert/10000" ? " (goal: 1.2)" : "";
            // Gives no value when a time is lacking, for example when a filter left the case out;
            // the row is then skipped.
            if (auto ratio = reporter.ratio("ValueDict/" + suffix, "std::unordered_map/" + suffix))
                std::printf("%-20s ValueDict / std::unordered_map = %.2f%s\n", suffix.c_str(), *ratio, goal);
            // The int cases registered nothing under this prefix, so they print no second row.
            if (auto ratio = reporter.ratio("ValueDict/" + suffix, ourHash + suffix))
                std::printf("%-20s ValueDict / std::unordered_map with our hash = %.2f\n", suffix.c_str(), *ratio);
        }
    }
    benchmark::Shutdown();
    return 0;
}
