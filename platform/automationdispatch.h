#pragma once

// Automation servers: objects of other programs that a script drives by naming their members.
// A program identifier names the server's object; members are numbered from 1 in the order
// they are first asked for (0 is the default member, "Item").
//
// The operations are the installed AutomationProvider's: the program itself knows no way of
// reaching a server until one is installed.

#include "platform/automationvalue.h"

#include <memory>
#include <string>
#include <vector>

namespace pim {

class AutomationTypeLibrary;

// A failed call: the system's text for it and, for a failure the server reported, the
// server's error name as the source and its message as the description.
struct AutomationError {
    bool serverException = false;
    std::string text;
    std::string source;
    std::string description;
};

class AutomationDispatch {
public:
    enum class Call { method, propertyGet, propertyPut };

    virtual ~AutomationDispatch();

    // Null with the error's text when the server cannot be reached or the object not read.
    static std::shared_ptr<AutomationDispatch> create(const std::string &programIdentifier, AutomationError &error);

    // An object of the service named in a result; it reads its members when first asked.
    // Null when no provider is installed.
    static std::shared_ptr<AutomationDispatch> objectOf(const std::string &service, const std::string &path);

    // The member's number, or 0 with the error's text when the object has no such member.
    virtual long memberId(const std::string &name, AutomationError &error) = 0;
    // The number of the member the library describes, 0 when it describes none or several.
    virtual long memberIdFrom(const AutomationTypeLibrary &library, const std::string &name) = 0;

    // Arguments first to last; false with the error filled.
    virtual bool invoke(long memberId, Call call, const std::vector<AutomationValue> &arguments,
                        AutomationValue &result, AutomationError &error) = 0;

    virtual const std::string &service() const = 0;
    virtual const std::string &objectPath() const = 0;
};

}  // namespace pim
