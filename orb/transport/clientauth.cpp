/*
 * Builds the credential a client identifies itself with and replaces it when a reply supplies a
 * short one. Process, host and user data are packed into a byte buffer by encodeAuthParms and read
 * back in the same order by decodeAuthParms.
 */
#include "orb/transport/clientauth.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5_host.h"
#include "foundation/configuration/q5environment.h"
#include "foundation/configuration/userinfo.h"
#include "orb/orbmessages.h"
#include "orb/wire/datagramstream.h"

#include <unistd.h>

#include <ctime>
#include <vector>

namespace pim {

namespace {

String lowerCase(const char *text)
{
    String lowered(text);
    lowered.toLower();
    return lowered;
}

}  // namespace

// Without a host name it returns false and leaves parms untouched.
bool AuthORB_parms::current(AuthORB_parms &parms)
{
    const Q5_Host host;
    if (!host.name()) return false;
    parms.time = static_cast<std::int32_t>(std::time(nullptr));
    parms.processId = static_cast<std::int32_t>(getpid());
    const Q5Var *parent = Q5Environment::current()->find("Q5_parent_pid");
    // 0 stands for a parent that is not known.
    parms.parentProcessId = parent ? static_cast<std::int32_t>(parent->intValue()) : 0;
    parms.host = lowerCase(host.name());
    parms.user = lowerCase(getUserName().text());
    return true;
}

bool encodeAuthParms(const AuthORB_parms &parms, AuthData &credential)
{
    char buffer[ClientAuth::maximumLength];
    DatagramStream stream(buffer, sizeof buffer, ORB_streamBase::encode);
    stream << parms.time << parms.processId << parms.parentProcessId << parms.host << parms.user;
    if (stream.error()) return false;
    // Only the bytes written are kept, not the whole buffer.
    credential = AuthData(ClientAuth::fullFlavor, buffer, stream.position());
    return true;
}

bool decodeAuthParms(const AuthData &credential, AuthORB_parms &parms)
{
    if (credential.flavor() != ClientAuth::fullFlavor || credential.length() == 0) return false;
    // The stream is given a copy of its own, not the credential's bytes.
    std::vector<char> bytes(credential.bytes(), credential.bytes() + credential.length());
    DatagramStream stream(bytes.data(), credential.length(), ORB_streamBase::decode);
    // Read into a local first, so a failed decode leaves the caller's parms unchanged.
    AuthORB_parms read;
    stream >> read.time >> read.processId >> read.parentProcessId >> read.host >> read.user;
    if (stream.error()) return false;
    parms = read;
    return true;
}

ClientAuth::ClientAuth()
{
    renew();
}

int ClientAuth::renew()
{
    // Emptied first, so a failure does not leave the old credential in use.
    credential_ = AuthData();
    AuthORB_parms parms;
    if (!AuthORB_parms::current(parms) || !encodeAuthParms(parms, credential_)) return -1;
    return 0;
}

int ClientAuth::acceptVerifier(AuthData &replyVerifier)
{
    switch (replyVerifier.flavor()) {
        case noFlavor: return 0;
        case shortFlavor:
            // The short credential replaces the full one until renew is called; the verifier is
            // then reset because its content was moved out.
            credential_ = std::move(replyVerifier);
            replyVerifier = AuthData();
            return 0;
        default:
            ExceptionHandler::current()->raise(ERROR, orbmessages::unknownVerifierFlavor);
            replyVerifier = AuthData();
            return 6;
    }
}

}  // namespace pim
