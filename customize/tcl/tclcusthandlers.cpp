/*
 * Binds the two customisation handlers to Tcl, each as one C++ object that is handler, Tcl object
 * and deferred deletion at once. registerClass gives Tcl a creator and a member table; the creator
 * parses the words after "new" and constructs the binding, and the table's entries forward later
 * calls to the handler part. The static tclClass pointers are null until registerClass has run.
 */
#include "customize/tcl/tclcusthandlers.h"

#include "customize/modules/modulehandler.h"
#include "customize/tcl/classnames.h"
#include "customize/tcl/specmembers.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"

namespace pim {

TclClass *TclCustObjHandler::tclClass = nullptr;
TclClass *TclCustViewHandler::tclClass = nullptr;

namespace {

using ModuleHandlerWord = OwnWord<ModuleHandler, customizeclassnames::moduleHandler>;

// The first two members are guarded by a deletion hold inside specmembers.h; the two lookups below
// them run without one. The null pair ends the table.
const TclMethodEntry objMembers[] = {
    {"setCurrentContext", setCurrentContextMember},
    {"levelChanged", levelChangedMember},
    {"getObjectSpec", member<CustObjHandler, &CustObjHandler::getObjectSpec, NameResult, TextWord, TextWord>},
    {"currentObjectSpecSet", member<CustObjHandler, &CustObjHandler::currentSpecs, NameListResult>},
    {nullptr, nullptr},
};

// The view menu's filler runs scripts that may delete the handler.
const TclMethodEntry viewMembers[] = {
    {"setCurrentContext", setCurrentContextMember},
    {"levelChanged", levelChangedMember},
    {"getViewSpec", member<CustViewHandler, &CustViewHandler::getViewSpec, NameResult, TextWord, TextWord, TextWord>},
    {"adjustViewMenu",
     guardedMember<DeferredDeletion::Hold,
                   member<CustViewHandler, &CustViewHandler::adjustViewMenu, StatusResult, TextWord, TextWord>>},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

}  // namespace

TclCustObjHandler::TclCustObjHandler(TclClass *cls, ModuleHandler *modules)
    : CustObjHandler(modules), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

// callDestructor runs in this body, while the handler part and the TclObject part are both still
// whole; base destructors follow it.
TclCustObjHandler::~TclCustObjHandler()
{
    callDestructor();
}

// The result is a bare void pointer, so "this" is right for this very class alone. A base may lie
// at another address, so each base answers for its own types and uniqueCast joins the two answers.
void *TclCustObjHandler::castTo(const std::type_info &type)
{
    if (isClass<TclCustObjHandler>(type)) return this;
    return uniqueCast(type, CustObjHandler::castTo(type), TclObject::castTo(type));
}

void TclCustObjHandler::registerClass()
{
    tclClass =
        new TclClass("CustObjHandler", creator<TclCustObjHandler, ModuleHandlerWord>, supers, objMembers, nullptr);
}

TclCustViewHandler::TclCustViewHandler(TclClass *cls, const char *kind, ModuleHandler *modules)
    : CustViewHandler(kind, modules), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclCustViewHandler::~TclCustViewHandler()
{
    callDestructor();
}

void *TclCustViewHandler::castTo(const std::type_info &type)
{
    if (isClass<TclCustViewHandler>(type)) return this;
    return uniqueCast(type, CustViewHandler::castTo(type), TclObject::castTo(type));
}

void TclCustViewHandler::registerClass()
{
    tclClass = new TclClass("CustViewHandler", creator<TclCustViewHandler, CTextWord, ModuleHandlerWord>, supers,
                            viewMembers, nullptr);
}

}  // namespace pim
