#pragma once

// What requests and proxies need of the broker administration: the object table, the table
// of proxy classes, the request queue, and the answers about connections and
// implementations. The administration derives from this and installs itself; until it does,
// a plain core knows the proxy classes and the object table and finds no server at all.

#include "foundation/text/string.h"
#include "orb/calls/bindingdef.h"
#include "orb/calls/objectcache.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace pim {

class OBID;
struct InterfaceDescriptor;
class ORB_proxy;
class RequestQueue;
class ServerConnection;

// The facts about an implementation that requests report in their messages and address.
struct ImplementationFacts {
    std::uint32_t id = 0;
    String name;
    String host;
    long timeoutMilliseconds = 60000;
};

class ORB_core {
public:
    // Enters the registrations made so far in the table of classes.
    ORB_core();
    ORB_core(const ORB_core &) = delete;
    ORB_core &operator=(const ORB_core &) = delete;
    virtual ~ORB_core();

    // The installed core, made on first use.
    static ORB_core *instance();
    // The installed core, or null while there is none.
    static ORB_core *existing();
    // Installs a core (null: none) and destroys the previous one with its object table.
    static void install(std::unique_ptr<ORB_core> core);
    // What instance() calls, when no core is installed, to make and install one; null (as at
    // first) makes a plain core.
    using Maker = ORB_core *(*)();
    static void setMaker(Maker maker);

    ObjectCache &objectTable() { return objectTable_; }

    // Every registration of the process-wide list, walked from the newest, so that of a class
    // registered twice the registration made first wins. Entries are copies; a replaced
    // factory lasts until the next binding.
    void bindClasses();
    // Found by the text alone, so that looking up the class of every reference a reply names
    // makes no String.
    BindingDef *findClass(std::string_view className) const;
    // The class of the descriptor's class name, found by the descriptor where it is registered:
    // a reply's every reference asks for the class of its argument's interface.
    BindingDef *findClass(const InterfaceDescriptor &descriptor) const;

    // Not owned; null until a queue is installed, and then requests fail with no connection.
    RequestQueue *requestQueue() const { return queue_; }
    void setRequestQueue(RequestQueue *queue) { queue_ = queue; }

    // The connection that serves a method of the target, for the host ("" the default one).
    virtual ServerConnection *connectionFor(const OBID &target, int method, const String &host);
    // The implementation that serves the target; false when it is not known.
    virtual bool implementationOf(const OBID &target, ImplementationFacts &facts);
    virtual bool implementationByName(const String &name, ImplementationFacts &facts);
    virtual bool implementationOfConnection(ServerConnection *connection, ImplementationFacts &facts);
    // The implementation of a packed or unpacked proxy watches it through its connection.
    virtual void attachProxy(ORB_proxy &proxy);
    // Whether objects of the implementation are served in this process (never in a client).
    virtual bool servesLocally(std::uint32_t implementationId);

private:
    // Keyed by the registrations' own class names, which live as long as the program.
    std::unordered_map<std::string_view, std::unique_ptr<BindingDef>> classes_;
    std::unordered_map<const InterfaceDescriptor *, BindingDef *> classesByDescriptor_;
    RequestQueue *queue_ = nullptr;
    // Last, so that the proxies go before the tables they may still consult.
    ObjectCache objectTable_;
};

}  // namespace pim
