#pragma once

// The names of an enumeration's values as scripts write them. A table of alternatives ends
// with a row whose name is null; two names may share a value, the first one is its name.

namespace pim {

struct TclAlternative {
    const char *name;
    int value;
};

class TclAlternatives {
public:
    explicit TclAlternatives(const TclAlternative *table) : table_(table) {}

    // The value of the first row with exactly that name, else -1.
    int value(const char *name) const;
    // The name of the first row with that value, else null.
    const char *name(int value) const;

    const TclAlternative *table() const { return table_; }

private:
    const TclAlternative *table_;
};

}  // namespace pim
