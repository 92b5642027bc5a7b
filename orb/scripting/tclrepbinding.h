#pragma once

// The fixed part of every generated Tcl class of a broker or repository interface: the
// creator, the conversions of a wrapper to a handle, the casts, the registration and the
// members. A generated binding adds only its tables, whose members are rows of the member
// vocabulary (tclobj/objects/tclmembers.h, orb/scripting/tclobjectmembers.h):
//
//     class RemoteFile_tcl : public TclRepBinding<RemoteFile_tcl, RemoteFile> {
//     public:
//         using TclRepBinding::TclRepBinding;
//         static void registerClass();
//     };
//
//     const TclMethodEntry methods[] = {
//         // one form: its word counts, the operation, the result and the words
//         {"shutdown", repMember<NameServer_tcl, RepRow<0, 0, &NameServer_proxy::shutdown, ReturnedLong>>},
//         // an overloaded operation picked by its parameters; words left out take their presets
//         {"upLoad", repMember<RemoteFile_tcl, RepRow<1, 3,
//             Overload<const PathName &, std::int32_t, const String &>::of(&RemoteFile_proxy::upLoad), ReturnedLong,
//             PathWord, PresetWord<EnumValueWord<&FileTransferModeValue>, 0>, PresetTextWord<StoredTextWord, "r">>>},
//         // forms picked by their word counts (repCountMember) or by a variant word
//         {"copy", repVariantMember<PhaseVersion_tcl, copyVariants, 2, RepRow<...>, RepRow<...>, RepRow<...>>},
//         {nullptr, nullptr},
//     };
//
//     void RemoteFile_tcl::registerClass() { registerAs("RemoteFile", supers, methods); }
//
// A generated member answers as the broker's conversions do: a member's usage (113006) before
// 210023 for a count that no form takes, 210037 for the nil object, and a result left as it
// was while a message is pending.

#include "orb/scripting/tclhandleconversion.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/scripting/tclrepbind.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclmembers.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace pim {

// One form of a generated member: at least `min` and at most `max` words, each converted by its
// Word (a word left out keeps its preset), the operation called on the handle's proxy, the
// answer written by Result, then the output words' variables set; any message pending fails it.
template <int min, int max, auto operation, class Result, class... Words> struct RepRow {
    static constexpr int low = min;
    static constexpr int high = max;

    template <class Handle> static int run(TclObject *self, Handle &handle, int argc, const char **argv)
    {
        std::tuple<typename Words::Value...> values{initial<Words>()...};
        if (!readPresent(argc, argv, values, std::index_sequence_for<Words...>())) return TCL_ERROR;
        auto call = [&handle, &values]() -> decltype(auto) {
            return std::apply(
                [&handle](auto &...value) -> decltype(auto) {
                    return std::invoke(operation, *handle.operator->(), argument<Words>(value)...);
                },
                values);
        };
        if (!writeAnswer<Result>(self, call)) return TCL_ERROR;
        return writeOutputs(argc, argv, values, std::index_sequence_for<Words...>()) ? memberStatus() : TCL_ERROR;
    }

private:
    template <class Word> static typename Word::Value initial()
    {
        if constexpr (requires { Word::initial(); })
            return Word::initial();
        else
            return typename Word::Value{};
    }

    template <class Word, class Value> static decltype(auto) argument(Value &value)
    {
        if constexpr (requires { Word::argument(value); })
            return Word::argument(value);
        else
            return (value);
    }

    template <class Values, std::size_t... position>
    static bool readPresent(int argc, const char **argv, Values &values, std::index_sequence<position...>)
    {
        return ((int(position) >= argc || Words::read(argv[position], std::get<position>(values))) && ...);
    }

    // Only the words present are written: the words left out have no argv of theirs.
    template <class Values, std::size_t... position>
    static bool writeOutputs(int argc, const char **argv, const Values &values, std::index_sequence<position...>)
    {
        [[maybe_unused]] auto written = [argc, argv]<class Word, std::size_t at>(const auto &value) {
            if constexpr (requires { Word::written(argv[at], value); })
                return int(at) >= argc || Word::written(argv[at], value);
            else
                return true;
        };
        return (written.template operator()<Words, position>(std::get<position>(values)) && ...);
    }
};

// An overloaded operation, picked by its parameters.
template <class... Parameters> struct Overload {
    template <class Answer, class Proxy> static constexpr auto of(Answer (Proxy::*operation)(Parameters...))
    {
        return operation;
    }
};

template <class Self, class Handle> class TclRepBinding : public TclORB_Object {
public:
    TclRepBinding(TclClass *cls, const ORB_object &object) : TclORB_Object(cls, object) {}

    void *castTo(const std::type_info &type) override
    {
        return sameClass(type, typeid(*this)) ? this : TclORB_Object::castTo(type);
    }

    // The handle of a wrapper or of a wrapper's name: 0, or 1 after 210036 or 210037.
    static int get(TclObject *object, Handle &handle) { return tclHandleOf(object, handle); }
    static int get(const char *name, Handle &handle) { return tclHandleOf(name, handle); }

    // A member handler's own handle, with argc and argv past the object and member names: 0;
    // else 1 after the receiver's conversion, the member's usage and 210023, or 210037 for
    // the nil object, which has no members of the interface.
    static int receiver(TclObject *self, int *argc, const char ***argv, int min, int max, Handle &handle)
    {
        if (get(self, handle) != 0) return 1;
        if (tclRepCheckArgs(self, argc, argv, min, max, &descriptorOf<Handle>()) != 0) return 1;
        if (!handle.isNull()) return 0;
        wrongClassError(self->getClass()->className().c_str(), descriptorOf<Handle>().displayName);
        return 1;
    }

    // The same for a member with variants: the variant's index, or -1.
    static int receiver(TclObject *self, int *argc, const char ***argv, const TclVariant *variants, int defaultVariant,
                        Handle &handle)
    {
        if (get(self, handle) != 0) return -1;
        const int variant = tclRepSelectVariant(self, argc, argv, variants, defaultVariant, &descriptorOf<Handle>());
        if (variant < 0 || !handle.isNull()) return variant;
        wrongClassError(self->getClass()->className().c_str(), descriptorOf<Handle>().displayName);
        return -1;
    }

    // A count that none of a member's forms takes: the member's usage and 210023; 1.
    static int wrongCount(TclObject *self, const char *member)
    {
        tclRepRaiseUsage(descriptorOf<Handle>(), member, nullptr, -1);
        wrongArgsError(self->getClass()->className().c_str(), member);
        return 1;
    }

    static inline TclClass *tclClass = nullptr;
    using HandleType = Handle;

protected:
    // The registrar's one call: the Tcl class with its superclasses and its own members.
    static void registerAs(const char *name, const char **supers, const TclMethodEntry *methods)
    {
        tclClass = new TclClass(name, create, supers, methods, nullptr);
    }

private:
    // "X new identifier": the wrapper of the identified object when it is of the interface;
    // null after 210023, 120015, 113001 or 210037. An object has one wrapper, so one that
    // exists answers; a new one is of the class that received "new", also when the identifier
    // names a class derived from it.
    static TclObject *create(TclClass *cls, int argc, const char **argv)
    {
        if (tclRepCheckArgs(cls, &argc, &argv, 1, 1, nullptr) != 0) return nullptr;
        ORB_object object;
        if (tclRepObjectIdArg(cls, argv[0], object) != 0) return nullptr;
        if (Handle(object).isNull()) {
            tclRepWrongClass(argv[0], cls);
            return nullptr;
        }
        if (TclObject *existing = TclORB_Object::wrapperOf(object)) return existing;
        return new Self(cls, object);
    }
};

// A member of one form.
template <class Binding, class Row> int repMember(TclObject *self, int argc, const char **argv)
{
    typename Binding::HandleType handle;
    if (Binding::receiver(self, &argc, &argv, Row::low, Row::high, handle) != 0) return TCL_ERROR;
    return Row::run(self, handle, argc, argv);
}

// A member whose forms take disjoint word counts: the count picks the form.
template <class Binding, class... Rows> int repCountMember(TclObject *self, int argc, const char **argv)
{
    const char *member = argv[1];
    typename Binding::HandleType handle;
    if (Binding::receiver(self, &argc, &argv, std::min({Rows::low...}), std::max({Rows::high...}), handle) != 0)
        return TCL_ERROR;
    int status = TCL_OK;
    const bool taken =
        ((argc >= Rows::low && argc <= Rows::high && (status = Rows::run(self, handle, argc, argv), true)) || ...);
    return taken ? status : Binding::wrongCount(self, member);
}

// A member whose forms a variant word picks ("-name"), the default one without it.
template <class Binding, const TclVariant *variants, int defaultVariant, class... Rows>
int repVariantMember(TclObject *self, int argc, const char **argv)
{
    typename Binding::HandleType handle;
    const int variant = Binding::receiver(self, &argc, &argv, variants, defaultVariant, handle);
    if (variant < 0) return TCL_ERROR;
    int index = 0;
    int status = TCL_ERROR;
    ((index++ == variant && (status = Rows::run(self, handle, argc, argv), true)) || ...);
    return status;
}

}  // namespace pim
