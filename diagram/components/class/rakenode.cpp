/*
 * Works out the horizontal extent of a rake bar from the connectors that meet it.
 * connectorsChanged drives this: spanOfConnectors gives the range and sets the anchor, then the
 * range is widened to the default width and the box is set. A flag holds off the calls that come
 * back from moved connector ends. The first incoming connector counts as the superclass's, and its
 * end symbol belongs to the bar when hits are tested.
 */
#include "diagram/components/class/rakenode.h"

#include "diagram/components/framework/diagramlook.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/hitregion.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/image/graph/ficonnector.h"
#include "graphics/geometry/flinesegment.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/grlinesymbol.h"
#include "graphics/objects/grnode.h"

namespace pim {

namespace {

// How far right of the anchor the labels stand in the "UML" look.
constexpr float umlLabelOffset = 8;

// Hidden connectors and those without a segment give null, so callers can read the segments of the
// result unchecked.
EditorConnector *shownConnector(FIConnector *record)
{
    auto *connector = rttiCast<EditorConnector>(record);
    return connector && connector->shown() && connector->firstSegment() ? connector : nullptr;
}

// Where a subclass connector leaves the bar: below its first bend, or its end.
float dropOf(const EditorConnector *connector)
{
    return connector->firstSegment()->endPoint().x;
}

}  // namespace

RakeNode::RakeNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing)
    : EditorNode(image, fact, drawing), anchorX_(drawing->getBox().x())
{}

RakeNode::RakeNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing)
    : EditorNode(image, node, copy, fact, drawing), anchorX_(x())
{}

void *RakeNode::castTo(const std::type_info &type)
{
    return castToSelfOr<RakeNode, EditorNode>(this, type);
}

bool RakeNode::spanOfConnectors(float &left, float &right)
{
    const float minimum = defaultWidth();
    const VtList<FIConnector> &incoming = connectorsTo();
    const VtList<FIConnector> &outgoing = connectorsFrom();
    bool found = false;
    // The superclass drop claims a full default width centred on it: with width 20 and a drop at x
    // 100, the range is 90 to 110 and the anchor is 110.
    if (EditorConnector *super = incoming.isEmpty() ? nullptr : shownConnector(incoming.first())) {
        const float x = super->lastSegment()->vertex().x;
        left = x - minimum * 0.5f;
        right = left + minimum;
        anchorX_ = right;
        found = true;
    }
    // Runs from the last connector to the first. Without a superclass connector the last shown
    // subclass gives the first range and the anchor; the others only widen the range.
    for (int i = outgoing.count() - 1; i >= 0; --i) {
        EditorConnector *sub = shownConnector(outgoing[i]);
        if (!sub) continue;
        const float x = dropOf(sub);
        if (!found) {
            left = right = anchorX_ = x;
            found = true;
        } else if (x < left) {
            left = x;
        } else if (x > right) {
            right = x;
        }
    }
    return found;
}

void RakeNode::connectorsChanged()
{
    // Setting the box moves connector ends, which call back here. Both ways out below must clear
    // the flag, or the bar would never be laid again.
    if (relaying_) return;
    relaying_ = true;
    float left = 0;
    float right = 0;
    if (!spanOfConnectors(left, right)) {
        // With no shown connector the box stays as it is, and the anchor returns to the bar's own
        // x.
        anchorX_ = position().x;
        placeLabels();
        relaying_ = false;
        return;
    }
    const float minimum = defaultWidth();
    if (right - left < minimum) {
        // Widens about the middle: with minimum 20, a range of 50 to 56 becomes 43 to 63, both
        // centred on 53.
        left = (left + right - minimum) * 0.5f;
        right = left + minimum;
    }
    const FRectangle box = drawing()->getBox();
    // An unchanged bar still takes the connector ends back: a subclass that moved within the
    // bar's span leaves its drop behind, and its line would leave the bar aslant.
    if (box.x() == left && box.width == right - left)
        geometryChanged(FPoint(0, 0));
    else
        setBox(FRectangle(FPoint(left, box.y()), right - left, box.height));
    relaying_ = false;
}

void RakeNode::placeLabels()
{
    const float x = anchorX_ + (isUmlLook() ? umlLabelOffset : 0);
    for (EditorLabel *label : drawnLabelsLastFirst()) label->placeAt(FPoint(x, position().y));
}

FPoint RakeNode::connectionPoint(const FPoint &wanted, int)
{
    const FRectangle box = drawing()->getBox();
    // The bar's line runs at half the box's height and ends with the box: on a bar from 90 to 110,
    // a wanted x of 130 gives 110.
    const float y = box.y() + box.height / 2;
    return FLineSegment(FPoint(box.x(), y), FPoint(box.x() + box.width, y)).nearestPoint(wanted);
}

int RakeNode::contains(const FPoint &point)
{
    // A hidden bar is not hit, not even through the triangle, which belongs to a connector.
    if (!shown()) return 0;
    if (drawing()->contains(point)) return 1;
    GrLineSymbol *triangle = superTriangle();
    return triangle && triangle->contains(point) ? 1 : 0;
}

void RakeNode::addHitRegion(HitRegion &region)
{
    // contains() also accepts points in the triangle, so the region has to cover it besides the
    // bar.
    if (GrLineSymbol *triangle = superTriangle()) region.add(triangle->boundingBox());
    EditorNode::addHitRegion(region);
}

GrLineSymbol *RakeNode::superTriangle()
{
    const VtList<FIConnector> &incoming = connectorsTo();
    auto *super = incoming.isEmpty() ? nullptr : rttiCast<EditorConnector>(incoming.first());
    return super ? super->line()->endSymbol() : nullptr;
}

}  // namespace pim
