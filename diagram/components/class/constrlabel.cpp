/*
 * Edits a constraint text under one syntax checker shared by all labels of this class, and draws
 * brackets around it during editing. Each construction replaces that checker to suit the current
 * look, so the latest one built also decides for labels made earlier. The brackets lie outside the
 * text box; drawing and damage therefore go through bracketedBox instead of the plain box.
 */
#include "diagram/components/class/constrlabel.h"

#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/knowledge/syntax/labsyntaxchecker.h"
#include "diagram/components/knowledge/syntax/q5syntaxchecker.h"
#include "diagram/components/framework/diagramlook.h"
#include "diagram/components/labels/minlabelwidth.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/devices/grdevice.h"

#include <array>
#include <memory>

namespace pim {

namespace {

// The word syntax a constraint label is checked with, per look.
struct ConstraintSyntax {
    const char *name;
    const char *words;
};
// Picked by position: 0 for the first checker, 1 and 2 in rebuildChecker, so the order must not
// change.
constexpr ConstraintSyntax constraintSyntaxes[] = {
    {"initial", "0:[][]"},
    {"stored", "0:[-+{orde}0-9][-+{orde}0-9]"},
    {"UML", "0:[{orde}0-9.*][{orde}0-9.*]"},
};
constexpr const char *elementSeparators = ",/";

std::unique_ptr<LabSyntaxChecker> makeChecker(const ConstraintSyntax &syntax)
{
    return std::make_unique<LabSyntaxChecker>(syntax.words, Q5SyntaxChecker::lengthLimit, elementSeparators);
}

// Returns the pointer itself by reference so that rebuildChecker can replace it. Replacing
// destroys the old checker, so a reference from checker() must not be held while another label is
// constructed.
std::unique_ptr<LabSyntaxChecker> &constraintChecker()
{
    static std::unique_ptr<LabSyntaxChecker> checker = makeChecker(constraintSyntaxes[0]);
    return checker;
}

}  // namespace

ConstrLabel::ConstrLabel(FIComponent *component, const LabelFact *fact, GrPicture *picture, const FPoint &position,
                         const FontColor *display, const FontColor *editing)
    : EditorLabel(component, fact, picture, position, display, editing)
{
    rebuildChecker();
    // In this body virtual calls reach this class's overrides, such as minTextWidth; during the
    // base's constructor they could not.
    adjustBox();
}

ConstrLabel::ConstrLabel(FIFileInfo *image, const CompLabel &label, int copy, GrPicture *picture,
                         const FPoint &position, const FontColor *display, const FontColor *editing)
    : EditorLabel(image, label, copy, picture, position, display, editing)
{
    rebuildChecker();
    adjustBox();
}

void ConstrLabel::rebuildChecker()
{
    constraintChecker() = makeChecker(constraintSyntaxes[isUmlLook() ? 2 : 1]);
}

const LabSyntaxChecker &ConstrLabel::checker()
{
    return *constraintChecker();
}

float ConstrLabel::minTextWidth()
{
    return minimumLabelWidth(*this);
}

bool ConstrLabel::acceptText(const String &text)
{
    // Commas split the text first: "1..*,0..1" is checked as two elements. In the UML look "1+" is
    // refused because "+" is not among its characters, while the other looks take it.
    if (checker().checkMultiString(text, ',', true) == 0) return true;
    ExceptionHandler::current()->raise(MESSAGE, componentmessages::textRefused);
    return false;
}

float ConstrLabel::bracketWidth()
{
    // A font height of 12 gives brackets 2 wide; without a device or font they have no width.
    GrDevice *target = device();
    return target && fontColor() ? target->fontHeight(fontColor()->font) / 6 : 0;
}

FRectangle ConstrLabel::bracketedBox()
{
    const float bracket = bracketWidth();
    GrDevice *target = device();
    const float pixel = target && target->zoom() > 0 ? 1 / target->zoom() : 1;
    // The extra pixel covers the closing bracket's stroke, which lies exactly on the right edge.
    // With x 100, width 40, bracket 2 and zoom 2, the box starts at 98 and is 44.5 wide.
    return FRectangle(FPoint(box.x() - bracket, box.y()), box.width + 2 * bracket + pixel, box.height);
}

void ConstrLabel::drawCursor(const Color &color)
{
    EditorLabel::drawCursor(color);
    GrDevice *target = device();
    if (!isShown() || !isEditing() || !target) return;
    const float b = bracketWidth();
    const float left = box.x();
    const float right = box.x() + box.width;
    const float top = box.y();
    const float bottom = box.y() + box.height;
    std::array<FPoint, 4> opening{FPoint(left, top), FPoint(left - b, top), FPoint(left - b, bottom),
                                  FPoint(left, bottom)};
    std::array<FPoint, 4> closing{FPoint(right, top), FPoint(right + b, top), FPoint(right + b, bottom),
                                  FPoint(right, bottom)};
    const Pen pen(0, 0, color);
    for (std::array<FPoint, 4> *bracket : {&opening, &closing}) {
        // The list takes pointers into the arrays above, which must outlive the drawLines call.
        VtList<FPoint> points;
        for (FPoint &point : *bracket) points.append(&point);
        target->drawLines(points, pen);
    }
}

int ConstrLabel::draw(const FRectangle &area)
{
    const FRectangle bracketed = bracketedBox();
    // Passes the whole bracketed box on, not the area, so touching just a bracket still redraws
    // the text.
    return bracketed.intersects(area) ? EditorLabel::draw(bracketed) : 0;
}

int ConstrLabel::invalidate()
{
    noteRegionChange();
    if (!isShown()) return 0;
    addDamage(bracketedBox());
    return 1;
}

void ConstrLabel::eraseLine(int)
{
    // The line index is ignored because the brackets span the full height, so a change to one line
    // concerns the whole label.
    erase();
    invalidate();
}

void ConstrLabel::invalidateLine(int)
{
    invalidate();
}

}  // namespace pim
