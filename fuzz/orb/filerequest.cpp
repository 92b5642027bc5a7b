// The results of a remote file object's answer to an upload or download request.

#include "fuzz/orb/datagraminput.h"
#include "orb/services/filerequest.h"
#include "orb/wire/obid.h"

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return readDatagram(data, size, [](DatagramStream &stream) {
        FileRequest request(OBID(3, 0x7F000001, 1, "File", 0x00020001, 0), FileRequest::upload, 0);
        request.readReplyBody(stream);
        request.dataAddress();
    });
}
