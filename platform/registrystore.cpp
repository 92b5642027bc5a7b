/*
 * Stores registry keys as nested directories, with each key's values in one text file. Every
 * operation on a key first goes through keyDirectory(), which checks the names and builds the
 * path. Reading a value loads and searches the whole file; setting one locks the key, loads the
 * values, changes the list and writes it all back. Results are errno codes, with 0 for success.
 */
#include "platform/registrystore.h"

#include "foundation/files/makedirectories.h"
#include "foundation/configuration/userinfo.h"
#include "foundation/files/wholefile.h"
#include "platform/replacefile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace pim {

namespace {

constexpr std::array<std::string_view, 7> rootNames = {
    "HKEY_CLASSES_ROOT",     "HKEY_CURRENT_USER",   "HKEY_LOCAL_MACHINE", "HKEY_USERS",
    "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA",
};

// Both files lie beside the "keys" directory that holds the subkeys, so a subkey may be called
// "values" without a clash.
constexpr const char *valuesFile = "/values";
constexpr const char *lockFile = "/.lock";

// The store is private to its user.
int makeKeyDirectories(const std::string &path)
{
    return makeDirectories(path, 0700);
}

// Tabs separate fields and newlines end records in the values file, so neither may appear raw in a
// name or text.
std::string escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::string unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            char next = text[++i];
            // Other characters after a backslash stand for themselves, which also turns a doubled
            // backslash into one. A lone backslash at the end is kept.
            out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            out += c;
        }
    }
    return out;
}

// Holds a key's lock file for a read-modify-write of its values, so that two processes setting
// values of one key cannot lose each other's.
class KeyLock {
public:
    // The key's directory must exist already, since only the file is created here. Callers check
    // failure() before relying on the lock.
    explicit KeyLock(const std::string &directory)
        : fd_(::open((directory + lockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (fd_ < 0) {
            failure_ = errno;
            return;
        }
        // Waits without a time limit until the other holder lets go; a signal only restarts the
        // wait.
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            failure_ = errno;
            return;
        }
    }
    ~KeyLock()
    {
        // Closing the descriptor releases the lock, as no other descriptor shares this open file.
        // The file itself stays for the next holder.
        if (fd_ >= 0) ::close(fd_);
    }
    KeyLock(const KeyLock &) = delete;
    KeyLock &operator=(const KeyLock &) = delete;
    int failure() const { return failure_; }

private:
    int fd_;
    int failure_ = 0;
};

// The default value is stored under an empty name, so asking for it by defaultValueName or by an
// empty name finds the same entry.
std::string storedName(std::string_view name)
{
    return name == RegistryStore::defaultValueName ? std::string() : std::string(name);
}

}  // namespace

RegistryStore::RegistryStore(std::string baseDirectory) : base_(std::move(baseDirectory)) {}

std::string RegistryStore::defaultDirectory()
{
    const char *config = std::getenv("XDG_CONFIG_HOME");
    std::string directory;
    // An empty variable counts as unset, here and for HOME.
    if (config && *config) {
        directory = config;
    } else {
        // HOME, else the account's home: never the root directory by accident.
        const char *home = std::getenv("HOME");
        directory = std::string(home && *home ? home : accountHomeDirectory().text()) + "/.config";
    }
    return directory + "/pim/registry";
}

bool RegistryStore::isRootName(std::string_view name)
{
    // The comparison is exact, so upper and lower case matter.
    for (std::string_view root : rootNames)
        if (name == root) return true;
    return false;
}

std::string RegistryStore::errorText(int code)
{
    return std::strerror(code);
}

// Every name adds "/keys/" and itself: HKEY_CURRENT_USER with Software\App becomes
// base/HKEY_CURRENT_USER/keys/Software/keys/App. An empty key gives the root's own directory.
// Nothing is looked up on disk, and on failure the directory may be half built.
int RegistryStore::keyDirectory(std::string_view root, std::string_view key, std::string &directory) const
{
    if (!isRootName(root)) return EINVAL;
    directory = base_ + "/" + std::string(root);
    std::size_t start = 0;
    std::size_t depth = 0;
    // After the last name start is one past the size, which ends the loop.
    while (start <= key.size()) {
        std::size_t end = key.find('\\', start);
        if (end == std::string_view::npos) end = key.size();
        std::string_view name = key.substr(start, end - start);
        start = end + 1;
        // Doubled and trailing separators name no key of their own.
        if (name.empty()) continue;
        // Length is counted in bytes, and depth only in names that are not empty.
        if (name.size() > maxNameLength || ++depth > maxDepth) return ENAMETOOLONG;
        // These names would lead to another directory than the key's own, and a zero byte would
        // cut the path short.
        if (name == "." || name == ".." || name.find('/') != std::string_view::npos ||
            name.find('\0') != std::string_view::npos)
            return EINVAL;
        directory += "/keys/";
        directory += name;
    }
    return 0;
}

// A record is kind, name and data between tabs. In "n", "Width", "640" the tabs are at 1 and 7, so
// the name is the 5 characters from 2. Splitting happens before unescaping, so an escaped tab
// cannot be taken for a separator.
void RegistryStore::parseValues(std::string_view text, std::vector<std::pair<std::string, Value>> &values)
{
    values.clear();
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its newline; then all the remaining text is consumed.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::size_t first = line.find('\t');
        std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
        if (second == std::string_view::npos) continue;  // a damaged line is no value
        Value value;
        std::string data = unescaped(line.substr(second + 1));
        // Any kind other than "n" is read as text.
        if (line.substr(0, first) == "n") {
            value.kind = Kind::Number;
            // Data without leading digits gives 0, and numbers out of range stop at the nearest
            // limit.
            value.number = std::strtoll(data.c_str(), nullptr, 10);
        } else {
            value.text = std::move(data);
        }
        values.emplace_back(unescaped(line.substr(first + 1, second - first - 1)), std::move(value));
    }
}

int RegistryStore::readValues(const std::string &directory, std::vector<std::pair<std::string, Value>> &values) const
{
    values.clear();
    std::string text;
    // A key that has never had a value has no file, which counts as an empty list rather than a
    // failure.
    if (int failure = readWholeFile(directory + valuesFile, text)) return failure == ENOENT ? 0 : failure;
    parseValues(text, values);
    return 0;
}

// Replaces the whole file, so the list must hold every value that is to remain; setValue() calls
// this with the key's lock held.
int RegistryStore::writeValues(const std::string &directory, const std::vector<std::pair<std::string, Value>> &values)
{
    std::ostringstream out;
    for (const auto &[name, value] : values) {
        if (value.kind == Kind::Number)
            out << "n\t" << escaped(name) << '\t' << value.number << '\n';
        else
            out << "s\t" << escaped(name) << '\t' << escaped(value.text) << '\n';
    }
    return replaceFile(directory + valuesFile, out.str(), 0600);
}

// ENOENT stands for a missing key as well as a missing value. The caller's value changes only on
// success. No lock is taken.
int RegistryStore::getValue(std::string_view root, std::string_view key, std::string_view name, Value &value) const
{
    std::string directory;
    if (int failure = keyDirectory(root, key, directory)) return failure;
    if (!isDirectory(directory)) return ENOENT;
    std::vector<std::pair<std::string, Value>> values;
    if (int failure = readValues(directory, values)) return failure;
    std::string wanted = storedName(name);
    for (auto &[stored, found] : values) {
        if (stored == wanted) {
            value = found;
            return 0;
        }
    }
    return ENOENT;
}

int RegistryStore::setValue(std::string_view root, std::string_view key, std::string_view name, const Value &value)
{
    std::string directory;
    if (int failure = keyDirectory(root, key, directory)) return failure;
    // The roots always exist; keys only once created.
    if (key.find_first_not_of('\\') == std::string_view::npos) {
        // A key that is empty or only separators means the root, whose directory is made when
        // first needed.
        if (int failure = makeKeyDirectories(directory)) return failure;
    } else if (!isDirectory(directory)) {
        return ENOENT;
    }
    // The lock must precede the read: with a list read earlier, another process's new value would
    // be overwritten. It is held until the function returns, past the write.
    KeyLock lock(directory);
    if (lock.failure()) return lock.failure();
    std::vector<std::pair<std::string, Value>> values;
    if (int failure = readValues(directory, values)) return failure;
    std::string wanted = storedName(name);
    bool replaced = false;
    for (auto &[stored, old] : values) {
        if (stored == wanted) {
            // Kind and data are both replaced, so a number may become a text. The entry keeps its
            // place in the file.
            old = value;
            replaced = true;
        }
    }
    if (!replaced) values.emplace_back(wanted, value);
    return writeValues(directory, values);
}

int RegistryStore::createKey(std::string_view root, std::string_view key)
{
    std::string directory;
    if (int failure = keyDirectory(root, key, directory)) return failure;
    return makeKeyDirectories(directory);
}

int RegistryStore::deleteKey(std::string_view root, std::string_view key)
{
    std::string directory;
    if (int failure = keyDirectory(root, key, directory)) return failure;
    // The root itself is not a key that can go.
    if (key.find_first_not_of('\\') == std::string_view::npos) return EINVAL;
    if (!isDirectory(directory)) return ENOENT;
    std::string keys = directory + "/keys";
    // Subkeys are checked first, by trying to remove their directory: if any exist this fails with
    // ENOTEMPTY before anything of the key is lost. Systems may report that case as EEXIST, so
    // both become one code. A missing directory means there were no subkeys.
    if (::rmdir(keys.c_str()) != 0 && errno != ENOENT) return errno == EEXIST ? ENOTEMPTY : errno;
    if (::unlink((directory + valuesFile).c_str()) != 0 && errno != ENOENT) return errno;
    if (::unlink((directory + lockFile).c_str()) != 0 && errno != ENOENT) return errno;
    // The key's directory can go only when empty, so this comes after its files.
    if (::rmdir(directory.c_str()) != 0) return errno;
    return 0;
}

}  // namespace pim
