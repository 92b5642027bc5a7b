/*
 * Walks a connector's segments once, makes a detail record for each attachment it takes, and
 * replays the records in the order they were made.
 */
#include "diagram/editor/commands/connsegmdetails.h"

#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/editor/commands/conndetail.h"
#include "diagram/editor/commands/conodetail.h"
#include "diagram/editor/commands/labeldetail.h"

namespace pim {

// The second argument of ConnDetail tells the ends apart: 1 for a line ending here, 0 for one
// starting here. A line with both ends on this connector therefore gets two records.
ConnSegmDetails::ConnSegmDetails(EditorConnector *connector) : connector_(connector)
{
    for (EditorSegment *segment = connector->firstSegment(); segment; segment = segment->next()) {
        if (segment->hasLabels()) details_.push_back(std::make_unique<LabelDetail>(segment));
        for (EditorConnector *ending : editorConnectors(segment->connectorsTo()))
            if (ending->shown()) details_.push_back(std::make_unique<ConnDetail>(ending, 1));
        for (EditorConnector *starting : editorConnectors(segment->connectorsFrom()))
            if (starting->shown()) details_.push_back(std::make_unique<ConnDetail>(starting, 0));
        for (FIConnectedNode *record : segment->connectedNodes()) {
            auto *coNode = dynamic_cast<EditorCoNode *>(record);
            if (coNode && coNode->shown()) details_.push_back(std::make_unique<ConoDetail>(coNode));
        }
    }
}

// The records stay in place afterwards, so undo and redo can replay them repeatedly.
void ConnSegmDetails::restore()
{
    for (const std::unique_ptr<CompDetail> &detail : details_) detail->restore();
}

}  // namespace pim
