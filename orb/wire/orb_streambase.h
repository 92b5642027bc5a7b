#pragma once

// The common state of the broker's XDR streams: the XDR handle they run on, the sticky error
// word and the bookkeeping of packed states that travel with object references.

#include <rpc/xdr.h>

#include "foundation/containers/valueset.h"
#include "orb/wire/obid.h"

#include <cstdint>
#include <memory>

namespace pim {

class ORB_streamBase {
public:
    // Error bits. Once one is set every operator of the stream does nothing until the owner
    // clears the word, so a whole message can be coded before a single check.
    enum ErrorBit { badData = 2, noMemory = 4 };
    enum Direction { encode = 0, decode = 1 };

    explicit ORB_streamBase(XDR *handle = nullptr);
    ORB_streamBase(const ORB_streamBase &) = delete;
    ORB_streamBase &operator=(const ORB_streamBase &) = delete;
    virtual ~ORB_streamBase();

    int error() const { return error_; }
    void setError(int bits) { error_ |= bits; }
    void clearError() { error_ = 0; }

    XDR *handle() const { return handle_; }
    void setHandle(XDR *handle) { handle_ = handle; }
    bool encodes() const { return handle_ && handle_->x_op == XDR_ENCODE; }
    bool decodes() const { return handle_ && handle_->x_op == XDR_DECODE; }
    // The handle of a stream without error bits that codes in direction `op`, else null: the
    // one test the inline coders make before they take room in the handle's buffer.
    XDR *healthyHandle(xdr_op op) const { return error_ == 0 && handle_ && handle_->x_op == op ? handle_ : nullptr; }

    // An upper bound of the bytes a reader can still take from the stream. Received lengths
    // and counts are checked against it before anything is allocated for them. A stream over
    // a transport that cannot tell answers with the largest value.
    virtual std::uint32_t bytesLeft() const;

    // Streams that carry packed states write each object's state once, after its first
    // reference; the set remembers which objects have been written.
    void setPackedStates(bool clear);
    bool carriesPackedStates() const { return packedStates_; }
    bool needsState(const OBID &id) const;
    void markWritten(const OBID &id);

private:
    int error_ = 0;
    XDR *handle_;
    bool packedStates_ = false;
    // Made on the first state written: most streams never carry one, and a datagram stream is
    // made for every message.
    std::unique_ptr<ValueSet<OBID>> written_;
};

}  // namespace pim
