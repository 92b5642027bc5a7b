/*
 * Keeps a generalisation line and the components at its ends in step. Showing, hiding, moving or
 * reconnecting the line leads to tellEnds, which remembers the end points and tells both end nodes
 * that their connectors changed. The ends are worked out from the neighbouring vertices wherever a
 * rake bar is met.
 */
#include "diagram/components/class/rakeconnector.h"

#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/class/rakenode.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/grtext.h"

namespace pim {

namespace {

void tellConnectorsChanged(EditorComponent *component)
{
    if (auto *node = rttiCast<EditorNode>(component)) node->connectorsChanged();
}

}  // namespace

RakeConnector::~RakeConnector()
{
    if (GrText *text = ownText()) {
        // The text is taken off the line before it is deleted, so the line keeps no pointer to it.
        line()->setLabel(nullptr);
        delete text;
    }
}

void *RakeConnector::castTo(const std::type_info &type)
{
    return castToSelfOr<RakeConnector, EditorConnector>(this, type);
}

GrText *RakeConnector::ownText() const
{
    GrText *text = line()->label();
    return text && !dynamic_cast<EditorLabel *>(text) ? text : nullptr;
}

void RakeConnector::show()
{
    // The base call comes first because a bar measures only connectors whose shown() is already
    // true; hide() keeps the same order.
    EditorConnector::show();
    tellEnds();
}

void RakeConnector::hide()
{
    EditorConnector::hide();
    tellEnds();
}

void RakeConnector::draw()
{
    EditorConnector::draw();
    if (GrText *text = ownText(); text && shown()) text->draw();
}

void RakeConnector::lineChanged()
{
    // Ends set again where they were (a class laid out to the same box) leave the bars as
    // they are: re-laying would only set every end of theirs again.
    const VtList<FPoint> &points = line()->points();
    if (points.count() >= 2 && told_ && *points.first() == toldStart_ && *points.last() == toldEnd_) return;
    tellEnds();
}

void RakeConnector::tellEnds()
{
    const VtList<FPoint> &points = line()->points();
    // The ends are stored before anyone is told: a bar's re-lay can come back into lineChanged,
    // which then finds them unchanged and stops.
    told_ = points.count() >= 2;
    if (told_) {
        toldStart_ = *points.first();
        toldEnd_ = *points.last();
    }
    tellConnectorsChanged(fromComponent());
    tellConnectorsChanged(toComponent());
}

FPoint RakeConnector::startPoint()
{
    const EditorSegment *first = firstSegment();
    if (!first || !fromRake_(fromComponent())) return EditorConnector::startPoint();
    // With the first segment ending at x 40 and an ordinary start of (55, 100), the start becomes
    // (40, 100) and the segment is vertical.
    return FPoint(first->endPoint().x, EditorConnector::startPoint().y);
}

FPoint RakeConnector::endPoint()
{
    const EditorSegment *last = lastSegment();
    if (!last || !toRake_(toComponent())) return EditorConnector::endPoint();
    return FPoint(last->vertex().x, EditorConnector::endPoint().y);
}

void RakeConnector::connectFrom(EditorComponent *component, const FPoint &point)
{
    // Read before the base call replaces it: tellEnds reaches only the current ends, so the
    // component left behind is told separately.
    EditorComponent *before = fromComponent();
    EditorConnector::connectFrom(component, point);
    tellEnds();
    if (before && before != component) tellConnectorsChanged(before);
}

}  // namespace pim
