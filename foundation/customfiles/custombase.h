#pragma once

// The custom text-file format: line-oriented records of fields.
//
//     12 | Cannot open file '%'.      # a comment
//
// Fields are separated by '|' or '!', a record ends at a line feed (or vertical tab), '#'
// starts a comment that runs to the end of the line, and a backslash makes the next character
// part of the field whatever it is. Leading and trailing blanks of a field are dropped, blanks
// between words are kept. Readers are strict: each record must have exactly the fields asked
// for, unless the reader marks the rest optional.

#include <iosfwd>
#include <ios>

namespace pim {

class Message;

enum class CustomCharClass { BLANK, END_OF_RECORD, COMMENT, SEPARATOR, ESCAPE, ORDINARY };

// The class of a character code (0..255); the same for reading and writing.
CustomCharClass customCharClass(int c);

// Where the reader stands: line from 1, column from 0 (a tab moves to the next multiple of 8),
// field from 1 within its record.
struct CustomPosition {
    int line = 1;
    int column = 0;
    int field = 1;
};

// "line L, column C, field F"
std::ostream &operator<<(std::ostream &out, const CustomPosition &position);

// What the reading and the writing streams share: the position and the end-of-record flag.
// The stream base is virtual so that the concrete streams combine this with a library stream.
class CustomBase : public virtual std::ios {
public:
    virtual ~CustomBase() = default;

    virtual void setEndOfRecord() { endOfRecord_ = true; }
    virtual void nextRecord() { endOfRecord_ = false; }

    bool atEndOfRecord() const { return endOfRecord_; }
    const CustomPosition &position() const { return position_; }

protected:
    CustomBase() = default;

    CustomPosition position_;
    bool endOfRecord_ = false;
};

// Manipulators for both directions: `in >> nextRecord` checks that the record was read whole
// and moves to the next one; `out << endOfRecord` ends the record being written.
CustomBase &nextRecord(CustomBase &stream);
CustomBase &endOfRecord(CustomBase &stream);

}  // namespace pim
