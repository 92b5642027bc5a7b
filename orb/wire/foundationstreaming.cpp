/*
 * Sends value types as plain integers and strings and rebuilds them on reading. Each reader
 * decodes into locals and touches its target only if the stream has no error, so a failed read
 * leaves the caller's value as it was.
 */
#include "orb/wire/foundationstreaming.h"

#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const Date &date)
{
    // The wire has 32 bits: a count above 2147483647 would not come back unchanged.
    return stream << static_cast<std::int32_t>(date.seconds());
}

ORB_istream &operator>>(ORB_istream &stream, Date &date)
{
    std::int32_t seconds = 0;
    if (!(stream >> seconds).error()) date = Date(seconds);
    return stream;
}

ORB_istream &operator>>(ORB_istream &stream, Location &location)
{
    String path;
    if (!(stream >> path).error()) location = Location(path);
    return stream;
}

ORB_ostream &operator<<(ORB_ostream &stream, const PathName &path)
{
    return stream << static_cast<const String &>(path.directory()) << path.name() << path.extension();
}

ORB_istream &operator>>(ORB_istream &stream, PathName &path)
{
    Location directory;
    String name, extension;
    stream >> directory >> name >> extension;
    // One check covers all three strings: a failure at the extension discards the directory and
    // name too.
    if (!stream.error()) path = PathName(directory, name, extension);
    return stream;
}

ORB_ostream &operator<<(ORB_ostream &stream, const VersionNumber &version)
{
    return stream << version.text();
}

ORB_istream &operator>>(ORB_istream &stream, VersionNumber &version)
{
    String text;
    if (!(stream >> text).error()) version.set(text.text());
    return stream;
}

}  // namespace pim
