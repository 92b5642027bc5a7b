#pragma once

// An event: a name with an optional argument list, "e(a, b)". A missing ")" is accepted, and
// so is no event at all: the token never fails and then covers nothing. With multiLine 0 a
// line feed ends every name inside the token; with 1 a name runs on over lines.

#include "diagram/components/knowledge/syntax/labtoken.h"

namespace pim {

class EvActToken : public LabToken {
public:
    EvActToken(int skipBlanks, int multiLine) : LabToken(skipBlanks), multiLine_(multiLine) {}

    int scan(const String &text, unsigned &pos) override;

    int multiLine() const { return multiLine_; }

protected:
    // The delimiters of a name inside a token, made once per kind of token: the given ones, and
    // the line feed unless names run over lines.
    struct NameDelimiters {
        explicit NameDelimiters(const char *delimiters);

        String endingAtLineFeed;
        String runningOn;
    };
    const String &nameDelimiters(const NameDelimiters &delimiters) const
    {
        return multiLine_ ? delimiters.runningOn : delimiters.endingAtLineFeed;
    }

private:
    int multiLine_;
};

}  // namespace pim
