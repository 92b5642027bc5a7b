/*
 * Converts between font specs, sized in pixels, and the fonts of Qt's dialog, sized in points.
 * qtFont prepares a spec for makeWindow and showAnswer; specOf reads the selected font for
 * takeAnswer, which stores it through setValue. Both directions use the same screen resolution, so
 * they undo each other up to rounding.
 */
#include "gui/choosers/msfontchooser.h"
#include "gui/kernel/qtstring.h"

#include <QFontDialog>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdlib>

namespace pim {

namespace {

// Without a primary screen the conversions go by 96 dots per inch.
double dotsPerInch()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

int styleOf(bool bold, bool italic)
{
    return (bold ? FontBold : FontNormal) | (italic ? FontItalics : FontNormal);
}

}  // namespace

void *MsFontChooser::castTo(const std::type_info &type)
{
    return castToSelfOr<MsFontChooser, MsChooser>(this, type);
}

FontSpec MsFontChooser::value() const
{
    return valueSet_ ? value_ : FontSpec();
}

void MsFontChooser::setValue(const FontSpec &font)
{
    // The spec is rebuilt so that only bold and italic remain of its style, and a negative size is
    // stored as its absolute value.
    value_ = FontSpec(font.family, styleOf(font.isBold(), font.isItalic()), std::abs(font.size), 0);
    valueSet_ = true;
}

QFont MsFontChooser::qtFont(const FontSpec &font)
{
    QFont qt(toQString(font.family));
    // At 96 dots per inch 16 pixels give 16 * 72 / 96 = 12 points. A size of 0 leaves Qt's default
    // size in place.
    if (font.size > 0) qt.setPointSizeF(std::abs(font.size) * 72.0 / dotsPerInch());
    qt.setBold(font.isBold());
    qt.setItalic(font.isItalic());
    return qt;
}

FontSpec MsFontChooser::specOf(const QFont &font)
{
    // pixelSize is -1 for a font sized in points, whose size is then converted: 12 points at 96
    // dots per inch give 16 pixels.
    int size = font.pixelSize() > 0 ? font.pixelSize() : int(std::lround(font.pointSizeF() * dotsPerInch() / 72.0));
    return FontSpec(fromQString(font.family()), styleOf(font.weight() >= QFont::DemiBold, font.italic()), size, 0);
}

std::unique_ptr<QDialog> MsFontChooser::makeWindow(QWidget *parent)
{
    auto window = std::make_unique<QFontDialog>(parent);
    window->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
    if (valueSet_) window->setCurrentFont(qtFont(value_));
    return window;
}

void MsFontChooser::takeAnswer(QDialog &window)
{
    setValue(specOf(static_cast<QFontDialog &>(window).selectedFont()));
}

bool MsFontChooser::showAnswer(QDialog &window, const String &answer)
{
    FontSpec font(answer);
    if (font.family.isEmpty()) return false;
    static_cast<QFontDialog &>(window).setCurrentFont(qtFont(font));
    return true;
}

}  // namespace pim
