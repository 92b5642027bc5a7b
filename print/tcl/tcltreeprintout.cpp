/*
 * Registers the Tcl class for a tree area's print-out, whose creator finds the area by its name
 * and passes it to the print-out's constructor.
 */
#include "print/tcl/tcltreeprintout.h"

#include "diagram/editor/tcl/tcltreearea.h"
#include "print/tcl/tclkindprintout.h"
#include "print/printouts/treeprintout.h"
#include "tclobj/objects/tclerror.h"

namespace pim {

namespace {

const TclMethodEntry members[] = {{nullptr, nullptr}};

const char *supers[] = {"PrintOut", nullptr};

TclObject *create(TclClass *cls, int argc, const char **argv)
{
    if (argc != 3) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    TreeArea *area = findTreeArea(argv[2]);
    if (!area) return nullptr;
    return new TclKindPrintOut<TreePrintOut>(cls, area);
}

}  // namespace

void registerTreePrintOutClass()
{
    auto *cls = new TclClass("TreePrintOut", create, supers, members, nullptr);
    // The superclass is PrintOut, which lacks this method; only DiagramPrintOut's subclasses
    // inherit it.
    cls->addMethod("printInfoBox", TclClassCB::make<TclMethod>());
}

}  // namespace pim
