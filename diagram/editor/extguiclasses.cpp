#include "diagram/editor/extguiclasses.h"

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

// In registration order; the classes still to be built have no registrar yet.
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
    {"ExtComponent", nullptr},
    {"ExtConnector", nullptr},
    {"ExtLabel", nullptr},
    {"ExtCompItemRef", nullptr},
};

}  // namespace

void registerExtGuiClasses()
{
    registerGuiClassRows(extGuiClasses, int(std::size(extGuiClasses)));
}

}  // namespace pim
