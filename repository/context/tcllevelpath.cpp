/*
 * Makes level paths available to Tcl as objects that a script builds from a text and then reads or
 * changes by member. The table binds each member name to a LevelPath operation together with the
 * kinds of its words and result, and the shared member template does the reading and answering.
 */
#include "repository/context/tcllevelpath.h"

#include "tclobj/garbagecollector.h"
#include "tclobj/tclclass.h"

namespace pim {

TclClass *TclLevelPath::tclClass = nullptr;

namespace {

TclObject *createLevelPath(TclClass *cls, int argc, const char **argv)
{
    if (argc != 3) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    // The text is required, so argc must be 3: class, new and path. Its parsing is left to the
    // LevelPath constructor.
    return new TclLevelPath(cls, String(argv[2]));
}

int compareWith(LevelPath &path, LevelPath *other)
{
    // Bridges the pointer that a path word yields to the reference compare takes. other must not
    // be null.
    return path.compare(*other);
}

using P = LevelPath;
const TclMethodEntry members[] = {
    {"clear", member<P, &P::clear, NoResult>},
    {"append", member<P, &P::append, IntResult, TextWord>},
    {"removeTail", member<P, &P::removeTail, IntResult>},
    {"compare", member<P, compareWith, IntResult, LevelPathWord>},
    {"asString", member<P, &P::asString, TextResult>},
    {"depth", member<P, &P::depth, LevelResult>},
    {"changeTail", member<P, &P::changeTail, SelfResult, TextWord>},
    {"nameAt", member<P, &P::nameAt, TextResult, LevelWord>},
    {"changeAt", member<P, &P::changeAt, IntResult, LevelWord, TextWord>},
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
    tclClass = new TclClass(levelPathClassName, createLevelPath, supers, members, nullptr);
}

}  // namespace pim
