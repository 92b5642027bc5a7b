#pragma once

#include "graphics/attributes/brush.h"
#include "graphics/attributes/color.h"
#include "graphics/attributes/pen.h"

#include <optional>

namespace pim {

// The pen and brush that paint a figure over in the background colour: the figure's own styles
// and widths, so that exactly the pixels it painted are covered.
class BackgroundPaint {
public:
    // What stands in for a figure's missing pen or brush.
    enum Missing { leaveOut, paintDefault };

    BackgroundPaint(const Pen *pen, const Brush *brush, const Color &background, Missing missing = leaveOut)
    {
        if (pen)
            pen_.emplace(pen->style, pen->width, background);
        else if (missing == paintDefault)
            pen_.emplace(0, 0, background);
        if (brush)
            brush_.emplace(brush->style, background);
        else if (missing == paintDefault)
            brush_.emplace(0, background);
    }

    // Null when left out.
    const Pen *pen() const { return pen_ ? &*pen_ : nullptr; }
    const Brush *brush() const { return brush_ ? &*brush_ : nullptr; }

private:
    std::optional<Pen> pen_;
    std::optional<Brush> brush_;
};

}  // namespace pim
