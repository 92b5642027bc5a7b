#pragma once

// The Tcl class "Printer" {Object}: a printer queue's name ("id") and the page size in inches
// ("pageWidth", "pageHeight", read as "%f"), print jobs ("openPrinter" title, "openFile" title
// file, "print" print-out, "close") and exports ("printEncapsulated" print-out title file format,
// the format one of NONE, EPSI, TIFF, WMF, EMF, ILEAF, FMAKER as written). Made without words
// («Printer new» answers the new object's name). A print or an export runs alone: a second
// one from its printInfoBox bodies fails with 260021, as do openPrinter, openFile and close, and
// deletions wait for its end.

#include "print/printer/msprinter.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclPrinter : public MsPrinter, public TclObject {
public:
    explicit TclPrinter(TclClass *cls);
    ~TclPrinter() override;

    void *castTo(const std::type_info &type) override;
    int deleteFromScript() override;

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
