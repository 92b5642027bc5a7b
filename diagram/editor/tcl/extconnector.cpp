/*
 * Extends the component snapshot to a connector, with the labels of its segments and a snapshot of
 * the component at each end. setConnector collects the segments' labels first, then the
 * connector's own through setComponent, then the start and end snapshots. Scripts may run in
 * between, so it checks along the way that the connector and this object still exist.
 */
#include "diagram/editor/tcl/extconnector.h"

#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "diagram/image/graph/fisegment.h"
#include "gui/tcl/kernel/guibinding.h"
#include "tclobj/objects/tclmembers.h"

namespace pim {

TclClass *ExtConnector::tclClass = nullptr;

namespace {

const TclMethodEntry members[] = {
    {"compAtStart", member<ExtConnector, &ExtConnector::compAtStart, TextResult>},
    {"compAtEnd", member<ExtConnector, &ExtConnector::compAtEnd, TextResult>},
    {nullptr, nullptr},
};

const char *supers[] = {"ExtComponent", nullptr};

// The segments from the last to the first; a damaged chain that runs in a circle is walked
// once round.
VtList<FISegment> segmentsLastFirst(const FIConnector &connector)
{
    VtList<FISegment> segments;
    for (FISegment *segment = connector.lastSegment(); segment && segments.count() < connector.segments().count();
         segment = segment->previous()) {
        // If three segments link third, second, third, the repeat stops the walk at two entries; a
        // circle through all three is stopped by the count in the loop condition.
        if (segments.indexOf(segment) >= 0) break;
        segments.append(segment);
    }
    return segments;
}

}  // namespace

ExtConnector::~ExtConnector()
{
    callDestructor();
    deleteEnds();
}

void ExtConnector::deleteEnds()
{
    // Both members are null before the first delete, so code that runs during it finds no end that
    // is going away.
    ExtComponent *start = startSnapshot_, *end = endSnapshot_;
    startSnapshot_ = endSnapshot_ = nullptr;
    if (start) deleteHeld(start);
    if (end) deleteHeld(end);
}

void ExtConnector::clear()
{
    deleteEnds();
    ExtComponent::clear();
}

void ExtConnector::setConnector(FIConnector *connector)
{
    if (showsRecord()) clear();
    if (!connector) return;
    const auto life = connector->lifetime();
    for (FISegment *segment : segmentsLastFirst(*connector)) {
        if (life.expired()) return;
        if (!appendLabelsOf(segment)) return;
    }
    if (life.expired()) return;
    // No record is shown yet, so setComponent clears nothing and puts the connector's own labels
    // after those of the segments.
    setComponent(connector);
    // setComponent returns nothing, so isLive has to tell whether a script deleted this object.
    if (!isLive(this) || life.expired()) return;
    auto *start = makeFilled(ExtComponent::tclClass, connector->from(), &ExtComponent::setComponent);
    if (!keep(this, this, start)) return;
    // Stored before the other end is made, so a clear in the meantime deletes it too.
    startSnapshot_ = start;
    if (life.expired()) return;
    auto *end = makeFilled(ExtComponent::tclClass, connector->to(), &ExtComponent::setComponent);
    if (!keep(this, this, end)) return;
    endSnapshot_ = end;
}

const char *ExtConnector::endName(const ExtComponent *end) const
{
    if (!component() || !end || !end->showsRecord()) return "";
    return end->getName();
}

void ExtConnector::letGo(ExtSnapshot *snapshot)
{
    // Forgetting the pointer keeps deleteEnds from deleting the snapshot again.
    if (snapshot == startSnapshot_) startSnapshot_ = nullptr;
    if (snapshot == endSnapshot_) endSnapshot_ = nullptr;
    ExtComponent::letGo(snapshot);
}

void registerExtConnectorClass()
{
    ExtConnector::tclClass =
        registerGuiClass({"ExtConnector", emptySnapshotCreator<ExtConnector>, supers, members, nullptr, nullptr});
}

}  // namespace pim
