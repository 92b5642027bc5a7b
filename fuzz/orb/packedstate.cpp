// Packed object states as replies deliver them: counted bytes in a datagram, read into a
// PackedObject and unpacked section by section in the order a proxy would ask for them, and a
// reference's nested state read by the proxy it names.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/string.h"
#include "orb/calls/orb_object.h"
#include "orb/calls/orb_proxy.h"
#include "orb/calls/packedobject.h"
#include "orb/wire/datagramstream.h"
#include "orb/wire/memrecstream.h"
#include "orb/wire/obid.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 65536) return 0;
    std::vector<char> bytes(data, data + size);

    // Nested in an outer stream, as after a reference.
    DatagramStream outer(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 1);
    PackedObject nested(1);
    outer >> nested;
    if (!outer.error()) unpack(nested);

    // The raw records, as the single result of "_packObject()".
    PackedObject direct(1);
    direct.appendBytes(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    unpack(direct);

    // After a reference in a results record: the proxy reads its nested state, and unpacks a
    // state handed to it directly.
    MemRecStream results(1);
    results.setPackedStates(true);
    results.appendBytes(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    if (results.skipRecord() == 0) {
        const ORB_object object(OBID(7, 0x7F000001, 1, "ORB", 0x00020001, 0));
        object->readNestedState(results);
        PackedObject again(1);
        again.appendBytes(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        object->unpack(again);
    }

    ExceptionHandler::current()->clear();
    return 0;
}
