/*
 * Gives the print-out a collection built on the base class's resources, then calls
 * initUCDKnowledge.
 */
#include "print/printouts/ucdprintout.h"

#include "diagram/components/simple/ucdcompcollection.h"
#include "diagram/components/knowledge/knowledgebuilders.h"

namespace pim {

UCDPrintOut::UCDPrintOut()
{
    setCollection(std::make_unique<UCDCompCollection>(resources()));
    initUCDKnowledge();
}

}  // namespace pim
