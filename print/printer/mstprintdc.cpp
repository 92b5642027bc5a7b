/*
 * Looks a queue up by its exact name in the printer catalogue and sets a QPrinter on it, keeping a
 * copy of the catalogue's description.
 */
#include "print/printer/mstprintdc.h"

namespace pim {

std::unique_ptr<MsTPrintDC> MsTPrintDC::create(const String &printerName)
{
    for (const PrinterDescription &description : PrinterCatalog::current().printers())
        if (description.name == printerName) return std::unique_ptr<MsTPrintDC>(new MsTPrintDC(description));
    return nullptr;
}

MsTPrintDC::MsTPrintDC(const PrinterDescription &description) : description_(description)
{
    printer_.setPrinterName(QString::fromUtf8(description.name.text()));
    // Coordinates then start at the paper's corner, not at the printable area's.
    printer_.setFullPage(true);
}

}  // namespace pim
