/*
 * Describes the diagrams with the code DFD as constant tables and passes them to
 * SimpleCompCollection, which does the building from them.
 */
#include "diagram/components/simple/dfdcompcollection.h"

#include "diagram/components/simple/simplekind.h"

namespace pim {

namespace {

// The vertex types have pen 0, so nodeDrawing sets no pen on them; dfd_anchor is the only row with
// a fill.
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
// update_flow has triangles of size 10 at both ends, while result_flow has one of 15 filled with
// brush 2.
constexpr SimpleKind::LineRow dfdLines[] = {
    {"data_flow", 1, 10}, {"update_flow", 1, 10, 1, true}, {"ctrl_flow", 2, 10}, {"result_flow", 1, 15, 2},
    {"note_conn", 2},
};
constexpr ComponentTypeWord dfdBoldOwners[] = {"data_store", "dfd_actor"};
constexpr SimpleKind dataFlow{"DFD", dfdNodes, dfdLines, dfdBoldOwners};

}  // namespace

DFDCompCollection::DFDCompCollection(const DisplayResources &resources) : SimpleCompCollection(resources, dataFlow) {}

}  // namespace pim
