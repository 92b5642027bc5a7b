#pragma once

// The nodes of the node tests, on the test collection: free nodes drawn as rectangles, a
// connected node that keeps its offset from its owner's position, and nodes on segments.

#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/components/framework/edsegmnode.h"
#include "diagram/components/tests/collectionfixture.h"

namespace pim::testing {

// A connected node that keeps its offset from the owner's position (or its own position, off a
// graph node).
class OffsetCoNode : public EditorCoNode {
public:
    OffsetCoNode(CompCollection *collection, const char *type, EditorComponent *owner, const FRectangle &box)
        : EditorCoNode(collection, CompKnowledgeDB::findCompFact(type),
                       new GrRectangle(collection, box.origin, box.width, box.height), owner)
    {}
    void followOwner() override
    {
        if (auto *node = rttiCast<EGraphNode>(owner())) EGraphNode::moveTo(node->position() + offset);
    }
    void takePlacement() override
    {
        if (auto *node = rttiCast<EGraphNode>(owner())) offset = position() - node->position();
        followOwner();
    }

    FPoint offset;
};

struct NodeFixture : CollectionFixture {
    EditorNode *node(const char *type, const FRectangle &box)
    {
        return new EditorNode(&collection, CompKnowledgeDB::findCompFact(type),
                              new GrRectangle(&collection, box.origin, box.width, box.height));
    }
    EditorNode *shownNode(const char *type, const FRectangle &box)
    {
        EditorNode *made = node(type, box);
        made->show();
        return made;
    }
    // A 10 x 10 node placed on the segment with its corner at the point.
    EdSegmNode *segmentNode(EditorSegment *segment, const FPoint &at)
    {
        auto *node = new EdSegmNode(&collection, CompKnowledgeDB::findCompFact("link_attrib"),
                                    new GrRectangle(&collection, at, 10, 10), segment);
        node->takePlacement();
        node->show();
        return node;
    }
    OffsetCoNode *coNode(EditorComponent *owner, const FRectangle &box)
    {
        auto *made = new OffsetCoNode(&collection, "link_attrib", owner, box);
        made->takePlacement();
        made->show();
        return made;
    }
};

}  // namespace pim::testing
