#include "orb/calls/bindingdef.h"
#include "orb/calls/interfacedescriptor.h"
#include "orb/calls/orb_object.h"
#include "orb/calls/orb_proxy.h"
#include "orb/calls/packedobject.h"
#include "orb/calls/subscriber.h"
#include "orb/tests/brokerfixture.h"
#include "orb/protocol/objectdelta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

using testing::BrokerFixture;
using wire::raisedNumbers;

const MethodRow packRow[] = {{"_packObject()", 0, 0}};
const InterfaceDescriptor baseDescriptor{"BaseInterface", "Base", 1, packRow, {0, 0}};
const InterfaceDescriptor derivedDescriptor{"DerivedInterface", "Derived", 1, packRow, {0, 0}};
const InterfaceDescriptor otherDescriptor{"OtherInterface", "Other", 1, packRow, {0, 0}};
const InterfaceDescriptor unregisteredDescriptor{"Nowhere", "Nowhere", 1, packRow, {0, 0}};

// A generated proxy in miniature: bound in state 3, loads its packed state with one request
// and reads one field from its section.
class BaseProxy : public virtual ORB_proxy {
public:
    explicit BaseProxy(const OBID &id) { bind(id, stale); }
    static ORB_proxy *create(const OBID &id) { return new BaseProxy(id); }

    void *castTo(const std::type_info &type) override { return castToSelfOr<BaseProxy, ORB_proxy>(this, type); }
    void unpack(MemRecStream &state) override
    {
        ORB_proxy::unpack(state);
        if (state.findSection("Base")) state >> field;
    }
    int load() override { return loadImage(baseDescriptor); }

    std::int32_t field = 0;

protected:
    BaseProxy() = default;
};

class DerivedProxy : public BaseProxy {
public:
    explicit DerivedProxy(const OBID &id) { bind(id, stale); }
    static ORB_proxy *create(const OBID &id) { return new DerivedProxy(id); }

    void *castTo(const std::type_info &type) override { return castToSelfOr<DerivedProxy, BaseProxy>(this, type); }
};

class OtherProxy : public virtual ORB_proxy {
public:
    explicit OtherProxy(const OBID &id) { bind(id, stale); }
    static ORB_proxy *create(const OBID &id) { return new OtherProxy(id); }

    void *castTo(const std::type_info &type) override { return castToSelfOr<OtherProxy, ORB_proxy>(this, type); }
    // A load that fails without saying why.
    int load() override { return stale; }
};

const int registrations = registerProxyFactory(baseDescriptor, typeid(BaseProxy), BaseProxy::create) +
                          registerProxyFactory(derivedDescriptor, typeid(DerivedProxy), DerivedProxy::create) +
                          registerProxyFactory(otherDescriptor, typeid(OtherProxy), OtherProxy::create);

OBID idOf(const char *className, std::uint32_t serial = 1)
{
    return OBID(serial, 0x7F000001, 1000, className, 0x00020001, 0);
}

int tableCount()
{
    return ORB_core::instance()->objectTable().count();
}

// Keeps the notices it gets, by the OBID's serial.
class RecordingSubscriber : public Subscriber {
public:
    void deleted(const ORB_object &object) override { notices.push_back("deleted " + serial(object)); }
    void destroyed(const ORB_object &object) override { notices.push_back("destroyed " + serial(object)); }

    std::vector<std::string> notices;

private:
    static std::string serial(const ORB_object &object) { return std::to_string(object.proxy()->id().serial()); }
};

class ProxyTest : public ::testing::Test, public BrokerFixture {};

TEST_F(ProxyTest, HandlesOfOneIdentifierShareOneProxy)
{
    ASSERT_EQ(registrations, 3);
    {
        ORB_object first(idOf("Base"));
        // The user-data word takes no part in finding the object.
        const ORB_object second(OBID(1, 0x7F000001, 1000, "Base", 0x00020001, 99));
        EXPECT_TRUE(first == second);
        EXPECT_EQ(first.proxy()->count(), 2);
        EXPECT_EQ(tableCount(), 1);
        first = ORB_object();
        EXPECT_EQ(second.proxy()->count(), 1);
        EXPECT_EQ(cachedProxy(idOf("Base")), second.proxy());
        ORB_object self = second;
        self = self;
        EXPECT_EQ(second.proxy()->count(), 2);
    }
    EXPECT_EQ(tableCount(), 0);
    EXPECT_EQ(cachedProxy(idOf("Base")), nullptr);
}

TEST_F(ProxyTest, FindProxyMakesTheIdentifiersOwnClass)
{
    const ORB_object derived(idOf("Derived", 1));
    EXPECT_NE(derived.narrow(typeid(DerivedProxy)), nullptr);
    // Asked for its base interface, the object is still of its own class.
    auto *asBase = static_cast<BaseProxy *>(findProxy(baseDescriptor, idOf("Derived", 1)));
    ASSERT_NE(asBase, nullptr);
    EXPECT_EQ(asBase->typeInfo(), typeid(DerivedProxy));
    EXPECT_EQ(findProxy(otherDescriptor, idOf("Derived", 1)), nullptr);

    // An unregistered class gets a proxy of the interface asked for.
    const ORB_object unknown(static_cast<BaseProxy *>(findProxy(baseDescriptor, idOf("Unknown", 2))));
    EXPECT_EQ(unknown.proxy()->typeInfo(), typeid(BaseProxy));

    // A proxy made only to learn that the object is of another type does not stay behind.
    EXPECT_EQ(findProxy(otherDescriptor, idOf("Base", 3)), nullptr);
    EXPECT_EQ(cachedProxy(idOf("Base", 3)), nullptr);
    EXPECT_EQ(findProxy(baseDescriptor, OBID::nil), nullptr);
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(ProxyTest, FindProxyAgainAnswersTheSameProxyUntilItGoes)
{
    {
        void *first = findProxy(baseDescriptor, idOf("Base", 4));
        const ORB_object held(static_cast<BaseProxy *>(first));
        EXPECT_EQ(findProxy(baseDescriptor, idOf("Base", 4)), first);
        const ORB_object other(static_cast<BaseProxy *>(findProxy(baseDescriptor, idOf("Base", 5))));
        EXPECT_EQ(cachedProxy(idOf("Base", 5)), other.proxy());
        EXPECT_EQ(findProxy(baseDescriptor, idOf("Base", 4)), first);
    }
    // Gone with its last handle, the object's proxy is made anew and in the table.
    EXPECT_EQ(cachedProxy(idOf("Base", 4)), nullptr);
    const ORB_object again(static_cast<BaseProxy *>(findProxy(baseDescriptor, idOf("Base", 4))));
    EXPECT_EQ(cachedProxy(idOf("Base", 4)), again.proxy());
    EXPECT_EQ(again.proxy()->count(), 1);
}

TEST_F(ProxyTest, FindProxyFailures)
{
    EXPECT_EQ(findProxy(unregisteredDescriptor, idOf("Base")), nullptr);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120044, 120043}));
    ExceptionHandler::current()->clear();

    EXPECT_EQ(replaceProxyFactory(baseDescriptor, nullptr), &BaseProxy::create);
    EXPECT_EQ(findProxy(baseDescriptor, idOf("Base")), nullptr);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120046, 120043}));
    ExceptionHandler::current()->clear();

    EXPECT_EQ(replaceProxyFactory(unregisteredDescriptor, BaseProxy::create), nullptr);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120032});
}

TEST_F(ProxyTest, TheUntypedClassAsksTheProxyForItsState)
{
    const ORB_object object(idOf("Unregistered"));
    EXPECT_EQ(object.proxy()->typeInfo(), typeid(ORB_proxy));
    EXPECT_EQ(object->storedState(), ORB_proxy::askProxy);
    EXPECT_EQ(orbObjectToString(object), idOf("Unregistered").asString());
    EXPECT_EQ(orbObjectFromString(orbObjectToString(object)), object);
    EXPECT_EQ(orbObjectToString(ORB_object()), OBID::nil.asString());

    EXPECT_TRUE(orbObjectFromString("no colon here").isNull());
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120015});
}

TEST_F(ProxyTest, DeltasMarkProxiesStaleOrDeletedAndAFlushMakesAllStale)
{
    const ORB_object changed(idOf("Base", 1));
    const ORB_object removed(idOf("Base", 2));
    RecordingSubscriber subscriber;
    ASSERT_EQ(subscriber.subscribe(removed), 0);
    EXPECT_EQ(subscriber.subscribe(removed), -1);
    changed->setState(ORB_proxy::loaded);
    removed->setState(ORB_proxy::loaded);

    ORB_Sequence<ObjectDelta> deltas;
    deltas.elementAt(0, 1) = ObjectDelta(idOf("Base", 1), ObjectDelta::changed);
    deltas.elementAt(1, 1) = ObjectDelta(idOf("Base", 2), ObjectDelta::deleted);
    deltas.elementAt(2, 1) = ObjectDelta(idOf("Base", 1), ObjectDelta::released);
    // An object the client never held is made, marked and let go again.
    deltas.elementAt(3, 1) = ObjectDelta(idOf("Base", 3), ObjectDelta::deleted);
    applyObjectDeltas(deltas);

    EXPECT_EQ(changed->storedState(), ORB_proxy::stale);
    EXPECT_EQ(removed->storedState(), ORB_proxy::deleted);
    EXPECT_EQ(subscriber.notices, std::vector<std::string>{"deleted 2"});
    EXPECT_EQ(tableCount(), 2);
    EXPECT_TRUE(raisedNumbers().empty());

    changed->setState(ORB_proxy::loaded);
    ORB_core::instance()->objectTable().flush();
    EXPECT_EQ(changed->storedState(), ORB_proxy::stale);
    EXPECT_EQ(removed->storedState(), ORB_proxy::stale);
}

TEST_F(ProxyTest, ReleasingTheLastHandleTellsAndDropsTheSubscribers)
{
    RecordingSubscriber first, second;
    {
        const ORB_object object(idOf("Base", 4));
        first.subscribe(object);
        second.subscribe(object);
        ASSERT_EQ(object->subscribers().count(), 2);
    }
    EXPECT_EQ(first.notices, std::vector<std::string>{"destroyed 4"});
    EXPECT_EQ(second.notices, std::vector<std::string>{"destroyed 4"});
    EXPECT_EQ(first.watched().count(), 0);
    EXPECT_EQ(second.watched().count(), 0);
    EXPECT_EQ(tableCount(), 0);

    // A subscriber that goes first leaves the proxy's list.
    const ORB_object object(idOf("Base", 5));
    {
        RecordingSubscriber shortLived;
        shortLived.subscribe(object);
    }
    EXPECT_EQ(object->subscribers().count(), 0);
    EXPECT_EQ(first.unsubscribe(object), -1);
}

TEST_F(ProxyTest, EnsureLoadedFetchesThePackedState)
{
    queue.results = [](MemRecStream &record) {
        PackedObject state(ORB_streamBase::encode);
        state.beginSection("Base");
        state << std::int32_t(42);
        state.endRecord();
        record << state;
    };
    const ORB_object object(idOf("Base"));
    object->ensureLoaded();
    EXPECT_EQ(object->storedState(), ORB_proxy::loaded);
    EXPECT_EQ(static_cast<BaseProxy *>(object.narrow(typeid(BaseProxy)))->field, 42);
    EXPECT_EQ(queue.sends, 1);
    EXPECT_EQ(core->lastMethod, 0);
    EXPECT_TRUE(raisedNumbers().empty());

    // A state without the class's section leaves the proxy stale, with the reason.
    queue.results = [](MemRecStream &record) { record << PackedObject(ORB_streamBase::encode); };
    object->setState(ORB_proxy::stale);
    object->ensureLoaded();
    EXPECT_EQ(object->storedState(), ORB_proxy::stale);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120026});
}

TEST_F(ProxyTest, AFailedLoadIsExplainedOnce)
{
    // The request's own messages explain an unreachable server.
    core->hasServer = false;
    const ORB_object unreachable(idOf("Base"));
    unreachable->ensureLoaded();
    EXPECT_EQ(unreachable->storedState(), ORB_proxy::stale);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120020, 120050}));

    // A load that says nothing gets the general message, also when older messages wait.
    const ORB_object silent(idOf("Other"));
    for (int pending : {0, 1}) {
        ExceptionHandler::current()->clear();
        if (pending) ExceptionHandler::current()->raise(WARNING, 120040);
        silent->ensureLoaded();
        EXPECT_EQ(raisedNumbers().back(), 120010);
        EXPECT_EQ(static_cast<int>(raisedNumbers().size()), pending + 1);
    }
}

TEST_F(ProxyTest, ADeletedObjectStaysDeleted)
{
    const ORB_object object(idOf("Base"));
    object->markDeleted();
    object->ensureLoaded();
    EXPECT_EQ(object->storedState(), ORB_proxy::deleted);
    EXPECT_EQ(queue.sends, 0);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120064});
}

TEST_F(ProxyTest, ReferencesCarryNestedStates)
{
    const ORB_object object(idOf("Base"));
    // A client serves no objects, so the nested state it writes is empty.
    MemRecStream out(ORB_streamBase::encode);
    out.setPackedStates(true);
    object->writeReference(out);
    out << std::int32_t(77);
    out.endRecord();

    MemRecStream in(ORB_streamBase::decode);
    in.setPackedStates(true);
    wire::load(in, wire::content(out));
    in.skipRecord();
    OBID read;
    in >> read;
    EXPECT_EQ(read, idOf("Base"));
    // An empty nested state is read past and leaves the cache as it was.
    object->setState(ORB_proxy::loaded);
    object->readNestedState(in);
    EXPECT_EQ(object->storedState(), ORB_proxy::loaded);
    std::int32_t after = 0;
    in >> after;
    EXPECT_EQ(after, 77);
    EXPECT_EQ(in.error(), 0);
    object->setState(ORB_proxy::stale);

    // A non-empty nested state loads the proxy without a request.
    PackedObject state(ORB_streamBase::encode);
    state.beginSection("Base");
    state << std::int32_t(7);
    state.endRecord();
    MemRecStream carrier(ORB_streamBase::encode);
    carrier << state;
    carrier.endRecord();
    MemRecStream nested(ORB_streamBase::decode);
    nested.setPackedStates(true);
    wire::load(nested, wire::content(carrier));
    nested.skipRecord();
    object->readNestedState(nested);
    EXPECT_EQ(object->storedState(), ORB_proxy::loaded);
    EXPECT_EQ(static_cast<BaseProxy *>(object.narrow(typeid(BaseProxy)))->field, 7);
    EXPECT_EQ(queue.sends, 0);
}

// Runs of consecutive serials, the same numbers under two class names, and identifiers whose
// hashes all collide; every third proxy then leaves. Each remaining one is found, also through
// an OBID of its own whose class name is an equal text in another buffer, and no other.
TEST_F(ProxyTest, TheTableFindsEveryProxyThroughRunsCollisionsAndRemovals)
{
    std::vector<OBID> ids;
    for (std::uint32_t serial = 1; serial <= 300; ++serial) {
        ids.push_back(idOf("Base", serial));
        ids.push_back(idOf("Derived", serial));
        // serial ^ host ^ time is the same for every one of these.
        ids.push_back(OBID(serial, 0x7F000001, static_cast<std::int32_t>(serial ^ 5000), "Other", 0x00020001, 0));
    }
    std::vector<ORB_object> held(ids.begin(), ids.end());
    ASSERT_EQ(tableCount(), 900);
    for (std::size_t i = 0; i < held.size(); i += 3) held[i] = ORB_object();
    EXPECT_EQ(tableCount(), 600);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const OBID &id = ids[i];
        const OBID equal(id.serial(), id.host(), id.time(), String(id.className().view()), id.implementationId(), 7);
        ORB_proxy *expected = i % 3 == 0 ? nullptr : held[i].proxy();
        EXPECT_EQ(cachedProxy(id), expected) << i;
        EXPECT_EQ(cachedProxy(equal), expected) << i;
    }
    EXPECT_EQ(cachedProxy(idOf("Base", 301)), nullptr);
    held.clear();
    EXPECT_EQ(tableCount(), 0);
}

TEST_F(ProxyTest, AHeldProxyOutlivesTheObjectTable)
{
    RecordingSubscriber subscriber;
    ORB_object held(idOf("Base", 6));
    subscriber.subscribe(held);
    // A proxy nobody holds goes with the table.
    new BaseProxy(idOf("Base", 7));
    ORB_core::install(nullptr);
    EXPECT_TRUE(subscriber.notices.empty());
    EXPECT_EQ(held->id(), idOf("Base", 6));
    held = ORB_object();
    EXPECT_EQ(subscriber.notices, std::vector<std::string>{"destroyed 6"});
    EXPECT_EQ(subscriber.watched().count(), 0);
}

}  // namespace
}  // namespace pim
