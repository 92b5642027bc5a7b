#pragma once

// The entries of a lifeline's connectors whose end (or start) may have changed level since the
// lifeline last looked, as its connectors' lines tell (ConnectorEndWatch). Past its capacity it
// keeps only that it overflowed: then every level is taken again. It is shared with the
// connectors it was given to, so that either may go first.

#include <cstddef>
#include <vector>

namespace pim {

class EndLevelLog {
public:
    void note(unsigned entry)
    {
        if (overflowed_) return;
        if (entries_.size() >= capacity_)
            overflowed_ = true;
        else
            entries_.push_back(entry);
    }
    // Empty, for that many entries.
    void clear(std::size_t capacity)
    {
        entries_.clear();
        overflowed_ = false;
        capacity_ = capacity;
    }
    const std::vector<unsigned> &entries() const { return entries_; }
    bool overflowed() const { return overflowed_; }

private:
    std::vector<unsigned> entries_;
    bool overflowed_ = false;
    std::size_t capacity_ = 0;
};

}  // namespace pim
