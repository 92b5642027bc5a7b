#pragma once

// A list of socket handles as the reactor keeps them: a handle is appended without looking
// for an earlier occurrence, and removing takes out the first occurrence only.

#include <algorithm>
#include <vector>

namespace pim {

class HandleSet {
public:
    void add(int handle) { handles_.push_back(handle); }
    void remove(int handle)
    {
        auto found = std::find(handles_.begin(), handles_.end(), handle);
        if (found != handles_.end()) handles_.erase(found);
    }
    int occurrences(int handle) const { return static_cast<int>(std::count(handles_.begin(), handles_.end(), handle)); }
    bool contains(int handle) const { return std::find(handles_.begin(), handles_.end(), handle) != handles_.end(); }
    void clear() { handles_.clear(); }
    bool isEmpty() const { return handles_.empty(); }
    int count() const { return static_cast<int>(handles_.size()); }
    int first() const { return handles_.front(); }
    const std::vector<int> &handles() const { return handles_; }

private:
    std::vector<int> handles_;
};

}  // namespace pim
