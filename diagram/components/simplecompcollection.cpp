/*
 * Passes the making and loading of nodes, connectors, labels and drawings on to a SimpleKind, with
 * the collection itself as first argument. What the kind returns, null included, goes back to the
 * caller as it is. The one step added here is in newConnector, which completes the labels of a
 * connector that newBareConnector made.
 */
#include "diagram/components/simplecompcollection.h"

#include "diagram/components/editorconnector.h"
#include "diagram/components/editornode.h"
#include "diagram/components/simplekind.h"
#include "graphics/grlabeledline.h"

namespace pim {

// The kind is held by reference and consulted on each factory call, so nothing about the types is
// cached here.
SimpleCompCollection::SimpleCompCollection(const DisplayResources &resources, const SimpleKind &kind)
    : CompCollection(resources), kind_(kind)
{}

GrNode *SimpleCompCollection::makeNodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &position)
{
    return kind_.nodeDrawing(*this, type, fact, position);
}

GrLabeledLine *SimpleCompCollection::makeLineDrawing(const String &type, const String &startType)
{
    return kind_.lineDrawing(*this, type, startType);
}

EditorComponent *SimpleCompCollection::newNode(const String &type, const FPoint &point)
{
    return kind_.newNode(*this, type, point);
}

FINode *SimpleCompCollection::loadNode(const Node &node, int copy)
{
    return kind_.loadNode(*this, node, copy);
}

EditorConnector *SimpleCompCollection::newBareConnector(const String &type, const FPoint &start, EditorComponent *from,
                                                        EditorComponent *to)
{
    return kind_.newConnector(*this, type, start, from, to);
}

EditorConnector *SimpleCompCollection::newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                                    EditorComponent *to)
{
    // The bare step stands apart so that a derived class can get the connector before any label is
    // added. A null result skips the labels and is returned as null.
    EditorConnector *connector = newBareConnector(type, start, from, to);
    if (connector) connector->addMissingLabels();
    return connector;
}

FIConnector *SimpleCompCollection::loadConnector(const Connector &connector, int copy)
{
    return kind_.loadConnector(*this, connector, copy);
}

FILabel *SimpleCompCollection::newLabel(FIComponent *component, const LabelFact *fact)
{
    return kind_.newLabel(*this, component, fact);
}

FILabel *SimpleCompCollection::loadLabel(const CompLabel &label, int copy)
{
    return kind_.loadLabel(*this, label, copy);
}

}  // namespace pim
