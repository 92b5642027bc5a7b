#pragma once

// The Tcl classes of the eight diagram kinds' editor areas, each {EditorArea}:
//
//     CADArea new .main.c.classes       an area under a GUI parent, named by its dotted path
//
// "CADArea", "CCDArea", "CODArea", "DFDArea", "ETDArea", "MGDArea", "STDArea" and "UCDArea",
// with the events "changed", "doubleClicked" and "possibleOperationsChanged" (tcleditorareaof.h).
// Class diagram areas add "currentStartMultiplicity", "currentEndMultiplicity", "configVersion"
// and "systemVersion", collaboration diagram areas "currentStartStereoType" and
// "currentEndStereoType", use case diagram areas "currentStereoType".

namespace pim {

void registerCADAreaClass();
void registerCCDAreaClass();
void registerCODAreaClass();
void registerDFDAreaClass();
void registerETDAreaClass();
void registerMGDAreaClass();
void registerSTDAreaClass();
void registerUCDAreaClass();

}  // namespace pim
