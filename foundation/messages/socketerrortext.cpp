/*
 * Turns a socket error number into a fixed English text by binary search over a constant table.
 * The lookup changes no state and allocates nothing, so calls need no set-up or order. A new row
 * must go in at its sorted place, or the search may miss it and others.
 */
#include "foundation/messages/socketerrortext.h"

#include <algorithm>
#include <iterator>

namespace pim {

namespace {

struct SocketError {
    // The search key; each code has one row, so a hit is unambiguous.
    int code;
    // A string literal, so the pointer handed out stays valid until the process ends and must not
    // be freed.
    const char *text;
};

// Ordered by code. The texts are the ones users have always seen, spelling included.
constexpr SocketError socketErrors[] = {
    {10004, "Interrupted system call"},
    {10009, "Bad file number"},
    {10013, "Permission denied"},
    {10014, "Network operation failed"},
    {10022, "Invalid argument"},
    {10024, "Too many file open files"},
    {10035, "Device temporarily unavailable"},
    {10036, "Operation now in progress"},
    {10037, "Operation already in progress"},
    {10038, "Socket operation on non-socket"},
    {10039, "Destination address required"},
    {10040, "Message too long"},
    {10041, "Protocol wrong type for socket"},
    {10042, "Protocol not available"},
    {10043, "Protocol not supported"},
    {10044, "Socket type not supported"},
    {10045, "Operation not supported on socket"},
    {10046, "Protocol family not supported"},
    {10047, "Address famaly not supported by protocol famaly"},
    {10048, "Address already in use"},
    {10049, "Can't assign requested address"},
    {10050, "Network is down"},
    {10051, "Network is unreachable"},
    {10052, "Network dropped connection because of reset"},
    {10053, "Software caused connection abort"},
    {10054, "Connection reset by peer"},
    {10055, "No buffer space available"},
    {10056, "Socket is already connected"},
    {10057, "Socket is not connected"},
    {10058, "Can't send after socket shutdown"},
    {10059, "Too many references: can't splice"},
    {10060, "Connection timed out"},
    {10061, "Connection refused"},
    {10062, "Symbolic link loop"},
    {10063, "Path name is too long"},
    {10064, "Host is down"},
    {10065, "No route to host"},
    {10066, "Directory not empty"},
    {10067, "Too many processes"},
    {10068, "Too many users"},
    {10069, "Disk quota exceeded"},
    {10070, "Stale NFS file handle"},
    {10071, "The object is remote"},
    {10091, "Network not ready"},
    {10092, "Requested version of winsock not supported"},
    {10093, "Winsock not initialized"},
    {10101, "Socket was disconnected"},
    {11001, "Host was not found"},
    {11002, "Recoverable server failure, try again"},
    {11003, "Unrecoverable winsock error"},
    {11004, "No data record of requested type"},
};

}  // namespace

const char *socketErrorText(int code)
{
    // Finds the first row whose code is not below the number, which is a match only if the number
    // is listed: 10005 stops at the row for 10009.
    auto found = std::lower_bound(std::begin(socketErrors), std::end(socketErrors), code,
                                  [](const SocketError &e, int c) { return e.code < c; });
    // The end test must come first, because 11005 lies past the last row and there is no row to
    // read. The second test rejects numbers that fall in a gap, such as 10005.
    if (found == std::end(socketErrors) || found->code != code) return nullptr;
    return found->text;
}

}  // namespace pim
