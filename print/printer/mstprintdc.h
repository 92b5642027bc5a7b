#pragma once

// The printer a job is printed on: a QPrinter for one of the queues the printer catalogue lists,
// at the printer's own resolution.

#include "foundation/text/string.h"
#include "gui/choosers/printercatalog.h"

#include <QPrinter>

#include <memory>

namespace pim {

class MsTPrintDC {
public:
    // Null when the catalogue lists no printer of that name.
    static std::unique_ptr<MsTPrintDC> create(const String &printerName);

    QPrinter &printer() { return printer_; }
    const QPrinter &printer() const { return printer_; }
    const PrinterDescription &description() const { return description_; }

private:
    explicit MsTPrintDC(const PrinterDescription &description);

    PrinterDescription description_;
    QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace pim
