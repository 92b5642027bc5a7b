#pragma once

// The class names that the references of a reply repeat, kept once: every reference carries
// its class name, and a reply of thousands of objects names only a handful of classes. Reading
// a name through the table shares the String of an equal name read before instead of making
// one per reference. The table keeps at most `capacity` short names; any other text gets a
// String of its own, so a peer sending endless distinct names grows nothing.

#include "foundation/text/string.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace pim {

class NameTable {
public:
    static constexpr unsigned capacity = 64;
    static constexpr unsigned longestKept = 64;

    // A String equal to `text`, shared with an earlier one where the table holds it.
    String intern(std::string_view text);

    // The table of the calling thread.
    static NameTable &ofThread();

private:
    std::vector<String> names_;
    // Where the next search starts: after the name found last, because the references of one
    // object after another name their classes in the same order (the object's own, then its
    // owners').
    std::size_t next_ = 0;
};

}  // namespace pim
