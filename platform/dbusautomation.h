#pragma once

// The stand-in for automation servers: objects on the D-Bus session bus. A program identifier
// names a service, optionally followed by an object path and, after the path, ":" and an
// interface ("org.example.Editor", "org.example.Editor/org/example/Document:org.example.Doc").
// Without a path the object is the service name written as a path ("/org/example/Editor");
// without an interface a member is looked for in the object's own interfaces first and then in
// the standard ones.
//
// Members are found by introspection and numbered from 1 in the order they are first asked
// for (0 is the default member, "Item"). Values cross as AutomationValues, which the caller
// turns into text and back; each is converted to the D-Bus type that the member's
// introspection gives, as an automation server converts its arguments.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pim {

class AutomationDispatch;

// The stand-in for VARIANT: the kind numbers are the automation variant types.
struct AutomationValue {
    enum Kind {
        empty = 0, i2 = 2, i4 = 3, r4 = 4, r8 = 5, date = 7, string = 8, dispatch = 9, error = 10,
        boolean = 11, ui1 = 17, ui4 = 19, i8 = 20, ui8 = 21, array = 0x2000, unsupported = 0xfff
    };
    // The error value that passes an omitted argument.
    static constexpr std::int64_t parameterNotFound = 0x80020004;

    Kind kind = empty;
    std::int64_t integer = 0;  // i2, i4, error, boolean (-1 true), ui1, ui4, i8, ui8
    double real = 0;           // r4, r8, date
    std::string text;          // string
    std::shared_ptr<AutomationDispatch> object;  // dispatch
    std::vector<AutomationValue> elements;       // array

    static AutomationValue ofInteger(Kind kind, std::int64_t value);
    static AutomationValue ofReal(Kind kind, double value);
    static AutomationValue ofText(std::string value);
    static AutomationValue omitted();
};

// A failed call: the system's text for it and, for a failure the server reported, the
// server's error name as the source and its message as the description.
struct AutomationError {
    bool serverException = false;
    std::string text;
    std::string source;
    std::string description;
};

// An introspection document loaded from a file: the stand-in for a type library.
class AutomationTypeLibrary;

class AutomationDispatch : public std::enable_shared_from_this<AutomationDispatch> {
public:
    enum class Call { method, propertyGet, propertyPut };

    ~AutomationDispatch();

    // Null with the error's text when the service cannot be reached or the object not read.
    static std::shared_ptr<AutomationDispatch> create(const std::string &programIdentifier, AutomationError &error);

    // An object of the service named in a result; it reads its members when first asked.
    static std::shared_ptr<AutomationDispatch> objectOf(const std::string &service, const std::string &path);

    // The member's number, or 0 with the error's text when the object has no such member.
    long memberId(const std::string &name, AutomationError &error);
    // The number of the member the library describes, 0 when it describes none or several.
    long memberIdFrom(const AutomationTypeLibrary &library, const std::string &name);

    // Arguments first to last; false with the error filled.
    bool invoke(long memberId, Call call, const std::vector<AutomationValue> &arguments, AutomationValue &result,
                AutomationError &error);

    const std::string &service() const;
    const std::string &objectPath() const;

private:
    struct Members;
    AutomationDispatch(std::string service, std::string path, std::string interface);
    bool introspect(AutomationError &error);

    std::unique_ptr<Members> members_;
};

class AutomationTypeLibrary {
public:
    ~AutomationTypeLibrary();
    // Null with the error's text when the file is missing or no introspection document.
    static std::unique_ptr<AutomationTypeLibrary> load(const std::string &file, std::string &errorText);
    // The same from the document's text.
    static std::unique_ptr<AutomationTypeLibrary> parse(std::string_view document, std::string &errorText);
    // The number of members the document describes.
    std::size_t memberCount() const;

private:
    friend class AutomationDispatch;
    struct Contents;
    AutomationTypeLibrary();
    std::unique_ptr<Contents> contents_;
};

}  // namespace pim
