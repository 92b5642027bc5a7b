/*
 * Splits and builds dotted paths by looking for the last dot. The static functions return views
 * into the caller's text, which must outlive them; the members wrap the results in Strings.
 */
#include "tclobj/objects/dotpathname.h"

namespace pim {

std::string_view DotPathName::parentOf(std::string_view path)
{
    if (path == ".") return path;
    std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return {};
    // A dot at position 0 is the root itself, so ".a" gives "." and not an empty text.
    if (dot == 0) return ".";
    return path.substr(0, dot);
}

std::string_view DotPathName::baseNameOf(std::string_view path)
{
    std::size_t dot = path.rfind('.');
    if (path == "." || dot == std::string_view::npos) return {};
    return path.substr(dot + 1);
}

DotPathName DotPathName::parent() const
{
    if (isRoot()) return *this;
    return DotPathName(String(parentOf(path_.view())));
}

String DotPathName::baseName() const
{
    return String(baseNameOf(path_.view()));
}

DotPathName &DotPathName::append(const char *name)
{
    std::string_view path = path_.view();
    // The root already ends in a dot: "." plus "a" is ".a", while ".a" plus "b" is ".a.b".
    if (path.empty() || path.back() != '.') path_ += ".";
    path_ += name;
    return *this;
}

}  // namespace pim
