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

#include <charconv>
#include <cmath>
#include <numbers>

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

void appendInt(std::string &out, long value)
{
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

bool isWhite(const Color &color)
{
    return color == Color(255, 255, 255);
}

// Control characters become blanks; the value is cut, at a character boundary, to fit a line.
std::string commentValue(std::string_view value, std::size_t room)
{
    std::string clean;
    for (char c : value) clean += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    if (clean.size() <= room) return clean;
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80) --cut;
    clean.resize(cut);
    return clean;
}

}  // namespace

GrPSDevice::~GrPSDevice() = default;

void GrPSDevice::write(const std::string &text)
{
    if (failed_ || !output_) return;
    if (std::fwrite(text.data(), 1, text.size(), output_) != text.size()) failed_ = true;
}

void GrPSDevice::writeComment(const char *keyword, std::string_view value)
{
    std::string line = keyword;
    line += commentValue(value, maxLineLength - line.size());
    line += '\n';
    write(line);
}

int GrPSDevice::beginDocument(const String &title, std::FILE *output, PreviewDevice *preview)
{
    output_ = output;
    pageCount_ = 0;
    failed_ = false;
    if (preview) {
        preview->writeHeader(output_);
    } else {
        write("%!PS-Adobe-3.0\n");
    }
    write("%%BoundingBox: (atend)\n");
    writeComment("%%Creator: ", getRealName().view());
    writeComment("%%Title: ", title.view());
    writeComment("%%CreationDate: ", Date::now().format().view());
    write("%%Pages: (atend)\n");
    write("%%EndComments\n");
    if (preview) preview->writePreview(output_);
    write("%%BeginProlog\n");
    if (copyProlog() != 0) return -1;
    if (!failed_) AfmInfo::writeEncodingVector(output_);
    write("%%EndProlog\n");
    return 0;
}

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
        write(block.substr(0, read));
    }
    std::fclose(input);
    return 0;
}

void GrPSDevice::endDocument(PreviewDevice *preview)
{
    write("%%Trailer\n");
    if (pageCount_ == 1) {
        const FRectangle &box = boundingBox();
        const double z = zoom();
        const double ox = originX();
        const double oy = originY();
        double corners[4];
        if (landscape()) {
            corners[0] = box.y() * z - oy;
            corners[1] = box.x() * z - ox;
            corners[2] = (box.y() + box.height) * z - oy;
            corners[3] = (box.x() + box.width) * z - ox;
        } else {
            const double h = height();
            corners[0] = box.x() * z - ox;
            corners[1] = h + oy - (box.y() + box.height) * z;
            corners[2] = (box.x() + box.width) * z - ox;
            corners[3] = h + oy - box.y() * z;
        }
        std::string line = "%%BoundingBox:";
        for (double corner : corners) {
            line += ' ';
            appendInt(line, roundToPixel(corner));
        }
        write(line + '\n');
    }
    std::string pages = "%%Pages: ";
    appendInt(pages, pageCount_);
    write(pages + "\n%%EOF\n");
    if (preview) preview->finish(output_);
}

void GrPSDevice::beginPage()
{
    lineWidthState_ = dashState_ = greyState_ = -1;
    currentFont_.family = noFontFamily;
    ++pageCount_;
    std::string line = "%%Page: ";
    appendInt(line, pageCount_);
    line += ' ';
    appendInt(line, pageCount_);
    line += landscape() ? "\n%%PageOrientation: Landscape\n" : "\n%%PageOrientation: Portrait\n";
    write(line);
    write("%%BeginPageSetup\n/falcrestSaveObj save def\n/startMatrix matrix currentmatrix def\n%%EndPageSetup\n");
}

void GrPSDevice::endPage()
{
    write("falcrestSaveObj restore\nshowpage\n");
}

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
    std::string line = "startMatrix setmatrix\n[ ";
    if (landscape()) {
        line += "0 ";
        appendGeneral(line, zoom());
        line += ' ';
        appendGeneral(line, zoom());
        line += " 0 ";
        appendFixed1(line, -originY());
        line += ' ';
        appendFixed1(line, -originX());
    } else {
        appendGeneral(line, zoom());
        line += " 0 0 ";
        appendGeneral(line, -zoom());
        line += ' ';
        appendFixed1(line, -originX());
        line += ' ';
        appendFixed1(line, height() + originY());
    }
    write(line + " ] concat\n");
    transformPending_ = false;
}

bool GrPSDevice::beginOutline(const Pen &pen)
{
    if (!drawing()) return false;
    applyTransform();
    applyPen(pen);
    return true;
}

bool GrPSDevice::beginFill(const Brush &brush)
{
    if (!drawing()) return false;
    applyTransform();
    applyGrey(brush.color);
    return true;
}

void GrPSDevice::applyGrey(const Color &color)
{
    const int grey = isWhite(color) ? 1 : 0;
    if (grey == greyState_) return;
    greyState_ = grey;
    write(grey ? "1 setgray\n" : "0 setgray\n");
}

void GrPSDevice::applyPen(const Pen &pen)
{
    const int width = pen.width == 0 ? 1 : pen.width;
    if (width != lineWidthState_) {
        std::string line;
        appendInt(line, width);
        write(line + " setlinewidth\n");
        lineWidthState_ = width;
    }
    if (pen.style != dashState_) {
        dashState_ = pen.style;
        if (pen.style == 0) write("[] 0 setdash\n");
        if (pen.style == 1) write("[3] 0 setdash\n");
    }
    applyGrey(pen.color);
}

void GrPSDevice::drawArc(const FRectangle &box, float start, float sweep, const Pen &pen)
{
    if (!beginOutline(pen)) return;
    // A clockwise arc is the counter-clockwise arc from its end: the procedure knows one way.
    if (sweep < 0.0f) start += sweep, sweep = -sweep;
    const FPoint centre = box.center();
    const float end = FAngle::normalised(start + sweep);
    write(call({centre.x, centre.y, box.width / 2, box.height / 2, 360.0f - degrees(end), 360.0f - degrees(start)},
               "DrawArc"));
}

void GrPSDevice::fillArc(const FRectangle &box, float start, float sweep, const Brush &brush)
{
    if (!beginFill(brush)) return;
    if (sweep < 0.0f) start += sweep, sweep = -sweep;
    const FPoint centre = box.center();
    const float end = FAngle::normalised(start + sweep);
    // Both radii: an ellipse's fill follows its outline.
    write(call({centre.x, centre.y, box.width / 2, box.height / 2, degrees(start), degrees(end)}, "FillArc"));
}

void GrPSDevice::drawBezier(const VtList<FPoint> &points, const Pen &pen)
{
    if (points.count() == 0 || !beginOutline(pen)) return;
    const FBezier curve(points, bezierSteps);
    const VtList<FPoint> &controls = curve.controlPoints();
    if (controls.count() == 0) return;
    std::string text = call({controls[0]->x, controls[0]->y}, "moveto");
    for (int i = 1; i + 2 < controls.count(); i += 3) {
        text += call({controls[i]->x, controls[i]->y, controls[i + 1]->x, controls[i + 1]->y, controls[i + 2]->x,
                      controls[i + 2]->y},
                     "curveto");
    }
    write(text + "stroke\n");
}

void GrPSDevice::drawLine(const FPoint &from, const FPoint &to, const Pen &pen)
{
    if (!beginOutline(pen)) return;
    write(call({from.x, from.y, to.x, to.y}, "DrawLine"));
}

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
}

void GrPSDevice::drawPoint(const FPoint &point, const Pen &pen)
{
    if (!beginOutline(pen)) return;
    write(call({point.x, point.y}, "DrawPoint"));
}

void GrPSDevice::drawPoints(const VtList<FPoint> &points, const Pen &pen)
{
    if (!beginOutline(pen)) return;
    writePointList(points, "DrawPoints");
}

void GrPSDevice::drawRectangle(const FRectangle &rectangle, const Pen &pen)
{
    if (!beginOutline(pen)) return;
    write(call({rectangle.x(), rectangle.y(), rectangle.width, rectangle.height}, "DrawRectangle"));
}

void GrPSDevice::drawSegments(const VtList<FLineSegment> &segments, const Pen &pen)
{
    if (!beginOutline(pen)) return;
    std::string text = "[\n";
    for (const FLineSegment *segment : segments) {
        const FPoint &from = segment->start;
        const FPoint &to = segment->end;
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
}

void GrPSDevice::fillPolygon(const VtList<FPoint> &points, const Brush &brush)
{
    if (!beginFill(brush)) return;
    writePointList(points, "FillPolygon");
}

void GrPSDevice::fillRectangle(const FRectangle &rectangle, const Brush &brush)
{
    if (!beginFill(brush)) return;
    write(call({rectangle.x(), rectangle.y(), rectangle.width, rectangle.height}, "FillRectangle"));
}

void GrPSDevice::fillRectangles(const VtList<FRectangle> &rectangles, const Brush &brush)
{
    for (const FRectangle *rectangle : rectangles) fillRectangle(*rectangle, brush);
}

void GrPSDevice::selectFont(const FontSpec &font)
{
    if (font == currentFont_) return;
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
    if (greyState_ == 1) {
        greyState_ = 0;
        write("0 setgray\n");
    }
}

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
    appendStringLiteral(text, latin1, text.size(), maxLineLength);
    write(text + " DrawString\n");
}

void GrPSDevice::drawString(const FPoint &baseline, const SubString &text, const FontSpec &font,
                            const Color &foreground, const Color &background)
{
    if (!drawing()) return;
    latin1_.clear();
    appendLatin1(text.view(), latin1_);
    selectFont(font);
    const float width =
        currentPSFont_ ? currentPSFont_->latin1Width(latin1_) : CompPSFont::screenStringWidth(text.view(), font);
    fillRectangle(FRectangle(FPoint(baseline.x, baseline.y - fontAscent(font)), width, fontHeight(font)),
                  Brush(0, background));
    applyGrey(foreground);
    selectFont(font);
    writeText(baseline, latin1_);
    if (font.underline) {
        const double y = baseline.y + roundToPixel(fontDescent(font) * 0.5);
        drawLine(FPoint(baseline.x, float(y)), FPoint(std::trunc(baseline.x + roundToPixel(width)), float(y)),
                 Pen(0, font.size / 25 + 1, foreground));
    }
}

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
    return textWidth("W", font);
}

float GrPSDevice::stringWidth(const SubString &text, const FontSpec &font)
{
    return textWidth(text.view(), font);
}

void GrPSDevice::clipRectangle(const FRectangle &rectangle)
{
    if (!output_) return;
    applyTransform();
    write(call({rectangle.x(), rectangle.y(), rectangle.width, rectangle.height}, "ClipRectangle"));
}

void GrPSDevice::undoClip()
{
    if (!output_) return;
    write("undo_clip\n");
}

}  // namespace pim
