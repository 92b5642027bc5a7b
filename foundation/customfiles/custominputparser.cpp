/*
 * Splits a character stream into records and fields. Scanner holds one character of lookahead and
 * gathers the current field's text together with the position of each stored character.
 * CustomInputParser drives it as a small state machine that drops comments and outer blanks and
 * resolves escapes. attach restarts the scanner and finds the first record, readField delivers one
 * field per call, and startRecord moves on to the next record. Both classes work on the parser's
 * position_: the scanner counts lines and columns, the parser counts fields.
 */
#include "foundation/customfiles/custominputparser.h"

#include "foundation/customfiles/custominput.h"

namespace pim {

Scanner::Scanner(std::streambuf *buffer, CustomPosition *position) : buffer_(buffer), position_(position) {}

CustomCharClass Scanner::currentClass() const
{
    // The end of the input looks like a record end here, so skipping loops must test current() as
    // well; advance does nothing there and they would never finish.
    return current_ < 0 ? CustomCharClass::END_OF_RECORD : customCharClass(current_);
}

void Scanner::advance()
{
    if (current_ < 0) return;
    // The character being left decides the move, so the position afterwards belongs to the new
    // current_. A tab at column 3 leads to column 8, one at column 8 to 16.
    if (current_ == '\n' || current_ == '\f') {
        ++position_->line;
        position_->column = 0;
    } else if (current_ == '\t') {
        position_->column = (position_->column / 8 + 1) * 8;
    } else {
        ++position_->column;
    }
    int next = buffer_ ? buffer_->sbumpc() : std::char_traits<char>::eof();
    current_ = next == std::char_traits<char>::eof() ? -1 : static_cast<unsigned char>(next);
}

void Scanner::storeAndAdvance()
{
    if (current_ >= 0) {
        token_.push_back(static_cast<char>(current_));
        tokenPositions_.push_back(*position_);
    }
    advance();
}

void Scanner::restart(std::streambuf *buffer)
{
    buffer_ = buffer;
    *position_ = CustomPosition{0, 0, 0};
    current_ = '\n';
    clearToken();
    advance();
}

void Scanner::clearToken()
{
    token_.clear();
    tokenPositions_.clear();
    mark_ = 0;
}

void Scanner::backToMark()
{
    token_.resize(mark_);
    tokenPositions_.resize(mark_);
}

CustomPosition Scanner::positionOf(size_t index) const
{
    if (tokenPositions_.empty()) return *position_;
    // An index past the end gives the position of the last stored character.
    return tokenPositions_[index < tokenPositions_.size() ? index : tokenPositions_.size() - 1];
}

CustomInputParser::CustomInputParser() : scanner_(nullptr, &position_) {}

void CustomInputParser::attach(CustomInput &input)
{
    // Set before startRecord, which may have to set eofbit on this stream.
    input_ = &input;
    scanner_.restart(input.rdbuf());
    startRecord();
}

void CustomInputParser::skipBlanks()
{
    while (scanner_.current() >= 0 && scanner_.currentClass() == CustomCharClass::BLANK) scanner_.advance();
}

void CustomInputParser::startRecord()
{
    for (;;) {
        int c = scanner_.current();
        if (c < 0) break;
        CustomCharClass cls = scanner_.currentClass();
        if (cls == CustomCharClass::BLANK || cls == CustomCharClass::END_OF_RECORD) {
            scanner_.advance();
        } else if (cls == CustomCharClass::COMMENT) {
            while (scanner_.current() >= 0 && scanner_.currentClass() != CustomCharClass::END_OF_RECORD)
                scanner_.advance();
        } else {
            // Blank and comment lines have been passed, and the scanner stands on the first
            // field's first character.
            position_.field = 1;
            state_ = FIELD_START;
            return;
        }
    }
    if (input_) input_->setstate(std::ios_base::eofbit);
    state_ = FAILED;
    position_.field = 0;
}

// Leaves the line feed or comment unread; startRecord skips it.
String CustomInputParser::endRecord()
{
    if (input_ && !input_->atEndOfRecord()) input_->setEndOfRecord();
    ++position_.field;
    state_ = RECORD_DONE;
    return String(scanner_.token().c_str(), static_cast<int>(scanner_.token().size()));
}

String CustomInputParser::endField()
{
    // Consumes the separator and the next field's leading blanks, so position_ shows where that
    // field starts. The token survives until the next readField, which lets positionInField still
    // serve error reports.
    scanner_.advance();
    ++position_.field;
    skipBlanks();
    state_ = FIELD_START;
    return String(scanner_.token().c_str(), static_cast<int>(scanner_.token().size()));
}

String CustomInputParser::readField()
{
    scanner_.clearToken();
    if (state_ == FAILED || state_ == RECORD_DONE || state_ == INITIAL) return String();

    // A field starts as text: a first blank or ordinary character is taken as text takes it.
    State state = TEXT;
    for (;;) {
        // The end of the input ends the record like a line feed.
        const bool atEnd = scanner_.current() < 0;
        const CustomCharClass cls = atEnd ? CustomCharClass::END_OF_RECORD : scanner_.currentClass();
        switch (state) {
            case TEXT:
                switch (cls) {
                    case CustomCharClass::ORDINARY: scanner_.storeAndAdvance(); break;
                    case CustomCharClass::BLANK:
                        // Blanks are stored provisionally behind the mark. In "a b  |" the second
                        // mark is at 3, and the separator cuts the five stored characters back to
                        // "a b".
                        scanner_.markToken();
                        state = BLANKS;
                        break;
                    case CustomCharClass::END_OF_RECORD:
                    case CustomCharClass::COMMENT: return endRecord();
                    case CustomCharClass::SEPARATOR: return endField();
                    case CustomCharClass::ESCAPE: state = ESCAPE; break;
                }
                break;
            case BLANKS:
                switch (cls) {
                    case CustomCharClass::BLANK: scanner_.storeAndAdvance(); break;
                    case CustomCharClass::END_OF_RECORD:
                    case CustomCharClass::COMMENT: scanner_.backToMark(); return endRecord();
                    case CustomCharClass::SEPARATOR: scanner_.backToMark(); return endField();
                    case CustomCharClass::ESCAPE: state = ESCAPE; break;
                    case CustomCharClass::ORDINARY: state = TEXT; break;
                }
                break;
            case ESCAPE:
                // Passes the backslash; the next character is stored whatever its class, so "\|"
                // gives "|" and an escaped blank at the end of a field is kept.
                scanner_.advance();
                // An escape at the very end of the input has nothing to escape.
                if (scanner_.current() >= 0) scanner_.storeAndAdvance();
                state = TEXT;
                break;
            default: return String();
        }
    }
}

}  // namespace pim
