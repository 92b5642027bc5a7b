#pragma once

// The Tcl classes of the customised menu classes, which the menu handler makes by class name
// from the "mnu" files and scripts may make too; each is its toolkit class with the holder of
// its customisation entry, named by its dotted path:
//
//     CustMenuBarButton new .main.mb.edit      (parent: a menu bar; member "helpButton")
//     CustMenu new .main.mb.edit.menu          (parent: a CustMenuBarButton or CustCascadeButton)
//     CustMenuPushButton new .main.mb.edit.menu.undo       (parent: a CustMenu; "activated")
//     CustMenuRadioButton new .main.mb.view.menu.large .main.mb.view.menu.size
//
// The push, check and radio buttons are also "CustMenuEntry" objects (the enabling rules).

#include "customize/menus/custcascadebutton.h"
#include "customize/menus/custmenu.h"
#include "customize/menus/custmenuarbiter.h"
#include "customize/menus/custmenubarbutton.h"
#include "customize/menus/custmenucheckbutton.h"
#include "customize/menus/custmenupushbutton.h"
#include "customize/menus/custmenuradiobutton.h"
#include "customize/menus/custmenuseparator.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

using TclCustMenuBarButton = TclBinding<CustMenuBarButton>;
using TclCustMenu = TclBinding<CustMenu>;
using TclCustCascadeButton = TclBinding<CustCascadeButton>;
using TclCustMenuSeparator = TclBinding<CustMenuSeparator>;

class TclCustMenuPushButton : public TclBinding<CustMenuPushButton> {
public:
    using TclBinding::TclBinding;
    void activated() override;
};

class TclCustMenuCheckButton : public TclBinding<CustMenuCheckButton> {
public:
    using TclBinding::TclBinding;
    void stateChanged() override;
};

// The group hears of the choice first.
class TclCustMenuRadioButton : public TclBinding<CustMenuRadioButton> {
public:
    using TclBinding::TclBinding;
    void stateChanged() override;
};

class TclCustMenuArbiter : public TclBinding<CustMenuArbiter> {
public:
    using TclBinding::TclBinding;
    void currentButtonChanged() override;
};

// The parent lookups of the creators: 210036, or 210037 naming the class.
CustMenu *getCustMenu(const char *name);
CustMenuArbiter *getCustMenuArbiter(const char *name);

void registerCustMenuBarButtonClass();
void registerCustMenuClass();
void registerCustCascadeButtonClass();
void registerCustMenuPushButtonClass();
void registerCustMenuCheckButtonClass();
void registerCustMenuRadioButtonClass();
void registerCustMenuSeparatorClass();
void registerCustMenuArbiterClass();

}  // namespace pim
