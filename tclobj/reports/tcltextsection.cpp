/*
 * Binds the text buffer of TextSection to a Tcl class whose members append to it, steer its
 * indentation and read or write its contents. A member turns its TclObject into a TclTextSection
 * through section(), then parses its words and calls the buffer. Word counts are checked by the
 * sectionMember wrapper in the member table, except for append and appendSect, which have no upper
 * limit and check for themselves. registerClass also captures Tcl's puts, so it has to run before
 * a script replaces that command.
 */
#include "tclobj/reports/tcltextsection.h"

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"
#include "tclobj/tclmessages.h"

#include <string>
#include <string_view>

namespace pim {

TclClass *TclTextSection::sectionClass = nullptr;

namespace {

const char *sectionSupers[] = {"GCObject", nullptr};

int wrongSectionCount()
{
    return TclError(tclmessages::textSectionUsage).raise();
}

// The bounds count the words after the method name: sectionMember<0, 1, ...> admits argc 2 and 3,
// so a handler may read argv[2] once argc is not 2.
template <int minWords, int maxWords, TclMethodFunc handler> constexpr TclMethodFunc sectionMember =
    countedMember<minWords, maxWords, tclmessages::textSectionUsage, handler>;

// A script constructor of a derived class can make a plain object of it; that one has no text.
TclTextSection *section(TclObject *self)
{
    auto *textSection = dynamic_cast<TclTextSection *>(self);
    if (!textSection) wrongClassError(self->getName(), "TextSection");
    return textSection;
}

// Tcl's own message for a bad number, as the member's failure.
bool readInt(const char *text, int &value)
{
    if (Tcl_GetInt(ZlTclGlobs::interp, text, &value) == TCL_OK) return true;
    TclError();
    return false;
}

int sectionAppend(TclObject *self, int argc, const char **argv)
{
    if (argc < 3) return wrongSectionCount();
    TclTextSection *s = section(self);
    if (!s) return TCL_ERROR;
    for (int index = 2; index < argc; ++index) s->append(argv[index]);
    return TCL_OK;
}

int sectionAppendSect(TclObject *self, int argc, const char **argv)
{
    if (argc < 3) return wrongSectionCount();
    TclTextSection *s = section(self);
    if (!s) return TCL_ERROR;
    for (int index = 2; index < argc; ++index) {
        // Names are resolved one at a time, so with a good first name and an unknown second one
        // the first section has been appended when the call fails.
        TclTextSection *other = TclTextSection::find(argv[index]);
        if (!other) return TCL_ERROR;
        s->appendSection(*other);
    }
    return TCL_OK;
}

// indent ?+|-? ?n? ?unit?
int sectionIndent(TclObject *self, int argc, const char **argv)
{
    TclTextSection *s = section(self);
    if (!s) return TCL_ERROR;
    if (argc == 2) {
        setTclIntResult(s->level());
        return TCL_OK;
    }
    int word = 2;
    char sign = 0;
    std::string_view first = argv[word];
    // Only a sign that is a word of its own makes the change relative: «indent + 2» calls
    // addLevel(2), while «indent +2» reads the number 2 and calls setLevel(2).
    if (first == "+" || first == "-") {
        sign = first[0];
        ++word;
    }
    // The default of 1 serves only a bare «indent +» or «indent -»; without a sign there is at
    // least one word here, and it must be the number.
    int n = 1;
    if (word < argc && !readInt(argv[word++], n)) return TCL_ERROR;
    if (word < argc) s->setIndentString(argv[word++]);
    // Three words pass the count check, but without a sign only two have a meaning, so «indent 2 x
    // y» ends here.
    if (word < argc) return wrongSectionCount();
    if (sign == '+')
        s->addLevel(n);
    else if (sign == '-')
        s->subLevel(n);
    else
        s->setLevel(n);
    return TCL_OK;
}

int sectionIndentString(TclObject *self, int argc, const char **argv)
{
    TclTextSection *s = section(self);
    if (!s) return TCL_ERROR;
    if (argc == 3)
        s->setIndentString(argv[2]);
    else
        setTclResult(s->indentString());
    return TCL_OK;
}

int sectionTabWidth(TclObject *self, int argc, const char **argv)
{
    TclTextSection *s = section(self);
    if (!s) return TCL_ERROR;
    if (argc == 2) {
        setTclIntResult(s->tabWidth());
        return TCL_OK;
    }
    int width = 0;
    if (!readInt(argv[2], width)) return TCL_ERROR;
    // Zero and negative widths stop here and do not reach setTabWidth.
    if (width <= 0) return (TclError(tclmessages::badTabWidth) << width).raise();
    s->setTabWidth(width);
    return TCL_OK;
}

int sectionLineNr(TclObject *self, int argc, const char **)
{
    TclTextSection *s = section(self);
    if (!s) return TCL_ERROR;
    setTclIntResult(s->lineNr());
    return TCL_OK;
}

int sectionColumnNr(TclObject *self, int argc, const char **)
{
    TclTextSection *s = section(self);
    if (!s) return TCL_ERROR;
    setTclIntResult(s->currentColumn());
    return TCL_OK;
}

int sectionContents(TclObject *self, int argc, const char **)
{
    TclTextSection *s = section(self);
    if (!s) return TCL_ERROR;
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewStringObj(s->contents(), -1));
    return TCL_OK;
}

// Tcl's own puts, taken when the class is registered, so that a script's replacement of the
// command does not change where sections are written.
Tcl_CmdInfo putsCommand;
// While this is false, sectionWrite evaluates the command named puts instead.
bool havePuts = false;

// Writes the text without a newline, as «puts -nonewline <channel> <text>».
int sectionWrite(TclObject *self, int argc, const char **argv)
{
    TclTextSection *s = section(self);
    if (!s) return TCL_ERROR;
    Tcl_Interp *interp = ZlTclGlobs::interp;
    Tcl_Obj *words[4] = {Tcl_NewStringObj("puts", -1), Tcl_NewStringObj("-nonewline", -1),
                         Tcl_NewStringObj(argv[2], -1), Tcl_NewStringObj(s->contents(), -1)};
    // New objects start with a reference count of zero. Holding the words across the call lets
    // puts take and drop references without freeing them; the release afterwards gives them up.
    for (Tcl_Obj *word : words) Tcl_IncrRefCount(word);
    // The captured procedure is called directly, past any command now named puts; the other branch
    // looks the name up in the global namespace.
    int code = havePuts ? putsCommand.objProc(putsCommand.objClientData, interp, 4, words)
                        : Tcl_EvalObjv(interp, 4, words, TCL_EVAL_GLOBAL);
    for (Tcl_Obj *word : words) Tcl_DecrRefCount(word);
    if (code == TCL_ERROR) TclError();
    return code;
}

int sectionPushIndent(TclObject *self, int argc, const char **argv)
{
    TclTextSection *s = section(self);
    if (!s) return TCL_ERROR;
    // Without a word the column where the text now stands is used; a given number replaces it. A
    // negative answer from pushIndent means that the column was refused.
    int col = s->currentColumn();
    if (argc == 3 && !readInt(argv[2], col)) return TCL_ERROR;
    if (s->pushIndent(col) < 0) return (TclError(tclmessages::indentLeftOfPrefix) << col).raise();
    return TCL_OK;
}

int sectionPopIndent(TclObject *self, int argc, const char **)
{
    TclTextSection *s = section(self);
    if (!s) return TCL_ERROR;
    if (s->popIndent() < 0) return TclError(tclmessages::noPushedIndent).raise();
    return TCL_OK;
}

const TclMethodEntry sectionMembers[] = {
    {"append", sectionAppend},
    {"appendSect", sectionAppendSect},
    {"indent", sectionMember<0, 3, sectionIndent>},
    {"indentString", sectionMember<0, 1, sectionIndentString>},
    {"tabWidth", sectionMember<0, 1, sectionTabWidth>},
    {"lineNr", sectionMember<0, 0, sectionLineNr>},
    {"columnNr", sectionMember<0, 0, sectionColumnNr>},
    {"contents", sectionMember<0, 0, sectionContents>},
    {"write", sectionMember<1, 1, sectionWrite>},
    {"pushIndent", sectionMember<0, 1, sectionPushIndent>},
    {"popIndent", sectionMember<0, 0, sectionPopIndent>},
    {nullptr, nullptr},
};

}  // namespace

TclTextSection *TclTextSection::find(const char *name)
{
    TclObject *object = TclObject::find(name, 1);
    if (!object) return nullptr;
    auto *textSection = dynamic_cast<TclTextSection *>(object);
    if (!textSection) wrongClassError(name, "TextSection");
    return textSection;
}

void TclTextSection::registerClass()
{
    // Only a puts with a native object procedure is called directly with Tcl_Obj words in
    // sectionWrite; otherwise havePuts is false and the name is evaluated.
    havePuts = Tcl_GetCommandInfo(ZlTclGlobs::interp, "::puts", &putsCommand) && putsCommand.isNativeObjectProc;
    sectionClass = new TclClass("TextSection", nameOnlyCreator<TclTextSection>, sectionSupers, sectionMembers, nullptr);
}

}  // namespace pim
