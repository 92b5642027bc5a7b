#pragma once

// The Tcl class "DocStructure": a document outline as a script sees it. Every section it loads
// is a "DocComponent" object of its own, named "@DocComponent<serial>&" and self-promoted, so
// that scripts can promote the sections they load. Members "diagram", "load" and "edit" (with a
// matrix object's name), "save", "quit", "findComponent", "firstComponent", "lastComponent".
// Deleting the object deletes its sections and their commands.
//
// While a load or an edit builds the sections (their promoters run then), a script's deletion
// of the outline or of a section takes effect once the load has ended, and "load", "edit" and
// "quit" fail (260020): the load never meets a record that went. A deletion of the outline by
// a section's Tcl destructor takes effect once that section has gone.
//
//     DocStructure new <name>

#include "print/printouts/docstructure.h"
#include "tclobj/objects/livenesssnapshot.h"
#include "tclobj/objects/tclobject.h"

#include <utility>
#include <vector>

namespace pim {

class TclDocStructure : public DocStructure, public TclObject {
public:
    TclDocStructure(TclClass *cls, const char *name);
    // The Tcl destructor, then the sections while the structure is whole.
    ~TclDocStructure() override;
    void *castTo(const std::type_info &type) override;
    FIRow *newRow(const Row &row, int copy) override;
    int loadContents(const Matrix &matrix, int copy) override;
    int deleteFromScript() override;

    // 0, or -1 after 260020 naming the member while the sections are being built.
    int refuseWhileLoading(const char *member);
    // A section's deletion by a script: now, or once the load has ended; the outline's deletion
    // asked meanwhile follows it.
    int deleteSection(TclObject *section);
    // The deletions put off while loading, the sections' first; TCL_ERROR when a Tcl destructor
    // failed.
    int finishDeletions();

    static TclClass *tclClass;
    static void registerClass();

private:
    // The code, after the deletion of the outline that its dying sections asked for, if any.
    int deleteIfAsked(int code);

    int loading_ = 0;
    int sectionsDying_ = 0;
    bool deleteWhenFree_ = false;
    std::vector<std::pair<TclObject *, ObjectWatch>> sectionsToDelete_;
};

}  // namespace pim
