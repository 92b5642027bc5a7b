// Remote files: the block traffic of both directions over a socket pair (the other end plays
// the server's side by bytes written and read in advance), and the transfers' failures.

#include "orb/remotefile.h"
#include "orb/services/addrdescriptor.h"
#include "orb/services/rffilter.h"
#include "orb/tests/brokerfixture.h"
#include "orb/tests/datapeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace pim {
namespace {

using testing::BrokerFixture;
using testing::DataPeer;
using wire::hex;
using wire::raisedNumbers;
using Bytes = std::vector<unsigned char>;

// A connected pair: `ours` for the filter, `theirs` for the test's side.
struct SocketPair {
    SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0); }
    ~SocketPair()
    {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    int ours() const { return ends[0]; }
    int theirs() const { return ends[1]; }

    // The bytes wait in the socket's buffer until the filter reads them. One thread can therefore
    // play both sides: the peer's whole part is sent first, and it has to fit the buffer or this
    // write would block.
    void send(const Bytes &bytes) const
    {
        ASSERT_EQ(::write(theirs(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Everything the filter sent, once it is done.
    Bytes received() const
    {
        ::shutdown(ours(), SHUT_WR);
        Bytes all;
        unsigned char piece[4096];
        // The loop ends because the shutdown above lets read return 0 once the buffer is drained;
        // otherwise it would block after the last byte.
        for (ssize_t n; (n = ::read(theirs(), piece, sizeof piece)) > 0;) all.insert(all.end(), piece, piece + n);
        return all;
    }

    int ends[2];
};

// Big-endian whatever the host's own order. The upper half is the flag, the lower half the length
// of the data that follows: 0x000101b8, a last block of 440 bytes, becomes 00 01 01 b8.
Bytes header(std::uint32_t word)
{
    return {Bytes::value_type(word >> 24), Bytes::value_type(word >> 16), Bytes::value_type(word >> 8),
            Bytes::value_type(word)};
}

// Byte i is (i * 7 + 3) mod 256: 3, 10, 17, up to 255 at index 36, then 6. As 7 is odd, all 256
// values occur before the sequence repeats. Downloads from DataPeer are compared with it too, so
// the peer must send the same sequence.
Bytes pattern(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    return bytes;
}

// The rewind makes the sender start at the first byte, not where the write left the position.
// tmpfile deletes the file when the caller closes it.
std::FILE *fileHolding(const Bytes &bytes)
{
    std::FILE *file = std::tmpfile();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

// Reads back through the stream the filter wrote to; the rewind also flushes it, which C requires
// between writing and reading one stream.
Bytes contentsOf(std::FILE *file)
{
    std::rewind(file);
    Bytes bytes;
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
    return bytes;
}

class RemoteFileTest : public ::testing::Test, public BrokerFixture {};

// With no data to send the filter still sends one header, the last flag with length 0, so the
// receiver learns that the transfer is over.
TEST_F(RemoteFileTest, AnEmptyUploadIsOneLastHeader)
{
    SocketPair connection;
    connection.send(header(0x00010000));
    std::FILE *source = fileHolding({});
    EXPECT_EQ(RFFilter::make(0, source, connection.ours())->sendFile(), RFFilter::last);
    EXPECT_EQ(connection.received(), hex("00010000"));
    std::fclose(source);
}

// 1024 bytes are exactly two blocks of 512, and both go out without the last flag. A third, empty
// block carries it, so three acknowledgements are needed, the last one with the flag.
TEST_F(RemoteFileTest, AnUploadOfWholeBlocksEndsWithAnEmptyLastBlock)
{
    SocketPair connection;
    for (std::uint32_t acknowledgement : {0x0u, 0x0u, 0x00010000u}) connection.send(header(acknowledgement));
    const Bytes data = pattern(1024);
    std::FILE *source = fileHolding(data);
    EXPECT_EQ(RFFilter::make(1, source, connection.ours())->sendFile(), RFFilter::last);
    Bytes expected = header(0x200);
    expected.insert(expected.end(), data.begin(), data.begin() + 512);
    expected = wire::concat(expected, header(0x200));
    expected.insert(expected.end(), data.begin() + 512, data.end());
    EXPECT_EQ(connection.received(), wire::concat(expected, header(0x00010000)));
    std::fclose(source);
}

// 3000 bytes make five blocks of 512 and one of 440, whose header is 0x000101b8. The six
// acknowledgements repeat the flag of their block but not its length: five zero words, then
// 00010000.
TEST_F(RemoteFileTest, ADownloadArrivesIntactAndEveryBlockIsAcknowledged)
{
    SocketPair connection;
    const Bytes data = pattern(3000);
    for (std::size_t offset = 0; offset < data.size(); offset += 512) {
        const std::size_t length = std::min<std::size_t>(512, data.size() - offset);
        const bool last = offset + length == data.size();
        connection.send(header((last ? 0x00010000u : 0u) + static_cast<std::uint32_t>(length)));
        connection.send(Bytes(data.begin() + offset, data.begin() + offset + length));
    }
    std::FILE *target = std::tmpfile();
    EXPECT_EQ(RFFilter::make(1, target, connection.ours())->receiveFile(), RFFilter::last);
    EXPECT_EQ(contentsOf(target), data);
    EXPECT_EQ(connection.received(), hex("00000000 00000000 00000000 00000000 00000000 00010000"));
    EXPECT_TRUE(raisedNumbers().empty());
    std::fclose(target);
}

// A header with flag 3 reports the sender's failure: the receiver raises 120036, answers with the
// same word and returns badFlag.
TEST_F(RemoteFileTest, AFailingSenderEndsTheDownload)
{
    SocketPair connection;
    connection.send(header(0x00030000));
    std::FILE *target = std::tmpfile();
    EXPECT_EQ(RFFilter::make(0, target, connection.ours())->receiveFile(), RFFilter::badFlag);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120036});
    EXPECT_EQ(connection.received(), hex("00030000"));
    std::fclose(target);

    // A connection that ends inside a block fails it too.
    ExceptionHandler::current()->clear();
    SocketPair cut;
    // The header promises 16 bytes, but only three come before the end of the stream. This gives
    // failed and 120078, where a failure flag gives badFlag and 120036.
    cut.send(header(0x00000010));
    cut.send({1, 2, 3});
    ::shutdown(cut.theirs(), SHUT_WR);
    std::FILE *other = std::tmpfile();
    EXPECT_EQ(RFFilter::make(1, other, cut.ours())->receiveFile(), RFFilter::failed);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120078});
    EXPECT_EQ(RFFilter::make(2, other, cut.ours()), nullptr);
    std::fclose(other);
}

// The b is added only where it is missing: r becomes rb, while rb+ stays as it is.
TEST(FtpStateTest, LocalFilesAreAlwaysOpenedInBinaryMode)
{
    EXPECT_EQ(RemoteFile_proxy::AbstractFtpState("a", "r").openMode, "rb");
    EXPECT_EQ(RemoteFile_proxy::AbstractFtpState("a", "w").openMode, "wb");
    EXPECT_EQ(RemoteFile_proxy::AbstractFtpState("a", "rb+").openMode, "rb+");
}

// A private temporary folder, so the test sees every "ftp" file a download leaves.
class TransferTest : public RemoteFileTest {
protected:
    TransferTest()
    {
        // mkdtemp writes the name it chose over the six X characters, so it needs a writable
        // array.
        char pattern[] = "/tmp/remotefile-test-XXXXXX";
        folder = ::mkdtemp(pattern);
        // The old value is copied before setenv replaces it, as the pointer from getenv may not
        // outlive that. Empty stands for unset and tells the destructor to leave it so.
        previous = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TransferTest() override
    {
        ::unsetenv("TMPDIR");
        if (!previous.empty()) ::setenv("TMPDIR", previous.c_str(), 1);
        std::system(("rm -rf '" + folder + "'").c_str());
    }
    int entries() const
    {
        // Hidden names count too: a download's replacement is one until it is committed.
        int count = 0;
        DIR *dir = ::opendir(folder.c_str());
        while (dirent *entry = ::readdir(dir))
            count += std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0;
        ::closedir(dir);
        return count;
    }

    std::string folder;
    std::string previous;
    const RemoteFile file{OBID(5, 0x7F000001, 1000, "RemoteFile", 0x00020001, 0)};
};

// The source is opened before the server is asked: its folder does not exist, so the upload ends
// with 10201 and sends stays 0.
TEST_F(TransferTest, AnUnopenableSourceSendsNoRequest)
{
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(file.proxy()->storedState(), ORB_proxy::loaded);
    EXPECT_EQ(file->upLoad(PathName((folder + "/missing/source").c_str()), 0, "r"), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{10201});
    EXPECT_EQ(queue.sends, 0);
}

// Opening the target itself with type w would empty it. The data goes to a temporary file until
// the download is complete, so the failed request leaves the old text.
TEST_F(TransferTest, AFailedDownloadLeavesTheTargetAsItWas)
{
    const std::string target = folder + "/target";
    std::ofstream(target) << "kept";
    queue.code = RequestQueue::noConnection;
    EXPECT_EQ(file->downLoad(PathName(target.c_str()), 1, "w"), -1);
    EXPECT_EQ(queue.sends, 1);
    std::stringstream kept;
    kept << std::ifstream(target).rdbuf();
    EXPECT_EQ(kept.str(), "kept");
    // Only the target is left: the temporary file went.
    EXPECT_EQ(entries(), 1);
}

std::string hexText(const Bytes &bytes)
{
    std::string text;
    char digits[3];
    for (unsigned char byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

Bytes fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// grant() supplies the reply to the request, and the transfer then runs over the peer's data
// connection. The headers reported are the client's acknowledgements. One entry is left because
// the temporary file became the target.
TEST_F(TransferTest, ADownloadOverItsDataConnection)
{
    DataPeer peer({"download", "3000"});
    queue.results = peer.grant();
    const std::string target = folder + "/target";
    EXPECT_EQ(file->downLoad(PathName(target.c_str()), 1, "w"), 0);
    EXPECT_EQ(fileBytes(target), pattern(3000));
    EXPECT_EQ(peer.report()["headers"], "00000000 00000000 00000000 00000000 00000000 00010000");
    EXPECT_EQ(entries(), 1);
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(TransferTest, AFailingServerLeavesTheTargetAndNoTemporaryFile)
{
    DataPeer peer({"fail"});
    queue.results = peer.grant();
    const std::string target = folder + "/target";
    std::ofstream(target) << "kept";
    EXPECT_EQ(file->downLoad(PathName(target.c_str()), 0, "w"), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120036});
    EXPECT_EQ(peer.report()["headers"], "00030000");
    EXPECT_EQ(fileBytes(target), (Bytes{'k', 'e', 'p', 't'}));
    EXPECT_EQ(entries(), 1);
}

// Three blocks are acknowledged with zero before the failure flag arrives, so data has already
// been received when the download is given up.
TEST_F(TransferTest, ADownloadFailingMidwayLeavesTheTargetWithItsMode)
{
    DataPeer peer({"partial", "1500"});
    queue.results = peer.grant();
    const std::string target = folder + "/target";
    std::ofstream(target) << "kept";
    ::chmod(target.c_str(), 0640);
    EXPECT_EQ(file->downLoad(PathName(target.c_str()), 1, "w"), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120036});
    EXPECT_EQ(peer.report()["headers"], "00000000 00000000 00000000 00030000");
    EXPECT_EQ(fileBytes(target), (Bytes{'k', 'e', 'p', 't'}));
    struct stat info {};
    ::stat(target.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), 1);
}

// The file that takes the target's place is a new one, so the old mode has to be carried over.
// 0604 differs from the 0600 or 0644 that new files commonly get.
TEST_F(TransferTest, ACompleteDownloadTakesTheTargetsPlaceWithItsMode)
{
    DataPeer peer({"download", "700"});
    queue.results = peer.grant();
    const std::string target = folder + "/target";
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0604);
    EXPECT_EQ(file->downLoad(PathName(target.c_str()), 1, "w"), 0);
    peer.report();
    EXPECT_EQ(fileBytes(target), pattern(700));
    struct stat info {};
    ::stat(target.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(entries(), 1);
}

TEST_F(TransferTest, AnUploadOverItsDataConnection)
{
    const std::string source = folder + "/source";
    const Bytes data = pattern(1024);
    std::ofstream(source, std::ios::binary).write(reinterpret_cast<const char *>(data.data()), data.size());
    DataPeer peer({"upload"});
    queue.results = peer.grant();
    EXPECT_EQ(file->upLoad(PathName(source.c_str()), 0, "r"), 0);
    std::map<std::string, std::string> report = peer.report();
    EXPECT_EQ(report["headers"], "00000200 00000200 00010000");
    EXPECT_EQ(report["data"], hexText(data));
    EXPECT_TRUE(raisedNumbers().empty());
}

// Appending and rewriting types write straight into the target: a write that fails when the
// stream is closed (the device is full) fails the download instead of passing for success.
TEST_F(TransferTest, ADownloadOntoAFullDeviceFailsInEveryOpenType)
{
    // /dev/full can be opened, but writing to it fails with ENOSPC. 700 bytes usually fit the
    // stdio buffer, so the error first shows when the buffer is flushed at the close.
    for (const char *type : {"a", "ab", "r+"}) {
        SCOPED_TRACE(type);
        DataPeer peer({"download", "700"});
        queue.results = peer.grant();
        EXPECT_EQ(file->downLoad(PathName("/dev/full"), 1, type), -1);
        peer.report();
        const std::vector<int> raised = raisedNumbers();
        EXPECT_TRUE(!raised.empty() && raised.back() == 10202) << ::testing::PrintToString(raised);
        ExceptionHandler::current()->clear();
        EXPECT_EQ(entries(), 0) << "no temporary file is left";
    }
}

// The end of the connection counts as a failure even after data was received, as no block had the
// last flag; 120078 tells it from a failure the server reports, 120036.
TEST_F(TransferTest, ADataConnectionClosedBeforeTheLastBlockSaysSo)
{
    DataPeer peer({"cut", "1000"});
    queue.results = peer.grant();
    const std::string target = folder + "/target";
    std::ofstream(target) << "kept";
    EXPECT_EQ(file->downLoad(PathName(target.c_str()), 1, "w"), -1);
    peer.report();
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120078});
    EXPECT_EQ(fileBytes(target), (Bytes{'k', 'e', 'p', 't'}));
}

// The blocks of an upload go out with their headers in one write, not a header and its data
// apart, each waiting for the receiver. A packet socket keeps the writes apart for the test.
TEST_F(RemoteFileTest, AnUploadsBlocksGoOutTogether)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
    for (const std::uint32_t acknowledgement : {0x00000000u, 0x00010000u}) {
        const Bytes word = header(acknowledgement);
        ASSERT_EQ(::write(ends[1], word.data(), word.size()), 4);
    }
    std::FILE *source = fileHolding(pattern(600));
    EXPECT_EQ(RFFilter::make(1, source, ends[0])->sendFile(), RFFilter::last);
    std::fclose(source);
    std::vector<ssize_t> writes;
    unsigned char packet[2048];
    // One packet of 608 bytes holds both blocks with their headers. MSG_DONTWAIT makes the second
    // recv return -1 when nothing is queued instead of blocking. The array must hold a whole
    // packet, since recv discards the rest.
    for (int i = 0; i < 2; ++i) writes.push_back(::recv(ends[1], packet, sizeof packet, MSG_DONTWAIT));
    EXPECT_EQ(writes, (std::vector<ssize_t>{4 + 512 + 4 + 88, -1}));
    ::close(ends[0]);
    ::close(ends[1]);
}

}  // namespace
}  // namespace pim
