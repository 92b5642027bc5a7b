/*
 * Converts between a set of operation bits and its word list, in both directions over one table.
 * Writing walks the table in bit order; reading takes the longest table word at each position and
 * ORs its bit in. A new operation needs its bit, its table row and a matching wordCount.
 */
#include "diagram/editor/edoperations.h"

#include <array>
#include <string>

namespace pim {

namespace {

struct OperationWord {
    const char *word;
    int bit;
};

// In the order of the bits, as they are written.
constexpr std::array<OperationWord, EdOperations::wordCount> operationWords{{
    {"undo", EdOperations::undo},
    {"move", EdOperations::move},
    {"copy", EdOperations::copy},
    {"delete", EdOperations::remove},
    {"replace", EdOperations::replace},
    {"center", EdOperations::center},
    {"save", EdOperations::save},
    {"read", EdOperations::read},
    {"change", EdOperations::change},
    {"edit", EdOperations::edit},
    {"item", EdOperations::item},
    {"open", EdOperations::open},
    {"check", EdOperations::check},
    {"diagram", EdOperations::diagram},
    {"cut", EdOperations::cut},
    {"copyToClipboard", EdOperations::copyToClipboard},
    {"pasteFromClipboard", EdOperations::pasteFromClipboard},
}};

// The longest word the text begins with, as one word may begin another ("copy",
// "copyToClipboard"); null when it begins none.
const OperationWord *wordAtStart(std::string_view text)
{
    const OperationWord *found = nullptr;
    // For "copyToClipboard" both "copy" and the full word match; settling for "copy" would leave
    // "ToClipboard", which begins no word.
    for (const OperationWord &each : operationWords)
        if (text.starts_with(each.word) &&
            (!found || std::char_traits<char>::length(each.word) > std::char_traits<char>::length(found->word)))
            found = &each;
    return found;
}

bool isOperationSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

// Unreadable words leave -1 here, so isInvalid answers true.
EdOperations::EdOperations(const String &words) : bits_(parseOperations(words)) {}

EdOperations::operator String() const
{
    return operationsToWords(*this);
}

String operationsToWords(const EdOperations &operations)
{
    std::string words;
    // A set of -1 writes all seventeen words, which read back as 0x1ffff, not as -1.
    for (const OperationWord &each : operationWords)
        if (operations & each.bit) (words += each.word) += ' ';
    return String(words.c_str(), int(words.size()));
}

int parseOperations(std::string_view text)
{
    if (std::size_t zero = text.find('\0'); zero != std::string_view::npos) text = text.substr(0, zero);
    int bits = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isOperationSpace(text[at])) {
            ++at;
            continue;
        }
        const OperationWord *found = wordAtStart(text.substr(at));
        // One unknown text discards the bits gathered so far: "copy x" gives -1, not 0x4.
        if (!found) return -1;
        bits |= found->bit;
        // Only the word itself is skipped, so "undomove" goes on at "move" and gives 0x3.
        at += std::char_traits<char>::length(found->word);
    }
    return bits;
}

}  // namespace pim
