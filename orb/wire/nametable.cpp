#include "orb/wire/nametable.h"

namespace pim {

String NameTable::intern(std::string_view text)
{
    for (const String &name : names_)
        if (name.view() == text) return name;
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
