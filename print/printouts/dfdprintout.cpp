/*
 * Builds a DFDCompCollection on the base's resources, hands it to the base to own and initialises
 * the DFD knowledge.
 */
#include "print/printouts/dfdprintout.h"

#include "diagram/components/simple/dfdcompcollection.h"
#include "diagram/components/knowledge/knowledgebuilders.h"

namespace pim {

DFDPrintOut::DFDPrintOut()
{
    setCollection(std::make_unique<DFDCompCollection>(resources()));
    initDFDKnowledge();
}

}  // namespace pim
