/*
 * Decodes XDR words, texts and counted bytes from the stream's handle into the caller's variables.
 * Texts and byte blocks start with a length word, which is held against bytesLeft() before memory
 * is sized by it. A text is then taken in place through inlineText when the handle's buffer has it
 * whole, else copied by readRaw. Failures gather in the base's sticky error word, so later reads
 * of a chain do nothing and one check at the end suffices.
 */
#include "orb/wire/orb_istream.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/string.h"
#include "orb/orbmessages.h"
#include "orb/wire/nametable.h"

#include <memory>
#include <new>

namespace pim {

ORB_istream &ORB_istream::check(bool_t filterResult)
{
    if (!filterResult) setError(badData);
    return *this;
}

bool ORB_istream::admits(std::uint64_t bytes, std::uint32_t limit)
{
    if (bytes <= limit) return true;
    ExceptionHandler::current()->raise(ERROR, orbmessages::lengthTooLong)
        << static_cast<unsigned long>(bytes) << static_cast<unsigned long>(limit);
    setError(badData);
    return false;
}

bool ORB_istream::readCount(std::int32_t &count, std::uint32_t itemSize)
{
    std::int32_t received = 0;
    if (!(*this >> received).ok()) return false;
    if (received < 0) {
        ExceptionHandler::current()->raise(ERROR, orbmessages::negativeCount) << received;
        setError(badData);
        return false;
    }
    // The product is taken in 64 bits: 0x40000000 items of 4 bytes make 4294967296, which 32 bits
    // would wrap to 0 and so let through.
    if (!admits(std::uint64_t(received) * itemSize, bytesLeft())) return false;
    count = received;
    return true;
}

bool ORB_istream::readLength(std::uint32_t &length)
{
    std::uint32_t received = 0;
    if (!(*this >> received).ok()) return false;
    if (!admits(received, bytesLeft())) return false;
    length = received;
    return true;
}

// The characters are copied once, straight from the handle's buffer when the whole text and
// its padding lie in it, else read into the new String's own buffer; a failure leaves `value`
// as it was.
ORB_istream &ORB_istream::operator>>(String &value)
{
    return readString(value, nullptr);
}

ORB_istream &ORB_istream::readName(String &value)
{
    return readString(value, &NameTable::ofThread());
}

ORB_istream &ORB_istream::readString(String &value, NameTable *names)
{
    std::uint32_t length = 0;
    if (!readLength(length)) return *this;
    if (length == 0) {
        value = String();
        return *this;
    }
    if (const char *bytes = inlineText(length)) {
        const std::string_view text(bytes, length);
        value = names ? names->intern(text) : String(text);
        return *this;
    }
    String text(' ', length);
    if (readRaw(&text[0], length).ok()) value = names ? names->intern(text.view()) : std::move(text);
    return *this;
}

// False also stands for a failed read, so a caller that must tell a mismatch from an error looks
// at the stream's error bits. A mismatch still consumes the text.
bool ORB_istream::readTextEqualTo(std::string_view expected)
{
    std::uint32_t length = 0;
    if (!readLength(length)) return false;
    if (length == 0) return expected.empty();
    if (const char *bytes = inlineText(length)) return std::string_view(bytes, length) == expected;
    String text(' ', length);
    return readRaw(&text[0], length).ok() && text.view() == expected;
}

const char *ORB_istream::inlineText(std::uint32_t length)
{
    // Rounds up to whole XDR units: 5 gives 8, and 8 stays 8.
    const std::uint32_t padded = (length + 3) & ~3u;
    // A length above 0xFFFFFFFC wraps to 0 here, and a request for 0 bytes could succeed in place
    // without covering the text.
    if (padded < length) return nullptr;
    XDR *handle = healthyHandle(XDR_DECODE);
    return handle ? RecordReader::inlineRoom(handle, padded) : nullptr;
}

bool ORB_istream::getWordThroughFilter(std::uint32_t &word)
{
    u_int received;
    if (!ok()) return false;
    if (!xdr_u_int(handle(), &received)) {
        setError(badData);
        return false;
    }
    word = received;
    return true;
}

ORB_istream &ORB_istream::operator>>(float &value)
{
    std::uint32_t bits;
    if (getWord(bits)) std::memcpy(&value, &bits, sizeof value);
    return *this;
}

// Both words are read before the target changes, so a failure half-way leaves it as it was.
ORB_istream &ORB_istream::operator>>(double &value)
{
    std::uint32_t high, low;
    if (getWord(high) && getWord(low)) {
        // For 1.0 the words are 0x3FF00000 and 0.
        const std::uint64_t bits = std::uint64_t{high} << 32 | low;
        std::memcpy(&value, &bits, sizeof value);
    }
    return *this;
}

ORB_istream &ORB_istream::readBytes(char *&buffer, std::uint32_t &length, std::uint32_t maximum, Allocator allocate)
{
    std::uint32_t received = 0;
    if (!(*this >> received).ok()) return *this;
    // A buffer passed in must hold `maximum` bytes, since its real size is not known here and only
    // this test bounds what is copied into it.
    if (!admits(received, maximum) || !admits(received, bytesLeft())) return *this;
    // Set before the bytes are read, so it holds the received length even when the allocation or
    // the read then fails.
    length = received;
    if (received == 0) return *this;
    if (!buffer) {
        buffer = allocate ? allocate(received) : new (std::nothrow) char[received];
        if (!buffer) {
            ExceptionHandler::current()->raise(FATAL, 10000);
            setError(badData);
            return *this;
        }
    }
    return readRaw(buffer, received);
}

ORB_istream &ORB_istream::readRaw(char *buffer, std::uint32_t length)
{
    if (!ok() || length == 0) return *this;
    return check(xdr_opaque(handle(), buffer, length));
}

}  // namespace pim
