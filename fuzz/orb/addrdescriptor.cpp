// Socket addresses as the broker and the name server return them.

#include "fuzz/orb/datagraminput.h"
#include "orb/services/addrdescriptor.h"

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return readDatagram(data, size, [](DatagramStream &stream) {
        AddrDescriptor address;
        stream >> address;
        address.inetAddr();
    });
}
