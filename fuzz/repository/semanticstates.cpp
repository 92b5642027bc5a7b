// Packed states of the semantic model service's objects as the server sends them, unpacked
// into a proxy of each of its eight interfaces, directly and nested after a reference; then
// the sequences of semantic objects and connectors that its queries answer.

#include "fuzz/repository/proxystates.h"
#include "repository/context/interfaces.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace pim;

namespace {

OBID idOf(const char *className, std::uint32_t serial)
{
    return OBID(serial, 0x7F000001, 1, className, 0x00030001, 0);
}

std::vector<ORB_object> semanticProxies()
{
    return {ORB_object(SMFactory(idOf("SMFactory", 1))),
            ORB_object(SMRepModel(idOf("SMRepModel", 2))),
            ORB_object(SMRepPhaseModel(idOf("SMRepPhaseModel", 3))),
            ORB_object(SMRepSystemModel(idOf("SMRepSystemModel", 4))),
            ORB_object(SMRepFileModel(idOf("SMRepFileModel", 5))),
            ORB_object(SMRepObject(idOf("SMRepObject", 6))),
            ORB_object(SMRepNode(idOf("SMRepNode", 7))),
            ORB_object(SMRepConnector(idOf("SMRepConnector", 8)))};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return fuzzing::fuzzProxyStates<ORB_Sequence<SMRepObject>, ORB_Sequence<SMRepConnector>>(semanticProxies, data,
                                                                                             size);
}
