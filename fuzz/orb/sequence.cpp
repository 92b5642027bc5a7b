// Sequences of every kind of element the broker itself decodes, read from one record.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/string.h"
#include "orb/calls/orb_sequence.h"
#include "orb/services/serverstatistics.h"
#include "orb/wire/memrecstream.h"
#include "orb/wire/obid.h"
#include "orb/protocol/objectdelta.h"

#include <cstddef>
#include <cstdint>

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // An empty input has no selector byte for the switch below.
    if (size > 65536 || size == 0) return 0;
    MemRecStream record(1);
    record.appendBytes(reinterpret_cast<const char *>(data) + 1, static_cast<std::uint32_t>(size - 1));
    if (record.skipRecord() != 0) return 0;

    ORB_Sequence<std::int32_t> numbers(2);
    ORB_Sequence<String> texts;
    ORB_Sequence<OBID> ids;
    ORB_Sequence<ObjectDelta> deltas;
    ServerStatistics statistics;
    // A first byte of 7 picks case 2. Cases 0 to 3 form a ring in which each element type is read
    // once first and once second, so it also meets the stream as another sequence left it.
    switch (data[0] % 5) {
        case 0: record >> numbers >> texts; break;
        case 1: record >> texts >> ids; break;
        case 2: record >> ids >> deltas; break;
        case 3: record >> deltas >> numbers; break;
        default: record >> statistics; break;
    }
    // Whatever was decoded must walk and copy cleanly.
    ORB_Sequence<String> copy = texts;
    // Appending the source to its copy walks the elements again and makes the copy grow.
    copy.append(texts);
    // Hashing uses each decoded identifier; the loop does nothing in cases that read no ids.
    for (int i = 0; i < ids.count(); ++i) (void)ids.elementAt(i).hash();

    ExceptionHandler::current()->clear();
    return 0;
}
