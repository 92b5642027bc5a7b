/*
 * Turns drawing calls into a PostScript document and keeps, beside the output, the extent of what
 * each mark covers, from which the bounding box is made. A drawing method first brings the
 * transformation, pen or grey up to date, writes its numbers and a procedure name, and then marks
 * the same numbers, rounded as written, in extent_. The transformation, pen, grey and font are
 * remembered so that a state is written when it changes; beginPage forgets the pen, grey and font
 * because each page is enclosed in save and restore. With a preview, everything after the header
 * comments is collected in memory and follows the preview in endDocument. Calls run beginDocument,
 * then beginPage, drawing and endPage for a page, then endDocument.
 */
#include "print/postscript/grpsdevice.h"

#include "foundation/date.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5_pathname.h"
#include "foundation/configuration/userinfo.h"
#include "graphics/geometry/fangle.h"
#include "graphics/geometry/fbezier.h"
#include "graphics/devices/previewdevice.h"
#include "print/postscript/latin1text.h"
#include "print/printmessages.h"
#include "print/postscript/psstringliteral.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <numbers>
#include <optional>

namespace pim {

using namespace printmessages;

namespace {

constexpr int bezierSteps = 5;
constexpr const char *noFontFamily = "-- none --";
constexpr std::size_t prologBlock = 4096;

// Numbers are written with the C library's conversions that ignore the locale: a decimal comma
// would end the document at its first coordinate. What is not finite is written as 0.
void appendFixed1(std::string &out, double value)
{
    // A finite value too long for the buffer, such as 1e70 with its 71 digits, makes to_chars fail
    // and is written as 0.0, so an operand is there in any case and the procedure's operand count
    // stays right.
    char buffer[64];
    if (!std::isfinite(value)) value = 0.0;
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    if (error != std::errc()) end = std::to_chars(buffer, buffer + sizeof buffer, 0.0, std::chars_format::fixed, 1).ptr;
    out.append(buffer, end);
}

// As printf's "%g": six significant digits, the shorter of both forms.
void appendGeneral(std::string &out, double value)
{
    char buffer[64];
    if (!std::isfinite(value)) value = 0.0;
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    out.append(buffer, error == std::errc() ? end : buffer);
}

// The number an interpreter reads where one was written: the box of what a page marks is made
// of these.
double readBack(const std::string &written)
{
    double value = 0.0;
    std::from_chars(written.data(), written.data() + written.size(), value);
    return value;
}

// The extent has to use the rounded value: 12.34 is written as 12.3, and that is where the
// interpreter puts the mark.
double asFixed1(double value)
{
    std::string text;
    appendFixed1(text, value);
    return readBack(text);
}

double asGeneral(double value)
{
    std::string text;
    appendGeneral(text, value);
    return readBack(text);
}

void appendInt(std::string &out, long value)
{
    // 24 characters hold any 64-bit number with its sign, so the conversion cannot fail.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Numbers separated by blanks, each with one decimal, then the procedure and a newline.
std::string call(std::initializer_list<double> values, const char *procedure)
{
    std::string line;
    for (double value : values) {
        appendFixed1(line, value);
        line += ' ';
    }
    line += procedure;
    line += '\n';
    return line;
}

// In single precision, as the angles arrive: a full turn of 2 pi as a float is then 360 exactly.
float degrees(float radians)
{
    return radians * 180.0f / std::numbers::pi_v<float>;
}

// The one distinction of colour made on paper; see applyGrey.
bool isWhite(const Color &color)
{
    return color == Color(255, 255, 255);
}

// PostScript takes a line width of 0 as the thinnest line the printer can draw, which varies by
// printer, so a pen of width 0 is given width 1.
int lineWidthOf(const Pen &pen)
{
    return pen.width == 0 ? 1 : pen.width;
}

// A stroke covers half its width on either side of its path, and round caps and joins keep to
// that distance.
double reachOf(const Pen &pen)
{
    return lineWidthOf(pen) / 2.0;
}

// Outward to whole points, so that no part of a mark lies outside.
PageExtent::Box outward(const PageExtent::Box &box)
{
    // Far beyond any sheet, within what the box's integers hold.
    static constexpr double limit = 1e9;
    // The clamp keeps the later conversion to long in range, even where long has 32 bits. Rounding
    // goes down at left and bottom and up at right and top: -0.05 becomes -1 and 100.2 becomes
    // 101.
    const auto clamped = [](double value) { return std::clamp(value, -limit, limit); };
    return {clamped(std::floor(box.left)), clamped(std::floor(box.bottom)), clamped(std::ceil(box.right)),
            clamped(std::ceil(box.top))};
}

// Control characters become blanks; the value is cut, at a character boundary, to fit a line.
std::string commentValue(std::string_view value, std::size_t room)
{
    // A newline left in the value would end the comment and put the rest of a title on a line of
    // its own, to be read as PostScript.
    std::string clean;
    for (char c : value) clean += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    if (clean.size() <= room) return clean;
    // The first byte cut off must begin a character. If it is a UTF-8 continuation byte, the cut
    // moves back: with room for 5 bytes and a two-byte character at indexes 4 and 5, the cut ends
    // at 4.
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80) --cut;
    clean.resize(cut);
    return clean;
}

}  // namespace

// Releases the memory stream of a document that was begun with a preview but not ended. The
// caller's file is not closed here.
GrPSDevice::~GrPSDevice()
{
    dropDeferred();
}

// The first short write sets failed_, after which the rest of the document is dropped without a
// further attempt; beginDocument clears it. Without an output the text is ignored.
void GrPSDevice::write(std::string_view text)
{
    if (failed_ || !output_) return;
    if (std::fwrite(text.data(), 1, text.size(), output_) != text.size()) failed_ = true;
}

// A preview shows the box of the page, which is known only once the page is drawn, and comes
// before the prolog: what follows the header waits in memory until the document's end.
void GrPSDevice::deferBody()
{
    // A non-null document_ is the sign that output_ is the memory stream and the real file is
    // waiting. If the stream cannot be opened, both pointers are put back and failed_ stops the
    // document.
    document_ = output_;
    output_ = open_memstream(&deferred_, &deferredLength_);
    if (output_) return;
    output_ = document_;
    document_ = nullptr;
    failed_ = true;
}

void GrPSDevice::writeDeferred()
{
    // Closing comes first: open_memstream guarantees the buffer pointer and length only after a
    // flush or close. The buffer then belongs to this device and is released with free, also when
    // failed_ keeps it from being written.
    std::fclose(output_);
    output_ = document_;
    document_ = nullptr;
    if (!failed_) preview_->writePreview(output_);
    write(std::string_view(deferred_, deferredLength_));
    std::free(deferred_);
    deferred_ = nullptr;
}

// Does nothing unless a body is being deferred. Otherwise it discards the collected text and makes
// the real file the output again, leaving the device as it was before deferBody.
void GrPSDevice::dropDeferred()
{
    if (!document_) return;
    std::fclose(output_);
    std::free(deferred_);
    deferred_ = nullptr;
    output_ = document_;
    document_ = nullptr;
}

// The keyword's length is taken off the room for the value, so the two together stay within
// maxLineLength. The keyword itself must be shorter than that limit.
void GrPSDevice::writeComment(const char *keyword, std::string_view value)
{
    std::string line = keyword;
    line += commentValue(value, maxLineLength - line.size());
    line += '\n';
    write(line);
}

int GrPSDevice::beginDocument(const String &title, std::FILE *output, PreviewDevice *preview)
{
    // Must come before output_ is replaced: while a body is deferred, output_ is the memory stream
    // to be closed, and after the assignment the new file would be closed in its place.
    dropDeferred();
    output_ = output;
    preview_ = preview;
    pageCount_ = 0;
    failed_ = false;
    if (preview) {
        preview->writeHeader(output_);
    } else {
        write("%!PS-Adobe-3.0\n");
    }
    // The box and the number of pages are known only after drawing, so both are announced here as
    // "(atend)" and left to endDocument.
    write("%%BoundingBox: (atend)\n");
    writeComment("%%Creator: ", getRealName().view());
    writeComment("%%Title: ", title.view());
    writeComment("%%CreationDate: ", Date::now().format().view());
    write("%%Pages: (atend)\n");
    write("%%EndComments\n");
    // The header comments have gone straight to the file; from here on the text collects in
    // memory, so that the preview can be put between the two. If copyProlog then fails, the stream
    // stays open until endDocument, the next beginDocument or the destructor deals with it.
    if (preview) deferBody();
    write("%%BeginProlog\n");
    if (copyProlog() != 0) return -1;
    if (!failed_) AfmInfo::writeEncodingVector(output_);
    write("%%EndProlog\n");
    return 0;
}

// Copies the prolog file, which is expected to define the procedures called by the drawing
// methods, into the document. Returns -1 with a fatal message raised if it is not found or cannot
// be opened. A failed write shows in failed_ and not in the result.
int GrPSDevice::copyProlog()
{
    const Q5_EtcName prolog("prolog", "ps");
    if (!prolog.found()) {
        ExceptionHandler::current()->raise(FATAL, prologMissing) << String(prolog.path());
        return -1;
    }
    std::FILE *input = std::fopen(prolog.path(), "r");
    if (!input) {
        raiseSystemError();
        ExceptionHandler::current()->raise(FATAL, prologUnreadable) << String(prolog.path());
        return -1;
    }
    std::string block(prologBlock, '\0');
    for (std::size_t read; (read = std::fread(block.data(), 1, prologBlock, input)) != 0;) {
        // Only the bytes just read are passed on, since the last block is usually shorter and the
        // string still holds older text behind them.
        write(block.substr(0, read));
    }
    std::fclose(input);
    return 0;
}

// The box of the picture the print-out gave, in points, grown to hold whatever else the page
// marked (the info box, the outer half of the outlines), in whole points.
PageExtent::Box GrPSDevice::encapsulatedBox() const
{
    const FRectangle &box = boundingBox();
    const double z = zoom();
    const double ox = originX();
    const double oy = originY();
    PageExtent::Box corners;
    // The corners follow the matrices of applyTransform and must change with them. Landscape swaps
    // the axes, so the box's y gives left and right. Portrait turns y over: with height 800, zoom
    // 0.5 and no origin, a box from y = 100 to 300 reaches from 650 up to 750.
    if (landscape()) {
        corners = {box.y() * z - oy, box.x() * z - ox, (box.y() + box.height) * z - oy, (box.x() + box.width) * z - ox};
    } else {
        const double h = height();
        corners = {box.x() * z - ox, h + oy - (box.y() + box.height) * z, (box.x() + box.width) * z - ox,
                   h + oy - box.y() * z};
    }
    if (const std::optional<PageExtent::Box> &marked = extent_.marked()) {
        // An interpreter sets every device pixel a mark touches, so a mark that ends on a whole
        // point reaches a little past it.
        constexpr double pixelSlack = 0.05;
        corners = {
            std::min(corners.left, marked->left - pixelSlack), std::min(corners.bottom, marked->bottom - pixelSlack),
            std::max(corners.right, marked->right + pixelSlack), std::max(corners.top, marked->top + pixelSlack)};
    }
    return outward(corners);
}

// The encapsulated box taken back through the page's transformation into the coordinates of the
// drawing calls. It depends on the marks made so far, so it is complete once the page is drawn.
FRectangle GrPSDevice::boxInWorld() const
{
    const PageExtent::Box world = extent_.toWorld(encapsulatedBox());
    return FRectangle(FPoint(float(world.left), float(world.bottom)), float(world.right - world.left),
                      float(world.top - world.bottom));
}

void GrPSDevice::endDocument(PreviewDevice *preview)
{
    write("%%Trailer\n");
    // The box is written for a document of a single page, the case in which one page's box
    // describes the whole document. The corners are already whole and within 1e9, so the
    // conversion to long loses nothing.
    if (pageCount_ == 1) {
        const PageExtent::Box box = encapsulatedBox();
        std::string line = "%%BoundingBox:";
        for (double corner : {box.left, box.bottom, box.right, box.top}) {
            line += ' ';
            appendInt(line, long(corner));
        }
        write(line + '\n');
    }
    std::string pages = "%%Pages: ";
    appendInt(pages, pageCount_);
    write(pages + "\n%%EOF\n");
    // The trailer has to be written before this, as it is part of the deferred body. Afterwards
    // output_ is the real file again, which is what finish must be given.
    if (document_) writeDeferred();
    if (preview) preview->finish(output_);
}

void GrPSDevice::beginPage()
{
    // -1 matches neither grey value nor a dash style in use, and the font name below stands for no
    // family, so the first mark of the page writes its full state. Without this, state set before
    // the previous page's restore would be taken as still in force.
    lineWidthState_ = dashState_ = greyState_ = -1;
    currentFont_.family = noFontFamily;
    // The previous page's restore took its transformation and clips.
    extent_.startPage();
    ++pageCount_;
    std::string line = "%%Page: ";
    appendInt(line, pageCount_);
    line += ' ';
    appendInt(line, pageCount_);
    line += landscape() ? "\n%%PageOrientation: Landscape\n" : "\n%%PageOrientation: Portrait\n";
    write(line);
    // The save is undone by endPage. startMatrix keeps the page's initial matrix, from which
    // applyTransform starts each time.
    write("%%BeginPageSetup\n/falcrestSaveObj save def\n/startMatrix matrix currentmatrix def\n%%EndPageSetup\n");
}

void GrPSDevice::endPage()
{
    // Restoring first brings back the state from before the page and leaves its marks in place for
    // showpage.
    write("falcrestSaveObj restore\nshowpage\n");
}

// This and the next four setters store the value in the base class and flag the matrix as
// outdated. Several changes in a row thus cost one matrix, written by the next mark or clip.
void GrPSDevice::setLandscape(int landscape)
{
    PrintDevice::setLandscape(landscape);
    transformPending_ = true;
}

void GrPSDevice::setSize(float width, float height)
{
    GrDevice::setSize(width, height);
    transformPending_ = true;
}

void GrPSDevice::setOriginX(float x)
{
    GrDevice::setOriginX(x);
    transformPending_ = true;
}

void GrPSDevice::setOriginY(float y)
{
    GrDevice::setOriginY(y);
    transformPending_ = true;
}

void GrPSDevice::setZoom(float zoom)
{
    GrDevice::setZoom(zoom);
    transformPending_ = true;
}

void GrPSDevice::applyTransform()
{
    if (!transformPending_) return;
    // Going back to startMatrix keeps concat from piling the new matrix on the previous one.
    std::string line = "startMatrix setmatrix\n[ ";
    const double z = asGeneral(zoom());
    if (landscape()) {
        // Landscape maps (x, y) to (y * zoom - originY, x * zoom - originX): the axes change
        // places, and the page height is not needed.
        line += "0 ";
        appendGeneral(line, zoom());
        line += ' ';
        appendGeneral(line, zoom());
        line += " 0 ";
        appendFixed1(line, -originY());
        line += ' ';
        appendFixed1(line, -originX());
        // extent_ gets the matrix as it reads in the output, rounded zoom and offsets included, so
        // that its box agrees with the printed marks.
        extent_.setTransform(0, z, z, 0, asFixed1(-originY()), asFixed1(-originX()));
    } else {
        // Portrait turns the y axis over, since y grows downward in the drawing and upward in
        // PostScript: with zoom 0.5, height 800 and no origin, y = 100 lands at 750.
        appendGeneral(line, zoom());
        line += " 0 0 ";
        appendGeneral(line, -zoom());
        line += ' ';
        appendFixed1(line, -originX());
        line += ' ';
        appendFixed1(line, height() + originY());
        extent_.setTransform(z, 0, 0, -z, asFixed1(-originX()), asFixed1(height() + originY()));
    }
    write(line + " ] concat\n");
    transformPending_ = false;
}

// Shared start of the stroking methods. On false the caller must return without writing or marking
// anything; on true the transformation and pen are in force.
bool GrPSDevice::beginOutline(const Pen &pen)
{
    if (!drawing()) return false;
    applyTransform();
    applyPen(pen);
    return true;
}

// The counterpart for fills, which need the transformation and the grey but no pen.
bool GrPSDevice::beginFill(const Brush &brush)
{
    if (!drawing()) return false;
    applyTransform();
    applyGrey(brush.color);
    return true;
}

// White prints white and every other colour black, so a yellow fill comes out black.
void GrPSDevice::applyGrey(const Color &color)
{
    const int grey = isWhite(color) ? 1 : 0;
    if (grey == greyState_) return;
    greyState_ = grey;
    write(grey ? "1 setgray\n" : "0 setgray\n");
}

void GrPSDevice::applyPen(const Pen &pen)
{
    const int width = lineWidthOf(pen);
    if (width != lineWidthState_) {
        std::string line;
        appendInt(line, width);
        write(line + " setlinewidth\n");
        lineWidthState_ = width;
    }
    if (pen.style != dashState_) {
        dashState_ = pen.style;
        // Style 0 is a solid line; style 1 alternates three units drawn with three left out.
        if (pen.style == 0) write("[] 0 setdash\n");
        if (pen.style == 1) write("[3] 0 setdash\n");
    }
    applyGrey(pen.color);
}

// Marks the box between two points, widened by reach, at the coordinates the interpreter reads.
void GrPSDevice::markSpan(const FPoint &from, const FPoint &to, double reach)
{
    extent_.mark(asFixed1(from.x), asFixed1(from.y), asFixed1(to.x), asFixed1(to.y), reach);
}

void GrPSDevice::markBox(double x, double y, double width, double height, double reach)
{
    // Position and size are rounded separately because the procedures receive them as separate
    // numbers. With x = 0.26 and width = 0.26 the right edge lies at 0.3 + 0.3 = 0.6, not at 0.52.
    const double left = asFixed1(x), top = asFixed1(y);
    extent_.mark(left, top, left + asFixed1(width), top + asFixed1(height), reach);
}

// Marks the whole ellipse even for a short arc, so the box may be larger than the mark but not
// smaller. The half sizes are rounded as they are written, and abs keeps the corners in order for
// a negative width or height.
void GrPSDevice::markEllipse(const FRectangle &box, double reach)
{
    const FPoint centre = box.center();
    const double x = asFixed1(centre.x), y = asFixed1(centre.y);
    const double rx = std::abs(asFixed1(box.width / 2)), ry = std::abs(asFixed1(box.height / 2));
    extent_.mark(x - rx, y - ry, x + rx, y + ry, reach);
}

// Lines and polygons stay within the box of their corners, so marking the corners is enough. An
// empty list marks nothing.
void GrPSDevice::markPoints(const VtList<FPoint> &points, double reach)
{
    for (const FPoint *point : points) markSpan(*point, *point, reach);
}

// Glyphs reach past the background of their text (accents above the ascent, italics past the
// width), so the ink is marked by the boxes of the font's metrics, as the font was written.
void GrPSDevice::markText(const FPoint &baseline, std::string_view latin1)
{
    if (!currentPSFont_) return;
    const std::optional<AfmInk> ink = currentPSFont_->latin1Ink(latin1);
    if (!ink) return;
    const double x = asFixed1(baseline.x), y = asFixed1(baseline.y);
    // Metrics count in thousandths of the font size, and the scales are rounded as selectFont
    // writes them. An ink top of 700 at a vertical scale of 12.0 lies 700 * 0.012 = 8.4 above the
    // baseline, and is subtracted below because y grows downward.
    const double across = asFixed1(currentPSFont_->horizontalScale()) * 0.001;
    const double up = asFixed1(currentPSFont_->verticalScale()) * 0.001;
    extent_.mark(x + ink->left * across, y - ink->top * up, x + ink->right * across, y - ink->bottom * up, 0);
}

void GrPSDevice::drawArc(const FRectangle &box, float start, float sweep, const Pen &pen)
{
    if (!beginOutline(pen)) return;
    // A clockwise arc is the counter-clockwise arc from its end: the procedure knows one way.
    if (sweep < 0.0f) start += sweep, sweep = -sweep;
    const FPoint centre = box.center();
    const float end = FAngle::normalised(start + sweep);
    // The angles are mirrored and change places: start 0 with a sweep of a quarter turn is written
    // as 270.0 360.0.
    write(call({centre.x, centre.y, box.width / 2, box.height / 2, 360.0f - degrees(end), 360.0f - degrees(start)},
               "DrawArc"));
    markEllipse(box, reachOf(pen));
}

void GrPSDevice::fillArc(const FRectangle &box, float start, float sweep, const Brush &brush)
{
    if (!beginFill(brush)) return;
    // Start at a quarter turn with a sweep of minus a quarter turn becomes start 0 with a sweep of
    // plus a quarter turn, the same piece of the ellipse.
    if (sweep < 0.0f) start += sweep, sweep = -sweep;
    const FPoint centre = box.center();
    const float end = FAngle::normalised(start + sweep);
    // Both radii: an ellipse's fill follows its outline.
    write(call({centre.x, centre.y, box.width / 2, box.height / 2, degrees(start), degrees(end)}, "FillArc"));
    markEllipse(box, 0);
}

void GrPSDevice::drawBezier(const VtList<FPoint> &points, const Pen &pen)
{
    if (points.count() == 0 || !beginOutline(pen)) return;
    // FBezier supplies the control points as a start followed by groups of three.
    const FBezier curve(points, bezierSteps);
    const VtList<FPoint> &controls = curve.controlPoints();
    if (controls.count() == 0) return;
    std::string text = call({controls[0]->x, controls[0]->y}, "moveto");
    // Each curveto takes two control points and an end, and continues from the previous end: 7
    // points give curves at i = 1 and i = 4. An incomplete group at the end is left out.
    for (int i = 1; i + 2 < controls.count(); i += 3) {
        text += call({controls[i]->x, controls[i]->y, controls[i + 1]->x, controls[i + 1]->y, controls[i + 2]->x,
                      controls[i + 2]->y},
                     "curveto");
    }
    write(text + "stroke\n");
    // The curve keeps inside the hull of its control points.
    markPoints(controls, reachOf(pen));
}

void GrPSDevice::drawLine(const FPoint &from, const FPoint &to, const Pen &pen)
{
    if (!beginOutline(pen)) return;
    write(call({from.x, from.y, to.x, to.y}, "DrawLine"));
    markSpan(from, to, reachOf(pen));
}

// Writes the points as an array, one to a line so that lines stay short, followed by their count
// and the procedure: "[", "1.0 2.0", "3.0 4.0", "] 2 DrawLines".
void GrPSDevice::writePointList(const VtList<FPoint> &points, const char *procedure)
{
    std::string text = "[\n";
    for (const FPoint *point : points) {
        appendFixed1(text, point->x);
        text += ' ';
        appendFixed1(text, point->y);
        text += '\n';
    }
    text += "] ";
    appendInt(text, points.count());
    text += ' ';
    text += procedure;
    write(text + '\n');
}

void GrPSDevice::drawLines(const VtList<FPoint> &points, const Pen &pen)
{
    if (!beginOutline(pen)) return;
    writePointList(points, "DrawLines");
    markPoints(points, reachOf(pen));
}

void GrPSDevice::drawPoint(const FPoint &point, const Pen &pen)
{
    if (!beginOutline(pen)) return;
    write(call({point.x, point.y}, "DrawPoint"));
    // The mark is a unit square centred on the point: x = 10 covers 9.5 to 10.5. The pen's width
    // plays no part, hence a reach of 0.
    markBox(point.x - 0.5, point.y - 0.5, 1, 1, 0);
}

void GrPSDevice::drawPoints(const VtList<FPoint> &points, const Pen &pen)
{
    if (!beginOutline(pen)) return;
    writePointList(points, "DrawPoints");
    // Each a unit square round its point.
    markPoints(points, 0.5);
}

void GrPSDevice::drawRectangle(const FRectangle &rectangle, const Pen &pen)
{
    if (!beginOutline(pen)) return;
    write(call({rectangle.x(), rectangle.y(), rectangle.width, rectangle.height}, "DrawRectangle"));
    markBox(rectangle.x(), rectangle.y(), rectangle.width, rectangle.height, reachOf(pen));
}

void GrPSDevice::drawSegments(const VtList<FLineSegment> &segments, const Pen &pen)
{
    if (!beginOutline(pen)) return;
    std::string text = "[\n";
    for (const FLineSegment *segment : segments) {
        const FPoint &from = segment->start;
        const FPoint &to = segment->end;
        // Four numbers make one line, the last ended by a newline instead of a blank. The count
        // after the array is that of segments, so two segments give eight numbers and a 2.
        for (double value : {from.x, from.y, to.x}) {
            appendFixed1(text, value);
            text += ' ';
        }
        appendFixed1(text, to.y);
        text += '\n';
    }
    text += "] ";
    appendInt(text, segments.count());
    write(text + " DrawSegments\n");
    for (const FLineSegment *segment : segments) markSpan(segment->start, segment->end, reachOf(pen));
}

void GrPSDevice::fillPolygon(const VtList<FPoint> &points, const Brush &brush)
{
    if (!beginFill(brush)) return;
    writePointList(points, "FillPolygon");
    // A fill has no outline, so nothing reaches past its corners.
    markPoints(points, 0);
}

void GrPSDevice::fillRectangle(const FRectangle &rectangle, const Brush &brush)
{
    if (!beginFill(brush)) return;
    write(call({rectangle.x(), rectangle.y(), rectangle.width, rectangle.height}, "FillRectangle"));
    markBox(rectangle.x(), rectangle.y(), rectangle.width, rectangle.height, 0);
}

void GrPSDevice::fillRectangles(const VtList<FRectangle> &rectangles, const Brush &brush)
{
    // Going through fillRectangle marks each rectangle; the grey is written at most once, as the
    // brush stays the same.
    for (const FRectangle *rectangle : rectangles) fillRectangle(*rectangle, brush);
}

// Makes the font current for measuring and, while drawing, in the output as well. If its metrics
// cannot be loaded, currentPSFont_ is null and the measuring methods fall back on the screen's
// measures.
void GrPSDevice::selectFont(const FontSpec &font)
{
    if (font == currentFont_) return;
    // Set before loading, so that repeated calls with a font that fails return at once. A failure
    // is not cached: after another font has been selected, the same one is tried again.
    currentFont_ = font;
    auto cached = fontCache_.find(font);
    if (cached == fontCache_.end()) {
        auto made = std::make_unique<CompPSFont>();
        if (made->init(font) != 0) {
            currentPSFont_ = nullptr;
            return;
        }
        cached = fontCache_.emplace(font, std::move(made)).first;
    }
    currentPSFont_ = cached->second.get();
    if (!drawing()) return;
    std::string line;
    appendFixed1(line, currentPSFont_->horizontalScale());
    line += ' ';
    appendFixed1(line, currentPSFont_->verticalScale());
    line += " /";
    line += currentPSFont_->psName().view();
    write(line + " selectEncodedScaledFont\n");
    // Choosing a font while the grey is white sets black again and records it, so a caller that
    // wants white text must apply its colour after the selection.
    if (greyState_ == 1) {
        greyState_ = 0;
        write("0 setgray\n");
    }
}

// Measuring also changes the current font, and while drawing it may write a font selection to the
// document.
float GrPSDevice::textWidth(std::string_view utf8, const FontSpec &font)
{
    selectFont(font);
    return currentPSFont_ ? currentPSFont_->stringWidth(utf8) : CompPSFont::screenStringWidth(utf8, font);
}

void GrPSDevice::writeText(const FPoint &at, std::string_view latin1)
{
    std::string text;
    appendFixed1(text, at.x);
    text += ' ';
    appendFixed1(text, at.y);
    text += ' ';
    // The length of the coordinates already on the line is passed along, so that the literal can
    // respect maxLineLength.
    appendStringLiteral(text, latin1, text.size(), maxLineLength);
    write(text + " DrawString\n");
}

void GrPSDevice::drawString(const FPoint &baseline, const SubString &text, const FontSpec &font,
                            const Color &foreground, const Color &background)
{
    // An empty text's background would be a fill of no width, which still sets a pixel of the
    // line it lies on white on the printer's raster.
    if (!drawing() || text.length() == 0) return;
    latin1_.clear();
    // The converted text serves for the width, the output and the ink, so that all three concern
    // the same characters. Without a PostScript font the width is measured on the original text.
    appendLatin1(text.view(), latin1_);
    selectFont(font);
    const float width =
        currentPSFont_ ? currentPSFont_->latin1Width(latin1_) : CompPSFont::screenStringWidth(text.view(), font);
    // The background reaches from the ascent above the baseline down over the full font height:
    // baseline 100, ascent 9 and height 12 fill y from 91 to 103. It must precede the text, which
    // it would otherwise cover.
    fillRectangle(FRectangle(FPoint(baseline.x, baseline.y - fontAscent(font)), width, fontHeight(font)),
                  Brush(0, background));
    // The fill has left the background's grey in force. The selectFont after this finds the font
    // already current and returns at once, so white text keeps its white.
    applyGrey(foreground);
    selectFont(font);
    writeText(baseline, latin1_);
    markText(baseline, latin1_);
    if (font.underline) {
        // The underline lies half the descent below the baseline, and its width grows with the
        // font: size 50 gives 50 / 25 + 1 = 3.
        const double y = baseline.y + roundToPixel(fontDescent(font) * 0.5);
        drawLine(FPoint(baseline.x, float(y)), FPoint(std::trunc(baseline.x + roundToPixel(width)), float(y)),
                 Pen(0, font.size / 25 + 1, foreground));
    }
}

// Like the other measures below, this selects the font first, because currentPSFont_ must belong
// to the font asked about.
float GrPSDevice::fontHeight(const FontSpec &font)
{
    selectFont(font);
    return currentPSFont_ ? currentPSFont_->height() : CompPSFont::screenHeight(font);
}

float GrPSDevice::fontAscent(const FontSpec &font)
{
    selectFont(font);
    return currentPSFont_ ? currentPSFont_->ascent() : CompPSFont::screenAscent(font);
}

float GrPSDevice::fontCellAscent(const FontSpec &font)
{
    return fontAscent(font);
}

float GrPSDevice::fontDescent(const FontSpec &font)
{
    selectFont(font);
    return currentPSFont_ ? currentPSFont_->descent() : CompPSFont::screenDescent(font);
}

float GrPSDevice::fontCellDescent(const FontSpec &font)
{
    return fontDescent(font);
}

float GrPSDevice::maxCharWidth(const FontSpec &font)
{
    // The width of "W" stands for the maximum; the font's other characters are not compared.
    return textWidth("W", font);
}

float GrPSDevice::stringWidth(const SubString &text, const FontSpec &font)
{
    return textWidth(text.view(), font);
}

void GrPSDevice::clipRectangle(const FRectangle &rectangle)
{
    if (!output_) return;
    // The rectangle is in drawing coordinates, so a pending transformation has to be written
    // first, or the clip would be placed by the previous one both on paper and in extent_.
    applyTransform();
    write(call({rectangle.x(), rectangle.y(), rectangle.width, rectangle.height}, "ClipRectangle"));
    const double left = asFixed1(rectangle.x()), top = asFixed1(rectangle.y());
    extent_.clip(left, top, left + asFixed1(rectangle.width), top + asFixed1(rectangle.height));
}

void GrPSDevice::undoClip()
{
    if (!output_) return;
    write("undo_clip\n");
    // The clip is taken back in the output and in extent_ together; if one were left out, later
    // marks would be measured against a clip that no longer matches the page.
    extent_.undoClip();
}

}  // namespace pim
