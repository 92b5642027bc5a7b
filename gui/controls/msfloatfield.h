#pragma once

// A text field for a real: the user types only signs, digits, full stops and blanks (an
// exponent can come only from the program); the text reads as the number it begins with, in
// single precision, and a value shows with six decimals.

#include "gui/controls/mssinglelinetext.h"

namespace pim {

class MsFloatField : public MsSingleLineText {
public:
    MsFloatField(MsGuiParent *parent, const String &name);

    void *castTo(const std::type_info &type) override;

    float floatValue() const;
    void setFloatValue(float value);

    // The number a text begins with, after white space and an optional sign; 0 when none.
    static float convert(const char *text);
    // "%f" in the C locale, whatever the process's locale.
    static String format(double value);

protected:
    void setUpWindow() override;

private:
    float pendingFloat_ = 0;
};

}  // namespace pim
