// The operation of Item_proxy written by hand.

#include "repository/content/item.h"

#include <algorithm>
#include <vector>

namespace pim {

// Built from the cached names, never asked of the server. The walk goes outward from the item;
// a qualifier met a second time (a cycle in the server's data) ends it as a missing one would.
String Item_proxy::qualifiedName(char separator)
{
    std::vector<Item> chain;
    for (Item item(this); item && std::find(chain.begin(), chain.end(), item) == chain.end(); item = item->qualifier())
        chain.push_back(item);
    String name;
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        if (at != chain.rbegin()) name += separator;
        name += (*at)->name();
    }
    return name;
}

}  // namespace pim
