/*
 * Ties a connector's one drawn text to the hidden labels that store its parts. A label arriving
 * through addLabel is kept as the text label and gets the connector as its verifier. From then on
 * verify tries an edited text without storing, commitLabels parses it again and stores the parts,
 * and restoreLabels joins them for display.
 */
#include "diagram/components/state/transitconnector.h"

#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/labels/qualspec.h"

namespace pim {

namespace {

// Transitions run on: a line feed does not end a name.
constexpr int namesRunOverLines = 1;

}  // namespace

TransitConnector::TransitConnector(CompCollection *collection, const CompFact *fact, GrLabeledLine *line,
                                   const FPoint &start, EditorComponent *from, EditorComponent *to)
    : TransitParser(namesRunOverLines), EditorConnector(collection, fact, line, start, from, to)
{
    // The first segment was made with its label while this part was not yet built.
    if (EditorSegment *last = lastSegment(); last && !last->labels().isEmpty()) addLabel(last->labels().first());
}

TransitConnector::TransitConnector(FIFileInfo *image, const Connector &connector, int copy, const CompFact *fact,
                                   GrLabeledLine *line)
    : TransitParser(namesRunOverLines), EditorConnector(image, connector, copy, fact, line)
{}

void *TransitConnector::castTo(const std::type_info &type)
{
    return castToSelfOr<TransitConnector, EditorConnector>(this, type);
}

void TransitConnector::addLabel(FILabel *label)
{
    if (ExtVerifiedLabel *text = textLabelOf(label)) {
        textLabel_ = text;
        text->setVerifier(this);
    }
}

FILabel *TransitConnector::labelAt(const FPoint &point)
{
    // The search runs from the last segment backwards and ends at the first one with labels; that
    // segment's answer is final, even if an earlier segment has labels too.
    for (EditorSegment *segment = lastSegment(); segment; segment = segment->previous())
        if (!segment->labels().isEmpty()) return segment->labelAt(point);
    return nullptr;
}

void TransitConnector::commitLabels()
{
    // The result is dropped: a refused text has already raised its message in the parse and left
    // the hidden labels unchanged.
    if (textLabel_) parseTransitionText(textLabel_->text(), 1);
}

void TransitConnector::restoreLabels()
{
    if (textLabel_) showTransitionText(textLabel_);
}

int TransitConnector::hasLabels()
{
    return hasSegmentLabels();
}

int TransitConnector::verify(const String &, const String &text)
{
    // The parse answers 0 for success but a verifier answers 1 for accepted, so the result is
    // turned round.
    return parseTransitionText(text, 0) == 0 ? 1 : 0;
}

QualSpec TransitConnector::qualification()
{
    return QualSpec::ofDiagram(fileInfo());
}

}  // namespace pim
