/*
 * Describes the use case kind as constant tables of node types, line types and bold owners,
 * bundled into one SimpleKind that the constructor passes to SimpleCompCollection. Only the
 * stereotype of a new generalization needs code: newConnector adds it between building the bare
 * connector and giving it its labels.
 */
#include "diagram/components/ucdcompcollection.h"

#include "diagram/components/editorconnector.h"
#include "diagram/components/generalizationconnector.h"
#include "diagram/components/simplekind.h"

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

UCDCompCollection::UCDCompCollection(const DisplayResources &resources) : SimpleCompCollection(resources, useCase) {}

EditorConnector *UCDCompCollection::newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                                 EditorComponent *to)
{
    EditorConnector *connector = newBareConnector(type, start, from, to);
    // A null connector ends here, before a property or label is touched.
    if (!connector) return nullptr;
    // The class decides, not the type word; a connector of another class goes straight on to its
    // labels.
    if (auto *generalization = rttiCast<GeneralizationConnector>(connector)) {
        generalization->createProperty("gen_stereotype", defaultStereotype);
        generalization->updateStereotype();
    }
    connector->addMissingLabels();
    return connector;
}

}  // namespace pim
