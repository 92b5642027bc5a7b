#pragma once

// Draws the selected part of a diagram on another device (the clipboard's picture, a print):
// the selected nodes, connectors and connected nodes, and every connector whose both ends lie
// on what is drawn, repeated while one more is reached (a connector may end on a segment of
// another). The picture lays out on the device first, so texts take its metrics, and is given
// back its own device, layout and geometry afterwards. No command of the protocol: one call, no undo.

#include "foundation/containers/identset.h"

namespace pim {

class CompCollection;
class EditorArea;
class EditorComponent;
class EditorConnector;
class GrDevice;

class DrawSelectionCommand {
public:
    explicit DrawSelectionCommand(EditorArea *area) : area_(area) {}

    // 0.
    int draw(GrDevice *device);

private:
    // The picture on the device, laid out there, while the area's window and the device wait.
    void switchDevice(CompCollection &collection, GrDevice *device);
    // The connector and its shown segments join the drawn set; then it is drawn.
    static void drawConnector(EditorConnector *connector, IdentSet<EditorComponent> &drawn);
    // One pass over every connector; true when it drew one.
    static bool drawConnectorsBetween(CompCollection &collection, IdentSet<EditorComponent> &drawn);

    EditorArea *area_;  // not owned
};

}  // namespace pim
