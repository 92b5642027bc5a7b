/*
 * Gathers the marks of one page into a single box in page points. Marks and clips are transformed
 * when they arrive, so a later setTransform does not move what is already recorded. The clips form
 * a stack whose top is already cut by those below it, so mark needs only the top one, and undoClip
 * restores the former clip by popping. startPage resets all of it.
 */
#include "print/postscript/pageextent.h"

#include <algorithm>

namespace pim {

namespace {

PageExtent::Box united(const PageExtent::Box &a, const PageExtent::Box &b)
{
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

// Empty (left past right, or bottom past top) when they do not meet.
PageExtent::Box intersected(const PageExtent::Box &a, const PageExtent::Box &b)
{
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right), std::min(a.top, b.top)};
}

}  // namespace

void PageExtent::startPage()
{
    setTransform(1, 0, 0, 1, 0, 0);
    clips_.clear();
    marked_.reset();
}

void PageExtent::setTransform(double a, double b, double c, double d, double e, double f)
{
    const double matrix[6] = {a, b, c, d, e, f};
    std::copy(matrix, matrix + 6, matrix_);
}

// The page's transformations only scale, mirror and turn by quarter turns, so the corners'
// images bound the rectangle's.
PageExtent::Box PageExtent::toPage(double x0, double y0, double x1, double y1) const
{
    const auto [a, b, c, d, e, f] = matrix_;
    // A turn can swap which corner is the smaller: [0 1 -1 0 100 0] takes (10, 20) to (80, 10) and
    // (30, 60) to (40, 30), a box from 40 to 80 and 10 to 30.
    const double xs[2] = {a * x0 + c * y0 + e, a * x1 + c * y1 + e};
    const double ys[2] = {b * x0 + d * y0 + f, b * x1 + d * y1 + f};
    return {std::min(xs[0], xs[1]), std::min(ys[0], ys[1]), std::max(xs[0], xs[1]), std::max(ys[0], ys[1])};
}

PageExtent::Box PageExtent::toWorld(const Box &page) const
{
    const auto [a, b, c, d, e, f] = matrix_;
    const double determinant = a * d - b * c;
    // Such a matrix has no inverse, so the page box is handed back unchanged.
    if (determinant == 0) return page;
    const auto x = [&](double px, double py) { return (d * (px - e) - c * (py - f)) / determinant; };
    const auto y = [&](double px, double py) { return (a * (py - f) - b * (px - e)) / determinant; };
    const double xs[2] = {x(page.left, page.bottom), x(page.right, page.top)};
    const double ys[2] = {y(page.left, page.bottom), y(page.right, page.top)};
    return {std::min(xs[0], xs[1]), std::min(ys[0], ys[1]), std::max(xs[0], xs[1]), std::max(ys[0], ys[1])};
}

void PageExtent::mark(double x0, double y0, double x1, double y1, double reach)
{
    const double grow = std::max(reach, 0.0);
    // The reach is added in world units and so scales with the page: 2 units at a scale of 0.5 are
    // 1 point.
    Box box =
        toPage(std::min(x0, x1) - grow, std::min(y0, y1) - grow, std::max(x0, x1) + grow, std::max(y0, y1) + grow);
    if (!clips_.empty()) box = intersected(box, clips_.back());
    // Drops a mark wholly outside the clip; a box of no width or height, such as a thin line's,
    // still counts.
    if (box.left > box.right || box.bottom > box.top) return;
    marked_ = marked_ ? united(*marked_, box) : box;
}

void PageExtent::clip(double x0, double y0, double x1, double y1)
{
    const Box box = toPage(x0, y0, x1, y1);
    clips_.push_back(clips_.empty() ? box : intersected(box, clips_.back()));
}

void PageExtent::undoClip()
{
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace pim
