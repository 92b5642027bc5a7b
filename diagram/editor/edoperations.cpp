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
constexpr std::array<OperationWord, EdOperations::wordCount> writtenWords{{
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

// In the order they are tried: a word that begins another comes after it.
constexpr std::array<OperationWord, EdOperations::wordCount> readWords{{
    {"undo", EdOperations::undo},
    {"move", EdOperations::move},
    {"copyToClipboard", EdOperations::copyToClipboard},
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
    {"pasteFromClipboard", EdOperations::pasteFromClipboard},
}};

bool isOperationSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

EdOperations::EdOperations(const String &words) : bits_(parseOperations(words)) {}

EdOperations::operator String() const
{
    return operationsToWords(*this);
}

String operationsToWords(const EdOperations &operations)
{
    std::string words;
    for (const OperationWord &each : writtenWords)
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
        const OperationWord *found = nullptr;
        for (const OperationWord &each : readWords)
            if (text.substr(at).starts_with(each.word)) {
                found = &each;
                break;
            }
        if (!found) return -1;
        bits |= found->bit;
        at += std::char_traits<char>::length(found->word);
    }
    return bits;
}

}  // namespace pim
