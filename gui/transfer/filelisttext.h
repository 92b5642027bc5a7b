#pragma once

// The text form of a file list, as transfer sources and destinations exchange it: each path
// inside one pair of braces, the groups one after the other ("{/tmp/a b}{/home/x}"), and its
// form on the wire, a text/uri-list of file URLs.

#include "foundation/text/string.h"

#include <QByteArray>

#include <string_view>
#include <vector>

namespace pim {

class FileListText {
public:
    // A file list begins with "{"; other text has no file-list form.
    static bool isFileList(std::string_view text) { return !text.empty() && text.front() == '{'; }
    // The paths as they stand between their braces. Reading starts after the first "{"; each
    // path ends at the next "}"; anything between a "}" and the next "{" is skipped; a group
    // without its "}" ends the list, as does a "}" with no "{" after it.
    static std::vector<std::string_view> paths(std::string_view text);
    // The list as file URLs, one a line ending in CR LF, each byte outside the unreserved
    // characters and "/" percent-encoded, so that paths of any bytes travel unchanged. Empty
    // paths name no file and are left out.
    static QByteArray toUriList(std::string_view text);
    // The local files of an arrived uri-list as a file list joined by blanks. Comment lines,
    // URLs of other schemes or hosts, and paths that the brace form cannot hold (a brace or a
    // zero byte in them) are left out.
    static String fromUriList(const QByteArray &uriList);

private:
    // The path of one line of a uri-list, decoded; empty when the line names no local file.
    static QByteArray localPathOf(QByteArray line);
};

}  // namespace pim
