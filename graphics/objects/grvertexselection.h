#pragma once

#include "graphics/objects/grselection.h"

namespace pim {

class GrZigZagLine;

// The four handles around one bend of a line: the node rule applied to an 8 x 8 square centred
// on the point. Owned by whoever made it; the line only lists it.
class GrVertexSelection : public GrSelection {
public:
    GrVertexSelection(GrZigZagLine *line, FPoint *vertex, const Brush *brush);
    ~GrVertexSelection() override;

    void update() override;
    GrZigZagLine *line() const { return line_; }
    // Null once the line removed the bend.
    FPoint *vertex() const { return vertex_; }

private:
    friend class GrZigZagLine;
    GrZigZagLine *line_;
    FPoint *vertex_;
};

}  // namespace pim
