/*
 * Gives the print-out a collection built on the base class's resources, then calls
 * initMGDKnowledge.
 */
#include "print/printouts/mgdprintout.h"

#include "diagram/components/simple/mgdcompcollection.h"
#include "diagram/components/knowledge/knowledgebuilders.h"

namespace pim {

MGDPrintOut::MGDPrintOut()
{
    setCollection(std::make_unique<MGDCompCollection>(resources()));
    initMGDKnowledge();
}

}  // namespace pim
