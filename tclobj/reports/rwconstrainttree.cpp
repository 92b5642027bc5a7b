#include "tclobj/reports/rwconstrainttree.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/reports/methodpath.h"
#include "tclobj/reports/querymessages.h"
#include "tclobj/reports/rwtable.h"
#include "tclobj/objects/tclobject.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace pim {

namespace {

// A table without objects counts as no result.
std::unique_ptr<RWTable> unlessEmpty(std::unique_ptr<RWTable> table)
{
    if (table && table->isEmpty()) table.reset();
    return table;
}

// Reads the decimal integer a text begins with (white space and a sign may come first, any
// text may follow); false when it begins with none.
bool leadingInteger(const char *text, long long &value)
{
    char *end = nullptr;
    errno = 0;
    value = std::strtoll(text, &end, 10);
    return end != text;
}

int compareNumbersOrTexts(const char *result, const char *value)
{
    long long left = 0, right = 0;
    if (leadingInteger(result, left) && leadingInteger(value, right)) return left < right ? -1 : left > right;
    return std::strcoll(result, value);
}

}  // namespace

std::unique_ptr<RWTable> RWConstraintTree::evaluate(RWTable &)
{
    ExceptionHandler::current()->raise(INTERNAL, querymessages::unknownNode);
    return nullptr;
}

bool RWConstraintTreeCompare::matches(int kind, const char *result, const char *value)
{
    switch (kind) {
        case RW_EQUAL: return std::strcmp(result, value) == 0;
        case RW_NOT_EQUAL: return std::strcmp(result, value) != 0;
        case RW_LESS: return compareNumbersOrTexts(result, value) < 0;
        case RW_GREATER: return compareNumbersOrTexts(result, value) > 0;
        case RW_LESS_EQUAL: return compareNumbersOrTexts(result, value) <= 0;
        case RW_GREATER_EQUAL: return compareNumbersOrTexts(result, value) >= 0;
        case RW_LIKE: return Tcl_StringMatch(result, value) != 0;
        default: ExceptionHandler::current()->raise(INTERNAL, querymessages::unknownComparison); return false;
    }
}

std::unique_ptr<RWTable> RWConstraintTreeCompare::evaluate(RWTable &table)
{
    bool known = (kind() >= RW_EQUAL && kind() <= RW_NOT_EQUAL) || kind() == RW_LIKE;
    if (!known) {
        ExceptionHandler::current()->raise(INTERNAL, querymessages::unknownComparison);
        return nullptr;
    }
    if ((kind() == RW_EQUAL || kind() == RW_NOT_EQUAL) && table.findIndex(path_)) return evaluateByIndex(table);
    return evaluateByScan(table);
}

std::unique_ptr<RWTable> RWConstraintTreeCompare::evaluateByIndex(RWTable &table)
{
    const auto *entry = table.findIndex(path_)->bag().find(value_);
    if (kind() == RW_EQUAL) return entry ? std::make_unique<RWTable>(&entry->items) : nullptr;
    auto rest = std::make_unique<RWTable>(table);
    if (entry) rest->removeObjects(entry->items);
    return unlessEmpty(std::move(rest));
}

std::unique_ptr<RWTable> RWConstraintTreeCompare::evaluateByScan(RWTable &table)
{
    auto matching = std::make_unique<RWTable>();
    if (const SList<TclObject> *objects = table.objects()) {
        SListIter<TclObject> next(*objects);
        while (TclObject *object = next()) {
            if (callMethodPath(object, path_) != TCL_OK) return nullptr;
            bool match = matches(kind(), Tcl_GetStringResult(ZlTclGlobs::interp), value_.text());
            Tcl_ResetResult(ZlTclGlobs::interp);
            if (match) matching->prependObject(object);
        }
    }
    Tcl_ResetResult(ZlTclGlobs::interp);
    return unlessEmpty(std::move(matching));
}

// Long chains of "&&" and "||" (an "in" list of thousands of values is one) nest to the right;
// they are taken apart in loops so that their length costs no stack.
RWConstraintTreeList::~RWConstraintTreeList()
{
    std::unique_ptr<RWConstraintTree> next = std::move(right_);
    while (auto *list = dynamic_cast<RWConstraintTreeList *>(next.get())) {
        std::unique_ptr<RWConstraintTree> after = std::move(list->right_);
        next = std::move(after);
    }
}

// Walks down the chain of right operands. An and narrows the table for what follows; an or
// keeps its left result to merge with the result of what follows, innermost first:
//   a && rest: nothing when a selects nothing, else rest over a's result;
//   a || rest: a's result merged into rest's, either alone when the other is empty; when a
//              fails, rest is not evaluated.
std::unique_ptr<RWTable> RWConstraintTreeList::evaluate(RWTable &table)
{
    std::vector<std::unique_ptr<RWTable>> narrowed;  // keeps the tables that later steps read
    std::vector<std::unique_ptr<RWTable>> orLefts;
    RWTable *current = &table;
    std::unique_ptr<RWTable> result;
    RWConstraintTree *node = this;
    for (;;) {
        auto *list = dynamic_cast<RWConstraintTreeList *>(node);
        if (!list || (list->kind() != RW_AND && list->kind() != RW_OR)) {
            if (!list)
                result = node->evaluate(*current);
            else if (list->kind() == RW_NOT)
                result = list->evaluateNot(*current);
            else
                ExceptionHandler::current()->raise(INTERNAL, querymessages::unknownLogicalOperator);
            break;
        }
        const MessageMark mark;
        std::unique_ptr<RWTable> left = list->left_->evaluate(*current);
        if (list->kind() == RW_AND) {
            if (!left) break;
            current = left.get();
            narrowed.push_back(std::move(left));
        } else {
            if (!left && mark.raised()) break;
            orLefts.push_back(std::move(left));
        }
        node = list->right_.get();
    }
    for (auto left = orLefts.rbegin(); left != orLefts.rend(); ++left) {
        if (!*left) continue;
        if (!result)
            result = std::move(*left);
        else
            result->mergeFrom(**left);
    }
    return result;
}

std::unique_ptr<RWTable> RWConstraintTreeList::evaluateNot(RWTable &table)
{
    auto rest = std::make_unique<RWTable>(table);
    std::unique_ptr<RWTable> excluded = left_->evaluate(table);
    if (excluded && excluded->objects()) rest->removeObjects(*excluded->objects());
    return unlessEmpty(std::move(rest));
}

}  // namespace pim
