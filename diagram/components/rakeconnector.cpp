/*
 * Keeps a connector upright where it meets a rake node and tells the nodes at its ends when its
 * line is shown, hidden or changed. It also draws and deletes a text on the line that is no
 * EditorLabel.
 */
#include "diagram/components/rakeconnector.h"

#include "diagram/components/editorlabel.h"
#include "diagram/components/editorsegment.h"
#include "diagram/components/rakenode.h"
#include "graphics/grlabeledline.h"
#include "graphics/grtext.h"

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
        // The line lets go of the text first, so it keeps no pointer to a deleted object.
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
    EditorConnector::show();
    lineChanged();
}

void RakeConnector::hide()
{
    EditorConnector::hide();
    lineChanged();
}

void RakeConnector::draw()
{
    EditorConnector::draw();
    if (GrText *text = ownText(); text && shown()) text->draw();
}

void RakeConnector::lineChanged()
{
    tellConnectorsChanged(fromComponent());
    tellConnectorsChanged(toComponent());
}

FPoint RakeConnector::startPoint()
{
    const EditorSegment *first = firstSegment();
    if (!first || !rttiCast<RakeNode>(fromComponent())) return EditorConnector::startPoint();
    // The start takes the x of the first segment's other end, which makes that segment vertical:
    // with that end at (40, 90) and an ordinary start of (10, 20), the result is (40, 20).
    return FPoint(first->endPoint().x, EditorConnector::startPoint().y);
}

FPoint RakeConnector::endPoint()
{
    const EditorSegment *last = lastSegment();
    if (!last || !rttiCast<RakeNode>(toComponent())) return EditorConnector::endPoint();
    return FPoint(last->vertex().x, EditorConnector::endPoint().y);
}

void RakeConnector::connectFrom(EditorComponent *component, const FPoint &point)
{
    // Read before the base class reconnects, since the component left behind must also learn that
    // it lost a connector.
    EditorComponent *before = fromComponent();
    EditorConnector::connectFrom(component, point);
    if (before && before != component) tellConnectorsChanged(before);
}

}  // namespace pim
