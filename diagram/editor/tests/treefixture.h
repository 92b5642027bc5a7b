#pragma once

// A version tree area that records its hooks, shown offscreen, and the nodes of the layout
// example: root R; A, B and D children of R; C and E children of A, made in the order R, A, B,
// C, D, E.

#include "diagram/editor/tree/trareanode.h"
#include "diagram/editor/tree/treearea.h"
#include "gui/tests/shownarea.h"

#include <memory>
#include <string>
#include <vector>

namespace pim {

class RecordingTreeArea : public TreeArea {
public:
    using TreeArea::TreeArea;
    void selectionChanged() override { events += "selectionChanged,"; }
    void dropped(MsTfrFormat &format, const String &data, int dragStartedHere, TrAreaNode *node) override
    {
        drops.push_back({std::string(format.name().text()), std::string(data.text()), dragStartedHere, node});
    }

    struct Drop {
        std::string format, data;
        int dragStartedHere;
        TrAreaNode *node;
    };
    std::vector<Drop> drops;
    std::string events;
};

class RecordingNode : public TrAreaNode {
public:
    RecordingNode(TreeArea *area, std::string *events) : TrAreaNode(area), events(events) {}
    RecordingNode(TrAreaNode *parent, std::string *events) : TrAreaNode(parent), events(events) {}
    void activated() override { *events += "activated,"; }

    std::string *events;
};

struct ExampleTree {
    explicit ExampleTree(RecordingTreeArea *area)
        : R(std::make_unique<RecordingNode>(area, &area->events)), A(new RecordingNode(R.get(), &area->events)),
          B(new RecordingNode(R.get(), &area->events)), C(new RecordingNode(A, &area->events)),
          D(new RecordingNode(R.get(), &area->events)), E(new RecordingNode(A, &area->events))
    {}

    std::unique_ptr<RecordingNode> R;
    RecordingNode *A, *B, *C, *D, *E;
};

// The middle of a node's cell.
inline FPoint middleOf(const TrAreaNode *node, float cell = 100)
{
    return FPoint(float(node->x()) + cell / 2, float(node->y()) + cell / 2);
}

// "-" unselected, "1" the first-selection mark, "2" the second.
inline std::string marksOf(const std::vector<TrAreaNode *> &nodes)
{
    std::string marks;
    for (TrAreaNode *node : nodes) marks += node->figure()->isMarked() ? '2' : node->figure()->isSelected() ? '1' : '-';
    return marks;
}

}  // namespace pim
