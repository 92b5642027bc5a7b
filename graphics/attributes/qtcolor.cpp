/*
 * Turns a Color into a QColor; a name takes precedence, and the components are then not read.
 */
#include "graphics/attributes/qtcolor.h"

namespace pim {

QColor toQColor(const Color &color)
{
    if (!color.isNamed()) return QColor(color.red, color.green, color.blue);
    QColor named = QColor::fromString(QLatin1StringView(color.name.text(), qsizetype(color.name.length())));
    return named.isValid() ? named : QColor(Qt::black);
}

}  // namespace pim
