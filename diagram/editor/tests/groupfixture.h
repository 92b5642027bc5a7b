#pragma once

// The harness of the group, vertex and untying commands: gestures in world points (a drag with
// the button held, a click), the points of a connector where the area starts each command, the
// check that the selection lists hold exactly the selected shown components, and the diagrams
// the tables edit.

#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/components/state/stdcompcollection.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/areas/etdarea.h"
#include "diagram/editor/areas/stdarea.h"
#include "diagram/editor/tests/connectorfixture.h"

#include <string>

namespace pim::testing {

inline EGraphNode *graph(EditorComponent *component)
{
    return rttiCast<EGraphNode>(component);
}

// The point the share of the way from one end of a straight stretch to the other.
inline FPoint along(const FPoint &from, const FPoint &to, float share)
{
    return from + FPoint((to.x - from.x) * share, (to.y - from.y) * share);
}

// A point inside the node near the middle of its bottom edge, below the labels in its middle.
inline FPoint footOf(EditorComponent *component)
{
    const FRectangle box = graph(component)->boundingBox();
    return FPoint(box.x() + box.width / 2, box.y() + box.height - 6);
}

// Every listed component is shown and selected, and every shown selected one is listed.
inline bool listsHoldShownSelected(CompCollection &collection)
{
    int listed = 0;
    bool sound = true;
    auto check = [&](auto &list) {
        for (EditorComponent *component : list) {
            ++listed;
            sound = sound && component->shown() && component->selection();
        }
    };
    check(collection.selectedNodes());
    check(collection.selectedConnectors());
    check(collection.selectedSegments());
    check(collection.selectedConnectedNodes());
    int selected = 0;
    for (int i = 0; EditorComponent *component = collection.componentAt(i); ++i) {
        if (component->shown() && component->selection()) ++selected;
        if (auto *connector = rttiCast<EditorConnector>(component))
            for (EditorSegment *segment : connector->shownSegments())
                if (segment->selection()) ++selected;
    }
    return sound && listed == selected;
}

template <class Kind> struct GroupEdits : AreaFixture<Kind> {
    // The drawing as large as the window.
    GroupEdits(int width, int height) : AreaFixture<Kind>(width, height)
    {
        this->area().setDrawingSize(float(width), float(height));
    }

    std::string text() { return diagramText(this->collection()); }
    template <class Command> bool kept()
    {
        return dynamic_cast<Command *>(this->area().undoCommand()) != nullptr && !this->area().currentCommand();
    }
    // Press, two motions with the button held, release.
    void drag(const FPoint &from, const FPoint &to)
    {
        this->move(from);
        this->press(from);
        this->move(along(from, to, 0.5f), LeftButtonHeld);
        this->move(to, LeftButtonHeld);
        this->release(to);
    }
    void click(const FPoint &at)
    {
        this->move(at);
        this->press(at);
        this->release(at);
    }
    // The press that ends an untying on a component (its release would edit a label there).
    void attach(const FPoint &at)
    {
        this->move(at);
        this->press(at);
    }
    // Where the area starts untying the start or the end, and a point in the middle of the line.
    FPoint nearStart(EditorConnector *connector, float share = 0.1f)
    {
        EditorSegment *first = connector->firstSegment();
        return along(first->clippedStart(), first->clippedEnd(), share);
    }
    FPoint nearEnd(EditorConnector *connector)
    {
        EditorSegment *last = connector->lastSegment();
        return along(last->clippedEnd(), last->clippedStart(), 0.1f);
    }
    FPoint middleOf(EditorConnector *connector)
    {
        EditorSegment *first = connector->firstSegment();
        return along(first->clippedStart(), first->clippedEnd(), 0.5f);
    }
    bool selectionListsHoldShownSelected() { return listsHoldShownSelected(this->collection()); }
};

// A data flow diagram: two flows into a vertex and one out to a store; a process with a flow to
// itself over two bends; a fork vertex with one flow in and two out.
struct FlowsAtAVertex : GroupEdits<DFDArea> {
    FlowsAtAVertex() : GroupEdits<DFDArea>(800, 700)
    {
        area().setGridDelta(1);
        left = node("data_proc", FPoint(60, 60));
        lower = node("data_proc", FPoint(60, 300));
        vertex = node("data_vertex", FPoint(300, 200));
        store = node("data_store", FPoint(560, 180));
        const FPoint at = graph(vertex)->center();
        fromLeft = connect("data_flow", left, vertex, graph(left)->center(), at);
        fromLower = connect("data_flow", lower, vertex, graph(lower)->center(), at);
        out = connect("data_flow", vertex, store, at, graph(store)->center());
        loop = node("data_proc", FPoint(380, 420));
        const FPoint loopAt = graph(loop)->center();
        selfLoop = connect("data_flow", loop, loop, loopAt, loopAt + FPoint(0, 20));
        selfBend = bend(selfLoop, FPoint(640, 600));
        bend(selfLoop, FPoint(640, 440));
        fork = node("data_vertex", FPoint(200, 600));
        const FPoint forkAt = graph(fork)->center();
        intoFork = connect("data_flow", loop, fork, loopAt, forkAt);
        connect("data_flow", fork, lower, forkAt, graph(lower)->center());
        connect("data_flow", fork, store, forkAt, graph(store)->center());
    }
    // A point on the self loop's stretch between its two bends, away from the label in its
    // middle.
    FPoint selfLoopMiddle() { return FPoint(640, 465); }

    EditorComponent *left;
    EditorComponent *lower;
    EditorComponent *vertex;
    EditorComponent *store;
    EditorComponent *loop;
    EditorComponent *fork;
    EditorConnector *fromLeft;
    EditorConnector *fromLower;
    EditorConnector *out;
    EditorConnector *selfLoop;
    EditorConnector *intoFork;
    EditorSegment *selfBend;
};

// A class diagram: a rake of two subclasses under a general class (its hub with a second flow
// out to a folded class), the folded class joined to the general one by an association, a note,
// a container.
struct ClassesAndRake : GroupEdits<CADArea> {
    ClassesAndRake() : GroupEdits<CADArea>(800, 700)
    {
        area().setGridDelta(1);
        general = node("cad_class", FPoint(260, 40));
        left = node("cad_class", FPoint(60, 400));
        right = node("cad_class", FPoint(460, 400));
        hub = node("generalization", FPoint(310, 260));
        const FPoint hubAt = graph(hub)->center();
        toHubLeft = connect("generalization_conn", left, hub, graph(left)->center(), hubAt);
        connect("generalization_conn", right, hub, graph(right)->center(), hubAt);
        toGeneral = connect("generalization_conn", hub, general, hubAt, graph(general)->center());
        folded = node("cad_class", FPoint(600, 60));
        rttiCast<EditorNode>(folded)->setFoldState(1);
        connect("generalization_conn", hub, folded, hubAt, graph(folded)->center());
        association = connect("association", general, folded, FPoint(380, 70), FPoint(600, 70));
        note = node("note", FPoint(40, 600));
        container = node("cad_container", FPoint(600, 520));
    }
    // A point on the association a third of the way along.
    FPoint onAssociation() { return along(association->startPoint(), association->endPoint(), 0.4f); }

    EditorComponent *general;
    EditorComponent *left;
    EditorComponent *right;
    EditorComponent *hub;
    EditorComponent *folded;
    EditorComponent *note;
    EditorComponent *container;
    EditorConnector *toHubLeft;
    EditorConnector *toGeneral;
    EditorConnector *association;
};

// A state diagram: a super state split into two regions, a state in the left region with a
// transition to a state outside.
struct TwoRegions : GroupEdits<STDArea> {
    TwoRegions() : GroupEdits<STDArea>(800, 700)
    {
        area().setGridDelta(1);
        superState = node("super_state", FPoint(100, 100));
        graph(superState)->setBox(FRectangle(FPoint(100, 100), 300, 240));
        static_cast<STDCompCollection &>(collection()).setVerticalSeparator(1);
        // Split as the user splits it: the insertion makes both regions.
        area().setCurrentSymbol("state_region");
        click(FPoint(250, 250));
        area().setCurrentSymbol("Select");
        area().setUndoCommand(nullptr);
        for (FIConnectedNode *record : collection().connectedNodes()) right = rttiCast<EditorComponent>(record);
        inner = node("state", FPoint(130, 180));
        outside = node("state", FPoint(560, 200));
        connect("transition", inner, outside, graph(inner)->center(), graph(outside)->center());
    }

    EditorComponent *superState;
    EditorComponent *right;
    EditorComponent *inner;
    EditorComponent *outside;
};

// A sequence diagram: a lifeline with a termination at its foot and another lifeline, a message
// between them.
struct EndingLifeline : GroupEdits<ETDArea> {
    EndingLifeline() : GroupEdits<ETDArea>(800, 700)
    {
        area().setGridDelta(1);
        line = node("etd_object", FPoint(100, 60));
        other = node("etd_object", FPoint(400, 60));
        const FRectangle box = graph(line)->boundingBox();
        const float x = box.x() + box.width / 2;
        termination = connectedNode("object_termination", line, FPoint(x, box.y() + box.height - 10));
        const float otherX = graph(other)->center().x;
        connect("etd_event", line, other, FPoint(x, box.y() + 120), FPoint(otherX, box.y() + 120));
    }

    EditorComponent *line;
    EditorComponent *other;
    EditorComponent *termination;
};

}  // namespace pim::testing
