#pragma once

// The Tcl class "DocComponent": one section of a document outline. Members "uiName" and
// "indentation" (read, or set with one word), "moveBefore" and "moveBehind" (with another
// section's name), "next", "previous", "structure". Deleting the object removes its row from
// the outline (saved as a deletion); a section its structure deletes takes its command along.
//
//     DocComponent new <name> <DocStructure object>      a new first section without a name

#include "print/printouts/doccomponent.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclDocComponent : public DocComponent, public TclObject {
public:
    TclDocComponent(TclClass *cls, const char *name, DocStructure *structure);
    // A loaded row, named as objects made without a name are.
    TclDocComponent(TclClass *cls, DocStructure *structure, const Row &row, int copy);
    // The Tcl destructor and the command go first, then the row.
    ~TclDocComponent() override;
    void *castTo(const std::type_info &type) override;
    // Through the structure, which puts it off while it loads.
    int deleteFromScript() override;

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
