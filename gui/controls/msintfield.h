#pragma once

// A text field for an integer: the user types only signs, digits and blanks; the text reads
// as the number it begins with (0 when none, clamped to the 32-bit limits).

#include "gui/controls/mssinglelinetext.h"

namespace pim {

class MsIntField : public MsSingleLineText {
public:
    MsIntField(MsGuiParent *parent, const String &name);

    void *castTo(const std::type_info &type) override;

    int intValue() const;
    void setIntValue(int value);

    // The number a text begins with, after white space and an optional sign.
    static int convert(const char *text);
    static String format(int value);

protected:
    void setUpWindow() override;

private:
    int pendingInt_ = 0;
};

}  // namespace pim
