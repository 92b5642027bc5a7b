#pragma once

#include "foundation/files/location.h"
#include "foundation/text/string.h"

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

namespace pim {

class Message;

// A file path held as its directory, base name and extension; the full text is built on
// demand and cached until a part changes.
class PathName {
public:
    PathName();
    PathName(const PathName &other);
    PathName(const Location &dir, const String &name, const String &extension);
    // Splits a path at its last "/" and the last "." of the file part; path() then gives the
    // text exactly as passed.
    PathName(const char *path);
    PathName(const String &path);
    explicit PathName(std::string_view path);

    // Components: the last two are the name and the extension, the ones before them are
    // joined into the directory (which is "." when there are none).
    template <typename First, typename Second, typename... More>
    PathName(const First &first, const Second &second, const More &...more)
        : PathName(fromComponents(
              {pathtext::componentText(first), pathtext::componentText(second), pathtext::componentText(more)...}))
    {}

    ~PathName();
    PathName &operator=(const PathName &other);

    const Location &directory() const { return directory_; }
    const String &name() const { return name_; }
    const String &extension() const { return extension_; }
    void setDirectory(const Location &dir);
    void setName(const String &name);
    void setExtension(const String &extension);

    // The full text; valid until this PathName changes or dies.
    const char *path() const;
    // False, with 11030 raised, when the full text holds a zero byte (Location::usableBySystem).
    bool usableBySystem() const;
    // The name, and "." and the extension when there is one.
    String fileName() const;
    int makeAbsolute();

    // File operations: 0 for success, -1 (with messages raised) for failure.
    [[nodiscard]] int create() const;
    int touch() const;
    [[nodiscard]] int copy(const PathName &to) const;
    [[nodiscard]] int copyTo(const Location &dir) const;
    [[nodiscard]] int rename(const PathName &to) const;
    int remove(bool ignoreMissing = false, bool ignoreErrors = false, bool force = false) const;
    int mode() const;
    int setMode(int mode) const;
    int makeReadOnly() const;
    int makeWritable() const;
    [[nodiscard]] int read(String &contents) const;
    [[nodiscard]] int write(const String &contents) const;

    // A name no existing file has, in the system's temporary directory or in `dir`.
    static PathName temporary(const char *prefix = nullptr);
    static PathName temporary(const Location &dir, const char *prefix = nullptr);
    // A new empty file (mode 0600) under a temporary name; the empty PathName on failure.
    static PathName createTemporary(const char *prefix = nullptr);
    // Creates a new file (mode 0600) under a temporary name in the system's temporary directory
    // and opens it with `access` (O_WRONLY or O_RDWR): the descriptor, with the name in `name`;
    // -1 with errno set, and the name last tried, when no file could be made. Raises nothing.
    static int createTemporaryFile(PathName &name, int access, const char *prefix = nullptr);

private:
    static PathName fromComponents(std::initializer_list<std::string_view> components);
    void split(std::string_view path);
    void discardText() { textBuilt_ = false; }

    Location directory_;
    String name_;
    String extension_;
    mutable std::string text_;
    mutable bool textBuilt_ = false;
};

std::ostream &operator<<(std::ostream &out, const PathName &path);
Message &operator<<(Message &message, const PathName &path);

// A file name in `dir` (null: the system's temporary directory) made of the first five
// characters of `prefix` ("brind" when null), the process id, "_", a counter and ".tmp".
String tempFileName(const char *dir, const char *prefix);

}  // namespace pim
