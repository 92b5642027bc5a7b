/*
 * Registers the Tcl classes of the knowledge files through three registrars, run in turn: bases,
 * locations, then definitions.
 */
#include "customize/tcl/knowledgeclasses.h"

#include "customize/tcl/tclknowledgebases.h"
#include "customize/tcl/tclknowledgedefinitions.h"
#include "customize/tcl/tclknowledgelocations.h"

namespace pim {

void registerKnowledgeClasses()
{
    registerKnowledgeBaseClasses();
    registerLocationClasses();
    registerDefinitionClasses();
}

}  // namespace pim
