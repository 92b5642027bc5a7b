#pragma once

// The diagram examples write their labels' texts as a user types them.

#include "diagram/components/framework/editorcomponent.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/image/ficomponent.h"

namespace pim::examples {

// The component's label of the type takes the text (a component without one is left as it is);
// a node then places its labels again.
inline void setLabel(EditorComponent *component, const char *type, const char *text)
{
    if (auto *label = dynamic_cast<EditorLabel *>(component->fiComponent()->findLabel(type))) label->setText(text);
    if (auto *node = rttiCast<EGraphNode>(component)) node->placeLabels();
}

}  // namespace pim::examples
