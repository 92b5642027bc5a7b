#pragma once

// Attribute rows of the customisation classes, beside the member rows of
// repository/context/tclmembers.h: «obj attr» reads, «obj attr value» writes, any other count
// fails with 210023. A write fails when messages are pending afterwards; a boolean is written
// in Tcl's boolean syntax, a value that is none failing with the interpreter's error and
// leaving the field as it was.
//
//     {"foldState", booleanField<CustObjectSpec, &CustObjectSpec::foldState>},
//     {"name", textAccessor<CustomizeObject, &CustomizeObject::name, &CustomizeObject::setName>},

#include "foundation/string.h"
#include "repository/context/tclmembers.h"
#include "tclobj/tclerror.h"
#include "tclobj/tclobject.h"

#include <vector>

namespace pim {

// Tcl's boolean syntax; false with the interpreter's error raised as a message.
bool readBoolean(const char *word, int &value);

template <class Self, String Self::*field> int textField(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    Self &self = partOf<Self>(object);
    if (argc == 2) setTclResult(self.*field);
    else self.*field = String(argv[2]);
    return memberStatus();
}

template <class Self, int Self::*field> int booleanField(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    Self &self = partOf<Self>(object);
    if (argc == 2) {
        setTclIntResult(self.*field);
        return memberStatus();
    }
    int value = 0;
    if (!readBoolean(argv[2], value)) return TCL_ERROR;
    self.*field = value;
    return memberStatus();
}

template <class Self, auto get, auto set> int textAccessor(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    Self &self = partOf<Self>(object);
    if (argc == 2) setTclResult((self.*get)());
    else (self.*set)(String(argv[2]));
    return memberStatus();
}

template <class Self, auto get, auto set> int booleanAccessor(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 && argc != 3) return wrongArgsError(argv[0], argv[1]);
    Self &self = partOf<Self>(object);
    if (argc == 2) {
        setTclIntResult((self.*get)());
        return memberStatus();
    }
    int value = 0;
    if (!readBoolean(argv[2], value)) return TCL_ERROR;
    (self.*set)(value);
    return memberStatus();
}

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

// A list of names as the Tcl result.
void setNameListResult(const std::vector<TclObject *> &objects);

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

// «obj delete» for objects that a handler may own: 221020 while it does.
int deleteUnlessOwned(TclObject *object, int argc, const char **argv, bool owned);

}  // namespace pim
