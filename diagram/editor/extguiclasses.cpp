#include "diagram/editor/extguiclasses.h"

#include "diagram/editor/tcldrareapopupmenu.h"
#include "diagram/editor/tcldrawingarea.h"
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
    {"EditorArea", nullptr},
    {"CADArea", nullptr},
    {"CCDArea", nullptr},
    {"CODArea", nullptr},
    {"DFDArea", nullptr},
    {"ETDArea", nullptr},
    {"MGDArea", nullptr},
    {"STDArea", nullptr},
    {"UCDArea", nullptr},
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
