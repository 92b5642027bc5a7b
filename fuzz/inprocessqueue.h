#pragma once

// A request queue that plays the server inside the fuzzer's process: every request is encoded
// whole (so its argument writers run), then answered with the results record queued for
// "Interface.index" (its bytes as a reply's results field holds them, record marks included),
// or an empty record. What the answer's bytes hold is the fuzzer's business.

#include "orb/wire/datagramstream.h"
#include "orb/wire/memrecstream.h"
#include "orb/calls/orb_request.h"
#include "orb/transport/requestqueue.h"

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
            answers.find(std::string(call->descriptor().className) + "." + std::to_string(call->method().index));
        const std::vector<char> &results = found == answers.end() ? emptyRecord : found->second;
        std::vector<char> buffer(results.size() + 8);
        DatagramStream out(buffer.data(), static_cast<std::uint32_t>(buffer.size()), ORB_streamBase::encode);
        out.writeBytes(results.data(), static_cast<std::uint32_t>(results.size()));
        DatagramStream in(buffer.data(), out.position(), ORB_streamBase::decode);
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

    std::map<std::string, std::vector<char>> answers;
    const std::vector<char> emptyRecord = recordOf({});
};

}  // namespace pim::fuzzing
