// Label texts and syntax specifications as users and sites type them: a specification compiled
// and its checks run on a text, then every kind of label token matched at a position taken from
// the input and on from there as a parser goes, with delimiters and the multi-line flag from the
// input too. Checks answer 0 or -1; a token that matches advances to start + length inside the
// text, one that fails changes nothing.
#include "diagram/components/knowledge/syntax/actionlisttoken.h"
#include "diagram/components/knowledge/syntax/actiontoken.h"
#include "diagram/components/knowledge/syntax/condtoken.h"
#include "diagram/components/knowledge/syntax/evacttoken.h"
#include "diagram/components/knowledge/syntax/labconstraint.h"
#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labnumber.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/knowledge/syntax/labsyntaxchecker.h"
#include "diagram/components/knowledge/syntax/predguardtoken.h"
#include "diagram/components/knowledge/syntax/sendtoken.h"
#include "diagram/components/knowledge/syntax/seqexprtoken.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace pim;

void require(bool condition)
{
    if (!condition) __builtin_trap();
}

struct Input {
    String specification;
    String delimiters;
    int multiLine = 0;
    unsigned positionSeed = 0;
    String text;  // may hold zero bytes
};

Input inputOf(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    Input input;
    input.multiLine = provider.ConsumeBool() ? 1 : 0;
    input.positionSeed = provider.ConsumeIntegral<std::uint16_t>();
    // Specifications and delimiter lists end at a zero byte; the text may go on after one.
    input.specification = String(provider.ConsumeRandomLengthString(64).c_str());
    input.delimiters = String(provider.ConsumeRandomLengthString(16).c_str());
    const std::string text = provider.ConsumeRemainingBytesAsString();
    input.text = String(std::string_view(text));
    return input;
}

void checkSyntax(const Input &input)
{
    static const char *const separators[] = {",/", ",/$:=(){}", ",/$:=(){}[]*", ""};
    const String &text = input.text;
    const char separator = input.delimiters.isEmpty() ? ',' : input.delimiters[0];
    for (const char *separatorSet : separators) {
        LabSyntaxChecker checker(input.specification, 80, separatorSet);
        if (checker.isValid())
            require(checker.maxLength() > 0 && checker.maxLength() < 80 && checker.declaredLength() >= 0);
        else
            require(checker.maxLength() == 0 && checker.declaredLength() == -1);
        for (bool limit : {false, true}) {
            const int whole = checker.checkString(text, limit);
            const int words = checker.checkMultiString(text, separator, limit);
            require((whole == 0 || whole == -1) && (words == 0 || words == -1));
            if (!text.isEmpty()) require(checker.checkChar(text.text()[0], 0, limit) <= 0);
        }
    }
}

std::vector<std::unique_ptr<LabToken>> everyToken(const Input &input)
{
    const String &delimiters = input.delimiters;
    const int multiLine = input.multiLine;
    std::vector<std::unique_ptr<LabToken>> tokens;
    for (int skipBlanks : {0, 1}) {
        tokens.push_back(std::make_unique<LabIdent>(skipBlanks));
        tokens.push_back(std::make_unique<LabIdent>(skipBlanks, delimiters));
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

// One match, its outcome checked against the invariants.
bool matchChecked(LabToken &token, const String &text, unsigned &position)
{
    const unsigned before = position;
    const int start = token.start(), length = token.length();
    if (token.match(text, position) != 0) {
        require(position == before && token.start() == start && token.length() == length);
        return false;
    }
    require(token.start() == static_cast<int>(before) && token.length() >= 0);
    require(position == before + static_cast<unsigned>(token.length()) && position <= text.length());
    require(token.matchedText(text).length() == static_cast<unsigned>(token.length()));
    if (auto *name = dynamic_cast<LabIdent *>(&token)) require(name->strippedText(text).length() <= text.length());
    return true;
}

// From the start, from the input's position, and at and past the end; from each on while the
// token matches and moves, as a parser that repeats it.
void matchAlong(const Input &input)
{
    const String &text = input.text;
    const unsigned starts[] = {0, input.positionSeed % (text.length() + 2), text.length(), text.length() + 1};
    for (const std::unique_ptr<LabToken> &token : everyToken(input))
        for (unsigned start : starts) {
            unsigned position = start;
            for (int round = 0; round < 64; ++round) {
                const unsigned before = position;
                if (!matchChecked(*token, text, position) || position == before) break;
            }
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Input input = inputOf(data, size);
    checkSyntax(input);
    matchAlong(input);
    return 0;
}
