/*
 * Translates Qt's printer information into plain descriptions that can be searched by paper size
 * or name. printers asks Qt anew at each call and converts the queues with stateOf and paperOf.
 * current decides which catalog answers: a replacement pointer shared by the whole process goes
 * before the system catalog, which is built on the first call.
 */
#include "gui/choosers/printercatalog.h"
#include "gui/kernel/qtstring.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace pim {

namespace {

constexpr double sizeTolerance = 0.02;

const PrinterCatalog *replacement = nullptr;

PrinterDescription::State stateOf(QPrinter::PrinterState state)
{
    // Qt's aborted and error states both end up as STOPPED.
    switch (state) {
        case QPrinter::Idle: return PrinterDescription::READY;
        case QPrinter::Active: return PrinterDescription::PRINTING;
        default: return PrinterDescription::STOPPED;
    }
}

PaperDescription paperOf(const QPageSize &page)
{
    QSizeF inches = page.size(QPageSize::Inch);
    return {fromQString(page.name()), inches.width(), inches.height()};
}

}  // namespace

// The paper is not turned to fit: 8.5 by 11 does not match 11 by 8.5, while 8.49 by 11 does match
// 8.5 by 11.
const PaperDescription *PrinterDescription::paperOfSize(double width, double height) const
{
    for (const PaperDescription &paper : papers)
        if (std::fabs(paper.width - width) < sizeTolerance && std::fabs(paper.height - height) < sizeTolerance)
            return &paper;
    return nullptr;
}

const PaperDescription *PrinterDescription::paperNamed(const String &name) const
{
    for (const PaperDescription &paper : papers)
        if (paper.name == name) return &paper;
    return nullptr;
}

std::vector<PrinterDescription> PrinterCatalog::printers() const
{
    std::vector<PrinterDescription> found;
    for (const QPrinterInfo &info : QPrinterInfo::availablePrinters()) {
        // The fields are filled by position, in the order PrinterDescription declares them, so a
        // field added or moved there needs the same change here. The papers start empty and follow
        // in the loop.
        PrinterDescription printer{fromQString(info.printerName()),           stateOf(info.state()),
                                   fromQString(info.makeAndModel()),          fromQString(info.location()),
                                   fromQString(info.description()),           {},
                                   fromQString(info.defaultPageSize().name())};
        for (const QPageSize &page : info.supportedPageSizes()) printer.papers.push_back(paperOf(page));
        found.push_back(std::move(printer));
    }
    return found;
}

String PrinterCatalog::defaultPrinter() const
{
    return fromQString(QPrinterInfo::defaultPrinterName());
}

const PrinterCatalog &PrinterCatalog::current()
{
    static const PrinterCatalog system;
    return replacement ? *replacement : system;
}

void PrinterCatalog::setCurrent(const PrinterCatalog *catalog)
{
    replacement = catalog;
}

}  // namespace pim
