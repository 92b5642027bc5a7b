#pragma once

#include "foundation/text/specstring.h"

namespace pim {

// A text of commands separated by ";", where double quotes protect a ";"; every command is
// trimmed of white space at both ends.
class CommandLine : public SpecString {
public:
    explicit CommandLine(const String &text);

    int commandCount() const { return fieldCount(); }
    // Command `index` (from 0); empty outside the commands.
    String command(int index) const { return field(index); }
};

}  // namespace pim
