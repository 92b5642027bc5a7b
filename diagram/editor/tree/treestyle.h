#pragma once

// What every figure of a version tree is drawn with: two text styles, four pens and six
// brushes. The figures point at them, so a colour or font changed here changes every box at
// once; whoever builds a tree picture owns its style and keeps it alive as long as the picture.

#include "graphics/attributes/brush.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/attributes/pen.h"

namespace pim {

struct TreeStyle {
    // The look the configuration gives, each setting read in the section "vb" (the variable
    // with "__vb" first, then the plain one).
    static TreeStyle fromSettings();

    // The outline of a box in a state: 1 dashed, 2 thick, any other plain.
    const Pen *outlineOf(int state) const;
    // The text colour of both lines, the three outline pens and the arrow heads.
    void setForeground(const Color &color);
    // The second colour of both lines and the box background.
    void setBackground(const Color &color);
    // The merge arrows' lines and heads.
    void setMergeColor(const Color &color);

    FontColor fontA;  // the first line of a box
    FontColor fontB;  // the second line
    Pen outlinePen;  // state 0, and the parent arrows
    Pen dashedPen{1, 0, Color()};  // state 1
    Pen thickPen{0, 3, Color()};  // state 2
    Pen mergePen;
    Brush foregroundBrush;  // heads of the parent arrows
    Brush backgroundBrush;  // around the framed part of a box
    Brush mergeBrush;  // heads of the merge arrows
    Brush selectionBrush;  // a selected box
    Brush secondSelectionBrush;  // the second of two selected boxes
    Brush nodeBrush;  // a box that is not selected
};

}  // namespace pim
