// The shared frame of the fuzz targets whose readers take one datagram.
#pragma once

#include "foundation/messages/exceptionhandler.h"
#include "orb/wire/datagramstream.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pim {

// Hands the input to the reader as a decoding datagram stream; inputs above 64 KB do not fit
// into a datagram and are skipped. Messages the reader raised are dropped afterwards.
template <class Reader> int readDatagram(const std::uint8_t *data, std::size_t size, Reader reader)
{
    if (size > 65536) return 0;
    std::vector<char> bytes(data, data + size);
    DatagramStream stream(bytes.data(), static_cast<std::uint32_t>(bytes.size()), ORB_streamBase::decode);
    reader(stream);
    ExceptionHandler::current()->clear();
    return 0;
}

}  // namespace pim
