/*
 * Finds out who runs the program and where that user's home is, from the password database and the
 * environment. getUserName(), getRealName() and getHomeDir() return references into one record
 * that lookUpUser() fills on the first request, so later changes to HOME or Q5_HOME do not reach
 * them. accountHomeDirectory() bypasses that record and queries the database again on each call.
 */
#include "foundation/configuration/userinfo.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace pim {

namespace {

struct UserData {
    String userName;
    Location homeDir;
};

// The account of the effective user; null when it has none.
const passwd *lookUpAccount(passwd &entry, std::vector<char> &buffer)
{
    // sysconf returns -1 when it has no limit to report; 16384 bytes are used then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    buffer.resize(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd *found = nullptr;
    // getpwuid_r also returns 0 when no entry matches, leaving found null. The strings of entry
    // point into buffer, so the caller must keep both alive while reading them.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0) return nullptr;
    return found;
}

constexpr std::size_t maxUserNameLength = 79;

UserData lookUpUser()
{
    UserData data;
    passwd entry;
    std::vector<char> buffer;
    const passwd *account = lookUpAccount(entry, buffer);
    if (account && account->pw_name && *account->pw_name) {
        std::string_view name(account->pw_name);
        data.userName = String(name.substr(0, maxUserNameLength));
        data.userName.toLower();
    } else {
        data.userName = "nobody";
    }
    const char *home = std::getenv("HOME");
    const char *installation = std::getenv("Q5_HOME");
    if (home && *home)
        data.homeDir = Location(home);
    else if (installation && *installation)
        data.homeDir = Location(withoutModeSuffix(installation), "etc");
    else if (account && account->pw_dir && *account->pw_dir)
        data.homeDir = Location(account->pw_dir);
    return data;
}

const UserData &userData()
{
    // The language runs this initialisation once, even when several threads arrive here first.
    static const UserData data = lookUpUser();
    return data;
}

}  // namespace

String withoutModeSuffix(const char *value)
{
    std::string_view text(value ? value : "");
    // One suffix at most comes off, and case matters: "a;RW;RO" becomes "a;RW".
    for (std::string_view suffix : {";RW", ";RO", ";PW"}) {
        if (text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
            return String(text.substr(0, text.size() - suffix.size()));
    }
    return String(text);
}

String accountHomeDirectory()
{
    passwd entry;
    std::vector<char> buffer;
    const passwd *account = lookUpAccount(entry, buffer);
    return account && account->pw_dir ? String(account->pw_dir) : String();
}

const String &getUserName()
{
    return userData().userName;
}

const String &getRealName()
{
    return userData().userName;
}

const Location &getHomeDir()
{
    return userData().homeDir;
}

}  // namespace pim
