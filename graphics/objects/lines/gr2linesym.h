#pragma once

#include "graphics/objects/grlinesymbol.h"

namespace pim {

// Two symbols one behind the other: the first at the tip, the second directly behind it. Made in
// the first symbol's picture, as wide as the first and as long as both; owns both.
class Gr2LineSym : public GrLineSymbol {
public:
    Gr2LineSym(GrLineSymbol *first, GrLineSymbol *second);
    ~Gr2LineSym() override;

    // The two symbols erase and repaint themselves.
    void erase() override;
    void show() override;
    void hide() override;
    bool contains(const FPoint &point) override;
    FRectangle boundingBox() override;

    void place(const FPoint &tip, const FPoint &from) override;
    void calculate(const FPoint &, const FPoint &) override {}
    void drawShape(const Pen *, const Brush *) override;

    GrLineSymbol *firstSymbol() const { return first_; }
    GrLineSymbol *secondSymbol() const { return second_; }

private:
    GrLineSymbol *second_;
    GrLineSymbol *first_;
};

}  // namespace pim
