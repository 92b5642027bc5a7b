#pragma once

// A type library read from a D-Bus introspection document.

#include "platform/automationtypelibrary.h"
#include "platform/dbus/introspection.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pim {

class DBusTypeLibrary : public AutomationTypeLibrary {
public:
    // Null with the error's text when the document is no introspection document.
    static std::unique_ptr<DBusTypeLibrary> parse(std::string_view document, std::string &errorText);

    std::size_t memberCount() const override;
    const std::vector<MemberDescription> &members() const { return members_; }

private:
    std::vector<MemberDescription> members_;
};

}  // namespace pim
