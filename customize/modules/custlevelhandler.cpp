/*
 * Converts between level indexes and level path depths and compares paths one depth at a time, by
 * arithmetic on the constants of the class and without any state.
 */
#include "customize/modules/custlevelhandler.h"

#include "repository/content/levelpath.h"

namespace pim {

namespace {

String nameOrNone(const LevelPath &path, int depth)
{
    return depth >= 1 && depth <= path.depth() ? path.nameAt(depth) : String("NONE");
}

}  // namespace

int CustLevelHandler::levelOf(const LevelPath &path)
{
    const int depth = path.depth();
    return depth >= 1 && depth <= 5 ? depth - 1 : none;
}

int CustLevelHandler::depthOf(int index)
{
    return index >= corporate && index <= system ? index + 1 : 0;
}

int CustLevelHandler::sameAtDepth(const LevelPath &first, const LevelPath &second, int depth)
{
    return nameOrNone(first, depth) == nameOrNone(second, depth) ? 1 : 0;
}

int CustLevelHandler::sameAt(const LevelPath &first, const LevelPath &second, int index)
{
    // An index without a depth, such as user, becomes depth 0, where both paths read "NONE", so it
    // compares as the same.
    return sameAtDepth(first, second, depthOf(index));
}

int CustLevelHandler::next(int index)
{
    // Stepping from none starts again at corporate, and system leads back to none.
    if (index == none) return corporate;
    return index >= corporate && index < system ? index + 1 : none;
}

int CustLevelHandler::nextDepth(int depth)
{
    return depth == 6 ? 6 : depth + 1;
}

}  // namespace pim
