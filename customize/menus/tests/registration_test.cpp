// The customisation's classes are registered in the order of their table, each super class
// before its subclasses, the menu rows filled by the toolkit module's part.

#include "customize/menus/tests/menufixture.h"
#include "tclobj/objects/tclclass.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

TEST(RegistrationTest, AllTwentyTwoClassesComeInTheirOrder)
{
    testing::eval("");
    const char *const order[] = {
        "CustBrMenuHandler",   "CustCBMenuHandler",  "CustEdMenuHandler",   "CustObjHandler",    "CustViewHandler",
        "CustCascadeButton",   "CustMenu",           "CustMenuArbiter",     "CustMenuBarButton", "CustMenuEntry",
        "CustMenuCheckButton", "CustMenuPushButton", "CustMenuRadioButton", "CustMenuSeparator", "CustObjectSpec",
        "CustViewSpec",        "CustomizeObject",    "CustObjObject",       "CustViewObject",    "CustMenuObject",
        "ModuleHandler",       "ModuleSpec",
    };
    std::uint64_t previous = 0;
    for (const char *name : order) {
        TclClass *cls = TclClass::find(name, 0);
        ASSERT_NE(cls, nullptr) << name;
        EXPECT_GT(cls->serial(), previous) << name;
        previous = cls->serial();
        for (TclClass *super : cls->supers()) EXPECT_LT(super->serial(), cls->serial()) << name;
    }
}

}  // namespace
}  // namespace pim
