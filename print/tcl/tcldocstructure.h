#pragma once

// The Tcl class "DocStructure": a document outline as a script sees it. Every section it loads
// is a "DocComponent" object of its own, named "@DocComponent<serial>&" and self-promoted, so
// that scripts can promote the sections they load. Members "diagram", "load" and "edit" (with a
// matrix object's name), "save", "quit", "findComponent", "firstComponent", "lastComponent".
// Deleting the object deletes its sections and their commands.
//
//     DocStructure new <name>

#include "print/docstructure.h"
#include "tclobj/tclobject.h"

namespace pim {

class TclDocStructure : public DocStructure, public TclObject {
public:
    TclDocStructure(TclClass *cls, const char *name);
    // The Tcl destructor, then the sections while the structure is whole.
    ~TclDocStructure() override;
    void *castTo(const std::type_info &type) override;
    FIRow *newRow(const Row &row, int copy) override;

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
