/*
 * Turns a C error number into the text printed for a failed socket step. A constant table gives
 * the matching socket code, the code picks the message text, and strerror steps in when there is
 * no such text. The printing function reads its number from errno, so it has to be called before
 * another library call can change it.
 */
#include "orb/transport/socketerror.h"

#include "foundation/messages/socketerrortext.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pim {

namespace {

struct ErrorPair {
    int errorNumber;
    int socketCode;
};

constexpr ErrorPair errorPairs[] = {
    {EINTR, 10004},         {EBADF, 10009},        {EACCES, 10013},          {EFAULT, 10014},
    {EINVAL, 10022},        {EMFILE, 10024},       {EWOULDBLOCK, 10035},     {EINPROGRESS, 10036},
    {EALREADY, 10037},      {ENOTSOCK, 10038},     {EDESTADDRREQ, 10039},    {EMSGSIZE, 10040},
    {EPROTOTYPE, 10041},    {ENOPROTOOPT, 10042},  {EPROTONOSUPPORT, 10043}, {ESOCKTNOSUPPORT, 10044},
    {EOPNOTSUPP, 10045},    {EPFNOSUPPORT, 10046}, {EAFNOSUPPORT, 10047},    {EADDRINUSE, 10048},
    {EADDRNOTAVAIL, 10049}, {ENETDOWN, 10050},     {ENETUNREACH, 10051},     {ENETRESET, 10052},
    {ECONNABORTED, 10053},  {ECONNRESET, 10054},   {ENOBUFS, 10055},         {EISCONN, 10056},
    {ENOTCONN, 10057},      {ESHUTDOWN, 10058},    {ETOOMANYREFS, 10059},    {ETIMEDOUT, 10060},
    {ECONNREFUSED, 10061},  {ELOOP, 10062},        {ENAMETOOLONG, 10063},    {EHOSTDOWN, 10064},
    {EHOSTUNREACH, 10065},  {ENOTEMPTY, 10066},    {EUSERS, 10068},          {EDQUOT, 10069},
    {ESTALE, 10070},        {EREMOTE, 10071},      {EPIPE, 10101},
};

}  // namespace

int socketErrorCode(int errorNumber)
{
    // A linear search; on Linux EAGAIN has the value of EWOULDBLOCK, so it gives 10035 as well.
    for (const ErrorPair &pair : errorPairs)
        if (pair.errorNumber == errorNumber) return pair.socketCode;
    return 0;
}

const char *socketErrorMessage(int errorNumber)
{
    // A number outside the table is looked up as code 0, so it reaches strerror only when
    // socketErrorText answers null for 0.
    if (const char *text = socketErrorText(socketErrorCode(errorNumber))) return text;
    return std::strerror(errorNumber);
}

void printSocketError(const char *where)
{
    // Saved first, because the lookup and the output may themselves change errno.
    const int errorNumber = errno;
    std::fprintf(stderr, "%s: %s\n", where, socketErrorMessage(errorNumber));
}

}  // namespace pim
