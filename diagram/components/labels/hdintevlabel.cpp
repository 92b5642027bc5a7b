/*
 * Makes "rs" references for the reserved names; as they are not "pe", EvActLabel skips them when
 * it compares qualifications. "Entry" stays an ordinary event.
 */
#include "diagram/components/labels/hdintevlabel.h"

#include "diagram/components/knowledge/typevocabulary.h"

namespace pim {

void HdIntEvLabel::addEventRef(const String &name, const QualSpec &spec, int begin, int length)
{
    if (name == "entry" || name == "exit")
        addDirectRef(ItemTypeWord("rs"), begin, length);
    else
        HdEvActLabel::addEventRef(name, spec, begin, length);
}

}  // namespace pim
