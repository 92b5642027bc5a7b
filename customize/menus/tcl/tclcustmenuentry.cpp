/*
 * Describes to Tcl the enabling rules of menu entries and the menu entry object that a script can
 * make itself. The member tables pair each attribute name with a getter and a setter of the C++
 * class, so a script reads and writes the same fields that the menu handler uses. CustMenuEntry
 * can only be inherited from, while CustMenuObject has a creator.
 */
#include "customize/menus/tcl/tclcustmenuentry.h"

#include "customize/menus/custmenuentry.h"
#include "customize/tcl/specmembers.h"
#include "tclobj/objects/tclmembers.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"

namespace pim {

// Null until registerCustMenuObjectClass() has run.
TclClass *TclCustMenuObject::tclClass = nullptr;

namespace {

using E = CustMenuEntry;

// The lists of names read as Tcl lists: a value that is no list fails with 210048 and Tcl's text.
const TclMethodEntry entryMembers[] = {
    {"checkOn", attributeMember<E, &E::checkOnWord, &E::setCheckOn>},
    {"selTypes", attributeMember<E, &E::selTypes, &E::setSelTypes>},
    {"selIsATypes", attributeMember<E, &E::selIsATypes, &E::setSelIsATypes>},
    {"selCount", attributeMember<E, &E::selCountWord, &E::setSelCount>},
    {"enableScript", attributeMember<E, &E::enableScript, &E::setEnableScript>},
    {"operations", attributeMember<E, &E::operationWords, &E::setOperations>},
    {nullptr, nullptr},
};

// The two flags take a boolean word and answer an integer; the other three are plain strings,
// stored by the setters without any check that such a sibling or arbiter exists.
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

// The Tcl name is generated from the class name and is not the dotted menu path that serves as the
// entry's key.
TclCustMenuObject::TclCustMenuObject(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

// Called in this body because both bases are still whole here; afterwards TclObject is destroyed
// first, then CustMenuObject.
TclCustMenuObject::~TclCustMenuObject()
{
    callDestructor();
}

// The calls to the bases are qualified because an unqualified one would be virtual and come
// straight back here.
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
