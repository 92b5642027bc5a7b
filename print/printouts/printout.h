#pragma once

// The print-out of one picture: it lays the picture out on a grid of pages (at a fixed scale,
// or shrunk so that it fits a given grid), with a margin on every side and a band for an info
// box on one side, and sends each page to a print device; it also draws the picture under an
// encapsulated page's box on a preview device. Subclasses supply the picture (not owned here), rebuild it for the device
// (prepare) and lay it out again after a zoom change (relayout); the Tcl classes draw the info
// box (printInfoBox). The caller begins and ends the document.
//
// The settings come from the configuration when the print-out is made (Q5_ps_mode,
// Q5_ps_auto_scale, Q5_ps_scale, Q5_ps_columns, Q5_ps_rows, Q5_print_box); a number that
// converts to 0 takes the built-in default.

#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "graphics/attributes/fontspec.h"
#include "graphics/geometry/frectangle.h"

namespace pim {

class GrDevice;
class GrPicture;
class PreviewDevice;
class PrintDevice;

class PrintOut : public virtual RTTI {
public:
    enum InfoBoxLocation { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    PrintOut();
    ~PrintOut() override = default;
    PrintOut(const PrintOut &) = delete;
    PrintOut &operator=(const PrintOut &) = delete;

    void *castTo(const std::type_info &type) override { return castToSelfOr<PrintOut, RTTI>(this, type); }

    // Builds the picture for the device that will print it; 0, or -1 with a message raised.
    virtual int prepare(PrintDevice &device);
    // Lays the picture out again after the device's zoom changed.
    virtual void relayout();
    // The picture over the world area at the zoom, unclipped, on the device sized to the area in
    // whole pixels: the preview of an encapsulated page, which shows what the page's box holds.
    virtual void drawPreview(PreviewDevice &device, const FRectangle &area, float zoom);
    // Every page: 0, or -1 without a page when there is no picture (260003), the page leaves no
    // printable area (260023), the picture's box is not finite (260024) or the settings cannot
    // print (210054 naming the setting).
    virtual int print(PrintDevice &device);
    // As print, on exactly one page: another layout is refused (260025) before any page.
    int printOnePage(PrintDevice &device);
    // The current page's info box, drawn in page units from the sheet's top-left corner.
    virtual void printInfoBox(GrDevice &device);

    // 0 when every edge of the box is finite, else -1 with 260024.
    static int checkPictureBox(const FRectangle &box);

    void setPicture(GrPicture *picture) { picture_ = picture; }
    void clearPicture() { picture_ = nullptr; }
    GrPicture *picture() const { return picture_; }

    int landscape() const { return landscape_; }
    void setLandscape(int landscape) { landscape_ = landscape; }
    int autoScale() const { return autoScale_; }
    void setAutoScale(int autoScale) { autoScale_ = autoScale; }
    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale; }
    int horNumPages() const { return horNumPages_; }
    void setHorNumPages(int pages) { horNumPages_ = pages; }
    int verNumPages() const { return verNumPages_; }
    void setVerNumPages(int pages) { verNumPages_ = pages; }
    int currentPageNo() const { return currentPageNo_; }
    const String &title() const { return title_; }
    void setTitle(const String &title) { title_ = title; }
    float margin() const { return margin_; }
    void setMargin(float margin) { margin_ = margin; }
    int doInfoBox() const { return doInfoBox_; }
    void setDoInfoBox(int doInfoBox) { doInfoBox_ = doInfoBox; }
    float infoBoxSize() const { return infoBoxSize_; }
    void setInfoBoxSize(float size) { infoBoxSize_ = size; }
    int infoBoxLocation() const { return infoBoxLocation_; }
    void setInfoBoxLocation(int location) { infoBoxLocation_ = location; }

protected:
    // The font a variable names, read first as the variable with two underscores and the
    // qualifier.
    static FontSpec configuredFont(const char *variable, const String &qualifier);
    // The six settings again, each first as the variable with two underscores and the qualifier.
    void readSettings(const String &qualifier);

private:
    struct Layout;
    int printLaidOut(PrintDevice &device, bool onePage);
    int layOut(PrintDevice &device, Layout &layout, bool onePage);
    int findPrintableArea(const PrintDevice &device, Layout &layout) const;
    int scalePicture(GrDevice &device, Layout &layout);
    void placeFirstPage(PrintDevice &device, Layout &layout) const;
    void scaleToFit(GrDevice &device, Layout &layout);
    void scaleFixed(GrDevice &device, Layout &layout);
    void zoomAndRelayout(GrDevice &device, float zoom);
    void printPages(PrintDevice &device, const Layout &layout);
    void drawInfoBox(GrDevice &device);

    int landscape_ = 0;
    int autoScale_ = 0;
    float scale_ = 1.0f;
    int horNumPages_ = 1;
    int verNumPages_ = 1;
    int currentPageNo_ = 0;
    String title_;
    float margin_ = 20.0f;
    int doInfoBox_ = 0;
    float infoBoxSize_ = 0.0f;
    int infoBoxLocation_ = Bottom;
    GrPicture *picture_ = nullptr;
};

}  // namespace pim
