/*
 * Turns a stream of terminal output into lines of text with a cursor and a window title. write
 * decodes the bytes and hands each character to put, a state machine that passes plain characters
 * to text and collects escape sequences in sequence_. The state, the sequence and the decoder
 * outlast a call, so a sequence may be cut anywhere between two writes. row_ must name an existing
 * line throughout, since cursorLine indexes without a check.
 */
#include "gui/processes/terminalscreen.h"

#include <algorithm>

namespace pim {

namespace {

constexpr char16_t escape = 0x1b;
constexpr char16_t bell = 0x07;
constexpr int tabWidth = 8;
constexpr int maxSequenceLength = 64;

}  // namespace

TerminalScreen::TerminalScreen() : lines_(1), decoder_(QStringDecoder::Utf8) {}

void TerminalScreen::write(std::string_view bytes)
{
    QString decoded = decoder_.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    for (QChar character : decoded) put(character);
}

void TerminalScreen::writeText(std::string_view text)
{
    // "a\nb" is written as "a", carriage return and line feed, "b"; the return is needed because a
    // line feed alone leaves the column where it is.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        write(text.substr(start, end - start));
        if (end == text.size()) break;
        write("\r\n");
        start = end + 1;
    }
}

void TerminalScreen::clear()
{
    lines_.assign(1, QString());
    row_ = column_ = 0;
}

void TerminalScreen::setColumns(int columns)
{
    // At least 1, or the limit columns_ - 1 used for tabs and cursor moves would become negative.
    columns_ = std::max(columns, 1);
}

bool TerminalScreen::takeTitle(QString &title)
{
    if (!titleChanged_) return false;
    titleChanged_ = false;
    title = title_;
    return true;
}

void TerminalScreen::put(QChar character)
{
    switch (state_) {
        case TEXT: text(character); return;
        case ESCAPE:
            // Two-character sequences and those with intermediate characters ("ESC ( B") end at
            // their first character from "0" on.
            if (character == u'[' || character == u']') {
                state_ = character == u'[' ? CONTROL_SEQUENCE : TITLE_SEQUENCE;
                sequence_.clear();
            } else if (character.unicode() >= 0x30 || character.unicode() < 0x20) {
                state_ = TEXT;
            }
            return;
        case CONTROL_SEQUENCE:
            if (character.unicode() >= 0x40 && character.unicode() <= 0x7e) {
                state_ = TEXT;
                controlSequence(character);
            } else if (character.unicode() < 0x20 || sequence_.size() >= maxSequenceLength) {
                // A control character or too long a sequence drops it, and what follows is plain
                // text again.
                state_ = TEXT;
            } else {
                sequence_ += character;
            }
            return;
        case TITLE_SEQUENCE:
            if (character == bell) {
                titleSequenceEnded();
            } else if (character == escape) {
                state_ = TITLE_ESCAPE;
            } else if (sequence_.size() < maxTitleLength + 2) {
                // The 2 leaves room for the "0;" in front; what exceeds the limit is swallowed,
                // not printed.
                sequence_ += character;
            }
            return;
        case TITLE_ESCAPE:
            if (character == u'\\') titleSequenceEnded();
            state_ = TEXT;
            return;
    }
}

void TerminalScreen::text(QChar character)
{
    switch (character.unicode()) {
        case u'\r': column_ = 0; return;
        case u'\n': lineFeed(); return;
        case u'\b':
            if (column_ > 0) --column_;
            return;
        // From column 3 to 8, from 8 to 16; with 80 columns, from 75 to 79 and not 80.
        case u'\t': column_ = std::min((column_ / tabWidth + 1) * tabWidth, columns_ - 1); return;
        case escape: state_ = ESCAPE; return;
        default: break;
    }
    if (character.unicode() < 0x20 || character.unicode() == 0x7f) return;
    // The wrap waits for the next character, so a line that fills the width exactly and then ends
    // leaves no empty line below it.
    if (column_ >= columns_) {
        column_ = 0;
        lineFeed();
    }
    QString &line = cursorLine();
    // A tab or cursor move may have gone beyond the end of the line; blanks fill the gap so that
    // the index below is valid.
    if (line.size() < column_) line += QString(column_ - line.size(), u' ');
    if (line.size() == column_)
        line += character;
    else
        line[column_] = character;
    ++column_;
}

void TerminalScreen::lineFeed()
{
    if (++row_ == lineCount()) lines_.emplace_back();
    while (lineCount() > keptLines) {
        // The cursor's row number drops with each line removed, so it stays on the same text.
        lines_.pop_front();
        --row_;
    }
}

// The first parameter, saturated; the fallback when it is missing or 0.
int TerminalScreen::parameter(int fallback) const
{
    constexpr int largest = 10000;
    int value = 0;
    for (QChar character : sequence_) {
        if (!character.isDigit()) break;
        // Capping each step keeps value * 10 within int, however many digits come; "5;3" gives 5,
        // as the semicolon ends the loop.
        value = std::min(value * 10 + character.digitValue(), largest);
    }
    return value > 0 ? value : fallback;
}

void TerminalScreen::controlSequence(QChar final)
{
    QString &line = cursorLine();
    switch (final.unicode()) {
        case u'K': {  // erase in line: to the end, from the start, or all of it
            int part = sequence_.isEmpty() ? 0 : parameter(0);
            if (part == 0)
                line.truncate(column_);
            else if (part == 1) {
                // With the cursor at 4 the first five characters become blanks, so the rest keeps
                // its columns; a shorter line is blanked but not lengthened.
                qsizetype upTo = std::min<qsizetype>(column_ + 1, line.size());
                line.replace(0, upTo, QString(upTo, u' '));
            } else if (part == 2)
                line.clear();
            return;
        }
        case u'J':  // erase the screen: from the cursor on, or all of it
            if (sequence_.isEmpty() || sequence_ == u"0") {
                line.truncate(column_);
                lines_.resize(std::size_t(row_ + 1));
            } else if (sequence_ == u"2" || sequence_ == u"3") {
                clear();
            }
            return;
        case u'C': column_ = std::min(column_ + parameter(1), columns_ - 1); return;
        case u'D': column_ = std::max(column_ - parameter(1), 0); return;
        // Columns count from 1 in the sequence and from 0 here: a parameter of 5 gives 4.
        case u'G': column_ = std::min(parameter(1), columns_) - 1; return;
        default: return;  // colours and cursor addressing: not for a dumb terminal
    }
}

void TerminalScreen::titleSequenceEnded()
{
    state_ = TEXT;
    // "0;text" and "2;text" name the window; other commands are ignored.
    if (!(sequence_.startsWith(u"0;") || sequence_.startsWith(u"2;"))) return;
    title_ = sequence_.mid(2, maxTitleLength);
    titleChanged_ = true;
}

}  // namespace pim
