/*
 * Hands its collection a pointer to thickPen_, which is destroyed before the base class, so the
 * destructor drops the collection first.
 */
#include "print/printouts/stdprintout.h"

#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/state/stdcompcollection.h"

namespace pim {

STDPrintOut::STDPrintOut() : thickPen_(0, 3, Color(0, 0, 0))
{
    setCollection(std::make_unique<STDCompCollection>(resources(), &thickPen_));
    initSTDKnowledge();
}

STDPrintOut::~STDPrintOut()
{
    setCollection(nullptr);
}

}  // namespace pim
