#pragma once

// The per-user key store that stands in for the system registry: a tree of keys under seven
// fixed roots, each key holding named string and number values. Keys are directories below
// the store's base directory ("<root>/keys/<name>/keys/<name>..."), the values of a key are one
// file "values" in its directory, so that no key name can collide with the store's own files.
//
// Key paths are written with "\" between the names, as scripts written for the registry do.
// A name must stay a single directory entry: ".", ".." and names holding "/" are refused, so
// no path from a script reaches outside the store.
//
// A key name has at most maxNameLength characters and a key path at most maxDepth names
// (ENAMETOOLONG otherwise). Setting a value locks the key against other processes.
//
// Failures are errno codes (0 for success) whose text is the system's (errorText).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pim {

class RegistryStore {
public:
    enum class Kind { String, Number };
    struct Value {
        Kind kind = Kind::String;
        std::string text;
        std::int64_t number = 0;
    };

    explicit RegistryStore(std::string baseDirectory);
    // "$XDG_CONFIG_HOME/pim/registry", with "~/.config" when the variable is unset or empty.
    static std::string defaultDirectory();

    // One of the seven root names, compared exactly.
    static bool isRootName(std::string_view name);
    // The value name that stands for a key's unnamed value.
    static constexpr std::string_view defaultValueName = "(Default)";
    static constexpr std::size_t maxNameLength = 255;
    static constexpr std::size_t maxDepth = 512;

    // The values of a key from the text of its values file; damaged lines are left out.
    static void parseValues(std::string_view text, std::vector<std::pair<std::string, Value>> &values);

    int getValue(std::string_view root, std::string_view key, std::string_view name, Value &value) const;
    // The key must exist; the value is replaced or added.
    int setValue(std::string_view root, std::string_view key, std::string_view name, const Value &value);
    // Creates the key and the missing keys above it; an existing key is fine.
    int createKey(std::string_view root, std::string_view key);
    // Removes a key without sub-keys, with its values.
    int deleteKey(std::string_view root, std::string_view key);

    static std::string errorText(int code);

private:
    // The directory of a key, or an errno code for a root or key path that is not allowed.
    int keyDirectory(std::string_view root, std::string_view key, std::string &directory) const;
    int readValues(const std::string &directory, std::vector<std::pair<std::string, Value>> &values) const;
    int writeValues(const std::string &directory, const std::vector<std::pair<std::string, Value>> &values);

    std::string base_;
};

}  // namespace pim
