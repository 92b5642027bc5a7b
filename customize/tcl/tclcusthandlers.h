#pragma once

// The Tcl classes "CustObjHandler" («CustObjHandler new <ModuleHandler>») and
// "CustViewHandler" («CustViewHandler new <kind> <ModuleHandler>»): each reads its files while
// it is made and follows the client context on "setCurrentContext".

#include "customize/custobjhandler.h"
#include "customize/custviewhandler.h"
#include "tclobj/tclobject.h"

namespace pim {

class TclCustObjHandler : public CustObjHandler, public TclObject {
public:
    TclCustObjHandler(TclClass *cls, ModuleHandler *modules);
    ~TclCustObjHandler() override;

    void *castTo(const std::type_info &type) override;

    static TclClass *tclClass;
    static void registerClass();
};

class TclCustViewHandler : public CustViewHandler, public TclObject {
public:
    TclCustViewHandler(TclClass *cls, const char *kind, ModuleHandler *modules);
    ~TclCustViewHandler() override;

    void *castTo(const std::type_info &type) override;

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
