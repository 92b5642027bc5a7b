/*
 * Ties the qualifier box that the line draws to the connector: the "qualifier" label is handed to
 * the line as the box's text, and a change of the line picks the box's side anew from where its
 * anchor lies on the start node. Other labels take the path of every association.
 */
#include "diagram/components/class/qualconnector.h"

#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/egraphnode.h"
#include "graphics/objects/lines/grqualassoc.h"

namespace pim {

QualConnector::QualConnector(CompCollection *collection, const CompFact *fact, GrQualAssoc *line, const FPoint &start,
                             EditorComponent *from, EditorComponent *to, const Brush *hollow, const Brush *filled)
    : AssocConnector(collection, fact, line, start, from, to, hollow, filled)
{
    // While the base constructor runs, a virtual call cannot reach this class's lineChanged, so
    // the first side is set here.
    lineChanged();
}

QualConnector::QualConnector(FIFileInfo *image, const Connector &connector, int copy, const CompFact *fact,
                             GrQualAssoc *line, const Brush *hollow, const Brush *filled)
    : AssocConnector(image, connector, copy, fact, line, hollow, filled)
{}

void *QualConnector::castTo(const std::type_info &type)
{
    return castToSelfOr<QualConnector, AssocConnector>(this, type);
}

GrQualAssoc *QualConnector::qualLine() const
{
    // The unchecked cast holds because both constructors take a GrQualAssoc; a line of another
    // class must not be put in its place.
    return static_cast<GrQualAssoc *>(line());
}

void QualConnector::addLabel(FILabel *label)
{
    auto *text = dynamic_cast<EditorLabel *>(label);
    if (text && label->type() == "qualifier")
        qualLine()->setQualifier(text);
    else
        AssocConnector::addLabel(label);
}

void QualConnector::labelEdited(FILabel *label)
{
    if (label && label->type() == "qualifier") qualLine()->placeQualifier();
}

// The line's first point lies outside the qualifier box: where the line leaves the class is
// the box's anchor.
void QualConnector::lineChanged()
{
    auto *node = rttiCast<EGraphNode>(fromComponent());
    // With no graph node at the start, or no points in the line yet, the box keeps its side.
    if (!node || qualLine()->pointCount() == 0) return;
    const int side = GrQualAssoc::sideOf(node->boundingBox(), qualLine()->anchor());
    if (side >= 0) qualLine()->setSide(side);
}

std::vector<FILabel *> QualConnector::labelCycle()
{
    return labelsOf({"name", "role_start", "constraint_start", "role_end", "constraint_end", "qualifier"});
}

}  // namespace pim
