#pragma once

// The toolkit's texts cross into Qt and back as UTF-8.

#include "foundation/string.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace pim {

inline QString toQString(const String &text)
{
    return QString::fromUtf8(text.text(), int(text.length()));
}

inline String fromQString(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    return String(bytes.constData(), int(bytes.size()));
}

inline QStringList toQStringList(const std::vector<String> &texts)
{
    QStringList list;
    list.reserve(int(texts.size()));
    for (const String &text : texts) list.append(toQString(text));
    return list;
}

inline std::vector<String> fromQStringList(const QStringList &texts)
{
    std::vector<String> list;
    list.reserve(texts.size());
    for (const QString &text : texts) list.push_back(fromQString(text));
    return list;
}

// The first of the texts that begins with the prefix, in any case; -1 when none does.
inline int indexOfPrefix(const QStringList &texts, const QString &prefix)
{
    for (int index = 0; index < texts.size(); ++index)
        if (texts[index].startsWith(prefix, Qt::CaseInsensitive)) return index;
    return -1;
}

}  // namespace pim
