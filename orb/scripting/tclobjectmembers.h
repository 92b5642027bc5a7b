#pragma once

// The words and results of the broker's objects, in the shape of tclobj/tclmembers.h:
//
//     {"currentProject", member<ClientContext, &ClientContext::currentProject, ObjectResult<projectClass>>},
//
// ObjectWord<Handle> (the Tcl name of a wrapper; tclHandleOf), ObjectResult<name> (the wrapper's
// name, made on demand with the Tcl class of that name as default), SequenceResult<name> (the
// wrapper names of a sequence of broker objects) and StringsResult (a sequence of texts).

#include "foundation/string.h"
#include "orb/calls/orb_object.h"
#include "orb/scripting/tclhandleconversion.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/scripting/tclrepbind.h"
#include "orb/scripting/tclwrapperclass.h"
#include "tclobj/tclmembers.h"

namespace pim {

template <class Handle> struct ObjectWord {
    using Value = Handle;
    static bool read(const char *word, Handle &value) { return tclHandleOf(word, value) == 0; }
};

template <const char *className> struct ObjectResult {
    static void write(TclObject *, const ORB_object &object)
    {
        setTclResult(TclORB_Object::tclName(object, tclWrapperClass(className)));
    }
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

}  // namespace pim
