#pragma once

// The command list of the terminals walked one command after the other: commands are
// separated by ";" (a double quote quotes, blanks around each are trimmed) and empty ones are
// skipped.

#include "foundation/text/commandline.h"

#include <vector>

namespace pim {

class CommandSequence {
public:
    explicit CommandSequence(const String &list) : commands_(CommandLine(list).fields()) {}

    int count() const { return int(commands_.size()); }
    // The first non-empty command from index on, index moved past it; empty, with index past
    // the end, when none is left.
    String next(int &index) const;
    // The command at the 1-based position (the one that runs or ran last); empty outside.
    String ranLast(int position) const;
    // "-> The following command(s) are not executed:" and a "-> " line for each command from
    // index on; empty when there is none.
    String notExecuted(int index) const;

private:
    std::vector<String> commands_;
};

}  // namespace pim
