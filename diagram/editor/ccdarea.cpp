/*
 * Builds an editor area from its own collection and rule check under the kind "ccd", then sets up
 * that kind's knowledge; all other behaviour comes from the base area.
 */
#include "diagram/editor/ccdarea.h"

#include "diagram/components/ccdcompcollection.h"
#include "diagram/components/core/ccdcheck.h"
#include "diagram/components/core/knowledgebuilders.h"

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
