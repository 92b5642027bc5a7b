#pragma once

// Decodes the records of a memory buffer whose content is complete before reading starts (the
// arguments of a request, the results of a reply, packed states): an XDR handle of its own that
// follows the record marking of ONC RPC straight over the buffer. It reads exactly what
// libtirpc's record stream reads over the same bytes, with the same failures, but needs no
// fragment buffers of its own and takes a word with one bounds check instead of copying the
// content a kilobyte at a time.
//
// It also keeps count of what a libtirpc record stream with the same receive size would have
// fetched from the buffer by now, because the broker's bound on received lengths (bytesLeft)
// and the unread content that writeTo passes on are defined by that position.

#include <rpc/xdr.h>

#include <cstdint>

namespace pim {

class ORB_streamBase;

class RecordReader {
public:
    // Reads `content` up to `size` (both the owner's, and read anew on every call, so the
    // owner may grow, refill or replace its buffer at any time). Running past the content sets the
    // bad-data bit of `owner`, as a failed fetch of the record stream did.
    RecordReader(ORB_streamBase &owner, const char *const &content, const std::uint32_t &size, std::uint32_t fetchSize);
    RecordReader(const RecordReader &) = delete;
    RecordReader &operator=(const RecordReader &) = delete;

    XDR *handle() { return &xdr_; }

    // Back to the start of the content, outside any record.
    void restart();
    // Moves past the rest of the current record to the start of the next; false when the
    // content ends first or a fragment header is zero.
    bool skipRecord();

    // Where a record stream would stand in the content: what it would have fetched so far.
    std::uint32_t fetched() const;
    // Called before the owner appends to the content: a record stream fetches in chunks of
    // whatever was there at the time.
    void settleFetched() { fetched(); }

    // What XDR_INLINE(xdr, length) answers, for any handle; a reader's own is answered here
    // without the call through the operations table, because the decoders take every word and
    // every text in place this way and that call would cost more than the work.
    static const char *inlineRoom(XDR *xdr, std::uint32_t length)
    {
        if (xdr->x_ops != &operations)
            return static_cast<const char *>(static_cast<const void *>(XDR_INLINE(xdr, static_cast<int>(length))));
        return of(xdr).takeInFragment(length);
    }

private:
    static bool_t getLong(XDR *xdr, long *value);
    static bool_t getBytes(XDR *xdr, char *bytes, u_int length);
    static int32_t *inlineBytes(XDR *xdr, u_int length);
    static u_int getPosition(XDR *xdr);
    static bool_t refuseLong(XDR *xdr, const long *value);
    static bool_t refuseBytes(XDR *xdr, const char *bytes, u_int length);
    static bool_t refusePosition(XDR *xdr, u_int position);
    static void destroy(XDR *xdr);
    static bool_t control(XDR *xdr, int request, void *info);
    static const XDR::xdr_ops operations;
    static RecordReader &of(XDR *xdr) { return *static_cast<RecordReader *>(xdr->x_private); }

    std::uint32_t unread() const { return size_ - position_; }
    // Room in place only within the current fragment and the content; the callers then read the
    // same bytes through getBytes.
    const char *takeInFragment(std::uint32_t length)
    {
        if (length > fragmentLeft_ || length > unread() || !content_) return nullptr;
        const char *bytes = content_ + position_;
        position_ += length;
        fragmentLeft_ -= length;
        return bytes;
    }
    // The next `length` bytes of the content regardless of fragments, or null when the content
    // ends first (then all of it counts as read, and the owner has bad data).
    const char *take(std::uint32_t length);
    bool enterFragment();
    bool readInRecord(char *bytes, std::uint32_t length);

    XDR xdr_{};
    ORB_streamBase &owner_;
    const char *const &content_;
    const std::uint32_t &size_;
    const std::uint32_t fetchSize_;
    std::uint32_t position_ = 0;
    std::uint32_t fragmentLeft_ = 0;
    bool lastFragment_ = true;
    // The record stream's fetches, made up as they would have happened: each fetch takes up to
    // fetchSize bytes less the misalignment its buffer end had.
    mutable std::uint32_t fetched_ = 0;
    mutable std::uint32_t fetchAlignment_ = 0;
};

}  // namespace pim
