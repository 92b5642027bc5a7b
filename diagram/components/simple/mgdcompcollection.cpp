/*
 * Describes the diagrams with the code MGD as constant tables and passes them to
 * SimpleCompCollection.
 */
#include "diagram/components/simple/mgdcompcollection.h"

#include "diagram/components/simple/simplekind.h"

namespace pim {

namespace {

constexpr SimpleKind::NodeRow mgdNodes[] = {
    {"message_def", SimpleKind::Shape::rectangle},
    {"message_gen", SimpleKind::Shape::bar, 1, 0, SimpleKind::NodeClass::rake},
    {"note", SimpleKind::Shape::note, 1, 0, SimpleKind::NodeClass::note},
};
// pairedSize is negative, so lineDrawing skips the fixed-size triangle and sizes the end symbol
// from the paired type's default width.
constexpr SimpleKind::LineRow mgdLines[] = {
    {"message_gen_conn", 1, SimpleKind::pairedSize, 2, false, SimpleKind::ConnectorClass::rake},
    {"note_conn", 2},
};
constexpr SimpleKind messageGeneralization{"MGD", mgdNodes, mgdLines};

}  // namespace

MGDCompCollection::MGDCompCollection(const DisplayResources &resources)
    : SimpleCompCollection(resources, messageGeneralization)
{}

}  // namespace pim
