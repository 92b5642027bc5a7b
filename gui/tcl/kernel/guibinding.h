#pragma once

// The frame every Tcl class of the toolkit follows. A binding class derives from its toolkit
// class and from TclObject: one object, two faces, named by its dotted path (the toolkit name is
// the path's last component). Each class has a creator, member rows of tclobj/objects/tclmembers.h (with
// the toolkit's words and results below), event attributes fired from the toolkit's hooks, and
// a registrar built on registerGuiClass. Deleting goes through destroyGuiObject.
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

#include "foundation/messages/exceptionhandler.h"
#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"
#include "graphics/attributes/color.h"
#include "graphics/attributes/fontspec.h"
#include "gui/kernel/msdlgelement.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"
#include "tclobj/objects/tclobject.h"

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
    if (isClass<Binding>(type)) return binding;
    if (isClass<TclObject>(type)) return static_cast<TclObject *>(binding);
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

// The enumeration word of an attribute and its result.
template <const EnumWords &words> struct EnumWord {
    using Value = int;
    static bool read(const char *word, int &value)
    {
        value = words.valueOf(word);
        return value >= 0;
    }
};
template <const EnumWords &words> struct EnumResult {
    static void write(TclObject *, int value) { setTclResult(words.wordOf(value)); }
};

struct ColorWord {
    using Value = Color;
    static bool read(const char *word, Color &value);
};
struct ColorResult {
    static void write(TclObject *, const Color &value);
};
struct FontWord {
    using Value = FontSpec;
    static bool read(const char *word, FontSpec &value);
};
struct FontResult {
    static void write(TclObject *, const FontSpec &value);
};
// A mnemonic: exactly one character (CharWord); 0 reads as an empty text.
struct CharResult {
    static void write(TclObject *, char value);
};

template <> struct Conversion<Color> : Converted<ColorWord, ColorResult> {};
template <> struct Conversion<FontSpec> : Converted<FontWord, FontResult> {};
template <> struct Conversion<char> : Converted<CharWord, CharResult> {};

// ---- Member handlers ----

// The result: a list of the objects' Tcl names; a null element gives the word.
template <class List> void setNameListResult(const List &objects, const char *nullWord = "")
{
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    for (auto *object : objects)
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(object ? tclNameOf(object) : nullWord, -1));
    Tcl_SetObjResult(ZlTclGlobs::interp, list);
}

// The same as a member's result: an element for every object, in its order.
struct ElementListResult {
    template <class List> static void write(TclObject *, const List &objects) { setNameListResult(objects); }
};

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
