/*
 * Builds the area for the kind "ucd" and keeps a current stereotype in two places: the area's copy
 * answers currentStereoType, the collection's default serves new components. setCurrentStereoType
 * is what keeps the two equal.
 */
#include "diagram/editor/areas/ucdarea.h"

#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/knowledge/checks/ucdcheck.h"
#include "diagram/components/simple/ucdcompcollection.h"

namespace pim {

UCDArea::UCDArea(MsGuiParent *parent, const String &name) : EditorArea(parent, name)
{
    adoptDiagram(std::make_unique<UCDCompCollection>(displayResources()), std::make_unique<UCDCheck>(), "ucd");
    initUCDKnowledge();
}

UCDArea::~UCDArea()
{
    releaseDiagram();
}

void *UCDArea::castTo(const std::type_info &type)
{
    return castToSelfOr<UCDArea, EditorArea>(this, type);
}

UCDCompCollection *UCDArea::ucdCollection() const
{
    return static_cast<UCDCompCollection *>(collection());
}

void UCDArea::setCurrentStereoType(const String &stereotype)
{
    stereoType_ = stereotype;
    // Without a collection only the area's copy changes, and nothing here passes it on later.
    if (UCDCompCollection *useCases = ucdCollection()) useCases->defaultStereotype = stereotype;
}

}  // namespace pim
