/*
 * Sets up the general editor area for the "ccd" kind by handing it a collection and a rule
 * checker, then initialises the kind's knowledge; the destructor releases the diagram again.
 */
#include "diagram/editor/areas/ccdarea.h"

#include "diagram/components/simple/ccdcompcollection.h"
#include "diagram/components/knowledge/checks/ccdcheck.h"
#include "diagram/components/knowledge/knowledgebuilders.h"

namespace pim {

CCDArea::CCDArea(MsGuiParent *parent, const String &name) : EditorArea(parent, name)
{
    adoptDiagram(std::make_unique<CCDCompCollection>(displayResources()), std::make_unique<CCDCheck>(), "ccd");
    initCCDKnowledge();
}

CCDArea::~CCDArea()
{
    releaseDiagram();
}

void *CCDArea::castTo(const std::type_info &type)
{
    return castToSelfOr<CCDArea, EditorArea>(this, type);
}

}  // namespace pim
