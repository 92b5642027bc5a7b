#pragma once

// A value that names an implementation by its id; every operation looks the implementation
// up anew, so the value stays valid when the administration replaces the implementation.

#include "foundation/text/string.h"

#include <cstdint>
#include <memory>

namespace pim {

class Implementation;

class ImplementationDef {
public:
    explicit ImplementationDef(std::uint32_t id) : id_(id) {}

    std::uint32_t id() const { return id_; }

    // Empty texts, and -1 for the numbers, when the implementation is not known.
    String name() const;
    String host() const;
    String protocol() const;
    long linger() const;
    long report() const;
    long maxInstances() const;
    long maxClients() const;
    // -1 when the implementation is not known, else the setter's result (the host and the
    // protocol) or 0.
    int setHost(const String &host);
    int setProtocol(const String &protocol);
    int setLinger(long linger);
    int setReport(long report);
    int setMaxInstances(long maximum);
    int setMaxClients(long maximum);

    // The process-wide protocol that leaves an implementation's protocol as it is.
    static const String &defaultProtocol();
    // A new value when the implementation exists, its protocol set unless `protocol` is the
    // default one; null otherwise.
    static std::unique_ptr<ImplementationDef> find(std::uint32_t id, const String &protocol);
    // By name: null when a non-zero version differs from the implementation's.
    static std::unique_ptr<ImplementationDef> findByName(const String &name, unsigned short version,
                                                         const String &protocol);
    static std::unique_ptr<ImplementationDef> findById(unsigned short id, unsigned short version,
                                                       const String &protocol);

private:
    Implementation *implementation() const;

    std::uint32_t id_;
};

}  // namespace pim
