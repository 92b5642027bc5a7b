/*
 * Delegates both directions to TaggedBytes; whether a read succeeded shows in the stream's error
 * state, which callers must check.
 */
#include "orb/protocol/authdata.h"

#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const AuthData &auth)
{
    return auth.data_.write(stream);
}

ORB_istream &operator>>(ORB_istream &stream, AuthData &auth)
{
    auth.data_.read(stream, AuthData::maximumLength);
    return stream;
}

}  // namespace pim
