#pragma once

// The abstract Tcl class "DrawingArea" {DlgElement}: what every drawing area offers scripts
// (pan, zoom, grid step, colours, focus policy, accepted transfer formats, visible size, blocking
// of drawing), on every Tcl object that is a drawing area.

namespace pim {

class MsDrawingArea;

// The object of that name as a drawing area: 210036 when there is none, 210037 naming
// "DrawingArea" when it is of another class.
MsDrawingArea *findDrawingArea(const char *name);

void registerDrawingAreaClass();

}  // namespace pim
