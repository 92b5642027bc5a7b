/*
 * Compares the Q5_diagram_look setting with a look's name at each call; without a setting, both
 * functions answer false.
 */
#include "diagram/components/framework/diagramlook.h"

#include "foundation/configuration/q5environment.h"

namespace pim {

namespace {

bool lookIs(const char *look)
{
    const Q5Var *setting = Q5Environment::current()->find("Q5_diagram_look");
    return setting && setting->value() == look;
}

}  // namespace

bool isUmlLook()
{
    return lookIs("UML");
}

bool isOmtLook()
{
    return lookIs("OMT");
}

}  // namespace pim
