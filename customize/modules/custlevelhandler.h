#pragma once

// The customisation levels: where an object came from and how deep the client context stands.
//
//     index  level                          depth of the level path
//     0      corporate (installation files)  1
//     1..4   project, configuration, phase, system  2..5
//     5      the user's files               (none)
//     6      none                           0, or 6 (a file version below a system)
//
// Static operations only; a path too short for a depth counts as naming "NONE" there.

namespace pim {

class LevelPath;

class CustLevelHandler {
public:
    static constexpr int corporate = 0;
    static constexpr int system = 4;
    static constexpr int user = 5;
    static constexpr int none = 6;
    static constexpr int count = 6;  // the indexes that hold objects

    static int levelOf(const LevelPath &path);
    static int depthOf(int index);
    static int sameAtDepth(const LevelPath &first, const LevelPath &second, int depth);
    static int sameAt(const LevelPath &first, const LevelPath &second, int index);
    static int next(int index);
    static int nextDepth(int depth);
};

}  // namespace pim
