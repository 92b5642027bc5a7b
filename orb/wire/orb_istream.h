#pragma once

// The decoding half of the broker's XDR streams. Every operator first checks that the stream
// decodes and carries no error; a failing XDR filter sets error bit 2 and leaves the target as
// it was. All return the stream.

#include "orb/wire/orb_streambase.h"
#include "orb/wire/recordreader.h"
#include "orb/wire/wiresize.h"

#include <arpa/inet.h>

#include <cstdint>
#include <cstring>
#include <string_view>

namespace pim {

class NameTable;
class String;

class ORB_istream : public virtual ORB_streamBase {
public:
    using Allocator = char *(*)(std::uint32_t length);

    // True when no error bit is set and the handle decodes; a healthy stream that encodes is
    // used in the wrong direction and gets error bit 2.
    bool ok()
    {
        if (error()) return false;
        if (decodes()) return true;
        setError(badData);
        return false;
    }

    // Each primitive is one XDR word (a double two, high word first), cut to the target's type.
    ORB_istream &operator>>(String &value);
    // Reads a string as operator>> does, for a text that repeats across a message (the class
    // name of a reference): an equal text read before shares its String (see NameTable).
    ORB_istream &readName(String &value);
    // Reads a string as operator>> does, with the same checks and failures, and tells whether
    // it equals `expected`; no String is made when the text lies in the handle's buffer.
    bool readTextEqualTo(std::string_view expected);
    ORB_istream &operator>>(char &value) { return getWordInto(value); }
    ORB_istream &operator>>(short &value) { return getWordInto(value); }
    ORB_istream &operator>>(std::int32_t &value) { return getWordInto(value); }
    ORB_istream &operator>>(unsigned char &value) { return getWordInto(value); }
    ORB_istream &operator>>(unsigned short &value) { return getWordInto(value); }
    ORB_istream &operator>>(std::uint32_t &value) { return getWordInto(value); }
    ORB_istream &operator>>(float &value);
    ORB_istream &operator>>(double &value);

    // Counted bytes. A length above `maximum` is refused (ERROR 120074, bit 2, nothing allocated); a length of
    // 0 reads nothing and leaves `buffer` as it was; a null `buffer` gets one of that length from
    // `allocate`, or from new[] when none is given (the caller frees it with delete[]).
    ORB_istream &readBytes(char *&buffer, std::uint32_t &length, std::uint32_t maximum, Allocator allocate = nullptr);
    // `length` bytes and their padding, without a length word.
    ORB_istream &readRaw(char *buffer, std::uint32_t length);

    // Reads a received length or count of items that take at least `itemSize` bytes each, and
    // refuses it (ERROR 120074, bit 2) when the stream cannot hold that many: no allocation is
    // ever sized by a number the peer sent without this check. A negative count is refused too.
    bool readCount(std::int32_t &count, std::uint32_t itemSize);
    bool readLength(std::uint32_t &length);

    // `length` bytes and their padding in place, when the handle's buffer holds them whole
    // (within the current fragment); null leaves the stream where it was.
    const char *inlineText(std::uint32_t length);

protected:
    ORB_istream() = default;

private:
    // The counterpart of ORB_ostream::putWord: a word the buffer holds whole within the current
    // fragment is taken in place, anything else through the XDR filter. False leaves `word` as
    // it was.
    bool getWord(std::uint32_t &word)
    {
        if (XDR *handle = healthyHandle(XDR_DECODE)) {
            if (const char *bytes = RecordReader::inlineRoom(handle, 4)) {
                std::uint32_t wire;
                std::memcpy(&wire, bytes, sizeof wire);
                word = ntohl(wire);
                return true;
            }
        }
        return getWordThroughFilter(word);
    }
    bool getWordThroughFilter(std::uint32_t &word);
    template <class T> ORB_istream &getWordInto(T &value)
    {
        std::uint32_t word;
        if (getWord(word)) value = static_cast<T>(word);
        return *this;
    }
    ORB_istream &readString(String &value, NameTable *names);
    ORB_istream &check(bool_t filterResult);
    bool admits(std::uint64_t bytes, std::uint32_t limit);
};

}  // namespace pim
