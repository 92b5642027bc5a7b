#pragma once

// What the toolkit's size formulas read of a font: the line height, the average and the
// widest character, the dialog base unit, and the width of a text. Controls take them from their font; tests give
// them as numbers.

#include "foundation/text/string.h"

#include <QtContainerFwd>

class QFont;

namespace pim {

struct TextMetrics {
    int height = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int externalLeading = 0;
    // The width of four horizontal dialog units: half the average advance of the 52 letters,
    // rounded, as dialog templates measure.
    int dialogBaseUnit = 0;

    static TextMetrics of(const QFont &font);
    // The width of the text, in pixels, in the font.
    static int textWidth(const QFont &font, const String &text);
    // The width of the widest of the texts; 0 for none.
    static int widestText(const QFont &font, const QStringList &texts);
};

// A size computed from numbers that scripts give (lines, characters), worked out in 64 bits or
// in floating point: held between 0 and the largest size a widget takes, so that no product
// overflows.
int clampedPixels(double pixels);

}  // namespace pim
