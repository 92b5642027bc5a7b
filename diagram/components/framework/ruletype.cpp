/*
 * Tries the component as a segment first, because only a segment takes its type from another
 * object, its connector.
 */
#include "diagram/components/framework/ruletype.h"

#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"

namespace pim {

String ruleTypeOf(const EditorComponent *component)
{
    // The qualified call runs FIComponent's own type(), even if a class below it overrides that.
    if (auto *segment = rttiCast<EditorSegment>(const_cast<EditorComponent *>(component)))
        return segment->connector() ? segment->connector()->FIComponent::type() : String();
    return component->type();
}

}  // namespace pim
