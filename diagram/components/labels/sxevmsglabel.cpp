/*
 * Finds what qualifies a message's events by going from the label's segment to its connector and
 * on to the component at the connector's end.
 */
#include "diagram/components/labels/sxevmsglabel.h"

#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/image/ficompitemref.h"

namespace pim {

QualSpec SxEvMsgLabel::qualification()
{
    const EditorSegment *segment = rttiCast<EditorSegment>(component());
    const EditorConnector *connector = segment ? segment->connector() : nullptr;
    EditorComponent *target = connector ? connector->toComponent() : nullptr;
    if (!target) return QualSpec();
    // Must come before the reference is fetched: a commit may delete or replace references, and
    // the QualSpec only holds a pointer.
    target->commit();
    const VtList<FILabel> &labels = target->fiComponent()->labels();
    if (labels.isEmpty() || labels.first()->itemRefs().isEmpty()) return QualSpec();
    return QualSpec(labels.first()->itemRefs().first());
}

}  // namespace pim
