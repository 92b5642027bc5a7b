/*
 * Creates the components, drawings and labels of data flow diagrams, both new ones and those from
 * stored records. The type tables below are bundled in one constant object, and every factory
 * method hands its request to it together with this collection. New connectors get one more step,
 * the adding of missing labels.
 */
#include "diagram/components/dfdcompcollection.h"

#include "diagram/components/editorconnector.h"
#include "diagram/components/editornode.h"
#include "diagram/components/simplekind.h"
#include "graphics/grlabeledline.h"

namespace pim {

namespace {

constexpr SimpleKind::NodeRow dfdNodes[] = {
    {"data_proc", SimpleKind::Shape::ellipse},
    {"data_store", SimpleKind::Shape::twoSegment},
    {"dfd_actor", SimpleKind::Shape::rectangle},
    {"dfd_anchor", SimpleKind::Shape::rectangle, 1, 1},
    {"data_vertex", SimpleKind::Shape::nothing, 0},
    {"ctrl_vertex", SimpleKind::Shape::nothing, 0},
    {"update_vertex", SimpleKind::Shape::nothing, 0},
    {"result_vertex", SimpleKind::Shape::nothing, 0},
    {"note", SimpleKind::Shape::note, 1, 0, SimpleKind::NodeClass::note},
};
constexpr SimpleKind::LineRow dfdLines[] = {
    {"data_flow", 1, 10},
    {"update_flow", 1, 10, 1, true},
    {"ctrl_flow", 2, 10},
    {"result_flow", 1, 15, 2},
    {"note_conn", 2},
};
// These words repeat entries of dfdNodes; a renamed type must be changed in both tables.
constexpr ComponentTypeWord dfdBoldOwners[] = {"data_store", "dfd_actor"};
// Constant and shared by the collections, it can hold no state of a single diagram; that is why
// the calls pass *this.
constexpr SimpleKind dataFlow{"DFD", dfdNodes, dfdLines, dfdBoldOwners};

}  // namespace

DFDCompCollection::DFDCompCollection(const DisplayResources &resources) : CompCollection(resources) {}

GrNode *DFDCompCollection::makeNodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &position)
{
    return dataFlow.nodeDrawing(*this, type, fact, position);
}

GrLabeledLine *DFDCompCollection::makeLineDrawing(const String &type)
{
    return dataFlow.lineDrawing(*this, type, String());
}

EditorComponent *DFDCompCollection::newNode(const String &type, const FPoint &point)
{
    return dataFlow.newNode(*this, type, point);
}

FINode *DFDCompCollection::loadNode(const Node &node, int copy)
{
    return dataFlow.loadNode(*this, node, copy);
}

EditorConnector *DFDCompCollection::newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                                 EditorComponent *to)
{
    EditorConnector *connector = dataFlow.newConnector(*this, type, start, from, to);
    // The result may be null, so it is tested first. loadConnector has no such step: a stored
    // connector is returned without labels being added here.
    if (connector) connector->addMissingLabels();
    return connector;
}

FIConnector *DFDCompCollection::loadConnector(const Connector &connector, int copy)
{
    return dataFlow.loadConnector(*this, connector, copy);
}

FILabel *DFDCompCollection::newLabel(FIComponent *component, const LabelFact *fact)
{
    return dataFlow.newLabel(*this, component, fact);
}

FILabel *DFDCompCollection::loadLabel(const CompLabel &label, int copy)
{
    return dataFlow.loadLabel(*this, label, copy);
}

}  // namespace pim
