#include "tclobj/reports/textsection.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace pim {

TextSection::TextSection() : indentString_(defaultIndentString()) {}

TextSection::~TextSection() = default;

const String &TextSection::defaultIndentString()
{
    static const String unit("    ");
    return unit;
}

int TextSection::clamped(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int TextSection::columnAfter(const char *text, int n, int col) const
{
    long long column = col;
    for (int index = 0; index < n; ++index)
        column = text[index] == '\t' ? column + tabWidth_ - column % tabWidth_ + 1 : column + 1;
    return clamped(column);
}

int TextSection::columnAfter(const String &text, int col) const
{
    return columnAfter(text.text(), static_cast<int>(text.length()), col);
}

int TextSection::currentColumn() const
{
    if (column_ != 0) return column_;
    int col = columnAfter(current_.prefix, 1);
    for (int level = 0; level < current_.level; ++level) col = columnAfter(indentString_, col);
    return col;
}

void TextSection::writeIndentation()
{
    buffer_.append(current_.prefix.text(), current_.prefix.length());
    for (int level = 0; level < current_.level; ++level) buffer_.append(indentString_.text(), indentString_.length());
    column_ = currentColumn();
}

void TextSection::appendText(const char *text, int n)
{
    // The indentation is written only once the line gets text, so that empty lines stay empty.
    if (column_ == 0) writeIndentation();
    buffer_.append(text, static_cast<std::size_t>(n));
    column_ = columnAfter(text, n, column_);
}

void TextSection::newLine()
{
    buffer_.append('\n');
    ++lineNr_;
    column_ = 0;
}

void TextSection::appendChar(char c)
{
    if (c == '\n')
        newLine();
    else
        appendText(&c, 1);
}

void TextSection::append(const char *text)
{
    while (*text) {
        const char *end = std::strchr(text, '\n');
        if (!end) {
            appendText(text, static_cast<int>(std::strlen(text)));
            return;
        }
        if (end > text) appendText(text, static_cast<int>(end - text));
        newLine();
        text = end + 1;
    }
}

void TextSection::appendSection(TextSection &other)
{
    // Appending a section to itself reads the text it is changing: take a copy first.
    String text(other.contents());
    append(text.text());
}

const char *TextSection::contents()
{
    buffer_.reserve(1);
    *buffer_.fill() = '\0';
    return buffer_.start();
}

int TextSection::pushIndent(int col)
{
    if (col < columnAfter(current_.prefix, 1)) return -1;
    stack_.push_back(current_);
    current_ = Indentation();
    fillPrefixTo(current_.prefix, col);
    return 0;
}

// Whole units while they fit, then the unit's characters one by one; a tab that would pass
// the column gives way to blanks.
void TextSection::fillPrefixTo(String &prefix, int col) const
{
    int b = 1;
    if (!indentString_.isEmpty())
        for (int next = columnAfter(indentString_, b); next <= col && next > b; next = columnAfter(indentString_, b)) {
            prefix += indentString_;
            b = next;
        }
    for (unsigned index = 0; b < col && index < indentString_.length(); ++index) {
        char c = indentString_[index];
        if (c == '\t') {
            int next = columnAfter("\t", 1, b);
            if (next > col) break;
            prefix += c;
            b = next;
        } else {
            prefix += c;
            ++b;
        }
    }
    // Blanks for what the unit cannot reach: past a tab, or with an empty unit.
    for (; b < col; ++b) prefix += ' ';
}

int TextSection::popIndent()
{
    if (stack_.empty()) return -1;
    current_ = stack_.back();
    stack_.pop_back();
    return 0;
}

}  // namespace pim
