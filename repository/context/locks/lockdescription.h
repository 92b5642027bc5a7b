#pragma once

// The values the lock server's interface exchanges: lock kinds, update results and the
// description of one lock, or of a pattern of locks when it is sent as a query.

#include "foundation/date.h"
#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "orb/wire/obid.h"
#include "orb/wire/wiresize.h"

#include <cstdint>

namespace pim {

class ORB_istream;
class ORB_ostream;

// The kinds of lock, a set of bits carried as an XDR int.
enum LockTypeBit : std::int32_t {
    readLock = 1,
    writeLock = 2,
    cacheCacheLock = 4,
    cacheSaveLock = 8,
    cacheRefreshLock = 16,
    cacheLocks = cacheCacheLock | cacheSaveLock | cacheRefreshLock,
    allLocks = readLock | writeLock | cacheLocks,
};

// The result of an update, an XDR long. A failed call leaves updateError, never updateOk.
enum LockUpdateResult : std::int32_t { updateOk = 0, updateError = -1, updateConflict = -2, updateUnknown = -3 };

ORB_ostream &operator<<(ORB_ostream &stream, LockUpdateResult result);
// Stores the value only when it was read whole.
ORB_istream &operator>>(ORB_istream &stream, LockUpdateResult &result);

// A field counts only when its bit in what() is set; only clear(), the setters and the reader
// change what(). A setter given a value that does not count (0, -1 for the pid, an empty text,
// the nil OBID) leaves the description as it was.
class LockDescription : public virtual RTTI {
public:
    // The bits of what(), in the order scripts list them.
    enum Field : std::int32_t {
        idField = 0x40,
        objectField = 0x1,
        typeField = 0x2,
        pidField = 0x4,
        hostField = 0x8,
        userField = 0x10,
        reasonField = 0x20,
        dateField = 0x80,
        countField = 0x100,
    };

    LockDescription() { clear(); }
    LockDescription(const LockDescription &) = default;
    LockDescription &operator=(const LockDescription &) = default;
    ~LockDescription() override = default;

    void *castTo(const std::type_info &type) override;

    void clear();

    std::int32_t what() const { return what_; }
    std::uint32_t id() const { return id_; }
    const OBID &object() const { return object_; }
    std::int32_t types() const { return types_; }
    std::int32_t pid() const { return pid_; }
    const String &host() const { return host_; }
    const String &user() const { return user_; }
    const String &reason() const { return reason_; }
    const Date &date() const { return date_; }
    std::int32_t count() const { return count_; }

    void setId(std::uint32_t id);
    void setObject(const OBID &object);
    void setType(std::int32_t types);
    void addType(std::int32_t types);
    void setPid(std::int32_t pid);
    void setHost(const String &host);
    void setUser(const String &user);
    void setReason(const String &reason);
    void setDate(const Date &date);
    void setCount(std::int32_t count);

    friend ORB_ostream &operator<<(ORB_ostream &stream, const LockDescription &description);
    friend ORB_istream &operator>>(ORB_istream &stream, LockDescription &description);

private:
    // A value that counts is stored and its bit set; any other leaves the description.
    template <class T> void store(bool counts, T &field, const T &value, Field bit)
    {
        if (!counts) return;
        field = value;
        what_ |= bit;
    }

    std::int32_t what_ = 0;
    std::uint32_t id_ = 0;
    OBID object_;
    std::int32_t types_ = 0;
    std::int32_t pid_ = -1;
    String host_;
    String user_;
    String reason_;
    Date date_;
    std::int32_t count_ = 0;
};

// Nine fields of one XDR unit at least, and the OBID.
template <> struct WireSize<LockDescription> {
    static constexpr std::uint32_t smallest = 36 + WireSize<OBID>::smallest;
};

// The fields in declaration order. The reader replaces the description only when all of it
// was read.
ORB_ostream &operator<<(ORB_ostream &stream, const LockDescription &description);
ORB_istream &operator>>(ORB_istream &stream, LockDescription &description);

}  // namespace pim
