/*
 * Builds a CCDCompCollection on the base's resources, hands it to the base to own and initialises
 * the CCD knowledge.
 */
#include "print/printouts/ccdprintout.h"

#include "diagram/components/simple/ccdcompcollection.h"
#include "diagram/components/knowledge/knowledgebuilders.h"

namespace pim {

CCDPrintOut::CCDPrintOut()
{
    setCollection(std::make_unique<CCDCompCollection>(resources()));
    initCCDKnowledge();
}

}  // namespace pim
