#include "diagram/editor/tcldrawingarea.h"

#include "gui/drawing/msdrawingarea.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/transfer/tcltransfer.h"
#include "tclobj/tclmessages.h"

#include <cmath>

namespace pim {

namespace {

using DA = MsDrawingArea;

// The scroll offset in whole pixels, the fraction dropped; a new one moves the scroll bars too.
template <bool across> int panMember(TclObject *object, int argc, const char **argv)
{
    DA &area = *toolkitPart<DA>(object);
    if (argc == 2) {
        setTclIntResult(int(std::trunc(across ? area.originX() : area.originY())));
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    int offset = 0;
    if (!TclValue<int>::read(argv[2], offset)) return TCL_ERROR;
    across ? area.setPanX(float(offset)) : area.setPanY(float(offset));
    if (area.isSetUp()) area.updateScrollBars();
    return setterStatus();
}

// The smallest zoom that six decimals still show, so that what scale takes it reads back and takes
// again; and as large the other way, beyond which the pan that keeps the centre in view grows out
// of float (and the drawing out of the device's pixels).
constexpr double smallestZoom = 0.000001;
constexpr double largestZoom = 1000000;

// The zoom with six decimals; a new one must be a number from smallestZoom to largestZoom (210054).
int scaleMember(TclObject *object, int argc, const char **argv)
{
    DA &area = *toolkitPart<DA>(object);
    if (argc == 2) {
        Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_ObjPrintf("%.6f", double(area.zoom())));
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    double zoom = 0;
    if (!TclValue<double>::read(argv[2], zoom)) return TCL_ERROR;
    if (!(zoom >= smallestZoom && zoom <= largestZoom))
        return (TclError(tclmessages::badValue) << argv[2] << "a number from 0.000001 to 1000000").raise();
    area.setScale(float(zoom));
    return setterStatus();
}

int pointerFocusMember(TclObject *object, int argc, const char **argv)
{
    DA &area = *toolkitPart<DA>(object);
    if (argc == 2) {
        TclValue<bool>::write(area.focusFollowsPointer() != 0);
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    bool on = false;
    if (!TclValue<bool>::read(argv[2], on)) return TCL_ERROR;
    area.setPointerFocus(on ? 1 : 0);
    return setterStatus();
}

const char *supers[] = {"DlgElement", nullptr};

const TclMethodEntry members[] = {
    {"panX", panMember<true>},
    {"panY", panMember<false>},
    {"scale", scaleMember},
    {"gridSize", attributeMember<DA, &DA::gridDelta, &DA::setGridDelta>},
    {"areaForeground", attributeMember<DA, &DA::areaForeground, &DA::setAreaForeground>},
    {"areaBackground", attributeMember<DA, &DA::areaBackground, &DA::setAreaBackground>},
    {"pointerFocus", pointerFocusMember},
    {"destinationSet", destinationSetMember<DA>},
    {"setSize", argumentsMember<DA, &DA::setSize, int, int>},
    {"blockOutput", methodMember<DA, &DA::blockOutput>},
    {"enableOutput", methodMember<DA, &DA::enableOutput>},
    {nullptr, nullptr},
};

}  // namespace

MsDrawingArea *findDrawingArea(const char *name)
{
    return castGuiObject<MsDrawingArea>(name, "DrawingArea");
}

void registerDrawingAreaClass()
{
    registerGuiClass({"DrawingArea", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
