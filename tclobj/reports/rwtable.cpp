/*
 * Keeps the object list of a table and its chain of indexes in step while objects come and go. The
 * keys are not stored beside the objects: indexing, removing and merging call the method path
 * again, so these steps run Tcl code and clear the interpreter's result when they are done.
 * prependObject changes the list alone, so a table has to be filled first and indexed afterwards.
 * Deleted objects can no longer be asked for a key, so removeDeadObjects finds them in the indexes
 * by pointer.
 */
#include "tclobj/reports/rwtable.h"

#include "foundation/containers/hashfunctions.h"
#include "tclobj/reports/methodpath.h"
#include "tclobj/objects/tclobject.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace pim {

namespace {

// The text the path returns for the object; false with the messages pending when the call failed.
bool methodResult(TclObject *object, const String &path, String &value)
{
    if (callMethodPath(object, path) != TCL_OK) return false;
    // The text is taken first, because the reset clears the result it is read from.
    value = Tcl_GetStringResult(ZlTclGlobs::interp);
    Tcl_ResetResult(ZlTclGlobs::interp);
    return true;
}

std::unordered_set<const TclObject *> membersOf(const SList<TclObject> &objects)
{
    std::unordered_set<const TclObject *> members;
    SListIter<TclObject> next(objects);
    while (TclObject *object = next()) members.insert(object);
    return members;
}

}  // namespace

RWTableList::RWTableList(const String &path) : path_(path), bag_(hashString) {}

RWTableList::RWTableList(const RWTableList &other) : path_(other.path_), bag_(other.bag_) {}

RWTable::RWTable() = default;

RWTable::RWTable(const SList<TclObject> *objects)
{
    // A null list leaves objects_ null, and then addIndex and mergeFrom do nothing.
    if (objects) objects_ = std::make_unique<SList<TclObject>>(*objects);
}

RWTable::RWTable(const RWTable &other) : RWTable(other.objects())
{
    // The copied bags keep their keys, so no method is called. The pointer end marks the empty
    // link where the next copy goes, which keeps the chain in the order of other.
    std::unique_ptr<RWTableList> *end = &indexes_;
    for (RWTableList *index = other.indexes(); index; index = index->next()) {
        *end = std::make_unique<RWTableList>(*index);
        end = &(*end)->next_;
    }
}

RWTable::~RWTable()
{
    // Unlinked one by one, so that a long chain does not recurse.
    while (indexes_) indexes_ = std::move(indexes_->next_);
}

String RWTable::indexNames() const
{
    std::string names;
    for (RWTableList *index = indexes(); index; index = index->next()) {
        if (!names.empty()) names += ' ';
        names += index->path().view();
    }
    return String(std::string_view(names));
}

RWTableList *RWTable::findIndex(const String &path) const
{
    for (RWTableList *index = indexes(); index; index = index->next())
        if (index->path() == path) return index;
    return nullptr;
}

void RWTable::addIndex(const String &path)
{
    if (!objects_ || findIndex(path)) return;
    std::unique_ptr<RWTableList> *end = &indexes_;
    while (*end) end = &(*end)->next_;
    *end = std::make_unique<RWTableList>(path);
    RWTableList *index = end->get();
    SListIter<TclObject> next(*objects_);
    String value;
    while (TclObject *object = next()) {
        if (!methodResult(object, path, value)) {
            // The new index is the last in the chain, so dropping it loses no other one. The
            // pointer index dangles from here on, hence the break.
            end->reset();
            break;
        }
        index->bag().add(value, object);
    }
    Tcl_ResetResult(ZlTclGlobs::interp);
}

void RWTable::removeIndex(const String &path)
{
    // Walks the links rather than the nodes, so that the first index is unlinked like the others.
    // Taking next_ out before the node dies keeps the rest of the chain.
    for (std::unique_ptr<RWTableList> *link = &indexes_; *link; link = &(*link)->next_)
        if ((*link)->path() == path) {
            *link = std::move((*link)->next_);
            return;
        }
}

void RWTable::prependObject(TclObject *object)
{
    if (!objects_) objects_ = std::make_unique<SList<TclObject>>();
    objects_->prepend(object);
}

void RWTable::removeObjects(const SList<TclObject> &objects)
{
    if (!objects_) return;
    // The list may be an index entry of this very table, which the removal changes.
    SList<TclObject> removed(objects);
    SListIter<TclObject> next(removed);
    String value;
    while (TclObject *object = next()) {
        objects_->remove(object);
        for (RWTableList *index = indexes(); index; index = index->next())
            if (methodResult(object, index->path(), value)) index->bag().remove(value, object);
    }
    Tcl_ResetResult(ZlTclGlobs::interp);
}

void RWTable::mergeFrom(const RWTable &other)
{
    if (!objects_ || !other.objects_) return;
    std::unordered_set<const TclObject *> members = membersOf(*objects_);
    SList<TclObject> collected;
    SListIter<TclObject> next(*other.objects_);
    String value;
    while (TclObject *object = next()) {
        // The insertion fails for an object that is in this table already and for a repeat within
        // other. With a b here and b c d in other, collected becomes d c.
        if (!members.insert(object).second) continue;
        collected.prepend(object);
        for (RWTableList *index = indexes(); index; index = index->next()) {
            if (!methodResult(object, index->path(), value)) continue;
            // An index can still hold an object that has left the list, because removeObjects
            // skips an index whose call fails; the check avoids a second entry.
            const auto *entry = index->bag().find(value);
            if (!entry || !entry->items.find(object)) index->bag().add(value, object);
        }
    }
    objects_->prependAll(collected);
    Tcl_ResetResult(ZlTclGlobs::interp);
}

void RWTable::removeDeadObjects()
{
    if (!objects_) return;
    SList<TclObject> dead;
    SListIter<TclObject> next(*objects_);
    // The dead are only collected here, so the list does not change under its own iterator.
    while (TclObject *object = next())
        if (!TclObject::isLive(object)) dead.append(object);
    if (dead.isEmpty()) return;
    std::unordered_set<const TclObject *> deadSet = membersOf(dead);
    SListIter<TclObject> nextDead(dead);
    while (TclObject *object = nextDead()) objects_->remove(object);
    for (RWTableList *index = indexes(); index; index = index->next()) {
        // Entries are changed only after the walk: removing an entry moves others in the table.
        std::vector<std::pair<String, TclObject *>> removals;
        for (HashTableIter entries(index->bag()); entries.current(); entries.next()) {
            const auto *entry = static_cast<const BagAssoc<String, TclObject> *>(entries.current());
            SListIter<TclObject> item(entry->items);
            while (TclObject *object = item())
                if (deadSet.contains(object)) removals.emplace_back(entry->key, object);
        }
        // Each pair carries its own key, so the removal may discard the entry it came from.
        for (auto &[key, object] : removals) index->bag().remove(key, object);
    }
}

}  // namespace pim
