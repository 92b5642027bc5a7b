#pragma once

// The Tcl class "InOutTerm": the console terminal, a core class. Its objects have no path
// ("InOutTerm new"); deleting one closes its window at once.

#include "gui/processes/msinoutterm.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclInOutTerm : public MsInOutTerm, public TclObject {
public:
    TclInOutTerm(TclClass *cls, const char *name) : TclObject(cls, name) {}
    ~TclInOutTerm() override;

    void *castTo(const std::type_info &type) override;

    void started() override;
    void finished() override;
    void stopped() override;
    void ready() override;
    void exitPressed() override;
    void reusableChanged() override;

    static void registerInOutTermClass();
};

}  // namespace pim
