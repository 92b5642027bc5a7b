#pragma once

// The tree of a report query condition: comparisons of a method path's results with a value,
// joined by and, or and not. Evaluating a node over a table gives a new table of the objects
// that satisfy it.

#include "foundation/text/string.h"

#include <memory>

namespace pim {

class RWTable;

// The token kinds of the condition reader; the nodes of the tree carry the same numbers.
enum RWTokenKind {
    RW_ERROR = 0,
    RW_END = 1,
    RW_WORD = 2,
    RW_OPEN = 4,
    RW_CLOSE = 5,
    RW_AND = 6,
    RW_OR = 7,
    RW_NOT = 8,
    RW_EQUAL = 9,
    RW_LESS = 10,
    RW_GREATER = 11,
    RW_LESS_EQUAL = 12,
    RW_GREATER_EQUAL = 13,
    RW_NOT_EQUAL = 14,
    RW_IN = 15,
    RW_LIKE = 16,
};

class RWConstraintTree {
public:
    explicit RWConstraintTree(int kind) : kind_(kind) {}
    virtual ~RWConstraintTree() = default;
    RWConstraintTree(const RWConstraintTree &) = delete;
    RWConstraintTree &operator=(const RWConstraintTree &) = delete;

    int kind() const { return kind_; }
    // The objects of the table that satisfy the node; null when none does or a message was
    // raised.
    virtual std::unique_ptr<RWTable> evaluate(RWTable &table);

private:
    int kind_;
};

// «path op value»: kinds 9 to 14 and 16.
class RWConstraintTreeCompare : public RWConstraintTree {
public:
    RWConstraintTreeCompare(int kind, const String &path, const String &value)
        : RWConstraintTree(kind), path_(path), value_(value)
    {}

    const String &path() const { return path_; }
    const String &value() const { return value_; }
    std::unique_ptr<RWTable> evaluate(RWTable &table) override;

    // Whether a method result satisfies «result op value».
    static bool matches(int kind, const char *result, const char *value);

private:
    std::unique_ptr<RWTable> evaluateByIndex(RWTable &table);
    std::unique_ptr<RWTable> evaluateByScan(RWTable &table);

    String path_;
    String value_;
};

// and (6), or (7), not (8, without a right operand).
class RWConstraintTreeList : public RWConstraintTree {
public:
    RWConstraintTreeList(int kind, std::unique_ptr<RWConstraintTree> left, std::unique_ptr<RWConstraintTree> right)
        : RWConstraintTree(kind), left_(std::move(left)), right_(std::move(right))
    {}
    ~RWConstraintTreeList() override;

    const RWConstraintTree *left() const { return left_.get(); }
    const RWConstraintTree *right() const { return right_.get(); }
    std::unique_ptr<RWTable> evaluate(RWTable &table) override;

private:
    std::unique_ptr<RWTable> evaluateNot(RWTable &table);

    std::unique_ptr<RWConstraintTree> left_;
    std::unique_ptr<RWConstraintTree> right_;
};

}  // namespace pim
