#include "customize/menus/tcl/tclcustmenuentry.h"

#include "customize/menus/custmenuentry.h"
#include "customize/tcl/specmembers.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"

namespace pim {

TclClass *TclCustMenuObject::tclClass = nullptr;

namespace {

// A word member: reads back its word, writes through the entry's setter.
template <const char *(CustMenuEntry::*get)() const, void (CustMenuEntry::*set)(const char *)>
int wordMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    CustMenuEntry *found = receiverOf<CustMenuEntry>(object);
    if (!found) return TCL_ERROR;
    CustMenuEntry &entry = *found;
    if (argc == 2)
        setTclResult((entry.*get)());
    else
        (entry.*set)(argv[2]);
    return memberStatus();
}

// A list of names: each name a list element when read; a value that is no list fails with the
// interpreter's error.
template <const std::vector<String> &(CustMenuEntry::*get)() const,
          void (CustMenuEntry::*set)(const std::vector<String> &)>
int namesMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    CustMenuEntry *found = receiverOf<CustMenuEntry>(object);
    if (!found) return TCL_ERROR;
    CustMenuEntry &entry = *found;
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

template <String (CustMenuEntry::*get)() const, void (CustMenuEntry::*set)(const String &)>
int textMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    CustMenuEntry *found = receiverOf<CustMenuEntry>(object);
    if (!found) return TCL_ERROR;
    CustMenuEntry &entry = *found;
    if (argc == 2)
        setTclResult((entry.*get)());
    else
        (entry.*set)(String(argv[2]));
    return memberStatus();
}

int enableScript(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    CustMenuEntry *found = receiverOf<CustMenuEntry>(object);
    if (!found) return TCL_ERROR;
    CustMenuEntry &entry = *found;
    if (argc == 2)
        setTclResult(entry.enableScript());
    else
        entry.setEnableScript(String(argv[2]));
    return memberStatus();
}

const TclMethodEntry entryMembers[] = {
    {"checkOn", wordMember<&CustMenuEntry::checkOnWord, &CustMenuEntry::setCheckOn>},
    {"selTypes", namesMember<&CustMenuEntry::selTypes, &CustMenuEntry::setSelTypes>},
    {"selIsATypes", namesMember<&CustMenuEntry::selIsATypes, &CustMenuEntry::setSelIsATypes>},
    {"selCount", wordMember<&CustMenuEntry::selCountWord, &CustMenuEntry::setSelCount>},
    {"enableScript", enableScript},
    {"operations", textMember<&CustMenuEntry::operationWords, &CustMenuEntry::setOperations>},
    {nullptr, nullptr},
};

const TclMethodEntry objectMembers[] = {
    {"inToolBar",
     attributeMember<CustMenuObject, &CustMenuObject::inToolBar, &CustMenuObject::setInToolBar, BoolWord, IntResult>},
    {"inPopUpMenu", attributeMember<CustMenuObject, &CustMenuObject::inPopUpMenu, &CustMenuObject::setInPopUpMenu,
                                    BoolWord, IntResult>},
    {"arbiter", attributeMember<CustMenuObject, &CustMenuObject::arbiter, &CustMenuObject::setArbiter>},
    {"predecessor", attributeMember<CustMenuObject, &CustMenuObject::predecessor, &CustMenuObject::setPredecessor>},
    {"ancestor", attributeMember<CustMenuObject, &CustMenuObject::ancestor, &CustMenuObject::setAncestor>},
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
    if (isClass<TclCustMenuObject>(type)) return this;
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
