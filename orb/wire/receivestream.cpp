#include "orb/wire/receivestream.h"

namespace pim {

struct ReceiveStream::Kept {
    MemRecStream stream{ORB_streamBase::decode};
    bool leased = false;
    int smallReplies = 0;

    // The memory stays unless it grew too large or went unused for a while.
    void giveBack()
    {
        const std::uint32_t capacity = stream.capacity();
        const bool small = stream.size() < capacity / 4;
        smallReplies = small ? smallReplies + 1 : 0;
        const bool release =
            capacity > alwaysKept && (capacity > largestKept || smallReplies >= smallRepliesBeforeRelease);
        if (release) smallReplies = 0;
        // Mode 2 frees the memory and stays decoding; either way the content is emptied.
        stream.reset(release ? 2 : ORB_streamBase::decode);
        leased = false;
    }
};

ReceiveStream::Kept &ReceiveStream::ofThread()
{
    thread_local Kept kept;
    return kept;
}

ReceiveStream::ReceiveStream()
{
    Kept &kept = ofThread();
    if (kept.leased) {
        own_ = std::make_unique<MemRecStream>(ORB_streamBase::decode);
        stream_ = own_.get();
    } else {
        kept.leased = true;
        stream_ = &kept.stream;
    }
}

ReceiveStream::~ReceiveStream()
{
    if (!own_) ofThread().giveBack();
}

}  // namespace pim
