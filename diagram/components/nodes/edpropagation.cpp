/*
 * Gives a selected propagation arrow the handles of its line.
 */
#include "diagram/components/nodes/edpropagation.h"

#include "graphics/objects/grlineselection.h"
#include "graphics/objects/lines/grpropagation.h"

namespace pim {

void *EdPropagation::castTo(const std::type_info &type)
{
    return castToSelfOr<EdPropagation, EdDirectNode>(this, type);
}

GrPropagation *EdPropagation::propagation() const
{
    return static_cast<GrPropagation *>(drawing());
}

void EdPropagation::select()
{
    // An arrow already selected keeps its handles, so a repeated call builds no second set.
    if (selection()) return;
    EditorComponent::select();
    setSelection(new GrLineSelection(&propagation()->line(), handleBrush()));
}

}  // namespace pim
