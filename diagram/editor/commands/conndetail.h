#pragma once

// Where one end of a connector was: the component it joined (null for a free end) and the point.

#include "diagram/editor/commands/compdetail.h"
#include "graphics/geometry/fpoint.h"

namespace pim {

class EditorComponent;
class EditorConnector;

class ConnDetail : public CompDetail {
public:
    // isEnd 1 remembers the connector's end, 0 its start.
    ConnDetail(EditorConnector *connector, int isEnd);

    // The end joins the remembered component again at the point; a null component detaches it.
    void restore() override;

    int isEnd() const { return isEnd_; }
    const FPoint &point() const { return point_; }
    EditorComponent *component() const { return component_; }
    EditorConnector *connector() const { return connector_; }

private:
    int isEnd_;
    FPoint point_;
    EditorComponent *component_;  // not owned
    EditorConnector *connector_;  // not owned
};

}  // namespace pim
