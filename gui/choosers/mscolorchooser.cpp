/*
 * Keeps a colour as one packed number and carries it into and out of Qt's colour dialog.
 * makeWindow opens the dialog on the unpacked value, and takeAnswer packs the selected colour
 * back. A named colour is resolved to its components when it is packed, so value() gives
 * components and not the name. showAnswer puts a textual answer into the open dialog and leaves
 * the kept value alone until takeAnswer runs.
 */
#include "gui/choosers/mscolorchooser.h"

#include "graphics/attributes/qtcolor.h"
#include "gui/kernel/qtstring.h"

#include <QColorDialog>

namespace pim {

namespace {

// The flag lets the ramp go in once per process, with the first chooser; filling it again for a
// later chooser would wipe the colours the user has put there since.
void startCustomColours()
{
    static bool started = false;
    if (started) return;
    started = true;
    for (int index = 0; index < QColorDialog::customCount(); ++index) {
        int grey = MsColorChooser::customGrey(index);
        QColorDialog::setCustomColor(index, QColor(grey, grey, grey));
    }
}

}  // namespace

MsColorChooser::MsColorChooser(MsMainWindow *owner, const String &name) : MsChooser(owner, name)
{
    startCustomColours();
}

void *MsColorChooser::castTo(const std::type_info &type)
{
    return castToSelfOr<MsColorChooser, MsChooser>(this, type);
}

std::uint32_t MsColorChooser::pack(int red, int green, int blue)
{
    // Each component is cut to its low byte, so 256 packs as 0. Red 1, green 2 and blue 3 give
    // 0x030201.
    return std::uint32_t(red & 0xFF) | std::uint32_t(green & 0xFF) << 8 | std::uint32_t(blue & 0xFF) << 16;
}

std::uint32_t MsColorChooser::pack(const Color &color)
{
    if (!color.isNamed()) return pack(color.red, color.green, color.blue);
    QColor resolved = toQColor(color);
    return pack(resolved.red(), resolved.green(), resolved.blue());
}

Color MsColorChooser::unpack(std::uint32_t packed)
{
    return Color(int(packed & 0xFF), int(packed >> 8 & 0xFF), int(packed >> 16 & 0xFF));
}

void MsColorChooser::setValue(const Color &color)
{
    packed_ = pack(color);
}

std::unique_ptr<QDialog> MsColorChooser::makeWindow(QWidget *parent)
{
    Color shown = value();
    auto window = std::make_unique<QColorDialog>(QColor(shown.red, shown.green, shown.blue), parent);
    window->setOption(QColorDialog::DontUseNativeDialog);
    return window;
}

void MsColorChooser::takeAnswer(QDialog &window)
{
    QColor chosen = static_cast<QColorDialog &>(window).selectedColor();
    packed_ = pack(chosen.red(), chosen.green(), chosen.blue());
}

bool MsColorChooser::showAnswer(QDialog &window, const String &answer)
{
    Color color(answer);
    // pack would turn an unknown name into black, so such a name is refused before the dialog
    // changes.
    if (color.isNamed() && !QColor::isValidColorName(toQString(answer))) return false;
    Color shown = unpack(pack(color));
    static_cast<QColorDialog &>(window).setCurrentColor(QColor(shown.red, shown.green, shown.blue));
    return true;
}

}  // namespace pim
