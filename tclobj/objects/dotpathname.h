#pragma once

// The dotted path that names a GUI element: "." is the root, a child of the root is "." and
// its name («.a»), a deeper child its parent's path, "." and its name («.a.b»).

#include "foundation/text/string.h"

#include <string_view>

namespace pim {

class DotPathName {
public:
    DotPathName() : path_(".") {}
    explicit DotPathName(const char *path) : path_(path) {}
    explicit DotPathName(const String &path) : path_(path) {}

    const String &path() const { return path_; }
    bool isRoot() const { return path_ == "."; }

    // «.a.b» gives «.a», «.a» gives «.», a path without "." the empty path, "." itself ".".
    DotPathName parent() const;
    // The text after the last "."; empty for "." and for a path without ".".
    String baseName() const;
    // The same two parts of a path's text, as views into it: a creator splits every new
    // element's path, and needs no Strings for that.
    static std::string_view parentOf(std::string_view path);
    static std::string_view baseNameOf(std::string_view path);

    DotPathName &append(const char *name);
    DotPathName &append(const String &name) { return append(name.text()); }

private:
    String path_;
};

}  // namespace pim
