#pragma once

// The fixed part of a reply message: the request id, the reply kind and the kind's body, up to
// and including the object deltas of an accepted reply. The results that follow an accepted
// reply are read by the request that asked for them.

#include "orb/calls/orb_sequence.h"
#include "orb/protocol/authdata.h"
#include "orb/protocol/objectdelta.h"

#include "foundation/text/string.h"

#include <cstdint>

namespace pim {

class ReplyHeader {
public:
    enum Kind { accepted = 0, rejected = 1, info = 2 };
    static constexpr std::int32_t success = 1;

    std::uint32_t requestId = 0;
    // Until something is read into it a header is a rejected reply with status 0 and detail 7.
    std::int32_t kind = rejected;

    // Accepted: status (1 = success), the server's verifier, the flush-cache flag, the deltas.
    std::int32_t status = 0;
    AuthData verifier;
    std::int32_t flushCache = 0;
    ORB_Sequence<ObjectDelta> deltas;

    // Rejected: status 0, or 1 with a detail (1 to 5 name the credential problem).
    std::int32_t rejectStatus = 0;
    std::int32_t rejectDetail = 7;

    // Info: a progress text; the request stays pending.
    String text;

    bool succeeded() const { return kind == accepted && status == success; }
};

// Unknown reply kinds and reject statuses other than 0 and 1 set bit 2, in both directions.
ORB_ostream &operator<<(ORB_ostream &stream, const ReplyHeader &header);
ORB_istream &operator>>(ORB_istream &stream, ReplyHeader &header);

// Raises in the current handler the one ERROR that says why a reply that did not succeed was
// refused: 120028 accepted with another status, 120016 rejected without detail, 120002 to
// 120006 for details 1 to 5, 120008 for another detail, 120035 for any other kind.
void reportRejectedReply(const ReplyHeader &header);

}  // namespace pim
