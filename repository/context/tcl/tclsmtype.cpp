/*
 * Presents the semantic types to Tcl, both as objects with members and through the SMTypeDB::
 * commands. registerSemanticModelClasses installs createTclSMType as the database's type creator,
 * so types made from then on are Tcl objects too. TypeResult turns such a type into its Tcl name,
 * and findSMType turns the name back into the type when a script passes it as a word. Types held
 * by the database refuse delete, while those a script makes do not.
 */
#include "repository/context/tcl/tclsmtype.h"

#include "repository/context/tcl/tclmembers.h"
#include "repository/context/tcl/tclsmmodel.h"
#include "repository/context/tcl/tclsmobject.h"
#include "repository/context/tcl/tclsmobjectfactory.h"
#include "tclobj/objects/programcommand.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"

#include <iterator>
#include <optional>

namespace pim {

TclClass *TclSMType::tclClass = nullptr;
TclClass *TclSMTypeIter::tclClass = nullptr;

namespace {

constexpr int databaseType = 181030;

const char *const componentKindNames[] = {"NONE",          "NODE", "RAKE_NODE", "DIV_CONV_NODE", "CONN", "RAKE_CONN",
                                          "DIV_CONV_CONN", "CONO", "VERTEX",    "ROW",           "CELL"};
const char *const objectKindNames[] = {"None", "Node", "Connector"};

// The table is a template argument, so each table gives a result writer of its own. A value
// outside the table gives an empty text instead of a read past its end: kind 2 is RAKE_NODE, 10 is
// CELL, and 11 or -1 is empty.
template <const char *const *names, std::size_t count> struct NamedResult {
    static void write(TclObject *, int value)
    {
        setTclResult(value >= 0 && std::size_t(value) < count ? names[value] : "");
    }
};
using ComponentKindResult = NamedResult<componentKindNames, std::size(componentKindNames)>;
using ObjectKindResult = NamedResult<objectKindNames, std::size(objectKindNames)>;

struct ScopeResult {
    static void write(TclObject *, int scope) { setTclResult(scope == SMType::itemScope ? "Item" : "Comp"); }
};

// The Tcl name of a type; empty for none, or for a type made before the classes existed.
struct TypeResult {
    static void write(TclObject *, SMType *type)
    {
        // SMType and TclObject are unrelated bases of TclSMType, so only a dynamic_cast can cross
        // from one to the other. It yields null both for a null type and for a plain SMType, which
        // is why one test covers both cases.
        auto *object = dynamic_cast<TclObject *>(type);
        setTclResult(object ? object->getName() : "");
    }
    // Takes the answers that come as references, so that a member may return either form.
    static void write(TclObject *self, SMType &type) { write(self, &type); }
};

// A member with an optional index word, 0 when left out.
template <String (SMType::*operation)(int) const> constexpr auto indexed =
    optionalMember<SMType, operation, TextResult, 0, IntWord>;

// The fields of a type are read whatever messages are pending.
template <TclMethodFunc handler> int field(TclObject *object, int argc, const char **argv)
{
    // The handler still runs and sets the result, but its code counts only when the call had extra
    // words. With argc 2, object and member name alone, the answer is TCL_OK even if the handler
    // returned an error for messages raised earlier.
    const int code = handler(object, argc, argv);
    return argc == 2 ? TCL_OK : code;
}

const TclMethodEntry typeMembers[] = {
    {"name", field<member<SMType, &SMType::name, TextResult>>},
    {"scope", field<member<SMType, &SMType::scope, ScopeResult>>},
    {"itemType", field<member<SMType, &SMType::itemType, TextResult>>},
    {"getCompCount", member<SMType, &SMType::getCompCount, IntResult>},
    {"getCompType", indexed<&SMType::getCompType>},
    {"isDefault", member<SMType, &SMType::isDefault, IntResult>},
    {"getLabelType", indexed<&SMType::getLabelType>},
    {"getFileType", indexed<&SMType::getFileType>},
    {"getCompKind", member<SMType, &SMType::getCompKind, ComponentKindResult>},
    {"isSubordinate", member<SMType, &SMType::isSubordinate, IntResult>},
    {"getObjectKind", member<SMType, &SMType::getObjectKind, ObjectKindResult>},
    {"findCompType", member<SMType, &SMType::findCompType, IntResult, TextWord>},
    {"hasCompType", member<SMType, &SMType::hasCompType, IntResult, TextWord>},
    {"occursIn", member<SMType, &SMType::occursIn, IntResult, TextWord>},
    {"isNil", member<SMType, &SMType::isNil, IntResult>},
    {"isAny", member<SMType, &SMType::isAny, IntResult>},
    {nullptr, nullptr},
};

const TclMethodEntry iterMembers[] = {
    {"first", member<SMTypeIter, &SMTypeIter::first, TypeResult>},
    {"next", member<SMTypeIter, &SMTypeIter::next, TypeResult>},
    {"current", member<SMTypeIter, &SMTypeIter::current, TypeResult>},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

TclObject *createType(TclClass *cls, int argc, const char **argv)
{
    if (argc != 2) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    // False leaves the type with the script: the database does not hold it, so deleteFromScript
    // does not refuse it.
    return new TclSMType(cls, false);
}

TclObject *createIter(TclClass *cls, int argc, const char **argv)
{
    if (argc > 3) {
        wrongArgsError(argv[0], argv[1]);
        return nullptr;
    }
    // The component type is optional: argc 3 passes the word on, and a shorter call passes an
    // empty text. The check above therefore only has to catch extra words, and argv[1] is sure to
    // exist when it does.
    return new TclSMTypeIter(cls, String(argc == 3 ? argv[2] : ""));
}

SMType *createTclSMType()
{
    // tclClass is read at each call, not when the hook is installed. TclSMType::registerClass must
    // therefore have run before the database makes its first type through this hook, as the
    // constructor takes the object's name from the class.
    return new TclSMType(TclSMType::tclClass, true);
}

// The SMTypeDB:: commands: each answers a type's Tcl name, or a special type's name.
struct TypeCommand {
    const char *name;
    // Words expected after the command name: 1 for find, so argc must be 2, and 0 for nil, so argc
    // must be 1.
    int words;
    SMType *(*answer)(const char *word);
};

// The lambdas capture nothing, so they convert to the plain function pointers the table holds. The
// two special types ignore their word, for which typeCommand passes an empty text.
const TypeCommand typeCommands[] = {
    {"SMTypeDB::find", 1, [](const char *word) { return &SMTypeDB::find(word); }},
    {"SMTypeDB::findDefault", 1, [](const char *word) { return &SMTypeDB::findDefault(word); }},
    {"SMTypeDB::nil", 0, [](const char *) { return &SMTypeDB::nil(); }},
    {"SMTypeDB::any", 0, [](const char *) { return &SMTypeDB::any(); }},
};

int typeCommand(ClientData data, Tcl_Interp *, int argc, const char **argv)
{
    const auto &command = *static_cast<const TypeCommand *>(data);
    if (argc != 1 + command.words) {
        wrongArgsError(argv[0], "");
        return returnTclError();
    }
    SMType *type = command.answer(argc > 1 ? argv[1] : "");
    // Tested after the lookup, so messages raised by the lookup itself fail the command as well as
    // those pending before it. No type name is written in that case.
    if (tclRepErrorsPending()) return returnTclError();
    TypeResult::write(nullptr, type);
    return TCL_OK;
}

int nameCommand(ClientData data, Tcl_Interp *, int argc, const char **argv)
{
    if (argc != 1) {
        wrongArgsError(argv[0], "");
        return returnTclError();
    }
    if (tclRepErrorsPending()) return returnTclError();
    // data points at the database's own String, not at a copy, so the text is read anew at each
    // call.
    setTclResult(*static_cast<const String *>(data));
    return TCL_OK;
}

}  // namespace

TclSMType::TclSMType(TclClass *cls, bool ownedByDatabase)
    : TclObject(cls, makeObjectName(cls->className().c_str()).c_str()), ownedByDatabase_(ownedByDatabase)
{}

TclSMType::~TclSMType()
{
    callDestructor();
}

// Types the database holds stay; the others go.
int TclSMType::deleteFromScript()
{
    if (ownedByDatabase_) return (TclError(databaseType) << name()).raise();
    return callDestructor();
}

void *TclSMType::castTo(const std::type_info &type)
{
    return castToSelfOr<TclSMType, SMType>(this, type);
}

void TclSMType::registerClass()
{
    tclClass = new TclClass(smTypeClassName, createType, supers, typeMembers, nullptr);
}

TclSMTypeIter::TclSMTypeIter(TclClass *cls, const String &componentType)
    : SMTypeIter(componentType), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclSMTypeIter::~TclSMTypeIter()
{
    callDestructor();
}

void *TclSMTypeIter::castTo(const std::type_info &type)
{
    return castToSelfOr<TclSMTypeIter, SMTypeIter>(this, type);
}

void TclSMTypeIter::registerClass()
{
    tclClass = new TclClass(smTypeIterClassName, createIter, supers, iterMembers, nullptr);
}

int findSMType(const char *name, SMType *&type)
{
    return findOwnObject<SMType, smTypeClassName>(name, type);
}

void registerSemanticModelClasses()
{
    static std::optional<unsigned> registeredIn;
    // An empty optional equals no value, so the first call always goes on. Later calls return at
    // once while the generation is the same, and register everything again when it has changed,
    // since a new interpreter has none of the classes or commands. The mark is set before the
    // work, so a call made during registration returns too.
    if (registeredIn == TclObject::currentGeneration()) return;
    registeredIn = TclObject::currentGeneration();
    SMTypeDB::setTypeCreator(createTclSMType);
    registerSMModelClasses();
    registerSMObjectClasses();
    TclSMObjectFactory::registerClass();
    TclSMType::registerClass();
    // The loop variable must stay a reference: its address becomes the command's client data and
    // is used long after the loop, so it has to point into the static table. The const_cast only
    // satisfies ClientData, and typeCommand casts back to const.
    for (const TypeCommand &command : typeCommands)
        createProgramCommand(ZlTclGlobs::interp, command.name, typeCommand, const_cast<TypeCommand *>(&command));
    // The names live as long as the process.
    createProgramCommand(ZlTclGlobs::interp, "SMTypeDB::nilName", nameCommand,
                         const_cast<String *>(&SMTypeDB::nilName()));
    createProgramCommand(ZlTclGlobs::interp, "SMTypeDB::anyName", nameCommand,
                         const_cast<String *>(&SMTypeDB::anyName()));
    TclSMTypeIter::registerClass();
}

}  // namespace pim
