/*
 * Converts integer and level-name words for the Tcl members and writes depths back as level names,
 * with one table indexed by level number serving both directions.
 */
#include "repository/context/tclmembers.h"

#include "foundation/exceptionhandler.h"
#include "tclobj/tclmessages.h"

#include <cstring>

namespace pim {

namespace {

// The level names of the Tcl classes, by level number.
const char *const levelNames[] = {"None", "Corporate", "Project", "Config", "Phase", "System", "File", "Count"};

}  // namespace

bool IntWord::read(const char *word, int &value)
{
    if (Tcl_GetInt(ZlTclGlobs::interp, word, &value) == TCL_OK) return true;
    TclError();  // Tcl's own text as 210048
    return false;
}

bool LevelWord::read(const char *word, int &value)
{
    for (int level = 0; level < int(std::size(levelNames)); ++level)
        if (std::strcmp(word, levelNames[level]) == 0) {
            value = level;
            return true;
        }
    // Joins the names as "None, Corporate, ..." so that the message shows the rejected word and
    // then what is accepted.
    String accepted;
    for (const char *name : levelNames) accepted += String(accepted.isEmpty() ? "" : ", ") + name;
    ExceptionHandler::current()->raise(ERROR, tclmessages::badValue) << word << accepted;
    return false;
}

void LevelResult::write(TclObject *, int depth)
{
    // A depth outside 0 to 7 gives an empty result.
    setTclResult(depth >= 0 && depth < int(std::size(levelNames)) ? levelNames[depth] : "");
}

}  // namespace pim
