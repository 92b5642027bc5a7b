#pragma once

// One given character.

#include "diagram/components/core/labtoken.h"

namespace pim {

class LabPunctuation : public LabToken {
public:
    LabPunctuation(int skipBlanks, char character) : LabToken(skipBlanks), character_(character) {}

    // Fails at the end of the text; the zero character never matches.
    int scan(const String &text, unsigned &pos) override;

    char character() const { return character_; }

private:
    char character_;
};

}  // namespace pim
