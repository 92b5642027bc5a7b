// The label checks and tokens against what a programmer would write without them, in one run:
// checkMultiString over 10,000 label texts against std::regex checking each word, and the
// comma-list split with LabIdent and LabPunctuation against a hand-written std::string_view split
// that yields the same ranges. Both pairs' answers are compared before anything is timed.
#include "bench/ratioreporter.h"
#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/knowledge/syntax/labsyntaxchecker.h"
#include "foundation/text/isblank.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Range = std::pair<int, int>;  // start, length

constexpr char specification[] = "32:[A-Za-z_][A-Za-z0-9_]";
constexpr char separators[] = ",/$:=(){}[]*";  // those of data names
// One first character and up to 31 more, so 1 to 32 in all. It must accept the same words as
// specification: change one without the other and answersAgree() ends the program before any
// timing.
const char *const regexWord = "[A-Za-z_][A-Za-z0-9_]{0,31}";

// Comma lists of one to four names as flows and messages carry them; one in eight holds a
// character no name may have, one in sixteen a name too long.
std::vector<std::string> labelTexts()
{
    // A fixed seed, so that every run of the program measures the same texts.
    std::mt19937 random(7);
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
    const std::string others = letters + "0123456789";
    std::vector<std::string> texts;
    for (int index = 0; index < 10000; ++index) {
        std::string text;
        const int names = 1 + static_cast<int>(random() % 4);
        for (int name = 0; name < names; ++name) {
            if (name > 0) text += random() % 2 ? ", " : ",";
            // Drawn for each name: on average one in sixteen gets 40 characters, past the limit of
            // 32, and the others get 3 to 14.
            const int length = random() % 16 == 0 ? 40 : 3 + static_cast<int>(random() % 12);
            text += letters[random() % letters.size()];
            for (int c = 1; c < length; ++c) text += others[random() % others.size()];
        }
        // Overwrites any position, a comma or blank included: "ab,cd" may become "ab-cd", one word
        // instead of two. Wherever it lands, the '-' is part of some word, so the text is refused.
        // The text is never empty here, as it holds at least one name.
        if (random() % 8 == 0) text[random() % text.size()] = '-';
        texts.push_back(text);
    }
    return texts;
}

const std::vector<std::string> &texts()
{
    // Built on the first call and shared from then on. answersAgree() makes that call, so
    // generating the texts never falls into a timed loop.
    static const std::vector<std::string> all = labelTexts();
    return all;
}

const std::vector<pim::String> &labelStrings()
{
    // The same texts in the same order as texts(); the comparisons rely on index i meaning the
    // same label in both.
    static const std::vector<pim::String> all = [] {
        std::vector<pim::String> strings;
        for (const std::string &text : texts()) strings.emplace_back(text.c_str());
        return strings;
    }();
    return all;
}

// ---- word checks ----

int checkerAnswers(const pim::LabSyntaxChecker &checker, std::vector<int> &answers)
{
    int refused = 0;
    // Writes by index without growing the vector, so the caller must pass answers with one element
    // per text.
    for (std::size_t index = 0; index < labelStrings().size(); ++index) {
        answers[index] = checker.checkMultiString(labelStrings()[index], ',', true);
        // A refused text answers -1, so subtracting the answer adds one to the count.
        refused -= answers[index];
    }
    return refused;
}

// Each word between commas, its white space removed, must match the pattern.
int regexAnswers(const std::regex &word, std::vector<int> &answers)
{
    int refused = 0;
    // One buffer for all words, so that the regex side does not pay for a fresh string each time.
    std::string stripped;
    for (std::size_t index = 0; index < texts().size(); ++index) {
        std::string_view text = texts()[index];
        int answer = 0;
        // Stops at the first refused word; the rest of the text cannot change the answer.
        while (answer == 0) {
            const std::size_t comma = text.find(',');
            stripped.clear();
            // Without a further comma, substr(0, npos) takes the whole rest. White space is
            // dropped inside a word too, so "a b" is tested as "ab".
            for (char c : text.substr(0, comma))
                if (c != ' ' && (c < '\t' || c > '\r')) stripped += c;
            // An empty word passes, so "a,,b" and a trailing comma are accepted.
            if (!stripped.empty() && !std::regex_match(stripped, word)) answer = -1;
            // Must come before remove_prefix: npos + 1 wraps to 0, which would remove nothing and
            // repeat the last word for ever.
            if (comma == std::string_view::npos) break;
            text.remove_prefix(comma + 1);
        }
        answers[index] = answer;
        refused -= answer;
    }
    return refused;
}

void checkWithChecker(benchmark::State &state)
{
    const pim::LabSyntaxChecker checker(specification, 80, separators);
    std::vector<int> answers(texts().size());
    for (auto _ : state) benchmark::DoNotOptimize(checkerAnswers(checker, answers));
}

void checkWithRegex(benchmark::State &state)
{
    // Compiled once outside the loop, so only matching is timed.
    const std::regex word(regexWord);
    std::vector<int> answers(texts().size());
    for (auto _ : state) benchmark::DoNotOptimize(regexAnswers(word, answers));
}

// ---- comma-list split ----

void tokenSplit(const pim::String &text, pim::LabIdent &name, pim::LabPunctuation &comma, std::vector<Range> &ranges)
{
    // Moved on by the tokens' match calls alone. The comma is tried whether or not a name matched,
    // so an empty place in the list does not end the split.
    unsigned position = 0;
    do {
        if (name.match(text, position) == 0) ranges.emplace_back(name.start(), name.length());
    } while (comma.match(text, position) == 0);
}

std::size_t skipBlanks(std::string_view text, std::size_t p)
{
    while (p < text.size() && pim::isBlank(text[p])) ++p;
    // Equals text.size() when only blanks are left, so callers must check before reading that
    // position.
    return p;
}

// The names' ranges as the tokens give them: blanks around a name are part of it, those after
// a comma belong to the comma.
void handSplit(std::string_view text, std::vector<Range> &ranges)
{
    // Traced for " ab , cd": the name starts at 1 and the comma is at 4, giving range (0, 4) with
    // both blanks; the blank after the comma is skipped, so the next range is (6, 2), and the end
    // of the text stops the loop.
    std::size_t position = 0;
    for (;;) {
        const std::size_t nameStart = skipBlanks(text, position);
        std::size_t end = text.find(',', nameStart);
        if (end == std::string_view::npos) end = text.size();
        // Equal when a comma or the end of the text follows directly. No range is added then, and
        // position stays put for the comma search.
        if (end > nameStart) {
            ranges.emplace_back(static_cast<int>(position), static_cast<int>(end - position));
            position = end;
        }
        const std::size_t comma = skipBlanks(text, position);
        if (comma >= text.size() || text[comma] != ',') return;
        // Moves at least one character past the comma, so the loop always ends.
        position = skipBlanks(text, comma + 1);
    }
}

std::vector<std::vector<Range>> allTokenRanges()
{
    pim::LabIdent name(1, ",");
    pim::LabPunctuation comma(1, ',');
    // One slot per text, even where no name was found, so the two results are compared text by
    // text.
    std::vector<std::vector<Range>> all(texts().size());
    for (std::size_t index = 0; index < texts().size(); ++index)
        tokenSplit(labelStrings()[index], name, comma, all[index]);
    return all;
}

std::vector<std::vector<Range>> allHandRanges()
{
    std::vector<std::vector<Range>> all(texts().size());
    for (std::size_t index = 0; index < texts().size(); ++index) handSplit(texts()[index], all[index]);
    return all;
}

void splitWithTokens(benchmark::State &state)
{
    pim::LabIdent name(1, ",");
    pim::LabPunctuation comma(1, ',');
    std::vector<Range> ranges;
    for (auto _ : state)
        for (const pim::String &text : labelStrings()) {
            // Keeps the capacity, so after the first texts the split is timed with hardly any
            // allocation.
            ranges.clear();
            tokenSplit(text, name, comma, ranges);
            benchmark::DoNotOptimize(ranges.data());
        }
}

void splitByHand(benchmark::State &state)
{
    std::vector<Range> ranges;
    for (auto _ : state)
        for (const std::string &text : texts()) {
            ranges.clear();
            handSplit(text, ranges);
            benchmark::DoNotOptimize(ranges.data());
        }
}

// Both sides answer alike, or nothing is timed.
bool answersAgree()
{
    std::vector<int> mine(texts().size()), theirs(texts().size());
    const int refused = checkerAnswers(pim::LabSyntaxChecker(specification, 80, separators), mine);
    regexAnswers(std::regex(regexWord), theirs);
    // Compares each text's answer, not just the totals, where two opposite mistakes would cancel
    // out.
    if (mine != theirs) {
        std::fputs("checkMultiString and std::regex disagree\n", stderr);
        return false;
    }
    if (allTokenRanges() != allHandRanges()) {
        std::fputs("the token split and the hand-written split disagree\n", stderr);
        return false;
    }
    std::printf("%zu label texts, %d refused\n", texts().size(), refused);
    return true;
}

}  // namespace

// Returns 1 without timing anything when the two sides disagree, since a ratio between different
// results would mean nothing.
int main(int argc, char **argv)
{
    if (!answersAgree()) return 1;
    benchmark::RegisterBenchmark("checkMultiString", checkWithChecker)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("std::regex", checkWithRegex)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("LabIdent split", splitWithTokens)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("string_view split", splitByHand)->Unit(benchmark::kMicrosecond);
    pim::initializeAlternating(argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered ones exactly. No argument is set on these runs, so no
    // size suffix follows. A ratio of 0.25 means a quarter of the regex time.
    if (auto ratio = reporter.ratio("checkMultiString", "std::regex"))
        std::printf("word checks: checkMultiString / std::regex = %.3f (goal <= 0.25)\n", *ratio);
    if (auto ratio = reporter.ratio("LabIdent split", "string_view split"))
        std::printf("comma lists: LabIdent and LabPunctuation / string_view = %.2f (goal <= 1.5)\n", *ratio);
    benchmark::Shutdown();
    return 0;
}
