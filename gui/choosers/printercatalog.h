#pragma once

// The printers a printer chooser offers: the system's print queues with their papers, or a list
// given in their place (tests, machines without queues).

#include "foundation/text/string.h"

#include <vector>

namespace pim {

struct PaperDescription {
    String name;
    double width = 0;  // inches
    double height = 0;
};

// Every field has its default, so that a description names only the fields it sets.
struct PrinterDescription {
    enum State { READY, PRINTING, STOPPED };
    String name{};
    State state = READY;
    String makeAndModel{};
    String location{};
    String comment{};
    std::vector<PaperDescription> papers{};
    String currentPaper{};

    // The first paper whose size lies strictly within 0.02 inch of the size both ways; null
    // when none does.
    const PaperDescription *paperOfSize(double width, double height) const;
    const PaperDescription *paperNamed(const String &name) const;
};

class PrinterCatalog {
public:
    virtual ~PrinterCatalog() = default;
    // The system's queues, through Qt's print support.
    virtual std::vector<PrinterDescription> printers() const;
    virtual String defaultPrinter() const;

    // The catalog the choosers ask: the system's unless one was put in its place.
    static const PrinterCatalog &current();
    // Null gives the system's back; the caller keeps the catalog alive while it is current.
    static void setCurrent(const PrinterCatalog *catalog);
};

// A fixed list; the first printer is the default.
class ListedPrinterCatalog : public PrinterCatalog {
public:
    explicit ListedPrinterCatalog(std::vector<PrinterDescription> printers) : printers_(std::move(printers)) {}
    std::vector<PrinterDescription> printers() const override { return printers_; }
    String defaultPrinter() const override { return printers_.empty() ? String() : printers_.front().name; }

private:
    std::vector<PrinterDescription> printers_;
};

}  // namespace pim
