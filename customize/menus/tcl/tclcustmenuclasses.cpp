/*
 * Makes the customised menu widgets available to Tcl as classes and turns their C++ callbacks into
 * script events. Each register function joins a creator, which looks up the parent by its path and
 * builds the bound widget, with the tables of superclasses, members and events above it. When the
 * toolkit calls activated(), stateChanged() or currentButtonChanged() on a bound widget, the
 * override here fires the event of that name. Parents have to exist before their children, since
 * the creators find them by name.
 */
#include "customize/menus/tcl/tclcustmenuclasses.h"

#include "customize/tcl/specmembers.h"
#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/menus/menucreators.h"
#include "gui/tcl/menus/tclmenubar.h"
#include "tclobj/objects/tclerror.h"

namespace pim {

namespace {

const TclMethodEntry barButtonMembers[] = {
    {"helpButton", member<CustMenuBarButton, &CustMenuBarButton::setHelpButton, NoResult, BoolWord>},
    {nullptr, nullptr},
};

const char *barButtonSupers[] = {"MenuBarButton", nullptr};
const char *menuSupers[] = {"Menu", nullptr};
const char *cascadeSupers[] = {"CascadeButton", nullptr};
// CustMenuEntry is listed beside the toolkit class for the push, check and radio buttons, which
// brings in the enabling members such as "selTypes" and "enableScript". The other classes here
// have no such rules and name only their toolkit class.
const char *pushButtonSupers[] = {"CustMenuEntry", "MenuPushButton", nullptr};
const char *checkButtonSupers[] = {"MenuCheckButton", "CustMenuEntry", nullptr};
const char *radioButtonSupers[] = {"CustMenuEntry", "MenuRadioButton", nullptr};
const char *separatorSupers[] = {"MenuSeparator", nullptr};
const char *arbiterSupers[] = {"MenuArbiter", nullptr};

// The words in these null-ended lists are the ones passed to fireGuiEvent() below; the two have to
// be changed together.
const char *activatedEvents[] = {"activated", nullptr};
const char *stateEvents[] = {"stateChanged", nullptr};
const char *arbiterEvents[] = {"currentButtonChanged", nullptr};

}  // namespace

void TclCustMenuPushButton::activated()
{
    fireGuiEvent(this, "activated");
}

void TclCustMenuCheckButton::stateChanged()
{
    fireGuiEvent(this, "stateChanged");
}

void TclCustMenuRadioButton::stateChanged()
{
    // The group's event comes first; its script may delete this button.
    MsMenuRadioButton::stateChanged();
    if (TclObject::isLive(this)) fireGuiEvent(this, "stateChanged");
}

void TclCustMenuArbiter::currentButtonChanged()
{
    MsMenuArbiter::currentButtonChanged();
    fireGuiEvent(this, "currentButtonChanged");
}

// Given to the creators as a template argument, so this is the step that turns the parent's path
// into a menu and refuses an object of another class.
CustMenu *getCustMenu(const char *name)
{
    return castGuiObject<CustMenu>(name, "CustMenu");
}

CustMenuArbiter *getCustMenuArbiter(const char *name)
{
    return castGuiObject<CustMenuArbiter>(name, "CustMenuArbiter");
}

// The fields are the class name, creator, superclasses, own members, events and destroy function;
// a null stands for no own members or no events.
void registerCustMenuBarButtonClass()
{
    registerGuiClass({"CustMenuBarButton", childCreator<TclCustMenuBarButton, MsMenuBar, getMenuBar>, barButtonSupers,
                      barButtonMembers, nullptr, destroyGuiObject});
}

// A menu can hang from two kinds of button, so this creator is given both owner classes instead of
// one parent class with its lookup function.
void registerCustMenuClass()
{
    registerGuiClass({"CustMenu", ownedMenuCreator<TclCustMenu, CustMenuBarButton, CustCascadeButton>, menuSupers,
                      nullptr, nullptr, destroyGuiObject});
}

void registerCustCascadeButtonClass()
{
    registerGuiClass({"CustCascadeButton", childCreator<TclCustCascadeButton, CustMenu, getCustMenu>, cascadeSupers,
                      nullptr, nullptr, destroyGuiObject});
}

void registerCustMenuPushButtonClass()
{
    registerGuiClass({"CustMenuPushButton", childCreator<TclCustMenuPushButton, CustMenu, getCustMenu>,
                      pushButtonSupers, nullptr, activatedEvents, destroyGuiObject});
}

void registerCustMenuCheckButtonClass()
{
    registerGuiClass({"CustMenuCheckButton", childCreator<TclCustMenuCheckButton, CustMenu, getCustMenu>,
                      checkButtonSupers, nullptr, stateEvents, destroyGuiObject});
}

// This creator needs the group as well as the menu, so the arbiter has to be made before its
// buttons. CustMenuObject::createObject() supplies its path as the fourth word.
void registerCustMenuRadioButtonClass()
{
    registerGuiClass(
        {"CustMenuRadioButton",
         groupedButtonCreator<TclCustMenuRadioButton, CustMenu, getCustMenu, CustMenuArbiter, getCustMenuArbiter>,
         radioButtonSupers, nullptr, stateEvents, destroyGuiObject});
}

void registerCustMenuSeparatorClass()
{
    registerGuiClass({"CustMenuSeparator", childCreator<TclCustMenuSeparator, CustMenu, getCustMenu>, separatorSupers,
                      nullptr, nullptr, destroyGuiObject});
}

void registerCustMenuArbiterClass()
{
    registerGuiClass({"CustMenuArbiter", childCreator<TclCustMenuArbiter, CustMenu, getCustMenu>, arbiterSupers,
                      nullptr, arbiterEvents, destroyGuiObject});
}

}  // namespace pim
