/*
 * Keeps one process-wide table of semantic types, built from the static rows when find or an
 * iterator first needs it. The types sit in a vector in entry order, and a map from name to index
 * serves lookups by name. Iterators walk the vector by position and end where at answers null. A
 * type creator has to be set before the first load to shape the built-in types.
 */
#include "repository/context/semantic/smtypedb.h"

#include "foundation/messages/exceptionhandler.h"
#include "repository/context/semantic/smtypetable.h"

#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace pim {

namespace {

struct Database {
    std::vector<SMType *> types;  // in the order entered
    std::unordered_map<std::string, std::size_t> byName;
    bool loaded = false;
    SMType *(*creator)() = nullptr;
    SMType *nil = nullptr;
    SMType *any = nullptr;
};

// Never destroyed: the types outlive every user of them.
Database &database()
{
    static Database *instance = new Database;
    return *instance;
}

void enter(SMType *type)
{
    Database &db = database();
    const std::string key(type->name().view());
    // A type entered under a name already held takes over its index, so the walking order stays
    // and the name is met once. The old object is not deleted, and references to it remain valid.
    if (auto found = db.byName.find(key); found != db.byName.end()) {
        db.types[found->second] = type;
        return;
    }
    db.byName.emplace(key, db.types.size());
    db.types.push_back(type);
}

SMType *special(SMType *&slot, const String &name)
{
    if (!slot) {
        slot = SMTypeDB::create();
        slot->setName(name);
    }
    return slot;
}

// The pairs of a row: "component:label" words separated by blanks.
int addComponents(SMType &type, const char *components)
{
    int sum = 0;
    std::istringstream words(components);
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        // Each refused pair adds -1, and load takes a sum below 0 as failure. The split is at the
        // first colon: "A:b:c" gives component "A" and label "b:c".
        sum += type.addComp(String(word.substr(0, colon).c_str()), String(word.substr(colon + 1).c_str()));
    }
    return sum;
}

}  // namespace

const String &SMTypeDB::nilName()
{
    static const String *name = new String("NIL");
    return *name;
}

const String &SMTypeDB::anyName()
{
    static const String *name = new String("ANY");
    return *name;
}

SMType &SMTypeDB::nil()
{
    return *special(database().nil, nilName());
}

SMType &SMTypeDB::any()
{
    return *special(database().any, anyName());
}

void SMTypeDB::setTypeCreator(SMType *(*creator)())
{
    database().creator = creator;
}

SMType *SMTypeDB::create()
{
    return database().creator ? database().creator() : new SMType;
}

int SMTypeDB::load(int report)
{
    Database &db = database();
    if (db.loaded) return 0;
    // Set before the work starts: setDefault below walks the types with an SMTypeIter, whose
    // constructor calls load again and would otherwise recurse without end.
    db.loaded = true;
    int sum = 0;
    std::vector<SMType *> candidates;
    for (const BuiltInType &row : builtInTypes) {
        SMType *type = create();
        type->setName(row.name);
        type->setScope(row.item ? SMType::itemScope : SMType::compScope);
        type->setItemType(row.itemType);
        sum += addComponents(*type, row.components);
        enter(type);
        if (row.isDefault) candidates.push_back(type);
    }
    // Defaults wait until all rows are entered, because setDefault compares a type with those in
    // the table. Of two candidates sharing a component type, the one listed first gets the flag
    // and the other is refused.
    for (SMType *candidate : candidates) sum += candidate->setDefault(1);
    if (sum >= 0) return 0;
    if (report) {
        ExceptionHandler::current()->print();
        ExceptionHandler::current()->clear();
    }
    return -1;
}

SMType &SMTypeDB::find(const String &name)
{
    load(1);
    Database &db = database();
    if (auto found = db.byName.find(std::string(name.view())); found != db.byName.end())
        return *db.types[found->second];
    return name == anyName() ? any() : nil();
}

SMType &SMTypeDB::findDefault(const String &componentType)
{
    for (SMTypeIter types(componentType); SMType *type = types.current(); types.next())
        if (type->isDefault()) return *type;
    return nil();
}

std::size_t SMTypeDB::count()
{
    return database().types.size();
}

SMType *SMTypeDB::at(std::size_t index)
{
    return index < count() ? database().types[index] : nullptr;
}

SMTypeIter::SMTypeIter(const String &componentType) : filter_(componentType)
{
    SMTypeDB::load(1);
    first();
}

void *SMTypeIter::castTo(const std::type_info &type)
{
    return castToSelfOr<SMTypeIter, RTTI>(this, type);
}

SMType *SMTypeIter::settle()
{
    // The search includes the present position, so next has to step forward before calling this.
    // On return position_ is at a match or at the end, which is why current needs no filter test.
    while (SMType *type = SMTypeDB::at(position_)) {
        if (filter_.isEmpty() || type->hasCompType(filter_)) return type;
        ++position_;
    }
    return nullptr;
}

SMType *SMTypeIter::first()
{
    position_ = 0;
    return settle();
}

SMType *SMTypeIter::next()
{
    if (position_ < SMTypeDB::count()) ++position_;
    return settle();
}

SMType *SMTypeIter::current() const
{
    return SMTypeDB::at(position_);
}

SMType &SMTypeIter::value() const
{
    SMType *type = current();
    return type ? *type : SMTypeDB::nil();
}

SMType &SMTypeIter::advance()
{
    SMType *type = next();
    return type ? *type : SMTypeDB::nil();
}

}  // namespace pim
