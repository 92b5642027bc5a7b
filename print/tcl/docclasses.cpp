/*
 * Registers both classes through their own registerClass, the component before the structure.
 */
#include "print/tcl/docclasses.h"

#include "print/tcl/tcldoccomponent.h"
#include "print/tcl/tcldocstructure.h"

namespace pim {

void registerDocClasses()
{
    TclDocComponent::registerClass();
    TclDocStructure::registerClass();
}

}  // namespace pim
