#pragma once

// The names of an enumeration of a repository interface, which scripts use in place of the
// values that travel on the wire.

namespace pim {

struct EnumerationName {
    const char *name;
    int value;
};

class EnumerationNames {
public:
    constexpr EnumerationNames(const EnumerationName *rows, int count) : rows_(rows), count_(count) {}

    // The first name of the value, or null for a value without a name.
    const char *nameOf(int value) const;
    // 0 with the value of the name, or -1 for a name the enumeration lacks.
    int valueOf(const char *name, int &value) const;
    int count() const { return count_; }
    const EnumerationName &at(int index) const { return rows_[index]; }

private:
    const EnumerationName *rows_;
    int count_;
};

}  // namespace pim
