#pragma once

// The stand-in for automation servers: objects on the D-Bus session bus. A program identifier
// names a service, optionally followed by an object path and, after the path, ":" and an
// interface ("org.example.Editor", "org.example.Editor/org/example/Document:org.example.Doc").
// Without a path the object is the service name written as a path ("/org/example/Editor");
// without an interface a member is looked for in the object's own interfaces first and then in
// the standard ones. Members are found by introspection.

#include "platform/automationdispatch.h"
#include "platform/dbus/introspection.h"

#include <memory>
#include <string>
#include <vector>

namespace pim {

class DBusDispatch : public AutomationDispatch {
public:
    // Null with the error's text when the service cannot be reached or the object not read.
    static std::shared_ptr<DBusDispatch> create(const std::string &programIdentifier, AutomationError &error);
    // An object of the service named in a result; it reads its members when first asked.
    static std::shared_ptr<DBusDispatch> objectOf(const std::string &service, const std::string &path);

    long memberId(const std::string &name, AutomationError &error) override;
    // A library of another provider describes no member of this one.
    long memberIdFrom(const AutomationTypeLibrary &library, const std::string &name) override;
    bool invoke(long memberId, Call call, const std::vector<AutomationValue> &arguments, AutomationValue &result,
                AutomationError &error) override;

    const std::string &service() const override { return service_; }
    const std::string &objectPath() const override { return path_; }

private:
    DBusDispatch(std::string service, std::string path, std::string interface);
    bool introspect(AutomationError &error);
    // The member's number, given when first asked for.
    long number(const MemberDescription &member);

    std::string service_, path_, interface_;
    bool introspected_ = false;
    std::vector<MemberDescription> described_;
    std::vector<MemberDescription> numbered_;  // member n is numbered_[n - 1]
};

}  // namespace pim
