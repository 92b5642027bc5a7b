#pragma once

// The member handlers of the Tcl classes of the client context, the level paths, the locks and
// the semantic model, made from rows of data:
//
//     {"setLevelPath", member<ClientContext, &ClientContext::setLevelPath, IntResult, TextWord>},
//     {"currentProject", member<ClientContext, &ClientContext::currentProject, ObjectResult<projectClass>>},
//
// A member takes exactly its words (else 210023 with the object's and the member's names),
// converts each (a failed conversion has raised its message), calls the operation on the
// object's part of class Self and writes the answer as the Tcl result. It fails whenever the
// error handler holds a message afterwards, whatever its severity: a script sees either the
// answer or the ErrorStack error.
//
// optionalMember<Self, operation, Result, required, Words...> lets the last words be left out;
// attribute<Self, getter, Result, setter, Word> reads without a word and sets with one.
//
// Words: TextWord (a String), IntWord (Tcl_GetInt; 210048 with Tcl's text), LevelWord (a level
// name "None" .. "Count" to 0 .. 7; 210054 otherwise), ObjectWord<Handle> (the Tcl name of a
// wrapper; tclHandleOf), PathWord (a PathName of the text), OwnWord<T> (a Tcl object of
// the program whose part T is wanted; 210036, or 210037 with T's Tcl class name).
// Results: NoResult (nothing, whatever the operation returns), IntResult ("%d"), UnsignedResult ("%u"), TextResult, LevelResult (the level
// name of a depth), ObjectResult<name> (the wrapper's name, made on demand with the Tcl class of
// that name as default), SelfResult (the object's own name).

#include "foundation/pathname.h"
#include "foundation/string.h"
#include "orb/calls/orb_object.h"
#include "orb/scripting/tclhandleconversion.h"
#include "orb/scripting/tclwrapperclass.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/scripting/tclrepbind.h"
#include "tclobj/tclerror.h"
#include "tclobj/tclobject.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace pim {

// --- words ---

struct TextWord {
    using Value = String;
    static bool read(const char *word, String &value)
    {
        value = String(word);
        return true;
    }
};

struct IntWord {
    using Value = int;
    static bool read(const char *word, int &value);
};

struct LevelWord {
    using Value = int;
    static bool read(const char *word, int &value);
};

struct PathWord {
    using Value = PathName;
    static bool read(const char *word, PathName &value)
    {
        value = PathName(word);
        return true;
    }
};

template <class Handle> struct ObjectWord {
    using Value = Handle;
    static bool read(const char *word, Handle &value) { return tclHandleOf(word, value) == 0; }
};

// The part T of the program object a word names; className is the Tcl class named in 210037.
template <class T, const char *className> struct OwnWord {
    using Value = T *;
    static bool read(const char *word, T *&value)
    {
        TclObject *object = TclObject::find(word, 1);
        if (!object) return false;
        value = dynamic_cast<T *>(object);
        if (!value) wrongClassError(word, className);
        return value != nullptr;
    }
};

// The find function of a Tcl class: 0, or -1 after 210036 or 210037.
template <class T, const char *className> int findOwnObject(const char *name, T *&found)
{
    return OwnWord<T, className>::read(name, found) ? 0 : -1;
}

// --- results ---

// Answers nothing, whatever the operation returned (its failures are its messages).
struct NoResult {
    static void write(TclObject *) {}
    template <class Ignored> static void write(TclObject *, const Ignored &) {}
};

struct IntResult {
    static void write(TclObject *, long value) { Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewLongObj(value)); }
};

struct UnsignedResult {
    static void write(TclObject *, unsigned long value)
    {
        Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewWideIntObj(static_cast<Tcl_WideInt>(value)));
    }
};

struct TextResult {
    static void write(TclObject *, const String &value) { setTclResult(value); }
};

struct LevelResult {
    static void write(TclObject *, int depth);
};

struct SelfResult {
    template <class Ignored> static void write(TclObject *self, const Ignored &) { setTclResult(self->getName()); }
};

template <const char *className> struct ObjectResult {
    static void write(TclObject *, const ORB_object &object)
    {
        setTclResult(TclORB_Object::tclName(object, tclWrapperClass(className)));
    }
};

// --- members ---

// The part of the object that the operation runs on.
template <class Self> Self &partOf(TclObject *object)
{
    return *dynamic_cast<Self *>(object);
}

// TCL_ERROR when any message is pending.
inline int memberStatus()
{
    return tclRepErrorsPending() ? TCL_ERROR : TCL_OK;
}

// Reads the words present into their values, the others keeping their value-initialised
// ones: false when one failed.
template <class... Words> bool readWords(int argc, const char **argv, std::tuple<typename Words::Value...> &values)
{
    int word = 2;
    auto readOne = [&]<class Word>(typename Word::Value &value) {
        const bool read = word >= argc || Word::read(argv[word], value);
        ++word;
        return read;
    };
    return std::apply([&](auto &...value) { return (readOne.template operator()<Words>(value) && ...); }, values);
}

// A member whose last words may be left out: at least `required` of them; the omitted ones are
// 0, the empty text or a null object.
template <class Self, auto operation, class Result, int required, class... Words>
int optionalMember(TclObject *object, int argc, const char **argv)
{
    if (argc < 2 + required || argc > 2 + int(sizeof...(Words))) return wrongArgsError(argv[0], argv[1]);
    std::tuple<typename Words::Value...> values;
    if (!readWords<Words...>(argc, argv, values)) return TCL_ERROR;
    Self &self = partOf<Self>(object);
    auto call = [&self](auto &...value) -> decltype(auto) { return std::invoke(operation, self, value...); };
    if constexpr (std::is_void_v<decltype(std::apply(call, values))>) {
        std::apply(call, values);
        Result::write(object);
    } else {
        Result::write(object, std::apply(call, values));
    }
    return memberStatus();
}

template <class Self, auto operation, class Result, class... Words>
int member(TclObject *object, int argc, const char **argv)
{
    return optionalMember<Self, operation, Result, int(sizeof...(Words)), Words...>(object, argc, argv);
}

// A member that reads with no word and sets with one:
//     {"uiName", attribute<C, &C::uiName, TextResult, &C::setUiName, TextWord>},
template <class Self, auto getter, class Result, auto setter, class Word>
int attribute(TclObject *object, int argc, const char **argv)
{
    if (argc == 2) return member<Self, getter, Result>(object, argc, argv);
    return member<Self, setter, NoResult, Word>(object, argc, argv);
}

}  // namespace pim
