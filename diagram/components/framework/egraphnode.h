#pragma once

// Every box-like element of a graph diagram: a component drawn as one node of the graphics
// layer. It owns the element's geometry (position and size through its drawing), places the
// labels at one anchor point around it, snaps it to the grid and applies stored and adopted
// sizes by the resize mode of its type. Every change of geometry goes through moveTo, setBox
// or adoptGeometry, which keep the labels in step.
//
// Stored geometry that is not finite, and a negative stored size, are ignored when the node is
// prepared (the drawing keeps its own), so the next commit writes sound values back. A sound
// stored size that the resize mode does not take (a proportional node stored at another aspect)
// is shown at the drawing's size but kept in the record until the user resizes the node.
//
// The concrete families store the geometry in their image records: the five store operations
// are theirs.

#include "diagram/components/framework/editorcomponent.h"
#include "foundation/containers/identset.h"
#include "graphics/geometry/frectangle.h"

#include <optional>
#include <utility>

namespace pim {

class EditorNode;
class EditorSegment;
class GrNode;
class NodeConoFact;

class EGraphNode : public EditorComponent {
public:
    // Connectors whose ends (or starts) at the node were set after the nodes on it last
    // changed: nothing they depend on moved since.
    struct SetEnds {
        const IdentSet<EditorConnector> *ends = nullptr;
        const IdentSet<EditorConnector> *starts = nullptr;
    };

    // The drawing is made with the type's default size, which is read from it; owned.
    EGraphNode(const CompFact *fact, GrNode *drawing);
    ~EGraphNode() override;
    void *castTo(const std::type_info &type) override;

    // Eight handles on the drawing, once.
    void select() override;
    void show() override;
    void hide() override;
    void draw() override;
    int contains(const FPoint &point) override;
    // The drawing's hit box and the node's bounding box, then the labels.
    void addHitRegion(HitRegion &region) override;
    void commit() override;
    void prepare() override;
    // Where the line toward the point crosses the border.
    FPoint attachPoint(const FPoint &toward) override;
    // Attach mode 0: the point clamped into the box; 1: the centre.
    FPoint connectionPoint(const FPoint &wanted, int side) override;

    // The resize handle 0..7 under the point: only for resizable nodes that are shown and
    // carry handles; else -1.
    virtual int handleAt(const FPoint &point);
    // Every drawn label at the anchor point, last first.
    virtual void placeLabels();
    virtual float labelGap() { return 4.0f; }
    // Write only what differs from the stored values.
    virtual void storePosition(const FPoint &position) = 0;
    virtual FPoint storedPosition() = 0;
    virtual void storeSize(float width, float height) = 0;
    virtual float storedWidth() = 0;
    virtual float storedHeight() = 0;
    // The top left corner and the centre of the drawing's box.
    virtual FPoint position();
    virtual FPoint center();
    // The smallest size a resize may give.
    virtual float minWidth() { return 9.0f; }
    virtual float minHeight() { return 9.0f; }
    // Takes the place of a replaced node: its position, its size scaled by the two default
    // sizes as the own resize mode allows, its label texts. 0.
    virtual int adoptGeometry(EGraphNode *other);
    virtual void connectedNodesChanged() { placeConnectedNodes(); }
    virtual void placeConnectedNodes() {}
    // Every shown connector end at the node is set again, so that it meets the node's drawing
    // (and what lies on it) anew.
    void refreshConnectorEnds() const;
    // A node on this one changed within the region (where it could be hit before and after):
    // the shown connector ends that it may meet are set again; here every one. Those already
    // set may be left out.
    virtual void refreshConnectorEndsNear(const FRectangle &region, const SetEnds &) { refreshConnectorEnds(); }
    // Nothing when the point is the position.
    virtual void moveTo(const FPoint &point);
    // Also with the present box: the labels are placed again.
    virtual void setBox(const FRectangle &box);
    virtual FRectangle boundingBox();
    // Outside this box the drawing is not hit.
    FRectangle hitBox();
    // Containers answer whether a node (a connected one too) or a segment's vertex lies inside
    // them; only a node that may enclose others is asked.
    virtual bool mayEnclose() const { return false; }
    virtual int enclosesNode(EGraphNode *node) { return 0; }
    virtual int enclosesSegment(EditorSegment *segment) { return 0; }

    float width();
    float height();
    int resizeMode() const;
    int attachMode() const;
    int placementMode() const;
    // The position at which the node's reference point (by placement mode) lies on the grid.
    FPoint snapToGrid(const FPoint &wanted, int grid);
    // Each coordinate to the nearest multiple of the grid, halves away from zero on the
    // positive side and toward zero on the negative one (-1.5 steps round to -1).
    static FPoint roundToGrid(const FPoint &point, int grid);
    // The labels and the connector ends follow the new geometry; offset is how far the node
    // moved.
    void geometryChanged(const FPoint &offset);
    // After the drawing moved by the offset or took a new box: the labels and the connector
    // ends follow, then the nodes on it.
    virtual void followDrawing(const FPoint &offset);
    // Every shown connector ending, then every one starting, at the node moves that end by the
    // offset, last first; the node's connection point clips it again.
    void moveConnectorEnds(const FPoint &offset);
    // One coordinate of the label anchor: 0 before the node, 1 inside near its start, 2 the
    // middle, 3 inside near the end, 4 after it.
    float labelAnchor(float start, float size, int mode);
    // Adds the shown nodes and segments of the collection that this node encloses. Connected
    // nodes are not asked: they move, and go, with what they are on (collectAttached).
    void collectEnclosed(std::set<EditorNode *> &nodes, std::set<EditorSegment *> &segments);

    float defaultWidth() const { return defaultWidth_; }
    float defaultHeight() const { return defaultHeight_; }
    int labelHAlign() const { return labelHAlign_; }
    int labelVAlign() const { return labelVAlign_; }
    void setLabelAlign(int horizontal, int vertical)
    {
        labelHAlign_ = horizontal;
        labelVAlign_ = vertical;
    }
    GrNode *drawing() const { return drawing_; }
    const NodeConoFact *nodeFact() const { return nodeFact_; }

private:
    // The drawing's box moved so that the node's position (an arrow's anchor, say) lies at the
    // point.
    FRectangle boxAt(const FPoint &position);

    float defaultWidth_;
    float defaultHeight_;
    int labelHAlign_ = 2;
    int labelVAlign_ = 2;
    GrNode *drawing_;  // owned
    const NodeConoFact *nodeFact_;  // not owned
    // The width and height shown in place of a stored size that prepare did not take.
    std::optional<std::pair<float, float>> shownForStored_;
};

}  // namespace pim
