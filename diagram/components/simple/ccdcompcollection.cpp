/*
 * Describes the diagrams with the code CCD as constant tables, which the constructor passes to
 * SimpleCompCollection as one SimpleKind. That object holds only spans over the arrays, so the
 * arrays need static storage.
 */
#include "diagram/components/simple/ccdcompcollection.h"

#include "diagram/components/simple/simplekind.h"

namespace pim {

namespace {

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
// Without bold owners, labels get style 1, or 5 for note texts.
constexpr SimpleKind classCommunication{"CCD", ccdNodes, ccdLines};

}  // namespace

CCDCompCollection::CCDCompCollection(const DisplayResources &resources)
    : SimpleCompCollection(resources, classCommunication)
{}

}  // namespace pim
