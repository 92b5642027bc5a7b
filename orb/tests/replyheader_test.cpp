/*
 * Checks the wire form of reply headers and server message lists against bytes written out in hex.
 * readFrom decodes such a text through a DatagramStream, and the tests compare the fields, the
 * stream's error and position, and the bytes that encoding gives. Bad input and rejected replies
 * also raise messages in the thread's current ExceptionHandler, so a loop that checks them per
 * case has to clear it in between.
 */
#include "orb/protocol/replyheader.h"

#include "orb/tests/wirefixture.h"
#include "orb/protocol/servermessagelist.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using wire::hex;

// An OBID of class "C": serial 1, host 2, time 3, implementation 4, user data 5.
const char *const deltaObject = "00000001 00000002 00000003 00000001 43000000 00000004 00000005";

// The position tells how far decoding came, also after an error.
template <class Header> int readFrom(const std::string &text, Header &header, std::uint32_t *position = nullptr)
{
    auto bytes = hex(text);
    DatagramStream in(reinterpret_cast<char *>(bytes.data()), bytes.size(), 1);
    in >> header;
    if (position) *position = in.position();
    return in.error();
}

TEST(ReplyHeaderTest, AcceptedReplyWithDeltas)
{
    wire::ClearMessages clean;
    // The words are request id 9, kind 0 for accepted, status 1 for success, a verifier of flavor
    // 2 and length 0, the flush flag 1 and a count of two deltas, each an object followed by its
    // kind.
    const std::string accepted = std::string("00000009 00000000 00000001 00000002 00000000 00000001 00000002") +
                                 deltaObject + "00000003" + deltaObject + "00000004";
    ReplyHeader header;
    ASSERT_EQ(readFrom(accepted, header), 0);
    EXPECT_EQ(header.requestId, 9u);
    EXPECT_TRUE(header.succeeded());
    EXPECT_EQ(header.verifier.flavor(), 2);
    EXPECT_EQ(header.flushCache, 1);
    ASSERT_EQ(header.deltas.count(), 2);
    EXPECT_EQ(header.deltas.elementAt(0).kind, ObjectDelta::changed);
    EXPECT_EQ(header.deltas.elementAt(1).kind, ObjectDelta::deleted);
    // The bytes hold user data 5 and this OBID has 0, yet they compare equal: user data does not
    // count in the comparison. The value is still kept, as writing the header back shows.
    EXPECT_EQ(header.deltas.elementAt(1).object, OBID(1, 2, 3, "C", 4, 0));

    // Written back it is the same bytes.
    char buffer[256];
    DatagramStream out(buffer, sizeof buffer, 0);
    out << header;
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + out.position()), hex(accepted));

    // An empty delta list replaces a full one; a kind 5 anywhere leaves the list as it was.
    ReplyHeader kept = header;
    EXPECT_EQ(readFrom(std::string("00000009 00000000 00000001 00000000 00000000 00000000 00000001") + deltaObject +
                           "00000005",
                       kept),
              ORB_streamBase::badData);
    EXPECT_EQ(kept.deltas.count(), 2);
    EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{120036});
    ASSERT_EQ(readFrom("00000009 00000000 00000001 00000000 00000000 00000000 00000000", kept), 0);
    EXPECT_EQ(kept.deltas.count(), 0);
    EXPECT_EQ(kept.deltas.first(), nullptr);
}

TEST(ReplyHeaderTest, RejectedAndInfoReplies)
{
    wire::ClearMessages clean;
    ReplyHeader fresh;
    // A header that nothing has filled in counts as a rejection, so it cannot pass for a success.
    EXPECT_EQ(fresh.kind, ReplyHeader::rejected);
    EXPECT_EQ(fresh.rejectDetail, 7);

    struct Case {
        const char *bytes;
        int error;
        std::uint32_t position;
        int kind;
        int status;
        int detail;
    };
    // Reject status 0 has no detail, so reading stops at 12 and the detail keeps its preset 7;
    // status 1 reads one more word. An unknown status or kind fails right after its own word, at
    // 12 or 8.
    const Case cases[] = {
        {"00000003 00000001 00000000 0000abcd", 0, 12, ReplyHeader::rejected, 0, 7},  // no detail
        {"00000003 00000001 00000001 00000004", 0, 16, ReplyHeader::rejected, 1, 4},
        {"00000003 00000001 00000002 00000004", ORB_streamBase::badData, 12, -1, 0, 0},
        {"00000003 00000003", ORB_streamBase::badData, 8, -1, 0, 0},
    };
    for (const Case &c : cases) {
        ReplyHeader header;
        std::uint32_t position = 0;
        EXPECT_EQ(readFrom(c.bytes, header, &position), c.error) << c.bytes;
        EXPECT_EQ(position, c.position) << c.bytes;
        if (c.error) continue;
        EXPECT_EQ(header.kind, c.kind);
        EXPECT_EQ(header.rejectStatus, c.status);
        EXPECT_EQ(header.rejectDetail, c.detail);
    }

    ReplyHeader info;
    ASSERT_EQ(readFrom("00000004 00000002 00000005 776f726b 69000000", info), 0);
    EXPECT_EQ(info.kind, ReplyHeader::info);
    EXPECT_EQ(info.text, "worki");

    // A writer refuses a reject status a reader would refuse.
    ReplyHeader bad;
    bad.rejectStatus = 2;
    // 16 bytes are enough for id, kind, status and detail, so the error comes from the status and
    // not from lack of room.
    char buffer[16];
    DatagramStream out(buffer, sizeof buffer, 0);
    out << bad;
    EXPECT_EQ(out.error(), ORB_streamBase::badData);
}

TEST(ReplyHeaderTest, ReportRejectedReplyNamesTheReason)
{
    wire::ClearMessages clean;
    struct Case {
        int kind, status, rejectStatus, detail, message;
    };
    // With reject status 1 the details 1 and 5 give 120001 plus the detail, while 0 and 6 share
    // 120008. Reject status 0 gives 120016.
    const Case cases[] = {
        {ReplyHeader::accepted, 0, 0, 0, 120028}, {ReplyHeader::rejected, 0, 0, 7, 120016},
        {ReplyHeader::rejected, 0, 1, 1, 120002}, {ReplyHeader::rejected, 0, 1, 5, 120006},
        {ReplyHeader::rejected, 0, 1, 0, 120008}, {ReplyHeader::rejected, 0, 1, 6, 120008},
        {ReplyHeader::info, 0, 0, 0, 120035},
    };
    for (const Case &c : cases) {
        ReplyHeader header;
        header.kind = c.kind;
        header.status = c.status;
        header.rejectStatus = c.rejectStatus;
        header.rejectDetail = c.detail;
        reportRejectedReply(header);
        EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{c.message}) << c.message;
        EXPECT_EQ(ExceptionHandler::current()->at(ExceptionHandler::current()->count() - 1).severity(), ERROR);
        ExceptionHandler::current()->clear();
    }
}

TEST(ReplyHeaderTest, ServerMessagesJoinTheTargetHandler)
{
    wire::ClearMessages clean;
    ExceptionHandler server;
    server.raise(Message(WARNING, 112001, MessageTemplate("Low on % disk")));
    server.raise(Message(ERROR, 120999, MessageTemplate("Gone")));
    char buffer[128];
    DatagramStream out(buffer, sizeof buffer, 0);
    ServerMessageList::write(out, server);
    // A message is severity, number and counted text: 0x0001b581 is 112001, and the 13 characters
    // of the first text are padded with three zero bytes to a multiple of four.
    const auto expected = hex("00000002 00000001 0001b581 0000000d 4c6f77206f6e2025206469736b000000"
                              "00000002 0001d8a7 00000004 476f6e65");
    ASSERT_EQ(std::vector<unsigned char>(buffer, buffer + out.position()), expected);

    ExceptionHandler target;
    target.raise(Message(MESSAGE, 1, MessageTemplate("earlier")));
    DatagramStream in(buffer, out.position(), 1);
    ASSERT_EQ(ServerMessageList::read(in, target), 0);
    ASSERT_EQ(target.count(), 3);
    EXPECT_EQ(target.at(1).severity(), WARNING);
    EXPECT_EQ(target.at(1).number(), 112001);
    EXPECT_EQ(target.at(1).text(), "Low on % disk");
    EXPECT_EQ(target.at(2).text(), "Gone");

    // A damaged list adds nothing.
    auto damaged = hex("00000002 00000001 0001b581 00000000 00000009 00000001 00000000");
    // The first message is complete and only the severity 9 of the second is wrong, yet neither is
    // added. The error is raised in the current handler, not in target.
    DatagramStream bad(reinterpret_cast<char *>(damaged.data()), damaged.size(), 1);
    EXPECT_EQ(ServerMessageList::read(bad, target), -1);
    EXPECT_EQ(target.count(), 3);
    EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{120036});
}

}  // namespace
}  // namespace pim
