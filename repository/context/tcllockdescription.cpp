/*
 * Gives Tcl a lock description: an object whose fields a script sets one by one, reads back and
 * clears. Lock types and field sets are bit masks inside, and the two name tables translate them,
 * from name to bits for setType and addType and from bits to names for types and what. Small
 * adapter functions convert where a field's own type does not suit a Tcl word, as with ids, dates
 * and object identifiers.
 */
#include "repository/context/tcllockdescription.h"

#include "foundation/exceptionhandler.h"
#include "orb/scripting/tclrepbind.h"
#include "tclobj/tclclass.h"
#include "tclobj/tclmessages.h"

#include <cstring>
#include <iterator>

namespace pim {

TclClass *TclLockDescription::tclClass = nullptr;

namespace {

// Used by both tables. An entry may cover several bits, as Cache and All do, so code that walks
// the type table must tell these from the single kinds.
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
    static bool read(const char *word, std::int32_t &value)
    {
        // The comparison respects case, so Write is accepted and write is not. One word names one
        // entry: a script combines kinds with addType, or takes a group name such as Cache. On
        // failure value is left as it was.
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
    // tclRepObidArg answers 0 for success, while a word reader must answer true, hence the
    // comparison.
    static bool read(const char *word, OBID &value) { return tclRepObidArg(word, value) == 0; }
};

// A list of names, one per entry of the table whose bits are all set in the value.
struct NamesResult {
    static void write(TclObject *, const std::vector<const char *> &names)
    {
        // Cleared first, so that earlier result text does not mix with the names and an empty list
        // answers an empty result.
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
    // Requires all the cache bits, not just one of them. With Write and the three cache bits set,
    // the answer is Write and Cache; with only CacheCache and CacheSave set, it is those two
    // names.
    const bool allCache = (types & cacheLocks) == cacheLocks;
    std::vector<const char *> names;
    for (const NamedBits &type : typeNames) {
        // The group entries are kept out of the plain bit test, since a single shared bit would
        // make them match. All is therefore never listed: a description with every kind set reads
        // as its parts.
        const bool single = type.bits != cacheLocks && type.bits != allLocks;
        // Cache shows when its group is complete, and the separate cache kinds show only when it
        // is not, so a cache bit is never reported twice.
        const bool shown = type.bits == cacheLocks
                               ? allCache
                               : single && (types & type.bits) && !(allCache && (type.bits & cacheLocks));
        if (shown) names.push_back(type.name);
    }
    return names;
}

String objectText(LockDescription &description)
{
    // Answers the identifier as text, the form in which setObject takes it.
    return description.object().asString();
}

long dateSeconds(LockDescription &description)
{
    return description.date().seconds();
}

// An id is stored as the unsigned value of the integer read.
void setIdOf(LockDescription &description, int id)
{
    // -1 is stored as 4294967295. The id member answers through UnsignedResult, so large ids keep
    // their unsigned reading.
    description.setId(static_cast<std::uint32_t>(id));
}

void setDateOf(LockDescription &description, int seconds)
{
    // The counterpart of dateSeconds: scripts give and get the date as a number of seconds, never
    // as a formatted text.
    description.setDate(Date(seconds));
}

TclObject *createLockDescription(TclClass *cls, int argc, const char **argv)
{
    if (argc != 2) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    // No words are taken; a script fills the new description through the set members.
    return new TclLockDescription(cls);
}

using D = LockDescription;
// member accepts a member function or a free function that takes the description first, so the
// adapters above stand beside direct bindings. what and types answer lists of names, while setType
// and addType take one name per call.
const TclMethodEntry members[] = {
    {"what", member<D, setFields, NamesResult>},
    {"id", member<D, &D::id, UnsignedResult>},
    {"object", member<D, objectText, TextResult>},
    {"types", member<D, setTypes, NamesResult>},
    {"pid", member<D, &D::pid, IntResult>},
    {"host", member<D, &D::host, TextResult>},
    {"user", member<D, &D::user, TextResult>},
    {"reason", member<D, &D::reason, TextResult>},
    {"date", member<D, dateSeconds, IntResult>},
    {"count", member<D, &D::count, IntResult>},
    {"clear", member<D, &D::clear, NoResult>},
    {"setType", member<D, &D::setType, NoResult, LockTypeWord>},
    {"addType", member<D, &D::addType, NoResult, LockTypeWord>},
    {"setId", member<D, setIdOf, NoResult, IntWord>},
    {"setObject", member<D, &D::setObject, NoResult, ObidWord>},
    {"setPid", member<D, &D::setPid, NoResult, IntWord>},
    {"setHost", member<D, &D::setHost, NoResult, TextWord>},
    {"setUser", member<D, &D::setUser, NoResult, TextWord>},
    {"setReason", member<D, &D::setReason, NoResult, TextWord>},
    {"setDate", member<D, setDateOf, NoResult, IntWord>},
    {"setCount", member<D, &D::setCount, NoResult, IntWord>},
    {nullptr, nullptr},
};
const char *supers[] = {"Object", nullptr};

}  // namespace

TclLockDescription::TclLockDescription(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclLockDescription::~TclLockDescription()
{
    callDestructor();
}

void *TclLockDescription::castTo(const std::type_info &type)
{
    return castToSelfOr<TclLockDescription, LockDescription>(this, type);
}

void TclLockDescription::registerClass()
{
    tclClass = new TclClass(lockDescriptionClassName, createLockDescription, supers, members, nullptr);
}

int findLockDescription(const char *name, LockDescription *&description)
{
    return findOwnObject<LockDescription, lockDescriptionClassName>(name, description);
}

}  // namespace pim
