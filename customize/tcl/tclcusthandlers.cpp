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

TclObject *createObjHandler(TclClass *cls, int argc, const char **argv)
{
    if (argc != 3) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    ModuleHandler *modules = nullptr;
    if (!ModuleHandlerWord::read(argv[2], modules)) return nullptr;
    return new TclCustObjHandler(cls, modules);
}

TclObject *createViewHandler(TclClass *cls, int argc, const char **argv)
{
    if (argc != 4) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    ModuleHandler *modules = nullptr;
    if (!ModuleHandlerWord::read(argv[3], modules)) return nullptr;
    return new TclCustViewHandler(cls, argv[2], modules);
}

// The 0 or 1 of the handler is the status; the messages it left are the error.
int followContext(CustomizeHandler &handler)
{
    const int failed = handler.setCurrentContext();
    const int status = memberStatus();
    return failed ? TCL_ERROR : status;
}

int levelChangedOf(CustomizeHandler &handler)
{
    if (!handler.moduleHandlerPresent()) return TCL_ERROR;
    return handler.levelChanged() ? TCL_ERROR : memberStatus();
}

template <class Handler> int setCurrentContext(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    const DeferredDeletion::Hold hold(object);
    return followContext(partOf<Handler>(object));
}

template <class Handler> int levelChanged(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    const DeferredDeletion::Hold hold(object);
    return levelChangedOf(partOf<Handler>(object));
}

void setNameResult(TclObject *found)
{
    setTclResult(found ? found->getName() : "");
}

int getObjectSpec(TclObject *object, int argc, const char **argv)
{
    if (argc != 4) return wrongArgsError(argv[0], argv[1]);
    setNameResult(partOf<CustObjHandler>(object).getObjectSpec(String(argv[2]), String(argv[3])));
    return memberStatus();
}

int currentObjectSpecSet(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    setNameListResult(partOf<CustObjHandler>(object).currentSpecs());
    return memberStatus();
}

int getViewSpec(TclObject *object, int argc, const char **argv)
{
    if (argc != 5) return wrongArgsError(argv[0], argv[1]);
    setNameResult(partOf<CustViewHandler>(object).getViewSpec(String(argv[2]), String(argv[3]), String(argv[4])));
    return memberStatus();
}

int adjustViewMenu(TclObject *object, int argc, const char **argv)
{
    if (argc != 4) return wrongArgsError(argv[0], argv[1]);
    const DeferredDeletion::Hold hold(object);
    const int failed = partOf<CustViewHandler>(object).adjustViewMenu(String(argv[2]), String(argv[3]));
    const int status = memberStatus();
    return failed ? TCL_ERROR : status;
}

const TclMethodEntry objMembers[] = {
    {"setCurrentContext", setCurrentContext<CustObjHandler>},
    {"levelChanged", levelChanged<CustObjHandler>},
    {"getObjectSpec", getObjectSpec},
    {"currentObjectSpecSet", currentObjectSpecSet},
    {nullptr, nullptr},
};

const TclMethodEntry viewMembers[] = {
    {"setCurrentContext", setCurrentContext<CustViewHandler>},
    {"levelChanged", levelChanged<CustViewHandler>},
    {"getViewSpec", getViewSpec},
    {"adjustViewMenu", adjustViewMenu},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

}  // namespace

TclCustObjHandler::TclCustObjHandler(TclClass *cls, ModuleHandler *modules)
    : CustObjHandler(modules), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclCustObjHandler::~TclCustObjHandler()
{
    callDestructor();
}

void *TclCustObjHandler::castTo(const std::type_info &type)
{
    if (isClass<TclCustObjHandler>(type)) return this;
    return uniqueCast(type, CustObjHandler::castTo(type), TclObject::castTo(type));
}

void TclCustObjHandler::registerClass()
{
    tclClass = new TclClass("CustObjHandler", createObjHandler, supers, objMembers, nullptr);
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
    tclClass = new TclClass("CustViewHandler", createViewHandler, supers, viewMembers, nullptr);
}

}  // namespace pim
