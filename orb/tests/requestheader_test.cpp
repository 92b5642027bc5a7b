#include "orb/protocol/requestheader.h"

#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using wire::hex;

// Request 7, empty credential and verifier of flavor 0, no deltas, a method call of index 0
// on the object 65538 / 10.0.0.1 / time 0 / "X" / 65537 / 0, interface class "X", no
// arguments: an empty last fragment as the counted argument bytes.
const char *const methodCall = "00000065 00000007 00000000 00000000 00000000 00000000 00000000 00000001"
                               "00010002 0a000001 00000000 00000001 58000000 00010001 00000000"
                               "00000000 00000001 58000000 00000004 80000000";

RequestHeader methodCallHeader()
{
    RequestHeader header;
    header.requestId = 7;
    header.kind = RequestHeader::methodCall;
    header.target = OBID(65538, 0x0a000001, 0, "X", 65537, 0);
    header.methodIndex = 0;
    header.interfaceClass = "X";
    return header;
}

// The header, then the argument record as counted bytes.
template <class Stream> void writeMethodCall(Stream &stream)
{
    MemRecStream arguments(0);
    arguments.endRecord();
    stream << methodCallHeader();
    ASSERT_EQ(arguments.writeTo(stream), 0);
}

TEST(RequestHeaderTest, MethodCallOverUdpAndTcp)
{
    wire::ClearMessages clean;
    char datagram[4096];
    DatagramStream udp(datagram, sizeof datagram, 0);
    writeMethodCall(udp);
    ASSERT_EQ(udp.error(), 0);
    EXPECT_EQ(std::vector<unsigned char>(datagram, datagram + udp.position()), hex(methodCall));

    // On TCP the same bytes are one record of one fragment.
    MemRecStream tcp(0);
    writeMethodCall(tcp);
    tcp.endRecord();
    EXPECT_EQ(wire::content(tcp), wire::concat(hex("80000050"), hex(methodCall)));
}

TEST(RequestHeaderTest, ProbeBodyIsTheTimeAndAnEmptyRecord)
{
    MemRecStream body(0);
    MemRecStream empty(0);
    empty.endRecord();
    body << std::int32_t(0x5f000000);
    empty.writeTo(body);
    body.endRecord();
    EXPECT_EQ(wire::content(body), hex("8000000c 5f000000 00000004 80000000"));
}

TEST(RequestHeaderTest, DecodingByKind)
{
    wire::ClearMessages clean;
    auto bytes = hex(methodCall);
    DatagramStream in(reinterpret_cast<char *>(bytes.data()), bytes.size(), 1);
    RequestHeader header;
    in >> header;
    ASSERT_EQ(in.error(), 0);
    EXPECT_EQ(header.requestId, 7u);
    EXPECT_EQ(header.kind, RequestHeader::methodCall);
    EXPECT_EQ(header.target, methodCallHeader().target);
    EXPECT_EQ(header.interfaceClass, "X");
    EXPECT_EQ(in.position(), 72u);  // the argument bytes are left to the serving code

    struct Case {
        const char *kind;
        int error;
        std::vector<int> messages;
    };
    const Case kinds[] = {
        {"00000000", 0, {}},
        {"00000004", 0, {}},
        {"00000005", 0, {}},
        {"00000006", ORB_streamBase::badData, {120036}},
        {"ffffffff", ORB_streamBase::badData, {120036}},
    };
    for (const Case &c : kinds) {
        auto message = hex(std::string("00000065 00000001 00000000 00000000 00000000 00000000 00000000") + c.kind);
        DatagramStream stream(reinterpret_cast<char *>(message.data()), message.size(), 1);
        RequestHeader read;
        stream >> read;
        EXPECT_EQ(stream.error(), c.error) << c.kind;
        EXPECT_EQ(stream.position(), 32u) << c.kind;
        EXPECT_EQ(wire::raisedNumbers(), c.messages) << c.kind;
        ExceptionHandler::current()->clear();
    }

    // Another protocol version is worth a warning but is read on.
    auto old = hex("00000066 00000001 00000000 00000000 00000000 00000000 00000000 00000005");
    DatagramStream stream(reinterpret_cast<char *>(old.data()), old.size(), 1);
    RequestHeader read;
    stream >> read;
    EXPECT_EQ(stream.error(), 0);
    EXPECT_EQ(read.kind, RequestHeader::probe);
    ASSERT_EQ(wire::raisedNumbers(), std::vector<int>{120038});
    EXPECT_EQ(ExceptionHandler::current()->at(ExceptionHandler::current()->count() - 1).severity(), WARNING);
}

}  // namespace
}  // namespace pim
