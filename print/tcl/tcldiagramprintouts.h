#pragma once

// The Tcl classes of the diagram kinds' print-outs, each {DiagramPrintOut} and made without
// words («CADPrintOut new» answers the new object's name): "CADPrintOut" (with the attributes
// configVersion and systemVersion), "CCDPrintOut", "CODPrintOut", "DFDPrintOut", "ETDPrintOut",
// "MGDPrintOut", "STDPrintOut", "UCDPrintOut".

namespace pim {

void registerCADPrintOutClass();
void registerCCDPrintOutClass();
void registerCODPrintOutClass();
void registerDFDPrintOutClass();
void registerETDPrintOutClass();
void registerMGDPrintOutClass();
void registerSTDPrintOutClass();
void registerUCDPrintOutClass();

}  // namespace pim
