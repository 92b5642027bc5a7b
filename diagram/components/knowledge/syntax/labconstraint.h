#pragma once

// A constraint in braces holding a keyword, such as "{ abstract }". Once the "{" is there the
// token matches, taking the blanks and as much of the keyword as the text spells; matched()
// says whether it spelt all of it, and only then is a closing "}" taken too.

#include "diagram/components/knowledge/syntax/labtoken.h"

namespace pim {

class LabConstraint : public LabToken {
public:
    LabConstraint(int skipBlanks, const String &keyword) : LabToken(skipBlanks), keyword_(keyword) {}

    int scan(const String &text, unsigned &pos) override;

    // 1 when the last match found the whole keyword, else 0.
    int matched() const { return matched_; }

private:
    String keyword_;
    int matched_ = 0;
};

}  // namespace pim
