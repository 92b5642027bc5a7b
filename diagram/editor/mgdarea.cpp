/*
 * Sets up an editor area for one kind of diagram by giving it a collection, a check and the text
 * "mgd", and releases that diagram at the end.
 */
#include "diagram/editor/mgdarea.h"

#include "diagram/components/mgdcompcollection.h"
#include "diagram/components/core/mgdcheck.h"
#include "diagram/components/core/knowledgebuilders.h"

namespace pim {

MGDArea::MGDArea(MsGuiParent *parent, const String &name) : EditorArea(parent, name)
{
    adoptDiagram(std::make_unique<MGDCompCollection>(displayResources()), std::make_unique<MGDCheck>(), "mgd");
    initMGDKnowledge();
}

MGDArea::~MGDArea()
{
    // Runs before EditorArea's own destructor, while the base part is still whole.
    releaseDiagram();
}

void *MGDArea::castTo(const std::type_info &type)
{
    return castToSelfOr<MGDArea, EditorArea>(this, type);
}

}  // namespace pim
