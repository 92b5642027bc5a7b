/*
 * Sets up an editor area for one diagram kind by handing its collection, its rules and the
 * settings code "dfd" to the base class.
 */
#include "diagram/editor/dfdarea.h"

#include "diagram/components/dfdcompcollection.h"
#include "diagram/components/core/dfdcheck.h"
#include "diagram/components/core/knowledgebuilders.h"

namespace pim {

DFDArea::DFDArea(MsGuiParent *parent, const String &name) : EditorArea(parent, name)
{
    adoptDiagram(std::make_unique<DFDCompCollection>(displayResources()), std::make_unique<DFDCheck>(), "dfd");
    initDFDKnowledge();
}

DFDArea::~DFDArea()
{
    // The base destructor releases again and then finds nothing left to do.
    releaseDiagram();
}

void *DFDArea::castTo(const std::type_info &type)
{
    return castToSelfOr<DFDArea, EditorArea>(this, type);
}

}  // namespace pim
