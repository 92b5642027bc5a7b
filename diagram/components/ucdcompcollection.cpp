#include "diagram/components/ucdcompcollection.h"

#include "diagram/components/editorconnector.h"
#include "diagram/components/editornode.h"
#include "diagram/components/generalizationconnector.h"
#include "diagram/components/simplekind.h"
#include "graphics/grlabeledline.h"

namespace pim {

namespace {

// An actor's labels stand below its figure.
constexpr int actorLabelsBelow = 4;

constexpr SimpleKind::NodeRow ucdNodes[] = {
    {"use_case", SimpleKind::Shape::ellipse},
    {"ucd_actor", SimpleKind::Shape::stickFigure, 1, 0, SimpleKind::NodeClass::plain, actorLabelsBelow},
    {"note", SimpleKind::Shape::note, 1, 0, SimpleKind::NodeClass::note},
};
constexpr SimpleKind::LineRow ucdLines[] = {
    {"und_com_assoc", 1},
    {"dir_com_assoc", 1, 10},
    {"use_case_gen", 1, 20, 2, false, SimpleKind::ConnectorClass::generalization, true},
    {"note_conn", 2},
};
constexpr ComponentTypeWord ucdBoldOwners[] = {"use_case", "ucd_actor"};
constexpr SimpleKind useCase{"UCD", ucdNodes, ucdLines, ucdBoldOwners};

}  // namespace

UCDCompCollection::UCDCompCollection(const DisplayResources &resources) : CompCollection(resources) {}

GrNode *UCDCompCollection::makeNodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &position)
{
    return useCase.nodeDrawing(*this, type, fact, position);
}

GrLabeledLine *UCDCompCollection::makeLineDrawing(const String &type)
{
    return useCase.lineDrawing(*this, type, String());
}

EditorComponent *UCDCompCollection::newNode(const String &type, const FPoint &point)
{
    return useCase.newNode(*this, type, point);
}

FINode *UCDCompCollection::loadNode(const Node &node, int copy)
{
    return useCase.loadNode(*this, node, copy);
}

EditorConnector *UCDCompCollection::newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                                 EditorComponent *to)
{
    EditorConnector *connector = useCase.newConnector(*this, type, start, from, to);
    if (!connector) return nullptr;
    if (auto *generalization = rttiCast<GeneralizationConnector>(connector)) {
        generalization->createProperty("gen_stereotype", defaultStereotype);
        generalization->updateStereotype();
    }
    connector->addMissingLabels();
    return connector;
}

FIConnector *UCDCompCollection::loadConnector(const Connector &connector, int copy)
{
    return useCase.loadConnector(*this, connector, copy);
}

FILabel *UCDCompCollection::newLabel(FIComponent *component, const LabelFact *fact)
{
    return useCase.newLabel(*this, component, fact);
}

FILabel *UCDCompCollection::loadLabel(const CompLabel &label, int copy)
{
    return useCase.loadLabel(*this, label, copy);
}

}  // namespace pim
