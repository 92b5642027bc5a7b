#pragma once

// AutomationValues to and from D-Bus: each argument is converted to the type the member's
// introspection gives, as an automation server converts its arguments, and each result to
// the value kind nearest its D-Bus type.

#include "platform/automationvalue.h"

#include <QString>
#include <QVariant>

#include <string>
#include <string_view>

namespace pim {

inline std::string text(const QString &value)
{
    return value.toStdString();
}

inline QString qtext(const std::string &value)
{
    return QString::fromStdString(value);
}

// Whether the text is a valid object path.
bool isObjectPath(std::string_view path);

// False when the value cannot be had as the D-Bus type (a signature of one complete type).
bool toDBus(const AutomationValue &value, const std::string &type, QVariant &out);

// Object paths become objects of the service that gave them.
AutomationValue fromDBus(const QVariant &value, const std::string &service);

}  // namespace pim
