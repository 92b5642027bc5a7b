/*
 * Offers a printer to scripts as a Tcl object and keeps a running print from being disturbed by
 * the scripts it calls. print and printEncapsulated both go through printMember, which finds the
 * print-out and holds a ScriptPrint around the C++ call. While that lives, refuseNested turns down
 * a second print and, through jobMember, any change of the job; deletions are handed to
 * ScriptPrint as well.
 */
#include "print/tcl/tclprinter.h"

#include "foundation/messages/exceptionhandler.h"
#include "print/tcl/scriptprint.h"
#include "print/tcl/tclprintout.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"

namespace pim {

TclClass *TclPrinter::tclClass = nullptr;

namespace {

// The position in this list is the format number handed to the printer, "NONE" being 0 and "WMF"
// 3, so the order must not change.
constexpr const char *formats[] = {"NONE", "EPSI", "TIFF", "WMF", "EMF", "ILEAF", "FMAKER"};

// print and printEncapsulated: the print-out by its name, then the print alone; TCL_OK when the
// printer answered 0 and nothing is pending.
template <int Words, class Print> int printMember(TclObject *object, int argc, const char **argv, Print &&print)
{
    if (argc != Words) return wrongArgsError(argv[0], argv[1]);
    // Comes before the lookup, so a nested print is refused as such even when its print-out's name
    // is wrong.
    if (ScriptPrint::refuseNested(argv[0], argv[1]) != 0) return TCL_ERROR;
    TclPrinter &printer = partOf<TclPrinter>(object);
    PrintOut *printOut = findPrintOut(argv[2]);
    if (!printOut) return TCL_ERROR;
    int result = 0;
    {
        // Lives for this block only. Deletions put off during the print may take effect when it
        // ends, so printer and printOut must not be used after the block.
        const ScriptPrint running;
        result = print(printer, *printOut);
    }
    // Scripts run by the print may have left text in the interpreter's result, which would
    // otherwise become this member's answer.
    Tcl_ResetResult(ZlTclGlobs::interp);
    if (result != 0 || ExceptionHandler::current()->count() > 0) return TCL_ERROR;
    return TCL_OK;
}

int print(TclObject *object, int argc, const char **argv)
{
    return printMember<3>(object, argc, argv,
                          [](TclPrinter &printer, PrintOut &printOut) { return printer.print(printOut); });
}

int printEncapsulated(TclObject *object, int argc, const char **argv)
{
    // printMember checks the count again, but argv[5] is read before it gets there.
    if (argc != 6) return wrongArgsError(argv[0], argv[1]);
    int format = 0;
    if (!NamedWord<formats>::read(argv[5], format)) return TCL_ERROR;
    // Capturing by reference is enough, because printMember calls the lambda before it returns.
    return printMember<6>(object, argc, argv, [&](TclPrinter &printer, PrintOut &printOut) {
        return printer.printEncapsulated(printOut, String(argv[3]), PathName(argv[4]), format);
    });
}

// openPrinter, openFile and close: a job's device must not change under a running print.
template <auto operation, class... Words> int jobMember(TclObject *object, int argc, const char **argv)
{
    // The refusal applies only to a call with the right count, for openFile 2 + 2 = 4 words. A
    // wrong count goes on to member, so the script hears of the count and not of the running
    // print.
    if (argc == 2 + int(sizeof...(Words)) && ScriptPrint::refuseNested(argv[0], argv[1]) != 0) return TCL_ERROR;
    return member<TclPrinter, operation, StatusResult, Words...>(object, argc, argv);
}

const TclMethodEntry members[] = {
    {"id", attributeMember<TclPrinter, &TclPrinter::printerName, &TclPrinter::setPrinterName>},
    {"pageWidth", attributeMember<TclPrinter, &TclPrinter::pageWidth, &TclPrinter::setPageWidth>},
    {"pageHeight", attributeMember<TclPrinter, &TclPrinter::pageHeight, &TclPrinter::setPageHeight>},
    {"openPrinter", jobMember<&TclPrinter::openPrinter, TextWord>},
    {"openFile", jobMember<&TclPrinter::openFile, TextWord, PathWord>},
    {"close", jobMember<&TclPrinter::close>},
    {"print", print},
    {"printEncapsulated", printEncapsulated},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

// «Printer new»
TclObject *create(TclClass *cls, int argc, const char **argv)
{
    if (argc != 2) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    return new TclPrinter(cls);
}

}  // namespace

TclPrinter::TclPrinter(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str()) {}

TclPrinter::~TclPrinter()
{
    callDestructor();
}

void *TclPrinter::castTo(const std::type_info &type)
{
    return castToSelfOr<TclPrinter, MsPrinter>(this, type);
}

int TclPrinter::deleteFromScript()
{
    // A running print still uses the printer, so ScriptPrint decides when the object may go.
    return ScriptPrint::deleteFromScript(*this);
}

void TclPrinter::registerClass()
{
    tclClass = new TclClass("Printer", create, supers, members, nullptr);
}

}  // namespace pim
