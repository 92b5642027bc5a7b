/*
 * Registers the property information's Tcl classes, those of the records before the class that
 * makes them.
 */
#include "diagram/image/propinfoclasses.h"

#include "diagram/image/tclpipropinfo.h"
#include "diagram/image/tclpiproperty.h"
#include "diagram/image/tclpipropitemref.h"

namespace pim {

void registerPropInfoClasses()
{
    TclPIProperty::registerClass();
    TclPIPropItemRef::registerClass();
    TclPIPropInfo::registerClass();
}

}  // namespace pim
