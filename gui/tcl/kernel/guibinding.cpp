/*
 * Turns script words into toolkit objects and values and back, and handles the making, firing and
 * deleting that binding classes share. A creator has its path split by readCreatorPath, then finds
 * the parent by name. Failed checks raise an error and return null, false or -1, so the caller
 * only has to stop.
 */
#include "gui/tcl/kernel/guibinding.h"

#include "gui/kernel/msguiapplication.h"
#include "gui/kernel/msguiparent.h"
#include "gui/kernel/msmainwindow.h"
#include "tclobj/objects/dotpathname.h"
#include "tclobj/tclmessages.h"

#include <QObject>

#include <cstring>

namespace pim {

const char *tclNameOf(RTTI *object)
{
    // An object that has a Tcl part but no longer a command also reads as empty.
    TclObject *tclObject = object ? tclObjectOf(object) : nullptr;
    return tclObject && tclObject->hasCommand() ? tclObject->getName() : "";
}

MsGuiParent *getGuiParent(const char *name)
{
    return castGuiObject<MsGuiParent>(name, "GuiParent");
}

MsMainWindow *getMainWindow(const char *name)
{
    return castGuiObject<MsMainWindow>(name, "MainWindow");
}

bool readCreatorPath(int argc, const char **argv, bool topLevel, CreatorPath &path)
{
    if (argc < 3) {
        ExceptionHandler::current()->raise(ERROR, tclmessages::creatorPathUsage) << argv[0];
        return false;
    }
    path.path = argv[2];
    path.parentPath = DotPathName::parentOf(path.path);
    path.baseName = DotPathName::baseNameOf(path.path);
    // The fields of path are filled even when this test fails, so callers must go by the returned
    // value.
    bool fits = !path.baseName.empty() && (topLevel ? path.parentPath == "." : !path.parentPath.empty());
    if (!fits) ExceptionHandler::current()->raise(ERROR, tclmessages::pathOutsideParent) << argv[2];
    return fits;
}

bool noExtraCreatorWords(int argc, const char **argv)
{
    if (argc == 3) return true;
    wrongArgsError(argv[0], argv[1]);
    return false;
}

void destroyGuiObject(TclObject *object)
{
    // Leaving the parent and withdrawing must come before the last step, which may free the object
    // at once.
    if (auto *element = toolkitPart<MsDlgElement>(object))
        if (MsGuiParent *parent = element->parent()) parent->removeChild(element);
    if (auto *mainWindow = toolkitPart<MsMainWindow>(object)) mainWindow->withdraw();
    if (auto *widget = dynamic_cast<QObject *>(object))
        MsGuiApplication::current()->condemn(widget);
    else
        delete object;
}

void fireGuiEvent(TclObject *object, const char *event)
{
    if (object->hasCommand()) object->fireEvent(event);
}

int EnumWords::valueOf(const char *word) const
{
    for (int value = 0; value < count; ++value)
        if (std::strcmp(words[value], word) == 0) return value;
    // Reached only when no word matched. The last separator differs: the selection policies read
    // "SINGLE, MULTIPLE, EXTENDED or BROWSE".
    std::string choices;
    for (int value = 0; value < count; ++value) {
        if (value > 0) choices += value + 1 == count ? " or " : ", ";
        choices += words[value];
    }
    ExceptionHandler::current()->raise(ERROR, tclmessages::badValue) << word << choices.c_str();
    return -1;
}

const char *EnumWords::wordOf(int value) const
{
    // The -1 that valueOf returns for an unknown word gives the empty word here.
    return value >= 0 && value < count ? words[value] : "";
}

bool ColorWord::read(const char *word, Color &value)
{
    value = Color(word);
    return true;
}

void ColorResult::write(TclObject *, const Color &value)
{
    setTclResult(value.asString());
}

bool FontWord::read(const char *word, FontSpec &value)
{
    value = FontSpec(String(word));
    return true;
}

void FontResult::write(TclObject *, const FontSpec &value)
{
    setTclResult(value.asString());
}

void CharResult::write(TclObject *, char value)
{
    // The length is passed because a lone char has no terminating NUL; length 0 makes the empty
    // text.
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewStringObj(&value, value ? 1 : 0));
}

TclClass *registerGuiClass(const GuiClassSpec &spec)
{
    auto *cls = new TclClass(spec.name, spec.creator, spec.supers, spec.members, spec.deleteFunction);
    // The events pointer may be null, but a list that is given must end with a null entry, which
    // stops the loop.
    if (spec.events)
        for (const char *const *event = spec.events; *event; ++event)
            cls->addMethod(*event, TclClassCB::make<TclCodeAttrib>(*event));
    return cls;
}

}  // namespace pim
