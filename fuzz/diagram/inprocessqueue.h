#pragma once

// A request queue that plays the server inside the fuzzer's process: every request is encoded
// whole (so its argument writers run), then answered with the results record queued for
// "Interface.index" (its bytes as a reply's results field holds them, record marks included),
// or an empty record. What the answer's bytes hold is the fuzzer's business.

#include "orb/wire/datagramstream.h"
#include "orb/wire/memrecstream.h"
#include "orb/calls/orb_request.h"
#include "orb/transport/requestqueue.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pim::fuzzing {

class InProcessQueue : public RequestQueue {
public:
    int send(AbstractRequest *request, int flags) override
    {
        if (request->prepare() == -1) return notSent;
        MemRecStream message(ORB_streamBase::encode);
        message << *request;
        auto *call = dynamic_cast<ORB_Request *>(request);
        if (!call || (flags & oneWay)) return done;
        const auto found =
            replies_.find(std::string(call->descriptor().className) + "." + std::to_string(call->method().index));
        std::vector<char> &reply = found == replies_.end() ? emptyReply_ : found->second;
        DatagramStream in(reply.data(), static_cast<std::uint32_t>(reply.size()), ORB_streamBase::decode);
        ExceptionHandler *previous = request->installHandler();
        in >> *request;
        ExceptionHandler::setCurrent(previous);
        return done;
    }

    // A results record holding the words (in host order), its mark in front.
    static std::vector<char> recordOf(const std::vector<std::uint32_t> &words)
    {
        std::vector<char> bytes;
        auto put = [&bytes](std::uint32_t word) {
            for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(word >> shift));
        };
        put(0x80000000u | static_cast<std::uint32_t>(4 * words.size()));
        for (std::uint32_t word : words) put(word);
        return bytes;
    }

    // Queues the results for "Interface.index", kept as the reply carries them (counted bytes),
    // so that answering decodes them in place.
    void answer(const std::string &call, const std::vector<char> &results) { replies_[call] = replyOf(results); }

private:
    static std::vector<char> replyOf(const std::vector<char> &results)
    {
        std::vector<char> reply(4 + (results.size() + 3) / 4 * 4, '\0');
        const auto length = static_cast<std::uint32_t>(results.size());
        for (int i = 0; i < 4; ++i) reply[i] = static_cast<char>(length >> (24 - 8 * i));
        std::copy(results.begin(), results.end(), reply.begin() + 4);
        return reply;
    }

    std::map<std::string, std::vector<char>> replies_;
    std::vector<char> emptyReply_ = replyOf(recordOf({}));
};

}  // namespace pim::fuzzing
