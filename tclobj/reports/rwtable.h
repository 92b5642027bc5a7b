#pragma once

// A table of scriptable objects for report queries: the objects in the order that results
// list them, and a chain of hash indexes, each mapping the text a method path returned for an
// object to the objects that returned it. The table never owns the objects.

#include "foundation/containers/slist.h"
#include "foundation/text/string.h"
#include "tclobj/reports/bag.h"

#include <memory>

namespace pim {

class TclObject;

class RWTableList {
public:
    explicit RWTableList(const String &path);
    RWTableList(const RWTableList &other);  // the bag, not the rest of the chain
    RWTableList &operator=(const RWTableList &) = delete;

    const String &path() const { return path_; }
    Bag<String, TclObject> &bag() { return bag_; }
    const Bag<String, TclObject> &bag() const { return bag_; }
    RWTableList *next() const { return next_.get(); }

private:
    friend class RWTable;

    String path_;
    Bag<String, TclObject> bag_;
    std::unique_ptr<RWTableList> next_;
};

class RWTable {
public:
    RWTable();
    explicit RWTable(const SList<TclObject> *objects);
    RWTable(const RWTable &other);  // with copies of every index
    RWTable &operator=(const RWTable &) = delete;
    ~RWTable();

    // Null while the table has no object.
    const SList<TclObject> *objects() const { return objects_.get(); }
    bool isEmpty() const { return !objects_ || objects_->isEmpty(); }
    RWTableList *indexes() const { return indexes_.get(); }
    // The paths of the indexes in chain order, joined by single blanks.
    String indexNames() const;
    RWTableList *findIndex(const String &path) const;

    // Indexes every object under what the path returns for it; a failing call removes the new
    // index again and leaves its messages pending.
    void addIndex(const String &path);
    void removeIndex(const String &path);
    void prependObject(TclObject *object);
    // Takes each object out of the list and out of every index, under the key its path gives
    // now; a failing call skips that index with its messages pending.
    void removeObjects(const SList<TclObject> &objects);
    // Puts the objects of other that this table lacks, in reverse order, in front of this
    // table's objects and into its indexes.
    void mergeFrom(const RWTable &other);
    // Forgets objects that were deleted since they were put in the table.
    void removeDeadObjects();

private:
    std::unique_ptr<SList<TclObject>> objects_;
    std::unique_ptr<RWTableList> indexes_;
};

}  // namespace pim
