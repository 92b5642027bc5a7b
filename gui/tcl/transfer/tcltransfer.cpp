/*
 * Connects the transfer protocol to Tcl: format sets travel as flat lists of names and methods,
 * and a transfer becomes a call of the method its format names. Conversion takes the method's
 * result as data, while a drop builds four words and goes through the general format call. Both
 * save the interpreter's result around the call, since a transfer can start in the middle of
 * another command.
 */
#include "gui/tcl/transfer/tcltransfer.h"

#include "gui/tcl/transfer/tcltfrformat.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/tclmessages.h"

#include <string>

namespace pim {

namespace {

// The method a format names; formats not made by scripts name none.
const char *methodOf(const MsTfrFormat &format)
{
    auto *scripted = dynamic_cast<const TclTfrFormat *>(&format);
    return scripted ? scripted->method().text() : "";
}

void reportFailure()
{
    if (ExceptionHandler::current()->count() > 0) returnTclError();
    reportBackgroundError();
}

}  // namespace

int formatSetMember(int argc, const char **argv, VtList<MsTfrFormat> &formats, const std::function<void()> &clear,
                    const std::function<void(MsTfrFormat *)> &add)
{
    if (argc == 2) {
        Tcl_Obj *list = Tcl_NewObj();
        for (const MsTfrFormat *format : formats) {
            Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(format->name().text(), -1));
            Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(methodOf(*format), -1));
        }
        Tcl_SetObjResult(ZlTclGlobs::interp, list);
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    int count = 0;
    const char **words = nullptr;
    if (Tcl_SplitList(ZlTclGlobs::interp, argv[2], &count, &words) != TCL_OK) return TclError().raise();
    if (count % 2 != 0) {
        Tcl_Free(reinterpret_cast<char *>(words));
        return TclError(tclmessages::notPairs).raise();
    }
    // Both checks on the list come first, as the old formats cannot be brought back after this.
    // Four words such as STRING toText PICT toPict then give two formats.
    clear();
    for (int index = 0; index < count; index += 2) add(new TclTfrFormat(words[index], words[index + 1]));
    // Tcl_SplitList puts the pointers and the strings in one block, so one free ends both, and it
    // has to wait for the loop.
    Tcl_Free(reinterpret_cast<char *>(words));
    return TCL_OK;
}

int convertByMethod(TclObject *object, const MsTfrFormat &format, String &text)
{
    // This gives -1 without a report, unlike a failing method.
    if (!object->hasCommand()) return -1;
    ResultSaver saved;
    saved.save();
    if (object->getClass()->callMethod(object, methodOf(format), 0, nullptr, 1) != TCL_OK) {
        reportFailure();
        saved.restore();
        return -1;
    }
    // The result must be read before restore() puts the earlier one back.
    text = Tcl_GetStringResult(ZlTclGlobs::interp);
    saved.restore();
    return 0;
}

void callFormatMethod(TclObject *receiver, const MsTfrFormat &format, int count, const char **words)
{
    if (!receiver->hasCommand()) return;
    // The method may change the destination set, and with it the format.
    std::string method = methodOf(format);
    ResultSaver saved;
    saved.save();
    if (receiver->getClass()->callMethod(receiver, method.c_str(), count, words, 1) != TCL_OK) reportFailure();
    saved.restore();
}

void dropByMethod(TclObject *receiver, const MsTfrFormat &format, const String &text, int dragStartedHere, RTTI *first,
                  RTTI *second)
{
    const char *words[] = {text.text(), dragStartedHere ? "1" : "0", first ? tclNameOf(first) : "",
                           second ? tclNameOf(second) : ""};
    callFormatMethod(receiver, format, 4, words);
}

}  // namespace pim
