/*
 * Sets up the area around a collection that draws with a pen the area owns, and maps two separator
 * tools onto one component type. The tools differ only in a flag left in the collection, which the
 * next region reads.
 */
#include "diagram/editor/areas/stdarea.h"

#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/knowledge/checks/stdcheck.h"
#include "diagram/components/state/stdcompcollection.h"

namespace pim {

STDArea::STDArea(MsGuiParent *parent, const String &name) : EditorArea(parent, name), widePen_(0, 3, areaForeground())
{
    // The collection gets the pen's address, not a copy, so the pen must outlive it; the
    // destructor body releases the diagram before widePen_ is destroyed.
    auto collection = std::make_unique<STDCompCollection>(displayResources(), &widePen_);
    collection->setVerticalSeparator(1);
    adoptDiagram(std::move(collection), std::make_unique<STDCheck>(), "std");
    initSTDKnowledge();
}

STDArea::~STDArea()
{
    releaseDiagram();
}

void *STDArea::castTo(const std::type_info &type)
{
    return castToSelfOr<STDArea, EditorArea>(this, type);
}

STDCompCollection *STDArea::stdCollection() const
{
    return static_cast<STDCompCollection *>(collection());
}

void STDArea::setAreaForeground(const Color &color)
{
    widePen_.color = color;
    EditorArea::setAreaForeground(color);
}

void STDArea::setCurrentSymbol(const String &name)
{
    if (name == "ver_state_sep" || name == "hor_state_sep") {
        // "hor_state_sep" stores 0 here, and both names go on as "state_region".
        if (STDCompCollection *states = stdCollection()) states->setVerticalSeparator(name == "ver_state_sep" ? 1 : 0);
        EditorArea::setCurrentSymbol("state_region");
        return;
    }
    EditorArea::setCurrentSymbol(name);
}

}  // namespace pim
