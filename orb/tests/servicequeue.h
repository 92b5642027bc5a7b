#pragma once

// A request queue for tests of generated stubs: it records what every call sends (interface,
// method index, argument bytes, flags, target) and answers each call with the next answer
// queued for "Interface.index".

#include "orb/calls/orb_request.h"
#include "orb/tests/brokerfixture.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace pim::testing {

using Bytes = std::vector<unsigned char>;

// An OBID's wire form.
inline Bytes obidBytes(const OBID &id)
{
    char buffer[128];
    DatagramStream stream(buffer, sizeof buffer, ORB_streamBase::encode);
    stream << id;
    return {buffer, buffer + stream.position()};
}

inline std::uint32_t wordAt(const Bytes &bytes, std::size_t offset)
{
    return std::uint32_t(bytes[offset]) << 24 | bytes[offset + 1] << 16 | bytes[offset + 2] << 8 | bytes[offset + 3];
}

// What a request put in its argument record: the bytes after the addressing fields, the
// counted length and the one fragment header.
inline Bytes argumentBytes(ORB_Request &call)
{
    const Bytes body = encodedBody(call);
    char buffer[512];
    DatagramStream addressing(buffer, sizeof buffer, ORB_streamBase::encode);
    addressing << call.target() << std::uint32_t(0) << String(call.descriptor().className);
    const std::size_t fragment = 4 + addressing.position() + 4;
    const std::uint32_t length = wordAt(body, fragment) & 0x7FFFFFFFu;
    return {body.begin() + fragment + 4, body.begin() + fragment + 4 + length};
}

struct Sent {
    std::string interface;
    int index;
    Bytes arguments;
    int flags;
    OBID target;
};

struct Answer {
    int code = RequestQueue::done;
    ScriptedQueue::Results results;
    int serverMessage = 0;
};

// Unanswered calls get `defaultCode`: an accepted reply without results unless set.
class ServiceQueue : public ScriptedQueue {
public:
    int send(AbstractRequest *request, int flags) override
    {
        auto *call = dynamic_cast<ORB_Request *>(request);
        Answer answer{unanswered, nullptr, 0};
        if (call) {
            const std::string key =
                std::string(call->descriptor().className) + "." + std::to_string(call->method().index);
            sent.push_back(
                {call->descriptor().className, call->method().index, argumentBytes(*call), flags, call->target()});
            std::deque<Answer> &queued = answers[key];
            if (!queued.empty()) {
                answer = queued.front();
                queued.pop_front();
            }
        }
        code = answer.code == unanswered ? defaultCode : answer.code;
        results = answer.results;
        serverMessage = answer.serverMessage;
        return ScriptedQueue::send(request, flags);
    }

    void answer(const std::string &key, Answer given) { answers[key].push_back(std::move(given)); }
    void answer(const std::string &key, ScriptedQueue::Results results)
    {
        answer(key, Answer{RequestQueue::done, std::move(results), 0});
    }

    std::vector<std::string> calls() const
    {
        std::vector<std::string> keys;
        for (const Sent &one : sent) keys.push_back(one.interface + "." + std::to_string(one.index));
        return keys;
    }

    static constexpr int unanswered = -1;
    int defaultCode = done;
    std::map<std::string, std::deque<Answer>> answers;
    std::vector<Sent> sent;
};

}  // namespace pim::testing
