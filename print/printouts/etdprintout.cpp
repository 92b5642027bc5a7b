/*
 * Builds a collection that holds pointers to an underlined style and two black pens kept in this
 * object.
 */
#include "print/printouts/etdprintout.h"

#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/sequence/etdcompcollection.h"

namespace pim {

ETDPrintOut::ETDPrintOut()
    : underlined_(underlinedCopy(normalStyle())), initiatorPen_(0, 3, Color(0, 0, 0)),
      terminationPen_(0, 2, Color(0, 0, 0))
{
    setCollection(
        std::make_unique<ETDCompCollection>(resources(), &underlined_, &underlined_, &initiatorPen_, &terminationPen_));
    initETDKnowledge();
}

ETDPrintOut::~ETDPrintOut()
{
    // The style and pens die before the base that owns the collection, so it goes first.
    setCollection(nullptr);
}

}  // namespace pim
