// The look of the diagram benchmarks that draw in black on white: one pen, brush and font for
// every kind of element, so that both sides of a comparison draw alike.
#pragma once

#include "diagram/components/framework/compcollection.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/attributes/pen.h"

namespace pim::plainlook {

inline const Pen pen(0, 1, Color(0, 0, 0));
inline const Brush brush(0, Color(255, 255, 255));
inline const FontColor fontColor(FontSpec(String("Arial"), 0, 8, 0), Color(0, 0, 0), Color(255, 255, 255));

inline DisplayResources resources()
{
    return DisplayResources::uniform(fontColor, brush, pen);
}

}  // namespace pim::plainlook
