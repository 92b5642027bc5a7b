#pragma once

// What a save would send of a diagram, as a text the edit tests compare: one line per shown
// component in the collection's order, its type, its geometry (a node's box, a segment's vertex,
// a connector's end) rounded to whole units, and its drawn labels' texts. Hidden components are
// what an undone creation leaves, and a save sends none of them.

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/egraphnode.h"

#include <cmath>
#include <sstream>
#include <string>

namespace pim::testing {

inline std::string saveText(CompCollection &collection)
{
    std::ostringstream text;
    const auto whole = [](float value) { return std::lround(value); };
    for (int i = 0; EditorComponent *component = collection.componentAt(i); ++i) {
        if (!component->shown()) continue;
        text << component->type().view();
        if (auto *node = rttiCast<EGraphNode>(component)) {
            const FPoint at = node->position();
            text << " " << whole(at.x) << "," << whole(at.y) << " " << whole(node->width()) << "x"
                 << whole(node->height());
        } else if (auto *segment = rttiCast<EditorSegment>(component)) {
            text << " " << whole(segment->vertex().x) << "," << whole(segment->vertex().y);
        } else if (auto *connector = rttiCast<EditorConnector>(component)) {
            text << " to " << whole(connector->endPoint().x) << "," << whole(connector->endPoint().y);
        }
        for (FILabel *record : component->fiComponent()->labels())
            if (auto *label = dynamic_cast<EditorLabel *>(record)) text << " '" << label->text().view() << "'";
        text << "\n";
    }
    return text.str();
}

}  // namespace pim::testing
