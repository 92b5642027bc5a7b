/*
 * Stores the labels of one component type and looks up its display name from the type name at each
 * call.
 */
#include "diagram/components/knowledge/compfact.h"

#include "diagram/components/knowledge/shortlongname.h"

namespace pim {

CompFact::~CompFact() = default;

void CompFact::addLabelFact(const String &labelType, std::unique_ptr<LabelFact> fact)
{
    labelFacts.add(labelType, std::move(fact));
}

String CompFact::longName() const
{
    return ShortLongName::longName(type);
}

}  // namespace pim
