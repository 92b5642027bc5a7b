/*
 * Encodes values through the XDR filters. Each scalar operator runs its filter only after ok(),
 * and check() turns a failing filter into an error bit, which makes later writes do nothing.
 */
#include "orb/orb_ostream.h"

#include "foundation/string.h"

namespace pim {

bool ORB_ostream::ok()
{
    if (error())
        return false;
    if (encodes())
        return true;
    setError(badData);
    return false;
}

ORB_ostream &ORB_ostream::check(bool_t filterResult)
{
    if (!filterResult)
        setError(badData);
    return *this;
}

// The length is the String's own, so a text holding a zero byte travels whole.
ORB_ostream &ORB_ostream::operator<<(const String &value) { return writeBytes(value.text(), value.length()); }

// XDR has no unit smaller than four bytes, so one char takes four on the wire.
ORB_ostream &ORB_ostream::operator<<(char value) { return ok() ? check(xdr_char(handle(), &value)) : *this; }

ORB_ostream &ORB_ostream::operator<<(short value) { return ok() ? check(xdr_short(handle(), &value)) : *this; }

ORB_ostream &ORB_ostream::operator<<(std::int32_t value) { return ok() ? check(xdr_int(handle(), &value)) : *this; }

ORB_ostream &ORB_ostream::operator<<(unsigned char value)
{
    return ok() ? check(xdr_u_char(handle(), &value)) : *this;
}

ORB_ostream &ORB_ostream::operator<<(unsigned short value)
{
    return ok() ? check(xdr_u_short(handle(), &value)) : *this;
}

ORB_ostream &ORB_ostream::operator<<(std::uint32_t value)
{
    return ok() ? check(xdr_u_int(handle(), &value)) : *this;
}

ORB_ostream &ORB_ostream::operator<<(float value) { return ok() ? check(xdr_float(handle(), &value)) : *this; }

ORB_ostream &ORB_ostream::operator<<(double value) { return ok() ? check(xdr_double(handle(), &value)) : *this; }

ORB_ostream &ORB_ostream::writeBytes(const char *data, std::uint32_t length)
{
    *this << length;
    // No check is needed in between: if the length failed, writeRaw sees the error and writes
    // nothing. Five bytes of data take twelve: four for the length, five, and three of padding.
    return writeRaw(data, length);
}

ORB_ostream &ORB_ostream::writeRaw(const char *data, std::uint32_t length)
{
    if (!ok() || length == 0)
        return *this;
    // The filter takes a non-const pointer to serve both directions but only reads from it when
    // encoding.
    return check(xdr_opaque(handle(), const_cast<char *>(data), length));
}

} // namespace pim
