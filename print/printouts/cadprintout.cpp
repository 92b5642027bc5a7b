/*
 * Gives the print-out its collection and knowledge, and passes both version handles on to that
 * collection.
 */
#include "print/printouts/cadprintout.h"

#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/knowledge/knowledgebuilders.h"

namespace pim {

CADPrintOut::CADPrintOut()
{
    setCollection(std::make_unique<CADCompCollection>(resources()));
    initCADKnowledge();
    initCDMKnowledge();
}

// The static cast relies on the CADCompCollection the constructor installed: a derived class that
// sets another kind, or null, breaks both setters.
CADCompCollection &CADPrintOut::classes() const
{
    return static_cast<CADCompCollection &>(*collection());
}

void CADPrintOut::setConfigVersion(const ConfigVersion &version)
{
    configVersion_ = version;
    classes().setConfigVersion(version);
}

void CADPrintOut::setSystemVersion(const SystemVersion &version)
{
    systemVersion_ = version;
    classes().setSystemVersion(version);
}

}  // namespace pim
