#include "diagram/components/knowledge/syntax/labsyntaxchecker.h"

#include "diagram/components/knowledge/syntax/labelcharacters.h"

#include <climits>

namespace pim {

namespace {

// The colon that ends the length must lie among the first characters.
constexpr std::size_t lengthFieldSize = 20;

// Reads one character of a set at p, "\" making the next one stand for itself; false when the
// text ends first.
bool readSetChar(std::string_view text, std::size_t &p, unsigned char &c)
{
    if (p >= text.size()) return false;
    if (text[p] == '\\') {
        if (++p >= text.size()) return false;
    }
    c = static_cast<unsigned char>(text[p++]);
    return true;
}

// Reads the set that begins at p and leaves p after it; false when no set begins there or the
// text ends before its "]". Range ends compare as bytes 0 to 255.
bool readSet(std::string_view text, std::size_t &p, BitSet &set)
{
    if (p >= text.size()) return false;
    ++p;  // the opening character
    if (p < text.size() && text[p] == ']') {
        ++p;
        for (unsigned c = 0; c < 256; ++c) set.set(c);
        return true;
    }
    while (p < text.size()) {
        if (text[p] == ']') {
            ++p;
            return true;
        }
        unsigned char first = 0;
        if (!readSetChar(text, p, first)) return false;
        unsigned char last = first;
        // A "-" before the closing "]" stands for itself.
        if (p + 1 < text.size() && text[p] == '-' && text[p + 1] != ']') {
            ++p;
            if (!readSetChar(text, p, last)) return false;
        }
        for (unsigned c = first; c <= last; ++c) set.set(c);
    }
    return false;
}

}  // namespace

LabSyntaxChecker::LabSyntaxChecker(const String &specification, int limit, const char *separators)
{
    if (!compile(specification.view(), limit)) {
        makeInvalid();
        return;
    }
    for (const char *separator = separators; separator && *separator; ++separator) {
        firstChars_.clear(static_cast<unsigned char>(*separator));
        restChars_.clear(static_cast<unsigned char>(*separator));
    }
}

bool LabSyntaxChecker::compile(std::string_view specification, int limit)
{
    std::size_t colon = specification.find(':');
    if (colon == std::string_view::npos || colon >= lengthFieldSize) return false;
    if (!readLength(specification.substr(0, colon), limit)) return false;
    std::size_t p = colon + 1;
    if (!readSet(specification, p, firstChars_) || !readSet(specification, p, restChars_)) return false;
    return p == specification.size();
}

// Blanks, a sign, then digits; the first other character ends the number, none read as 0. A
// number beyond an int counts as the limit; a negative one makes the specification invalid.
bool LabSyntaxChecker::readLength(std::string_view field, int limit)
{
    std::size_t p = 0;
    while (p < field.size() && isLabelBlank(static_cast<unsigned char>(field[p]))) ++p;
    bool negative = false;
    if (p < field.size() && (field[p] == '+' || field[p] == '-')) negative = field[p++] == '-';
    long long value = 0;
    for (; p < field.size() && field[p] >= '0' && field[p] <= '9'; ++p)
        if (value <= INT_MAX) value = value * 10 + (field[p] - '0');
    if (negative && value != 0) return false;
    declaredLength_ = value > INT_MAX ? limit : static_cast<int>(value);
    maxLength_ = declaredLength_ == 0 ? limit - 1 : declaredLength_;
    if (maxLength_ > limit - 1) maxLength_ = limit - 1;
    return maxLength_ > 0;
}

void LabSyntaxChecker::makeInvalid()
{
    firstChars_.clearAll();
    restChars_.clearAll();
    maxLength_ = 0;
    declaredLength_ = -1;
}

int LabSyntaxChecker::checkChar(char c, int index, bool limit) const
{
    if (index < 0) return -1;
    if (limit && index >= maxLength_) return -1;
    if (declaredLength_ != 0 && index >= declaredLength_) return -1;
    return hasByte(index == 0 ? firstChars_ : restChars_, static_cast<unsigned char>(c)) ? 0 : -1;
}

int LabSyntaxChecker::checkString(const String &text, bool limit) const
{
    return checkWords(text, -1, limit);
}

int LabSyntaxChecker::checkMultiString(const String &text, char separator, bool limit) const
{
    return checkWords(text, static_cast<unsigned char>(separator), limit);
}

int LabSyntaxChecker::checkWords(const String &text, int separator, bool limit) const
{
    int index = 0;
    for (char c : text.view()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == separator) {
            index = 0;
        } else if (!isLabelBlank(byte)) {
            if (checkChar(c, index, limit) != 0) return -1;
            ++index;
        }
    }
    return 0;
}

}  // namespace pim
