/*
 * Hands registerGuiClassRows one table that pairs each Tcl class name with the function
 * registering it; a new class needs a row below its superclass, as "EditorArea" stands below
 * "DrawingArea", which it names in its own list of superclasses.
 */
#include "diagram/editor/tcl/extguiclasses.h"

#include "diagram/editor/tcl/extcompitemref.h"
#include "diagram/editor/tcl/extconnector.h"
#include "diagram/editor/tcl/extlabel.h"
#include "diagram/editor/tcl/tcldrareapopupmenu.h"
#include "diagram/editor/tcl/tcldrawingarea.h"
#include "diagram/editor/tcl/tcleditorarea.h"
#include "diagram/editor/tcl/tcleditorareakinds.h"
#include "diagram/editor/tcl/tcltrareanode.h"
#include "diagram/editor/tcl/tcltreearea.h"
#include "gui/tcl/kernel/guiclasses.h"

#include <iterator>

namespace pim {

namespace {

// In registration order, superclasses first.
const GuiClassRow extGuiClasses[] = {
    {"DrAreaPopUpMenu", registerDrAreaPopUpMenuClass},
    {"DrawingArea", registerDrawingAreaClass},
    {"EditorArea", registerEditorAreaClass},
    {"CADArea", registerCADAreaClass},
    {"CCDArea", registerCCDAreaClass},
    {"CODArea", registerCODAreaClass},
    {"DFDArea", registerDFDAreaClass},
    {"ETDArea", registerETDAreaClass},
    {"MGDArea", registerMGDAreaClass},
    {"STDArea", registerSTDAreaClass},
    {"UCDArea", registerUCDAreaClass},
    {"TreeArea", registerTreeAreaClass},
    {"TrAreaNode", registerTrAreaNodeClass},
    {"ExtComponent", registerExtComponentClass},
    {"ExtConnector", registerExtConnectorClass},
    {"ExtLabel", registerExtLabelClass},
    {"ExtCompItemRef", registerExtCompItemRefClass},
};

}  // namespace

void registerExtGuiClasses()
{
    // The count is taken from the array itself, so an added row is passed on with no other change.
    // The table has no null row at its end, unlike the member tables of the classes it registers.
    registerGuiClassRows(extGuiClasses, int(std::size(extGuiClasses)));
}

}  // namespace pim
