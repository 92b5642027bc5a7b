/*
 * Hashes text keys through String::hash(), lower-casing a copy first for the variant that ignores
 * case.
 */
#include "foundation/containers/hashfunctions.h"

#include "foundation/text/string.h"

namespace pim {

std::uint32_t hashString(const String &key)
{
    return key.hash();
}

std::uint32_t hashStringNoCase(const String &key)
{
    String lowered(key);
    lowered.toLower();
    return lowered.hash();
}

}  // namespace pim
