// The words of scripts reach the repository bindings' conversions: numbers, characters,
// version numbers, enumeration names and lists of them, lists of strings, paths and object
// names. Each word must convert or fail with its numbered messages, never crash, however
// long, deep or unbalanced the text.
//
// Input: the word (up to the first zero byte).

#include "foundation/messages/exceptionhandler.h"
#include "foundation/versionnumber.h"
#include "orb/scripting/tclhandleconversion.h"
#include "orb/scripting/tclrepbind.h"
#include "repository/tcl/configversion_tcl.h"
#include "repository/tcl/controlled_tcl.h"
#include "repository/tcl/item_tcl.h"
#include "repository/tcl/linkobject_tcl.h"
#include "tclobj/interpreter/zltclinterp.h"

#include <tcl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace pim;

void convertNumbersAndNames(const char *word)
{
    unsigned long number = 0;
    if (tclRepUnsignedArg(word, number) == 0 && number > 0xFFFFFFFFul) std::abort();
    char separator = 0;
    if (tclRepCharArg(word, separator) == 0 && word[1] != '\0') std::abort();
    VersionNumber version;
    if (tclRepVersionArg(word, version) == 0 && version.text().length() > VersionNumber::maxLength) std::abort();
    int value = 0;
    getControlledAction(word, value);
    getDecompositionFlags(word, value);
    // What the names of a plain enumeration give has a name of its own.
    if (getLinkStatus(word, value) == 0 && !linkStatusName(value)) std::abort();
}

void convertLists(const char *word)
{
    ORB_Sequence<String> strings;
    tclRepStringList(word, strings);
    ORB_Sequence<PathName> paths;
    tclRepPathList(word, paths);
    // No object bears a name here: a list that splits fails at its first name.
    ORB_Sequence<ConfigVersion> versions;
    if (tclHandlesOf(word, versions) == 0 && versions.count() != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static ZlTclInterp *holder = [] {
        Tcl_FindExecutable(nullptr);
        return new ZlTclInterp();
    }();
    (void)holder;
    std::string text(reinterpret_cast<const char *>(data), size);
    text.erase(std::find(text.begin(), text.end(), '\0'), text.end());  // words end at a zero
    convertNumbersAndNames(text.c_str());
    convertLists(text.c_str());
    ExceptionHandler::current()->clear();
    Tcl_ResetResult(ZlTclGlobs::interp);
    return 0;
}
