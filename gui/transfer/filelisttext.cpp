#include "gui/transfer/filelisttext.h"

#include <QList>

namespace pim {

// The views point into the given text, which must outlive them.
std::vector<std::string_view> FileListText::paths(std::string_view text)
{
    std::vector<std::string_view> found;
    std::size_t open = text.find('{');
    while (open != std::string_view::npos) {
        std::size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        found.push_back(text.substr(open + 1, close - open - 1));
        open = text.find('{', close + 1);
    }
    return found;
}

QByteArray FileListText::toUriList(std::string_view text)
{
    QByteArray list;
    for (std::string_view path : paths(text)) {
        if (path.empty()) continue;
        QByteArray encoded = QByteArray(path.data(), qsizetype(path.size())).toPercentEncoding("/");
        // An absolute path gets the empty host of local files; a relative one stays relative.
        list += path.front() == '/' ? "file://" : "file:";
        list += encoded;
        list += "\r\n";
    }
    return list;
}

QByteArray FileListText::localPathOf(QByteArray line)
{
    // Splitting at LF leaves the CR on the line; trimming removes it.
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith('#')) return {};
    if (line.size() < 5 || line.left(5).toLower() != "file:") return {};
    QByteArray rest = line.mid(5);
    if (rest.startsWith("//")) {
        // For "//localhost/tmp/a" the slash is found at 11, the host is the 9 bytes from 2, and
        // "/tmp/a" remains.
        qsizetype slash = rest.indexOf('/', 2);
        if (slash < 0) return {};
        QByteArray host = rest.mid(2, slash - 2).toLower();
        if (!host.isEmpty() && host != "localhost") return {};
        rest = rest.mid(slash);
    }
    // A file URL's query or fragment is no part of the path: "#" and "?" in a name are encoded.
    qsizetype end = rest.indexOf('#');
    qsizetype query = rest.indexOf('?');
    // Cut at whichever mark comes first, and before decoding, so that an encoded "%23" stays in
    // the name.
    if (query >= 0 && (end < 0 || query < end)) end = query;
    if (end >= 0) rest.truncate(end);
    QByteArray path = QByteArray::fromPercentEncoding(rest);
    // Tested after decoding, since "%7B" turns into a brace only there.
    if (path.contains('{') || path.contains('}') || path.contains('\0')) return {};
    return path;
}

String FileListText::fromUriList(const QByteArray &uriList)
{
    QByteArray list;
    for (const QByteArray &line : uriList.split('\n')) {
        QByteArray path = localPathOf(line);
        if (path.isEmpty()) continue;
        if (!list.isEmpty()) list += ' ';
        list += '{';
        list += path;
        list += '}';
    }
    return String(list.constData(), int(list.size()));
}

}  // namespace pim
