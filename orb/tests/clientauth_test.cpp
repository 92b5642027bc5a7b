/*
 * Checks the credential that a client sends to say who it is. The full one is built from time,
 * host, user and process ids and is read back here with decodeAuthParms(). acceptVerifier() puts a
 * server's short credential in its place and renew() builds a full one again, so the steps of the
 * verifier test depend on their order.
 */
#include "orb/transport/clientauth.h"

#include "foundation/configuration/q5environment.h"
#include "foundation/configuration/userinfo.h"
#include "orb/tests/wirefixture.h"
#include "orb/wire/memrecstream.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <ctime>
#include <string>

namespace pim {
namespace {

using wire::raisedNumbers;

bool hasUpperCase(const String &text)
{
    for (const char *p = text.text(); *p; ++p)
        if (std::isupper(static_cast<unsigned char>(*p))) return true;
    return false;
}

class ClientAuthTest : public ::testing::Test, public wire::ClearMessages {
protected:
    // The variable belongs to the shared environment. Without this reset, the 1234 of one test
    // would reach the test that expects a parent process of 0.
    void TearDown() override { Q5Environment::current()->set("Q5_parent_pid", "0", Q5Var::RW); }
};

TEST_F(ClientAuthTest, AFullCredentialTellsWhoSends)
{
    // The clock is read before and after the construction, so the credential's time must lie
    // between the readings even if the second changes meanwhile.
    const std::time_t before = std::time(nullptr);
    const ClientAuth auth;
    const std::time_t after = std::time(nullptr);

    ASSERT_EQ(auth.credential().flavor(), ClientAuth::fullFlavor);
    EXPECT_EQ(auth.verifier().flavor(), 0);
    EXPECT_EQ(auth.verifier().length(), 0u);
    AuthORB_parms parms;
    ASSERT_TRUE(decodeAuthParms(auth.credential(), parms));
    EXPECT_GE(parms.time, before);
    EXPECT_LE(parms.time, after);
    EXPECT_EQ(parms.processId, getpid());
    EXPECT_EQ(parms.parentProcessId, 0);
    EXPECT_FALSE(parms.host.isEmpty());
    EXPECT_FALSE(hasUpperCase(parms.host));
    String user = getUserName();
    user.toLower();
    EXPECT_EQ(parms.user, user);

    // On the wire the flavor's four bytes spell " ORB".
    MemRecStream stream(ORB_streamBase::encode);
    stream << auth.credential();
    stream.endRecord();
    // The record starts with its four-byte mark, so the flavor is found at offset 4.
    EXPECT_EQ(std::string(stream.data() + 4, 4), " ORB");
}

TEST_F(ClientAuthTest, TheParentProcessComesFromTheConfiguration)
{
    Q5Environment::current()->set("Q5_parent_pid", "1234", Q5Var::RW);
    ClientAuth auth;
    AuthORB_parms parms;
    ASSERT_TRUE(decodeAuthParms(auth.credential(), parms));
    EXPECT_EQ(parms.parentProcessId, 1234);
}

TEST_F(ClientAuthTest, VerifiersOfTheReply)
{
    ClientAuth auth;
    const AuthData full = auth.credential();

    AuthData none;
    EXPECT_EQ(auth.acceptVerifier(none), 0);
    EXPECT_EQ(auth.credential().length(), full.length());

    // A short credential from the server is sent from then on, exactly as given.
    AuthData shortCredential(ClientAuth::shortFlavor, "12345678", 8);
    EXPECT_EQ(auth.acceptVerifier(shortCredential), 0);
    EXPECT_EQ(auth.credential().flavor(), ClientAuth::shortFlavor);
    ASSERT_EQ(auth.credential().length(), 8u);
    EXPECT_EQ(std::string(auth.credential().bytes(), 8), "12345678");
    // Accepting a short credential empties the argument, so a caller cannot use its bytes
    // afterwards.
    EXPECT_EQ(shortCredential.length(), 0u);

    // An unknown flavor is answered with 6 and message 120007. The verifier is emptied all the
    // same, and the short credential accepted before stays in use.
    AuthData strange(7, "xy", 2);
    EXPECT_EQ(auth.acceptVerifier(strange), 6);
    EXPECT_EQ(strange.bytes(), nullptr);
    EXPECT_EQ(auth.credential().flavor(), ClientAuth::shortFlavor);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120007});

    // A refused reply makes the connection build a full one again.
    EXPECT_EQ(auth.renew(), 0);
    EXPECT_EQ(auth.credential().flavor(), ClientAuth::fullFlavor);
}

TEST_F(ClientAuthTest, ParametersThatDoNotFitAreRefused)
{
    AuthORB_parms parms;
    parms.host = String(std::string(500, 'h'));
    AuthData credential;
    EXPECT_FALSE(encodeAuthParms(parms, credential));
    // The refused encoding leaves the credential at flavor 0, so it cannot be taken for a full
    // one.
    EXPECT_EQ(credential.flavor(), 0);

    AuthORB_parms read;
    // Neither a full credential cut down to 3 bytes nor one of the short flavor yields parameters.
    EXPECT_FALSE(decodeAuthParms(AuthData(ClientAuth::fullFlavor, "abc", 3), read));
    EXPECT_FALSE(decodeAuthParms(AuthData(ClientAuth::shortFlavor, "12345678", 8), read));
}

}  // namespace
}  // namespace pim
