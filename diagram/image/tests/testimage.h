#pragma once

// A small file image for the tests of the records, bound to a diagram identity and served by a
// broker without servers (every request is recorded, none reaches a server): its components
// (TestComponent) keep a change list of their own, its save only commits. Loaded records are
// made from packed states given to their proxies directly.

#include "diagram/image/ficompitemref.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/fifileinfo.h"
#include "diagram/image/filabel.h"
#include "diagram/image/fiproperty.h"
#include "orb/calls/packedobject.h"
#include "repository/interfaces.h"
#include "repository/model/tests/repositoryfixture.h"
#include "repository/model/tests/statebytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim::testing {

constexpr std::uint32_t diagramImplementation = 0x00020001;

// The diagram and the component most tests load.
inline const Ident graphId{"Graph", 1};
inline const Ident nodeId{"Node", 10};

inline OBID idOf(const Ident &ident)
{
    return OBID(ident.serial, 0x7F000001, 1000, ident.className.c_str(), ident.implementation, ident.userData);
}

// The proxy of the identity, loaded with the sections (as a load from the server would).
template <class Handle> Handle loadedHandle(const Ident &ident, StateBytes state)
{
    Handle handle(idOf(ident));
    PackedObject packed(ORB_streamBase::decode);
    wire::load(packed, state.bytes());
    ORB_proxy *proxy = handle.proxy();
    proxy->unpack(packed);
    proxy->setState(ORB_proxy::loaded);
    return handle;
}

// The sections every diagram part begins with, up to DiagramPart.
inline StateBytes partState(const Ident &diagram)
{
    StateBytes state;
    state.section("RepositoryObject").text("part").ref({"Corporate", 1});
    state.section("PropertyObject");
    state.section("DiagramPart").ref({"Project", 2}).ref({"System", 3}).ref(diagram);
    return state;
}

inline Component storedComponent(const Ident &ident, const Ident &diagram, const std::string &type)
{
    StateBytes state = partState(diagram);
    state.section("Component").text(type);
    return loadedHandle<Component>(ident, std::move(state));
}

inline CompLabel storedLabel(const Ident &ident, const Ident &diagram, const Ident &component, const std::string &type,
                             const std::string &value)
{
    StateBytes state = partState(diagram);
    state.section("CompLabel").text(type).text(value).ref(component);
    return loadedHandle<CompLabel>(ident, std::move(state));
}

struct StoredItemRef {
    Ident label;
    Ident qualifyingRef;
    std::string spacedName = "Account";
    std::int32_t nameBegin = -1;
    std::int32_t nameLength = -1;
    Ident qualItem;
};

inline CompItemRef storedItemRef(const Ident &ident, const Ident &diagram, const StoredItemRef &fields)
{
    StateBytes state = partState(diagram);
    state.section("CompItemRef").integer(fields.nameBegin).integer(fields.nameLength).text(fields.spacedName);
    state.integer(Item::scopeSystem).text("class").ref(nilIdent).ref(fields.label).ref(nilIdent);
    state.ref(fields.qualItem).ref(fields.qualifyingRef);
    return loadedHandle<CompItemRef>(ident, std::move(state));
}

inline PropertyValue storedProperty(const Ident &ident, const Ident &owner, const std::string &name,
                                    const std::string &value)
{
    StateBytes state;
    state.section("RepositoryObject").text(name).ref({"Corporate", 1});
    state.section("PropertyValue").text(name).text(value).ref(owner);
    return loadedHandle<PropertyValue>(ident, std::move(state));
}

class TestImage;

// A component with the change-list rule of the concrete records, on the image's own list.
class TestComponent : public FIComponent {
public:
    TestComponent(TestImage *image, const String &type);
    TestComponent(TestImage *image, const Component &component, int copy);
    ~TestComponent() override;
    void setState(int state) override;

private:
    TestImage *image_;
};

class TestImage : public FIFileInfo {
public:
    explicit TestImage(const OBID &diagram = idOf({"Graph", 1})) : diagram_(diagram) {}
    ~TestImage() override { FIFileInfo::clear(); }

    int save() override
    {
        commitChanges();
        return 0;
    }
    FIPart *findPart(const DiagramPart &part) override
    {
        if (const Component component{ORB_object(part)}; !component.isNull()) return findComponent(component);
        if (const CompLabel label{ORB_object(part)}; !label.isNull()) return findLabel(label);
        if (const CompItemRef itemRef{ORB_object(part)}; !itemRef.isNull()) return findItemRef(itemRef);
        return nullptr;
    }
    Diagram diagram() override { return diagram_; }
    void releaseChanges() override
    {
        componentChanges.clear();
        FIFileInfo::releaseChanges();
    }
    void commitChanges() override
    {
        while (!componentChanges.isEmpty()) {
            FIComponent *component = componentChanges.last();
            componentChanges.removeLast();
            component->setState(FIObject::Unchanged);
        }
        FIFileInfo::commitChanges();
    }

    using FIFileInfo::setEditing;

    VtList<FIComponent> componentChanges;
    Diagram diagram_;
};

inline TestComponent::TestComponent(TestImage *image, const String &type)
    : FIComponent(image, "Node", type), image_(image)
{
    image->componentChanges.append(this);
}

inline TestComponent::TestComponent(TestImage *image, const Component &component, int copy)
    : FIComponent(image, component, copy), image_(image)
{
    if (state() != Unchanged) image->componentChanges.append(this);
}

inline TestComponent::~TestComponent()
{
    image_->componentChanges.remove(this);
}

inline void TestComponent::setState(int state)
{
    const ListStep step = moveState(state);
    if (step == ListStep::enter) image_->componentChanges.append(this);
    if (step == ListStep::leave) image_->componentChanges.remove(this);
}

// How often the list holds the record.
template <class Record, class Entry> int entriesOf(const VtList<Entry> &list, const Record *record)
{
    int found = 0;
    for (Entry *entry : list)
        if (entry == record) ++found;
    return found;
}

// Every test runs against a broker without servers; a test that expects no request checks
// that `services.sent` stayed empty. Loaded proxies keep their states while a handle holds
// them, as a load's reply sequences do; `hold` keeps one for the test.
struct ImageFixture : ::testing::Test, RepositoryFixture {
    template <class Handle> Handle hold(Handle handle)
    {
        held.push_back(ORB_object(handle));
        return handle;
    }

    std::vector<ORB_object> held;
};

}  // namespace pim::testing
