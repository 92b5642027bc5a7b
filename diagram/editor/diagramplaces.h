#pragma once

// Where every shown node, connected node and connector of a diagram lay at one moment and what
// each hung on: the boxes, the host of each connected node, each connector's ends with the
// components they join, its shown segments with their vertices, and which segment carries each
// segment label. A move shifts a group by its offset, but what hangs on the group can land
// elsewhere than shifted (a connected node that lay outside its host is taken back into it, an
// end away from its node is clipped to it again); a layout on another device's text metrics
// grows nodes that fit their labels, and the ends follow. A restore puts each component that
// differs back exactly as the record says, so undo and redo, and a drawing elsewhere, give the
// diagram as it was. The record names the components; it owns none of them, and names only
// shown ones, which belong to the diagram.
//
//     DiagramPlaces before(collection);       // before the change
//     ... change, and the steps no record gives back undone ...
//     before.restore();

#include "graphics/geometry/fpoint.h"
#include "graphics/geometry/frectangle.h"

#include <vector>

namespace pim {

class CompCollection;
class EditorCoNode;
class EditorComponent;
class EditorConnector;
class EditorLabel;
class EditorSegment;
class EGraphNode;

class DiagramPlaces {
public:
    explicit DiagramPlaces(CompCollection *collection);

    // Nodes first, then connected nodes, then the connectors' segments, ends and points, then
    // the labels on segments: what each one moves along is set again after it.
    void restore() const;

private:
    struct NodePlace {
        EGraphNode *node;
        FPoint position;
        FRectangle box;  // of its drawing
    };
    struct CoNodePlace {
        EditorCoNode *coNode;
        EditorComponent *host;
        FPoint position;
        FRectangle box;
    };
    struct ConnectorPlace {
        EditorConnector *connector;
        EditorComponent *from;
        EditorComponent *to;
        std::vector<EditorSegment *> segments;  // the shown ones, first to last
        std::vector<FPoint> vertices;  // of those segments
        FPoint end;
    };
    struct LabelPlace {
        EditorLabel *label;
        EditorSegment *segment;
    };

    void take(EditorConnector *connector);
    static void restore(const NodePlace &place);
    static void restore(const CoNodePlace &place);
    static void restoreSegments(const ConnectorPlace &place);
    static void restoreEnds(const ConnectorPlace &place);
    static void restorePoints(const ConnectorPlace &place);

    std::vector<NodePlace> nodes_;
    std::vector<CoNodePlace> coNodes_;
    std::vector<ConnectorPlace> connectors_;
    std::vector<LabelPlace> labels_;
};

}  // namespace pim
