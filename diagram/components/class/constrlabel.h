#pragma once

// The multiplicity-and-constraint label of an association end ("constraint_start",
// "constraint_end", and "constraint" of an n-ary leg). It accepts only the characters of
// multiplicities and of the constraint {ordered}, element by element between commas, in the
// form of the current look, and shows square brackets around its text while it is edited, so
// that an empty one can be found. Its syntaxes, as label syntax specifications:
//
//     UML look     "0:[{orde}0-9.*][{orde}0-9.*]"      1..*, 0..1, {ordered}
//     other looks  "0:[-+{orde}0-9][-+{orde}0-9]"      1+, 0-1, {ordered}
//
// "," and "/" are never allowed inside an element.

#include "diagram/components/framework/editorlabel.h"

namespace pim {

class LabSyntaxChecker;

class ConstrLabel : public EditorLabel {
public:
    // Both rebuild the constraint checker for the current look, then fit the box.
    ConstrLabel(FIComponent *component, const LabelFact *fact, GrPicture *picture, const FPoint &position,
                const FontColor *display, const FontColor *editing);
    ConstrLabel(FIFileInfo *image, const CompLabel &label, int copy, GrPicture *picture, const FPoint &position,
                const FontColor *display, const FontColor *editing);

    // The width of "nn" in the display font.
    float minTextWidth() override;
    // Every element within the checker's length and characters; refused: 251007 and false.
    bool acceptText(const String &text) override;
    // The cursor, then the brackets while the text is shown and edited.
    void drawCursor(const Color &color) override;
    int draw(const FRectangle &area) override;
    int invalidate() override;
    void eraseLine(int index) override;
    void invalidateLine(int index) override;

    // The text box with room for the brackets on both sides.
    FRectangle bracketedBox();
    // The one checker of every constraint label, as the last construction built it.
    static const LabSyntaxChecker &checker();

private:
    static void rebuildChecker();
    float bracketWidth();
};

}  // namespace pim
