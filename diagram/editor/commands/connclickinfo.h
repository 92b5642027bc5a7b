#pragma once

// Where one end of a connector lay before a command changed what it ends at: undo puts the end
// back there, clipped again to the border of the component at that end. It remembers a point,
// decides nothing and owns nothing.

#include "graphics/geometry/fpoint.h"

#include <vector>

namespace pim {

class EditorComponent;
class EditorConnector;

class ConnClickInfo {
public:
    // isEnd 1: the connector's end point; 0: its start point.
    ConnClickInfo(int isEnd, EditorConnector *connector);

    void restore() const;

    const FPoint &point() const { return point_; }
    int isEnd() const { return isEnd_; }
    EditorConnector *connector() const { return connector_; }

private:
    FPoint point_;
    int isEnd_;
    EditorConnector *connector_;  // not owned
};

// Appends a record of every shown connector ending at the component, then of every one starting
// at it; nothing for a component that is not part of a graph. A hidden connector belongs to the
// undo command that the recording one replaces, and may go with it.
void appendConnectorEnds(EditorComponent *component, std::vector<ConnClickInfo> &ends);
void restoreConnectorEnds(const std::vector<ConnClickInfo> &ends);

}  // namespace pim
