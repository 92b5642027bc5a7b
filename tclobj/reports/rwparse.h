#pragma once

// The reader of report query conditions, by recursive descent:
//
//     condition  := expression end
//     expression := primary [ ("&&" | "||") expression ]
//     primary    := word operator word | "(" expression ")" | "!" primary
//
// "&&" and "||" have one precedence and group to the right («a && b || c» is «a && (b || c)»).
// The first word of a comparison is a method path, the second a value; "in" takes a Tcl list
// of values and reads as equality comparisons joined by "||". Words are plain (ending at white
// space or ")"), or quoted in "..." or {...} without nesting or escapes.

#include "foundation/text/string.h"
#include "tclobj/reports/rwconstrainttree.h"

#include <memory>

namespace pim {

class RWTable;

class RWParse {
public:
    // Null for an empty condition (nothing raised) and on a syntax error (messages pending).
    static std::unique_ptr<RWConstraintTree> parse(const String &condition);

private:
    explicit RWParse(const String &condition) : rest_(condition) {}

    // Reads the next token; "in" and "like" are operators only where one is expected.
    void nextToken(bool operatorExpected);
    void readWord(bool operatorExpected);
    std::unique_ptr<RWConstraintTree> expression();
    std::unique_ptr<RWConstraintTree> primary();
    std::unique_ptr<RWConstraintTree> comparison();
    std::unique_ptr<RWConstraintTree> memberChain(const String &path, const String &values);
    // 150004 with the text of the particular entry and the current token.
    void syntaxError(int number);

    String rest_;
    unsigned position_ = 0;
    String token_;
    int kind_ = RW_END;
    int nesting_ = 0;  // open parentheses and "!" around the current primary
};

// Parses the condition and, when that raised nothing, evaluates it over the table (an empty
// condition selects every object). True when messages are pending from either step.
bool evaluateCondition(const String &condition, RWTable &table, std::unique_ptr<RWTable> &result);

}  // namespace pim
