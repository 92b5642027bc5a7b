#pragma once

#include "graphics/objects/lines/grcadassoc.h"
#include "graphics/objects/shapes/grrectangle.h"

namespace pim {

// An association with a qualifier: a small box at its start, between the class and the line,
// holding the qualifier text. The line's first point stays on the outer side of the box; the
// anchor is where the association meets its class.
class GrQualAssoc : public GrCadAssoc {
public:
    enum Side { Above = 0, Below = 1, Right = 2, Left = 3 };
    static constexpr float minimumWidth = 36;
    static constexpr float minimumHeight = 24;
    static constexpr float margin = 3;

    explicit GrQualAssoc(GrPicture *picture);

    // The side of the box on whose edge the point lies, tested left, top, right, bottom within
    // 0.0001; -1 for none.
    static int sideOf(const FRectangle &box, const FPoint &point);

    using GrObject::draw;
    int draw() override;
    void layout() override;
    void show() override;
    void hide() override;
    // Moving the first point moves the anchor; the first point follows to the box's outer side.
    int movePoint(FPoint *point, const FPoint &position) override;
    // One point after the other, so that a moved first point moves the anchor.
    int movePoints(FPoint *first, const FPoint &firstPosition, FPoint *second, const FPoint &secondPosition) override;
    FPoint *insertPoint(const FPoint &position, int index) override;
    void removePoint(FPoint *point) override;

    // Not owned; applies the current side to it.
    void setQualifier(GrText *text);
    void setSide(int side);
    void placeQualifier();

    GrText *qualifier() const { return qualifier_; }
    int side() const { return side_; }
    const FPoint &anchor() const { return anchor_; }
    GrRectangle &qualifierBox() { return box_; }

private:
    // Without a qualifier there is no box to go round: the first point stays on the anchor.
    void followAnchor();

    GrRectangle box_;
    FPoint anchor_;
    int side_ = Right;
    GrText *qualifier_ = nullptr;
};

}  // namespace pim
