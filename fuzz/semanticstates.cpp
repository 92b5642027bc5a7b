// Packed states of the semantic model service's objects as the server sends them, unpacked
// into a proxy of each of its eight interfaces, directly and nested after a reference; then
// the sequences of semantic objects and connectors that its queries answer.

#include "foundation/exceptionhandler.h"
#include "fuzz/proxystates.h"
#include "orb/wire/memrecstream.h"
#include "repository/context/interfaces.h"
#include "repository/model/cachedstate.h"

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
    if (size > 65536) return 0;
    const char *bytes = reinterpret_cast<const char *>(data);
    {
        const std::vector<ORB_object> proxies = semanticProxies();
        fuzzing::unpackIntoEach(proxies, bytes, size);
        MemRecStream results(1);
        if (fuzzing::resultsOf(results, bytes, size)) {
            ORB_Sequence<SMRepObject> objects;
            ORB_Sequence<SMRepConnector> connectors;
            results >> objects >> connectors;
        }
    }
    releaseCachedStates();
    ExceptionHandler::current()->clear();
    return 0;
}
