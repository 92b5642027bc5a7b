#pragma once

// A counted busy state: every raise adds one, every lower takes one away, never below 0.

namespace pim {

class BusyCount {
public:
    // True when the state just became busy.
    bool raise() { return ++count_ == 1; }
    // True when the state just stopped being busy.
    bool lower()
    {
        if (count_ == 0) return false;
        return --count_ == 0;
    }
    bool isBusy() const { return count_ != 0; }
    int count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace pim
