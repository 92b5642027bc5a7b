/*
 * Searches a per-thread list of names circularly and adds a missing one while there is room.
 */
#include "orb/wire/nametable.h"

namespace pim {

String NameTable::intern(std::string_view text)
{
    const std::size_t count = names_.size();
    // With three names, next_ at 2 gives the order 2, 0, 1; next_ at 3 starts at 0.
    for (std::size_t tried = 0, at = next_ < count ? next_ : 0; tried < count;
         ++tried, at = at + 1 < count ? at + 1 : 0)
        if (names_[at].view() == text) {
            next_ = at + 1;
            return names_[at];
        }
    String name(text);
    if (names_.size() < capacity && text.size() <= longestKept) names_.push_back(name);
    return name;
}

NameTable &NameTable::ofThread()
{
    thread_local NameTable table;
    return table;
}

}  // namespace pim
