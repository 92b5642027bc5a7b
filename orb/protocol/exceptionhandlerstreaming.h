#pragma once

// A handler's messages as an argument: the message list of a reply. Reading empties the
// handler first, then raises every message read in it.

namespace pim {

class ExceptionHandler;
class ORB_istream;
class ORB_ostream;

ORB_ostream &operator<<(ORB_ostream &stream, const ExceptionHandler &handler);
ORB_istream &operator>>(ORB_istream &stream, ExceptionHandler &handler);

}  // namespace pim
