#pragma once

// A description of an automation server's members read from a file, so that they are
// numbered without asking the server: the stand-in for a type library.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace pim {

class AutomationTypeLibrary {
public:
    virtual ~AutomationTypeLibrary();

    // Null with the error's text when the file is missing or holds no description.
    static std::unique_ptr<AutomationTypeLibrary> load(const std::string &file, std::string &errorText);
    // The same from the document's text; the installed AutomationProvider reads it.
    static std::unique_ptr<AutomationTypeLibrary> parse(std::string_view document, std::string &errorText);

    // The number of members the document describes.
    virtual std::size_t memberCount() const = 0;
};

}  // namespace pim
