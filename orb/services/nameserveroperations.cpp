// Changing and removing server definitions: the name server's record and every broker's
// knowledge of the implementation.

#include "foundation/messages/exceptionhandler.h"
#include "orb/brokerproxy.h"
#include "orb/nameserver.h"
#include "orb/orbmessages.h"

namespace pim {

namespace {

// Implementations numbered below this are known to the brokers, which must let them go first.
constexpr std::uint32_t firstUnbrokeredImplementation = 1000;

}  // namespace

std::int32_t NameServer_proxy::changeServerDefinition(std::uint16_t imp, std::uint16_t vers, const String &name,
                                                      const String &policy, const String &protocol, const String &exe,
                                                      const String &cmdln, const String &host)
{
    if (changeServerDefinitionStub(imp, vers, name, policy, protocol, exe, cmdln, host) == -1) return -1;
    const MessageMark mark;
    const std::uint32_t implementationId = static_cast<std::uint32_t>(imp) << 16 | vers;
    // Every broker is told, also after one of them failed.
    const ORB_Sequence<OBID> registered = brokers();
    for (int i = 0; i < registered.count(); ++i) {
        const BrokerProxy broker(registered.elementAt(i));
        if (!broker.isNull()) broker->implementationChanged(implementationId);
    }
    return mark.raised() ? -1 : 0;
}

std::int32_t NameServer_proxy::removeServerDefinition(std::uint32_t id)
{
    if ((id >> 16) < firstUnbrokeredImplementation) {
        const ORB_Sequence<OBID> registered = brokers();
        for (int i = 0; i < registered.count(); ++i) {
            const BrokerProxy broker(registered.elementAt(i));
            if (broker.isNull()) continue;
            const MessageMark mark;
            broker->removeImplementation(id);
            if (mark.raised()) {
                // The brokers asked before this one have let the implementation go already.
                const String brokerHost = broker->host();
                ExceptionHandler::current()->raise(ERROR, orbmessages::removalRefused)
                    << (id >> 16) << (id & 0xFFFFu) << brokerHost;
                return -1;
            }
        }
    }
    return removeServerDefinitionStub(id) == -1 ? -1 : 0;
}

}  // namespace pim
