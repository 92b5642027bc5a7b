#pragma once

// The field layout that send's requests and replies share: a kind letter between zero bytes,
// then fields "-<letter> <text>", each ended by a zero byte. Texts are Tcl strings, which never
// hold a zero byte (Tcl writes one as two bytes), so a field ends at the first one.

#include <string>
#include <string_view>

namespace pim {

class SendFields {
public:
    // Starts a message of the kind ('c' request, 'r' reply).
    explicit SendFields(char kind);
    void add(char letter, std::string_view text);
    const std::string &bytes() const { return bytes_; }

    // Calls visit(letter, text) for each field of a message of that kind, in order; false when
    // the bytes are not such a message. Reading stops at the first field that does not begin
    // with "-"; a field without its ending zero byte ends at the end of the bytes.
    template <class Visit> static bool read(std::string_view bytes, char kind, Visit visit)
    {
        if (bytes.size() < 3 || bytes[0] != '\0' || bytes[1] != kind || bytes[2] != '\0') return false;
        std::size_t position = 3;
        while (position + 1 < bytes.size() && bytes[position] == '-' && bytes[position + 1] != '\0') {
            std::size_t end = bytes.find('\0', position + 2);
            if (end == std::string_view::npos) end = bytes.size();
            std::string_view text = bytes.substr(position + 2, end - position - 2);
            if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
            visit(bytes[position + 1], text);
            position = end + 1;
        }
        return true;
    }

private:
    std::string bytes_;
};

// A request: the target's name and the script; a synchronous one also carries the reply tag,
// "<target pid in hex> <serial>", whose serial the reply repeats.
struct SendRequest {
    std::string name;
    std::string script;
    bool synchronous = false;
    std::string serial;

    std::string encode(unsigned long targetPid) const;
    // False when the bytes are not a request.
    bool decode(std::string_view bytes);
};

// A reply: the serial of its request, the result, and after an error the remote errorInfo and
// errorCode (each when the remote interpreter had one) and the code.
struct SendReply {
    std::string serial;
    std::string result;
    bool hasErrorInfo = false;
    std::string errorInfo;
    bool hasErrorCode = false;
    std::string errorCode;
    int code = 0;

    std::string encode() const;
    bool decode(std::string_view bytes);
};

}  // namespace pim
