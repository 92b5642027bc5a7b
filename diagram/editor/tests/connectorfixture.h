#pragma once

// The connector commands' harness: a text of everything shown in a diagram (what a save sends
// once the undo command is dropped: a command drops what it hid), and a data flow diagram with
// a bent, labelled flow that another flow ends on.

#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/tests/editorfixture.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/graph/finode.h"

#include <cstdio>
#include <map>
#include <string>

namespace pim::testing {

inline std::string pointText(const FPoint &point)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f,%.1f", double(point.x), double(point.y));
    return text;
}

// One line per shown node, connector (its ends, its shown vertices and its end point) and
// connected node, in the image's order; then the drawn labels with text of each, by the names
// the lines give: N<i>, C<i>, C<i>.<segment>, K<i>.
class DiagramText {
public:
    explicit DiagramText(CompCollection &collection)
    {
        name(collection);
        for (FINode *record : collection.nodes()) describeNode(dynamic_cast<EGraphNode *>(record));
        for (FIConnector *record : collection.connectors()) describeConnector(dynamic_cast<EditorConnector *>(record));
        for (FIConnectedNode *record : collection.connectedNodes())
            describeCoNode(dynamic_cast<EditorCoNode *>(record));
    }

    std::string text;

private:
    void name(CompCollection &collection)
    {
        int nodes = 0, connectors = 0, coNodes = 0;
        for (FINode *record : collection.nodes())
            if (auto *node = dynamic_cast<EditorComponent *>(record); node && node->shown())
                names_[node] = "N" + std::to_string(nodes++);
        for (FIConnector *record : collection.connectors()) {
            auto *connector = dynamic_cast<EditorConnector *>(record);
            if (!connector || !connector->shown()) continue;
            const std::string own = "C" + std::to_string(connectors++);
            names_[connector] = own;
            int index = 0;
            for (EditorSegment *segment : connector->shownSegments())
                names_[segment] = own + "." + std::to_string(index++);
        }
        for (FIConnectedNode *record : collection.connectedNodes())
            if (auto *node = dynamic_cast<EditorComponent *>(record); node && node->shown())
                names_[node] = "K" + std::to_string(coNodes++);
    }
    std::string nameOf(EditorComponent *component) const
    {
        if (!component) return "-";
        auto found = names_.find(component);
        return found == names_.end() ? "hidden" : found->second;
    }
    void describeLabels(EditorComponent *owner)
    {
        for (FILabel *record : owner->fiComponent()->labels()) {
            auto *label = dynamic_cast<EditorLabel *>(record);
            if (label && !label->text().isEmpty())
                text += "  label " + nameOf(owner) + " " + label->type().text() + " '" + label->text().text() + "'\n";
        }
    }
    void describeNode(EGraphNode *node)
    {
        if (!node || !node->shown()) return;
        text += nameOf(node) + " " + node->type().text() + " at " + pointText(node->position()) + "\n";
        describeLabels(node);
    }
    void describeConnector(EditorConnector *connector)
    {
        if (!connector || !connector->shown()) return;
        text += nameOf(connector) + " " + connector->type().text() + " " + nameOf(connector->fromComponent()) + " -> " +
                nameOf(connector->toComponent()) + ":";
        for (EditorSegment *segment : connector->shownSegments()) text += " " + pointText(segment->vertex());
        text += " end " + pointText(connector->endPoint()) + "\n";
        describeLabels(connector);
        for (EditorSegment *segment : connector->shownSegments()) describeLabels(segment);
    }
    void describeCoNode(EditorCoNode *node)
    {
        if (!node || !node->shown()) return;
        text += nameOf(node) + " " + node->type().text() + " on " + nameOf(node->owner()) + " at " +
                pointText(node->position()) + "\n";
        describeLabels(node);
    }

    std::map<const EditorComponent *, std::string> names_;
};

inline std::string diagramText(CompCollection &collection)
{
    return DiagramText(collection).text;
}

// A point inside the node away from its labels: near its left edge, half way down.
inline FPoint insideOf(EditorComponent *component)
{
    const FRectangle box = rttiCast<EGraphNode>(component)->boundingBox();
    return FPoint(box.x() + 6, box.y() + box.height / 2);
}

// The label of the segment's first label type given the text on screen and in the record.
inline void labelSegment(EditorSegment *segment, const char *text)
{
    auto *label = dynamic_cast<EditorLabel *>(segment->labels().first());
    label->setText(text);
    label->commitText();
}

// A data flow diagram: a process and a store joined by the flow "orders" with bends at
// (260, 300) and (420, 300), its label on the last segment; an actor whose flow ends on that
// segment.
struct FlowDiagram : AreaFixture<DFDArea> {
    FlowDiagram() : AreaFixture<DFDArea>(700, 500)
    {
        process = node("data_proc", FPoint(100, 100));
        store = node("data_store", FPoint(560, 100));
        actor = node("dfd_actor", FPoint(500, 400));
        flow = connect("data_flow", process, store, FPoint(140, 180), FPoint(600, 140));
        bend(flow, FPoint(420, 300));
        bend(flow, FPoint(260, 300));
        last = flow->lastSegment();
        moveFlowLabelTo(last);
        labelSegment(last, "orders");
        feed = connect("data_flow", actor, last, FPoint(560, 400), FPoint(500, 240));
    }

    // The flow's (empty) label goes to the segment, where it can be given a text.
    void moveFlowLabelTo(EditorSegment *segment)
    {
        EditorSegment *carrier = segment->connector()->labelledSegment();
        if (carrier && carrier != segment) carrier->labels().first()->setComponent(segment);
    }
    EditorSegment *segmentAt(EditorConnector *connector, int index) { return connector->shownSegments().at(index); }
    // The hit state on the point as a connector drawing sees it.
    void hit(const FPoint &at) { area().hitTest(at, 1, 1); }
    std::string text() { return diagramText(collection()); }

    EditorComponent *process;
    EditorComponent *store;
    EditorComponent *actor;
    EditorConnector *flow;
    EditorSegment *last;
    EditorConnector *feed;
};

}  // namespace pim::testing
