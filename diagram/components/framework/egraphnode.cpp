/*
 * Ties one drawn box to its labels, its connector ends, the nodes on it and its stored geometry.
 * The drawing holds the current box; prepare fills it from the record and commit writes it back.
 * Moves and new boxes change the drawing first and then run through followDrawing, which places
 * the labels, sets the connector ends and last updates the attached nodes. Size decisions,
 * handles, connection points and snapping depend on modes read from the type's fact, with fixed
 * defaults when the fact is of another kind.
 */
#include "diagram/components/framework/egraphnode.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/components/framework/hitregion.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "diagram/image/graph/finode.h"
#include "graphics/objects/grnode.h"
#include "graphics/objects/grnodeselection.h"

#include <algorithm>
#include <cmath>

namespace pim {

namespace {

// Zero passes; NaN, the infinities and negative values do not.
bool isSoundSize(float size)
{
    return std::isfinite(size) && size >= 0;
}

// The default size divided by the stored one, per axis, agrees within a ten-thousandth.
bool keepsAspect(float defaultWidth, float defaultHeight, float width, float height)
{
    // Keeps the divisions below from a zero divisor. With a default of 40 x 20, a stored 80 x 40
    // gives 0.5 - 0.5 and agrees, while 80 x 50 gives 0.5 - 0.4 and does not.
    if (width <= 0 || height <= 0) return false;
    const float difference = defaultWidth / width - defaultHeight / height;
    return difference > -0.0001f && difference < 0.0001f;
}

// The size scaled as the other's default relates to ours; 0 without another default.
float scaled(float otherSize, float ownDefault, float otherDefault)
{
    return otherDefault == 0 ? 0 : otherSize * ownDefault / otherDefault;
}

float roundedToGrid(float coordinate, int grid)
{
    float steps = coordinate / float(grid);
    // trunc cuts toward zero, so the bias needs the sign of the value. On a grid of 10, 15 becomes
    // 2.0 steps and gives 20, -15 becomes -1.9999 and gives -10, and -16 becomes -2.0999 and gives
    // -20.
    steps += steps >= 0 ? 0.5f : -0.4999f;
    return std::trunc(steps) * float(grid);
}

}  // namespace

// The default sizes are read before prepare can put a stored size on the drawing; keepsAspect and
// adoptGeometry later scale against them.
EGraphNode::EGraphNode(const CompFact *fact, GrNode *drawing)
    : EditorComponent(fact), defaultWidth_(drawing->getBox().width), defaultHeight_(drawing->getBox().height),
      drawing_(drawing), nodeFact_(dynamic_cast<const NodeConoFact *>(fact))
{
    drawing_->watchRegion(this);
}

// The concrete destructor has deselected the node: its selection list is gone by now.
EGraphNode::~EGraphNode()
{
    delete drawing_;
}

void *EGraphNode::castTo(const std::type_info &type)
{
    return castToSelfOr<EGraphNode, EditorComponent>(this, type);
}

void EGraphNode::select()
{
    // A second call must not build another set of handles on the same drawing.
    if (selection()) return;
    EditorComponent::select();
    setSelection(new GrNodeSelection(drawing_, handleBrush(), true));
}

void EGraphNode::show()
{
    setShown(1);
    drawing_->show();
    showLabels();
}

void EGraphNode::hide()
{
    setShown(0);
    drawing_->hide();
    hideLabels();
}

void EGraphNode::draw()
{
    if (!shown()) return;
    drawing_->draw();
    drawLabels();
}

int EGraphNode::contains(const FPoint &point)
{
    return shown() && drawing_->contains(point) ? 1 : 0;
}

void EGraphNode::addHitRegion(HitRegion &region)
{
    region.add(drawing_->hitBox());
    region.add(boundingBox());
    EditorComponent::addHitRegion(region);
}

// Modes whose size the user cannot change are ruled out first; after that the handles themselves,
// present only while the drawing has a selection, decide.
int EGraphNode::handleAt(const FPoint &point)
{
    const int mode = resizeMode();
    if (mode == NodeConoFact::fixedSize || mode == NodeConoFact::sizedBySystem) return -1;
    if (!shown() || !drawing_->selection()) return -1;
    return drawing_->selection()->handleAt(point);
}

float EGraphNode::labelAnchor(float start, float size, int mode)
{
    // For start 100, size 40 and a gap of 4, modes 0 to 4 give 96, 104, 120, 136 and 144. Any
    // value not listed counts as the middle.
    switch (mode) {
        case 0: return start - labelGap();
        case 1: return start + labelGap();
        case 3: return start + size - labelGap();
        case 4: return start + size + labelGap();
        default: return start + size * 0.5f;
    }
}

void EGraphNode::placeLabels()
{
    const std::vector<EditorLabel *> labels = drawnLabelsLastFirst();
    if (labels.empty()) return;
    const FRectangle box = drawing_->getBox();
    const FPoint anchor(labelAnchor(box.x(), box.width, labelHAlign_), labelAnchor(box.y(), box.height, labelVAlign_));
    for (EditorLabel *label : labels) label->placeAt(anchor);
}

FPoint EGraphNode::position()
{
    return drawing_->getBox().origin;
}

FPoint EGraphNode::center()
{
    return drawing_->getBox().center();
}

float EGraphNode::width()
{
    return drawing_->getBox().width;
}

float EGraphNode::height()
{
    return drawing_->getBox().height;
}

FRectangle EGraphNode::boundingBox()
{
    return drawing_->getBox();
}

FRectangle EGraphNode::hitBox()
{
    return drawing_->hitBox();
}

// Without a node fact the size is fixed, so handleAt offers no handle and prepare takes no stored
// size.
int EGraphNode::resizeMode() const
{
    return nodeFact_ ? nodeFact_->resizeMode : NodeConoFact::fixedSize;
}

int EGraphNode::attachMode() const
{
    return nodeFact_ ? nodeFact_->attachMode : NodeConoFact::onBorder;
}

int EGraphNode::placementMode() const
{
    return nodeFact_ ? nodeFact_->placement : NodeConoFact::centre;
}

void EGraphNode::commit()
{
    commitLabels();
    storePosition(position());
    // An empty shownForStored_ compares unequal to any pair, so the size is normally handed to
    // storeSize. It is held back only while the node still has the exact size prepare showed in
    // place of the stored one.
    if (shownForStored_ != std::pair(width(), height())) storeSize(width(), height());
}

FRectangle EGraphNode::boxAt(const FPoint &position)
{
    FRectangle box = drawing_->getBox();
    // Keeps the distance between position and box corner, which differ where position is
    // overridden. With the corner at (10,10) and the position at (10,30), a target of (50,50) puts
    // the corner at (50,30).
    box.origin = position - (this->position() - box.origin);
    return box;
}

void EGraphNode::prepare()
{
    EditorComponent::prepare();
    FRectangle box = drawing_->getBox();
    if (const FPoint stored = storedPosition(); isFinite(stored)) box = boxAt(stored);
    const float storedW = storedWidth();
    const float storedH = storedHeight();
    const bool soundSize = isSoundSize(storedW) && isSoundSize(storedH);
    const int mode = resizeMode();
    // A proportional node takes a sound size only at its default aspect, a fixed one takes none,
    // and the other modes take any sound one.
    const bool takeSize = mode == NodeConoFact::proportional
                              ? soundSize && keepsAspect(defaultWidth_, defaultHeight_, storedW, storedH)
                              : mode != NodeConoFact::fixedSize && soundSize;
    if (takeSize) {
        box.width = storedW;
        box.height = storedH;
    }
    shownForStored_.reset();
    // The box still has the drawing's own size here, since the stored one was refused; commit
    // compares against this pair.
    if (soundSize && !takeSize) shownForStored_.emplace(box.width, box.height);
    setBox(box);
}

// Both boxes are taken in the form setBox takes, the whole box (a container's with its rear
// rectangle): the front box's corner and size put into setBox would place a container lower and
// make it smaller at every adoption.
int EGraphNode::adoptGeometry(EGraphNode *other)
{
    const FRectangle theirs = other->boundingBox();
    FRectangle box = boundingBox();
    box.origin = theirs.origin;
    switch (resizeMode()) {
        case NodeConoFact::fixedSize: break;
        case NodeConoFact::proportional:
            // The height follows from the new width, so the own aspect survives whatever the other
            // node's was. With defaults 40 x 20 here and 60 x 60 there, a node shown at 120 x 90
            // gives 80 x 40; the default branch would give 80 x 30.
            box.width = scaled(theirs.width, defaultWidth_, other->defaultWidth());
            box.height = defaultWidth_ == 0 ? 0 : box.width * defaultHeight_ / defaultWidth_;
            break;
        default:
            box.width = scaled(theirs.width, defaultWidth_, other->defaultWidth());
            box.height = scaled(theirs.height, defaultHeight_, other->defaultHeight());
    }
    setBox(box);
    copyLabelTexts(other);
    return 0;
}

void EGraphNode::moveTo(const FPoint &point)
{
    // Read before the drawing moves, because the labels, ends and attached nodes need the
    // difference afterwards.
    const FPoint old = position();
    if (point == old) return;
    drawing_->moveTo(point);
    followDrawing(point - old);
}

void EGraphNode::setBox(const FRectangle &box)
{
    drawing_->setBox(box);
    // A zero offset does not carry the connector ends along, even if the box has a new origin:
    // they are set again at their present points and so meet the new box.
    followDrawing(FPoint(0, 0));
}

void EGraphNode::followDrawing(const FPoint &offset)
{
    geometryChanged(offset);
    // Must come after the connector ends have moved: an attached node that follows its host relies
    // on the ends on it having been carried already.
    updateAttached();
}

void EGraphNode::geometryChanged(const FPoint &offset)
{
    placeLabels();
    moveConnectorEnds(offset);
}

void EGraphNode::moveConnectorEnds(const FPoint &offset)
{
    const FIGraphComponent *record = fiGraphComponent();
    if (!record) return;
    const VtList<FIConnector> &ending = record->connectorsTo();
    // Hidden connectors keep their ends. A connector that both ends and starts at this node is in
    // both lists, so both of its ends move.
    for (int i = ending.count() - 1; i >= 0; --i)
        if (auto *connector = rttiCast<EditorConnector>(ending[i]); connector && connector->shown())
            connector->setEndPoint(connector->endPoint() + offset);
    const VtList<FIConnector> &starting = record->connectorsFrom();
    for (int i = starting.count() - 1; i >= 0; --i)
        if (auto *connector = rttiCast<EditorConnector>(starting[i]); connector && connector->shown())
            connector->setStartPoint(connector->startPoint() + offset);
}

FPoint EGraphNode::attachPoint(const FPoint &toward)
{
    return drawing_->attachPoint(FLineSegment(center(), toward));
}

// A point inside the box is returned unchanged and not pushed to the border; with x from 10 to 50,
// a wanted 70 becomes 50 and 30 stays. The clamp needs a box without negative width or height.
FPoint EGraphNode::connectionPoint(const FPoint &wanted, int)
{
    if (attachMode() == NodeConoFact::atCentre) return center();
    const FRectangle box = boundingBox();
    return FPoint(std::clamp(wanted.x, box.x(), box.x() + box.width),
                  std::clamp(wanted.y, box.y(), box.y() + box.height));
}

// Adds to the sets without clearing them, so several selected nodes can collect into the same pair
// and something enclosed twice is held once.
void EGraphNode::collectEnclosed(std::set<EditorNode *> &nodes, std::set<EditorSegment *> &segments)
{
    const CompCollection *owner = collection();
    // Asking every node of the diagram for each node of a selection made its move quadratic.
    if (!owner || !mayEnclose()) return;
    for (FINode *record : owner->nodes()) {
        auto *node = rttiCast<EditorNode>(record);
        if (node && node->shown() && enclosesNode(node)) nodes.insert(node);
    }
    for (FIConnector *record : owner->connectors())
        for (FISegment *segmentRecord : record->segments()) {
            auto *segment = rttiCast<EditorSegment>(segmentRecord);
            if (segment && segment->shown() && enclosesSegment(segment)) segments.insert(segment);
        }
}

void EGraphNode::refreshConnectorEnds() const
{
    const FIGraphComponent *record = fiGraphComponent();
    if (!record) return;
    for (FIConnector *ending : record->connectorsTo())
        if (auto *connector = rttiCast<EditorConnector>(ending); connector && connector->shown())
            connector->setEndPoint(connector->endPoint());
    for (FIConnector *starting : record->connectorsFrom())
        if (auto *connector = rttiCast<EditorConnector>(starting); connector && connector->shown())
            connector->setStartPoint(connector->startPoint());
}

// The reference point is rounded, not the corner. A 30 x 20 node placed by its centre and wanted
// at (12,13) on a grid of 10 has its centre at (27,23), which rounds to (30,20), so the corner
// goes to (15,10).
FPoint EGraphNode::snapToGrid(const FPoint &wanted, int grid)
{
    FPoint reference(0, 0);
    switch (placementMode()) {
        case NodeConoFact::topLeft: break;
        case NodeConoFact::middleOfLeftEdge: reference = FPoint(0, height() / 2); break;
        case NodeConoFact::middleOfTopEdge: reference = FPoint(width() / 2, 0); break;
        default: reference = FPoint(width() / 2, height() / 2);
    }
    return roundToGrid(wanted + reference, grid) - reference;
}

FPoint EGraphNode::roundToGrid(const FPoint &point, int grid)
{
    // A grid of zero or less means no snapping, and keeps the division by the grid from a zero
    // divisor.
    if (grid <= 0) return point;
    return FPoint(roundedToGrid(point.x, grid), roundedToGrid(point.y, grid));
}

}  // namespace pim
