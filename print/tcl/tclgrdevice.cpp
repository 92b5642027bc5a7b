/*
 * Lets a script draw on a graphics device through a Tcl object that borrows it. Calls arrive at
 * counted, which checks the number of words, takes the device out of the TclGrDevice and runs a
 * handler; the handler reads its words from argv[2] on and calls the device. registerClass has to
 * come before the first object, because the constructor passes deviceClass on.
 */
#include "print/tcl/tclgrdevice.h"

#include "graphics/devices/grdevice.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"

#include <cstdio>
#include <cstring>

namespace pim {

TclClass *TclGrDevice::deviceClass = nullptr;

namespace {

const char *supers[] = {"GCObject", nullptr};

// The words of a coordinate as a float; false with the interpreter's message raised.
bool readCoordinate(const char *text, float &value)
{
    double read = 0;
    // On failure value stays as it was.
    if (Tcl_GetDouble(ZlTclGlobs::interp, text, &read) != TCL_OK) {
        TclError();
        return false;
    }
    value = float(read);
    return true;
}

void setFloatResult(float value)
{
    // The longest float in "%f" has a sign, 39 digits, the point and 6 decimals: 47 characters,
    // which fit with the closing null.
    char text[64];
    std::snprintf(text, sizeof text, "%f", double(value));
    setTclResult(text);
}

int width(GrDevice &device, const char **)
{
    setFloatResult(device.width());
    return TCL_OK;
}

int height(GrDevice &device, const char **)
{
    setFloatResult(device.height());
    return TCL_OK;
}

int drawLine(GrDevice &device, const char **argv)
{
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Evaluation stops at the first bad word, so one message is raised and nothing is drawn.
    if (!readCoordinate(argv[2], x1) || !readCoordinate(argv[3], y1) || !readCoordinate(argv[4], x2) ||
        !readCoordinate(argv[5], y2))
        return TCL_ERROR;
    device.drawLine(FPoint(x1, y1), FPoint(x2, y2), Pen(0, 0, Color(0, 0, 0)));
    return TCL_OK;
}

int drawString(GrDevice &device, const char **argv)
{
    float x = 0, y = 0;
    if (!readCoordinate(argv[2], x) || !readCoordinate(argv[3], y)) return TCL_ERROR;
    String text(argv[4]);
    device.drawString(FPoint(x, y), SubString(text, Range(0, int(text.length()))), FontSpec(String(argv[5])),
                      Color(0, 0, 0), Color(255, 255, 255));
    return TCL_OK;
}

// Each member takes exactly its words (the object's and the member's names included), else
// 210023 with both names.
template <int Words, int (*Handler)(GrDevice &, const char **)>
int counted(TclObject *self, int argc, const char **argv)
{
    // drawLine, for one, has 2 names and 4 coordinates, hence 6. Handlers rely on this check when
    // they index argv up to Words - 1.
    if (argc != Words) return wrongArgsError(argv[0], argv[1]);
    // The cast relies on this table being given to the GrDevice class alone.
    return Handler(static_cast<TclGrDevice *>(self)->device(), argv);
}

const TclMethodEntry members[] = {
    {"width", counted<2, width>},
    {"height", counted<2, height>},
    {"drawLine", counted<6, drawLine>},
    {"drawString", counted<6, drawString>},
    {nullptr, nullptr},
};

TclObject *noScriptCreator(TclClass *, int, const char **)
{
    return nullptr;
}

}  // namespace

TclGrDevice::TclGrDevice(GrDevice &device) : TclGCObject(deviceClass), device_(device) {}

void TclGrDevice::registerClass()
{
    deviceClass = new TclClass("GrDevice", noScriptCreator, supers, members, nullptr);
}

}  // namespace pim
