// Packed states of content objects as a server sends them, unpacked into a proxy of every shape
// of base: roots without an interface base, long single chains with float fields, a file
// version beside the broker's remote file, two ordinary bases around a shared part, lists with
// sequences, enumeration fields; directly and nested after a reference. Then the records a
// rename brings back, read as their sequences.

#include "fuzz/repository/proxystates.h"
#include "repository/content/filechange.h"
#include "repository/content/itemchange.h"
#include "repository/interfaces.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace pim;

namespace {

OBID idOf(const char *className, std::uint32_t serial)
{
    return OBID(serial, 0x7F000001, 1, className, 0x00020001, 0);
}

std::vector<ORB_object> proxiesOfEveryShape()
{
    return {ORB_object(FileSelector(idOf("FileSelector", 1))),
            ORB_object(ItemProperties(idOf("ItemProperties", 2))),
            ORB_object(Item(idOf("Item", 3))),
            ORB_object(Node(idOf("Node", 4))),
            ORB_object(Connector(idOf("Connector", 5))),
            ORB_object(CompItemRef(idOf("CompItemRef", 6))),
            ORB_object(ExternalFileVersion(idOf("ExternalFileVersion", 7))),
            ORB_object(CustomFileVersion(idOf("CustomFileVersion", 8))),
            ORB_object(Graph(idOf("Graph", 9))),
            ORB_object(SavedGroupVersion(idOf("SavedGroupVersion", 10))),
            ORB_object(GroupItemSelector(idOf("GroupItemSelector", 11))),
            ORB_object(GroupList(idOf("GroupList", 12))),
            ORB_object(GroupFilter(idOf("GroupFilter", 13))),
            ORB_object(WorkItem(idOf("WorkItem", 14))),
            ORB_object(ExternalLink(idOf("ExternalLink", 15))),
            ORB_object(File(idOf("File", 16)))};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // References, then the rename's records.
    return fuzzing::fuzzProxyStates<ORB_Sequence<Node>, ORB_Sequence<ItemChange>, ORB_Sequence<FileChange>>(
        proxiesOfEveryShape, data, size);
}
