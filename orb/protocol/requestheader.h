#pragma once

// The fixed part of a request message: version, request id, credential, verifier, the object
// deltas the client queued, the request kind and the kind's addressing fields. The argument
// bytes (and a probe's time) follow; the code that builds or serves the request writes and
// reads them.

#include "orb/calls/orb_sequence.h"
#include "orb/protocol/authdata.h"
#include "orb/wire/obid.h"
#include "orb/protocol/objectdelta.h"

#include "foundation/text/string.h"

#include <cstdint>

namespace pim {

class RequestHeader {
public:
    static constexpr std::int32_t protocolVersion = 101;
    // 0 and 4 carry no body and are never sent by a client.
    enum Kind { methodCall = 1, fileTransfer = 2, nameService = 3, probe = 5 };
    static constexpr std::int32_t lastKind = 5;

    std::int32_t version = protocolVersion;
    std::uint32_t requestId = 0;
    AuthData credential;
    AuthData verifier;
    ORB_Sequence<ObjectDelta> deltas;
    std::int32_t kind = 0;

    // Method call: target, method index, the interface's class name. File transfer: the remote
    // file object and the method index (1 upload, 2 download).
    OBID target;
    std::uint32_t methodIndex = 0;
    String interfaceClass;
};

// Writes the fields in wire order; a kind outside 0 to 5 raises ERROR 120036 and sets bit 2.
ORB_ostream &operator<<(ORB_ostream &stream, const RequestHeader &header);
// Another protocol version raises WARNING 120038 and decoding goes on; an unknown kind raises
// ERROR 120036 and sets bit 2.
ORB_istream &operator>>(ORB_istream &stream, RequestHeader &header);

}  // namespace pim
