#pragma once

// A name: the characters up to the next delimiter, blanks inside and after it included (a set
// given as text never holds the blank); strippedText gives it without white space.

#include "diagram/components/knowledge/syntax/labtoken.h"
#include "foundation/containers/bitset.h"

#include <string>

namespace pim {

class LabIdent final : public LabToken {
public:
    // The delimiters ":=(){},$/" and the line feed.
    explicit LabIdent(int skipBlanks);
    // The characters of the text, without the blank.
    LabIdent(int skipBlanks, const String &delimiters);

    // Fails when no character comes before a delimiter or the end.
    int scan(const String &text, unsigned &pos) override;
    // The covered characters without any white space, also inside the name.
    String strippedText(const String &text) const;

    // The delimiters, the zero byte included.
    const BitSet &delimiters() const { return delimiters_; }

private:
    BitSet delimiters_;
    std::string delimiterChars_;  // the same set as a text, which the C library scans fast
};

}  // namespace pim
