/*
 * Keeps a lock description's fields in step with the bits of what() and moves descriptions and
 * update results over the wire. The setters differ just in the value they treat as "not given";
 * store does the rest. Both readers fill a local value first and hand it over after an error
 * check.
 */
#include "repository/context/locks/lockdescription.h"

#include "orb/wire/foundationstreaming.h"
#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, LockUpdateResult result)
{
    return stream << static_cast<std::int32_t>(result);
}

ORB_istream &operator>>(ORB_istream &stream, LockUpdateResult &result)
{
    std::int32_t value = 0;
    if (!(stream >> value).error()) result = static_cast<LockUpdateResult>(value);
    return stream;
}

void *LockDescription::castTo(const std::type_info &type)
{
    return castToSelfOr<LockDescription, RTTI>(this, type);
}

// The way to take a field back, since a setter given an empty value changes nothing. The pid
// restarts at -1 because 0 is a value that counts.
void LockDescription::clear()
{
    what_ = 0;
    id_ = 0;
    object_ = OBID::nil;
    types_ = 0;
    pid_ = -1;
    host_ = String();
    user_ = String();
    reason_ = String();
    date_ = Date();
    count_ = 0;
}

void LockDescription::setId(std::uint32_t id)
{
    store(id != 0, id_, id, idField);
}

void LockDescription::setObject(const OBID &object)
{
    store(object.compare(OBID::nil) != 0, object_, object, objectField);
}

void LockDescription::setType(std::int32_t types)
{
    store(types != 0, types_, types, typeField);
}

void LockDescription::addType(std::int32_t types)
{
    // Adds to the kinds already there: readLock (1) followed by writeLock (2) gives 3, where
    // setType would leave 2.
    store(types != 0, types_, types_ | types, typeField);
}

void LockDescription::setPid(std::int32_t pid)
{
    store(pid != -1, pid_, pid, pidField);
}

void LockDescription::setHost(const String &host)
{
    store(!host.isEmpty(), host_, host, hostField);
}

void LockDescription::setUser(const String &user)
{
    store(!user.isEmpty(), user_, user, userField);
}

void LockDescription::setReason(const String &reason)
{
    store(!reason.isEmpty(), reason_, reason, reasonField);
}

void LockDescription::setDate(const Date &date)
{
    store(date.seconds() != 0, date_, date, dateField);
}

void LockDescription::setCount(std::int32_t count)
{
    store(count != 0, count_, count, countField);
}

ORB_ostream &operator<<(ORB_ostream &stream, const LockDescription &description)
{
    if (!stream.ok()) return stream;
    // Every field is sent, set or not; what_ goes first and tells the receiver which ones count.
    // The order must match the reader's.
    return stream << description.what_ << description.id_ << description.object_ << description.types_
                  << description.pid_ << description.host_ << description.user_ << description.reason_
                  << description.date_ << description.count_;
}

ORB_istream &operator>>(ORB_istream &stream, LockDescription &description)
{
    if (!stream.ok()) return stream;
    LockDescription read;
    stream >> read.what_ >> read.id_ >> read.object_ >> read.types_ >> read.pid_ >> read.host_ >> read.user_ >>
        read.reason_ >> read.date_ >> read.count_;
    if (!stream.error()) description = read;
    return stream;
}

}  // namespace pim
