#pragma once

// The numbers of the printing messages (module 260, share/etc/message/260.message) and of the
// file messages printing raises (module 10), named once.

namespace pim::printmessages {

// Font metrics.
inline constexpr int metricsUnopenable = 260001;  // the AFM path
inline constexpr int metricsIncomplete = 260002;  // the PostScript font name
inline constexpr int fontFallback = 260012;  // "helvetica", the requested font's text form

// Print-outs and printers.
inline constexpr int noPicture = 260003;
inline constexpr int noDiagram = 260004;
inline constexpr int noPrintableArea = 260023;  // the page's width and height, the margin, the band
inline constexpr int unboundedPicture = 260024;  // the box's x, y, width and height
inline constexpr int noPrinter = 260005;
inline constexpr int printerUnusable = 260006;  // the printer, "Q5_ps_printer"
inline constexpr int paperRefused = 260007;
inline constexpr int noMatchingPaper = 260008;  // "Q5_ps_page_w", "Q5_ps_page_h", the printer
inline constexpr int printerUnopenable = 260009;
inline constexpr int pageSizeRefused = 260026;  // the width and height in inches
inline constexpr int badEncapsulation = 260013;
inline constexpr int encapsulatedPages = 260025;  // the pages across, the pages down
inline constexpr int metafileTooLarge = 260027;  // the picture's width and height, the most, in inches
inline constexpr int printRunning = 260021;  // the object, the member refused
inline constexpr int noJob = 260022;

// Document outlines.
inline constexpr int outlineLoading = 260020;  // the outline, the member refused

// The prolog and the output file (module 10).
inline constexpr int prologMissing = 10200;  // the path
inline constexpr int prologUnreadable = 10201;  // the path
inline constexpr int outputFailed = 10202;  // the path

}  // namespace pim::printmessages
