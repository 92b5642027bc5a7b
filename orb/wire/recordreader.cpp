#include "orb/wire/recordreader.h"

#include "orb/wire/orb_streambase.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace pim {

namespace {

constexpr std::uint32_t lastFragmentBit = 0x80000000u;

}  // namespace

const XDR::xdr_ops RecordReader::operations = {
    getLong, refuseLong, getBytes, refuseBytes, getPosition, refusePosition, inlineBytes, destroy, control,
};

RecordReader::RecordReader(ORB_streamBase &owner, const char *const &content, const std::uint32_t &size,
                           std::uint32_t fetchSize)
    : owner_(owner), content_(content), size_(size), fetchSize_(fetchSize)
{
    xdr_.x_op = XDR_DECODE;
    xdr_.x_ops = &operations;
    xdr_.x_private = this;
}

void RecordReader::restart()
{
    position_ = 0;
    fragmentLeft_ = 0;
    lastFragment_ = true;
    fetched_ = 0;
    fetchAlignment_ = 0;
}

// The rest of the current fragment, then whole fragments up to the one marked last; the next
// read begins with a fragment header. A stream that has not entered any record yet is at the
// end of one, so the first call enters the first record.
bool RecordReader::skipRecord()
{
    while (fragmentLeft_ > 0 || !lastFragment_) {
        if (fragmentLeft_ > 0 && !take(fragmentLeft_)) return false;
        fragmentLeft_ = 0;
        if (!lastFragment_ && !enterFragment()) return false;
    }
    lastFragment_ = false;
    return true;
}

std::uint32_t RecordReader::fetched() const
{
    while (fetched_ < position_) {
        const std::uint32_t fetch = std::min(size_ - fetched_, fetchSize_ - fetchAlignment_);
        fetched_ += fetch;
        fetchAlignment_ = (fetchAlignment_ + fetch) % BYTES_PER_XDR_UNIT;
    }
    return fetched_;
}

const char *RecordReader::take(std::uint32_t length)
{
    if (length > unread()) {
        position_ = size_;
        owner_.setError(ORB_streamBase::badData);
        return nullptr;
    }
    const char *bytes = content_ + position_;
    position_ += length;
    return bytes;
}

// A header of zero is refused; any other gives the fragment's length and whether it is the
// record's last (set even when the header is then refused, as the record stream does).
bool RecordReader::enterFragment()
{
    const char *bytes = take(sizeof(std::uint32_t));
    if (!bytes) return false;
    std::uint32_t header;
    std::memcpy(&header, bytes, sizeof header);
    header = ntohl(header);
    lastFragment_ = (header & lastFragmentBit) != 0;
    if (header == 0) return false;
    fragmentLeft_ = header & ~lastFragmentBit;
    return true;
}

// Bytes of the current record, across fragment headers; a record ends at its last fragment.
bool RecordReader::readInRecord(char *bytes, std::uint32_t length)
{
    while (length > 0) {
        if (fragmentLeft_ == 0) {
            if (lastFragment_ || !enterFragment()) return false;
            continue;
        }
        const std::uint32_t part = std::min(length, fragmentLeft_);
        const char *from = take(part);
        if (!from) return false;
        std::memcpy(bytes, from, part);
        bytes += part;
        fragmentLeft_ -= part;
        length -= part;
    }
    return true;
}

bool_t RecordReader::getLong(XDR *xdr, long *value)
{
    RecordReader &reader = of(xdr);
    std::uint32_t word;
    // The first word of every section follows a fragment header: entered here as readInRecord
    // would, so that the word is then taken in place too.
    if (reader.fragmentLeft_ == 0 && !reader.lastFragment_ && !reader.enterFragment()) return FALSE;
    if (reader.fragmentLeft_ >= sizeof word && reader.unread() >= sizeof word) {
        std::memcpy(&word, reader.content_ + reader.position_, sizeof word);
        reader.position_ += sizeof word;
        reader.fragmentLeft_ -= sizeof word;
    } else if (!reader.readInRecord(reinterpret_cast<char *>(&word), sizeof word)) {
        return FALSE;
    }
    *value = static_cast<long>(ntohl(word));
    return TRUE;
}

bool_t RecordReader::getBytes(XDR *xdr, char *bytes, u_int length)
{
    return of(xdr).readInRecord(bytes, length) ? TRUE : FALSE;
}

int32_t *RecordReader::inlineBytes(XDR *xdr, u_int length)
{
    // A decoding handle's room is only read from.
    return reinterpret_cast<int32_t *>(const_cast<char *>(of(xdr).takeInFragment(length)));
}

u_int RecordReader::getPosition(XDR *xdr)
{
    return of(xdr).position_;
}

// A reader does not write and cannot be repositioned.
bool_t RecordReader::refuseLong(XDR *, const long *)
{
    return FALSE;
}
bool_t RecordReader::refuseBytes(XDR *, const char *, u_int)
{
    return FALSE;
}
bool_t RecordReader::refusePosition(XDR *, u_int)
{
    return FALSE;
}
bool_t RecordReader::control(XDR *, int, void *)
{
    return FALSE;
}

// The reader owns nothing the handle would have to free.
void RecordReader::destroy(XDR *) {}

}  // namespace pim
