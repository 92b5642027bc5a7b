#pragma once

// The component collection of state transition diagrams ("std"). Beside the display resources
// of every collection it holds the pen of complex-transition bars, lent by its owner (the STD
// editor area or print-out, a solid pen of width 3), and the orientation of the separator that
// the next inserted concurrent region brings with it, which the editor area sets when the user
// picks a separator tool and the super states and regions read.

#include "diagram/components/compcollection.h"

namespace pim {

class Pen;

class STDCompCollection : public CompCollection {
public:
    // The eleven resources of every collection, then the thick pen (not owned).
    STDCompCollection(const DisplayResources &resources, const Pen *thickPen);

    // 1: the next region is split off to the left or right by a vertical separator; 0: above
    // or below by a horizontal one. Nothing reads it before the area first sets it.
    int verticalSeparator() const { return verticalSeparator_; }
    void setVerticalSeparator(int vertical) { verticalSeparator_ = vertical; }
    const Pen *thickPen() const { return thickPen_; }
    void setThickPen(const Pen *pen) { thickPen_ = pen; }

private:
    int verticalSeparator_ = 1;
    const Pen *thickPen_;  // not owned
};

}  // namespace pim
