#pragma once

// The state diagram collection of the state tests: states and super states on the recording
// device, the hidden nodes of state texts with the labels the state diagram gives them, and
// concurrent regions. Visible labels are verified labels in the test style.

#include "diagram/components/core/labelfact.h"
#include "diagram/components/extverifiedlabel.h"
#include "diagram/components/hdintevlabel.h"
#include "diagram/components/reusenono.h"
#include "diagram/components/statesymbol.h"
#include "diagram/components/stdcompcollection.h"
#include "diagram/components/tests/collectionfixture.h"
#include "graphics/grdummynode.h"
#include "graphics/grroundedrectangle.h"

namespace pim::testing {

inline const Pen thickTestPen{0, 3, Color(0, 0, 0)};

class StateTestCollection : public STDCompCollection {
public:
    StateTestCollection() : STDCompCollection(testResources(), &thickTestPen) {}

    EditorComponent *newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner) override
    {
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
    StateFixture() { collection.setDevice(&device); }

    GrRoundedRectangle *rounded(const FRectangle &box)
    {
        auto *drawing = new GrRoundedRectangle(&collection, box.origin, box.width, box.height);
        drawing->setPen(collection.pen(1));
        return drawing;
    }
    // A shown state of the type with its labels, laid out.
    template <class State> State *state(const char *type, const FRectangle &box)
    {
        auto *made = new State(&collection, CompKnowledgeDB::findCompFact(type), rounded(box));
        made->addMissingLabels();
        made->resizeToLabels(1);
        made->show();
        return made;
    }

    GrRecordingDevice device;
    StateTestCollection collection;
};

}  // namespace pim::testing
