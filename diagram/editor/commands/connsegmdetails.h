#pragma once

// Everything attached to the shown segments of one connector, taken at one moment: per segment,
// first to last, its label, the shown connectors ending at it, those starting at it and the
// shown connected nodes on it. Hidden attachments are not taken, so a restore leaves them
// where they are. The records are owned; the components they name are not.
//
//     ConnSegmDetails before(connector);      // before the change
//     ... change ...
//     before.restore();                       // on undo, as often as asked

#include "diagram/editor/commands/compdetail.h"

#include <memory>
#include <vector>

namespace pim {

class EditorConnector;

class ConnSegmDetails {
public:
    explicit ConnSegmDetails(EditorConnector *connector);
    ConnSegmDetails(const ConnSegmDetails &) = delete;
    ConnSegmDetails &operator=(const ConnSegmDetails &) = delete;

    // Every record, first to last.
    void restore();

    EditorConnector *connector() const { return connector_; }
    const std::vector<std::unique_ptr<CompDetail>> &details() const { return details_; }

private:
    EditorConnector *connector_;  // not owned
    std::vector<std::unique_ptr<CompDetail>> details_;
};

}  // namespace pim
