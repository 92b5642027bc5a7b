/*
 * Passes the registrar of each menu class, under its Tcl class name, and the function that fills
 * the view menu to the customisation code. No registrar is called here; only the function pointers
 * are handed over, so this has to happen before the registrations are run.
 */
#include "customize/menus/menuclasses.h"

#include "customize/views/custviewhandler.h"
#include "customize/menus/tcl/tclcustmenuclasses.h"
#include "customize/menus/tcl/tclcustmenuentry.h"
#include "customize/menus/tcl/tclcustmenuhandlers.h"
#include "customize/menus/viewmenufiller.h"
#include "customize/tcl/customizationclasses.h"

namespace pim {

namespace {

struct MenuClassRow {
    const char *name;
    void (*registrar)();
};

// Each name is the same as the one its registrar gives to the Tcl class, so renaming a class means
// changing both places.
const MenuClassRow menuClasses[] = {
    {"CustBrMenuHandler", registerCustBrMenuHandlerClass},
    {"CustCBMenuHandler", registerCustCBMenuHandlerClass},
    {"CustEdMenuHandler", registerCustEdMenuHandlerClass},
    {"CustCascadeButton", registerCustCascadeButtonClass},
    {"CustMenu", registerCustMenuClass},
    {"CustMenuArbiter", registerCustMenuArbiterClass},
    {"CustMenuBarButton", registerCustMenuBarButtonClass},
    {"CustMenuEntry", registerCustMenuEntryClass},
    {"CustMenuCheckButton", registerCustMenuCheckButtonClass},
    {"CustMenuPushButton", registerCustMenuPushButtonClass},
    {"CustMenuRadioButton", registerCustMenuRadioButtonClass},
    {"CustMenuSeparator", registerCustMenuSeparatorClass},
    {"CustMenuObject", registerCustMenuObjectClass},
};

}  // namespace

void installCustomizedMenus()
{
    for (const MenuClassRow &row : menuClasses) setCustomizationClassRegistrar(row.name, row.registrar);
    CustViewHandler::setViewMenuFiller(fillViewMenu);
}

}  // namespace pim
