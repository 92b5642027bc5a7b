/*
 * Holds a level path as an array of names and a depth, and converts it to and from the slash form.
 * The depth alone decides which positions count, so shortening a path leaves old names in the
 * array, unread. Comparison works on the slash form, not name by name.
 */
#include "repository/content/levelpath.h"

#include "repository/content/levelplaces.h"

#include <cstring>
#include <string>

namespace pim {

namespace {

constexpr int noSlash = 115002;
constexpr int emptyPath = 115004;
constexpr int tooDeep = 115005;
constexpr int noSuchLevel = 115009;

const char *const kindNames[] = {"Invalid",      "Corporate",     "Project",    "ConfigVersion",
                                 "PhaseVersion", "SystemVersion", "FileVersion"};

}  // namespace

LevelPath::LevelPath(const String &text)
{
    parse(text);
}

void *LevelPath::castTo(const std::type_info &type)
{
    return castToSelfOr<LevelPath, RTTI>(this, type);
}

int LevelPath::parse(const String &text)
{
    const std::string whole(text.view());
    std::size_t slash = whole.find('/');
    if (slash == std::string::npos) {
        if (whole.empty()) {
            clear();
            return 0;
        }
        raiseError(noSlash, text);
        return -1;
    }
    // Filled aside and copied only at the end; position 0 stays unused, so that indexes equal
    // level numbers.
    std::array<String, deepest + 1> names;
    int count = 0;
    while (slash != std::string::npos && count < deepest) {
        // The sixth name looks for no further slash: "/a/b/c/d/e/f/g" gives "f/g" at position 6.
        // Elsewhere two adjacent slashes give an empty name, which still takes a level.
        const std::size_t next = ++count == deepest ? std::string::npos : whole.find('/', slash + 1);
        const std::size_t end = next == std::string::npos ? whole.size() : next;
        names[count] = String(whole.substr(slash + 1, end - slash - 1));
        slash = next;
    }
    names_ = names;
    depth_ = count;
    return 0;
}

int LevelPath::append(const String &name)
{
    if (depth_ == deepest) {
        raiseError(tooDeep, name);
        return -1;
    }
    // The depth grows first, as the new name belongs at the position after the old depth.
    names_[++depth_] = name;
    return 0;
}

LevelPath &LevelPath::operator+=(const String &name)
{
    // The result of append() is dropped, so at depth 6 only the raised message tells that nothing
    // was added.
    append(name);
    return *this;
}

int LevelPath::removeTail()
{
    if (depth_ == 0) {
        raiseError(emptyPath);
        return -1;
    }
    --depth_;
    return 0;
}

LevelPath &LevelPath::changeTail(const String &name)
{
    if (depth_ == 0)
        raiseError(noSuchLevel, levelKindName(0));
    else
        names_[depth_] = name;
    return *this;
}

String LevelPath::nameAt(int position) const
{
    if (position >= 1 && position <= depth_) return names_[position];
    raiseError(noSuchLevel, levelKindName(position));
    return String();
}

int LevelPath::changeAt(int position, const String &name)
{
    if (position < 1 || position > depth_) {
        raiseError(noSuchLevel, levelKindName(position));
        return -1;
    }
    names_[position] = name;
    return 0;
}

String LevelPath::asString() const
{
    std::string text;
    for (int position = 1; position <= depth_; ++position) {
        text += '/';
        text += names_[position].view();
    }
    return String(text);
}

int LevelPath::compare(const LevelPath &other) const
{
    const String mine = asString();
    const String theirs = other.asString();
    return std::strcmp(mine.text(), theirs.text());
}

LevelPath LevelPath::parent() const
{
    LevelPath copy(*this);
    // On an empty path this raises the message and leaves the copy empty.
    copy.removeTail();
    return copy;
}

LevelPath LevelPath::prefix(int n) const
{
    LevelPath copy(*this);
    // A negative n also gives the whole copy.
    if (n >= 0 && n < depth_) copy.depth_ = n;
    return copy;
}

String LevelPath::levelKindName(int position)
{
    return String(position >= 1 && position <= deepest ? kindNames[position] : kindNames[0]);
}

}  // namespace pim
