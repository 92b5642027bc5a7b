#pragma once

// The socket layer reports its failures in the form users of the broker have always read:
// the failed step, ": " and the socket error text, on the standard error stream.

namespace pim {

// The Windows Sockets number of the same meaning as a C error number (ECONNREFUSED gives
// 10061), or 0 when there is none; peers and message files speak those numbers.
int socketErrorCode(int errorNumber);

// The socket text of the C error number when it has one, else the C library's text.
const char *socketErrorMessage(int errorNumber);

// "<where>: <text of errno>" and a line end on the standard error stream.
void printSocketError(const char *where);

}  // namespace pim
