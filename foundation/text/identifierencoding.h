#pragma once

// A printable encoding of bytes that uses only characters legal in Tcl command names, file
// names and identifiers: letters, digits, "_" and ".". The text is the byte count in a
// variable-length form, then four symbols for each group of three bytes (zero padded), in
// the bit order of Base64 with this alphabet and no padding characters.

#include "foundation/text/string.h"

namespace pim {

// Writes the length form of n (n >= 0) at out; returns the position after it. A length
// form needs at most 13 characters.
char *encodeLength(int n, char *out);
// Reads a length form; the position after it, or null when it is not a valid one.
const char *decodeLength(const char *text, int &n);

String encodeBytes(const char *data, int length);
// Decodes `text` into buffer: 0, or -1 when the text is not an encoding of at most `size`
// bytes (a bad symbol, too short for the length it announces, or too long for the buffer).
int decodeBytes(const String &text, char *buffer, int size);

}  // namespace pim
