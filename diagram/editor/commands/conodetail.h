#pragma once

// Where a connected node sat: its host and its position.

#include "diagram/editor/commands/compdetail.h"
#include "graphics/geometry/fpoint.h"

namespace pim {

class EditorCoNode;
class EditorComponent;

class ConoDetail : public CompDetail {
public:
    explicit ConoDetail(EditorCoNode *coNode);

    // The node sits on the host again in the image, then moves to the position.
    void restore() override;

    const FPoint &position() const { return position_; }
    EditorCoNode *coNode() const { return coNode_; }
    EditorComponent *host() const { return host_; }

private:
    FPoint position_;
    EditorCoNode *coNode_;  // not owned
    EditorComponent *host_;  // not owned
};

}  // namespace pim
