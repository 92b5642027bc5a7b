// Packed states of repository objects as a server sends them, unpacked into a proxy of every
// shape of base: a root, a single chain, a shared controlled-object part, two and three
// ordinary bases around it, lists with sequences, enumeration fields; directly as the result of
// "_packObject()" and nested after a reference in a results record.

#include "fuzz/repository/proxystates.h"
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
    return {ORB_object(MergeLinkList(idOf("MergeLinkList", 1))),
            ORB_object(Role(idOf("Role", 2))),
            ORB_object(Model(idOf("Model", 3))),
            ORB_object(Config(idOf("Config", 4))),
            ORB_object(Corporate(idOf("Corporate", 5))),
            ORB_object(SystemVersion(idOf("SystemVersion", 6))),
            ORB_object(PhaseVersion(idOf("PhaseVersion", 7))),
            ORB_object(ProjectList(idOf("ProjectList", 8))),
            ORB_object(SystemFileLinkList(idOf("SystemFileLinkList", 9))),
            ORB_object(RoleRight(idOf("RoleRight", 10))),
            ORB_object(SystemFileReference(idOf("SystemFileReference", 11)))};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return fuzzing::fuzzProxyStates<ORB_Sequence<Corporate>>(proxiesOfEveryShape, data, size);
}
