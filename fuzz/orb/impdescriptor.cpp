// Implementation descriptors as the broker returns them.

#include "fuzz/orb/datagraminput.h"
#include "orb/services/impdescriptor.h"

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return readDatagram(data, size, [](DatagramStream &stream) {
        ImpDescriptor descriptor;
        stream >> descriptor;
    });
}
