/*
 * Decodes XDR values and bounds the lengths and counts that the peer announces. Each scalar
 * operator asks ok() first and passes the filter's result to check(), so once an error bit is set
 * later reads do nothing and leave their targets alone. Lengths and counts go through admits()
 * before memory is reserved or the bytes behind them are read.
 */
#include "orb/orb_istream.h"

#include "foundation/exceptionhandler.h"
#include "foundation/string.h"

#include <memory>
#include <new>

namespace pim {

bool ORB_istream::ok()
{
    if (error())
        return false;
    if (decodes())
        return true;
    // A healthy stream that encodes is being used in the wrong direction.
    setError(badData);
    return false;
}

ORB_istream &ORB_istream::check(bool_t filterResult)
{
    if (!filterResult)
        setError(badData);
    return *this;
}

// The byte count is 64 bits wide so that a product of count and item size cannot wrap before it is
// compared.
bool ORB_istream::admits(std::uint64_t bytes, std::uint32_t limit)
{
    if (bytes <= limit)
        return true;
    ExceptionHandler::current()->raise(ERROR, 120074) << static_cast<unsigned long>(bytes)
                                                      << static_cast<unsigned long>(limit);
    setError(badData);
    return false;
}

bool ORB_istream::readCount(std::int32_t &count, std::uint32_t itemSize)
{
    std::int32_t received = 0;
    if (!(*this >> received).ok())
        return false;
    if (received < 0) {
        ExceptionHandler::current()->raise(ERROR, 120075) << received;
        setError(badData);
        return false;
    }
    // With 100 bytes left and an itemSize of 4, a count of 25 passes and 26 is refused, as 104
    // exceeds 100; the caller's count then keeps its old value.
    if (!admits(std::uint64_t(received) * itemSize, bytesLeft()))
        return false;
    count = received;
    return true;
}

bool ORB_istream::readLength(std::uint32_t &length)
{
    std::uint32_t received = 0;
    if (!(*this >> received).ok())
        return false;
    if (!admits(received, bytesLeft()))
        return false;
    length = received;
    return true;
}

ORB_istream &ORB_istream::operator>>(String &value)
{
    std::uint32_t length = 0;
    if (!readLength(length))
        return *this;
    // An empty text needs no buffer, but the value is still replaced.
    if (length == 0) {
        value = String();
        return *this;
    }
    std::unique_ptr<char[]> text(new (std::nothrow) char[length]);
    if (!text) {
        ExceptionHandler::current()->raise(FATAL, 10000);
        setError(noMemory);
        return *this;
    }
    // The value changes only after all bytes have arrived, so a failed read keeps the old text.
    if (readRaw(text.get(), length).ok())
        value = String(text.get(), static_cast<int>(length));
    return *this;
}

ORB_istream &ORB_istream::operator>>(char &value) { return ok() ? check(xdr_char(handle(), &value)) : *this; }

ORB_istream &ORB_istream::operator>>(short &value) { return ok() ? check(xdr_short(handle(), &value)) : *this; }

ORB_istream &ORB_istream::operator>>(std::int32_t &value) { return ok() ? check(xdr_int(handle(), &value)) : *this; }

ORB_istream &ORB_istream::operator>>(unsigned char &value)
{
    return ok() ? check(xdr_u_char(handle(), &value)) : *this;
}

ORB_istream &ORB_istream::operator>>(unsigned short &value)
{
    return ok() ? check(xdr_u_short(handle(), &value)) : *this;
}

ORB_istream &ORB_istream::operator>>(std::uint32_t &value)
{
    return ok() ? check(xdr_u_int(handle(), &value)) : *this;
}

ORB_istream &ORB_istream::operator>>(float &value) { return ok() ? check(xdr_float(handle(), &value)) : *this; }

ORB_istream &ORB_istream::operator>>(double &value) { return ok() ? check(xdr_double(handle(), &value)) : *this; }

// A null buffer is allocated here, by the callback or with new[], and nothing here releases it; a
// buffer passed in must hold at least maximum bytes. A received length of zero leaves the buffer
// untouched.
ORB_istream &ORB_istream::readBytes(char *&buffer, std::uint32_t &length, std::uint32_t maximum, Allocator allocate)
{
    std::uint32_t received = 0;
    if (!(*this >> received).ok())
        return *this;
    if (!admits(received, maximum) || !admits(received, bytesLeft()))
        return *this;
    length = received;
    if (received == 0)
        return *this;
    if (!buffer) {
        buffer = allocate ? allocate(received) : new (std::nothrow) char[received];
        if (!buffer) {
            ExceptionHandler::current()->raise(FATAL, 10000);
            setError(badData);
            return *this;
        }
    }
    return readRaw(buffer, received);
}

ORB_istream &ORB_istream::readRaw(char *buffer, std::uint32_t length)
{
    if (!ok() || length == 0)
        return *this;
    return check(xdr_opaque(handle(), buffer, length));
}

} // namespace pim
