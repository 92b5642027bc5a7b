#include "gui/browsers/msbrowscompare.h"

#include "foundation/exceptionhandler.h"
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
    return difference > 0 ? 1 : difference < 0 ? -1 : 0;
}

}  // namespace

int MsBrowsCompare::sortStatus = 0;

const std::type_info &MsBrowsCompare::typeInfo() const
{
    return typeid(MsBrowsCompare);
}

void *MsBrowsCompare::castTo(const std::type_info &type)
{
    return type == typeid(MsBrowsCompare) ? this : RTTI::castTo(type);
}

const std::type_info &MsCompareHeader::typeInfo() const
{
    return typeid(MsCompareHeader);
}

void *MsCompareHeader::castTo(const std::type_info &type)
{
    return type == typeid(MsCompareHeader) ? this : MsBrowsCompare::castTo(type);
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

const std::type_info &MsAsciiCompare::typeInfo() const
{
    return typeid(MsAsciiCompare);
}

void *MsAsciiCompare::castTo(const std::type_info &type)
{
    return type == typeid(MsAsciiCompare) ? this : MsCompareHeader::castTo(type);
}

bool MsAsciiCompare::compareTexts(const String &first, const String &second, int &result) const
{
    result = std::strcmp(first.text(), second.text());
    return true;
}

const std::type_info &MsRealCompare::typeInfo() const
{
    return typeid(MsRealCompare);
}

void *MsRealCompare::castTo(const std::type_info &type)
{
    return type == typeid(MsRealCompare) ? this : MsCompareHeader::castTo(type);
}

bool MsRealCompare::readReal(const String &text, double &value)
{
    char *end = nullptr;
    value = std::strtod(text.text(), &end);
    return *end == '\0';
}

bool MsRealCompare::compareTexts(const String &first, const String &second, int &result) const
{
    double a = 0, b = 0;
    for (auto [text, value] : {std::pair{&first, &a}, std::pair{&second, &b}})
        if (!readReal(*text, *value)) {
            ExceptionHandler::current()->raise(ERROR, notAReal) << text->text();
            return false;
        }
    result = signOf(a - b);
    return true;
}

const std::type_info &MsIntegerCompare::typeInfo() const
{
    return typeid(MsIntegerCompare);
}

void *MsIntegerCompare::castTo(const std::type_info &type)
{
    return type == typeid(MsIntegerCompare) ? this : MsCompareHeader::castTo(type);
}

bool MsIntegerCompare::readInteger(const String &text, int &value)
{
    const char *digits = text.text();
    bool negative = *digits == '-';
    if (negative || *digits == '+') ++digits;
    char *end = nullptr;
    // The unsigned reading wraps as the 32-bit conversion does.
    auto magnitude = std::uint32_t(std::strtoul(digits, &end, 0));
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
    result = a > b ? 1 : a < b ? -1 : 0;
    return true;
}

}  // namespace pim
