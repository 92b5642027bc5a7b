/*
 * Measures fonts and texts in pixels and limits computed sizes to what a widget accepts. Script
 * texts pass through toQString first, so Qt measures real characters and not Tcl's byte form.
 */
#include "gui/layout/textmetrics.h"

#include "gui/kernel/qtstring.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace pim {

TextMetrics TextMetrics::of(const QFont &font)
{
    QFontMetrics metrics(font);
    int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // For 364 pixels, 364 / 26 = 14 and (14 + 1) / 2 = 7.
    return {metrics.height(), metrics.averageCharWidth(), metrics.maxWidth(), metrics.leading(),
            (letters / 26 + 1) / 2};
}

int TextMetrics::textWidth(const QFont &font, const String &text)
{
    return QFontMetrics(font).horizontalAdvance(toQString(text));
}

int TextMetrics::widestText(const QFont &font, const QStringList &texts)
{
    QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

int clampedPixels(double pixels)
{
    // Clamped while still a double, since converting a value outside int's range is undefined; -5
    // gives 0 and fractions are cut off.
    return int(std::clamp(pixels, 0.0, double(QWIDGETSIZE_MAX)));
}

}  // namespace pim
