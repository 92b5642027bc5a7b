/*
 * Composes two line symbols into one by passing showing, hiding, erasing, hit tests and drawing on
 * to both. Placing sets the first at the tip and the second one first-symbol length further back.
 * The parts draw themselves, so the pen and brush handed to drawShape are ignored.
 */
#include "graphics/objects/lines/gr2linesym.h"

namespace pim {

Gr2LineSym::Gr2LineSym(GrLineSymbol *first, GrLineSymbol *second)
    : GrLineSymbol(first->picture(), first->width(), first->length() + second->length()), second_(second), first_(first)
{}

Gr2LineSym::~Gr2LineSym()
{
    delete first_;
    delete second_;
}

void Gr2LineSym::erase()
{
    first_->erase();
    second_->erase();
}

void Gr2LineSym::show()
{
    shown = 1;
    first_->show();
    second_->show();
}

void Gr2LineSym::hide()
{
    shown = 0;
    first_->hide();
    second_->hide();
}

bool Gr2LineSym::contains(const FPoint &point)
{
    return first_->contains(point) || second_->contains(point);
}

FRectangle Gr2LineSym::boundingBox()
{
    FRectangle box = first_->boundingBox();
    box.unite(second_->boundingBox());
    return box;
}

void Gr2LineSym::place(const FPoint &tip, const FPoint &from)
{
    FPoint defined = definedFrom(tip, from);
    first_->place(tip, defined);
    float c = first_->length();
    // On a very short line the second symbol takes its direction from further back.
    if (defined.squaredDistance(tip) < c * c + 8) defined = FLine(defined, tip).pointAlong(tip, -2 * c);
    // With a first length of 10, a defining point closer than the root of 108 is moved 20 behind
    // the tip. The second symbol's tip lies 10 behind, so the two points never coincide and a
    // direction remains.
    second_->place(FLine(defined, tip).pointAlong(tip, -c), defined);
}

void Gr2LineSym::drawShape(const Pen *, const Brush *)
{
    first_->draw();
    second_->draw();
}

}  // namespace pim
