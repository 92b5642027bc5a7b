#pragma once

// The Tcl class "CustObjectSpec": one attribute per field. The handlers make one for each winning
// entry and own it ("delete" fails while it holds its entry); one a script makes holds nothing.

#include "customize/views/custobjectspec.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclCustObjectSpec : public CustObjectSpec, public TclObject {
public:
    explicit TclCustObjectSpec(TclClass *cls);
    ~TclCustObjectSpec() override;

    void *castTo(const std::type_info &type) override;
    int deleteFromScript() override;

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
