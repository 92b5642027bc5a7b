/*
 * Ranks two rows by their texts in one column. compare() fetches the texts through the header's
 * subItem, lets the subclass's compareTexts() rank them in increasing order and turns the sign for
 * a decreasing sort. The numeric subclasses accept a text only if it is read to its end; otherwise
 * they raise a message with that text, and compare() records the failure.
 */
#include "gui/browsers/msbrowscompare.h"

#include "foundation/messages/exceptionhandler.h"
#include "gui/browsers/msbrowsheader.h"
#include "gui/browsers/msbrowsobject.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace pim {

namespace {

// The messages of texts a numeric criterion cannot read.
constexpr int notAReal = 204201;
constexpr int notAnInteger = 204202;

int signOf(double difference)
{
    // Only the sign counts, since a cast to int would turn 0.4 into 0. A NaN difference passes
    // neither test and gives 0.
    return difference > 0 ? 1 : difference < 0 ? -1 : 0;
}

}  // namespace

// Shared by all criteria, which only ever set it to 1, so a sort has to start with it at 0.
int MsBrowsCompare::sortStatus = 0;

void *MsBrowsCompare::castTo(const std::type_info &type)
{
    return castToSelfOr<MsBrowsCompare, RTTI>(this, type);
}

void *MsCompareHeader::castTo(const std::type_info &type)
{
    return castToSelfOr<MsCompareHeader, MsBrowsCompare>(this, type);
}

int MsCompareHeader::compare(const MsBrowsObject *a, const MsBrowsObject *b)
{
    int subItem = header_->subItem();
    int result = 0;
    if (!compareTexts(a->columnText(subItem), b->columnText(subItem), result)) {
        sortStatus = 1;
        return 0;
    }
    return order_ == DECREASING ? -result : result;
}

void *MsAsciiCompare::castTo(const std::type_info &type)
{
    return castToSelfOr<MsAsciiCompare, MsCompareHeader>(this, type);
}

bool MsAsciiCompare::compareTexts(const String &first, const String &second, int &result) const
{
    // Byte order puts "Zebra" before "apple" and "10" before "9".
    result = std::strcmp(first.text(), second.text());
    return true;
}

void *MsRealCompare::castTo(const std::type_info &type)
{
    return castToSelfOr<MsRealCompare, MsCompareHeader>(this, type);
}

bool MsRealCompare::readReal(const String &text, double &value)
{
    char *end = nullptr;
    value = std::strtod(text.text(), &end);
    // The empty text ends where it starts and passes as 0, while "12kg" stops at the k and fails,
    // as does a trailing blank.
    return *end == '\0';
}

bool MsRealCompare::compareTexts(const String &first, const String &second, int &result) const
{
    double a = 0, b = 0;
    // The first text is read before the second, so a pair raises one message even when both are
    // unreadable.
    for (auto [text, value] : {std::pair{&first, &a}, std::pair{&second, &b}})
        if (!readReal(*text, *value)) {
            ExceptionHandler::current()->raise(ERROR, notAReal) << text->text();
            return false;
        }
    result = signOf(a - b);
    return true;
}

void *MsIntegerCompare::castTo(const std::type_info &type)
{
    return castToSelfOr<MsIntegerCompare, MsCompareHeader>(this, type);
}

bool MsIntegerCompare::readInteger(const String &text, int &value)
{
    const char *digits = text.text();
    bool negative = *digits == '-';
    if (negative || *digits == '+') ++digits;
    char *end = nullptr;
    // The unsigned reading wraps as the 32-bit conversion does.
    auto magnitude = std::uint32_t(std::strtoul(digits, &end, 0));
    // Negated while still unsigned, where wrapping is well defined: "-5" gives -5, "0x1F" gives
    // 31, "010" gives 8 and "4294967295" gives -1.
    value = int(negative ? std::uint32_t(0) - magnitude : magnitude);
    return *end == '\0';
}

bool MsIntegerCompare::compareTexts(const String &first, const String &second, int &result) const
{
    int a = 0, b = 0;
    for (auto [text, value] : {std::pair{&first, &a}, std::pair{&second, &b}})
        if (!readInteger(*text, *value)) {
            ExceptionHandler::current()->raise(ERROR, notAnInteger) << text->text();
            return false;
        }
    // Compared and not subtracted, because 2147483647 minus -1 would overflow an int.
    result = a > b ? 1 : a < b ? -1 : 0;
    return true;
}

}  // namespace pim
