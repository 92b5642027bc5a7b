/*
 * Gives scripts the level path as a Tcl object whose members act directly on its LevelPath base.
 * Paths come from a script's own creation with a text or from the factory that the client context
 * installs, and both use the same constructor.
 */
#include "repository/context/tcl/tcllevelpath.h"

#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"

namespace pim {

TclClass *TclLevelPath::tclClass = nullptr;

namespace {

// Adapter for compare: the word is read as a pointer, while LevelPath takes a reference.
int compareWith(LevelPath &path, LevelPath *other)
{
    return path.compare(*other);
}

// The null pair ends the table. changeTail uses SelfResult, while changeAt answers an integer.
const TclMethodEntry members[] = {
    {"clear", member<LevelPath, &LevelPath::clear, NoResult>},
    {"append", member<LevelPath, &LevelPath::append, IntResult, TextWord>},
    {"removeTail", member<LevelPath, &LevelPath::removeTail, IntResult>},
    {"compare", member<LevelPath, compareWith, IntResult, LevelPathWord>},
    {"asString", member<LevelPath, &LevelPath::asString, TextResult>},
    {"depth", member<LevelPath, &LevelPath::depth, LevelResult>},
    {"changeTail", member<LevelPath, &LevelPath::changeTail, SelfResult, TextWord>},
    {"nameAt", member<LevelPath, &LevelPath::nameAt, TextResult, LevelWord>},
    {"changeAt", member<LevelPath, &LevelPath::changeAt, IntResult, LevelWord, TextWord>},
    {nullptr, nullptr},
};
const char *supers[] = {"Object", nullptr};

}  // namespace

TclLevelPath::TclLevelPath(TclClass *cls, const String &text)
    : LevelPath(text), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclLevelPath::~TclLevelPath()
{
    callDestructor();
}

void *TclLevelPath::castTo(const std::type_info &type)
{
    return castToSelfOr<TclLevelPath, LevelPath>(this, type);
}

void TclLevelPath::registerClass()
{
    // The creator reads one text word, which becomes the constructor's second argument.
    tclClass = new TclClass(levelPathClassName, creator<TclLevelPath, TextWord>, supers, members, nullptr);
}

}  // namespace pim
