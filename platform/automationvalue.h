#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pim {

class AutomationDispatch;

// The stand-in for VARIANT: the kind numbers are the automation variant types. Values cross
// between a script and an automation server as AutomationValues, which the caller turns into
// text and back and the server's side converts to the types its members take.
struct AutomationValue {
    enum Kind {
        empty = 0,
        i2 = 2,
        i4 = 3,
        r4 = 4,
        r8 = 5,
        date = 7,
        string = 8,
        dispatch = 9,
        error = 10,
        boolean = 11,
        ui1 = 17,
        ui4 = 19,
        i8 = 20,
        ui8 = 21,
        array = 0x2000,
        unsupported = 0xfff
    };
    // The error value that passes an omitted argument.
    static constexpr std::int64_t parameterNotFound = 0x80020004;

    Kind kind = empty;
    std::int64_t integer = 0;  // i2, i4, error, boolean (-1 true), ui1, ui4, i8, ui8
    double real = 0;  // r4, r8, date
    std::string text;  // string
    std::shared_ptr<AutomationDispatch> object;  // dispatch
    std::vector<AutomationValue> elements;  // array

    static AutomationValue ofInteger(Kind kind, std::int64_t value);
    static AutomationValue ofReal(Kind kind, double value);
    static AutomationValue ofText(std::string value);
    static AutomationValue omitted();
};

}  // namespace pim
