// A remote call's round trip on loopback, UDP and TCP: the broker's client (request queue,
// connection, streams, reply handling) against a bare client that sends the same request
// bytes over a plain socket and reads the reply. Both talk to the same minimal responder,
// which answers every call with one int and plays the broker's address lookup. Prints the
// time ratio of each transport. Then a remote file's contents, 1 MiB up and down: the broker's
// block filter over a data connection against a plain socket copy of the same bytes through
// the same local file, both served by one loopback server thread.

#include "bench/ratioreporter.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "orb/admin/orb_admin.h"
#include "orb/admin/orb_open.h"
#include "orb/calls/interfacedescriptor.h"
#include "orb/calls/orb_arg.h"
#include "orb/calls/orb_args.h"
#include "orb/calls/orb_request.h"
#include "orb/services/impdescriptor.h"
#include "orb/services/rffilter.h"
#include "orb/transport/sock.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace pim;

constexpr std::uint32_t tcpImplementation = 0x00080001;
constexpr std::uint32_t udpImplementation = 0x00090001;

std::uint32_t word(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

void putWord(std::string &out, std::uint32_t value)
{
    const std::uint32_t wire = htonl(value);
    out.append(reinterpret_cast<const char *>(&wire), 4);
}

std::string record(const std::string &payload)
{
    std::string out;
    putWord(out, 0x80000000u | std::uint32_t(payload.size()));
    return out + payload;
}

// The request id and, for a method call, its method index and the implementation id of the
// first argument when that is an identifier (the address lookup's object).
struct Request {
    std::uint32_t id = 0;
    std::uint32_t method = 0;
    std::uint32_t argumentImplementation = 0;
};

// Skips counted bytes; the position after them.
std::size_t skipCounted(const std::uint8_t *p, std::size_t at)
{
    return at + 4 + ((word(p + at) + 3) & ~3u);
}

Request parse(const std::uint8_t *p, std::size_t size)
{
    Request r;
    if (size < 40) return r;
    r.id = word(p + 4);
    std::size_t at = skipCounted(p, 12);  // credential body
    at = skipCounted(p, at + 4);  // verifier
    at += 4;  // the delta count: none in these runs
    if (word(p + at) != 1) return r;
    at += 4 + 12;  // kind, serial, host, time
    at = skipCounted(p, at) + 8;  // class name, implementation, user data
    r.method = word(p + at);
    at = skipCounted(p, at + 4) + 4;  // interface name, then into the arguments record
    at += 4 + 12;  // record length, serial, host, time
    if (at + 4 < size) {
        at = skipCounted(p, at);
        if (at + 4 <= size) r.argumentImplementation = word(p + at);
    }
    return r;
}

// An accepted reply whose results record holds the given bytes, and an empty message list.
std::string acceptedReply(std::uint32_t id, const std::string &results)
{
    std::string body;
    putWord(body, id);
    for (std::uint32_t field : {0u, 1u, 0u, 0u, 0u, 0u})  // kind, status, verifier, flush, deltas
        putWord(body, field);
    const std::string record = ::record(results);
    putWord(body, std::uint32_t(record.size()));
    return body + record;
}

std::string emptyList()
{
    return std::string(4, '\0');
}

class Responder {
public:
    Responder()
    {
        broker_ = datagramSocket();
        udp_ = datagramSocket();
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        bindLoopback(listener_);
        listen(listener_, 4);
        thread_ = std::thread([this] { run(); });
    }
    ~Responder()
    {
        stop_ = true;
        thread_.join();
        for (int fd : {broker_, udp_, listener_, client_})
            if (fd >= 0) close(fd);
    }

    int port(int fd) const
    {
        sockaddr_in a{};
        socklen_t length = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr *>(&a), &length);
        return ntohs(a.sin_port);
    }
    int brokerPort() const { return port(broker_); }
    int udpPort() const { return port(udp_); }
    int tcpPort() const { return port(listener_); }

    // The last method call received over each transport, as it came.
    std::string lastUdpRequest()
    {
        std::lock_guard lock(mutex_);
        return lastUdp_;
    }
    std::string lastTcpRecord()
    {
        std::lock_guard lock(mutex_);
        return lastTcp_;
    }

private:
    static void bindLoopback(int fd)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    }
    static int datagramSocket()
    {
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        bindLoopback(fd);
        return fd;
    }

    std::string answerTo(const Request &r)
    {
        std::string results;
        if (r.method == 4) {  // the address lookup: 0, then the address of the server
            putWord(results, 0);
            putWord(results, 2);
            putWord(results, 16);
            sockaddr_in a{};
            a.sin_family = htons(AF_INET);
            a.sin_port = htons(std::uint16_t(r.argumentImplementation == tcpImplementation ? tcpPort() : udpPort()));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            results.append(reinterpret_cast<const char *>(&a), 16);
        } else if (r.method == 1) {
            putWord(results, 42);
        }
        return acceptedReply(r.id, results);
    }

    void datagram(int fd, bool keep)
    {
        std::uint8_t buffer[4096];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t n = recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &length);
        if (n <= 0) return;
        const Request r = parse(buffer, std::size_t(n));
        if (keep && r.method == 1) {
            std::lock_guard lock(mutex_);
            lastUdp_.assign(reinterpret_cast<char *>(buffer), std::size_t(n));
        }
        const std::string body = answerTo(r);
        std::string out;
        putWord(out, std::uint32_t(body.size()));
        out += body + emptyList();
        sendto(fd, out.data(), out.size(), 0, reinterpret_cast<sockaddr *>(&from), length);
    }

    void stream()
    {
        std::uint8_t buffer[65536];
        const ssize_t n = recv(client_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            close(client_);
            client_ = -1;
            return;
        }
        pending_.append(reinterpret_cast<char *>(buffer), std::size_t(n));
        // Requests here are single-fragment records.
        while (pending_.size() >= 4) {
            const std::uint32_t length = word(reinterpret_cast<const std::uint8_t *>(pending_.data())) & 0x7fffffff;
            if (pending_.size() < 4 + length) return;
            const std::string whole = pending_.substr(0, 4 + length);
            pending_.erase(0, 4 + length);
            const Request r = parse(reinterpret_cast<const std::uint8_t *>(whole.data()) + 4, length);
            if (r.method == 1) {
                std::lock_guard lock(mutex_);
                lastTcp_ = whole;
            }
            const std::string out = record(answerTo(r)) + record(emptyList());
            send(client_, out.data(), out.size(), MSG_NOSIGNAL);
        }
    }

    void run()
    {
        while (!stop_) {
            std::vector<pollfd> fds = {{broker_, POLLIN, 0}, {udp_, POLLIN, 0}, {listener_, POLLIN, 0}};
            if (client_ >= 0) fds.push_back({client_, POLLIN, 0});
            if (poll(fds.data(), fds.size(), 50) <= 0) continue;
            if (fds[0].revents) datagram(broker_, false);
            if (fds[1].revents) datagram(udp_, true);
            if (fds[2].revents) {
                if (client_ >= 0) close(client_);
                client_ = accept(listener_, nullptr, nullptr);
                pending_.clear();
            }
            if (fds.size() > 3 && fds[3].revents) stream();
        }
    }

    int broker_ = -1, udp_ = -1, listener_ = -1, client_ = -1;
    std::string pending_;
    std::mutex mutex_;
    std::string lastUdp_, lastTcp_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

Responder *responder = nullptr;

const MethodRow rows[] = {{"_packObject()", 0, 0}, {"value()", 1, 0}};
const InterfaceDescriptor benchInterface{"Bench", "Bench", 2, rows, {0, 0}};

void learn(std::uint32_t id, const char *name, const char *protocol)
{
    ImpDescriptor d;
    d.implementationId = id;
    d.name = name;
    d.host = "127.0.0.1";
    d.protocol = protocol;
    d.flags = ImpDescriptor::fixedHost;
    ORB_admin::instance()->createImplementation(d);
}

void BM_BrokerCall(benchmark::State &state, std::uint32_t implementation)
{
    const OBID target(1, 0x7F000001, 0, "Bench", implementation, 0);
    for (auto _ : state) {
        std::int32_t value = -1;
        ORB_IntArg result(ORB_AbstractArgument::out, &value);
        ORB_AbstractArgument *vector[] = {&result, nullptr};
        ORB_Args arguments(vector);
        ORB_Request request(target, benchInterface, 1, &arguments);
        if (request.invoke(0) != 0 || value != 42) state.SkipWithError("the call failed");
        ExceptionHandler::current()->clear();
    }
}

int connectedSocket(int type, int port)
{
    const int fd = socket(AF_INET, type, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(std::uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    return fd;
}

void BM_BareUdp(benchmark::State &state)
{
    const std::string request = responder->lastUdpRequest();
    const int fd = connectedSocket(SOCK_DGRAM, responder->udpPort());
    char reply[4096];
    for (auto _ : state) {
        send(fd, request.data(), request.size(), 0);
        if (recv(fd, reply, sizeof reply, 0) <= 0) state.SkipWithError("no reply");
    }
    close(fd);
}

// Reads until the reply record and the message list record are in.
bool readTwoRecords(int fd)
{
    std::string in;
    char buffer[4096];
    for (int records = 0; records < 2;) {
        while (in.size() >= 4) {
            const std::uint32_t length = word(reinterpret_cast<const std::uint8_t *>(in.data())) & 0x7fffffff;
            if (in.size() < 4 + length) break;
            in.erase(0, 4 + length);
            ++records;
        }
        if (records == 2) break;
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        in.append(buffer, std::size_t(n));
    }
    return true;
}

void BM_BareTcp(benchmark::State &state)
{
    const std::string request = responder->lastTcpRecord();
    const int fd = connectedSocket(SOCK_STREAM, responder->tcpPort());
    for (auto _ : state) {
        send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        if (!readTwoRecords(fd)) state.SkipWithError("no reply");
    }
    close(fd);
}

// --- remote files: 1 MiB each way over a data connection ---

constexpr std::size_t transferBytes = 1 << 20;

bool sendAllBytes(int fd, const char *data, std::size_t size)
{
    return pim::sendAll(fd, data, unsigned(size), MSG_NOSIGNAL) == int(size);
}

bool receiveAllBytes(int fd, char *data, std::size_t size)
{
    return pim::receiveAll(fd, data, unsigned(size), 0) == int(size);
}

// The server's side of the data connections: before each transfer the client names it with one
// byte. 'U' an upload in blocks (acknowledged as they are read), 'D' a download in blocks (sent
// at once, the acknowledgements read afterwards), 'u' and 'd' the same bytes as a plain copy,
// answered by one byte.
class FileServer {
public:
    FileServer()
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr *>(&a), sizeof a);
        listen(listener_, 4);
        for (std::size_t i = 0; i < transferBytes; ++i) contents_.push_back(char(i * 7 + 3));
        makeBlocks();
        thread_ = std::thread([this] { serve(); });
    }
    ~FileServer()
    {
        thread_.join();
        close(listener_);
    }
    int port() const
    {
        sockaddr_in a{};
        socklen_t length = sizeof a;
        getsockname(listener_, reinterpret_cast<sockaddr *>(&a), &length);
        return ntohs(a.sin_port);
    }

private:
    // Connections one after the other, until one names no transfer at once.
    void serve()
    {
        for (;;) {
            const int fd = accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            const int one = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            char command = 0;
            bool served = false;
            while (recv(fd, &command, 1, 0) == 1) {
                served = true;
                if (!transfer(fd, command)) break;
            }
            close(fd);
            if (!served) return;
        }
    }
    bool transfer(int fd, char command)
    {
        switch (command) {
            case 'U': return receiveBlocks(fd);
            case 'D': return sendBlocks(fd);
            case 'u': {
                std::vector<char> in(transferBytes);
                return receiveAllBytes(fd, in.data(), in.size()) && sendAllBytes(fd, "k", 1);
            }
            case 'd': return sendAllBytes(fd, contents_.data(), contents_.size());
        }
        return false;
    }
    // Reads what has come, answers every complete block, keeps the rest for the next read.
    bool receiveBlocks(int fd)
    {
        std::vector<char> in(4 * 65536);
        std::size_t start = 0, end = 0;
        std::string acknowledgements;
        for (;;) {
            acknowledgements.clear();
            bool lastBlock = false;
            while (!lastBlock && end - start >= 4) {
                const std::uint32_t header = word(reinterpret_cast<const std::uint8_t *>(in.data() + start));
                const std::uint32_t length = header & 0xFFFF;
                if (end - start < 4 + length) break;
                start += 4 + length;
                lastBlock = header >> 16 == 1;
                putWord(acknowledgements, lastBlock ? 0x00010000u : 0u);
            }
            if (!acknowledgements.empty() && !sendAllBytes(fd, acknowledgements.data(), acknowledgements.size()))
                return false;
            if (lastBlock) return true;
            std::memmove(in.data(), in.data() + start, end - start);
            end -= start;
            start = 0;
            const ssize_t n = recv(fd, in.data() + end, in.size() - end, 0);
            if (n <= 0) return false;
            end += std::size_t(n);
        }
    }
    // The blocks are made once, as the plain copy's bytes are.
    void makeBlocks()
    {
        for (std::size_t at = 0; at <= contents_.size(); at += 512, ++blockCount_) {
            const std::size_t length = std::min<std::size_t>(512, contents_.size() - at);
            const bool lastBlock = length < 512;
            putWord(blocks_, (lastBlock ? 0x00010000u : 0u) + std::uint32_t(length));
            blocks_.append(contents_.data() + at, length);
            if (lastBlock) break;
        }
    }
    bool sendBlocks(int fd)
    {
        std::vector<char> acknowledgements((blockCount_ + 1) * 4);
        return sendAllBytes(fd, blocks_.data(), blocks_.size()) &&
               receiveAllBytes(fd, acknowledgements.data(), acknowledgements.size());
    }

    int listener_ = -1;
    std::vector<char> contents_;
    std::string blocks_;
    std::size_t blockCount_ = 0;
    std::thread thread_;
};

FileServer *fileServer = nullptr;

// A local file of 1 MiB to upload, or one to download into.
std::FILE *localFile(bool filled)
{
    std::FILE *file = std::tmpfile();
    if (filled)
        for (std::size_t i = 0; i < transferBytes; ++i) std::fputc(int(char(i * 7 + 3)), file);
    std::rewind(file);
    return file;
}

int dataConnection()
{
    const int fd = connectedSocket(SOCK_STREAM, fileServer->port());
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// The broker's block filter, as a remote file's upload and download run it.
void BM_FilterTransfer(benchmark::State &state, bool upload)
{
    const int fd = dataConnection();
    std::FILE *file = localFile(upload);
    for (auto _ : state) {
        std::rewind(file);
        const char command = upload ? 'U' : 'D';
        sendAllBytes(fd, &command, 1);
        std::unique_ptr<RFFilter> filter = RFFilter::make(1, file, fd);
        if ((upload ? filter->sendFile() : filter->receiveFile()) != RFFilter::last) state.SkipWithError("failed");
        std::fflush(file);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(transferBytes));
    std::fclose(file);
    close(fd);
}

// The same bytes through the same local file, copied over a plain socket in large pieces.
void BM_PlainTransfer(benchmark::State &state, bool upload)
{
    const int fd = dataConnection();
    std::FILE *file = localFile(upload);
    std::vector<char> piece(65536);
    for (auto _ : state) {
        std::rewind(file);
        const char command = upload ? 'u' : 'd';
        sendAllBytes(fd, &command, 1);
        bool done = true;
        for (std::size_t left = transferBytes; left > 0 && done;) {
            const std::size_t size = std::min(left, piece.size());
            if (upload)
                done = std::fread(piece.data(), 1, size, file) == size && sendAllBytes(fd, piece.data(), size);
            else
                done = receiveAllBytes(fd, piece.data(), size) && std::fwrite(piece.data(), 1, size, file) == size;
            left -= size;
        }
        char answer = 0;
        if (upload && done) done = recv(fd, &answer, 1, 0) == 1;
        if (!done) state.SkipWithError("failed");
        std::fflush(file);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(transferBytes));
    std::fclose(file);
    close(fd);
}

}  // namespace

int main(int argc, char **argv)
{
    Responder peer;
    responder = &peer;
    Q5Environment::current()->set("Q5_brokerport", std::to_string(peer.brokerPort()).c_str(), Q5Var::PW);
    int programArgc = 1;
    char *programArgv[] = {const_cast<char *>("bench-remotecall"), nullptr};
    orb_open(programArgc, programArgv);
    learn(tcpImplementation, "benchtcp", "tcp");
    learn(udpImplementation, "benchudp", "udp");

    benchmark::RegisterBenchmark("broker/udp", BM_BrokerCall, udpImplementation);
    benchmark::RegisterBenchmark("bare/udp", BM_BareUdp);
    benchmark::RegisterBenchmark("broker/tcp", BM_BrokerCall, tcpImplementation);
    benchmark::RegisterBenchmark("bare/tcp", BM_BareTcp);
    FileServer files;
    fileServer = &files;
    benchmark::RegisterBenchmark("broker/upload", BM_FilterTransfer, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("bare/upload", BM_PlainTransfer, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("broker/download", BM_FilterTransfer, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("bare/download", BM_PlainTransfer, false)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char *transport : {"udp", "tcp"}) {
        if (auto ratio = reporter.ratio(std::string("broker/") + transport, std::string("bare/") + transport))
            std::printf("%s round trip: broker client / bare socket client = %.2f\n", transport, *ratio);
    }
    for (const char *direction : {"upload", "download"}) {
        if (auto ratio = reporter.ratio(std::string("broker/") + direction, std::string("bare/") + direction))
            std::printf("1 MiB %s: broker's blocks / plain socket copy = %.2f\n", direction, *ratio);
    }
    // The file server ends once a connection names no transfer.
    close(dataConnection());
    benchmark::Shutdown();
    orb_close();
    return 0;
}
