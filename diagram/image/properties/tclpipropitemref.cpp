/*
 * Gives scripts an item reference as a Tcl object: the C++ record does the work, and this code
 * translates words and results. Scope codes cross as names in both directions, through ScopeWord
 * on the way in and ScopeResult on the way out. A reference is made either by a script's new, from
 * a property object and further words, or by TclPIPropInfo from a repository record.
 */
#include "diagram/image/properties/tclpipropitemref.h"

#include "diagram/image/scopecode.h"
#include "diagram/image/properties/tclpiproperty.h"
#include "foundation/messages/exceptionhandler.h"
#include "orb/scripting/tclobjectmembers.h"
#include "repository/content/item.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/tclmessages.h"

#include <string>

namespace pim {

TclClass *TclPIPropItemRef::tclClass = nullptr;

namespace {

const char propertyClass[] = "PIProperty";
const char itemClass[] = "Item";

// A scope name to its code; 210054 listing the names for a text that names none.
struct ScopeWord {
    using Value = int;
    static bool read(const char *word, int &value)
    {
        // A return of 0 means found, with value filled in.
        if (ScopeCode::names.valueOf(word, value) == 0) return true;
        // Joins the names with a comma before each but the first: scopePhase, scopeSystem,
        // scopeFile, noScope.
        std::string accepted;
        for (int i = 0; i < ScopeCode::names.count(); ++i)
            accepted += std::string(i ? ", " : "") + ScopeCode::names.at(i).name;
        ExceptionHandler::current()->raise(ERROR, tclmessages::badValue) << word << accepted.c_str();
        return false;
    }
};

struct ScopeResult {
    static void write(TclObject *, int code)
    {
        // A code outside the table has no name; the script then gets an empty result, not an
        // error.
        const char *text = ScopeCode::names.nameOf(code);
        setTclResult(text ? text : "");
    }
};

// PIPropItemRef new <PIProperty object> <type> ?scope? ?nameBegin? ?nameLength?
TclObject *create(TclClass *cls, int argc, const char **argv)
{
    // Four words are the least: class, new, property and type. With six, as in a call ending in
    // scopeFile 3, the name begins at 3 and the length stays -1.
    if (argc < 4 || argc > 7) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    TclPIProperty *property = nullptr;
    // Scripts start from code 1, while the record's own field starts from 3, noScope.
    int scope = ScopeCode::scopeSystem;
    int nameBegin = -1;
    int nameLength = -1;
    // The words are read from left to right and the first bad one ends the call, before a
    // reference exists.
    if (!OwnWord<TclPIProperty, propertyClass>::read(argv[2], property) ||
        (argc > 4 && !ScopeWord::read(argv[4], scope)) || (argc > 5 && !IntWord::read(argv[5], nameBegin)) ||
        (argc > 6 && !IntWord::read(argv[6], nameLength)))
        return nullptr;
    return new TclPIPropItemRef(cls, property, argv[3], scope, nameBegin, nameLength);
}

const TclMethodEntry members[] = {
    {"type", member<TclPIPropItemRef, &PIPropItemRef::type, TextResult>},
    {"scope", member<TclPIPropItemRef, &PIPropItemRef::scope, ScopeResult>},
    {"nameBegin", attributeMember<TclPIPropItemRef, &PIPropItemRef::nameBegin, &PIPropItemRef::setNameBegin>},
    {"nameLength", attributeMember<TclPIPropItemRef, &PIPropItemRef::nameLength, &PIPropItemRef::setNameLength>},
    {"spacedName", member<TclPIPropItemRef, &PIPropItemRef::spacedName, TextResult>},
    {"name", member<TclPIPropItemRef, &PIPropItemRef::name, TextResult>},
    // The item's wrapper in the class "Item" when the repository's classes are registered, else
    // a plain broker object's.
    {"item", member<TclPIPropItemRef, &PIPropItemRef::item, ObjectResult<itemClass>>},
    {"setScope", member<TclPIPropItemRef, &PIPropItemRef::setScope, NoResult, ScopeWord>},
    {"property", member<TclPIPropItemRef, &PIPropItemRef::property, NameResult>},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

}  // namespace

TclPIPropItemRef::TclPIPropItemRef(TclClass *cls, PIPropInfo *owner, const PropertyItemRef &itemRef, int copy)
    : PIPropItemRef(owner, itemRef, copy), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclPIPropItemRef::TclPIPropItemRef(TclClass *cls, PIProperty *property, const String &type, int scopeCode,
                                   int nameBegin, int nameLength)
    : PIPropItemRef(property, type, scopeCode, nameBegin, nameLength),
      TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclPIPropItemRef::~TclPIPropItemRef()
{
    // Here the object still has its full type, which a cast back to TclPIPropItemRef depends on.
    callDestructor();
}

void *TclPIPropItemRef::castTo(const std::type_info &type)
{
    return castToSelfOr<TclPIPropItemRef, PIPropItemRef>(this, type);
}

void TclPIPropItemRef::registerClass()
{
    tclClass = new TclClass("PIPropItemRef", create, supers, members, nullptr);
}

}  // namespace pim
