// Test helper: what the code under test writes to a standard stream, kept as text.
#pragma once

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace pim {

// Redirects a stream into a string for the lifetime of the capture.
class StreamCapture {
public:
    explicit StreamCapture(std::ostream &stream) : stream_(stream), saved_(stream.rdbuf(text_.rdbuf())) {}
    StreamCapture(const StreamCapture &) = delete;
    StreamCapture &operator=(const StreamCapture &) = delete;
    ~StreamCapture() { stream_.rdbuf(saved_); }

    std::string text() const { return text_.str(); }

private:
    std::ostream &stream_;
    std::ostringstream text_;
    std::streambuf *saved_;
};

}  // namespace pim
