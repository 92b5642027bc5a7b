#pragma once

// An event: a name with an optional argument list, "e(a, b)". A missing ")" is accepted, and
// so is no event at all: the token never fails and then covers nothing. With multiLine 0 a
// line feed ends every name inside the token; with 1 a name runs on over lines.

#include "diagram/components/core/labtoken.h"

namespace pim {

class EvActToken : public LabToken {
public:
    EvActToken(int skipBlanks, int multiLine) : LabToken(skipBlanks), multiLine_(multiLine) {}

    int scan(const String &text, unsigned &pos) override;

    int multiLine() const { return multiLine_; }

protected:
    // The delimiters of a name inside the token: the given ones, and the line feed unless
    // names run over lines.
    String nameDelimiters(const char *delimiters) const;

private:
    int multiLine_;
};

}  // namespace pim
