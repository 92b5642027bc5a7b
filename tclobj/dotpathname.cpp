/*
 * Takes dot-separated paths apart at their last dot and extends them by one name.
 */
#include "tclobj/dotpathname.h"

#include <string_view>

namespace pim {

// ".a.b" gives ".a", ".a" gives the default path, and a path without a dot gives the empty one.
// The root is its own parent.
DotPathName DotPathName::parent() const
{
    if (isRoot()) return *this;
    std::string_view path = path_.view();
    std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return DotPathName("");
    if (dot == 0) return DotPathName();
    return DotPathName(String(path_.text(), static_cast<int>(dot)));
}

String DotPathName::baseName() const
{
    std::string_view path = path_.view();
    std::size_t dot = path.rfind('.');
    if (isRoot() || dot == std::string_view::npos) return String();
    return String(path_.text() + dot + 1);
}

DotPathName &DotPathName::append(const char *name)
{
    std::string_view path = path_.view();
    // Avoids a double dot: "." plus "a" is ".a".
    if (path.empty() || path.back() != '.') path_ += ".";
    path_ += name;
    return *this;
}

}  // namespace pim
