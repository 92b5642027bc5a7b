// Packed object states as replies deliver them: counted bytes in a datagram, read into a
// PackedObject and unpacked section by section in the order a proxy would ask for them.

#include "foundation/exceptionhandler.h"
#include "foundation/string.h"
#include "orb/datagramstream.h"
#include "orb/obid.h"
#include "orb/packedobject.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace pim;

namespace {

void unpack(PackedObject &state)
{
    if (state.findSection("ORB_object")) {
        OBID reference;
        String name;
        state >> reference >> name;
    }
    if (state.findSection("Controlled")) {
        std::int32_t status = 0;
        double weight = 0;
        state >> status >> weight;
    }
    state.findSection("Corporate");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 65536)
        return 0;
    std::vector<char> bytes(data, data + size);

    // Nested in an outer stream, as after a reference.
    DatagramStream outer(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 1);
    PackedObject nested(1);
    outer >> nested;
    if (!outer.error())
        unpack(nested);

    // The raw records, as the single result of "_packObject()".
    PackedObject direct(1);
    direct.appendBytes(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    unpack(direct);

    ExceptionHandler::current()->clear();
    return 0;
}
