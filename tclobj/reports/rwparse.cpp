/*
 * Turns the text of a query condition into a constraint tree by recursive descent and runs that
 * tree over a table. The reader goes from expression to primary to comparison, while nextToken
 * keeps the current token in kind_ and token_ and the place after it in position_. expression
 * returns with the token after its last operand already read, and its callers judge from kind_
 * whether that token may stand there. Failures travel as raised messages; a null tree only stops
 * the descent.
 */
#include "tclobj/reports/rwparse.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/isblank.h"
#include "foundation/messages/message.h"
#include "tclobj/reports/methodpath.h"
#include "tclobj/reports/querymessages.h"
#include "tclobj/reports/rwtable.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace pim {

namespace {

// Parentheses and "!" recurse; deeper nesting than any hand-written condition is refused
// before it can use up the stack.
constexpr int maxNesting = 500;

bool isComparisonOperator(int kind)
{
    // Rests on the numbering in RWTokenKind, where 9 to 16 are the comparisons. RW_IN is among
    // them, but comparison() turns it into RW_EQUAL nodes.
    return kind >= RW_EQUAL && kind <= RW_LIKE;
}

struct OperatorToken {
    const char *text;
    int kind;
};

// nextToken steps two characters past a match, so each text here must be two long. Pairs are tried
// before singles, otherwise "<=" would be read as "<" and a stray "=".
const OperatorToken pairs[] = {
    {"&&", RW_AND},           {"||", RW_OR},        {"==", RW_EQUAL}, {"<=", RW_LESS_EQUAL},
    {">=", RW_GREATER_EQUAL}, {"!=", RW_NOT_EQUAL},
};
const OperatorToken singles[] = {
    {"(", RW_OPEN}, {")", RW_CLOSE}, {"!", RW_NOT}, {"<", RW_LESS}, {">", RW_GREATER},
};

}  // namespace

std::unique_ptr<RWConstraintTree> RWParse::parse(const String &condition)
{
    // Null without a message means that there is no condition, and evaluateCondition then takes
    // the whole table.
    if (condition.isEmpty()) return nullptr;
    const MessageMark mark;
    RWParse reader(condition);
    std::unique_ptr<RWConstraintTree> tree = reader.expression();
    // «a == 1 b» stops at b with a complete tree, so the leftover text has to be refused here.
    if (reader.kind_ != RW_END && !mark.raised()) reader.syntaxError(querymessages::unexpectedText);
    // A tree can exist despite a message: in «a == 1 &» the comparison is complete before the lone
    // "&" is refused.
    if (mark.raised()) return nullptr;
    return tree;
}

void RWParse::nextToken(bool operatorExpected)
{
    // Cleared first, so that a message at the end of the condition does not quote the previous
    // token.
    token_ = "";
    std::string_view rest = rest_.view().substr(position_);
    while (!rest.empty() && isBlank(rest.front())) {
        rest.remove_prefix(1);
        ++position_;
    }
    if (rest.empty()) {
        kind_ = RW_END;
        return;
    }
    if (!std::strchr("()!&|=<>", rest.front())) {
        readWord(operatorExpected);
        return;
    }
    for (const OperatorToken &pair : pairs)
        if (rest.starts_with(pair.text)) {
            token_ = pair.text;
            kind_ = pair.kind;
            position_ += 2;
            return;
        }
    token_ = rest.front();
    ++position_;
    for (const OperatorToken &single : singles)
        if (rest.front() == single.text[0]) {
            kind_ = single.kind;
            return;
        }
    ExceptionHandler::current()->raise(ERROR, querymessages::notAnOperator) << rest.front();
    kind_ = RW_ERROR;
}

void RWParse::readWord(bool operatorExpected)
{
    std::string_view rest = rest_.view().substr(position_);
    char open = rest.front();
    if (open == '"' || open == '{') {
        char close = open == '"' ? '"' : '}';
        // The first closing character ends the word; braces do not nest.
        std::size_t end = rest.find(close, 1);
        if (end == std::string_view::npos) {
            token_ = String(rest.substr(1));
            position_ = rest_.length();
            syntaxError(querymessages::unterminatedText);
            kind_ = RW_ERROR;
            return;
        }
        token_ = String(rest.substr(1, end - 1));
        position_ += static_cast<unsigned>(end + 1);
    } else {
        // Only a blank or ")" ends a bare word, so «a==1» is one word while «a ==1» is three
        // tokens.
        std::size_t end = 0;
        while (end < rest.size() && !isBlank(rest[end]) && rest[end] != ')') ++end;
        token_ = String(rest.substr(0, end));
        position_ += static_cast<unsigned>(end);
    }
    kind_ = RW_WORD;
    // Elsewhere "in" and "like" stay plain words and can serve as a path or a value.
    if (!operatorExpected) return;
    if (token_ == "in" || token_ == "IN")
        kind_ = RW_IN;
    else if (token_ == "like" || token_ == "LIKE")
        kind_ = RW_LIKE;
}

// The operands and operators of one level are collected in a loop and joined from the right,
// so a long chain of comparisons costs no stack.
std::unique_ptr<RWConstraintTree> RWParse::expression()
{
    std::vector<std::unique_ptr<RWConstraintTree>> operands;
    std::vector<int> operators;
    for (;;) {
        std::unique_ptr<RWConstraintTree> operand = primary();
        if (!operand) return nullptr;
        operands.push_back(std::move(operand));
        nextToken(false);
        if (kind_ != RW_AND && kind_ != RW_OR) break;
        operators.push_back(kind_);
    }
    std::unique_ptr<RWConstraintTree> tree = std::move(operands.back());
    // "&&" and "||" have equal rank and group to the right: «a && b || c» first joins b || c, then
    // a && (b || c).
    for (std::size_t index = operators.size(); index-- > 0;)
        tree = std::make_unique<RWConstraintTreeList>(operators[index], std::move(operands[index]), std::move(tree));
    return tree;
}

std::unique_ptr<RWConstraintTree> RWParse::primary()
{
    nextToken(false);
    if (kind_ == RW_WORD) return comparison();
    if (kind_ != RW_OPEN && kind_ != RW_NOT) {
        syntaxError(querymessages::comparisonExpected);
        return nullptr;
    }
    // nesting_ counts the open parentheses and "!" around this point; failures below leave a null
    // tree instead of returning, so the count is always taken back.
    if (nesting_ >= maxNesting) {
        ExceptionHandler::current()->raise(ERROR, querymessages::conditionTooDeep) << maxNesting;
        return nullptr;
    }
    ++nesting_;
    std::unique_ptr<RWConstraintTree> tree;
    if (kind_ == RW_NOT) {
        // "!" takes just the next primary: «! a == 1 && b == 2» negates the first comparison
        // alone.
        if (std::unique_ptr<RWConstraintTree> operand = primary())
            tree = std::make_unique<RWConstraintTreeList>(RW_NOT, std::move(operand), nullptr);
    } else if ((tree = expression()) && kind_ != RW_CLOSE) {
        syntaxError(querymessages::closingParenthesisExpected);
        tree.reset();
    }
    --nesting_;
    return tree;
}

std::unique_ptr<RWConstraintTree> RWParse::comparison()
{
    // Copied because the next nextToken overwrites token_.
    String path = token_;
    nextToken(true);
    int kind = kind_;
    bool isOperator = isComparisonOperator(kind);
    if (!isOperator) syntaxError(querymessages::operatorExpected);
    nextToken(false);
    if (kind_ != RW_WORD) {
        syntaxError(querymessages::valueExpected);
        return nullptr;
    }
    if (!isOperator) return nullptr;
    if (kind == RW_IN) return memberChain(path, token_);
    return std::make_unique<RWConstraintTreeCompare>(kind, path, token_);
}

// «m in {a b c}» is «m == a || (m == b || m == c)».
std::unique_ptr<RWConstraintTree> RWParse::memberChain(const String &path, const String &values)
{
    TclListWords words(values.text());
    if (!words.isValid() || words.count() == 0) {
        syntaxError(querymessages::unexpectedText);
        return nullptr;
    }
    std::unique_ptr<RWConstraintTree> chain =
        std::make_unique<RWConstraintTreeCompare>(RW_EQUAL, path, words[words.count() - 1]);
    // Starts from the last word and puts earlier ones in front; with three words index runs 1, 0.
    for (int index = words.count() - 1; index-- > 0;)
        chain = std::make_unique<RWConstraintTreeList>(
            RW_OR, std::make_unique<RWConstraintTreeCompare>(RW_EQUAL, path, words[index]), std::move(chain));
    return chain;
}

void RWParse::syntaxError(int number)
{
    // Splits the number into module and message: 150007 gives 150 and 7.
    const String &reason = Message::lookupText(number / 1000, number % 1000).text();
    ExceptionHandler::current()->raise(ERROR, querymessages::syntaxError)
        << reason << (token_.isEmpty() ? String("empty") : token_);
}

bool evaluateCondition(const String &condition, RWTable &table, std::unique_ptr<RWTable> &result)
{
    const MessageMark mark;
    std::unique_ptr<RWConstraintTree> tree = RWParse::parse(condition);
    // result stays untouched when parsing fails. It may also be null when nothing matches, so only
    // the return value, true after a message, tells failure from an empty selection.
    if (!mark.raised()) result = tree ? tree->evaluate(table) : std::make_unique<RWTable>(table.objects());
    return mark.raised();
}

}  // namespace pim
