#pragma once

// The words and members of the semantic model's Tcl classes, beside those of tclmembers.h:
// TypeWord (the Tcl name of an SMType object; omitted, the NIL type) and listMember (a query
// that appends to a list, answered as the Tcl names of its elements).

#include "foundation/containers/vtlist.h"
#include "repository/context/semantic/smtypedb.h"
#include "repository/context/tcl/tclmembers.h"
#include "repository/context/tcl/tclsmtype.h"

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
    if (memberStatus() != TCL_OK) return TCL_ERROR;
    setNameList(list);
    return TCL_OK;
}

}  // namespace pim
