#include "diagram/editor/tcl/tcldrawingarea.h"

#include "gui/drawing/msdrawingarea.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/transfer/tcltransfer.h"
#include "tclobj/tclmessages.h"

#include <cmath>

namespace pim {

namespace {

// The scroll offset in whole pixels, the fraction dropped; a new one moves the scroll bars too.
template <bool across> int panMember(TclObject *object, int argc, const char **argv)
{
    if (argc > 3) return wrongArgsError(argv[0], argv[1]);
    MsDrawingArea *area = receiverOf<MsDrawingArea>(object);
    if (!area) return TCL_ERROR;
    if (argc == 2) {
        IntResult::write(object, long(std::trunc(across ? area->originX() : area->originY())));
        return TCL_OK;
    }
    int offset = 0;
    if (!IntWord::read(argv[2], offset)) return TCL_ERROR;
    across ? area->setPanX(float(offset)) : area->setPanY(float(offset));
    if (area->isSetUp()) area->updateScrollBars();
    return memberStatus();
}

// The smallest zoom that six decimals still show, so that what scale takes it reads back and takes
// again; and as large the other way, beyond which the pan that keeps the centre in view grows out
// of float (and the drawing out of the device's pixels).
constexpr double smallestZoom = 0.000001;
constexpr double largestZoom = 1000000;

// A zoom: a number from smallestZoom to largestZoom (210054 otherwise).
struct ZoomWord {
    using Value = double;
    static bool read(const char *word, double &value)
    {
        if (!DoubleWord::read(word, value)) return false;
        if (value >= smallestZoom && value <= largestZoom) return true;
        ExceptionHandler::current()->raise(ERROR, tclmessages::badValue) << word << "a number from 0.000001 to 1000000";
        return false;
    }
};

const char *supers[] = {"DlgElement", nullptr};

const TclMethodEntry members[] = {
    {"panX", panMember<true>},
    {"panY", panMember<false>},
    {"scale", attributeMember<MsDrawingArea, &MsDrawingArea::zoom, &MsDrawingArea::setScale, ZoomWord, DoubleResult>},
    {"gridSize", attributeMember<MsDrawingArea, &MsDrawingArea::gridDelta, &MsDrawingArea::setGridDelta>},
    {"areaForeground",
     attributeMember<MsDrawingArea, &MsDrawingArea::areaForeground, &MsDrawingArea::setAreaForeground>},
    {"areaBackground",
     attributeMember<MsDrawingArea, &MsDrawingArea::areaBackground, &MsDrawingArea::setAreaBackground>},
    {"pointerFocus", attributeMember<MsDrawingArea, &MsDrawingArea::focusFollowsPointer,
                                     &MsDrawingArea::setPointerFocus, BoolWord, BoolResult>},
    {"destinationSet", destinationSetMember<MsDrawingArea>},
    {"setSize", member<MsDrawingArea, &MsDrawingArea::setSize, ValueResult, IntWord, IntWord>},
    {"blockOutput", member<MsDrawingArea, &MsDrawingArea::blockOutput, NoResult>},
    {"enableOutput", member<MsDrawingArea, &MsDrawingArea::enableOutput, NoResult>},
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
