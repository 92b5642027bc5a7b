#include "customize/menus/tcl/tclcustmenuentry.h"

#include "customize/menus/custmenuentry.h"
#include "customize/tcl/specmembers.h"
#include "tclobj/garbagecollector.h"
#include "tclobj/tclclass.h"

namespace pim {

TclClass *TclCustMenuObject::tclClass = nullptr;

namespace {

using E = CustMenuEntry;

// A word member: reads back its word, writes through the entry's setter.
template <const char *(E::*get)() const, void (E::*set)(const char *)>
int wordMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    E *found = receiverOf<E>(object);
    if (!found) return TCL_ERROR;
    E &entry = *found;
    if (argc == 2)
        setTclResult((entry.*get)());
    else
        (entry.*set)(argv[2]);
    return memberStatus();
}

// A list of names: each name a list element when read; a value that is no list fails with the
// interpreter's error.
template <const std::vector<String> &(E::*get)() const, void (E::*set)(const std::vector<String> &)>
int namesMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    E *found = receiverOf<E>(object);
    if (!found) return TCL_ERROR;
    E &entry = *found;
    if (argc == 2) {
        TextListResult::write(object, (entry.*get)());
        return memberStatus();
    }
    int count = 0;
    const char **elements = nullptr;
    if (Tcl_SplitList(ZlTclGlobs::interp, argv[2], &count, &elements) != TCL_OK) {
        tclErrorToMessages();
        return TCL_ERROR;
    }
    std::vector<String> names(elements, elements + count);
    Tcl_Free(reinterpret_cast<char *>(elements));
    (entry.*set)(names);
    return memberStatus();
}

template <String (E::*get)() const, void (E::*set)(const String &)>
int textMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    E *found = receiverOf<E>(object);
    if (!found) return TCL_ERROR;
    E &entry = *found;
    if (argc == 2)
        setTclResult((entry.*get)());
    else
        (entry.*set)(String(argv[2]));
    return memberStatus();
}

int enableScript(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    E *found = receiverOf<E>(object);
    if (!found) return TCL_ERROR;
    E &entry = *found;
    if (argc == 2)
        setTclResult(entry.enableScript());
    else
        entry.setEnableScript(String(argv[2]));
    return memberStatus();
}

const TclMethodEntry entryMembers[] = {
    {"checkOn", wordMember<&E::checkOnWord, &E::setCheckOn>},
    {"selTypes", namesMember<&E::selTypes, &E::setSelTypes>},
    {"selIsATypes", namesMember<&E::selIsATypes, &E::setSelIsATypes>},
    {"selCount", wordMember<&E::selCountWord, &E::setSelCount>},
    {"enableScript", enableScript},
    {"operations", textMember<&E::operationWords, &E::setOperations>},
    {nullptr, nullptr},
};

using O = CustMenuObject;
const TclMethodEntry objectMembers[] = {
    {"inToolBar", booleanAccessor<O, &O::inToolBar, &O::setInToolBar>},
    {"inPopUpMenu", booleanAccessor<O, &O::inPopUpMenu, &O::setInPopUpMenu>},
    {"arbiter", textAccessor<O, &O::arbiter, &O::setArbiter>},
    {"predecessor", textAccessor<O, &O::predecessor, &O::setPredecessor>},
    {"ancestor", textAccessor<O, &O::ancestor, &O::setAncestor>},
    {nullptr, nullptr},
};

const char *entrySupers[] = {"Object", nullptr};
const char *objectSupers[] = {"CustomizeObject", nullptr};

}  // namespace

TclCustMenuObject::TclCustMenuObject(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclCustMenuObject::~TclCustMenuObject()
{
    callDestructor();
}

void *TclCustMenuObject::castTo(const std::type_info &type)
{
    if (type == typeid(TclCustMenuObject)) return this;
    return uniqueCast(type, CustMenuObject::castTo(type), TclObject::castTo(type));
}

void registerCustMenuEntryClass()
{
    new TclClass("CustMenuEntry", abstractCreator, entrySupers, entryMembers, nullptr);
}

void registerCustMenuObjectClass()
{
    TclCustMenuObject::tclClass =
        new TclClass("CustMenuObject", countedCreator<TclCustMenuObject, 0>, objectSupers, objectMembers, nullptr);
}

}  // namespace pim
