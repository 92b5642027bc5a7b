#pragma once

// One remembered end point of a connector (no attachment: the end keeps its component).

#include "graphics/geometry/fpoint.h"

namespace pim {

class EditorConnector;

class ConnClickInfo {
public:
    // isEnd 1 remembers the end point, 0 the start point.
    ConnClickInfo(int isEnd, EditorConnector *connector);

    // The end goes back to the point, clipped to the border of the component at that end.
    void restore();

    const FPoint &point() const { return point_; }
    int isEnd() const { return isEnd_; }
    EditorConnector *connector() const { return connector_; }

private:
    FPoint point_;
    int isEnd_;
    EditorConnector *connector_;  // not owned
};

}  // namespace pim
