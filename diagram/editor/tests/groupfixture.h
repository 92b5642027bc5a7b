#pragma once

// The harness of the group, vertex and untying commands: gestures in world points (a drag with
// the button held, a click), the points of a connector where the area starts each command, the
// check that the selection lists hold exactly the selected shown components, and the diagrams
// the tables edit.

#include "diagram/components/framework/editorconode.h"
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

// The point a tenth of the way from one end of a straight stretch to the other.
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
    FPoint nearStart(EditorConnector *connector)
    {
        EditorSegment *first = connector->firstSegment();
        return along(first->clippedStart(), first->clippedEnd(), 0.1f);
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
    // Every listed component is shown and selected, and every shown selected one is listed.
    bool selectionListsHoldShownSelected()
    {
        CompCollection &collection = this->collection();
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

}  // namespace pim::testing
