#pragma once

// Where every shown node, connected node and connector of a diagram lay at one moment: the
// boxes, and each connector's vertices and end. A move shifts a group by its offset, but what
// hangs on the group can land elsewhere than shifted (a connected node that lay outside its
// host is taken back into it, an end away from its node is clipped to it again); a layout on
// another device's text metrics grows nodes that fit their labels, and the ends follow. A
// restore puts each component that differs back exactly as the record says, so undo and redo,
// and a drawing elsewhere, give the diagram as it was. The record names the components; it
// owns none of them.
//
//     DiagramPlaces before(collection);       // before the move
//     ... move, undo by the offset ...
//     before.restore();

#include "graphics/geometry/fpoint.h"
#include "graphics/geometry/frectangle.h"

#include <vector>

namespace pim {

class CompCollection;
class EditorCoNode;
class EditorConnector;
class EGraphNode;

class DiagramPlaces {
public:
    explicit DiagramPlaces(CompCollection *collection);

    // Nodes first, then connected nodes, then connectors: what each one moves along is set
    // again after it.
    void restore() const;

private:
    struct NodePlace {
        EGraphNode *node;
        FPoint position;
        FRectangle box;  // of its drawing
    };
    struct CoNodePlace {
        EditorCoNode *coNode;
        FPoint position;
        FRectangle box;
    };
    struct ConnectorPlace {
        EditorConnector *connector;
        std::vector<FPoint> vertices;  // of every segment, first to last
        FPoint end;
    };

    static void restore(const NodePlace &place);
    static void restore(const CoNodePlace &place);
    static void restore(const ConnectorPlace &place);

    std::vector<NodePlace> nodes_;
    std::vector<CoNodePlace> coNodes_;
    std::vector<ConnectorPlace> connectors_;
};

}  // namespace pim
