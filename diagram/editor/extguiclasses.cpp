/*
 * Registers the editor's Tcl classes by passing one table of names and register functions to
 * registerGuiClassRows. The order matters, since a class names its superclass by text:
 * ExtConnector names ExtComponent and stands after it. Register functions such as
 * registerExtComponentClass also fill the static tclClass pointer from which snapshots are later
 * made, so registration comes before the first snapshot.
 */
#include "diagram/editor/extguiclasses.h"

#include "diagram/editor/extcompitemref.h"
#include "diagram/editor/extconnector.h"
#include "diagram/editor/extlabel.h"
#include "diagram/editor/tcldrareapopupmenu.h"
#include "diagram/editor/tcldrawingarea.h"
#include "diagram/editor/tcleditorarea.h"
#include "diagram/editor/tcleditorareakinds.h"
#include "diagram/editor/tcltrareanode.h"
#include "diagram/editor/tcltreearea.h"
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
    // The row count follows the table, so a new row needs no change here.
    registerGuiClassRows(extGuiClasses, int(std::size(extGuiClasses)));
}

}  // namespace pim
