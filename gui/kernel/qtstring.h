#pragma once

// Texts between the scripts and Qt. Tcl keeps its strings in a form of its own: UTF-8 in which a
// NUL is the two bytes C0 80 and a character outside the Basic Multilingual Plane is two
// surrogates of three bytes each. The toolkit's Strings hold that form, as the scripts gave it;
// Qt, the clipboard and other programs take standard UTF-8. Every text that crosses goes
// through the program's one pair (foundation/text/programtext.h), which the drawing devices use too,
// so that what a script writes reads back unchanged.

#include "foundation/text/string.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace pim {

// Standard UTF-8 of a script's text, and back.
QByteArray standardUtf8Of(const String &text);
String fromStandardUtf8(const char *bytes, qsizetype length);

inline QString toQString(const String &text)
{
    return QString::fromUtf8(standardUtf8Of(text));
}

inline String fromQString(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    return fromStandardUtf8(bytes.constData(), bytes.size());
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
