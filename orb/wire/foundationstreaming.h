#pragma once

// The wire forms of the foundation's value types on the broker's streams.

#include "foundation/date.h"
#include "foundation/files/location.h"
#include "foundation/files/pathname.h"
#include "foundation/versionnumber.h"

namespace pim {

class ORB_istream;
class ORB_ostream;

// Date: its seconds as an XDR int.
ORB_ostream &operator<<(ORB_ostream &stream, const Date &date);
ORB_istream &operator>>(ORB_istream &stream, Date &date);

// Location: its path as a string; an empty text is read as ".".
ORB_istream &operator>>(ORB_istream &stream, Location &location);

// PathName: directory path, name and extension, three strings in this order.
ORB_ostream &operator<<(ORB_ostream &stream, const PathName &path);
ORB_istream &operator>>(ORB_istream &stream, PathName &path);

// VersionNumber: its text as a string; read through VersionNumber::set (blanks removed, at
// most 20 characters).
ORB_ostream &operator<<(ORB_ostream &stream, const VersionNumber &version);
ORB_istream &operator>>(ORB_istream &stream, VersionNumber &version);

}  // namespace pim
