/*
 * Registers the Tcl classes of the two record kinds before that of the information whose factories
 * make them.
 */
#include "diagram/image/properties/propinfoclasses.h"

#include "diagram/image/properties/tclpipropinfo.h"
#include "diagram/image/properties/tclpiproperty.h"
#include "diagram/image/properties/tclpipropitemref.h"

namespace pim {

void registerPropInfoClasses()
{
    TclPIProperty::registerClass();
    TclPIPropItemRef::registerClass();
    TclPIPropInfo::registerClass();
}

}  // namespace pim
