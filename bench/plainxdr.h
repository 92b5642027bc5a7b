#pragma once

// The plain side of the repository benchmarks: libtirpc memory-stream coders of identifiers,
// strings, record marks and nested states, and a writer of the bytes both sides read.

#include <arpa/inet.h>
#include <rpc/xdr.h>

#include <cstring>
#include <string>
#include <vector>

namespace pim::plainxdr {

constexpr u_int lastFragment = 0x80000000u;
constexpr u_int textLimit = 4096;

struct PlainId {
    u_int serial = 0, host = 0;
    int time = 0;
    std::string className;
    u_int implementation = 0;
    int userData = 0;
};

inline bool plainText(XDR *x, std::string &value)
{
    char *text = nullptr;
    if (x->x_op == XDR_ENCODE) text = const_cast<char *>(value.c_str());
    if (!xdr_string(x, &text, textLimit)) return false;
    if (x->x_op == XDR_DECODE) {
        value = text;
        xdr_free(reinterpret_cast<xdrproc_t>(xdr_wrapstring), reinterpret_cast<char *>(&text));
    }
    return true;
}

inline bool plainId(XDR *x, PlainId &id)
{
    return xdr_u_int(x, &id.serial) && xdr_u_int(x, &id.host) && xdr_int(x, &id.time) && plainText(x, id.className) &&
           xdr_u_int(x, &id.implementation) && xdr_int(x, &id.userData);
}

// Reads the class name that opens a record and checks it.
inline bool plainSection(XDR *x, const char *name)
{
    u_int mark = 0;
    std::string className;
    return xdr_u_int(x, &mark) && plainText(x, className) && className == name;
}

// A nested state: counted bytes, decoded in a stream of their own.
template <class Reader> bool plainNested(XDR *x, Reader read)
{
    u_int length = 0;
    if (!xdr_u_int(x, &length) || length > x->x_handy) return false;
    const u_int start = xdr_getpos(x);
    char *bytes = static_cast<char *>(static_cast<void *>(x->x_private));  // xdrmem: the next byte
    XDR inner;
    xdrmem_create(&inner, bytes, length, XDR_DECODE);
    const bool ok = read(&inner);
    xdr_destroy(&inner);
    return ok && xdr_setpos(x, start + ((length + 3) & ~3u));
}

inline bool plainWriteSection(XDR *x, const char *name)
{
    u_int mark = 0;
    std::string className = name;
    return xdr_u_int(x, &mark) && plainText(x, className);
}

// Writes records into an xdrmem buffer as the broker does: each opened with a placeholder mark
// and the class name, its mark patched in when it is closed.
class RecordWriter {
public:
    RecordWriter(XDR *x, char *buffer) : x_(x), buffer_(buffer) {}
    bool open(const char *name)
    {
        at_ = xdr_getpos(x_);
        return plainWriteSection(x_, name);
    }
    bool close()
    {
        const u_int mark = htonl(lastFragment | (xdr_getpos(x_) - at_ - 4));
        std::memcpy(buffer_ + at_, &mark, 4);
        return true;
    }

private:
    XDR *x_;
    char *buffer_;
    u_int at_ = 0;
};

class Writer {
public:
    explicit Writer(std::vector<char> &out) : out_(out) {}
    void word(u_int v)
    {
        const u_int n = htonl(v);
        const char *p = reinterpret_cast<const char *>(&n);
        out_.insert(out_.end(), p, p + 4);
    }
    void text(const std::string &s)
    {
        word(static_cast<u_int>(s.size()));
        out_.insert(out_.end(), s.begin(), s.end());
        out_.insert(out_.end(), (4 - s.size() % 4) % 4, '\0');
    }
    void id(const char *className, u_int serial)
    {
        word(serial);
        word(0x7F000001);
        word(1000);
        text(className);
        word(0x00020001);
        word(0);
    }
    // A record: its mark, then what `fill` writes.
    template <class Fill> void record(Fill fill)
    {
        const std::size_t at = out_.size();
        word(0);
        fill();
        const u_int mark = htonl(lastFragment | static_cast<u_int>(out_.size() - at - 4));
        std::memcpy(out_.data() + at, &mark, 4);
    }
    // Counted bytes holding what `fill` writes.
    template <class Fill> void counted(Fill fill)
    {
        std::vector<char> inner;
        Writer nested(inner);
        fill(nested);
        word(static_cast<u_int>(inner.size()));
        out_.insert(out_.end(), inner.begin(), inner.end());
    }
    void controlled(const char *text)
    {
        record([&] {
            this->text("RepositoryObject");
            this->text(text);
            id("Corporate", 1);
        });
        record([&] { this->text("PropertyObject"); });
        record([&] {
            this->text("Controlled");
            word(24);
            word(1);
            id("SecurityLevel", 2);
        });
        record([&] { this->text("ControlledObject"); });
    }

private:
    std::vector<char> &out_;
};

}  // namespace pim::plainxdr
