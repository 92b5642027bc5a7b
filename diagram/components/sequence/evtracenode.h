#pragma once

// A lifeline of a sequence diagram: a vertical line with a head above it (an object's box or
// an initiator's stick figure in the "UML" look), named by one "name_type" label that stands
// above the line's top. The drawing is a composite whose first part is the line and whose
// second part, when the look at creation was "UML", is the head; the head is laid out around
// the label on every show, label edit, relayout and box change (layoutHead).
//
// Message ends meet the line: an end keeps its height and sits on the line, or at the side of
// an activation box on it that the message reaches from the side. A message is drawn to the
// line level with its other point.

#include "diagram/components/sequence/freelevels.h"
#include "diagram/components/sequence/lifelineindex.h"
#include "diagram/components/nodes/nametypenode.h"
#include "graphics/geometry/flinesegment.h"

#include <optional>

namespace pim {

class GrComposite;
class GrPositional;

class EvTraceNode : public NameTypeNode {
public:
    using NameTypeNode::NameTypeNode;
    void *castTo(const std::type_info &type) override;

    // The name label shows displayText; the stored text stays.
    void restoreLabels() override;
    // Where the line toward the point leaves the node, moved onto the line unless an activation
    // box there is met at its side.
    FPoint attachPoint(const FPoint &toward) override;
    // The point of the line nearest to the wanted one.
    FPoint connectionPoint(const FPoint &wanted, int side) override;
    // The boxes and the termination follow first, so that the message ends, moved after them,
    // meet them at once.
    void followDrawing(const FPoint &offset) override;
    // Only the ends level with the region: a node on the line meets no other.
    void refreshConnectorEndsNear(const FRectangle &region, const SetEnds &done) override;
    void show() override;
    void labelEdited(FILabel *label) override { layoutHead(); }
    void relayout() override { layoutHead(); }
    void setBox(const FRectangle &box) override;

    // Places the head for the current label and box.
    virtual void layoutHead() = 0;
    // The stored name text; a name that is only a class shows with a leading ":".
    virtual String displayText();

    // The first part of the drawing, the line; the second, the head (null in the plain look).
    GrPositional *linePart() const;
    GrPositional *headPart() const;
    // The name label's box on screen; empty without a drawn label.
    FRectangle labelBox() const;
    // Whether the line is met at the level itself there, whatever the other point or the wanted
    // x; then the line's point at the level, which attachPoint and connectionPoint answer
    // without looking further: a sequence diagram clips thousands of message ends in a row,
    // most of them at such levels.
    bool atFreeLevel(float level, FPoint &point) const { return free_.pointAt(level, point); }

protected:
    // What every message end reads of the drawing: the centre line of the line part (of the
    // node without one), the node's centre and the head part's box.
    struct Outline {
        FLineSegment centreLine;
        float centreX;
        std::optional<FRectangle> headBox;
    };

    // The line part and then the node take the box; the head is not laid out.
    void setLineBox(const FRectangle &box);
    // Taken again when the picture counted a change of some node's geometry since (every part
    // is a node then), else at every call.
    const Outline &outline();
    // attachPoint of this node, with its outline. From the level headless on (inclusive) no head
    // lies beside the line; infinity when that is not known.
    FPoint attachToLine(const Outline &shape, const FPoint &toward, float headless);

private:
    static GrComposite *compositeOf(GrNode *drawing);
    // The shown connector ends at the node move by the offset, ending ones first, last first.
    void moveEnds(const FPoint &offset);
    void takeOutline();
    // After the line was met at a level that no node reaches: the free levels along it, taken
    // only where the counts they hold by see every change of the outline and of the nodes'
    // boxes.
    void keepFreeLevels(const Outline &shape, float headless);

    // The drawing as the composite of line and head, looked up once: every message end asks.
    GrComposite *const composite_ = compositeOf(drawing());
    // The nodes on the line and the connectors at it, as every end asks for them.
    LifelineIndex index_;
    Outline outline_;
    std::optional<ChangeCount> outlineChanges_;  // the picture's count when the outline was taken
    // The levels that every node on the line excludes, that the line spans and that lie below
    // the head: every message end asks, level after level along the line, and the ends of a
    // lifeline lie between all of its boxes.
    FreeLevels free_;
};

}  // namespace pim
