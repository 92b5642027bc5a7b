#pragma once

// One selection of the items whose row data "loadRowData" asks for. The scripts that build it and
// the server that reads it give its fields their meaning; the client only carries them.
//
// On the wire: string text1, string text2, int number.

#include "foundation/text/string.h"

#include <cstdint>

namespace pim {

class MemRecStream;
class ORB_ostream;

class RowItemSelection {
public:
    String text1;
    String text2;
    std::int32_t number = 0;
};

// The coders follow ItemDelta's rules.
ORB_ostream &operator<<(ORB_ostream &stream, const RowItemSelection &selection);
MemRecStream &operator>>(MemRecStream &stream, RowItemSelection &selection);

}  // namespace pim
