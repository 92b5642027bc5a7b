/*
 * Gives scripts a table of objects whose indexes stay with it between queries. Creation reads the
 * list from a variable, fills an RWTable, indexes it and hands it to the new object. The hash,
 * contents and hashedOn members reach it through table(), which first drops deleted objects, so
 * that they neither index nor name dead ones. Since addIndex returns nothing, a MessageMark set
 * before the work tells whether something failed.
 */
#include "tclobj/reports/tclrwqueryobject.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/reports/methodpath.h"
#include "tclobj/reports/querymessages.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"

#include <string>

namespace pim {

TclClass *TclRWQueryObject::queryClass = nullptr;

namespace {

const char *querySupers[] = {"GCObject", nullptr};

// argv: the class name, "new", the variable name, then the methods to index.
TclObject *queryCreator(TclClass *cls, int argc, const char **argv)
{
    ExceptionHandler *handler = ExceptionHandler::current();
    if (argc < 3) {
        handler->raise(ERROR, querymessages::newUsage);
        return nullptr;
    }
    const MessageMark mark;
    const char *value = Tcl_GetVar2(ZlTclGlobs::interp, argv[2], nullptr, TCL_LEAVE_ERR_MSG);
    if (!value) {
        TclError();
        return nullptr;
    }
    SList<TclObject> objects;
    int count = 0;
    if (parseObjectList(value, false, objects, count) != 0) return nullptr;
    auto table = std::make_unique<RWTable>();
    // Prepending reverses the order: a variable holding a b c makes a table that contents lists as
    // c b a.
    SListIter<TclObject> next(objects);
    while (TclObject *object = next()) table->prependObject(object);
    // Indexed only after the list is complete, since prependObject does not enter objects into
    // indexes. The words «new v getA getB» after the class name give argc 5, and getA and getB are
    // indexed.
    for (int index = 3; index < argc; ++index) table->addIndex(argv[index]);
    // A failed index discards the whole table with its unique_ptr, and no query object is made.
    if (mark.raised()) return nullptr;
    return new TclRWQueryObject(cls, std::move(table));
}

// A script constructor of a derived class can make a plain object of it, which has no table.
TclRWQueryObject *queryObject(TclObject *self)
{
    auto *query = dynamic_cast<TclRWQueryObject *>(self);
    if (!query) wrongClassError(self->getName(), "QueryObject");
    return query;
}

int queryHash(TclObject *self, int argc, const char **argv)
{
    if (argc != 3) return TclError(querymessages::hashUsage).raise();
    TclRWQueryObject *query = queryObject(self);
    if (!query) return TCL_ERROR;
    RWTable &table = query->table();
    // Asked here because addIndex passes over a known path in silence, while the script gets an
    // error.
    if (table.findIndex(argv[2])) return (TclError(querymessages::alreadyIndexed) << argv[2]).raise();
    const MessageMark mark;
    table.addIndex(argv[2]);
    return mark.raised() ? TCL_ERROR : TCL_OK;
}

int queryContents(TclObject *self, int argc, const char **)
{
    if (argc != 2) return TclError(querymessages::contentsUsage).raise();
    TclRWQueryObject *query = queryObject(self);
    if (!query) return TCL_ERROR;
    std::string names;
    if (const SList<TclObject> *objects = query->table().objects()) {
        SListIter<TclObject> next(*objects);
        while (TclObject *object = next()) {
            if (!names.empty()) names += ' ';
            names += object->getName();
        }
    }
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewStringObj(names.data(), static_cast<int>(names.size())));
    return TCL_OK;
}

int queryHashedOn(TclObject *self, int argc, const char **argv)
{
    if (argc > 3) return TclError(querymessages::hashedOnUsage).raise();
    TclRWQueryObject *query = queryObject(self);
    if (!query) return TCL_ERROR;
    // argc counts the object and the method name, so 2 means that no path was given.
    if (argc == 2)
        setTclResult(query->table().indexNames());
    else
        Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewIntObj(query->table().findIndex(argv[2]) ? 1 : 0));
    return TCL_OK;
}

const TclMethodEntry queryMembers[] = {
    {"hash", queryHash},
    {"contents", queryContents},
    {"hashedOn", queryHashedOn},
    {nullptr, nullptr},
};

}  // namespace

TclRWQueryObject::TclRWQueryObject(TclClass *cls, std::unique_ptr<RWTable> table)
    : TclGCObject(cls), table_(std::move(table))
{}

RWTable &TclRWQueryObject::table()
{
    table_->removeDeadObjects();
    return *table_;
}

void TclRWQueryObject::markReferences(ObjectMarks &marked)
{
    TclGCObject::markReferences(marked);
    // Reads table_ directly, so that marking does not change the table; deleted objects are
    // skipped by isLive instead.
    if (const SList<TclObject> *objects = table_->objects()) {
        SListIter<TclObject> next(*objects);
        while (TclObject *object = next())
            if (TclObject::isLive(object)) marked.mark(object);
    }
}

void TclRWQueryObject::registerClass()
{
    queryClass = new TclClass("QueryObject", queryCreator, querySupers, queryMembers, nullptr);
}

}  // namespace pim
