#pragma once

#include "foundation/text/string.h"

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <string_view>

namespace pim {

class Message;
template <class T> class VtList;

namespace pathtext {
// Component texts of the joining constructors; a null component (a view without data) ends the
// list, so the null-terminated call style and the plain one both work. A String's component is
// its whole text, zero bytes included, so that the joined path is refused where the text of one
// part would be rather than cut short.
inline std::string_view componentText(const char *text)
{
    return text ? std::string_view(text) : std::string_view();
}
inline std::string_view componentText(std::nullptr_t)
{
    return {};
}
std::string_view componentText(const String &text);
// False, with 11030 and the text raised, when the text holds a zero byte.
bool usableBySystem(std::string_view text);
}  // namespace pathtext

// The text of a directory path. Never empty: an empty or absent text stands for ".".
class Location : public String {
public:
    Location();
    Location(const char *path);
    Location(const String &path);

    // Joins components with "/": the first unchanged, each further one preceded by a "/"
    // unless it already begins with one.
    template <typename First, typename Second, typename... More>
    Location(const First &first, const Second &second, const More &...more)
        : Location(joined(
              {pathtext::componentText(first), pathtext::componentText(second), pathtext::componentText(more)...}))
    {}

    Location &append(const Location &sub);

    // The directory part and the last component of a path text.
    static Location dirName(const String &path);
    static String baseName(const String &path);

    // False, with 11030 raised, when the text holds a zero byte: the system would see only
    // the part before it, a different place. Every file-system operation asks first.
    bool usableBySystem() const;

    bool isRelative() const;
    // Puts the working directory in front of a relative path: 0, or -1 when it cannot be read.
    int makeAbsolute();

    // File-system operations: 0 for success, -1 (with messages raised) for failure.
    int exists() const;  // 1, 0, or -1 on any other failure
    int make() const;
    int makePath() const;
    int mode() const;
    int setMode(int mode) const;
    int makeReadOnly() const;
    int makeWritable() const;
    String owner() const;
    int rename(const Location &to) const;
    int remove(bool ignoreMissing = false, bool ignoreErrors = false, bool force = false) const;
    int removeAll(bool ignoreMissing = false, bool ignoreErrors = false, bool force = false) const;
    // Replaces (and deletes) what `names` held by the entries of the directory.
    int contents(VtList<String> &names, bool sorted) const;

    // Subdirectories of the installation directory.
    static const Location &bitmaps();
    static const Location &bin();
    static const Location &etc();
    static const Location &reports();
    static const Location &templates();
    static const Location &tcl();
    static const Location &message();

private:
    static Location joined(std::initializer_list<std::string_view> components);
};

Location operator+(const Location &dir, const Location &sub);
std::ostream &operator<<(std::ostream &out, const Location &location);
Message &operator<<(Message &message, const Location &location);

}  // namespace pim
