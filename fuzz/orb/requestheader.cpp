// Request headers as a server reads them from a datagram.

#include "fuzz/orb/datagraminput.h"
#include "orb/protocol/requestheader.h"

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return readDatagram(data, size, [](DatagramStream &stream) {
        RequestHeader header;
        stream >> header;
    });
}
