/*
 * Declares the abstract Tcl classes that the concrete print-outs inherit from, and connects a
 * page's info box to script code. The member tables address the PrintOut and DiagramPrintOut parts
 * of an object, so they serve the kinds derived from these. While a page prints,
 * drawInfoBoxByScript wraps the device in a temporary Tcl object, calls the print-out's
 * printInfoBox with its name and reports failures in the background.
 */
#include "print/tcl/tclprintout.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/scripting/tclobjectmembers.h"
#include "print/printouts/diagramprintout.h"
#include "print/tcl/tclgrdevice.h"
#include "tclobj/objects/livenesssnapshot.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"

namespace pim {

namespace {

constexpr char printOutClass[] = "PrintOut";
constexpr char diagramPrintOutClass[] = "DiagramPrintOut";
constexpr char graphClass[] = "Graph";
// The order counts in both directions: NamedWord turns a word into its position and SideResult
// turns it back, so "LEFT" is stored as 2 and read as "LEFT".
constexpr const char *sides[] = {"TOP", "BOTTOM", "LEFT", "RIGHT"};

// Any stored value past the four reads as the last side.
struct SideResult {
    // 2 gives "LEFT", while 3, 7 and -1 all give "RIGHT"; the index thus never leaves the array.
    static void write(TclObject *, int side) { setTclResult(sides[side >= 0 && side < 3 ? side : 3]); }
};

// Flags read as "%d" and set from a Tcl boolean.
using FlagWord = BoolWord;

const TclMethodEntry printOutMembers[] = {
    {"landscape", attributeMember<PrintOut, &PrintOut::landscape, &PrintOut::setLandscape, FlagWord, IntResult>},
    {"autoScale", attributeMember<PrintOut, &PrintOut::autoScale, &PrintOut::setAutoScale, FlagWord, IntResult>},
    {"scale", attributeMember<PrintOut, &PrintOut::scale, &PrintOut::setScale>},
    {"horNumPages", attributeMember<PrintOut, &PrintOut::horNumPages, &PrintOut::setHorNumPages>},
    {"verNumPages", attributeMember<PrintOut, &PrintOut::verNumPages, &PrintOut::setVerNumPages>},
    {"currentPageNo", member<PrintOut, &PrintOut::currentPageNo, IntResult>},
    {"title", attributeMember<PrintOut, &PrintOut::title, &PrintOut::setTitle>},
    {"margin", attributeMember<PrintOut, &PrintOut::margin, &PrintOut::setMargin>},
    {"doInfoBox", attributeMember<PrintOut, &PrintOut::doInfoBox, &PrintOut::setDoInfoBox, FlagWord, IntResult>},
    {"infoBoxSize", attributeMember<PrintOut, &PrintOut::infoBoxSize, &PrintOut::setInfoBoxSize>},
    {"infoBoxLocation", attributeMember<PrintOut, &PrintOut::infoBoxLocation, &PrintOut::setInfoBoxLocation,
                                        NamedWord<sides>, SideResult>},
    {nullptr, nullptr},
};

const TclMethodEntry diagramMembers[] = {
    {"diagram", attributeMember<DiagramPrintOut, &DiagramPrintOut::diagram, &DiagramPrintOut::setDiagram,
                                ObjectWord<Graph>, ObjectResult<graphClass>>},
    {nullptr, nullptr},
};

const char *printOutSupers[] = {"Object", nullptr};
const char *diagramSupers[] = {"PrintOut", nullptr};

}  // namespace

PrintOut *findPrintOut(const char *name)
{
    PrintOut *found = nullptr;
    // Any answer but 0 means that no fitting object was found, and callers get null.
    return findOwnObject<PrintOut, printOutClass>(name, found) == 0 ? found : nullptr;
}

DiagramPrintOut *findDiagramPrintOut(const char *name)
{
    DiagramPrintOut *found = nullptr;
    return findOwnObject<DiagramPrintOut, diagramPrintOutClass>(name, found) == 0 ? found : nullptr;
}

void drawInfoBoxByScript(TclObject &printOut, GrDevice &device)
{
    auto *box = new TclGrDevice(device);  // deleted below, unless the script deleted it
    // Taken before any script runs, since both the promoter and the printInfoBox body may delete
    // the box.
    const ObjectWatch watch(box);
    int code = box->selfPromote();
    if (code == 0) {
        const char *arguments[] = {box->getName()};
        // The one argument is the box's name, the «device» of the script's body; the print-out
        // itself is its «this».
        code = printOut.getClass()->callMethod(&printOut, "printInfoBox", 1, arguments, 1);
    }
    if (code != TCL_OK) {
        // Messages pending in the handler go through returnTclError first; without any, the
        // failure is reported directly. Nothing is returned to the caller, so the page goes on.
        if (ExceptionHandler::current()->count() > 0) returnTclError();
        reportBackgroundError();
    }
    // A box the script has already deleted must not be destroyed a second time.
    if (watch.alive()) box->destroy();
}

void registerPrintOutClass()
{
    new TclClass(printOutClass, abstractCreator, printOutSupers, printOutMembers, nullptr);
}

void registerDiagramPrintOutClass()
{
    auto *cls = new TclClass(diagramPrintOutClass, abstractCreator, diagramSupers, diagramMembers, nullptr);
    // Declared here and not on PrintOut, so a class derived directly from PrintOut, such as
    // TreePrintOut, has to add the method itself.
    cls->addMethod("printInfoBox", TclClassCB::make<TclMethod>());
}

}  // namespace pim
