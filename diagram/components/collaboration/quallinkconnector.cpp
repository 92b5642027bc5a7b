/*
 * Adds a qualifier box to a link and keeps its text, place and side up to date. addLabel() hands
 * the qualifier to the drawing, labelEdited() has it placed again, and lineChanged() picks its
 * side from the start node's bounding box. Roles, stereotypes and the cycling itself come from
 * LinkConnector, with a table of its own for the order.
 */
#include "diagram/components/collaboration/quallinkconnector.h"

#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/image/filabel.h"
#include "graphics/objects/lines/grqualassoc.h"
#include "graphics/objects/grtext.h"

namespace pim {

namespace {

const LabelTypeWord qualifierLabel = "qualifier";
const PropertyNameWord qualifierValue = "qual_value";

// Rows read given, forward, backward, and the two directions must stay inverse: "name" leads
// forward to "qualifier", and "qualifier" leads backward to "name".
constexpr LinkConnector::CycleStep qualifiedSteps[] = {
    {"", "qualifier", "name"},          {"name", "qualifier", "role_start"},
    {"qualifier", "role_end", "name"},  {"role_end", "role_start", "qualifier"},
    {"role_start", "name", "role_end"},
};

}  // namespace

void *QualLinkConnector::castTo(const std::type_info &type)
{
    return castToSelfOr<QualLinkConnector, LinkConnector>(this, type);
}

GrQualAssoc *QualLinkConnector::qualifiedAssociation() const
{
    return static_cast<GrQualAssoc *>(line());
}

void QualLinkConnector::addLabel(FILabel *label)
{
    if (label->type() == qualifierLabel)
        qualifiedAssociation()->setQualifier(dynamic_cast<GrText *>(label));
    else
        LinkConnector::addLabel(label);
}

void QualLinkConnector::labelEdited(FILabel *label)
{
    if (label->type() == qualifierLabel) qualifiedAssociation()->placeQualifier();
}

void QualLinkConnector::commit()
{
    LinkConnector::commit();
    // Without a qualifier text in the drawing, the property keeps its earlier value.
    if (const GrText *qualifier = qualifiedAssociation()->qualifier()) setProperty(qualifierValue, qualifier->text());
}

FILabel *QualLinkConnector::primaryLabel(FILabel *given)
{
    return cycledLabel(given, qualifiedSteps, true);
}

FILabel *QualLinkConnector::secondaryLabel(FILabel *given)
{
    return cycledLabel(given, qualifiedSteps, false);
}

void QualLinkConnector::lineChanged()
{
    auto *start = rttiCast<EGraphNode>(fromComponent());
    if (!start) return;
    const int side = GrQualAssoc::sideOf(start->boundingBox(), qualifiedAssociation()->anchor());
    // A negative side means that the anchor lies on no side of the box.
    if (side >= 0) qualifiedAssociation()->setSide(side);
}

}  // namespace pim
