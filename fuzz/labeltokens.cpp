// Label texts and syntax specifications as users and sites type them: a specification compiled
// and its checks run on a text, then every kind of label token matched at every position of the
// text, with delimiters and the multi-line flag taken from the input. Checks answer 0 or -1; a
// token that matches advances to start + length inside the text, one that fails changes nothing.
#include "diagram/components/core/actionlisttoken.h"
#include "diagram/components/core/actiontoken.h"
#include "diagram/components/core/condtoken.h"
#include "diagram/components/core/evacttoken.h"
#include "diagram/components/core/labconstraint.h"
#include "diagram/components/core/labident.h"
#include "diagram/components/core/labnumber.h"
#include "diagram/components/core/labpunctuation.h"
#include "diagram/components/core/labsyntaxchecker.h"
#include "diagram/components/core/predguardtoken.h"
#include "diagram/components/core/sendtoken.h"
#include "diagram/components/core/seqexprtoken.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using namespace pim;

// A failed check traps at once, also in builds that define NDEBUG, so the fuzzer keeps the input
// as a crash.
void require(bool condition)
{
    if (!condition) __builtin_trap();
}

// The input's parts, split at the first two zero bytes: specification, delimiters, text.
struct Parts {
    // All three views point into the fuzzer's buffer and own nothing, so a Parts is only good
    // during the call that made it. A part the input lacks stays an empty view.
    std::string_view specification;
    std::string_view delimiters;
    std::string_view text;
};

Parts split(std::string_view input)
{
    Parts parts;
    // The input "ab", zero, ",;", zero, "x y" gives "ab", ",;" and "x y". Further zero bytes are
    // not split on; they stay inside the text.
    std::size_t first = input.find('\0');
    parts.specification = input.substr(0, first);
    // Without a zero byte, substr has already taken the whole input as the specification.
    if (first == std::string_view::npos) return parts;
    std::string_view rest = input.substr(first + 1);
    std::size_t second = rest.find('\0');
    parts.delimiters = rest.substr(0, second);
    if (second != std::string_view::npos) parts.text = rest.substr(second + 1);
    return parts;
}

void checkSyntax(const Parts &parts)
{
    static const char *const separators[] = {",/", ",/$:=(){}", ",/$:=(){}[]*", ""};
    const String specification(parts.specification);
    const String text(parts.text);
    for (const char *separator : separators) {
        LabSyntaxChecker checker(specification, 80, separator);
        // The checker must agree with itself: a valid specification has a maximum length from 1 to
        // 79, below the 80 passed in, and a declared length of at least 0; an invalid one reports
        // exactly 0 and -1. The text checks below run in both cases, so an invalid checker has to
        // answer them too.
        if (checker.isValid())
            require(checker.maxLength() > 0 && checker.maxLength() < 80 && checker.declaredLength() >= 0);
        else
            require(checker.maxLength() == 0 && checker.declaredLength() == -1);
        for (bool limit : {false, true}) {
            const int whole = checker.checkString(text, limit);
            const int words =
                checker.checkMultiString(text, parts.delimiters.empty() ? ',' : parts.delimiters[0], limit);
            require((whole == 0 || whole == -1) && (words == 0 || words == -1));
            // The first character may only be read from a text that has one. The bound is looser
            // than above: any result except a positive one passes.
            if (!text.isEmpty()) require(checker.checkChar(text.text()[0], 0, limit) <= 0);
        }
    }
}

std::vector<std::unique_ptr<LabToken>> everyToken(const Parts &parts)
{
    const String delimiters(parts.delimiters);
    // The parity of the delimiter count serves as the flag, so no input byte is spent on it: ",;"
    // gives 0, ",;:" gives 1.
    const int multiLine = parts.delimiters.size() % 2;
    std::vector<std::unique_ptr<LabToken>> tokens;
    // The eleven kinds below are built once for each skipBlanks value and LabNumber, which takes
    // no argument, once after the loop: 23 tokens in all.
    for (int skipBlanks : {0, 1}) {
        tokens.push_back(std::make_unique<LabIdent>(skipBlanks));
        tokens.push_back(std::make_unique<LabIdent>(skipBlanks, delimiters));
        // This token needs one character, so "(" steps in when the input brings no delimiters.
        tokens.push_back(std::make_unique<LabPunctuation>(skipBlanks, delimiters.isEmpty() ? '(' : delimiters[0]));
        tokens.push_back(std::make_unique<LabConstraint>(skipBlanks, delimiters));
        tokens.push_back(std::make_unique<CondToken>(skipBlanks));
        tokens.push_back(std::make_unique<EvActToken>(skipBlanks, multiLine));
        tokens.push_back(std::make_unique<ActionToken>(skipBlanks, multiLine));
        tokens.push_back(std::make_unique<SendToken>(skipBlanks, multiLine));
        tokens.push_back(std::make_unique<ActionListToken>(skipBlanks, multiLine));
        tokens.push_back(std::make_unique<PredGuardToken>(skipBlanks));
        tokens.push_back(std::make_unique<SeqExprToken>(skipBlanks));
    }
    tokens.push_back(std::make_unique<LabNumber>());
    return tokens;
}

void matchEverywhere(const Parts &parts)
{
    const String text(parts.text);
    // The returned vector lives until the loop ends. Each token is reused for all positions, so a
    // match also starts from whatever an earlier one left behind.
    for (const std::unique_ptr<LabToken> &token : everyToken(parts))
        for (unsigned position = 0; position <= text.length() + 1; ++position) {
            // Taken before the match, because a failing match must leave exactly these values in
            // the token.
            const int start = token->start(), length = token->length();
            unsigned advanced = position;
            if (token->match(text, advanced) == 0) {
                require(token->start() == static_cast<int>(position) && token->length() >= 0);
                // Positions run to one past the text's end. An empty match at the end itself
                // passes, but at length + 1 the second condition cannot hold, so the token has to
                // refuse that position.
                require(advanced == position + static_cast<unsigned>(token->length()) && advanced <= text.length());
                require(token->matchedText(text).length() == static_cast<unsigned>(token->length()));
            } else {
                require(advanced == position && token->start() == start && token->length() == length);
            }
            // Asked after failed matches too, even before the first success, so the stripped text
            // must stay within the text's length whatever state the token is in.
            if (auto *name = dynamic_cast<LabIdent *>(token.get()))
                require(name->strippedText(text).length() <= text.length());
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Parts parts = split(std::string_view(reinterpret_cast<const char *>(data), size));
    checkSyntax(parts);
    matchEverywhere(parts);
    return 0;
}
