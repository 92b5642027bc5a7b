/*
 * Turns one picture into printed pages. print and printOnePage both go through printLaidOut, which
 * lends the picture the print device, has layOut fill a Layout and lets printPages draw from it;
 * no page begins until the layout has succeeded. layOut finds the printable area first, then the
 * scale and the grid, then the first page's origin, since each step uses the results before it.
 * The scale and page counts worked out are written back to the members, so they outlast the print.
 * Errors are raised where they are found and travel up as -1.
 */
#include "print/printouts/printout.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "graphics/objects/grpicture.h"
#include "graphics/devices/previewdevice.h"
#include "graphics/devices/printdevice.h"
#include "print/printmessages.h"
#include "tclobj/tclmessages.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace pim {

namespace {

// A relayout at a new zoom can change the picture's size and so the scale needed; this bounds the
// passes when the box keeps growing.
constexpr int autoScalePasses = 10;
// The most pages one print lays out: currentPageNo, one past the last page, still counts them.
constexpr double maxPages = INT_MAX - 1;
constexpr const char *fewerPages = "a grid of at most 2147483646 pages (horNumPages x verNumPages)";
// Laying the picture out again may grow it by rounding; less than this does not count.
constexpr float growthTolerance = 0.4f;

// An unset variable reads as empty text, which the number readers turn into their fallback.
const char *setting(const char *name, const String &qualifier)
{
    Q5Var *variable = Q5Environment::current()->find(name, qualifier);
    return variable ? variable->value().text() : "";
}

bool settingIs(const char *name, const char *value, const String &qualifier)
{
    return std::string_view(setting(name, qualifier)) == value;
}

// atof gives 0 for text that is no number, so such text, an unset variable and a written 0 all
// yield the fallback. A negative number passes here; scalePicture refuses it when the scale is
// fixed.
float floatSetting(const char *name, float fallback, const String &qualifier)
{
    const float value = float(std::atof(setting(name, qualifier)));
    return value == 0.0f ? fallback : value;
}

int intSetting(const char *name, int fallback, const String &qualifier)
{
    const long value = std::atol(setting(name, qualifier));
    return value == 0 || value < INT_MIN || value > INT_MAX ? fallback : int(value);
}

// Returns -1 so that a check can raise and leave in one statement; double holds page counts, their
// product and scales alike.
int refuse(const char *what, double value)
{
    raiseError(tclmessages::badValue, String(std::to_string(value).c_str())) << what;
    return -1;
}

// Q5_zoom as the info box sees it (1.0), and as it was afterwards, whatever the box did.
class InfoBoxZoom {
public:
    InfoBoxZoom()
    {
        Q5Var *variable = Q5Environment::current()->find("Q5_zoom");
        // The old value has to be copied before the set below overwrites it.
        if (variable) kept_ = variable->value(), present_ = true;
        Q5Environment::current()->set("Q5_zoom", "1.0", Q5Var::PW);
    }
    // If the variable did not exist before, it stays defined as 1.0 rather than being removed.
    ~InfoBoxZoom() { Q5Environment::current()->set("Q5_zoom", present_ ? kept_ : String("1.0"), Q5Var::PW); }
    InfoBoxZoom(const InfoBoxZoom &) = delete;
    InfoBoxZoom &operator=(const InfoBoxZoom &) = delete;

private:
    String kept_;
    bool present_ = false;
};

// Gives the picture its own device back when the print or preview ends.
class BorrowedDevice {
public:
    // own_ is taken in the initializer list, before the body replaces the device. The destructor
    // also covers the early return after a failed layout.
    BorrowedDevice(GrPicture &picture, GrDevice &device) : picture_(picture), own_(picture.device())
    {
        picture.setDevice(&device);
    }
    ~BorrowedDevice() { picture_.setDevice(own_); }
    BorrowedDevice(const BorrowedDevice &) = delete;
    BorrowedDevice &operator=(const BorrowedDevice &) = delete;

private:
    GrPicture &picture_;
    GrDevice *own_;
};

}  // namespace

// What one print lays out: the printable area of a page, the band's offsets, the picture's box
// and where the first page starts.
struct PrintOut::Layout {
    float width = 0, height = 0;  // the printable area, page units
    float offX = 0, offY = 0;  // the band before it
    FRectangle box;  // the picture, world units
    float ox = 0, oy = 0;  // the device origin of the first page, page units
    FPoint first;  // the world point at the first page's top-left corner
};

PrintOut::PrintOut()
{
    readSettings(String());
}

FontSpec PrintOut::configuredFont(const char *variable, const String &qualifier)
{
    return FontSpec(String(setting(variable, qualifier)));
}

void PrintOut::readSettings(const String &qualifier)
{
    landscape_ = settingIs("Q5_ps_mode", "landscape", qualifier);
    autoScale_ = settingIs("Q5_ps_auto_scale", "1", qualifier);
    scale_ = floatSetting("Q5_ps_scale", 1.0f, qualifier);
    horNumPages_ = intSetting("Q5_ps_columns", 1, qualifier);
    verNumPages_ = intSetting("Q5_ps_rows", 1, qualifier);
    doInfoBox_ = settingIs("Q5_print_box", "1", qualifier);
}

int PrintOut::prepare(PrintDevice &)
{
    return 0;
}

void PrintOut::relayout() {}

void PrintOut::printInfoBox(GrDevice &) {}

void PrintOut::zoomAndRelayout(GrDevice &device, float zoom)
{
    // The zoom is set before relayout, which lays out for the zoom it finds; drawing stays
    // suspended across both.
    device.suspendDrawing();
    device.setZoom(zoom);
    relayout();
    device.resumeDrawing();
}

// Works the scale out afresh in each pass from the box in world units, never above 1, and takes
// the smaller factor so both directions fit. With 2 x 1 pages of 500 by 700 and a box of 2000 by
// 600, sx is 1000 / 2000 = 0.5 and sy stays 1, so the scale is 0.5.
void PrintOut::scaleToFit(GrDevice &device, Layout &layout)
{
    FRectangle &box = layout.box;
    for (int pass = 0; pass < autoScalePasses; ++pass) {
        float sx = 1.0f, sy = 1.0f;
        if (box.width > horNumPages_ * layout.width) sx = horNumPages_ * layout.width / box.width;
        if (box.height > verNumPages_ * layout.height) sy = verNumPages_ * layout.height / box.height;
        scale_ = std::min(sx, sy);
        zoomAndRelayout(device, scale_);
        const FRectangle now = picture_->boundingBox();
        // A box that stayed the same or shrank ends the search, and layout.box keeps the size the
        // scale was derived from. A box that grew becomes the basis of the next pass.
        if (now.width <= box.width + growthTolerance && now.height <= box.height + growthTolerance) return;
        box = now;
    }
}

void PrintOut::scaleFixed(GrDevice &device, Layout &layout)
{
    zoomAndRelayout(device, scale_);
    layout.box = picture_->boundingBox();
}

int PrintOut::findPrintableArea(const PrintDevice &device, Layout &layout) const
{
    const float sheetWidth = landscape_ ? device.height() : device.width();
    const float sheetHeight = landscape_ ? device.width() : device.height();
    layout.width = sheetWidth - 2 * margin_;
    layout.height = sheetHeight - 2 * margin_;
    // The margin already makes room for part of the info box, so only the excess is taken off.
    // With a margin of 20 and a box of 50 at the top, depth is 30: the height loses 30 and the
    // pages start 30 lower. At the bottom or right the area shrinks but its start does not move.
    if (doInfoBox_ && infoBoxSize_ > margin_) {
        const float depth = infoBoxSize_ - margin_;
        switch (infoBoxLocation_) {
            case Top: layout.height -= depth, layout.offY = depth; break;
            case Bottom: layout.height -= depth; break;
            case Left: layout.width -= depth, layout.offX = depth; break;
            case Right: layout.width -= depth; break;
            default: break;
        }
    }
    if (layout.width > 0.0f && layout.height > 0.0f && std::isfinite(layout.width * layout.height)) return 0;
    raiseError(printmessages::noPrintableArea, device.width(), device.height(), margin_,
               doInfoBox_ ? infoBoxSize_ : 0.0f);
    return -1;
}

int PrintOut::scalePicture(GrDevice &device, Layout &layout)
{
    if (autoScale_) {
        if (horNumPages_ < 1) return refuse("at least 1 page across (horNumPages)", horNumPages_);
        if (verNumPages_ < 1) return refuse("at least 1 page down (verNumPages)", verNumPages_);
        // Multiplied as double because two valid ints can overflow: 100000 x 100000 pages is
        // 10000000000, which is refused.
        const double pages = double(horNumPages_) * verNumPages_;
        if (pages > maxPages) return refuse(fewerPages, pages);
        layout.box = picture_->boundingBox();
        // The box is checked before a scale is derived from it, and again after scaleToFit, which
        // may have replaced it.
        if (checkPictureBox(layout.box) != 0) return -1;
        scaleToFit(device, layout);
        return checkPictureBox(layout.box);
    }
    if (!std::isfinite(scale_) || !(scale_ > 0.0f)) return refuse("a finite scale above 0 (scale)", scale_);
    scaleFixed(device, layout);
    if (checkPictureBox(layout.box) != 0) return -1;
    // Rounding up gives a partly filled page its own sheet: a box 1000 wide at scale 0.5 on a
    // printable width of 240 needs 500 / 240 = 2.08, so 3 columns. These counts replace whatever
    // was set before.
    const double across = std::ceil(double(layout.box.width) * scale_ / layout.width);
    const double down = std::ceil(double(layout.box.height) * scale_ / layout.height);
    if (!(across * down <= maxPages)) return refuse("a scale that prints fewer pages (scale)", scale_);
    horNumPages_ = int(across);
    verNumPages_ = int(down);
    return 0;
}

// The origin is what must be subtracted from world x scale to reach a place on the sheet. A single
// page is centred: for a box at x 100, 200 wide, scale 1, printable width 560 and margin 20, ox is
// 200 - 280 - 20 = -100 and the page starts at world x -80, which puts the box's centre, 200, in
// the middle of -80 to 480.
void PrintOut::placeFirstPage(PrintDevice &device, Layout &layout) const
{
    const FRectangle &box = layout.box;
    layout.first = box.origin;
    if (horNumPages_ == 1 && verNumPages_ == 1) {
        layout.ox = (box.x() + box.width * 0.5f) * scale_ - layout.width * 0.5f - margin_ - layout.offX;
        layout.oy = (box.y() + box.height * 0.5f) * scale_ - layout.height * 0.5f - margin_ - layout.offY;
        layout.first =
            FPoint((layout.ox + margin_ + layout.offX) / scale_, (layout.oy + margin_ + layout.offY) / scale_);
        device.setBoundingBox(box);
    } else {
        // On a grid the picture is not centred; its top-left corner meets the first page's
        // printable corner.
        layout.ox = box.x() * scale_ - margin_ - layout.offX;
        layout.oy = box.y() * scale_ - margin_ - layout.offY;
    }
}

int PrintOut::layOut(PrintDevice &device, Layout &layout, bool onePage)
{
    if (findPrintableArea(device, layout) != 0 || scalePicture(device, layout) != 0) return -1;
    // This can only be judged after scalePicture, which derives the counts when the scale is
    // fixed.
    if (onePage && (horNumPages_ != 1 || verNumPages_ != 1)) {
        raiseError(printmessages::encapsulatedPages, horNumPages_, verNumPages_);
        return -1;
    }
    placeFirstPage(device, layout);
    return 0;
}

void PrintOut::drawInfoBox(GrDevice &device)
{
    const InfoBoxZoom zoom;
    device.setZoom(1.0f);
    device.setOriginX(0.0f);
    device.setOriginY(0.0f);
    printInfoBox(device);
}

void PrintOut::printPages(PrintDevice &device, const Layout &layout)
{
    // An info box's script may change the settings: the pages stay those laid out.
    const float scale = scale_, margin = margin_;
    const int columns = horNumPages_, rows = verNumPages_;
    // The part of the world one page covers: 560 page units at scale 0.5 show 1120 world units.
    const float pageWidth = layout.width / scale;
    const float pageHeight = layout.height / scale;
    FPoint at = layout.first;
    float ox = layout.ox;
    float oy = layout.oy;
    // Kept current while the pages are drawn, so an info box can read the number of its page.
    currentPageNo_ = 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            device.beginPage();
            // Drawn before the clip is set, because the band lies outside the printable area. It
            // changes the device's zoom and origin, so both are set again for the picture.
            if (doInfoBox_) drawInfoBox(device);
            device.setZoom(scale);
            device.setOriginX(ox);
            device.setOriginY(oy);
            const FRectangle page(at, pageWidth, pageHeight);
            device.clipRectangle(page);
            picture_->draw(page);
            device.undoClip();
            device.endPage();
            at.x += pageWidth;
            // Keeps the page's world corner at margin plus band: with scale 0.5, margin 20 and no
            // band, at.x 1120 gives ox 540, and 560 - 540 = 20.
            ox = at.x * scale - margin - layout.offX;
            ++currentPageNo_;
        }
        // Back to the first column before moving down, as pages run left to right and then row by
        // row.
        at.x -= columns * pageWidth;
        ox = at.x * scale - margin - layout.offX;
        at.y += pageHeight;
        oy = at.y * scale - margin - layout.offY;
    }
}

int PrintOut::checkPictureBox(const FRectangle &box)
{
    if (std::isfinite(box.x()) && std::isfinite(box.y()) && std::isfinite(box.width) && std::isfinite(box.height))
        return 0;
    raiseError(printmessages::unboundedPicture, box.x(), box.y(), box.width, box.height);
    return -1;
}

int PrintOut::print(PrintDevice &device)
{
    return printLaidOut(device, false);
}

int PrintOut::printOnePage(PrintDevice &device)
{
    return printLaidOut(device, true);
}

int PrintOut::printLaidOut(PrintDevice &device, bool onePage)
{
    if (!picture_) {
        raiseError(printmessages::noPicture);
        return -1;
    }
    device.setLandscape(landscape_);
    // Borrowed before layOut, since the picture is laid out and measured for the print device.
    const BorrowedDevice borrowed(*picture_, device);
    Layout layout;
    if (layOut(device, layout, onePage) != 0) return -1;
    printPages(device, layout);
    return 0;
}

void PrintOut::drawPreview(PreviewDevice &device, const FRectangle &area, float zoom)
{
    if (!picture_) return;
    device.setOption(landscape_);
    const BorrowedDevice borrowed(*picture_, device);
    device.setZoom(zoom);
    // Rounded to the nearest pixel: an area 100.4 wide at zoom 1.5 gives 151. No relayout runs
    // here, so the picture appears as it was last laid out.
    device.setSize(std::round(area.width * zoom), std::round(area.height * zoom));
    device.setOriginX(area.x() * zoom);
    device.setOriginY(area.y() * zoom);
    picture_->draw(area);
}

}  // namespace pim
