#include "orb/wire/datagramstream.h"

namespace pim {

DatagramStream::DatagramStream(char *buffer, std::uint32_t size, int direction) : size_(size)
{
    xdrmem_create(&memory_, buffer, size, direction == decode ? XDR_DECODE : XDR_ENCODE);
    setHandle(&memory_);
}

DatagramStream::~DatagramStream()
{
    XDR_DESTROY(&memory_);
}

std::uint32_t DatagramStream::position() const
{
    return xdr_getpos(const_cast<XDR *>(&memory_));
}

// A memory stream sends nothing when its buffer fills, so any room it has will do.
char *DatagramStream::roomInBuffer(XDR *handle, std::uint64_t length)
{
    if (length > size_) return nullptr;
    return reinterpret_cast<char *>(XDR_INLINE(handle, static_cast<u_int>(length)));
}

std::uint32_t DatagramStream::bytesLeft() const
{
    return size_ - position();
}

}  // namespace pim
