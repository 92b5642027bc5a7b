/*
 * Turns a kind number into its word.
 */
#include "diagram/components/knowledge/compkind.h"

#include <iterator>

namespace pim {

namespace {

// Indexed by the CompKind value, so the order must follow the enum: 5 gives "RAKE_CONN".
const char *const kindWords[] = {
    "NONE", "NODE", "RAKE_NODE", "DIV_CONV_NODE", "CONN", "RAKE_CONN", "DIV_CONV_CONN", "CONO", "VERTEX", "ROW", "CELL",
};

}  // namespace

const char *compKindWord(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(std::size(kindWords))) return kindWords[NONE];
    return kindWords[kind];
}

}  // namespace pim
