#pragma once

#include "foundation/customfiles/custombase.h"
#include "foundation/text/string.h"

#include <streambuf>
#include <string>
#include <vector>

namespace pim {

class CustomInput;

// Reads characters from a stream buffer, keeps the position of the current character up to
// date and collects the characters of one field. Every stored character keeps its position, so
// that a conversion error can name the column of the very character that broke it.
class Scanner {
public:
    Scanner(std::streambuf *buffer, CustomPosition *position);

    // The current character, -1 at the end of the input.
    int current() const { return current_; }
    CustomCharClass currentClass() const;
    // Moves past the current character.
    void advance();
    // Stores the current character in the token and moves past it.
    void storeAndAdvance();

    // Restarts on a (rewound) buffer, standing on a virtual line feed, so that the first real
    // character is at line 1, column 0.
    void restart(std::streambuf *buffer);

    void clearToken();
    void markToken() { mark_ = token_.size(); }
    void backToMark();
    const std::string &token() const { return token_; }
    // The position of the token's character at index (clamped to the last one).
    CustomPosition positionOf(size_t index) const;

private:
    std::streambuf *buffer_;
    CustomPosition *position_;
    int current_ = '\n';
    std::string token_;
    std::vector<CustomPosition> tokenPositions_;
    size_t mark_ = 0;
};

// The automaton that splits the input into records and fields for one CustomInput.
class CustomInputParser {
public:
    // The states of the field automaton; FAILED also stands for "at the end".
    enum State {
        INITIAL = 0,
        RECORD_END = 2,
        FIELD_START = 3,
        TEXT = 4,
        SEPARATOR = 5,
        RECORD_DONE = 6,
        ESCAPE = 7,
        BLANKS = 8,
        FAILED = 9
    };

    CustomInputParser();
    virtual ~CustomInputParser() = default;
    CustomInputParser(const CustomInputParser &) = delete;
    CustomInputParser &operator=(const CustomInputParser &) = delete;

    // Serves `input` from the start of its stream buffer and moves to its first record.
    void attach(CustomInput &input);

    // Skips blank lines and comments up to the next record; at the end of the input the
    // stream gets its end-of-file state.
    virtual void startRecord();
    // The next field of the record; empty once the record has ended.
    virtual String readField();

    void stop() { state_ = FAILED; }
    State state() const { return state_; }
    // The position of the character the parser stands on (field: the next field's number).
    const CustomPosition &position() const { return position_; }
    // The position of a character of the field last read.
    CustomPosition positionInField(size_t index) const { return scanner_.positionOf(index); }

private:
    void skipBlanks();
    String endRecord();
    String endField();

    CustomInput *input_ = nullptr;
    CustomPosition position_;
    Scanner scanner_;
    State state_ = INITIAL;
};

}  // namespace pim
