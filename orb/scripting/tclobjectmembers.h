#pragma once

// The words and results of the broker's objects, in the shape of tclobj/objects/tclmembers.h:
//
//     {"currentProject", member<ClientContext, &ClientContext::currentProject, ObjectResult<projectClass>>},
//
// ObjectWord<Handle> (the Tcl name of a wrapper; tclHandleOf), ObjectResult<name> (the wrapper's
// name, made on demand with the Tcl class of that name as default), SequenceResult<name> (the
// wrapper names of a sequence of broker objects) and ReturnedStrings (a sequence of texts).
//
// The generated bindings' rows (orb/scripting/tclrepbinding.h) take these words too and the
// ones below them, each failing with 210048 unless said: UnsignedWord (32 bits), Low16Word (its
// low 16 bits), VersionWord (at most 20 characters), EnumValueWord<valueOf, Enum> (a name or
// names, 113002), OptionalObjectWord<Handle> (the empty word a null handle), ObjectIdWord<Handle>
// (the object's identifier handed on), ObjectsWord<Handle>, StringListWord, PathListWord,
// UnsignedListWord, HeldWord<T, find> (a value a program Tcl object holds, read or filled in
// place; 210036, 210037), ObjectListVariable<Handle, Binding> (a variable set to an output's
// wrapper names) and PresetWord / PresetTextWord (the value of a word left out). Their results
// are the Returned... structs: each sets the Tcl result through the tclRep conversions and fails
// while a message is pending, leaving the result as it was.

#include "foundation/text/string.h"
#include "foundation/versionnumber.h"
#include "orb/calls/orb_object.h"
#include "orb/scripting/tclhandleconversion.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/scripting/tclrepbind.h"
#include "orb/scripting/tclwrapperclass.h"
#include "tclobj/objects/argumentconversion.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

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

// --- the words of the generated rows ---

// A word left out takes `preset`; a text word's preset is written as text.
template <class Word, auto preset> struct PresetWord : Word {
    static typename Word::Value initial() { return static_cast<typename Word::Value>(preset); }
};

template <std::size_t size> struct PresetText {
    constexpr PresetText(const char (&text)[size]) { std::copy_n(text, size, value); }
    char value[size];
};

template <class Word, PresetText preset> struct PresetTextWord : Word {
    static typename Word::Value initial() { return typename Word::Value(preset.value); }
};

struct UnsignedWord {
    using Value = unsigned long;
    static bool read(const char *word, unsigned long &value) { return tclRepUnsignedArg(word, value) == 0; }
};

struct Low16Word {
    using Value = unsigned long;
    static bool read(const char *word, unsigned long &value)
    {
        if (getUnsignedArg(ZlTclGlobs::interp, word, &value) != 0) {
            TclError();  // the interpreter's error as 210048
            return false;
        }
        value &= 0xFFFFu;
        return true;
    }
};

struct VersionWord {
    using Value = VersionNumber;
    static bool read(const char *word, VersionNumber &value) { return tclRepVersionArg(word, value) == 0; }
};

// An enumeration's names through its text-to-value function: a broker's as an int, an
// interface's as its own type.
template <auto valueOf, class Enum = int> struct EnumValueWord {
    using Value = Enum;
    static bool read(const char *word, Enum &value)
    {
        int number = 0;
        if (valueOf(word, number) != 0) return false;
        value = static_cast<Enum>(number);
        return true;
    }
};

// An object that may be left out: the empty word is the null handle.
template <class Handle> struct OptionalObjectWord {
    using Value = Handle;
    static bool read(const char *word, Handle &value) { return !*word || ObjectWord<Handle>::read(word, value); }
};

// An object handed on by its identifier: the nil one for a null handle.
template <class Handle> struct ObjectIdWord : ObjectWord<Handle> {
    static OBID argument(const Handle &handle) { return handle.isNull() ? OBID::nil : handle.proxy()->id(); }
};

template <class Handle> struct ObjectsWord {
    using Value = ORB_Sequence<Handle>;
    static bool read(const char *word, ORB_Sequence<Handle> &value) { return tclHandlesOf(word, value) == 0; }
};

struct StringListWord {
    using Value = ORB_Sequence<String>;
    static bool read(const char *word, ORB_Sequence<String> &value) { return tclRepStringList(word, value) == 0; }
};

struct PathListWord {
    using Value = ORB_Sequence<PathName>;
    static bool read(const char *word, ORB_Sequence<PathName> &value) { return tclRepPathList(word, value) == 0; }
};

struct UnsignedListWord {
    using Value = ORB_Sequence<std::uint32_t>;
    static bool read(const char *word, ORB_Sequence<std::uint32_t> &value)
    {
        return tclRepUnsignedList(word, value) == 0;
    }
};

// A value that a Tcl object of the program holds, found by its class's find function (210036 or
// 210037); the operation reads or fills it where it is.
template <class T, auto find> struct HeldWord {
    using Value = T *;
    static bool read(const char *word, T *&value) { return find(word, value) == 0; }
    static T &argument(T *value) { return *value; }
};

// A variable that takes the wrapper names of an output sequence after the call; Binding's Tcl
// class is the declared one.
template <class Handle, class Binding> struct ObjectListVariable {
    using Value = ORB_Sequence<Handle>;
    static bool read(const char *word, ORB_Sequence<Handle> &) { return tclRepCheckVariable(word) == 0; }
    static bool written(const char *word, const ORB_Sequence<Handle> &value)
    {
        return tclRepSetObjectList(word, value, Binding::tclClass) == 0;
    }
};

// --- the results of the generated rows ---

// Through a tclRep conversion of the answer: false while a message is pending.
template <auto returned> struct Returned {
    template <class Value> static bool write(TclObject *, const Value &value) { return returned(value) == 0; }
};

using ReturnedText = Returned<&tclRepReturnString>;
using ReturnedLong = Returned<&tclRepReturnLong>;
using ReturnedUnsigned = Returned<&tclRepReturnULong>;
using ReturnedDouble = Returned<&tclRepReturnDouble>;
using ReturnedReal = Returned<&tclRepReturnFloat>;
using ReturnedChar = Returned<&tclRepReturnChar>;
using ReturnedStrings = Returned<&tclRepReturnStrings>;
using ReturnedIdentifiers = Returned<&tclRepReturnIdentifiers>;
using ReturnedUnsigneds = Returned<&tclRepReturnUnsigneds>;

// The empty result, whatever the operation answers.
struct ReturnedNothing {
    static bool write(TclObject *) { return tclRepReturnChars("", 0) == 0; }
    template <class Ignored> static bool write(TclObject *object, const Ignored &) { return write(object); }
};

struct ReturnedBool {
    static bool write(TclObject *, bool value) { return tclRepReturnLong(value ? 1 : 0) == 0; }
};

struct ReturnedSeconds {
    template <class Date> static bool write(TclObject *, const Date &date)
    {
        return tclRepReturnLong(date.seconds()) == 0;
    }
};

struct ReturnedPath {
    static bool write(TclObject *, const PathName &path) { return tclRepReturnChars(path.path(), 0) == 0; }
};

struct ReturnedVersion {
    static bool write(TclObject *, const VersionNumber &version) { return tclRepReturnString(version.text()) == 0; }
};

struct ReturnedIdentifier {
    template <class Identifier> static bool write(TclObject *, const Identifier &id)
    {
        return tclRepReturnString(id.asString()) == 0;
    }
};

// The name of an enumeration value by its value-to-name function (113003 for none).
template <auto nameOf> struct ReturnedName {
    template <class Enum> static bool write(TclObject *, Enum value) { return tclRepReturnName(nameOf(value)) == 0; }
};

// A wrapper's name, made in the object's own class or Binding's; an identifier answer is an
// object of Handle.
template <class Binding, class Handle = void> struct ReturnedObject {
    template <class Value> static bool write(TclObject *, const Value &value)
    {
        if constexpr (std::is_void_v<Handle>)
            return tclRepReturnObject(ORB_object(value), Binding::tclClass) == 0;
        else
            return tclRepReturnObject(ORB_object(Handle(value)), Binding::tclClass) == 0;
    }
};

template <class Binding, class Handle = void> struct ReturnedObjects {
    template <class Sequence> static bool write(TclObject *, const Sequence &objects)
    {
        return tclRepReturnObjects<Handle>(objects, Binding::tclClass) == 0;
    }
};

// A hand-written conversion of the whole answer (nested lists): its status, 0 for success.
template <auto convert> struct ReturnedBy {
    template <class Value> static bool write(TclObject *, const Value &value) { return convert(value) == 0; }
};

}  // namespace pim
