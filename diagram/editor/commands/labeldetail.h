#pragma once

// Which segment carried a connector's label: the segment and its first drawn label.

#include "diagram/editor/commands/compdetail.h"

namespace pim {

class EditorLabel;
class EditorSegment;

class LabelDetail : public CompDetail {
public:
    explicit LabelDetail(EditorSegment *segment);

    // The label goes back onto the segment, which places it again; nothing without a label.
    void restore() override;

    EditorSegment *segment() const { return segment_; }
    EditorLabel *label() const { return label_; }

private:
    EditorSegment *segment_;  // not owned
    EditorLabel *label_;  // not owned; null when the first label is not drawn
};

// The segment's first label when it is drawn, else null.
EditorLabel *firstDrawnLabel(const EditorSegment *segment);

}  // namespace pim
