/*
 * Supplies the node shapes, lines and labels of one diagram kind from constant tables. The factory
 * methods pass their collection and arguments to a shared SimpleKind, which looks the type up in
 * those tables, for new and stored components alike. Only new connectors get a further step here,
 * the adding of missing labels.
 */
#include "diagram/components/ccdcompcollection.h"

#include "diagram/components/editorconnector.h"
#include "diagram/components/editornode.h"
#include "diagram/components/simplekind.h"
#include "graphics/grlabeledline.h"

namespace pim {

namespace {

// A node type is described by its row alone, so a new type that fits an existing shape needs no
// new method. Only the note names a node class of its own; the other rows keep the default.
constexpr SimpleKind::NodeRow ccdNodes[] = {
    {"ccd_class", SimpleKind::Shape::rectangle},
    {"ccd_class_ref", SimpleKind::Shape::rectangle, 2},
    {"ccd_container", SimpleKind::Shape::overlappedRectangle},
    {"subject", SimpleKind::Shape::subject},
    {"ccd_actor", SimpleKind::Shape::fourSegment},
    {"note", SimpleKind::Shape::note, 1, 0, SimpleKind::NodeClass::note},
};
constexpr SimpleKind::LineRow ccdLines[] = {
    {"com_message", 1, 10},
    {"note_conn", 2},
};
// Constant and shared by all collections of this kind: it holds no diagram state, which is why
// each call passes the collection.
constexpr SimpleKind classCommunication{"CCD", ccdNodes, ccdLines};

}  // namespace

CCDCompCollection::CCDCompCollection(const DisplayResources &resources) : CompCollection(resources) {}

GrNode *CCDCompCollection::makeNodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &position)
{
    return classCommunication.nodeDrawing(*this, type, fact, position);
}

GrLabeledLine *CCDCompCollection::makeLineDrawing(const String &type)
{
    return classCommunication.lineDrawing(*this, type, String());
}

EditorComponent *CCDCompCollection::newNode(const String &type, const FPoint &point)
{
    return classCommunication.newNode(*this, type, point);
}

FINode *CCDCompCollection::loadNode(const Node &node, int copy)
{
    return classCommunication.loadNode(*this, node, copy);
}

EditorConnector *CCDCompCollection::newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                                 EditorComponent *to)
{
    EditorConnector *connector = classCommunication.newConnector(*this, type, start, from, to);
    // The connector may be null, so it is tested first. Loaded connectors skip this step and keep
    // to their stored labels.
    if (connector) connector->addMissingLabels();
    return connector;
}

FIConnector *CCDCompCollection::loadConnector(const Connector &connector, int copy)
{
    return classCommunication.loadConnector(*this, connector, copy);
}

FILabel *CCDCompCollection::newLabel(FIComponent *component, const LabelFact *fact)
{
    return classCommunication.newLabel(*this, component, fact);
}

FILabel *CCDCompCollection::loadLabel(const CompLabel &label, int copy)
{
    return classCommunication.loadLabel(*this, label, copy);
}

}  // namespace pim
