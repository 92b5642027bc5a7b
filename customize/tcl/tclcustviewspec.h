#pragma once

// The Tcl class "CustViewSpec": one attribute per field. The handlers make one for each winning
// entry and own it ("delete" fails while it holds its entry); one a script makes holds nothing.

#include "customize/views/custviewspec.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclCustViewSpec : public CustViewSpec, public TclObject {
public:
    explicit TclCustViewSpec(TclClass *cls);
    ~TclCustViewSpec() override;

    void *castTo(const std::type_info &type) override;
    int deleteFromScript() override;

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
