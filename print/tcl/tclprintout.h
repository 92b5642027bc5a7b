#pragma once

// The abstract Tcl classes "PrintOut" {Object} and "DiagramPrintOut" {PrintOut}, whose members
// work on any object that is such a print-out underneath: the page settings (landscape,
// autoScale, scale, horNumPages, verNumPages, currentPageNo read-only, title, margin, doInfoBox,
// infoBoxSize, infoBoxLocation "TOP", "BOTTOM", "LEFT" or "RIGHT") and the diagram's "diagram".
// "DiagramPrintOut" and "TreePrintOut" declare the method "printInfoBox", whose body a script
// gives («method DiagramPrintOut::printInfoBox {this device} {...}»).

namespace pim {

class DiagramPrintOut;
class GrDevice;
class PrintOut;
class TclObject;

// 210036 for no object of the name, 210037 naming the class for an object of another.
PrintOut *findPrintOut(const char *name);
DiagramPrintOut *findDiagramPrintOut(const char *name);

// The info box of a page drawn by the print-out's printInfoBox body on a "GrDevice" object of
// the device, which goes afterwards. A missing body, a failing one or a failing self-promotion
// is a background error; the page is printed all the same.
void drawInfoBoxByScript(TclObject &printOut, GrDevice &device);

void registerPrintOutClass();
void registerDiagramPrintOutClass();

}  // namespace pim
