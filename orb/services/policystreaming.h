#pragma once

// A start policy on the wire: an XDR long. A value that cannot be read leaves the target as
// it was.

#include "orb/services/impdescriptor.h"

namespace pim {

class ORB_istream;
class ORB_ostream;

ORB_ostream &operator<<(ORB_ostream &stream, Policy policy);
ORB_istream &operator>>(ORB_istream &stream, Policy &policy);

}  // namespace pim
