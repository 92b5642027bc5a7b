/*
 * Remembers a segment's first drawn label at construction, so that restore can later attach it to
 * that segment again.
 */
#include "diagram/editor/commands/labeldetail.h"

#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"

namespace pim {

EditorLabel *firstDrawnLabel(const EditorSegment *segment)
{
    // The emptiness test keeps first() from being called on an empty list.
    return segment->labels().isEmpty() ? nullptr : dynamic_cast<EditorLabel *>(segment->labels().first());
}

LabelDetail::LabelDetail(EditorSegment *segment) : segment_(segment), label_(firstDrawnLabel(segment)) {}

void LabelDetail::restore()
{
    if (label_) label_->setComponent(segment_);
}

}  // namespace pim
