#pragma once

// The Tcl classes "CustObjHandler" («CustObjHandler new <ModuleHandler>») and
// "CustViewHandler" («CustViewHandler new <kind> <ModuleHandler>»): each reads its files while
// it is made and follows the client context on "setCurrentContext". Deleted while
// one of its calls runs, a handler goes once that call has ended.

#include "customize/views/custobjhandler.h"
#include "customize/views/custviewhandler.h"
#include "customize/tcl/deferreddeletion.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclCustObjHandler : public CustObjHandler, public TclObject, public DeferredDeletion {
public:
    TclCustObjHandler(TclClass *cls, ModuleHandler *modules);
    ~TclCustObjHandler() override;

    void *castTo(const std::type_info &type) override;
    int deleteFromScript() override { return requestDelete(*this); }

    static TclClass *tclClass;
    static void registerClass();
};

class TclCustViewHandler : public CustViewHandler, public TclObject, public DeferredDeletion {
public:
    TclCustViewHandler(TclClass *cls, const char *kind, ModuleHandler *modules);
    ~TclCustViewHandler() override;

    void *castTo(const std::type_info &type) override;
    int deleteFromScript() override { return requestDelete(*this); }

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
