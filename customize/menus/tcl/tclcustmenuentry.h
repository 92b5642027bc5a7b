#pragma once

// The Tcl classes "CustMenuEntry" (abstract: the enabling rules of the customised push, check
// and radio buttons) and "CustMenuObject" (a "mnu" entry made by a script, «CustMenuObject new»;
// it belongs to no handler).

#include "customize/menus/custmenuobject.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclCustMenuObject : public CustMenuObject, public TclObject {
public:
    explicit TclCustMenuObject(TclClass *cls);
    ~TclCustMenuObject() override;

    void *castTo(const std::type_info &type) override;

    static TclClass *tclClass;
};

void registerCustMenuEntryClass();
void registerCustMenuObjectClass();

}  // namespace pim
