#pragma once

// The one way to write a member of a Tcl class: a row of data naming the operation, the result
// and the words it takes.
//
//     // a member row: «$context setLevelPath Project» → the operation's int
//     {"setLevelPath", member<ClientContext, &ClientContext::setLevelPath, IntResult, TextWord>},
//     // an attribute row: «$ref nameBegin» reads, «$ref nameBegin 4» writes
//     {"nameBegin", attributeMember<TclPIPropItemRef, &PIPropItemRef::nameBegin, &PIPropItemRef::setNameBegin>},
//     // a field row: «$spec foldState» reads, «$spec foldState yes» writes, in Tcl's boolean syntax
//     {"foldState", fieldMember<CustObjectSpec, &CustObjectSpec::foldState, BoolWord, IntResult>},
//     // a hand-written member: it does more than convert and call, yet reads its words here
//     int customFileExists(TclObject *object, int argc, const char **argv)
//     {
//         if (argc != 5 && argc != 6) return wrongArgsError(argv[0], argv[1]);
//         int alsoInstallation = 1;
//         if (argc == 6 && !IntWord::read(argv[5], alsoInstallation)) return TCL_ERROR;
//         ...
//         return memberStatus();
//     }
//
// A member takes exactly its words (else 210023 with the object's and the member's names),
// converts each (a failed conversion has raised its numbered message), calls the operation on
// the object's part of class Self and writes the answer as the Tcl result. It fails whenever the
// error handler holds a message afterwards, whatever its severity: a script sees either the
// answer or the ErrorStack error. An object without a part Self fails with 210037.
//
// optionalMember<Self, operation, Result, required, Words...> lets the last words be left out;
// attributeMember<Self, get, set> reads without a word and writes with one, the word and the result
// following from the getter's type (Conversion<Value>) unless the row names them;
// fieldMember<Self, field> is the same on a field of Self (a failed word leaves it as it was).
// guardedMember<Guard, row> runs a row while a Guard made from the object lives;
// countedMember<min, max, usage, handler> is the count of a class whose members share one usage
// message, for a handler that does more than convert and call. creator<Object, Words...> makes
// Object(cls, values...) from exactly its words after "new" (210023 otherwise).
//
// Words: TextWord (the text), CTextWord (the word itself, for an operation that takes a C
// string; it lives as long as the call), StoredTextWord (the text with Tcl's NUL a NUL byte), IntWord
// (Tcl_GetInt), DoubleWord (Tcl_GetDouble), BoolWord (Tcl_GetBoolean), each failing with 210048 and
// Tcl's text; CharWord (one character; 210038 otherwise); LevelWord (a level name "None" .. "Count" to 0 .. 7; 210054 otherwise), NamedWord<names>
// (the index of one of a list of names, as written; 210054 with the names otherwise), PathWord (a
// PathName of the text), TextListWord and IntListWord (a Tcl list; 210048 with Tcl's text for a
// malformed list or element), OwnWord<T, className> (a Tcl object whose part T is wanted; 210036,
// or 210037 naming className).
// Results: NoResult (whatever the answer), ValueResult (the answer by its type, Conversion<Value>),
// IntResult ("%d"), UnsignedResult ("%u"), DoubleResult ("%f", a full stop
// whatever the locale), BoolResult ("0" or "1"), TextResult, LevelResult (the level name of a
// depth), SelfResult (the object's own name), NameResult (a program object's Tcl name, empty for
// none), NameListResult (the Tcl names of a list's objects, those without one left out),
// TextListResult and IntListResult (a Tcl list), StatusResult (a nonzero answer fails the
// member even when the operation raised nothing).
//
// Words and results that need a higher library are written in the same shape in that library's
// binding folder (the broker's objects in orb/scripting/tclobjectmembers.h).

#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/pathname.h"
#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclclasscb.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclobject.h"

#include <functional>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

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

struct CTextWord {
    using Value = const char *;
    static bool read(const char *word, const char *&value)
    {
        value = word;
        return true;
    }
};

// A text kept outside the program (a property value): Tcl's form of a NUL byte is a NUL again.
struct StoredTextWord {
    using Value = String;
    static bool read(const char *word, String &value)
    {
        value = textOfWord(word);
        return true;
    }
};

struct IntWord {
    using Value = int;
    static bool read(const char *word, int &value);
};

struct DoubleWord {
    using Value = double;
    static bool read(const char *word, double &value);
};

struct BoolWord {
    using Value = bool;
    static bool read(const char *word, bool &value);
};

// Exactly one character (210038 otherwise).
struct CharWord {
    using Value = char;
    static bool read(const char *word, char &value);
};

struct LevelWord {
    using Value = int;
    static bool read(const char *word, int &value);
};

// The index of the word among the names, exactly as written; false after 210054 with the word and
// the names.
bool readNamedWord(const char *word, const char *const *names, int count, int &value);

template <const auto &names> struct NamedWord {
    using Value = int;
    static bool read(const char *word, int &value) { return readNamedWord(word, names, int(std::size(names)), value); }
};

struct PathWord {
    using Value = PathName;
    static bool read(const char *word, PathName &value)
    {
        value = PathName(word);
        return true;
    }
};

struct TextListWord {
    using Value = std::vector<String>;
    static bool read(const char *word, std::vector<String> &value);
};

struct IntListWord {
    using Value = std::vector<int>;
    static bool read(const char *word, std::vector<int> &value);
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

// Nothing, whatever the operation answers.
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

struct DoubleResult {
    static void write(TclObject *, double value);
    // "%f" whatever the locale.
    static String text(double value);
};

struct BoolResult {
    static void write(TclObject *, bool value) { Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewIntObj(value ? 1 : 0)); }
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

// The Tcl name of a program object that has one; empty otherwise, and for an object whose
// command is gone (deleted, its program part waiting for the loop to free it).
template <class T> const char *tclNameOrEmpty(T *object)
{
    TclObject *named = nullptr;
    if constexpr (std::is_polymorphic_v<T>) named = dynamic_cast<TclObject *>(object);
    if constexpr (std::is_base_of_v<RTTI, T>)
        if (!named) named = rttiCast<TclObject>(object);
    return named && named->hasCommand() ? named->getName() : "";
}

struct NameResult {
    template <class T> static void write(TclObject *, T *object) { setTclResult(tclNameOrEmpty(object)); }
    template <class T> static void write(TclObject *self, T &object) { write(self, &object); }
};

// The Tcl names of the objects of a list, in its order; those without a Tcl object left out.
template <class List> void setNameList(const List &objects)
{
    Tcl_Obj *list = Tcl_NewObj();
    for (auto *object : objects)
        if (const char *name = tclNameOrEmpty(object); *name)
            Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(name, -1));
    Tcl_SetObjResult(ZlTclGlobs::interp, list);
}

struct NameListResult {
    template <class List> static void write(TclObject *, const List &objects) { setNameList(objects); }
};

struct TextListResult {
    static void write(TclObject *, const std::vector<String> &value);
};

struct IntListResult {
    static void write(TclObject *, const std::vector<int> &value);
};

// An operation that answers 0 for success: any other answer fails the member, without a message
// when the operation raised none.
struct StatusResult {
    static bool write(TclObject *, int status) { return status == 0; }
};

// --- the word and result of a value type ---

// For rows that name only their operations: the attribute form and the toolkit's members read
// and write a value by its type. A higher library adds its own types in the same way.
template <class Value> struct Conversion;
template <class ValueWord, class ValueResult = void> struct Converted {
    using Word = ValueWord;
    using Result = ValueResult;
};
template <> struct Conversion<int> : Converted<IntWord, IntResult> {};
template <> struct Conversion<bool> : Converted<BoolWord, BoolResult> {};
template <> struct Conversion<double> : Converted<DoubleWord, DoubleResult> {};
template <> struct Conversion<float> : Conversion<double> {};
template <> struct Conversion<String> : Converted<TextWord, TextResult> {};
template <> struct Conversion<const char *> : Converted<CTextWord, TextResult> {};
template <> struct Conversion<PathName> : Converted<PathWord> {};
template <> struct Conversion<std::vector<String>> : Converted<TextListWord, TextListResult> {};
template <> struct Conversion<std::vector<int>> : Converted<IntListWord, IntListResult> {};

template <class Value> using WordOf = typename Conversion<std::decay_t<Value>>::Word;
template <class Value> using ResultOf = typename Conversion<std::decay_t<Value>>::Result;
// The value type a getter of Self answers.
// The answer written by its type, nothing for none.
struct ValueResult {
    static void write(TclObject *) {}
    template <class Value> static void write(TclObject *self, const Value &value)
    {
        ResultOf<Value>::write(self, value);
    }
};

template <class Self, auto get> using GetterValue = std::decay_t<std::invoke_result_t<decltype(get), Self &>>;

// --- members ---

// The Tcl class a part Self belongs to, for 210037: Self's own when it is a binding class.
template <class Self> const char *receiverClassName(TclObject *object)
{
    if constexpr (requires { Self::tclClass->className(); })
        if (Self::tclClass) return Self::tclClass->className().c_str();
    return object->getClass()->className().c_str();
}

// The part of the object that the operation runs on: null after 210037 when it has none.
template <class Self> Self *receiverOf(TclObject *object)
{
    Self *part = dynamic_cast<Self *>(object);
    if (!part) part = rttiCast<Self>(object);
    if (!part) wrongClassError(object->getName(), receiverClassName<Self>(object));
    return part;
}

// The part of an object of the member's own class, for a hand-written member of that class.
template <class Self> Self &partOf(TclObject *object)
{
    return *dynamic_cast<Self *>(object);
}

// TCL_ERROR when any message is pending.
inline int memberStatus()
{
    return ExceptionHandler::current()->count() > 0 ? TCL_ERROR : TCL_OK;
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

// Writes the answer of a call; false when the result refuses it (StatusResult).
template <class Result, class Call> bool writeAnswer(TclObject *object, Call &&call)
{
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
        Result::write(object);
        return true;
    } else if constexpr (std::is_same_v<decltype(Result::write(object, call())), bool>) {
        return Result::write(object, call());
    } else {
        Result::write(object, call());
        return true;
    }
}

// A member whose last words may be left out: at least `required` of them; the omitted ones are
// 0, the empty text or a null object.
template <class Self, auto operation, class Result, int required, class... Words>
int optionalMember(TclObject *object, int argc, const char **argv)
{
    if (argc < 2 + required || argc > 2 + int(sizeof...(Words))) return wrongArgsError(argv[0], argv[1]);
    Self *self = receiverOf<Self>(object);
    std::tuple<typename Words::Value...> values;
    if (!self || !readWords<Words...>(argc, argv, values)) return TCL_ERROR;
    auto call = [self, &values]() -> decltype(auto) {
        return std::apply([self](auto &...value) -> decltype(auto) { return std::invoke(operation, *self, value...); },
                          values);
    };
    if (!writeAnswer<Result>(object, call)) return TCL_ERROR;
    return memberStatus();
}

template <class Self, auto operation, class Result, class... Words>
int member(TclObject *object, int argc, const char **argv)
{
    return optionalMember<Self, operation, Result, int(sizeof...(Words)), Words...>(object, argc, argv);
}

// Without a word the getter's answer, with one the setter's call on the word's value; the word
// and the result follow from the getter's type unless the row names them.
template <class Self, auto get, auto set, class Word = WordOf<GetterValue<Self, get>>,
          class Result = ResultOf<GetterValue<Self, get>>>
int attributeMember(TclObject *object, int argc, const char **argv)
{
    if (argc == 2) return member<Self, get, Result>(object, argc, argv);
    return member<Self, set, NoResult, Word>(object, argc, argv);
}

// The setter of a field: the word's value stored as it stands.
template <auto field, class Self, class Value> void assignField(Self &self, const Value &value)
{
    self.*field = value;
}

// The attribute form on a field of Self itself, for a part that is plain data: without a word its
// value, with one the word's value stored in it.
template <class Self, auto field, class Word = WordOf<GetterValue<Self, field>>,
          class Result = ResultOf<GetterValue<Self, field>>>
int fieldMember(TclObject *object, int argc, const char **argv)
{
    return attributeMember<Self, field, &assignField<field, Self, typename Word::Value>, Word, Result>(object, argc,
                                                                                                       argv);
}

// The row runs while a guard of the object lives (a hold that defers the object's deletion).
template <class Guard, TclMethodFunc row> int guardedMember(TclObject *object, int argc, const char **argv)
{
    const Guard guard(object);
    return row(object, argc, argv);
}

// The count of a class whose members answer a wrong count with the class's usage message: the
// handler gets from `minWords` to `maxWords` words after the member's name and answers the
// member's status itself (the members of every object answer even while messages are pending).
template <int minWords, int maxWords, int usage, TclMethodFunc handler>
int countedMember(TclObject *object, int argc, const char **argv)
{
    if (argc < 2 + minWords || argc > 2 + maxWords) return TclError(usage).raise();
    return handler(object, argc, argv);
}

// --- creators ---

template <class Object, class... Words> TclObject *creator(TclClass *cls, int argc, const char **argv)
{
    if (argc != 2 + int(sizeof...(Words))) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    std::tuple<typename Words::Value...> values;
    if (!readWords<Words...>(argc, argv, values)) return nullptr;
    return std::apply([cls](auto &...value) -> TclObject * { return new Object(cls, value...); }, values);
}

}  // namespace pim
