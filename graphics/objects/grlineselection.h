#pragma once

#include "graphics/objects/grselection.h"

namespace pim {

class GrZigZagLine;

// The handles of a selected line: on each segment a pair straddling the line 20 units inside
// each of its ends, 5 units to either side.
class GrLineSelection : public GrSelection {
public:
    static constexpr float inset = 20.0f;
    static constexpr float offset = 5.0f;

    // Registers with the line, which owns it from then on; the line needs two points.
    GrLineSelection(GrZigZagLine *line, const Brush *brush);
    ~GrLineSelection() override;

    // Makes four handles per segment when the count no longer matches, then places them.
    void update() override;
    GrZigZagLine *line() const { return line_; }

private:
    friend class GrZigZagLine;
    GrZigZagLine *line_;
};

}  // namespace pim
