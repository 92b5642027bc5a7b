#pragma once

// What one page of the PostScript device marks, in the sheet's points as PostScript's default
// space has them (y upwards): the box of every mark under the transformation the page wrote,
// grown by what a stroke reaches beyond its path, and cut to the clips in force. An
// encapsulated document's box is made from it, so that it holds everything drawn: the picture,
// the info box, the outer half of every outline.
//
// The device hands over the numbers as it wrote them, so that the box is that of the document
// and not of the values before they were rounded for it.

#include <optional>
#include <vector>

namespace pim {

class PageExtent {
public:
    struct Box {
        double left, bottom, right, top;
    };

    // A new page: nothing marked, no clip, world units as points.
    void startPage();
    // The transformation [a b c d e f] that world coordinates now go through.
    void setTransform(double a, double b, double c, double d, double e, double f);
    // A mark over the world rectangle between the two corners, reaching `reach` world units
    // beyond it on every side.
    void mark(double x0, double y0, double x1, double y1, double reach);
    // ClipRectangle narrows the clip to the world rectangle; undo_clip takes the last one back.
    void clip(double x0, double y0, double x1, double y1);
    void undoClip();

    // Everything marked on the page; none when nothing was.
    const std::optional<Box> &marked() const { return marked_; }
    // The world rectangle under a box of the page, through the transformation in force: its
    // left and right the smaller and larger x, its bottom and top the smaller and larger y.
    Box toWorld(const Box &page) const;

private:
    Box toPage(double x0, double y0, double x1, double y1) const;

    double matrix_[6] = {1, 0, 0, 1, 0, 0};
    std::vector<Box> clips_;
    std::optional<Box> marked_;
};

}  // namespace pim
