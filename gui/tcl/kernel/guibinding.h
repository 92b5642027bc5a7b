#pragma once

// The frame every Tcl class of the toolkit follows. A binding class derives from its toolkit
// class and from TclObject: one object, two faces, named by its dotted path (the toolkit name is
// the path's last component). Each class has a creator, member handlers made from the templates
// below, event attributes fired from the toolkit's hooks, and a registrar built on
// registerGuiClass. Deleting goes through destroyGuiObject.
//
//     class TclDlgRow : public MsDlgRow, public TclObject {
//     public:
//         TclDlgRow(TclClass *cls, const char *path, MsGuiParent *parent, const String &name)
//             : MsDlgRow(parent, name), TclObject(cls, path) {}
//         ~TclDlgRow() override { callDestructor(); }
//         void *castTo(const std::type_info &type) override { return bindingCast<MsDlgRow>(this, type); }
//     };
//     const TclMethodEntry members[] = {{"sizeEqual", attributeMember<MsDlgBox, &MsDlgBox::sizeEqual,
//                                        &MsDlgBox::setSizeEqual>}, {nullptr, nullptr}};
//     registerGuiClass({"DlgRow", elementCreator<TclDlgRow>, supers, members, nullptr,
//                       destroyGuiObject});

#include "foundation/exceptionhandler.h"
#include "foundation/rtti.h"
#include "foundation/string.h"
#include "foundation/vtlist.h"
#include "graphics/attributes/color.h"
#include "graphics/attributes/fontspec.h"
#include "gui/kernel/msdlgelement.h"
#include "tclobj/tclclass.h"
#include "tclobj/tclerror.h"
#include "tclobj/tclobject.h"

#include <functional>
#include <string>
#include <type_traits>

namespace pim {

class MsGuiParent;
class MsMainWindow;

// ---- Casts between the two faces ----

// The toolkit part of a Tcl object, or null.
template <class T> T *toolkitPart(TclObject *object)
{
    return rttiCast<T>(object);
}

// The Tcl object of a toolkit object, or null when it has none.
inline TclObject *tclObjectOf(RTTI *object)
{
    return rttiCast<TclObject>(object);
}
// Its Tcl name; empty when it has none.
const char *tclNameOf(RTTI *object);

// The castTo of a binding class: itself, its TclObject part, else its toolkit part's answer.
template <class Toolkit, class Binding> void *bindingCast(Binding *binding, const std::type_info &type)
{
    if (type == typeid(Binding)) return binding;
    if (type == typeid(TclObject)) return static_cast<TclObject *>(binding);
    return binding->Toolkit::castTo(type);
}

// The object of that name as a T: 210036 when there is none, 210037 naming the Tcl class when
// it is of another class.
template <class T> T *castGuiObject(const char *name, const char *tclClassName)
{
    TclObject *object = TclObject::find(name, 1);
    if (!object) return nullptr;
    T *part = toolkitPart<T>(object);
    if (!part) wrongClassError(name, tclClassName);
    return part;
}

MsGuiParent *getGuiParent(const char *name);
MsMainWindow *getMainWindow(const char *name);

// ---- Creators ----

struct CreatorPath {
    std::string path, parentPath, baseName;
};

// The path of a creator's words: 210051 without one, 210052 when it does not fit (a top-level
// path needs the parent path "."; others a parent path and a base name).
bool readCreatorPath(int argc, const char **argv, bool topLevel, CreatorPath &path);
// 210023 for words between the path and the options.
bool noExtraCreatorWords(int argc, const char **argv);

// A class whose parent is found by a cast function; the binding is constructed with (class,
// path, parent, name). Dialog elements made inside a parent that is set up are set up at once.
template <class Binding, class Parent, Parent *(*parentCast)(const char *)>
TclObject *childCreator(TclClass *cls, int argc, const char **argv)
{
    CreatorPath path;
    if (!readCreatorPath(argc, argv, false, path)) return nullptr;
    Parent *parent = parentCast(path.parentPath.c_str());
    if (!parent || !noExtraCreatorWords(argc, argv)) return nullptr;
    auto *object = new Binding(cls, path.path.c_str(), parent, String(path.baseName));
    if constexpr (std::is_base_of_v<MsDlgElement, Binding>) object->setUpIfParentIsSetUp();
    return object;
}

// The parent rule of dialog elements: a GuiParent.
template <class Binding> TclObject *elementCreator(TclClass *cls, int argc, const char **argv)
{
    return childCreator<Binding, MsGuiParent, getGuiParent>(cls, argc, argv);
}

// Dialogs and the main window's parts: the owner is a MainWindow.
template <class Binding> TclObject *ownedCreator(TclClass *cls, int argc, const char **argv)
{
    return childCreator<Binding, MsMainWindow, getMainWindow>(cls, argc, argv);
}

// Top-level windows: the path is "." and a name; constructed with (class, path, name).
template <class Binding> TclObject *topLevelCreator(TclClass *cls, int argc, const char **argv)
{
    CreatorPath path;
    if (!readCreatorPath(argc, argv, true, path) || !noExtraCreatorWords(argc, argv)) return nullptr;
    return new Binding(cls, path.path.c_str(), String(path.baseName));
}

// The delete function of concrete classes: a widget leaves its parent at once and is destroyed
// by the loop later (never inside the script command that asked), a main window stops being
// current; anything else is deleted at once.
void destroyGuiObject(TclObject *object);

// ---- Events ----

// Runs the event's script when the object still has its command (a deleted object fires none).
void fireGuiEvent(TclObject *object, const char *event);

// ---- Value conversions ----

// The enumeration words of an attribute, by value from 0.
struct EnumWords {
    const char *const *words;
    int count;
    // -1 after raising 210054 for a word not in the list (exact, case-sensitive).
    int valueOf(const char *word) const;
    const char *wordOf(int value) const;
};

template <class Value> struct TclValue;

template <> struct TclValue<int> {
    static bool read(const char *text, int &value);
    static void write(int value);
};
template <> struct TclValue<bool> {
    static bool read(const char *text, bool &value);
    static void write(bool value);
};
template <> struct TclValue<String> {
    static bool read(const char *text, String &value);
    static void write(const String &value);
};
template <> struct TclValue<Color> {
    static bool read(const char *text, Color &value);
    static void write(const Color &value);
};
template <> struct TclValue<FontSpec> {
    static bool read(const char *text, FontSpec &value);
    static void write(const FontSpec &value);
};
// A mnemonic: exactly one character (210038 otherwise); 0 reads as an empty text.
template <> struct TclValue<char> {
    static bool read(const char *text, char &value);
    static void write(char value);
};

// TCL_ERROR when a setter raised messages.
int setterStatus();

// ---- Member handlers ----

// The result: a list of the objects' Tcl names; a null element gives the word.
template <class List> void setNameListResult(const List &objects, const char *nullWord = "")
{
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    for (auto *object : objects)
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(object ? tclNameOf(object) : nullWord, -1));
    Tcl_SetObjResult(ZlTclGlobs::interp, list);
}

template <class Getter, class T> using ValueOf = std::decay_t<std::invoke_result_t<Getter, T &>>;

// get and set, the value converted by its type.
template <class T, auto get, auto set> int attributeMember(TclObject *object, int argc, const char **argv)
{
    using Value = ValueOf<decltype(get), T>;
    T *target = toolkitPart<T>(object);
    if (argc == 2) {
        TclValue<Value>::write(std::invoke(get, *target));
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    Value value;
    if (!TclValue<Value>::read(argv[2], value)) return TCL_ERROR;
    std::invoke(set, *target, value);
    return setterStatus();
}

template <class T, auto get> int readOnlyMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    TclValue<ValueOf<decltype(get), T>>::write(std::invoke(get, *toolkitPart<T>(object)));
    return TCL_OK;
}

// An enumeration kept as an int.
template <class T, auto get, auto set, const EnumWords &words>
int enumMember(TclObject *object, int argc, const char **argv)
{
    T *target = toolkitPart<T>(object);
    if (argc == 2) {
        Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewStringObj(words.wordOf(std::invoke(get, *target)), -1));
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    int value = words.valueOf(argv[2]);
    if (value < 0) return TCL_ERROR;
    std::invoke(set, *target, value);
    return setterStatus();
}

// A reference to another toolkit object, read as its Tcl name (empty when none).
template <class T, auto get> int referenceMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewStringObj(tclNameOf(std::invoke(get, *toolkitPart<T>(object))), -1));
    return TCL_OK;
}

// A method without arguments.
template <class T, auto method> int methodMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    std::invoke(method, *toolkitPart<T>(object));
    return setterStatus();
}

// ---- Registration ----

struct GuiClassSpec {
    const char *name;
    TclCreator creator;  // abstractCreator for abstract classes
    const char **supers;  // null-ended
    const TclMethodEntry *members;  // null-ended, or null
    const char *const *events;  // null-ended, or null
    TclDeleteFunction deleteFunction;
};

// Makes the class known to the interpreter with one event attribute per event name.
TclClass *registerGuiClass(const GuiClassSpec &spec);

}  // namespace pim
