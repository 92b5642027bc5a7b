/*
 * Measures fonts through Qt's QFontMetrics; a text's width is its horizontal advance after
 * decoding from UTF-8, with the length passed explicitly.
 */
#include "gui/textmetrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace pim {

TextMetrics TextMetrics::of(const QFont &font)
{
    QFontMetrics metrics(font);
    return {metrics.height(), metrics.averageCharWidth(), metrics.maxWidth()};
}

int TextMetrics::textWidth(const QFont &font, const String &text)
{
    return QFontMetrics(font).horizontalAdvance(QString::fromUtf8(text.text(), int(text.length())));
}

}  // namespace pim
