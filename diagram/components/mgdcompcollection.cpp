/*
 * Describes message generalization diagrams by two constant tables, one of node types and one of
 * line types, joined in a single SimpleKind. The collection's methods pass themselves and their
 * arguments to that object, which builds the drawings, components and labels from the rows. New
 * connectors alone get a further step here, the adding of missing labels.
 */
#include "diagram/components/mgdcompcollection.h"

#include "diagram/components/editorconnector.h"
#include "diagram/components/editornode.h"
#include "diagram/components/simplekind.h"
#include "graphics/grlabeledline.h"

namespace pim {

namespace {

// The type strings are the keys by which a node type is known, so they have to match the types in
// stored records and label facts.
constexpr SimpleKind::NodeRow mgdNodes[] = {
    {"message_def", SimpleKind::Shape::rectangle},
    {"message_gen", SimpleKind::Shape::bar, 1, 0, SimpleKind::NodeClass::rake},
    {"note", SimpleKind::Shape::note, 1, 0, SimpleKind::NodeClass::note},
};
constexpr SimpleKind::LineRow mgdLines[] = {
    {"message_gen_conn", 1, SimpleKind::pairedSize, 2, false, SimpleKind::ConnectorClass::rake},
    {"note_conn", 2},
};
// Constant data without state of its own: each call hands in the collection to work for, so
// several collections can share this one object.
constexpr SimpleKind messageGeneralization{"MGD", mgdNodes, mgdLines};

}  // namespace

MGDCompCollection::MGDCompCollection(const DisplayResources &resources) : CompCollection(resources) {}

GrNode *MGDCompCollection::makeNodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &position)
{
    return messageGeneralization.nodeDrawing(*this, type, fact, position);
}

GrLabeledLine *MGDCompCollection::makeLineDrawing(const String &type, const String &startType)
{
    return messageGeneralization.lineDrawing(*this, type, startType);
}

EditorComponent *MGDCompCollection::newNode(const String &type, const FPoint &point)
{
    return messageGeneralization.newNode(*this, type, point);
}

FINode *MGDCompCollection::loadNode(const Node &node, int copy)
{
    return messageGeneralization.loadNode(*this, node, copy);
}

EditorConnector *MGDCompCollection::newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                                 EditorComponent *to)
{
    EditorConnector *connector = messageGeneralization.newConnector(*this, type, start, from, to);
    // The result may be null, and then null goes back to the caller. loadConnector() has no such
    // step and returns a stored connector just as the kind loads it.
    if (connector) connector->addMissingLabels();
    return connector;
}

FIConnector *MGDCompCollection::loadConnector(const Connector &connector, int copy)
{
    return messageGeneralization.loadConnector(*this, connector, copy);
}

FILabel *MGDCompCollection::newLabel(FIComponent *component, const LabelFact *fact)
{
    return messageGeneralization.newLabel(*this, component, fact);
}

FILabel *MGDCompCollection::loadLabel(const CompLabel &label, int copy)
{
    return messageGeneralization.loadLabel(*this, label, copy);
}

}  // namespace pim
