#pragma once

// The tokens that label parsers cut texts into. A parser builds the tokens it needs as local
// objects and matches them one after another at a position of the text; each token that
// matches advances the position over its piece and remembers the range it covered, which the
// parser reads afterwards. A token keeps no text and builds nothing.
//
//     LabIdent name(1);
//     LabPunctuation colon(1, ':');
//     unsigned pos = 0;
//     if (name.match(text, pos) == 0 && colon.match(text, pos) == 0) ... name.strippedText(text) ...
//
// Texts are bytes. A scan ends at the end of the text or at a zero byte, whichever comes
// first; no token reads beyond either, and a range always lies inside the text it was matched on.

#include "diagram/components/knowledge/syntax/labelcharacters.h"
#include "foundation/text/string.h"

#include <string_view>

namespace pim {

class LabToken {
public:
    // With skipBlanks set, white space before and after the token is skipped and counted into
    // its range; without it the token must start exactly at the position and ends right after itself.
    explicit LabToken(int skipBlanks) : skipBlanks_(skipBlanks) {}
    LabToken(const LabToken &) = delete;
    LabToken &operator=(const LabToken &) = delete;
    virtual ~LabToken();

    // 0 when the token is recognised at pos: pos then lies after it, and start and length
    // describe the covered range. -1 otherwise, changing nothing (a range matched before stays).
    // A position beyond the text's end never matches.
    // Defined here, so that parsers matching many tokens call only the scans.
    int match(const String &text, unsigned &pos)
    {
        if (pos > text.length()) return -1;
        unsigned end = pos;
        if (skipBlanks_) skipWhiteSpace(text, end);
        if (scan(text, end) != 0) return -1;
        if (skipBlanks_) skipWhiteSpace(text, end);
        start_ = static_cast<int>(pos);
        length_ = static_cast<int>(end - pos);
        pos = end;
        return 0;
    }
    // Recognises the token exactly at pos, skipping no white space: 0 with pos advanced, or
    // non-zero, pos then meaning nothing. Only match calls it, and the composite tokens.
    virtual int scan(const String &text, unsigned &pos) = 0;

    // The covered characters, white space included; empty before the first match.
    String matchedText(const String &text) const;

    // Where the last match began (its skipped white space included) and how many characters
    // it covered; -1 before the first match.
    int start() const { return start_; }
    int length() const { return length_; }
    int skipBlanks() const { return skipBlanks_; }

protected:
    // The byte at p; zero at and beyond the end of the text.
    static unsigned char charAt(const String &text, unsigned p)
    {
        return p < text.length() ? static_cast<unsigned char>(text.text()[p]) : 0;
    }
    // Whether a scan has nothing more to read at p.
    static bool atEnd(const String &text, unsigned p) { return charAt(text, p) == 0; }
    // Moves pos over white space; the zero byte at the end of every text is none.
    static void skipWhiteSpace(const String &text, unsigned &pos)
    {
        if (pos > text.length()) return;
        const char *bytes = text.text();
        unsigned p = pos;
        while (isLabelBlank(static_cast<unsigned char>(bytes[p]))) ++p;
        pos = p;
    }
    // The last match's characters; empty before the first match.
    std::string_view matchedRange(const String &text) const;

private:
    int start_ = -1;
    int length_ = -1;
    int skipBlanks_;
};

}  // namespace pim
