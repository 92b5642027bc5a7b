/*
 * Evaluates a query's condition tree against a table of objects and hands back a new table of
 * those that match. Leaves compare the result of a method path with a fixed value, through the
 * table's index for equality and inequality when there is one, otherwise by asking each object in
 * turn. Inner nodes combine the tables of their operands. A null table can mean no match or a
 * failure; the count of pending messages in the ExceptionHandler tells them apart. Scans go
 * through the one shared interpreter result.
 */
#include "tclobj/rwconstrainttree.h"

#include "foundation/exceptionhandler.h"
#include "tclobj/methodpath.h"
#include "tclobj/rwtable.h"
#include "tclobj/tclobject.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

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

// Compares as numbers only when both texts begin with one: "9" comes before "10 kg" since 9 < 10,
// but "9" against "ten" goes by the locale's collation. "5" and "5x" compare as 0 here, so <=
// holds for them while RW_EQUAL, which uses strcmp, does not.
int compareNumbersOrTexts(const char *result, const char *value)
{
    long long left = 0, right = 0;
    if (leadingInteger(result, left) && leadingInteger(value, right)) return left < right ? -1 : left > right;
    return std::strcoll(result, value);
}

}  // namespace

std::unique_ptr<RWTable> RWConstraintTree::evaluate(RWTable &)
{
    ExceptionHandler::current()->raise(INTERNAL, 150001);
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
    default: ExceptionHandler::current()->raise(INTERNAL, 150002); return false;
    }
}

std::unique_ptr<RWTable> RWConstraintTreeCompare::evaluate(RWTable &table)
{
    // The range test needs the four order comparisons to be numbered between RW_EQUAL and
    // RW_NOT_EQUAL. A kind outside is refused before any object is called.
    bool known = (kind() >= RW_EQUAL && kind() <= RW_NOT_EQUAL) || kind() == RW_LIKE;
    if (!known) {
        ExceptionHandler::current()->raise(INTERNAL, 150002);
        return nullptr;
    }
    if ((kind() == RW_EQUAL || kind() == RW_NOT_EQUAL) && table.findIndex(path_)) return evaluateByIndex(table);
    return evaluateByScan(table);
}

std::unique_ptr<RWTable> RWConstraintTreeCompare::evaluateByIndex(RWTable &table)
{
    const auto *entry = table.findIndex(path_)->bag().find(value_);
    // The index already groups objects by value, so no method is called; a value without an entry
    // gives null.
    if (kind() == RW_EQUAL) return entry ? std::make_unique<RWTable>(&entry->items) : nullptr;
    auto rest = std::make_unique<RWTable>(table);
    // Without an entry no object has the value, and the whole copy matches.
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
            // The comparison must come before the reset, because the text belongs to the
            // interpreter.
            bool match = matches(kind(), Tcl_GetStringResult(ZlTclGlobs::interp), value_.text());
            Tcl_ResetResult(ZlTclGlobs::interp);
            // Prepending reverses the order: matches met as a, b come out as b, a.
            if (match) matching->prependObject(object);
        }
    }
    Tcl_ResetResult(ZlTclGlobs::interp);
    return unlessEmpty(std::move(matching));
}

std::unique_ptr<RWTable> RWConstraintTreeList::evaluate(RWTable &table)
{
    switch (kind()) {
    case RW_AND: {
        std::unique_ptr<RWTable> left = left_->evaluate(table);
        if (!left) return nullptr;
        // The right operand sees only what the left let through.
        return right_->evaluate(*left);
    }
    case RW_OR: {
        int before = ExceptionHandler::current()->count();
        std::unique_ptr<RWTable> left = left_->evaluate(table);
        if (!left) {
            // New messages mean the left operand failed; without them it merely matched nothing
            // and the right one decides.
            if (ExceptionHandler::current()->count() > before) return nullptr;
            return right_->evaluate(table);
        }
        std::unique_ptr<RWTable> right = right_->evaluate(table);
        if (!right) return left;
        right->mergeFrom(*left);
        return right;
    }
    case RW_NOT: {
        auto rest = std::make_unique<RWTable>(table);
        std::unique_ptr<RWTable> excluded = left_->evaluate(table);
        // A null operand removes nothing, so the full copy is left.
        if (excluded && excluded->objects()) rest->removeObjects(*excluded->objects());
        return unlessEmpty(std::move(rest));
    }
    default: ExceptionHandler::current()->raise(INTERNAL, 150003); return nullptr;
    }
}

}  // namespace pim
