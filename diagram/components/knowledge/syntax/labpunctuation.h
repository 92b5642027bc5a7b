#pragma once

// One given character.

#include "diagram/components/knowledge/syntax/labtoken.h"

namespace pim {

class LabPunctuation final : public LabToken {
public:
    LabPunctuation(int skipBlanks, char character) : LabToken(skipBlanks), character_(character) {}

    // Fails at the end of the text; the zero character never matches. Defined here, so that a
    // parser's punctuation costs no call.
    int scan(const String &text, unsigned &pos) override
    {
        const unsigned char c = charAt(text, pos);
        if (c == 0 || c != static_cast<unsigned char>(character_)) return -1;
        ++pos;
        return 0;
    }

    char character() const { return character_; }

private:
    char character_;
};

}  // namespace pim
