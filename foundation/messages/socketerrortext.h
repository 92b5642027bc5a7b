#pragma once

namespace pim {

// The text of a Windows Sockets error number (10004 and up), or null for another number.
// Peers still report these numbers, so their texts are kept.
const char *socketErrorText(int code);

}  // namespace pim
