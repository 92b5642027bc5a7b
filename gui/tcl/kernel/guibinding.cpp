#include "gui/tcl/kernel/guibinding.h"

#include "gui/kernel/msguiapplication.h"
#include "gui/kernel/msguiparent.h"
#include "gui/kernel/msmainwindow.h"
#include "tclobj/dotpathname.h"
#include "tclobj/tclmessages.h"

#include <QObject>

#include <cstring>

namespace pim {

const char *tclNameOf(RTTI *object)
{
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
    return value >= 0 && value < count ? words[value] : "";
}

bool TclValue<int>::read(const char *text, int &value)
{
    if (Tcl_GetInt(ZlTclGlobs::interp, text, &value) == TCL_OK) return true;
    TclError();  // the interpreter's conversion error, as a message
    return false;
}

void TclValue<int>::write(int value)
{
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewIntObj(value));
}

bool TclValue<bool>::read(const char *text, bool &value)
{
    int flag = 0;
    if (Tcl_GetBoolean(ZlTclGlobs::interp, text, &flag) != TCL_OK) {
        TclError();
        return false;
    }
    value = flag != 0;
    return true;
}

void TclValue<bool>::write(bool value)
{
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewStringObj(value ? "1" : "0", 1));
}

bool TclValue<String>::read(const char *text, String &value)
{
    value = text;
    return true;
}

void TclValue<String>::write(const String &value)
{
    setTclResult(value);
}

bool TclValue<Color>::read(const char *text, Color &value)
{
    value = Color(text);
    return true;
}

void TclValue<Color>::write(const Color &value)
{
    setTclResult(value.asString());
}

bool TclValue<FontSpec>::read(const char *text, FontSpec &value)
{
    value = FontSpec(String(text));
    return true;
}

void TclValue<FontSpec>::write(const FontSpec &value)
{
    setTclResult(value.asString());
}

bool TclValue<char>::read(const char *text, char &value)
{
    if (std::strlen(text) != 1) {
        notOneCharError(text);
        return false;
    }
    value = text[0];
    return true;
}

void TclValue<char>::write(char value)
{
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewStringObj(&value, value ? 1 : 0));
}

int setterStatus()
{
    return ExceptionHandler::current()->count() > 0 ? TCL_ERROR : TCL_OK;
}

TclClass *registerGuiClass(const GuiClassSpec &spec)
{
    auto *cls = new TclClass(spec.name, spec.creator, spec.supers, spec.members, spec.deleteFunction);
    if (spec.events)
        for (const char *const *event = spec.events; *event; ++event)
            cls->addMethod(*event, TclClassCB::make<TclCodeAttrib>(*event));
    return cls;
}

}  // namespace pim
