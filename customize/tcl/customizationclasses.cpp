/*
 * Holds the ordered table of customisation classes and runs its registrars. Rows that belong to a
 * higher library start with a null registrar; setCustomizationClassRegistrar fills them, and
 * registerCustomizationClasses then walks the table from top to bottom. Filling must come first,
 * since a row set after the walk is not registered by it.
 */
#include "customize/tcl/customizationclasses.h"

#include "customize/tcl/tclcusthandlers.h"
#include "customize/tcl/tclcustobjectspec.h"
#include "customize/tcl/tclcustomizeobject.h"
#include "customize/tcl/tclcustviewspec.h"
#include "customize/tcl/tclmodules.h"

#include <cstring>

namespace pim {

namespace {

// A null registrar marks a row that keeps its place in the order but is skipped, as "CustMenu" is
// until it is set.
struct CustomizationClassRow {
    const char *name;
    void (*registrar)();
};

// In registration order; the rows of the customised menus are filled by the toolkit module.
CustomizationClassRow customizationClasses[] = {
    {"CustBrMenuHandler", nullptr},
    {"CustCBMenuHandler", nullptr},
    {"CustEdMenuHandler", nullptr},
    {"CustObjHandler", TclCustObjHandler::registerClass},
    {"CustViewHandler", TclCustViewHandler::registerClass},
    {"CustCascadeButton", nullptr},
    {"CustMenu", nullptr},
    {"CustMenuArbiter", nullptr},
    {"CustMenuBarButton", nullptr},
    {"CustMenuEntry", nullptr},
    {"CustMenuCheckButton", nullptr},
    {"CustMenuPushButton", nullptr},
    {"CustMenuRadioButton", nullptr},
    {"CustMenuSeparator", nullptr},
    {"CustObjectSpec", TclCustObjectSpec::registerClass},
    {"CustViewSpec", TclCustViewSpec::registerClass},
    {"CustomizeObject", registerCustomizeObjectClass},
    {"CustObjObject", TclCustObjObject::registerClass},
    {"CustViewObject", TclCustViewObject::registerClass},
    {"CustMenuObject", nullptr},
    {"ModuleHandler", TclModuleHandler::registerClass},
    {"ModuleSpec", TclModuleSpec::registerClass},
};

}  // namespace

bool setCustomizationClassRegistrar(const char *name, void (*registrar)())
{
    for (CustomizationClassRow &row : customizationClasses) {
        if (std::strcmp(row.name, name) != 0) continue;
        row.registrar = registrar;
        return true;
    }
    return false;
}

// Keeps no record of having run, so a second call would invoke each set registrar again.
void registerCustomizationClasses()
{
    for (const CustomizationClassRow &row : customizationClasses)
        if (row.registrar) row.registrar();
}

}  // namespace pim
