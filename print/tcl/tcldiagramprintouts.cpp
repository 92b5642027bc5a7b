/*
 * Registers a Tcl class for the print-out of each diagram kind, all from the same two templates. A
 * register function picks the C++ kind and the Tcl name; registerKind hands TclClass a creator
 * instantiated for that kind, the shared superclass list and a member table. A script's «new» then
 * reaches create, which answers a TclKindPrintOut joining the kind to a Tcl object. Only the CAD
 * class passes members of its own.
 */
#include "print/tcl/tcldiagramprintouts.h"

#include "orb/scripting/tclobjectmembers.h"
#include "print/printouts/cadprintout.h"
#include "print/printouts/ccdprintout.h"
#include "print/printouts/codprintout.h"
#include "print/printouts/dfdprintout.h"
#include "print/printouts/etdprintout.h"
#include "print/printouts/mgdprintout.h"
#include "print/printouts/stdprintout.h"
#include "print/tcl/tclkindprintout.h"
#include "print/printouts/ucdprintout.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"

namespace pim {

namespace {

constexpr char configVersionClass[] = "ConfigVersion";
constexpr char systemVersionClass[] = "SystemVersion";

// The row of two nulls ends the table, so further attributes go before it.
const TclMethodEntry classDiagramMembers[] = {
    {"configVersion", attributeMember<CADPrintOut, &CADPrintOut::configVersion, &CADPrintOut::setConfigVersion,
                                      ObjectWord<ConfigVersion>, ObjectResult<configVersionClass>>},
    {"systemVersion", attributeMember<CADPrintOut, &CADPrintOut::systemVersion, &CADPrintOut::setSystemVersion,
                                      ObjectWord<SystemVersion>, ObjectResult<systemVersionClass>>},
    {nullptr, nullptr},
};

// A kind without members of its own still gets a table, holding just the end row.
const TclMethodEntry noMembers[] = {{nullptr, nullptr}};

const char *supers[] = {"DiagramPrintOut", nullptr};

// «<class> new»: the words of any other count raise 210023 and make nothing.
template <class Kind> TclObject *create(TclClass *cls, int argc, const char **argv)
{
    // The class name and «new» are counted, so «CADPrintOut new» has argc 2 and «CADPrintOut new
    // x», with 3, is refused.
    if (argc != 2) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    // No further arguments are passed on, so Kind must be default-constructible.
    return new TclKindPrintOut<Kind>(cls);
}

template <class Kind> void registerKind(const char *name, const TclMethodEntry *members = noMembers)
{
    new TclClass(name, create<Kind>, supers, members, nullptr);
}

}  // namespace

void registerCADPrintOutClass()
{
    registerKind<CADPrintOut>("CADPrintOut", classDiagramMembers);
}

void registerCCDPrintOutClass()
{
    registerKind<CCDPrintOut>("CCDPrintOut");
}

void registerCODPrintOutClass()
{
    registerKind<CODPrintOut>("CODPrintOut");
}

void registerDFDPrintOutClass()
{
    registerKind<DFDPrintOut>("DFDPrintOut");
}

void registerETDPrintOutClass()
{
    registerKind<ETDPrintOut>("ETDPrintOut");
}

void registerMGDPrintOutClass()
{
    registerKind<MGDPrintOut>("MGDPrintOut");
}

void registerSTDPrintOutClass()
{
    registerKind<STDPrintOut>("STDPrintOut");
}

void registerUCDPrintOutClass()
{
    registerKind<UCDPrintOut>("UCDPrintOut");
}

}  // namespace pim
