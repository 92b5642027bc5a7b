/*
 * Makes automation values by setting the kind and the one field that carries it, leaving the other
 * fields at their defaults; the kind is taken unchecked.
 */
#include "platform/automationvalue.h"

namespace pim {

AutomationValue AutomationValue::ofInteger(Kind kind, std::int64_t value)
{
    AutomationValue result;
    result.kind = kind;
    result.integer = value;
    return result;
}

AutomationValue AutomationValue::ofReal(Kind kind, double value)
{
    AutomationValue result;
    result.kind = kind;
    result.real = value;
    return result;
}

AutomationValue AutomationValue::ofText(std::string value)
{
    AutomationValue result;
    result.kind = string;
    result.text = std::move(value);
    return result;
}

AutomationValue AutomationValue::omitted()
{
    // The code goes into the 64-bit integer field, where 0x80020004 stays positive.
    return ofInteger(error, parameterNotFound);
}

}  // namespace pim
