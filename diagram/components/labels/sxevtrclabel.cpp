/*
 * Leaves event names unqualified: the empty QualSpec matches such references, so an unchanged text
 * is not parsed again.
 */
#include "diagram/components/labels/sxevtrclabel.h"

#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/labels/qualspec.h"

namespace pim {

QualSpec SxEvTrcLabel::qualification()
{
    return QualSpec();
}

void SxEvTrcLabel::addEventRef(const String &name, const QualSpec &, int begin, int length)
{
    // The base version is bypassed, so the empty name is ruled out here.
    if (!name.isEmpty()) addDirectRef(ItemTypeWord("pe"), begin, length);
}

}  // namespace pim
