// The operation of WorkItem_proxy written by hand.

#include "repository/content/item.h"
#include "repository/content/workitem.h"

namespace pim {

// The qualified name of the declared item, from the cached state; empty without an item.
String WorkItem_proxy::qualifiedName(char separator)
{
    Item declared = item();
    return declared ? declared->qualifiedName(separator) : String();
}

}  // namespace pim
