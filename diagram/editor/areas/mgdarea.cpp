/*
 * Builds an editor area around its own component collection and rule check under the kind "mgd";
 * the destructor body releases the diagram while the object is still an MGDArea.
 */
#include "diagram/editor/areas/mgdarea.h"

#include "diagram/components/simple/mgdcompcollection.h"
#include "diagram/components/knowledge/checks/mgdcheck.h"
#include "diagram/components/knowledge/knowledgebuilders.h"

namespace pim {

MGDArea::MGDArea(MsGuiParent *parent, const String &name) : EditorArea(parent, name)
{
    adoptDiagram(std::make_unique<MGDCompCollection>(displayResources()), std::make_unique<MGDCheck>(), "mgd");
    initMGDKnowledge();
}

MGDArea::~MGDArea()
{
    releaseDiagram();
}

void *MGDArea::castTo(const std::type_info &type)
{
    return castToSelfOr<MGDArea, EditorArea>(this, type);
}

}  // namespace pim
