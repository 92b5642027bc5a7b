#pragma once

// A broker stream over one datagram held in the caller's buffer (an XDR memory stream). It
// knows how many bytes of the datagram remain, which bounds every length a reader accepts.

#include "orb/wire/orb_iostream.h"

#include <cstdint>

namespace pim {

class DatagramStream : public ORB_iostream {
public:
    // The buffer must outlive the stream; for decoding, `size` is the datagram's length.
    DatagramStream(char *buffer, std::uint32_t size, int direction);
    ~DatagramStream() override;

    // Bytes coded so far.
    std::uint32_t position() const;
    std::uint32_t bytesLeft() const override;

protected:
    char *roomInBuffer(XDR *handle, std::uint64_t length) override;

private:
    XDR memory_{};
    std::uint32_t size_;
};

}  // namespace pim
