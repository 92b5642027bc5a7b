/*
 * Sets up the general editor area for the "dfd" kind by handing it a collection and a rule
 * checker, then initialises the kind's knowledge; the destructor releases the diagram again.
 */
#include "diagram/editor/areas/dfdarea.h"

#include "diagram/components/simple/dfdcompcollection.h"
#include "diagram/components/knowledge/checks/dfdcheck.h"
#include "diagram/components/knowledge/knowledgebuilders.h"

namespace pim {

DFDArea::DFDArea(MsGuiParent *parent, const String &name) : EditorArea(parent, name)
{
    adoptDiagram(std::make_unique<DFDCompCollection>(displayResources()), std::make_unique<DFDCheck>(), "dfd");
    initDFDKnowledge();
}

DFDArea::~DFDArea()
{
    releaseDiagram();
}

void *DFDArea::castTo(const std::type_info &type)
{
    return castToSelfOr<DFDArea, EditorArea>(this, type);
}

}  // namespace pim
