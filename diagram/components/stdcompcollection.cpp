/*
 * Hands the display resources to the base and keeps the borrowed pen.
 */
#include "diagram/components/stdcompcollection.h"

namespace pim {

STDCompCollection::STDCompCollection(const DisplayResources &resources, const Pen *thickPen)
    : CompCollection(resources), thickPen_(thickPen)
{}

}  // namespace pim
