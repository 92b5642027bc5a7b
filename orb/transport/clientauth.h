#pragma once

// The credential and verifier a connection sends with every request. The credential asserts
// who sends: the process, its parent, its host and user, and when it was built; the servers
// judge it, the client only builds and carries it. A server may hand out a short credential
// (a verifier of flavor 2) that the client sends from then on.

#include "foundation/text/string.h"
#include "orb/protocol/authdata.h"

#include <cstdint>

namespace pim {

// The contents of a full credential, XDR-encoded without record marks.
struct AuthORB_parms {
    std::int32_t time = 0;
    std::int32_t processId = 0;
    std::int32_t parentProcessId = 0;  // "Q5_parent_pid", 0 when unset
    String host;  // lower case
    String user;  // lower case, "nobody" when unknown

    // The values of this process now; false when the host name cannot be found.
    static bool current(AuthORB_parms &parms);
};

class ClientAuth {
public:
    static constexpr std::int32_t noFlavor = 0;
    static constexpr std::int32_t fullFlavor = 0x204F5242;
    static constexpr std::int32_t shortFlavor = 2;
    static constexpr std::uint32_t maximumLength = AuthData::maximumLength;

    // A full credential, and the empty verifier.
    ClientAuth();

    // Builds a new full credential. 0, or -1 when it cannot be built (no host name, or the
    // parameters do not fit): the credential is then the empty one, which servers refuse.
    int renew();
    // The verifier of an accepted reply: flavor 0 changes nothing, flavor 2 becomes the
    // credential; any other flavor raises ERROR 120007 and gives 6, so the reply's results
    // are not read. 0 otherwise.
    int acceptVerifier(AuthData &replyVerifier);

    const AuthData &credential() const { return credential_; }
    const AuthData &verifier() const { return verifier_; }

private:
    AuthData credential_;
    AuthData verifier_;
};

// The parameters as a credential's bytes; false when they do not fit into 400 bytes.
bool encodeAuthParms(const AuthORB_parms &parms, AuthData &credential);
// The server's side: the five fields read back; false when the bytes do not hold them.
bool decodeAuthParms(const AuthData &credential, AuthORB_parms &parms);

}  // namespace pim
