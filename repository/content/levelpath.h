#pragma once

// The path that names a level of the repository: position 1 the corporate, 2 the project, 3
// the configuration version, 4 the phase version, 5 the system version and 6 the file version,
// each by its name or, in identifier form, by its object's identifier text. A plain value of
// texts that knows nothing of the repository; the Tcl class LevelPath derives from it.
//
// The text form is "/" and the name for each position, all concatenated ("/a/b"; the empty
// path has the empty text). Two paths are equal when their text forms are: the one-level path
// "a/b" equals the two-level path a, b. Failures raise a numbered message (ERROR) in the
// current handler and return as each operation says.

#include "foundation/rtti.h"
#include "foundation/text/string.h"

#include <array>

namespace pim {

class LevelPath : public virtual RTTI {
public:
    static constexpr int deepest = 6;

    LevelPath() = default;
    // The empty path, then parse(text): 115002 for a text without "/" (the path stays empty).
    explicit LevelPath(const String &text);
    LevelPath(const LevelPath &other) = default;
    LevelPath &operator=(const LevelPath &other) = default;
    ~LevelPath() override = default;

    void *castTo(const std::type_info &type) override;

    // Replaces the path by a text form: 0; -1 after 115002 for a non-empty text without "/",
    // the path unchanged. What precedes the first "/" is ignored; the sixth name takes the
    // rest of the text, further "/" included.
    int parse(const String &text);
    void clear() { depth_ = 0; }
    // A name below the deepest one: 0; at depth 6, -1 after 115005 with the name.
    int append(const String &name);
    LevelPath &operator+=(const String &name);
    // Leaves the deepest level: 0; -1 after 115004 on the empty path.
    int removeTail();
    // Renames the deepest level; on the empty path 115009 with "Invalid".
    LevelPath &changeTail(const String &name);
    // The name at a position from 1 to the depth; elsewhere the empty text after 115009 with
    // the kind name of the position.
    String nameAt(int position) const;
    // 0, or -1 after 115009 with the kind name of a position outside 1 .. depth.
    int changeAt(int position, const String &name);

    int depth() const { return depth_; }
    String asString() const;
    operator String() const { return asString(); }

    // The text forms compared byte by byte, as strcmp does.
    int compare(const LevelPath &other) const;
    bool operator==(const LevelPath &other) const { return compare(other) == 0; }
    bool operator!=(const LevelPath &other) const { return compare(other) != 0; }

    // A copy without the deepest level; of the empty path the empty path, after 115004.
    LevelPath parent() const;
    // A copy cut to its first n levels (n >= 0), the whole copy when n is not below the depth.
    LevelPath prefix(int n) const;

    // "Corporate", "Project", "ConfigVersion", "PhaseVersion", "SystemVersion" and
    // "FileVersion" for positions 1 to 6, "Invalid" for any other.
    static String levelKindName(int position);

private:
    int depth_ = 0;
    std::array<String, deepest + 1> names_;  // position 0 holds no name
};

}  // namespace pim
