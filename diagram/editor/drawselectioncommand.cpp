#include "diagram/editor/drawselectioncommand.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/diagramplaces.h"
#include "diagram/editor/editorarea.h"

namespace pim {

int DrawSelectionCommand::draw(GrDevice *device)
{
    CompCollection *collection = area_->collection();
    if (!collection || !device) return 0;
    const DiagramPlaces before(collection);
    collection->layoutAll();
    GrDevice *own = collection->device();
    switchDevice(*collection, device);
    IdentSet<EditorComponent> drawn(2);
    for (EditorComponent *node : collection->selectedNodes()) {
        drawn.insert(node);
        node->draw();
    }
    for (EditorConnector *connector : collection->selectedConnectors()) drawConnector(connector, drawn);
    for (EditorComponent *node : collection->selectedConnectedNodes()) node->draw();
    while (drawConnectorsBetween(*collection, drawn)) {}
    switchDevice(*collection, own);
    // A layout may grow nodes that fit their labels and the connector ends on them (the
    // device's text metrics differ, and a span is reached with a margin), and the ends follow;
    // no layout shrinks them back. A copy or print leaves the diagram as the user sees it.
    before.restore();
    return 0;
}

void DrawSelectionCommand::switchDevice(CompCollection &collection, GrDevice *device)
{
    GrDevice *window = area_;
    collection.setDevice(device);
    window->suspendDrawing();
    if (device && device != window) device->suspendDrawing();
    collection.layoutAll();
    window->resumeDrawing();
    if (device && device != window) device->resumeDrawing();
}

void DrawSelectionCommand::drawConnector(EditorConnector *connector, IdentSet<EditorComponent> &drawn)
{
    drawn.insert(connector);
    for (EditorSegment *segment : connector->shownSegments()) drawn.insert(segment);
    connector->draw();
}

bool DrawSelectionCommand::drawConnectorsBetween(CompCollection &collection, IdentSet<EditorComponent> &drawn)
{
    bool added = false;
    for (FIConnector *record : collection.connectors()) {
        auto *connector = dynamic_cast<EditorConnector *>(record);
        if (!connector || !connector->shown() || drawn.contains(connector)) continue;
        EditorComponent *from = connector->fromComponent();
        EditorComponent *to = connector->toComponent();
        if (!from || !to || !drawn.contains(from) || !drawn.contains(to)) continue;
        drawConnector(connector, drawn);
        added = true;
    }
    return added;
}

}  // namespace pim
