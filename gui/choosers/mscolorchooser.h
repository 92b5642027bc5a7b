#pragma once

// Asks the user for a colour in Qt's own colour dialog. The value starts black; a named colour
// is kept as its components. The 16 custom colours are one table for the process, a grey ramp
// (1, 16, 32, ... 240) whatever Qt's settings held, and keep what the user puts in them.

#include "graphics/attributes/color.h"
#include "gui/choosers/mschooser.h"

#include <cstdint>

namespace pim {

class MsColorChooser : public MsChooser {
public:
    MsColorChooser(MsMainWindow *owner, const String &name);

    void *castTo(const std::type_info &type) override;

    Color value() const { return unpack(packed_); }
    void setValue(const Color &color);
    using MsChooser::setValue;

    // The colour packed as red in the low byte, then green, then blue.
    std::uint32_t packed() const { return packed_; }
    static std::uint32_t pack(int red, int green, int blue);
    // A named colour by the components Qt knows for it (black for a name it does not know).
    static std::uint32_t pack(const Color &color);
    static Color unpack(std::uint32_t packed);
    // Grey k of the ramp the custom colours start as.
    static int customGrey(int index) { return index == 0 ? 1 : 16 * index; }

protected:
    DialogDriver::Kind kind() const override { return DialogDriver::COLOR_CHOOSER; }
    std::unique_ptr<QDialog> makeWindow(QWidget *parent) override;
    void takeAnswer(QDialog &window) override;
    bool showAnswer(QDialog &window, const String &answer) override;
    String describeValue() const override { return value().asString(); }

private:
    std::uint32_t packed_ = 0;
};

}  // namespace pim
