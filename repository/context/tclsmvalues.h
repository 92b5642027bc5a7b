#pragma once

// The words and results of the semantic model's Tcl members, beside those of tclmembers.h:
// TypeWord (the Tcl name of an SMType object; omitted, the NIL type), NameResult (the Tcl
// name of a program object, empty for none or one without a name), ListMember (a query that
// appends to a list, answered as the Tcl names of its elements) and SequenceResult<class> (the
// wrapper names of a sequence of repository objects).

#include "foundation/vtlist.h"
#include "repository/context/smtypedb.h"
#include "repository/context/tclmembers.h"
#include "repository/context/tclsmtype.h"

namespace pim {

// A type argument: null until read, and NIL when left out.
struct TypeArgument {
    SMType *type = nullptr;
    operator const SMType &() const { return type ? *type : SMTypeDB::nil(); }
};

struct TypeWord {
    using Value = TypeArgument;
    static bool read(const char *word, TypeArgument &value) { return findSMType(word, value.type) == 0; }
};

struct NameResult {
    template <class T> static void write(TclObject *, T *object)
    {
        auto *named = dynamic_cast<TclObject *>(object);
        setTclResult(named ? named->getName() : "");
    }
    template <class T> static void write(TclObject *self, T &object) { write(self, &object); }
};

template <const char *className> struct SequenceResult {
    template <class Handle> static void write(TclObject *, const ORB_Sequence<Handle> &sequence)
    {
        tclRepResetResult();
        for (int i = 0; i < sequence.count(); ++i)
            tclRepAppendObject(sequence.elementAt(i), tclWrapperClass(className));
    }
};

struct StringsResult {
    static void write(TclObject *, const ORB_Sequence<String> &strings) { tclRepReturnStrings(strings); }
};

// The Tcl names of the list's elements; those that are no Tcl object are left out.
template <class T> void setNameList(const VtList<T> &list)
{
    tclRepResetResult();
    for (T *element : list)
        if (auto *named = dynamic_cast<TclObject *>(element)) tclRepAppendChars(named->getName(), 0);
}

// The creator of an abstract class: no object, and no message.
inline TclObject *createNoObject(TclClass *, int, const char **)
{
    return nullptr;
}

// A query that appends to a list of Element: the test for pending messages comes before the
// list is built, and a failed query leaves no list.
template <class Self, auto operation, class Element, class... Words>
int listMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2 + int(sizeof...(Words))) return wrongArgsError(argv[0], argv[1]);
    std::tuple<typename Words::Value...> values;
    if (!readWords<Words...>(argc, argv, values)) return TCL_ERROR;
    VtList<Element> list;
    Self &self = partOf<Self>(object);
    std::apply([&](auto &...value) { std::invoke(operation, self, value..., list); }, values);
    if (tclRepErrorsPending()) return TCL_ERROR;
    setNameList(list);
    return TCL_OK;
}

}  // namespace pim
