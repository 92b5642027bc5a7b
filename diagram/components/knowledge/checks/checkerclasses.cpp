/*
 * Registers two abstract Tcl classes and their class commands, which pass string arguments to the
 * syntax checker and the name converter. Each handler reads its words, calls one static function
 * and leaves the outcome as the interpreter's result. The tables bound the argument counts, and
 * the handlers rely on that when they index their words.
 */
#include "diagram/components/knowledge/checks/checkerclasses.h"

#include "diagram/components/knowledge/syntax/q5syntaxchecker.h"
#include "diagram/components/knowledge/shortlongname.h"
#include "tclobj/commands/countedcommand.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclobject.h"

#include <cstring>
#include <optional>
#include <span>

namespace pim {

namespace {

// A character argument is one byte.
bool readChar(const char *word, char &c)
{
    // The length is counted in bytes, so an empty word is refused, and so is a character that
    // takes several bytes in UTF-8.
    if (std::strlen(word) != 1) {
        notOneCharError(word);
        return false;
    }
    c = word[0];
    return true;
}

int answer(int result)
{
    // The verdict travels as the result, whatever its value; TCL_ERROR is kept for arguments that
    // could not be read.
    setTclIntResult(result);
    return TCL_OK;
}

int checkChar(Tcl_Interp *interp, int, const char **words)
{
    char c = 0;
    if (!readChar(words[1], c)) return TCL_ERROR;
    int index = 0;
    if (Tcl_GetInt(interp, words[2], &index) != TCL_OK) return TCL_ERROR;
    return answer(Q5SyntaxChecker::checkChar(words[0], c, index));
}

int checkString(Tcl_Interp *interp, int count, const char **words)
{
    // The third word is optional and read only when the count says it is there; without it the
    // limit is on.
    int limit = 1;
    if (count > 2 && Tcl_GetBoolean(interp, words[2], &limit) != TCL_OK) return TCL_ERROR;
    return answer(Q5SyntaxChecker::checkString(words[0], words[1], limit != 0));
}

int checkMultiString(Tcl_Interp *, int count, const char **words)
{
    // A comma separates the parts unless a third word names another character.
    char separator = ',';
    if (count > 2 && !readChar(words[2], separator)) return TCL_ERROR;
    return answer(Q5SyntaxChecker::checkMultiString(words[0], words[1], separator));
}

int varsChanged(Tcl_Interp *interp, int, const char **)
{
    Q5SyntaxChecker::varsChanged();
    // Clears what the interpreter held before, so the command returns an empty result.
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int checkSyntaxSpec(Tcl_Interp *, int, const char **words)
{
    return answer(Q5SyntaxChecker::checkSyntaxSpec(words[0]));
}

int longName(Tcl_Interp *, int, const char **words)
{
    setTclResult(ShortLongName::longName(words[0]));
    return TCL_OK;
}

int shortName(Tcl_Interp *, int, const char **words)
{
    setTclResult(ShortLongName::shortName(words[0]));
    return TCL_OK;
}

// The numbers are the fewest and most arguments, not counting the command's name: checkChar reads
// words[0] to words[2] and so needs exactly 3. Raising a handler's use of words means raising its
// minimum or testing the count.
const CountedCommand syntaxCheckerCommands[] = {
    {"Q5SyntaxChecker::checkChar", 3, 3, checkChar},
    {"Q5SyntaxChecker::checkString", 2, 3, checkString},
    {"Q5SyntaxChecker::checkMultiString", 2, 3, checkMultiString},
    {"Q5SyntaxChecker::q5varsChanged", 0, 0, varsChanged},
    {"Q5SyntaxChecker::checkSyntaxSpec", 1, 1, checkSyntaxSpec},
};

const CountedCommand shortLongNameCommands[] = {
    {"ShortLongName::longName", 1, 1, longName},
    {"ShortLongName::shortName", 1, 1, shortName},
};

struct CheckerClass {
    const char *name;
    std::span<const CountedCommand> commands;
};

const CheckerClass checkerClasses[] = {
    {"Q5SyntaxChecker", syntaxCheckerCommands},
    {"ShortLongName", shortLongNameCommands},
};

void registerClass(const CheckerClass &checkerClass)
{
    static const char *supers[] = {"Object", nullptr};
    // Holds only the null entry that ends the list, as the class has no object methods.
    static const TclMethodEntry noMembers[] = {{nullptr, nullptr}};
    new TclClass(checkerClass.name, abstractCreator, supers, noMembers, nullptr);
    createCountedCommands(ZlTclGlobs::interp, checkerClass.commands, WrongCountDetail::firstArgument);
}

}  // namespace

void registerCheckerClasses()
{
    // Once per interpreter: the program has one, tests make a fresh one for each case.
    static std::optional<unsigned> registeredIn;
    // An empty optional equals no generation, so the first call always registers. After
    // registering in generation 1, a second call there returns at once, while one in generation 2
    // registers again.
    if (registeredIn == TclObject::currentGeneration()) return;
    registeredIn = TclObject::currentGeneration();
    for (const CheckerClass &checkerClass : checkerClasses) registerClass(checkerClass);
}

}  // namespace pim
