// The nested lists scripts give the repository bindings: the row selections of "loadRowData"
// ({text1 ?text2? ?number?} per selection) and the file version lists of the set copies (names
// of wrappers). Each list must convert or fail with its numbered message, never crash, however
// long, deep or unbalanced the text; a converted list holds no more selections than it has
// elements, and only the objects it names.
//
// Input: the list (up to the first zero byte). Two file versions have wrappers; the seeds name
// them.

#include "repository/content/rowitemselection.h"
#include "foundation/messages/exceptionhandler.h"
#include "orb/scripting/tclhandleconversion.h"
#include "orb/wire/obid.h"
#include "repository/interfaces.h"
#include "repository/tcl/nestedresults.h"
#include "repository/tcl/register.h"
#include "tclobj/interpreter/zltclinterp.h"

#include <tcl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace pim;

const OBID wrapped[] = {OBID(17, 0x7F000001, 0, "FileVersion", 0x00030001, 0),
                        OBID(20, 0x7F000001, 0, "FileVersion", 0x00030001, 0)};

// The interpreter with the repository's classes and a wrapper for each file version; it lives
// as long as the process.
ZlTclInterp *setUp()
{
    Tcl_FindExecutable(nullptr);
    auto *holder = new ZlTclInterp();
    registerRepositoryClasses();
    for (const OBID &id : wrapped) {
        const std::string script =
            std::string("set kept([llength [array names kept]]) [FileVersion new ") + id.asString().text() + "]";
        if (Tcl_EvalEx(ZlTclGlobs::interp, script.c_str(), -1, TCL_EVAL_GLOBAL) != TCL_OK) std::abort();
    }
    return holder;
}

bool failedWithMessage()
{
    return ExceptionHandler::current()->count() > 0;
}

int elementCount(const char *text)
{
    int count = 0;
    const char **elements = nullptr;
    if (Tcl_SplitList(nullptr, text, &count, &elements) != TCL_OK) return -1;
    Tcl_Free(reinterpret_cast<char *>(elements));
    return count;
}

void convertSelections(const char *text)
{
    ORB_Sequence<RowItemSelection> selections;
    if (rowSelectionsOf(text, selections) != 0) {
        if (!failedWithMessage()) std::abort();
        return;
    }
    if (selections.count() > elementCount(text)) std::abort();
}

void convertFileVersions(const char *text)
{
    ORB_Sequence<FileVersion> versions;
    if (tclHandlesOf(text, versions) != 0) {
        if (!failedWithMessage()) std::abort();
        return;
    }
    if (versions.count() != elementCount(text)) std::abort();
    for (int i = 0; i < versions.count(); ++i) {
        const OBID id = ORB_object(versions.elementAt(i))->id();
        if (std::find(std::begin(wrapped), std::end(wrapped), id) == std::end(wrapped)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static ZlTclInterp *holder = setUp();
    (void)holder;
    std::string text(reinterpret_cast<const char *>(data), size);
    text.erase(std::find(text.begin(), text.end(), '\0'), text.end());  // lists end at a zero
    convertSelections(text.c_str());
    ExceptionHandler::current()->clear();
    convertFileVersions(text.c_str());
    ExceptionHandler::current()->clear();
    Tcl_ResetResult(ZlTclGlobs::interp);
    return 0;
}
