#pragma once

// Byte fixtures written by hand as hexadecimal text ("80 00 00 04 ..."; blanks and commas are
// ignored), and small helpers to look at what a stream produced.

#include "foundation/messages/exceptionhandler.h"
#include "orb/wire/datagramstream.h"
#include "orb/wire/memrecstream.h"

#include <cctype>
#include <string>
#include <vector>

namespace pim::wire {

inline std::vector<unsigned char> hex(const std::string &text)
{
    std::vector<unsigned char> out;
    std::string digits;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<unsigned char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::vector<unsigned char> content(const MemRecStream &stream)
{
    return {stream.data(), stream.data() + stream.size()};
}

inline std::vector<unsigned char> concat(std::vector<unsigned char> a, const std::vector<unsigned char> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A decoding MemRecStream holding exactly `bytes`, as readFrom would fill it.
inline void load(MemRecStream &stream, const std::vector<unsigned char> &bytes)
{
    stream.reset(1);
    stream.appendBytes(reinterpret_cast<const char *>(bytes.data()), static_cast<std::uint32_t>(bytes.size()));
}

// The numbers of the messages the code under test raised in the current handler, oldest first.
// What the catalogue itself reports while it loads a message file (module 1 and the system
// error before it) is left out: it depends on the installation, not on the wire.
inline std::vector<int> raisedNumbers()
{
    std::vector<int> numbers;
    ExceptionHandler *handler = ExceptionHandler::current();
    for (int i = 0; i < handler->count(); ++i) {
        const Message &message = handler->at(i);
        if (message.severity() != SYSERR && message.number() >= 10000) numbers.push_back(message.number());
    }
    return numbers;
}

// Every test starts and ends with an empty handler.
struct ClearMessages {
    ClearMessages() { ExceptionHandler::current()->clear(); }
    ~ClearMessages() { ExceptionHandler::current()->clear(); }
};

}  // namespace pim::wire
