#pragma once

// The packed state of an object: one XDR record per class of the object, the most basic class
// first, each opened by the class name and followed by the class's own fields. A proxy fetches
// its whole state in one reply and keeps it until the server says it changed; replies also
// carry the states of the objects they name.
//
// Unpacking: fill a decoding PackedObject from the outer stream (operator>>), then call
// findSection for each class in the order the classes were packed. The first findSection
// enters the first record itself, so the reader never skips a record before it.

#include "orb/wire/memrecstream.h"

#include <array>
#include <string_view>
#include <vector>

namespace pim {

class String;

class PackedObject : public MemRecStream {
public:
    explicit PackedObject(int direction) : MemRecStream(direction) {}

    // Opens the section of one class: its name as an XDR string. Close it with endRecord.
    void beginSection(std::string_view className);
    void beginSection(const char *className) { beginSection(std::string_view(className)); }
    void beginSection(const String &className);

    // True the first time a virtual-base part (the proxy base that diamond-shaped proxy
    // classes share) is met in this state, so that it is packed or unpacked exactly once.
    bool firstVisit(const void *part) override;
    // How many virtual-base parts have been met.
    int visitedCount() const { return static_cast<int>(firstParts_ + moreParts_.size()); }

private:
    // A state meets one or two such parts, and one is unpacked for every reference a reply
    // carries: the first few are kept in place, without an allocation, and searched in turn.
    std::array<const void *, 4> parts_{};
    std::uint32_t firstParts_ = 0;
    std::vector<const void *> moreParts_;
};

// A packed state inside another stream: counted bytes holding its records. A state that
// cannot be copied raises ERROR 120025 and sets bit 2 on the outer stream.
ORB_ostream &operator<<(ORB_ostream &stream, const PackedObject &state);
ORB_istream &operator>>(ORB_istream &stream, PackedObject &state);
// As operator>>, for a state unpacked before `stream` reads on: its bytes stay where the
// stream holds them when they can (MemRecStream::readInPlace).
MemRecStream &readInPlace(MemRecStream &stream, PackedObject &state);

}  // namespace pim
