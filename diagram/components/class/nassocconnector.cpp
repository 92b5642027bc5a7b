/*
 * Handles the end of an n-ary association's line that carries the texts and the multiplicity: the
 * one away from the diamond. Which end that is follows from the type of the start component, while
 * the multiplicity is declared under the start properties whichever way the line runs. Depending
 * on the look it appears as text in the constraint label or as a circle on the line.
 */
#include "diagram/components/class/nassocconnector.h"

#include "diagram/components/framework/diagramlook.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/image/graph/figraph.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "graphics/objects/lines/grcadassoc.h"
#include "repository/content/graphcomponent.h"

namespace pim {

void *NAssocConnector::castTo(const std::type_info &type)
{
    return castToSelfOr<NAssocConnector, AssocConnector>(this, type);
}

bool NAssocConnector::startsAtDiamond() const
{
    const FIGraphComponent *start = from();
    // The start may not be linked yet, so it is looked up by its id; if that finds nothing either,
    // the texts go to the start.
    if (!start && graph()) start = graph()->findGraphPart(GraphComponent(fromId()));
    return start && start->type() == "nary_assoc";
}

void NAssocConnector::addLabel(FILabel *label)
{
    auto *text = dynamic_cast<EditorLabel *>(label);
    if (!text) return;
    const bool atEnd = startsAtDiamond();
    if (label->type() == "role") {
        atEnd ? cadLine()->setEndRole(text) : cadLine()->setStartRole(text);
    } else if (label->type() == "constraint") {
        atEnd ? cadLine()->setEndConstraint(text) : cadLine()->setStartConstraint(text);
    } else {
        return;
    }
    cadLine()->placeEndTexts();
}

void NAssocConnector::commit()
{
    AssocConnector::commit();
    // Showing prefers this property to the start one, which the constraint label stands for; a
    // leftover value would hide the edited multiplicity.
    if (drawnLabel("constraint")) removeProperty("mult_spec_end");
}

void NAssocConnector::showMultiplicity()
{
    const String kind = getProperty("mult_kind_start");
    if (!isOmtLook()) {
        String spec = getProperty("mult_spec_end");
        if (spec.isEmpty()) spec = getProperty("mult_spec_start");
        if (EditorLabel *label = drawnLabel("constraint")) label->setText(toUml(spec, kind));
    } else if (!symbolsShown()) {
        GrLineSymbol *circle = circleFor(kind);
        if (startsAtDiamond())
            setEndCircle(circle);
        else
            setStartCircle(circle);
        // Keeps a later call from setting the circle again.
        markSymbolsShown();
    }
    refreshLine();
}

int NAssocConnector::isConstraintLabel(const String &labelType)
{
    return labelType == "constraint" ? 1 : 0;
}

std::vector<FILabel *> NAssocConnector::labelCycle()
{
    return labelsOf({"role", "constraint"});
}

std::vector<AssocConnector::MultiplicityEnd> NAssocConnector::multiplicityEnds()
{
    return {{"constraint", "mult_spec_start", "mult_kind_start"}};
}

}  // namespace pim
