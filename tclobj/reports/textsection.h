#pragma once

// A text being generated (code, reports, documents) with automatic indentation: text that
// starts a line is preceded by the current indentation, a prefix followed by `level` copies
// of the indentation unit. pushIndent aligns the following lines under any column until
// popIndent returns to the indentation before.

#include "foundation/text/string.h"
#include "tclobj/reports/charbuffer.h"

#include <vector>

namespace pim {

struct Indentation {
    String prefix;
    int level = 0;
};

class TextSection {
public:
    TextSection();
    virtual ~TextSection();
    TextSection(const TextSection &) = delete;
    TextSection &operator=(const TextSection &) = delete;

    // The column after writing n characters from column col (1-based): a tab moves to the
    // column after the next multiple of the tab width.
    int columnAfter(const char *text, int n, int col) const;
    int columnAfter(const String &text, int col) const;
    // Where the next character goes, counting the indentation not yet written.
    int currentColumn() const;
    void writeIndentation();

    // The text holds no newline.
    void appendText(const char *text, int n);
    void newLine();
    void appendChar(char c);
    // Lines are cut at each "\n"; an empty line gets no indentation.
    void append(const char *text);
    void appendSection(TextSection &other);
    // The text with a terminating zero; valid until the next change.
    const char *contents();

    int level() const { return current_.level; }
    void setLevel(int level) { current_.level = level; }
    void addLevel(int n) { current_.level = clamped(static_cast<long long>(current_.level) + n); }
    void subLevel(int n) { current_.level = clamped(static_cast<long long>(current_.level) - n); }

    // 0, or -1 when col lies left of the end of the current prefix.
    int pushIndent(int col);
    // 0, or -1 when nothing was pushed.
    int popIndent();

    const String &indentString() const { return indentString_; }
    void setIndentString(const String &unit) { indentString_ = unit; }
    int tabWidth() const { return tabWidth_; }
    // The width must be above 0.
    void setTabWidth(int width) { tabWidth_ = width; }
    int lineNr() const { return lineNr_; }

    // The unit new sections start with: four blanks.
    static const String &defaultIndentString();

private:
    // Columns and levels stop at the ends of int rather than wrap: scripts may give any width.
    static int clamped(long long value);
    void fillPrefixTo(String &prefix, int col) const;

    CharBuffer buffer_;
    int column_ = 0;  // 0 while nothing is written on the current line
    int lineNr_ = 1;
    String indentString_;
    int tabWidth_ = 8;
    Indentation current_;
    std::vector<Indentation> stack_;
};

}  // namespace pim
