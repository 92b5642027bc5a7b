/*
 * Maps format names to MIME types, separately for offering and accepting. A small table holds the
 * known names; a name outside it, or a null entry in the column asked for, falls back to a private
 * type built from the name.
 */
#include "gui/transfer/mstfrformat.h"

#include <cstring>

namespace pim {

namespace {

struct FormatTypes {
    const char *name;
    const char *offered;  // null: the private type of the name
    const char *accepted;
};

const FormatTypes knownFormats[] = {
    {"STRING", "text/plain", "text/plain"},
    {"HDROP", "text/uri-list", "text/uri-list"},
    {"PICT", "image/svg+xml", "image/svg+xml"},
    {"PICT16", "image/png", nullptr},
};

const FormatTypes *typesOf(const String &name)
{
    for (const FormatTypes &types : knownFormats)
        if (name == types.name) return &types;
    return nullptr;
}

bool keptInType(unsigned char c)
{
    // The zero byte is excluded first because strchr would find it as the string's terminator.
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c != 0 && std::strchr(".+_-", c) != nullptr);
}

}  // namespace

QString MsTfrFormat::offeredType() const
{
    const FormatTypes *types = typesOf(name_);
    return types && types->offered ? QString::fromLatin1(types->offered) : privateType(name_);
}

QString MsTfrFormat::acceptedType() const
{
    const FormatTypes *types = typesOf(name_);
    return types && types->accepted ? QString::fromLatin1(types->accepted) : privateType(name_);
}

// "PICT16" gives "application/x-pim-%50%49%43%5416": capitals are escaped, digits kept.
QString MsTfrFormat::privateType(const String &name)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray type("application/x-pim-");
    for (unsigned i = 0; i < name.length(); i++) {
        // Unsigned, so that bytes above 127 give hex indexes from 0 to 15 and not negative ones.
        auto c = static_cast<unsigned char>(name.text()[i]);
        if (keptInType(c)) {
            type += char(c);
        } else {
            type += '%';
            type += hex[c >> 4];
            type += hex[c & 15];
        }
    }
    return QString::fromLatin1(type);
}

}  // namespace pim
