#pragma once

// The Tcl classes of the context handlers, «CustBrMenuHandler new <kinds> <ModuleHandler>» (and
// "CustCBMenuHandler", "CustEdMenuHandler" alike): each builds the menus of ".main" from the
// "mnu" files of its kinds while it is made, reporting what failed in the background. Deleted
// while one of its calls runs, a handler goes once that call has ended; its menus go with it.

#include "customize/menus/custbrmenuhandler.h"
#include "customize/menus/custcbmenuhandler.h"
#include "customize/menus/custedmenuhandler.h"
#include "customize/tcl/deferreddeletion.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"

#include <vector>

namespace pim {

template <class Handler> class TclContextMenuHandler : public Handler, public TclObject, public DeferredDeletion {
public:
    TclContextMenuHandler(TclClass *cls, std::vector<String> kinds, ModuleHandler *modules)
        : Handler(std::move(kinds), modules), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
    {}
    ~TclContextMenuHandler() override { callDestructor(); }

    void *castTo(const std::type_info &type) override
    {
        if (isClass<TclContextMenuHandler>(type)) return this;
        return uniqueCast(type, Handler::castTo(type), TclObject::castTo(type));
    }
    int deleteFromScript() override { return this->requestDelete(*this); }
};

using TclCustBrMenuHandler = TclContextMenuHandler<CustBrMenuHandler>;
using TclCustCBMenuHandler = TclContextMenuHandler<CustCBMenuHandler>;
using TclCustEdMenuHandler = TclContextMenuHandler<CustEdMenuHandler>;

void registerCustBrMenuHandlerClass();
void registerCustCBMenuHandlerClass();
void registerCustEdMenuHandlerClass();

}  // namespace pim
