/*
 * Turns QFontMetrics readings into the plain pixel numbers that size formulas use, building the
 * metrics afresh from the font on each call.
 */
#include "gui/kernel/textmetrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace pim {

TextMetrics TextMetrics::of(const QFont &font)
{
    QFontMetrics metrics(font);
    int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Dividing by 26 gives twice the average letter width, and adding 1 before halving rounds: 390
    // pixels give 15, then 16 / 2 = 8 for an average of 7.5.
    return {metrics.height(), metrics.averageCharWidth(), metrics.maxWidth(), metrics.leading(),
            (letters / 26 + 1) / 2};
}

int TextMetrics::textWidth(const QFont &font, const String &text)
{
    return QFontMetrics(font).horizontalAdvance(QString::fromUtf8(text.text(), int(text.length())));
}

int TextMetrics::widestText(const QFont &font, const QStringList &texts)
{
    QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

}  // namespace pim
