#pragma once

// Pieces of the customisation classes' members that the member vocabulary has no form for: their
// attributes are rows of that vocabulary (attributeMember, fieldMember), reached through this
// header.

#include "customize/objects/customizehandler.h"
#include "customize/tcl/deferreddeletion.h"
#include "foundation/text/string.h"
#include "repository/context/tcl/tclmembers.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclobject.h"

#include <vector>

namespace pim {

// The creator of a class whose objects take `arguments` words after "new", none of them used:
// another count fails with 210023.
template <class Object, int arguments> TclObject *countedCreator(TclClass *cls, int argc, const char **argv)
{
    if (argc != 2 + arguments) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    return new Object(cls);
}

// The program objects of part T that a Tcl list names, in its order: false for a malformed
// list (the interpreter's error in the result) or after 210036 or 210037 for an element.
template <class T, const char *className> bool readObjectList(const char *list, std::vector<T *> &objects)
{
    int count = 0;
    const char **names = nullptr;
    if (Tcl_SplitList(ZlTclGlobs::interp, list, &count, &names) != TCL_OK) return false;
    objects.clear();
    bool found = true;
    for (int i = 0; i < count && found; ++i) {
        T *object = nullptr;
        found = OwnWord<T, className>::read(names[i], object);
        objects.push_back(object);
    }
    Tcl_Free(reinterpret_cast<char *>(names));
    return found;
}

// The word of such a list.
template <class T, const char *className> struct ObjectListWord {
    using Value = std::vector<T *>;
    static bool read(const char *word, std::vector<T *> &objects)
    {
        return readObjectList<T, className>(word, objects);
    }
};

// 1 after 210036 once the handler's module handler is gone, else what levelChanged answers.
int levelChangedStatus(CustomizeHandler &handler);

// The members of every handler's class: the status of the handler (0 or 1 with messages) is the
// member's; the scripts they run may delete the handler, which then goes once they have ended.
inline constexpr TclMethodFunc setCurrentContextMember =
    guardedMember<DeferredDeletion::Hold, member<CustomizeHandler, &CustomizeHandler::setCurrentContext, StatusResult>>;
inline constexpr TclMethodFunc levelChangedMember =
    guardedMember<DeferredDeletion::Hold, member<CustomizeHandler, levelChangedStatus, StatusResult>>;

// What «obj delete» does to an object that a handler may own: 221020 while it does.
int deleteUnlessOwned(TclObject &object, bool owned);

}  // namespace pim
