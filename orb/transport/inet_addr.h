#pragma once

// Socket addresses of the broker's connections.

#include <netinet/in.h>

#include <cstdint>

namespace pim {

class Addr {
public:
    enum Type { noType = 0, inetType = AF_INET };

    Addr(int type = noType, int size = 0) : type_(type), size_(size) {}
    virtual ~Addr() = default;

    int type() const { return type_; }
    int size() const { return size_; }

    // The raw socket address; none in the base.
    virtual const sockaddr *getAddr() const { return nullptr; }
    virtual bool operator==(const Addr &other) const { return other.type_ == noType; }
    virtual bool operator!=(const Addr &other) const { return other.type_ != noType; }

protected:
    void setType(int type) { type_ = type; }
    void setSize(int size) { size_ = size; }

private:
    int type_;
    int size_;
};

// Stands for no particular address. Socket operations recognise it by identity.
extern const Addr anyAddress;

class INET_Addr : public Addr {
public:
    INET_Addr();
    INET_Addr(const INET_Addr &other);
    INET_Addr &operator=(const INET_Addr &other);
    // Print "INET_Addr::INET_Addr" and the system error when the address cannot be made.
    INET_Addr(std::uint16_t port, const char *host);
    INET_Addr(std::uint16_t port, std::uint32_t networkAddress);
    INET_Addr(const void *socketAddress, int length);

    // A dotted address is used as it is ("255.255.255.255" included); any other text is
    // looked up as a host name. 0, or -1 when the host is unknown.
    int set(std::uint16_t port, const char *host);
    // The address is in network byte order; 0 is any address. Always 0.
    int set(std::uint16_t port, std::uint32_t networkAddress);

    // The name the address resolves to, or null; the text lives until the next call.
    const char *hostName() const;

    std::uint16_t port() const { return ntohs(address_.sin_port); }
    // Host byte order.
    std::uint32_t hostAddress() const { return ntohl(address_.sin_addr.s_addr); }
    const sockaddr_in &inet() const { return address_; }

    const sockaddr *getAddr() const override { return reinterpret_cast<const sockaddr *>(&address_); }
    bool operator==(const Addr &other) const override;
    bool operator!=(const Addr &other) const override { return !(*this == other); }

private:
    void clear(std::uint16_t port);

    sockaddr_in address_{};
};

}  // namespace pim
