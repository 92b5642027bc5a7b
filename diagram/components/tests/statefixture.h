#pragma once

// The state diagram collection of the state tests: states and super states on the recording
// device, the hidden nodes of state texts with the labels the state diagram gives them, and
// concurrent regions. Visible labels are verified labels in the test style.

#include "diagram/components/knowledge/labelfact.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/labels/hdintevlabel.h"
#include "diagram/components/state/enclosenode.h"
#include "diagram/components/nodes/reusenono.h"
#include "diagram/components/state/stateregion.h"
#include "diagram/components/state/statesymbol.h"
#include "diagram/components/state/stdcompcollection.h"
#include "diagram/components/tests/collectionfixture.h"
#include "graphics/objects/grdummynode.h"
#include "graphics/objects/shapes/grroundedrectangle.h"

#include <memory>
#include <vector>

namespace pim::testing {

inline const Pen thickTestPen{0, 3, Color(0, 0, 0)};

class StateTestCollection : public STDCompCollection {
public:
    StateTestCollection() : STDCompCollection(testResources(), &thickTestPen) {}

    EditorComponent *newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner) override
    {
        if (type == "state_region")
            return new StateRegion(this, CompKnowledgeDB::findCompFact(type), new GrDummyNode(this, point, 0, 0),
                                   owner);
        if (type != "activity" && type != "state_action")
            return STDCompCollection::newConnectedNode(type, point, owner);
        auto *node = new ReuseNono(this, CompKnowledgeDB::findCompFact(type), new GrDummyNode(this), owner);
        node->placeAt(point);
        node->addMissingLabels();
        return node;
    }
    FILabel *loadLabel(const CompLabel &label, int copy) override
    {
        return new ExtVerifiedLabel(this, label, copy, this, FPoint(), &testStyle, &testStyle);
    }
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override
    {
        const String &owner = component->type();
        if (owner == "state_action") {
            if (fact->type == "event") return new HdIntEvLabel(component, fact, 1);
            if (fact->type == "condition") return new HiddenLabel(component, fact);
            return new HdEvActLabel(component, fact, 0);
        }
        if (owner == "activity") return new HiddenLabel(component, fact);
        return new ExtVerifiedLabel(component, fact, this, FPoint(), &testStyle, &testStyle);
    }
};

struct StateFixture : ComponentFixture {
    StateFixture() { renewCollection(); }
    // A new empty collection; the old one goes with everything in it.
    void renewCollection()
    {
        owned.reset();
        owned = std::make_unique<StateTestCollection>();
        collection = owned.get();
        collection->setDevice(&device);
    }

    GrRoundedRectangle *rounded(const FRectangle &box)
    {
        auto *drawing = new GrRoundedRectangle(collection, box.origin, box.width, box.height);
        drawing->setPen(collection->pen(1));
        return drawing;
    }
    // A shown state of the type with its labels, laid out.
    template <class State> State *state(const char *type, const FRectangle &box)
    {
        auto *made = new State(collection, CompKnowledgeDB::findCompFact(type), rounded(box));
        made->addMissingLabels();
        made->resizeToLabels(1);
        made->show();
        return made;
    }

    // A shown super state at the origin, 200 x 200: the empty name two lines (20) high, so the
    // body is (0, 20) 200 x 180 and the corner radius 40.
    EncloseNode *superState() { return state<EncloseNode>("super_state", FRectangle(FPoint(0, 0), 200, 200)); }
    // A region as a load builds it: its box stored, waiting for its super state's separators.
    StateRegion *storedRegion(EncloseNode *owner, const FRectangle &box)
    {
        auto *region = new StateRegion(collection, CompKnowledgeDB::findCompFact("state_region"),
                                       new GrDummyNode(collection, box.origin, box.width, box.height), owner);
        region->setSeparatorsPending(1);
        region->storePosition(box.origin);
        region->storeSize(box.width, box.height);
        return region;
    }
    // The stored regions laid out and shown, as a load's prepare does.
    std::vector<StateRegion *> layout(EncloseNode *owner, const std::vector<FRectangle> &boxes)
    {
        std::vector<StateRegion *> regions;
        for (const FRectangle &box : boxes) regions.push_back(storedRegion(owner, box));
        owner->layoutRegions();
        for (StateRegion *region : regions) region->show();
        return regions;
    }
    // A region inserted by the user at the point, with the separator orientation.
    StateRegion *insert(EncloseNode *owner, FPoint point, int vertical)
    {
        collection->setVerticalSeparator(vertical);
        if (!owner->acceptsInside(point)) return nullptr;
        auto *region = static_cast<StateRegion *>(collection->newConnectedNode("state_region", point, owner));
        region->show();
        return region;
    }

    GrRecordingDevice device;
    std::unique_ptr<StateTestCollection> owned;
    StateTestCollection *collection = nullptr;
};

}  // namespace pim::testing
