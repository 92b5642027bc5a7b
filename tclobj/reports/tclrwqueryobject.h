#pragma once

// The garbage-collected Tcl class QueryObject: a table of objects with hash indexes, so that
// repeated queries over the same objects need not call the indexed methods again.
//
//     QueryObject new <variable> ?method ...?    the objects the variable lists, indexed
//     <q> hash <method>                          adds an index
//     <q> contents                               the objects, in table order
//     <q> hashedOn ?method?                      the indexed paths, or whether one is indexed
//
// The table keeps its objects alive while the query object lives.

#include "tclobj/reports/rwtable.h"
#include "tclobj/objects/tclgcobject.h"

namespace pim {

class TclRWQueryObject : public TclGCObject {
public:
    TclRWQueryObject(TclClass *cls, std::unique_ptr<RWTable> table);

    // The table, without the objects deleted since they were put in it.
    RWTable &table();
    void markReferences(ObjectMarks &marked) override;

    static TclClass *queryClass;
    static void registerClass();

private:
    std::unique_ptr<RWTable> table_;
};

}  // namespace pim
