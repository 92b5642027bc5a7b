/*
 * Builds a collection that holds pointers to this object's own underlined style.
 */
#include "print/printouts/codprintout.h"

#include "diagram/components/collaboration/codcompcollection.h"
#include "diagram/components/knowledge/knowledgebuilders.h"

namespace pim {

CODPrintOut::CODPrintOut() : underlined_(underlinedCopy(normalStyle()))
{
    setCollection(std::make_unique<CODCompCollection>(resources(), &underlined_, &underlined_));
    initCODKnowledge();
}

CODPrintOut::~CODPrintOut()
{
    // Members die before the base that owns the collection, so it has to be dropped here.
    setCollection(nullptr);
}

void CODPrintOut::setTextStyle(const FontColor &style)
{
    // Assigned in place, so the address given to the collection stays good.
    underlined_ = underlinedCopy(style);
    DiagramPrintOut::setTextStyle(style);
}

}  // namespace pim
