/*
 * Exposes a lock description to Tcl, with readers and setters over one C++ object. Two tables
 * translate between names and bits: the type table serves both directions, reading the word of
 * setType and addType and listing the kinds for types, while the field table only feeds what.
 * Small adapters convert where the script's form differs from the stored one, as for ids, dates
 * and object identifiers.
 */
#include "repository/context/tcl/tcllockdescription.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/scripting/tclrepbind.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/tclmessages.h"

#include <cstring>
#include <iterator>

namespace pim {

// Null until registerClass has run, and replaced by each later registration.
TclClass *TclLockDescription::tclClass = nullptr;

namespace {

// One row of a name table. The mask may hold several bits, which is why readers of the tables must
// choose between testing for any bit and testing for all of them.
struct NamedBits {
    const char *name;
    std::int32_t bits;
};

// The names setType and addType take, matched exactly.
const NamedBits typeNames[] = {{"Read", readLock},
                               {"Write", writeLock},
                               {"CacheCache", cacheCacheLock},
                               {"CacheSave", cacheSaveLock},
                               {"CacheRefresh", cacheRefreshLock},
                               {"Cache", cacheLocks},
                               {"All", allLocks}};

// The fields what() lists, in this order whatever their bits.
const NamedBits fieldNames[] = {{"Id", LockDescription::idField},         {"Object", LockDescription::objectField},
                                {"Type", LockDescription::typeField},     {"Pid", LockDescription::pidField},
                                {"Host", LockDescription::hostField},     {"User", LockDescription::userField},
                                {"Reason", LockDescription::reasonField}, {"Date", LockDescription::dateField},
                                {"Count", LockDescription::countField}};

// A lock type's name: its bits; anything else raises 210054 with no words.
struct LockTypeWord {
    using Value = std::int32_t;
    // On failure the value is left as it was, and the raised message tells the script.
    static bool read(const char *word, std::int32_t &value)
    {
        // The comparison is case sensitive: Read is accepted, read is not.
        for (const NamedBits &type : typeNames)
            if (std::strcmp(word, type.name) == 0) {
                value = type.bits;
                return true;
            }
        ExceptionHandler::current()->raise(ERROR, tclmessages::badValue);
        return false;
    }
};

// An identifier text (120015 for any other).
struct ObidWord {
    using Value = OBID;
    // tclRepObidArg answers 0 for success, the reverse of the true expected from a word reader.
    static bool read(const char *word, OBID &value) { return tclRepObidArg(word, value) == 0; }
};

// A list of names, one per entry of the table whose bits are all set in the value.
struct NamesResult {
    // The names point into the static tables above, so the vector can hold bare pointers without
    // owning any text. Clearing first means an empty vector gives an empty result rather than an
    // earlier one.
    static void write(TclObject *, const std::vector<const char *> &names)
    {
        tclRepResetResult();
        for (const char *name : names) tclRepAppendChars(name, 0);
    }
};

std::vector<const char *> setFields(LockDescription &description)
{
    std::vector<const char *> names;
    for (const NamedBits &field : fieldNames)
        if (description.what() & field.bits) names.push_back(field.name);
    return names;
}

// Each single kind set, in table order; the three cache bits together read as "Cache".
std::vector<const char *> setTypes(LockDescription &description)
{
    const std::int32_t types = description.types();
    // Compared with the whole mask, since a plain bit test would also succeed with only one or two
    // of the cache bits set.
    const bool allCache = (types & cacheLocks) == cacheLocks;
    std::vector<const char *> names;
    for (const NamedBits &type : typeNames) {
        // Cache and All are combined rows. All is left out of the listing altogether, because the
        // kinds it stands for are listed one by one.
        const bool single = type.bits != cacheLocks && type.bits != allLocks;
        // Read with the CacheCache and CacheSave bits gives Read, CacheCache, CacheSave. Adding
        // CacheRefresh completes the mask, so the three single names give way to one and the list
        // becomes Read, Cache.
        const bool shown = type.bits == cacheLocks
                               ? allCache
                               : single && (types & type.bits) && !(allCache && (type.bits & cacheLocks));
        if (shown) names.push_back(type.name);
    }
    return names;
}

// Scripts handle the object identifier as text; setObject reads such a text back through ObidWord.
String objectText(LockDescription &description)
{
    return description.object().asString();
}

// Gives the date as a count of seconds, the form that setDate takes.
long dateSeconds(LockDescription &description)
{
    return description.date().seconds();
}

// An id is stored as the unsigned value of the integer read.
void setIdOf(LockDescription &description, int id)
{
    // A negative integer wraps modulo 2 to the 32nd: -1 is stored as 4294967295, and id writes it
    // through UnsignedResult.
    description.setId(static_cast<std::uint32_t>(id));
}

void setDateOf(LockDescription &description, int seconds)
{
    description.setDate(Date(seconds));
}

// Because setType and addType share LockTypeWord, a single word such as Cache can hand over
// several bits at once. The null pair ends the table.
const TclMethodEntry members[] = {
    {"what", member<LockDescription, setFields, NamesResult>},
    {"id", member<LockDescription, &LockDescription::id, UnsignedResult>},
    {"object", member<LockDescription, objectText, TextResult>},
    {"types", member<LockDescription, setTypes, NamesResult>},
    {"pid", member<LockDescription, &LockDescription::pid, IntResult>},
    {"host", member<LockDescription, &LockDescription::host, TextResult>},
    {"user", member<LockDescription, &LockDescription::user, TextResult>},
    {"reason", member<LockDescription, &LockDescription::reason, TextResult>},
    {"date", member<LockDescription, dateSeconds, IntResult>},
    {"count", member<LockDescription, &LockDescription::count, IntResult>},
    {"clear", member<LockDescription, &LockDescription::clear, NoResult>},
    {"setType", member<LockDescription, &LockDescription::setType, NoResult, LockTypeWord>},
    {"addType", member<LockDescription, &LockDescription::addType, NoResult, LockTypeWord>},
    {"setId", member<LockDescription, setIdOf, NoResult, IntWord>},
    {"setObject", member<LockDescription, &LockDescription::setObject, NoResult, ObidWord>},
    {"setPid", member<LockDescription, &LockDescription::setPid, NoResult, IntWord>},
    {"setHost", member<LockDescription, &LockDescription::setHost, NoResult, TextWord>},
    {"setUser", member<LockDescription, &LockDescription::setUser, NoResult, TextWord>},
    {"setReason", member<LockDescription, &LockDescription::setReason, NoResult, TextWord>},
    {"setDate", member<LockDescription, setDateOf, NoResult, IntWord>},
    {"setCount", member<LockDescription, &LockDescription::setCount, NoResult, IntWord>},
    {nullptr, nullptr},
};
const char *supers[] = {"Object", nullptr};

}  // namespace

TclLockDescription::TclLockDescription(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclLockDescription::~TclLockDescription()
{
    // Called while the object is still a complete TclLockDescription, before its bases are torn
    // down.
    callDestructor();
}

void *TclLockDescription::castTo(const std::type_info &type)
{
    return castToSelfOr<TclLockDescription, LockDescription>(this, type);
}

void TclLockDescription::registerClass()
{
    // The creator lists no word types: a new description takes no arguments and is filled through
    // its setters.
    tclClass = new TclClass(lockDescriptionClassName, creator<TclLockDescription>, supers, members, nullptr);
}

// A plain function over the lookup template, so that other bindings can resolve a description
// without repeating its type and class name.
int findLockDescription(const char *name, LockDescription *&description)
{
    return findOwnObject<LockDescription, lockDescriptionClassName>(name, description);
}

}  // namespace pim
