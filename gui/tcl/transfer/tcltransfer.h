#pragma once

// The transfer protocol scripts share with the browsers (and the drawing areas): conversion and
// destination sets given as flat lists of {format method} pairs, conversion by calling the
// object's method of the format (its result is the data), and drops handed to the receiver's
// method of the format with the data, "1" or "0" (the drag started here) and the names of the
// two neighbours (a drawing area: of the node under the drop point), each a word of its own.

#include "gui/tcl/kernel/guibinding.h"
#include "gui/transfer/mstfrdestination.h"
#include "gui/transfer/mstfrsource.h"

namespace pim {

// "conversionSet" or "destinationSet" of a set: the flat list, or replaces it. A list of odd
// length gives "## must be pairs" and leaves the set as it was.
int formatSetMember(int argc, const char **argv, VtList<MsTfrFormat> &formats, const std::function<void()> &clear,
                    const std::function<void(MsTfrFormat *)> &add);

template <class T> int conversionSetMember(TclObject *object, int argc, const char **argv)
{
    MsTfrSource &source = *toolkitPart<T>(object);
    return formatSetMember(
        argc, argv, const_cast<VtList<MsTfrFormat> &>(source.formats()), [&source] { source.clearFormats(); },
        [&source](MsTfrFormat *format) { source.addFormat(format); });
}

template <class T> int destinationSetMember(TclObject *object, int argc, const char **argv)
{
    MsTfrDestination &destination = *toolkitPart<T>(object);
    return formatSetMember(
        argc, argv, const_cast<VtList<MsTfrFormat> &>(destination.formats()),
        [&destination] { destination.clearFormats(); },
        [&destination](MsTfrFormat *format) { destination.addFormat(format); });
}

// "requestClipboardValue": "1" when data from the clipboard arrived, else "0".
template <class T> int requestClipboardValueMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    int arrived = static_cast<MsTfrDestination *>(toolkitPart<T>(object))->pasteFromClipboard();
    if (ExceptionHandler::current()->count() > 0) return TCL_ERROR;
    setTclIntResult(arrived);
    return TCL_OK;
}

// "setClipboardValue": "0" when the data is on the clipboard, "-1" when there was nothing to
// copy.
template <class T> int setClipboardValueMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    int copied = static_cast<MsTfrSource *>(toolkitPart<T>(object))->copyToClipboard();
    if (ExceptionHandler::current()->count() > 0) return TCL_ERROR;
    setTclIntResult(copied);
    return TCL_OK;
}

// Conversion by method: 0 with the method's result as the text; a missing or failing method
// is reported as a background error and gives -1.
int convertByMethod(TclObject *object, const MsTfrFormat &format, String &text);
// Calls the receiver's method of the format with the words, each an argument of its own (never
// parsed as a script); a missing or failing method is reported as a background error. Nothing
// for a receiver whose command has gone.
void callFormatMethod(TclObject *receiver, const MsTfrFormat &format, int count, const char **words);
// Drop by method: the data, "1" or "0", the two neighbours' names.
void dropByMethod(TclObject *receiver, const MsTfrFormat &format, const String &text, int dragStartedHere, RTTI *first,
                  RTTI *second);

}  // namespace pim
