#pragma once

// A drag and drop played without the platform's drag loop (the offscreen platform has none),
// for test drivers: the source's data object is made, the source's own destination marked as
// the drag's origin, and the enter, move and drop events sent to the target widget at a point.

class QPoint;
class QWidget;

namespace pim {

class MsTfrDestination;
class MsTfrSource;

class DragSimulation {
public:
    // False when the source has nothing to drag. ownDestination may be null.
    static bool dropAt(MsTfrSource &source, MsTfrDestination *ownDestination, QWidget *target, const QPoint &point);
};

}  // namespace pim
