// Lock descriptions, update results and unsigned sequences as the lock server's replies carry
// them, read from one record: whatever decodes is written again and reads back the same.

#include "foundation/messages/exceptionhandler.h"
#include "orb/calls/orb_sequence.h"
#include "orb/wire/memrecstream.h"
#include "repository/context/locks/lockdescription.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace pim;

namespace {

// Encodes the value as one record and decodes that into `again`; true means only that decoding
// left no stream error, so callers compare the contents themselves.
template <class T> bool roundTrips(const T &value, T &again)
{
    MemRecStream out(0);
    out << value;
    // The record must be closed before its bytes are taken, because the reading side enters it
    // through skipRecord().
    out.endRecord();
    MemRecStream in(1);
    in.appendBytes(out.data(), out.size());
    in.skipRecord();
    in >> again;
    return in.error() == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 65536 || size == 0) return 0;
    MemRecStream record(1);
    // Byte 0 picks the read order below (7 % 3 = 1 reads the numbers first), so the record starts
    // at byte 1 and empty input is refused above.
    record.appendBytes(reinterpret_cast<const char *>(data) + 1, static_cast<std::uint32_t>(size - 1));
    if (record.skipRecord() != 0) return 0;

    LockDescription description;
    ORB_Sequence<std::uint32_t> numbers;
    LockUpdateResult result = updateError;
    switch (data[0] % 3) {
        case 0: record >> description >> numbers; break;
        case 1: record >> numbers >> description; break;
        default: record >> result >> numbers; break;
    }
    // The record's error state is not consulted: values left by a read that stopped early, and the
    // untouched description of the default case, must round trip too.
    LockDescription description2;
    if (!roundTrips(description, description2) || description2.what() != description.what() ||
        description2.id() != description.id() || !(description2.object() == description.object()) ||
        description2.reason().length() != description.reason().length())
        __builtin_trap();
    ORB_Sequence<std::uint32_t> numbers2;
    if (!roundTrips(numbers, numbers2) || numbers2.count() != numbers.count()) __builtin_trap();
    // Counts are equal here, so each index is valid in both sequences.
    for (int i = 0; i < numbers.count(); ++i)
        if (numbers2.elementAt(i) != numbers.elementAt(i)) __builtin_trap();

    ExceptionHandler::current()->clear();
    return 0;
}
