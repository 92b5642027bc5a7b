// A method-call request with 20 mixed arguments, encoded and decoded through the broker's
// streams (request header, argument record in a memory record stream, copied into a datagram)
// against the same message written with plain libtirpc memory-stream calls: the same header
// fields and method index, and the arguments in a record of their own (record mark included)
// copied into the message as counted bytes. Prints the time ratio of each direction.

#include "bench/ratioreporter.h"
#include "foundation/text/string.h"
#include "orb/wire/datagramstream.h"
#include "orb/wire/memrecstream.h"
#include "orb/protocol/requestheader.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <rpc/xdr.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using namespace pim;

// The 20 arguments: 8 ints, 4 unsigned ints, 4 strings, 2 doubles, 2 shorts.
struct Arguments {
    // The initializers are the message itself, so a default-constructed Arguments is already
    // filled. The decoders overwrite such an object and judge success by the stream or filter
    // results, not by comparing values.
    std::int32_t ints[8] = {1, -2, 300, -40000, 5, 6000000, -7, 8};
    std::uint32_t words[4] = {1u, 0xffffffffu, 65537u, 42u};
    // The decoders leave these pointers alone and read the texts into arrays of their own.
    const char *texts[4] = {"Corporate", "a longer name of a project", "", "x"};
    double reals[2] = {3.25, -1e10};
    short shorts[2] = {-3, 12};
};

const Arguments values;
// encodePlain takes the serial and host from here but repeats the class name, 65537 and the zeros
// by hand, so a change here must be made there too.
const OBID target(65538, 0x0a000001, 0, "Project", 65537, 0);

// The order of these loops is the wire order; BM_BrokerDecode and xdrArguments must follow it
// exactly, since nothing in the record tells one argument from the next.
template <class Stream> void writeArguments(Stream &s, const String texts[4])
{
    for (std::int32_t v : values.ints) s << v;
    for (std::uint32_t v : values.words) s << v;
    for (int i = 0; i < 4; ++i) s << texts[i];
    for (double v : values.reals) s << v;
    for (short v : values.shorts) s << v;
}

// Returns the number of bytes written, which BM_BrokerDecode needs as the length of its input. The
// texts come in as ready Strings, so converting them is not timed.
std::uint32_t encodeBroker(char *datagram, std::uint32_t size, const String texts[4])
{
    RequestHeader header;
    header.requestId = 7;
    header.kind = RequestHeader::methodCall;
    header.target = target;
    header.methodIndex = 12;
    header.interfaceClass = "Project";
    // Kept between calls so that its construction is not paid for each message; the reset is what
    // starts every message with an empty record.
    static MemRecStream arguments(0);
    arguments.reset(0);
    writeArguments(arguments, texts);
    // The record is closed before writeTo copies it behind the header.
    arguments.endRecord();
    DatagramStream out(datagram, size, 0);
    out << header;
    arguments.writeTo(out);
    return out.position();
}

void BM_BrokerEncode(benchmark::State &state)
{
    const String texts[4] = {values.texts[0], values.texts[1], values.texts[2], values.texts[3]};
    char datagram[4096];
    for (auto _ : state) benchmark::DoNotOptimize(encodeBroker(datagram, sizeof datagram, texts));
}

void BM_BrokerDecode(benchmark::State &state)
{
    const String texts[4] = {values.texts[0], values.texts[1], values.texts[2], values.texts[3]};
    char datagram[4096];
    // Encoded once outside the loop, so every pass decodes the same bytes and only decoding is
    // timed.
    const std::uint32_t length = encodeBroker(datagram, sizeof datagram, texts);
    MemRecStream arguments(1);
    for (auto _ : state) {
        DatagramStream in(datagram, length, 1);
        RequestHeader header;
        in >> header;
        arguments.reset(1);
        arguments.readFrom(in);
        // The order matters: the record is read in from the datagram, then skipRecord positions
        // the stream at it, and only then are arguments taken.
        arguments.skipRecord();
        Arguments read;
        // Made anew in each pass, so releasing the texts is timed here just as the xdr_free calls
        // are in BM_PlainDecode.
        String readTexts[4];
        for (std::int32_t &v : read.ints) arguments >> v;
        for (std::uint32_t &v : read.words) arguments >> v;
        for (String &t : readTexts) arguments >> t;
        for (double &v : read.reals) arguments >> v;
        for (short &v : read.shorts) arguments >> v;
        benchmark::DoNotOptimize(read);
        if (arguments.error() || in.error()) state.SkipWithError("decoding failed");
    }
}

// The arguments with libtirpc's filters.
bool xdrArguments(XDR *x, Arguments &a, char *texts[4])
{
    // An XDR filter encodes or decodes according to its handle, so this one function serves both
    // directions. After the first failure the remaining filters are skipped.
    bool ok = true;
    for (std::int32_t &v : a.ints) ok = ok && xdr_int(x, &v);
    for (std::uint32_t &v : a.words) ok = ok && xdr_u_int(x, &v);
    // When decoding, a null pointer makes xdr_string allocate the text, which the caller must then
    // free.
    for (int i = 0; i < 4; ++i) ok = ok && xdr_string(x, &texts[i], 1024);
    for (double &v : a.reals) ok = ok && xdr_double(x, &v);
    for (short &v : a.shorts) ok = ok && xdr_short(x, &v);
    return ok;
}

// The header fields, the target and the method index, with libtirpc's filters.
bool xdrHeader(XDR *x, std::int32_t header[8], u_int id[5], char **className, u_long *method, char **interfaceClass)
{
    bool ok = true;
    for (int i = 0; i < 2; ++i) ok = ok && xdr_int(x, &header[i]);  // version, request id
    for (int i = 2; i < 7; ++i) ok = ok && xdr_int(x, &header[i]);  // flavors and empty bodies, delta count
    ok = ok && xdr_int(x, &header[7]);  // kind
    // The class name sits between the third and fourth numbers of the id, so the five cannot be
    // handled in one loop.
    for (int i = 0; i < 3; ++i) ok = ok && xdr_u_int(x, &id[i]);
    ok = ok && xdr_string(x, className, 1024) && xdr_u_int(x, &id[3]) && xdr_u_int(x, &id[4]);
    // xdr_u_long puts four bytes on the wire even where u_long has eight.
    ok = ok && xdr_u_long(x, method) && xdr_string(x, interfaceClass, 1024);
    return ok;
}

// A record mark is one big-endian word: the top bit flags the last fragment and the other 31 bits
// hold the length of what follows.
constexpr u_int recordMarkSize = 4;
constexpr u_int lastFragment = 0x80000000u;

u_int encodePlain(char *buffer, u_int size)
{
    // The argument record: its mark, then the arguments, in a buffer of its own.
    char record[1024];
    XDR arguments;
    // Encoding starts four bytes in, because the mark needs the body length, which is known only
    // afterwards.
    xdrmem_create(&arguments, record + recordMarkSize, sizeof record - recordMarkSize, XDR_ENCODE);
    // The filters take non-const pointers, so they work on a copy of the constant values. The
    // const_casts are sound because encoding only reads the texts.
    Arguments a = values;
    char *texts[4];
    for (int i = 0; i < 4; ++i) texts[i] = const_cast<char *>(values.texts[i]);
    xdrArguments(&arguments, a, texts);
    const u_int body = xdr_getpos(&arguments);
    xdr_destroy(&arguments);
    // The body is 132 bytes: 32 for ints, 16 for words, 60 for texts with counts and padding, 16
    // for doubles and 8 for shorts, each short taking a full word. The mark is therefore
    // 0x80000084.
    const u_int mark = htonl(lastFragment | body);
    std::memcpy(record, &mark, recordMarkSize);

    XDR x;
    xdrmem_create(&x, buffer, size, XDR_ENCODE);
    // The 7 and the final 1, like method 12 below, are the plain counterparts of the fields
    // encodeBroker sets; keep the two in step.
    std::int32_t header[8] = {101, 7, 0, 0, 0, 0, 0, 1};
    u_int id[5] = {target.serial(), target.host(), 0, 65537, 0};
    char *className = const_cast<char *>("Project");
    char *interfaceClass = className;
    u_long method = 12;
    char *recordBytes = record;
    u_int recordLength = body + recordMarkSize;
    xdrHeader(&x, header, id, &className, &method, &interfaceClass);
    // Writes a count word and then the 136 bytes of mark and body. With 80 bytes of header before
    // them, the message is 220 bytes long.
    xdr_bytes(&x, &recordBytes, &recordLength, sizeof record);
    u_int length = xdr_getpos(&x);
    xdr_destroy(&x);
    return length;
}

void BM_PlainEncode(benchmark::State &state)
{
    char buffer[4096];
    for (auto _ : state) benchmark::DoNotOptimize(encodePlain(buffer, sizeof buffer));
}

void BM_PlainDecode(benchmark::State &state)
{
    char buffer[4096];
    const u_int length = encodePlain(buffer, sizeof buffer);
    for (auto _ : state) {
        XDR x;
        xdrmem_create(&x, buffer, length, XDR_DECODE);
        std::int32_t header[8];
        u_int id[5];
        // Null so that xdr_string allocates both names; they are freed at the end of each pass.
        char *className = nullptr, *interfaceClass = nullptr;
        u_long method = 0;
        // The argument record is copied out of the message, as the broker does, then decoded
        // past its mark.
        char record[1024];
        // As this pointer is not null, xdr_bytes fills the local buffer instead of allocating, and
        // its limit refuses a record longer than the buffer.
        char *recordBytes = record;
        u_int recordLength = 0;
        bool ok = xdrHeader(&x, header, id, &className, &method, &interfaceClass) &&
                  xdr_bytes(&x, &recordBytes, &recordLength, sizeof record) && recordLength >= recordMarkSize;
        XDR arguments;
        // If the header failed, recordLength can still be 0 and this size wraps to 4294967292; the
        // test of ok before xdrArguments keeps such a handle from being read.
        xdrmem_create(&arguments, record + recordMarkSize, recordLength - recordMarkSize, XDR_DECODE);
        Arguments read;
        char *texts[4] = {nullptr, nullptr, nullptr, nullptr};
        ok = ok && xdrArguments(&arguments, read, texts);
        xdr_destroy(&arguments);
        if (!ok) state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(read);
        // xdr_wrapstring is used because xdr_free calls its filter without a maximum length.
        // Pointers still null after a failed decode are passed over, so this runs on success and
        // failure alike.
        for (char *t : texts) xdr_free(reinterpret_cast<xdrproc_t>(xdr_wrapstring), &t);
        xdr_free(reinterpret_cast<xdrproc_t>(xdr_wrapstring), &className);
        xdr_free(reinterpret_cast<xdrproc_t>(xdr_wrapstring), &interfaceClass);
        xdr_destroy(&x);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("broker/encode", BM_BrokerEncode);
    benchmark::RegisterBenchmark("xdrmem/encode", BM_PlainEncode);
    benchmark::RegisterBenchmark("broker/decode", BM_BrokerDecode);
    benchmark::RegisterBenchmark("xdrmem/decode", BM_PlainDecode);
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names are put together from the direction, so they must match the registered ones letter
    // for letter; a direction without a ratio prints nothing.
    for (const char *direction : {"encode", "decode"}) {
        if (auto ratio = reporter.ratio(std::string("broker/") + direction, std::string("xdrmem/") + direction))
            std::printf("%s: broker streams / plain xdrmem = %.2f\n", direction, *ratio);
    }
    benchmark::Shutdown();
    return 0;
}
